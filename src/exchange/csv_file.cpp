/*
 * Maps a file read-only for the parsers, which then work on views into it, and resolves paths
 * typed by the user.
 */
#include "exchange/csv_file.h"

#include "core/file_io.h"

#include <fcntl.h>
#include <sys/mman.h>

namespace exchange {

MappedFile::~MappedFile() {
    if (mapped_)
        ::munmap(const_cast<char*>(data_), size_);
}

CsvFileStatus MappedFile::open(const std::filesystem::path& path) {
    const long size = core::fileSize(path);
    core::FileHandle file(path, O_RDONLY);
    if (size < 0 || !file.isOpen())
        return CsvFileStatus::unreadable;
    if (size > kLargestCsvFile)
        return CsvFileStatus::tooLarge;
    // mmap rejects a length of 0, so an empty file succeeds without a mapping and bytes() is an
    // empty view.
    if (size == 0)
        return CsvFileStatus::ok;
    void* data = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.fd(), 0);
    if (data == MAP_FAILED)
        return CsvFileStatus::unreadable;
    // The mapping stays valid after `file` closes its descriptor.
    data_ = static_cast<const char*>(data);
    size_ = static_cast<std::size_t>(size);
    mapped_ = true;
    return CsvFileStatus::ok;
}

std::filesystem::path typedPath(std::string_view typed, const std::filesystem::path& programDir,
                                const std::optional<std::filesystem::path>& home) {
    // Both characters of "~/" are cut off, since joining `home` with the absolute "/x" would drop
    // `home`.
    if (home && (typed == "~" || typed.starts_with("~/")))
        return *home / std::filesystem::path(typed.substr(typed.size() > 1 ? 2 : 1));
    const std::filesystem::path path(typed);
    return path.is_absolute() ? path : programDir / path;
}

} // namespace exchange
