#include "shell/version1_conversion.h"

#include "core/atomic_file.h"
#include "core/file_change.h"
#include "core/file_io.h"
#include "core/fixed_text.h"
#include "core/type_names.h"
#include "depots/depot_record_fields.h"
#include "depots/entry_file_name.h"
#include "positions/position_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {
namespace {

// Fields of an old depot entry: offset, width.
constexpr std::size_t kOldName = 0, kNameWidth = 26;
constexpr std::size_t kOldBuyDate = 26, kOldBuyPrice = 32, kOldBuyQuantity = 40;
constexpr std::size_t kOldSellDate = 44, kOldSellPrice = 50, kOldSellQuantity = 58;
constexpr std::size_t kDateWidth = 6, kPriceWidth = 8;

// Where the purchase and the sale part of a new entry start: quantity, date, price, six fee fields.
constexpr std::size_t kBuyPart = 158, kSellPart = 228;
constexpr std::size_t kQuantityWidth = 8;
constexpr std::int32_t kLargestQuantity = 999999; // in hundredths its last digit falls on the sixth character

std::int32_t quantityAt(const char* bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(value);
}

bool putPart(const char* old, std::size_t date, std::size_t price, std::size_t quantity, char* part) {
    std::int32_t count = quantityAt(old + quantity);
    if (count < 0 || count > kLargestQuantity)
        return false;
    for (char* digit = part + kQuantityWidth - 3; count > 0; --digit, count /= 10)
        *digit = static_cast<char>('0' + count % 10);
    std::copy_n(old + date, kDateWidth, part + kQuantityWidth);
    std::copy_n(old + price, kPriceWidth, part + kQuantityWidth + kDateWidth);
    return true;
}

bool convertEntry(const char* old, char* entry) {
    std::fill_n(entry, kBuyPart, '\0');
    std::fill_n(entry + kBuyPart, depots::kDepotEntrySize - kBuyPart, '0');
    std::copy_n(old + kOldName, kNameWidth, entry);
    return putPart(old, kOldBuyDate, kOldBuyPrice, kOldBuyQuantity, entry + kBuyPart) &&
           putPart(old, kOldSellDate, kOldSellPrice, kOldSellQuantity, entry + kSellPart);
}

bool beyondLoopLimit(const std::filesystem::path& path, std::size_t size) {
    return core::fileSize(path) / static_cast<long>(size) > core::kMaxLoopRecords;
}

// The whole records of a file, or nothing when it is missing. A file with more records than a loop may take
// is refused, as rewriting it would drop the rest.
core::FileStatus appendRecords(const std::filesystem::path& path, std::size_t size, std::string& out) {
    if (beyondLoopLimit(path, size))
        return core::FileStatus::tooManyRecords;
    const core::FileStatus status =
        core::readRecordBlocks(path, size, core::kMaxLoopRecords, [&](const char* records, std::size_t n) {
            out.append(records, n * size);
            return true;
        });
    return status == core::FileStatus::notFound ? core::FileStatus::ok : status;
}

std::string_view entryFileKey(const char* record) {
    return core::fieldText({record, depots::kDepotNumberSize}).substr(0, 11);
}

// The depot file in order of depot number with the depot of the converted entries added; `depots` stays
// empty when the depot is there already.
core::FileStatus depotFileWithVersion1Depot(const core::DataDir& dir, std::string& depots) {
    const auto path = dir.find(depots::kDepotFileName);
    if (!path)
        return core::FileStatus::unsafeName;
    std::array<char, depots::kDepotRecordSize> depot{};
    core::setFieldText(std::span(depot).first(depots::kDepotNumberSize), kVersion1DepotNumber, 1);
    core::setFieldText(std::span(depot).subspan(depots::kDepotNameOffset, depots::kDepotNameSize), kVersion1DepotName,
                       1);
    const std::string_view key = entryFileKey(depot.data());

    std::string old;
    if (const core::FileStatus read = appendRecords(*path, depots::kDepotRecordSize, old); read != core::FileStatus::ok)
        return read;
    std::size_t at = old.size();
    for (std::size_t offset = 0; offset < old.size(); offset += depots::kDepotRecordSize) {
        const std::string_view other = entryFileKey(old.data() + offset);
        if (other == key)
            return core::FileStatus::ok;
        if (other > key && at == old.size())
            at = offset;
    }
    depots = std::move(old);
    depots.insert(at, depot.data(), depot.size());
    return core::FileStatus::ok;
}

// A text field as the old program wrote it: characters without control codes, then NUL padding only.
bool isTextField(std::string_view field) {
    const std::size_t end = std::min(field.find('\0'), field.size());
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    return std::none_of(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(end), control) &&
           field.find_first_not_of('\0', end) == std::string_view::npos;
}

bool isTypeCode(std::string_view code) {
    return std::ranges::any_of(core::typeNames, [&](std::string_view name) { return core::typeCode(name) == code; });
}

// Every record has a name and a known type: a current file with a torn record never does, as its
// dividend and remark fall where an old record's name and type would be.
bool readsAsVersion1Positions(const std::string& bytes) {
    for (std::size_t at = 0; at + kVersion1PositionSize <= bytes.size(); at += kVersion1PositionSize) {
        const std::string_view name(bytes.data() + at, 26);
        const std::string_view type(bytes.data() + at + 26, 26);
        if (name.front() == '\0' || !isTextField(name) || !isTypeCode(type.substr(0, 3)) || !isTextField(type))
            return false;
    }
    return true;
}

} // namespace

core::FileStatus convertVersion1Positions(const core::DataDir& dir) {
    const auto path = dir.find(positions::kPositionFileName);
    if (!path)
        return core::FileStatus::unsafeName;
    const long size = core::fileSize(*path);
    if (size <= 0 || size % static_cast<long>(positions::kPositionRecordSize) == 0)
        return core::FileStatus::ok;
    if (size % static_cast<long>(kVersion1PositionSize) != 0)
        return core::FileStatus::invalid;
    if (beyondLoopLimit(*path, kVersion1PositionSize))
        return core::FileStatus::tooManyRecords;
    std::string old;
    if (const core::FileStatus read = appendRecords(*path, kVersion1PositionSize, old); read != core::FileStatus::ok)
        return read;
    if (!readsAsVersion1Positions(old))
        return core::FileStatus::invalid;

    std::string converted;
    converted.reserve(old.size() / kVersion1PositionSize * positions::kPositionRecordSize);
    for (std::size_t at = 0; at < old.size(); at += kVersion1PositionSize) {
        converted.append(old, at, kVersion1PositionSize);
        converted.append(positions::kPositionRecordSize - kVersion1PositionSize, '\0');
    }
    // The old file stays in place until the converted one, complete and on disk, replaces it.
    return core::rewriteAtomically(dir, *path, converted);
}

core::FileStatus convertVersion1DepotEntries(const core::DataDir& dir) {
    const auto oldPath = dir.find(kVersion1DepotEntryFileName);
    if (!oldPath || core::pathKind(*oldPath) == core::PathKind::missing)
        return core::FileStatus::ok;
    const auto entryPath = dir.find(depots::entryFileName(kVersion1DepotNumber));
    if (!entryPath)
        return core::FileStatus::unsafeName;
    if (beyondLoopLimit(*oldPath, kVersion1DepotEntrySize))
        return core::FileStatus::tooManyRecords;

    std::string entries;
    if (const core::FileStatus read = appendRecords(*entryPath, depots::kDepotEntrySize, entries);
        read != core::FileStatus::ok)
        return read;
    bool fits = true;
    const core::FileStatus read = core::readRecordBlocks(
        *oldPath, kVersion1DepotEntrySize, core::kMaxLoopRecords, [&](const char* records, std::size_t count) {
            for (std::size_t i = 0; i < count && fits; ++i) {
                std::array<char, depots::kDepotEntrySize> entry{};
                fits = convertEntry(records + i * kVersion1DepotEntrySize, entry.data());
                entries.append(entry.data(), entry.size());
            }
            return fits;
        });
    if (read != core::FileStatus::ok)
        return read;
    if (!fits)
        return core::FileStatus::invalid;
    std::string depotFile;
    if (const core::FileStatus built = depotFileWithVersion1Depot(dir, depotFile); built != core::FileStatus::ok)
        return built;
    // The entries, their depot and the old file's removal together, so that a crash can neither convert the
    // entries twice nor leave them without their depot.
    core::FileChange change(dir);
    change.replace(depots::entryFileName(kVersion1DepotNumber), entries);
    if (!depotFile.empty())
        change.replace(depots::kDepotFileName, depotFile);
    change.remove(kVersion1DepotEntryFileName);
    return change.commit();
}

} // namespace shell
