#include "positions/position_file.h"

#include "core/atomic_file.h"
#include "core/file_io.h"
#include "positions/price_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace positions {
namespace {

constexpr std::size_t kKeyTypeBytes = 3;
constexpr std::size_t kKeyNameBytes = 8;

template <std::size_t N> void put(std::span<char> out, std::size_t& at, const std::array<char, N>& field) {
    std::copy(field.begin(), field.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
    at += N;
}

template <std::size_t N> void get(std::span<const char> in, std::size_t& at, std::array<char, N>& field) {
    std::copy_n(in.begin() + static_cast<std::ptrdiff_t>(at), N, field.begin());
    at += N;
}

// Type code, then the first 8 name bytes, compared as unsigned bytes.
int compareKeys(const char* record, const PositionRecord& other) {
    constexpr std::size_t kTypeOffset = 26;
    if (const int byType = std::memcmp(record + kTypeOffset, other.type.data(), kKeyTypeBytes)) {
        return byType;
    }
    return std::memcmp(record, other.name.data(), kKeyNameBytes);
}

// The raw bytes of every whole record, at most the loop limit; `complete` is false when more lie beyond it.
core::FileStatus readRawRecords(const std::filesystem::path& path, std::vector<char>& raw, bool& complete) {
    const long size = core::fileSize(path);
    const std::size_t records = size > 0 ? static_cast<std::size_t>(size) / kPositionRecordSize : 0;
    complete = records <= static_cast<std::size_t>(core::kMaxLoopRecords);
    raw.clear();
    raw.reserve(std::min<std::size_t>(records, core::kMaxLoopRecords) * kPositionRecordSize);
    return core::readRecordBlocks(path, kPositionRecordSize, core::kMaxLoopRecords,
                                  [&](const char* block, std::size_t count) {
                                      raw.insert(raw.end(), block, block + count * kPositionRecordSize);
                                      return true;
                                  });
}

} // namespace

void encodePosition(const PositionRecord& record, std::span<char, kPositionRecordSize> out) {
    std::size_t at = 0;
    put(out, at, record.name);
    put(out, at, record.type);
    put(out, at, record.dividend);
    put(out, at, record.remark);
    put(out, at, record.reserved);
}

PositionRecord decodePosition(std::span<const char, kPositionRecordSize> in) {
    PositionRecord record;
    std::size_t at = 0;
    get(in, at, record.name);
    get(in, at, record.type);
    get(in, at, record.dividend);
    get(in, at, record.remark);
    get(in, at, record.reserved);
    return record;
}

std::int32_t positionCount(const core::DataDir& dir) {
    const long size = core::fileSize(*dir.find(kPositionFileName));
    return size > 0 ? static_cast<std::int32_t>(size / static_cast<long>(kPositionRecordSize)) : 0;
}

std::optional<PositionRecord> readPosition(const core::DataDir& dir, std::int32_t index) {
    if (index < 0) {
        return std::nullopt;
    }
    core::FileHandle file(*dir.find(kPositionFileName), O_RDONLY);
    std::array<char, kPositionRecordSize> bytes{};
    const long offset = static_cast<long>(index) * static_cast<long>(kPositionRecordSize);
    if (!file.isOpen() ||
        ::pread(file.fd(), bytes.data(), bytes.size(), offset) != static_cast<ssize_t>(bytes.size())) {
        return std::nullopt;
    }
    return decodePosition(bytes);
}

core::FileStatus readPositions(const core::DataDir& dir, std::vector<PositionRecord>& out) {
    out.clear();
    return core::readRecordBlocks(*dir.find(kPositionFileName), kPositionRecordSize, core::kMaxLoopRecords,
                                  [&](const char* block, std::size_t count) {
                                      for (std::size_t i = 0; i < count; ++i) {
                                          out.push_back(decodePosition(std::span<const char, kPositionRecordSize>(
                                              block + i * kPositionRecordSize, kPositionRecordSize)));
                                      }
                                      return true;
                                  });
}

InsertResult insertPosition(const core::DataDir& dir, const PositionRecord& record) {
    if (!core::isSafeFileName(priceFileName(record))) {
        return {core::FileStatus::unsafeName};
    }
    const auto path = *dir.find(kPositionFileName);
    std::vector<char> raw;
    bool complete = true;
    const core::FileStatus read = readRawRecords(path, raw, complete);
    if (read == core::FileStatus::ioError) {
        return {read};
    }
    const std::size_t count = raw.size() / kPositionRecordSize;
    if (!complete || count >= static_cast<std::size_t>(core::kMaxLoopRecords)) {
        return {core::FileStatus::tooManyRecords};
    }
    std::size_t place = 0;
    while (place < count && compareKeys(raw.data() + place * kPositionRecordSize, record) <= 0) {
        ++place;
    }
    std::array<char, kPositionRecordSize> bytes{};
    encodePosition(record, bytes);
    raw.insert(raw.begin() + static_cast<std::ptrdiff_t>(place * kPositionRecordSize), bytes.begin(), bytes.end());
    const core::FileStatus written = core::rewriteAtomically(dir, path, raw);
    return {written, written == core::FileStatus::ok ? static_cast<int>(place) + 1 : 0};
}

core::FileStatus deletePosition(const core::DataDir& dir, int number, bool deletePriceFile) {
    const auto path = *dir.find(kPositionFileName);
    std::vector<char> raw;
    bool complete = true;
    const core::FileStatus read = readRawRecords(path, raw, complete);
    if (read != core::FileStatus::ok) {
        return read;
    }
    if (!complete) {
        return core::FileStatus::tooManyRecords;
    }
    const std::size_t count = raw.size() / kPositionRecordSize;
    if (number < 1 || static_cast<std::size_t>(number) > count) {
        return core::FileStatus::notFound;
    }
    const auto first = raw.begin() + static_cast<std::ptrdiff_t>((number - 1) * kPositionRecordSize);
    const PositionRecord gone =
        decodePosition(std::span<const char, kPositionRecordSize>(&*first, kPositionRecordSize));
    raw.erase(first, first + kPositionRecordSize);
    if (const core::FileStatus written = core::rewriteAtomically(dir, path, raw); written != core::FileStatus::ok) {
        return written;
    }
    if (!deletePriceFile) {
        return core::FileStatus::ok;
    }
    // A name that would leave the directory names no price file of ours.
    const auto priceFile = dir.find(priceFileName(gone));
    if (priceFile && ::unlink(priceFile->c_str()) != 0 && errno != ENOENT) {
        return core::FileStatus::ioError;
    }
    return core::FileStatus::ok;
}

} // namespace positions
