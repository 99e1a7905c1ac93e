#pragma once

#include "core/data_dir.h"
#include "core/file_io.h"
#include "core/file_status.h"

#include <filesystem>
#include <span>

namespace core {

// A rewrite through the scratch file "tmp.tmp" of the program directory: the new content goes to the scratch
// file, which is flushed to disk and then renamed over the original. A crash at any moment leaves either the
// old or the new file. Without commitOver() the original is never touched.
class ScratchFile {
public:
    explicit ScratchFile(const DataDir& dir);

    bool isOpen() const { return file_.isOpen(); }
    // Any failed write is remembered and reported by commitOver().
    void write(std::span<const char> bytes);
    // Flushes, closes and renames the scratch file to `target`.
    FileStatus commitOver(const std::filesystem::path& target);

private:
    std::filesystem::path path_;
    FileHandle file_;
    bool failed_ = false;
};

// The whole new content of `target` in one go.
FileStatus rewriteAtomically(const DataDir& dir, const std::filesystem::path& target, std::span<const char> content);

} // namespace core
