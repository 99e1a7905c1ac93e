/*
 * Finds the day of the first or last entry in a position's price file and removes the entries of
 * one day from it. A file is read as a row of entries of kPriceEntrySize bytes, each starting with
 * its date as six digits, day, month and two-digit year. The two searches look at a single entry,
 * while the removal goes through the whole file and then replaces or deletes it. No state is kept
 * between calls.
 */
#include "positions/day_entries.h"

#include "core/atomic_file.h"
#include "core/century.h"
#include "core/file_io.h"
#include "positions/price_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace positions {
namespace {

std::optional<core::CalendarDay> validDay(const char* entry) {
    const core::CalendarDay day = rawEntryDate(entry);
    // isValidDate returns 0 for a valid date, so anything else means the entry has no usable day.
    if (core::isValidDate(day.day, day.month, day.year) != 0) {
        return std::nullopt;
    }
    return day;
}

} // namespace

// Day 5, month 3 and two-digit year 98 give "050398". Years outside the supported range have no
// key, since two digits could not tell them from a year within it. Day and month are not checked
// and must have at most two digits.
std::optional<std::array<char, 6>> entryDateKey(core::CalendarDay day) {
    if (day.year < core::kFirstYear || day.year > core::kLastYear) {
        return std::nullopt;
    }
    const int year = core::twoDigitYear(day.year);
    return std::array<char, 6>{static_cast<char>('0' + day.day / 10),   static_cast<char>('0' + day.day % 10),
                               static_cast<char>('0' + day.month / 10), static_cast<char>('0' + day.month % 10),
                               static_cast<char>('0' + year / 10),      static_cast<char>('0' + year % 10)};
}

std::optional<core::CalendarDay> firstEntryDay(const core::DataDir& dir, std::string_view fileName) {
    const auto path = dir.find(fileName);
    if (!path) {
        return std::nullopt;
    }
    std::optional<core::CalendarDay> first;
    // A file that cannot be read has no first day, as lastEntryDay finds no last one: the price overview that
    // pages with them has reported the file already.
    (void)core::readRecordBlocks(*path, kPriceEntrySize, 1, [&](const char* block, std::size_t) {
        // One entry is enough: returning false ends the reading after the first block.
        first = validDay(block);
        return false;
    });
    return first;
}

// Takes the last entry by place, which is the latest day only if the file is in date order.
std::optional<core::CalendarDay> lastEntryDay(const core::DataDir& dir, std::string_view fileName) {
    const auto path = dir.find(fileName);
    if (!path) {
        return std::nullopt;
    }
    core::FileHandle file(*path, O_RDONLY);
    const long size = core::fileSize(*path);
    // The division drops a partial entry: three entries and a few bytes count as 3, and reading
    // starts at two entry sizes. An unknown size counts as no entries.
    const long entries = size < 0 ? 0 : size / static_cast<long>(kPriceEntrySize);
    if (!file.isOpen() || entries == 0) {
        return std::nullopt;
    }
    // The last whole entry: a partial one at the end is no entry.
    std::array<char, kPriceEntrySize> entry{};
    const long at = (entries - 1) * static_cast<long>(kPriceEntrySize);
    if (::lseek(file.fd(), at, SEEK_SET) != at ||
        core::readFully(file.fd(), entry) != static_cast<long>(entry.size())) {
        return std::nullopt;
    }
    return validDay(entry.data());
}

core::FileStatus removeDayEntries(const core::DataDir& dir, std::string_view fileName, core::CalendarDay day) {
    const auto path = dir.find(fileName);
    if (!path) {
        return core::FileStatus::unsafeName;
    }
    const long size = core::fileSize(*path);
    if (size < 0) {
        return core::FileStatus::notFound;
    }
    const auto key = entryDateKey(day);
    // A day without a key cannot match an entry, so there is nothing to remove and that counts as
    // success.
    if (!key) {
        return core::FileStatus::ok;
    }
    std::vector<char> kept;
    bool removed = false;
    const core::FileStatus read = core::readRecordBlocks(
        *path, kPriceEntrySize, kEveryEntry, [&](const char* block, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                const char* entry = block + i * kPriceEntrySize;
                if (std::memcmp(entry, key->data(), key->size()) != 0) {
                    kept.insert(kept.end(), entry, entry + kPriceEntrySize);
                } else {
                    removed = true;
                }
            }
            return true;
        });
    // After a failed read kept may be incomplete, and writing it would lose entries. Without a
    // match the file is left untouched.
    if (read != core::FileStatus::ok || !removed) {
        return read;
    }
    // When the last entry goes, the file goes too, instead of staying behind empty.
    if (kept.empty()) {
        return core::removeFile(*path) ? core::FileStatus::ok : core::FileStatus::ioError;
    }
    return core::rewriteAtomically(dir, *path, kept);
}

} // namespace positions
