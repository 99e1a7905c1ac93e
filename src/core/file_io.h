#pragma once

#include "core/file_status.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <utility>

namespace core {

// An open file descriptor, closed on destruction.
class FileHandle {
public:
    FileHandle() = default;
    FileHandle(const std::filesystem::path& path, int flags);
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle();

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // Closing can report a late write error.
    bool close();

private:
    int fd_ = -1;
};

// Reads until `buffer` is full or the file ends; -1 on error, else the bytes read.
long readFully(int fd, std::span<char> buffer);
bool writeFully(int fd, std::span<const char> bytes);
bool writeFullyAt(int fd, std::span<const char> bytes, long offset);

// Hands the whole records of a file to `visit` in blocks of about 64 KiB, in file order, at most `maxRecords`
// records. A trailing part of a record is not seen. `visit` gets the first byte and the number of records
// in the block and returns false to stop. notFound when the file does not exist.
using RecordBlockVisitor = std::function<bool(const char* records, std::size_t count)>;
FileStatus readRecordBlocks(const std::filesystem::path& path, std::size_t recordSize, std::size_t maxRecords,
                            const RecordBlockVisitor& visit);
// The same from the current offset of an open file; ok or ioError.
FileStatus readRecordBlocks(int fd, std::size_t recordSize, std::size_t maxRecords, const RecordBlockVisitor& visit);

// Size in bytes, or -1 when the file does not exist or cannot be examined.
long fileSize(const std::filesystem::path& path);

} // namespace core
