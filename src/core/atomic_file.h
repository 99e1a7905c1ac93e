#pragma once

#include "core/data_dir.h"
#include "core/file_io.h"
#include "core/file_status.h"

#include <filesystem>
#include <span>
#include <string_view>

namespace core {

// A rewrite through a scratch file of the program directory with a name of its own: the new content goes to
// the scratch file, which is flushed to disk and then renamed over the original. A crash at any moment leaves
// either the old or the new file; a scratch file left by a crash is removed at the next start
// (removeStaleScratchFiles). Without commitOver() the original is never touched and the scratch file goes.
class ScratchFile {
public:
    explicit ScratchFile(const DataDir& dir);
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile();

    bool isOpen() const { return file_.isOpen(); }
    const std::filesystem::path& path() const { return path_; }
    // Any failed write is remembered and reported by commitOver() or finish().
    void write(std::span<const char> bytes);
    // The permission bits the file will have (a copied program keeps its execute bits).
    void setPermissions(unsigned mode);
    // Flushes, closes and renames the scratch file to `target`.
    FileStatus commitOver(const std::filesystem::path& target);
    // Flushes and closes; the file stays under its scratch name until commitOver() or the destructor.
    FileStatus finish();
    // Leaves the finished file to whoever renames it later (a journal that names it); the destructor no
    // longer removes it.
    void release() { owned_ = false; }

private:
    std::filesystem::path path_;
    FileHandle file_;
    bool failed_ = false;
    bool finished_ = false;
    bool owned_ = false; // the scratch file exists and goes with this object
};

// The whole new content of `target` in one go. Refused (ioError) while a change to several files that
// could not be completed is pending (core/file_change.h).
FileStatus rewriteAtomically(const DataDir& dir, const std::filesystem::path& target, std::span<const char> content);

// Whether `name` is one a ScratchFile takes.
bool isScratchFileName(std::string_view name);

// Removes the scratch files a crash left behind. Only while no other instance works in the directory.
void removeStaleScratchFiles(const DataDir& dir);

} // namespace core
