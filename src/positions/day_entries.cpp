#include "positions/day_entries.h"

#include "positions/price_file.h"
#include "shell/atomic_file.h"
#include "shell/century.h"
#include "shell/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace positions {
namespace {

std::optional<shell::CalendarDay> validDay(const char* entry) {
    const shell::CalendarDay day = rawEntryDate(entry);
    if (shell::isValidDate(day.day, day.month, day.year) != 0) {
        return std::nullopt;
    }
    return day;
}

} // namespace

std::optional<std::array<char, 6>> entryDateKey(shell::CalendarDay day) {
    if (day.year < shell::kFirstYear || day.year > shell::kLastYear) {
        return std::nullopt;
    }
    const int year = shell::twoDigitYear(day.year);
    return std::array<char, 6>{static_cast<char>('0' + day.day / 10),   static_cast<char>('0' + day.day % 10),
                               static_cast<char>('0' + day.month / 10), static_cast<char>('0' + day.month % 10),
                               static_cast<char>('0' + year / 10),      static_cast<char>('0' + year % 10)};
}

std::optional<shell::CalendarDay> firstEntryDay(const shell::DataDir& dir, std::string_view fileName) {
    const auto path = dir.find(fileName);
    if (!path) {
        return std::nullopt;
    }
    std::optional<shell::CalendarDay> first;
    shell::readRecordBlocks(*path, kPriceEntrySize, 1, [&](const char* block, std::size_t) {
        first = validDay(block);
        return false;
    });
    return first;
}

std::optional<shell::CalendarDay> lastEntryDay(const shell::DataDir& dir, std::string_view fileName) {
    const auto path = dir.find(fileName);
    if (!path) {
        return std::nullopt;
    }
    shell::FileHandle file(*path, O_RDONLY);
    const long size = shell::fileSize(*path);
    const long entries = size < 0 ? 0 : size / static_cast<long>(kPriceEntrySize);
    if (!file.isOpen() || entries == 0) {
        return std::nullopt;
    }
    // The last whole entry: a partial one at the end is no entry.
    std::array<char, kPriceEntrySize> entry{};
    const long at = (entries - 1) * static_cast<long>(kPriceEntrySize);
    if (::lseek(file.fd(), at, SEEK_SET) != at || shell::readFully(file.fd(), entry) != static_cast<long>(entry.size())) {
        return std::nullopt;
    }
    return validDay(entry.data());
}

shell::FileStatus removeDayEntries(const shell::DataDir& dir, std::string_view fileName, shell::CalendarDay day) {
    const auto path = dir.find(fileName);
    if (!path) {
        return shell::FileStatus::unsafeName;
    }
    const long size = shell::fileSize(*path);
    if (size < 0) {
        return shell::FileStatus::notFound;
    }
    // Entries a loop cannot see would be lost by the rewrite.
    if (size / static_cast<long>(kPriceEntrySize) > shell::kMaxLoopRecords) {
        return shell::FileStatus::tooManyRecords;
    }
    const auto key = entryDateKey(day);
    if (!key) {
        return shell::FileStatus::ok;
    }
    std::vector<char> kept;
    bool removed = false;
    const shell::FileStatus read = shell::readRecordBlocks(
        *path, kPriceEntrySize, shell::kMaxLoopRecords, [&](const char* block, std::size_t count) {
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
    if (read != shell::FileStatus::ok || !removed) {
        return read;
    }
    if (kept.empty()) {
        std::error_code error;
        return std::filesystem::remove(*path, error) ? shell::FileStatus::ok : shell::FileStatus::ioError;
    }
    return shell::rewriteAtomically(dir, *path, kept);
}

} // namespace positions
