#include "core/atomic_file.h"

#include "core/failure_cause.h"
#include "core/file_change.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>

namespace core {
namespace {

constexpr std::string_view kScratchPrefix = ".tickora-";
constexpr std::string_view kScratchSuffix = ".tmp";
constexpr std::size_t kRandomLetters = 10;
constexpr int kNameAttempts = 100;

// Random letters and digits; the time and the process id stand in when no random bytes can be had.
std::string randomLetters() {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::array<unsigned char, kRandomLetters> bytes{};
    if (::getrandom(bytes.data(), bytes.size(), GRND_NONBLOCK) != static_cast<ssize_t>(bytes.size())) {
        static unsigned long counter = 0;
        unsigned long seed = static_cast<unsigned long>(::getpid()) * 2654435761UL ^
                             static_cast<unsigned long>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                             ++counter;
        for (auto& byte : bytes) {
            byte = static_cast<unsigned char>(seed);
            seed = seed * 6364136223846793005UL + 1442695040888963407UL;
            byte ^= static_cast<unsigned char>(seed >> 33);
        }
    }
    std::string letters;
    for (const unsigned char byte : bytes)
        letters += kAlphabet[byte % kAlphabet.size()];
    return letters;
}

} // namespace

bool isScratchFileName(std::string_view name) {
    return name.size() > kScratchPrefix.size() + kScratchSuffix.size() && name.starts_with(kScratchPrefix) &&
           name.ends_with(kScratchSuffix);
}

ScratchFile::ScratchFile(const DataDir& dir) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        path_ = dir.root() / (std::string(kScratchPrefix) + randomLetters() + std::string(kScratchSuffix));
        file_ = FileHandle(path_, O_WRONLY | O_CREAT | O_EXCL);
        if (file_.isOpen() || errno != EEXIST)
            break;
    }
    owned_ = file_.isOpen();
    failed_ = !owned_;
}

ScratchFile::~ScratchFile() {
    // A scratch file still open here is thrown away: a late write error no longer matters, and one that
    // cannot be removed is cleared at the next start (removeStaleScratchFiles).
    (void)file_.close();
    if (owned_)
        (void)removeFile(path_);
}

void ScratchFile::write(std::span<const char> bytes) {
    if (!failed_ && !finished_ && !writeFully(file_.fd(), bytes)) {
        failed_ = true;
    }
}

void ScratchFile::setPermissions(unsigned mode) {
    if (!failed_ && !finished_ && ::fchmod(file_.fd(), static_cast<mode_t>(mode)) != 0) {
        noteFileError(errno);
        failed_ = true;
    }
}

FileStatus ScratchFile::finish() {
    if (!finished_) {
        finished_ = true;
        failed_ = failed_ || !syncFile(file_.fd());
        failed_ = !file_.close() || failed_;
    }
    return failed_ ? FileStatus::ioError : FileStatus::ok;
}

FileStatus ScratchFile::commitOver(const std::filesystem::path& target) {
    if (finish() != FileStatus::ok || !owned_ || !renameFile(path_, target))
        return FileStatus::ioError;
    owned_ = false;
    // The rename only lasts once the directory is flushed too. The new content is in place already, so a
    // failure here is not reported as a failed rewrite.
    (void)syncDirectory(path_.parent_path());
    return FileStatus::ok;
}

FileStatus rewriteAtomically(const DataDir& dir, const std::filesystem::path& target, std::span<const char> content) {
    if (completePendingChange(dir) == FileStatus::ioError)
        return FileStatus::ioError;
    ScratchFile scratch(dir);
    scratch.write(content);
    return scratch.commitOver(target);
}

void removeStaleScratchFiles(const DataDir& dir) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(dir.root(), error), end; !error && it != end; it.increment(error)) {
        if (isScratchFileName(it->path().filename().native()))
            (void)removeFile(it->path()); // tried again at the next start
    }
}

} // namespace core
