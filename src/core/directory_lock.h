#pragma once
// One program instance per program directory: the instance holds an advisory lock on the directory for its
// whole run, so that no two instances rewrite the same files.

#include "core/file_io.h"

#include <filesystem>

namespace core {

class DirectoryLock {
public:
    enum class State {
        held,        // this instance works in the directory alone
        busy,        // another instance holds it
        unavailable, // the file system offers no lock; the directory is used without one
    };

    explicit DirectoryLock(const std::filesystem::path& dir);

    State state() const { return state_; }

private:
    FileHandle handle_;
    State state_ = State::unavailable;
};

} // namespace core
