/*
 * Turns file sizes and byte offsets into whole records of a fixed size, to read a file in one go,
 * fetch a single record or count them.
 */
#include "depots/record_file.h"

#include "core/file_io.h"

#include <fcntl.h>
#include <unistd.h>

namespace depots {

core::FileStatus readAllRecords(const std::filesystem::path& path, std::size_t recordSize, std::string& out) {
    out.clear();
    const long size = core::fileSize(path);
    // The division drops a trailing part: 250 bytes at 100 a record make 2 records. recordSize
    // must not be 0.
    const std::size_t records = size > 0 ? static_cast<std::size_t>(size) / recordSize : 0;
    if (records > static_cast<std::size_t>(core::kMaxLoopRecords))
        return core::FileStatus::tooManyRecords;
    out.reserve(records * recordSize);
    return core::readRecordBlocks(path, recordSize, core::kMaxLoopRecords, [&](const char* block, std::size_t count) {
        out.append(block, count * recordSize);
        return true;
    });
}

bool readRecordAt(const std::filesystem::path& path, std::int32_t index, std::span<char> record) {
    if (index < 0)
        return false;
    core::FileHandle file(path, O_RDONLY);
    const long offset = static_cast<long>(index) * static_cast<long>(record.size());
    // A record cut off by the end of the file gives a short read and so false, though its first
    // bytes may already be in `record`.
    return file.isOpen() &&
           ::pread(file.fd(), record.data(), record.size(), offset) == static_cast<ssize_t>(record.size());
}

std::int32_t recordCount(const std::filesystem::path& path, std::size_t recordSize) {
    const long size = core::fileSize(path);
    return size > 0 ? static_cast<std::int32_t>(size / static_cast<long>(recordSize)) : 0;
}

} // namespace depots
