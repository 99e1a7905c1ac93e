#pragma once

#include "core/file_status.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <utility>

namespace core {

// An open file descriptor, closed on destruction. Only regular files and directories are opened: a FIFO,
// device or socket in a data file's place is refused (errno EINVAL; EISDIR for a directory where a file is
// expected) instead of blocking the program, and every open is non-blocking until that is known.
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
    [[nodiscard]] bool close();

private:
    int fd_ = -1;
};

// Reads until `buffer` is full or the file ends; -1 on error, else the bytes read.
[[nodiscard]] long readFully(int fd, std::span<char> buffer);
[[nodiscard]] bool writeFully(int fd, std::span<const char> bytes);
[[nodiscard]] bool writeFullyAt(int fd, std::span<const char> bytes, long offset);
// Adds a record at `offset`, at or behind the end of the file. When the write fails (a full disk, the
// file-size limit) the file is cut back to its old length: no part of the record remains.
[[nodiscard]] bool appendFullyAt(int fd, std::span<const char> bytes, long offset);
// Flushes the file's content to the disk.
[[nodiscard]] bool syncFile(int fd);
// Asks the kernel to start writing the file's changed pages without waiting for them, so that the flushes of
// several files that follow overlap; only a hint, a later syncFile still reports the outcome.
void startWriteBack(int fd);
// Flushes a directory, so that the names created, renamed or removed in it last.
[[nodiscard]] bool syncDirectory(const std::filesystem::path& dir);
// Renames within the program directory, replacing `to`.
[[nodiscard]] bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Removes a file; a file that is not there counts as removed.
[[nodiscard]] bool removeFile(const std::filesystem::path& path);

// Hands the whole records of a file to `visit` in blocks of about 64 KiB, in file order, at most `maxRecords`
// records. A trailing part of a record is not seen. `visit` gets the first byte and the number of records
// in the block and returns false to stop. notFound when the file does not exist.
using RecordBlockVisitor = std::function<bool(const char* records, std::size_t count)>;
FileStatus readRecordBlocks(const std::filesystem::path& path, std::size_t recordSize, std::size_t maxRecords,
                            const RecordBlockVisitor& visit);
// The same from the current offset of an open file; ok or ioError.
FileStatus readRecordBlocks(int fd, std::size_t recordSize, std::size_t maxRecords, const RecordBlockVisitor& visit);

// Size in bytes of a regular file, or -1 when there is none (missing, a directory, a FIFO, a symlink loop).
long fileSize(const std::filesystem::path& path);

// What lies at `path`: nothing (or a dangling link), a regular file, or something that cannot be a data file.
enum class PathKind { missing, regularFile, other };
PathKind pathKind(const std::filesystem::path& path);

// Whether a regular file (or a link to one) is at `path`.
inline bool fileExists(const std::filesystem::path& path) {
    return pathKind(path) == PathKind::regularFile;
}

// Tests stop the program at a chosen operation that changes a file, to see what a crash there leaves
// behind: the hook runs before every create, write, flush, rename and removal of this file layer.
using FileOperationHook = void (*)();
void setFileOperationHook(FileOperationHook hook);

} // namespace core
