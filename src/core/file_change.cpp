#include "core/file_change.h"

#include "core/ascii_case.h"
#include "core/file_io.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace core {
namespace {

// The journal: a header, then per step its kind and two NUL-terminated file names, then a trailer with a
// checksum of everything before it.
constexpr std::string_view kJournalHeader = "TICKORA-CHANGE 1\n";
constexpr std::string_view kTrailerStart = "END ";
constexpr std::size_t kTrailerSize = kTrailerStart.size() + 16 + 1;
constexpr std::size_t kMaxJournalSize = 1 << 20;

enum class Kind : char { replace = 'R', remove = 'D', rename = 'M' };

// One step with the plain file names it works on, in the program directory. For a replacement `first` is
// the scratch file holding the new content and `second` the file it replaces.
struct JournalStep {
    Kind kind;
    std::string first;
    std::string second;
};

std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    return hash;
}

std::string hex(std::uint64_t value) {
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 0xF];
    return text;
}

std::string encodeJournal(const std::vector<JournalStep>& steps) {
    std::string bytes(kJournalHeader);
    for (const JournalStep& step : steps) {
        bytes += static_cast<char>(step.kind);
        bytes += step.first;
        bytes += '\0';
        bytes += step.second;
        bytes += '\0';
    }
    const std::uint64_t sum = checksum(bytes);
    return bytes + std::string(kTrailerStart) + hex(sum) + "\n";
}

std::optional<std::vector<JournalStep>> decodeJournal(std::string_view bytes) {
    if (bytes.size() < kJournalHeader.size() + kTrailerSize || !bytes.starts_with(kJournalHeader))
        return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - kTrailerSize);
    const std::string_view trailer = bytes.substr(body.size());
    if (trailer != std::string(kTrailerStart) + hex(checksum(body)) + "\n")
        return std::nullopt;
    std::vector<JournalStep> steps;
    std::string_view rest = body.substr(kJournalHeader.size());
    while (!rest.empty()) {
        JournalStep step{static_cast<Kind>(rest.front()), {}, {}};
        rest.remove_prefix(1);
        for (std::string* name : {&step.first, &step.second}) {
            const std::size_t end = rest.find('\0');
            if (end == std::string_view::npos)
                return std::nullopt;
            *name = rest.substr(0, end);
            rest.remove_prefix(end + 1);
        }
        const bool twoNames = step.kind == Kind::replace || step.kind == Kind::rename;
        if ((step.kind != Kind::remove && !twoNames) || !isSafeFileName(step.first) ||
            (twoNames ? !isSafeFileName(step.second) : !step.second.empty()))
            return std::nullopt;
        steps.push_back(std::move(step));
    }
    return steps;
}

// Each step can be done again after a crash: a scratch file or a source that is gone has been renamed
// already, since no other step names the same file.
bool applyStep(const std::filesystem::path& root, const JournalStep& step) {
    const std::filesystem::path first = root / step.first;
    switch (step.kind) {
    case Kind::replace:
    case Kind::rename:
        return pathKind(first) == PathKind::missing || renameFile(first, root / step.second);
    case Kind::remove:
        return removeFile(first);
    }
    return false;
}

// Carries out the steps and drops the journal; the directory is flushed before the journal goes, and after,
// so that a journal of a finished change cannot come back and be done a second time.
bool applyJournal(const std::filesystem::path& root, const std::vector<JournalStep>& steps) {
    for (const JournalStep& step : steps)
        if (!applyStep(root, step))
            return false;
    return syncDirectory(root) && removeFile(root / kChangeJournalName) && syncDirectory(root);
}

enum class JournalState { none, unreadable, damaged, read };

JournalState readJournal(const DataDir& dir, std::vector<JournalStep>& steps) {
    const std::filesystem::path path = dir.root() / kChangeJournalName;
    if (pathKind(path) == PathKind::missing)
        return JournalState::none;
    FileHandle file(path, O_RDONLY);
    if (!file.isOpen())
        return JournalState::unreadable;
    std::string bytes(kMaxJournalSize + 1, '\0');
    const long got = readFully(file.fd(), bytes);
    if (got < 0)
        return JournalState::unreadable;
    bytes.resize(static_cast<std::size_t>(got));
    auto decoded = decodeJournal(bytes);
    if (!decoded)
        return JournalState::damaged;
    steps = std::move(*decoded);
    return JournalState::read;
}

} // namespace

struct FileChange::Step {
    Kind kind;
    std::filesystem::path first;
    std::filesystem::path second;
    std::unique_ptr<ScratchFile> staged;
};

FileChange::FileChange(const DataDir& dir) : dir_(dir) {}

FileChange::~FileChange() = default;

void FileChange::replace(std::string_view name, std::span<const char> content) {
    const auto target = dir_.find(name);
    if (!target) {
        refused_ = FileStatus::unsafeName;
        return;
    }
    auto staged = std::make_unique<ScratchFile>(dir_);
    staged->write(content);
    const std::filesystem::path scratch = staged->path();
    steps_.push_back({Kind::replace, scratch, *target, std::move(staged)});
}

void FileChange::remove(std::string_view name) {
    const auto target = dir_.find(name);
    if (!target) {
        refused_ = FileStatus::unsafeName;
        return;
    }
    steps_.push_back({Kind::remove, *target, {}, nullptr});
}

void FileChange::rename(std::string_view from, std::string_view to) {
    const auto source = dir_.find(from);
    const auto target = dir_.find(to);
    if (!source || !target) {
        refused_ = FileStatus::unsafeName;
        return;
    }
    steps_.push_back({Kind::rename, *source, *target, nullptr});
}

FileStatus FileChange::commit() {
    if (refused_ != FileStatus::ok)
        return refused_;
    if (const FileStatus pending = completePendingChange(dir_); pending != FileStatus::ok)
        return pending;

    std::vector<std::string> touched;
    std::vector<JournalStep> journal;
    for (Step& step : steps_) {
        if (step.kind == Kind::rename && (step.first == step.second || pathKind(step.first) == PathKind::missing))
            continue; // a rename to the same file, or of a file that is not there, has nothing to do
        if (step.kind == Kind::rename && pathKind(step.second) != PathKind::missing)
            return FileStatus::invalid; // what is there would be lost
        for (const std::filesystem::path* path : {&step.first, &step.second}) {
            if (path->empty() || (step.staged && path == &step.first))
                continue;
            if (pathKind(*path) == PathKind::other)
                return FileStatus::ioError;
            std::string name = path->filename().native();
            std::ranges::transform(name, name.begin(), lowerAscii);
            touched.push_back(std::move(name));
        }
        if (step.staged && step.staged->finish() != FileStatus::ok)
            return FileStatus::ioError;
        journal.push_back({step.kind, step.first.filename().native(), step.second.filename().native()});
    }
    std::ranges::sort(touched);
    if (std::ranges::adjacent_find(touched) != touched.end())
        return FileStatus::invalid;
    if (journal.empty())
        return FileStatus::ok;

    ScratchFile record(dir_);
    record.write(encodeJournal(journal));
    if (record.commitOver(dir_.root() / kChangeJournalName) != FileStatus::ok)
        return FileStatus::ioError;
    // The journal names the scratch files now; from here on the change goes ahead.
    for (Step& step : steps_)
        if (step.staged)
            step.staged->release();
    return applyJournal(dir_.root(), journal) ? FileStatus::ok : FileStatus::ioError;
}

FileStatus completePendingChange(const DataDir& dir) {
    std::vector<JournalStep> steps;
    switch (readJournal(dir, steps)) {
    case JournalState::none:
        return FileStatus::ok;
    case JournalState::read:
        return applyJournal(dir.root(), steps) ? FileStatus::ok : FileStatus::ioError;
    case JournalState::damaged:
        return removeFile(dir.root() / kChangeJournalName) ? FileStatus::invalid : FileStatus::ioError;
    case JournalState::unreadable:
        break;
    }
    return FileStatus::ioError;
}

FileStatus recoverFileChanges(const DataDir& dir) {
    const FileStatus status = completePendingChange(dir);
    if (status != FileStatus::ioError)
        removeStaleScratchFiles(dir);
    return status;
}

} // namespace core
