#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace core {

FileHandle::FileHandle(const std::filesystem::path& path, int flags)
    : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileHandle::~FileHandle() {
    close();
}

bool FileHandle::close() {
    if (fd_ < 0) {
        return true;
    }
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0;
}

long readFully(int fd, std::span<char> buffer) {
    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t got = ::read(fd, buffer.data() + done, buffer.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return static_cast<long>(done);
}

bool writeFully(int fd, std::span<const char> bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(put));
    }
    return true;
}

bool writeFullyAt(int fd, std::span<const char> bytes, long offset) {
    while (!bytes.empty()) {
        const ssize_t put = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(put));
        offset += put;
    }
    return true;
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
    const std::size_t perBlock = std::max<std::size_t>(1, kBlockBytes / recordSize);
    // not zero-filled: most price files are smaller than one block
    const auto buffer = std::make_unique_for_overwrite<char[]>(perBlock * recordSize);
    std::size_t seen = 0;
    while (seen < maxRecords) {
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
        if (count < wanted) {
            break;
        }
    }
    return FileStatus::ok;
}

long fileSize(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return -1;
    }
    return static_cast<long>(info.st_size);
}

} // namespace core
