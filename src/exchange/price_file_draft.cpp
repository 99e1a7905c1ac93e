#include "exchange/price_file_draft.h"

#include "core/century.h"
#include "core/file_io.h"
#include "core/file_status.h"
#include "positions/price_file.h"

#include <fcntl.h>

#include <algorithm>
#include <cstring>

namespace exchange {
namespace {

using positions::kPriceEntrySize;

constexpr int kDaysOfYear = 12 * 31;
static_assert(core::kLastYear - core::kFirstYear + 1 == 100, "a year block for every two-digit year");
static_assert(core::kMaxLoopRecords <= 32767, "entry indices are kept in 16 bits");

} // namespace

std::string fileKey(std::string_view fileName) {
    std::string key(fileName);
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return key;
}

PriceFileDraft::PriceFileDraft(std::string fileName) : fileName_(std::move(fileName)) {
    yearBlock_.fill(-1);
}

// The entry index kept for a day, its year block allocated on first use.
std::int16_t& PriceFileDraft::dayEntryAt(int year, int month, int day) {
    std::int32_t& block = yearBlock_[static_cast<std::size_t>(year - core::kFirstYear)];
    if (block < 0) {
        block = static_cast<std::int32_t>(dayEntry_.size());
        dayEntry_.resize(dayEntry_.size() + kDaysOfYear, -1);
    }
    return dayEntry_[static_cast<std::size_t>(block + (month - 1) * 31 + day - 1)];
}

// The entry index kept for the day of a stored entry's six date characters; nullptr when they are not a date
// of the two-digit fields, which no imported entry can match.
std::int16_t* PriceFileDraft::dayEntryOf(const char* date) {
    std::uint64_t word = 0;
    std::memcpy(&word, date, sizeof word); // an entry has 16 bytes: reading 8 stays inside it
    constexpr std::uint64_t kDateBytes = 0x0000'FFFF'FFFF'FFFF;
    const std::uint64_t digits = (word & kDateBytes) - 0x0000'3030'3030'3030;
    // a byte below '0' borrows into its high bit, one above '9' carries into it once 0x76 is added
    if (((digits | (digits + 0x0000'7676'7676'7676)) & 0x0000'8080'8080'8080) != 0)
        return nullptr;
    const int day = (date[0] - '0') * 10 + (date[1] - '0');
    const int month = (date[2] - '0') * 10 + (date[3] - '0');
    if (day < 1 || day > 31 || month < 1 || month > 12)
        return nullptr;
    return &dayEntryAt(core::fullYear((date[4] - '0') * 10 + (date[5] - '0')), month, day);
}

std::optional<IssueReason> PriceFileDraft::open(const core::DataDir& dir) {
    const auto path = dir.find(fileName_);
    if (!path)
        return IssueReason::unsafePriceFileName;
    switch (core::pathKind(*path)) {
    case core::PathKind::missing:
        return std::nullopt;
    case core::PathKind::other:
        return IssueReason::unreadablePriceFile;
    case core::PathKind::regularFile:
        break;
    }
    core::FileHandle file(*path, O_RDONLY);
    const long size = core::fileSize(*path);
    if (!file.isOpen() || size < 0)
        return IssueReason::unreadablePriceFile;
    // Read through a buffer that serves every file of the thread, then copied: measured cheaper than reading
    // into new content cleared before (the kernel's work doubles).
    thread_local std::string readBuffer;
    if (static_cast<std::size_t>(size) > readBuffer.size())
        readBuffer.resize(static_cast<std::size_t>(size));
    if (core::readFully(file.fd(), std::span<char>(readBuffer.data(), static_cast<std::size_t>(size))) != size)
        return IssueReason::unreadablePriceFile;
    content_.assign(readBuffer.data(), static_cast<std::size_t>(size));
    entries_ = content_.size() / kPriceEntrySize;
    wholeBytes_ = entries_ * kPriceEntrySize;
    // storeDayPrice sees as many entries as a loop over records may, and takes the first of a date.
    const std::size_t seen = std::min<std::size_t>(entries_, core::kMaxLoopRecords);
    for (std::size_t i = 0; i < seen; ++i) {
        std::int16_t* at = dayEntryOf(content_.data() + i * kPriceEntrySize);
        if (at && *at < 0)
            *at = static_cast<std::int16_t>(i);
    }
    return std::nullopt;
}

Verdict PriceFileDraft::apply(const core::CalendarDay& day, const char* entry, IssueReason& refusal) {
    std::int16_t& at = dayEntryAt(day.year, day.month, day.day);
    if (at >= 0) {
        char* stored = content_.data() + static_cast<std::size_t>(at) * kPriceEntrySize;
        // an entry as two words: no call to compare 16 bytes
        std::uint64_t old[2];
        std::uint64_t now[2];
        std::memcpy(old, stored, kPriceEntrySize);
        std::memcpy(now, entry, kPriceEntrySize);
        if (old[0] == now[0] && old[1] == now[1])
            return Verdict::unchanged;
        std::memcpy(stored, now, kPriceEntrySize);
        changed_ = true;
        return Verdict::replaced;
    }
    if (entries_ >= static_cast<std::size_t>(core::kMaxLoopRecords)) {
        refusal = IssueReason::priceFileFull;
        return Verdict::refused;
    }
    if (!appended_) {
        // A partial entry at the end gives way to the first appended one, as storeDayPrice writes it.
        content_.resize(wholeBytes_);
        appended_ = true;
    }
    content_.append(entry, kPriceEntrySize);
    at = static_cast<std::int16_t>(entries_++);
    changed_ = true;
    return Verdict::added;
}

} // namespace exchange
