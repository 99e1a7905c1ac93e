#include "core/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace core {
namespace {

constexpr char kScratchName[] = "tmp.tmp";

// The rename only lasts once the directory is flushed too. The new content is in place already, so a failure
// here is not reported as a failed rewrite.
void syncDirectory(const std::filesystem::path& dir) {
    FileHandle handle(dir.empty() ? std::filesystem::path(".") : dir, O_RDONLY | O_DIRECTORY);
    if (handle.isOpen()) {
        ::fsync(handle.fd());
    }
}

} // namespace

ScratchFile::ScratchFile(const DataDir& dir) : path_(dir.find(kScratchName).value_or(dir.root() / kScratchName)) {
    file_ = FileHandle(path_, O_WRONLY | O_CREAT | O_TRUNC);
    failed_ = !file_.isOpen();
}

void ScratchFile::write(std::span<const char> bytes) {
    if (!failed_ && !writeFully(file_.fd(), bytes)) {
        failed_ = true;
    }
}

FileStatus ScratchFile::commitOver(const std::filesystem::path& target) {
    if (failed_ || ::fsync(file_.fd()) != 0 || !file_.close()) {
        file_.close();
        return FileStatus::ioError;
    }
    if (std::rename(path_.c_str(), target.c_str()) != 0) {
        return FileStatus::ioError;
    }
    syncDirectory(path_.parent_path());
    return FileStatus::ok;
}

FileStatus rewriteAtomically(const DataDir& dir, const std::filesystem::path& target, std::span<const char> content) {
    ScratchFile scratch(dir);
    scratch.write(content);
    return scratch.commitOver(target);
}

} // namespace core
