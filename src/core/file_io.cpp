/*
 * Wraps the POSIX file calls so that short transfers and EINTR stay hidden and each failure is
 * noted for the message shown later. FileHandle opens and checks a descriptor; the read, write and
 * flush functions work on a bare descriptor, while the rename, remove and query functions take
 * paths. The changing operations run the hook before their system call, so a test can stop between
 * two steps. Callers get a plain result and can ask errno or the noted error for the cause.
 */
#include "core/file_io.h"

#include "core/failure_cause.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace core {
namespace {

FileOperationHook operationHook = nullptr;

void beforeFileOperation() {
    if (operationHook != nullptr)
        operationHook();
}

// A plain open for writing does not count: it changes nothing yet, and the later write runs the
// hook itself.
bool changesFile(int flags) {
    return (flags & (O_CREAT | O_TRUNC)) != 0;
}

// Remembers errno for the message and passes `result` on.
template <typename T> T failed(T result) {
    noteFileError(errno);
    return result;
}

} // namespace

void setFileOperationHook(FileOperationHook hook) {
    operationHook = hook;
}

// On any failure fd_ stays -1, so callers test isOpen().
FileHandle::FileHandle(const std::filesystem::path& path, int flags) {
    if (changesFile(flags))
        beforeFileOperation();
    // Non-blocking, so that a FIFO cannot stop the program before it is recognised and refused.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        noteFileError(errno);
        return;
    }
    struct stat info {};
    // The opened descriptor is checked, not the path, so the answer holds for this very file even
    // if the name is replaced meanwhile.
    const bool wanted =
        ::fstat(fd, &info) == 0 && ((flags & O_DIRECTORY) != 0 ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode));
    if (!wanted) {
        ::close(fd);
        // Set after the close, which may itself change errno.
        errno = (flags & O_DIRECTORY) == 0 && S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        noteFileError(errno);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // Without this test a self-assignment would close the handle's own descriptor and leave it
    // empty.
    if (this != &other) {
        (void)close(); // only an explicit close() reports a late write error
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileHandle::~FileHandle() {
    (void)close(); // only an explicit close() reports a late write error
}

bool FileHandle::close() {
    if (fd_ < 0) {
        return true;
    }
    // fd_ is cleared before the outcome is known: Linux frees the descriptor even when close
    // fails, and a second close could hit a file that has since got the same number.
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 || failed(false);
}

// A count below the buffer size means the end of the file, which copyBlocks and readRecordBlocks
// rely on. After an error the bytes already read are not reported.
long readFully(int fd, std::span<char> buffer) {
    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t got = ::read(fd, buffer.data() + done, buffer.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return failed(-1L);
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return static_cast<long>(done);
}

// A write beyond the file-size limit fails with EFBIG here, since the program ignores SIGXFSZ.
bool writeFully(int fd, std::span<const char> bytes) {
    beforeFileOperation();
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as a failure too, since the loop would otherwise spin without progress.
        if (put <= 0) {
            return failed(false);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(put));
    }
    return true;
}

// Leaves the descriptor's own offset alone. If 60 of 100 bytes for offset 500 are written, the
// next round puts the remaining 40 at 560.
bool writeFullyAt(int fd, std::span<const char> bytes, long offset) {
    beforeFileOperation();
    while (!bytes.empty()) {
        const ssize_t put = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return failed(false);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(put));
        offset += put;
    }
    return true;
}

bool appendFullyAt(int fd, std::span<const char> bytes, long offset) {
    struct stat info {};
    // The old length must be taken before the write, as a partly written record already lengthens
    // the file.
    if (::fstat(fd, &info) != 0)
        return failed(false);
    if (writeFullyAt(fd, bytes, offset))
        return true;
    // Kept because ftruncate may overwrite errno, and the message should name the failed write.
    const int error = errno;
    while (::ftruncate(fd, info.st_size) != 0 && errno == EINTR) {
    }
    noteFileError(error);
    return false;
}

bool syncFile(int fd) {
    beforeFileOperation();
    return ::fsync(fd) == 0 || failed(false);
}

void startWriteBack(int fd) {
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool syncDirectory(const std::filesystem::path& dir) {
    // The parent path of a bare file name is empty and means the current directory.
    FileHandle handle(dir.empty() ? std::filesystem::path(".") : dir, O_RDONLY | O_DIRECTORY);
    return handle.isOpen() && syncFile(handle.fd());
}

bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    beforeFileOperation();
    return std::rename(from.c_str(), to.c_str()) == 0 || failed(false);
}

bool removeFile(const std::filesystem::path& path) {
    beforeFileOperation();
    return ::unlink(path.c_str()) == 0 || errno == ENOENT || failed(false);
}

FileStatus readRecordBlocks(const std::filesystem::path& path, std::size_t recordSize, std::size_t maxRecords,
                            const RecordBlockVisitor& visit) {
    FileHandle file(path, O_RDONLY);
    if (!file.isOpen()) {
        return errno == ENOENT ? FileStatus::notFound : FileStatus::ioError;
    }
    return readRecordBlocks(file.fd(), recordSize, maxRecords, visit);
}

FileStatus readRecordBlocks(int fd, std::size_t recordSize, std::size_t maxRecords, const RecordBlockVisitor& visit) {
    constexpr std::size_t kBlockBytes = 64 * 1024;
    // Blocks hold whole records, so none straddles two blocks: 100-byte records give 655 per
    // block, or 65500 bytes. A record above 64 KiB gets a block of its own. recordSize must not be
    // 0.
    const std::size_t perBlock = std::max<std::size_t>(1, kBlockBytes / recordSize);
    // not zero-filled: most price files are smaller than one block
    const auto buffer = std::make_unique_for_overwrite<char[]>(perBlock * recordSize);
    std::size_t seen = 0;
    while (seen < maxRecords) {
        // The last block is cut to the limit: with 655 per block and maxRecords 1000, the second
        // asks for 345.
        const std::size_t wanted = std::min(perBlock, maxRecords - seen);
        const long got = readFully(fd, std::span<char>(buffer.get(), wanted * recordSize));
        if (got < 0) {
            return FileStatus::ioError;
        }
        const std::size_t count = static_cast<std::size_t>(got) / recordSize;
        if (count > 0 && !visit(buffer.get(), count)) {
            break;
        }
        seen += count;
        // Fewer records than asked for means the file has ended; the division above has already
        // dropped a partial record.
        if (count < wanted) {
            break;
        }
    }
    return FileStatus::ok;
}

long fileSize(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return -1;
    }
    return static_cast<long>(info.st_size);
}

PathKind pathKind(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? PathKind::missing : PathKind::other;
    return S_ISREG(info.st_mode) ? PathKind::regularFile : PathKind::other;
}

} // namespace core
