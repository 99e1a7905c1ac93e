#include "core/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace core {

// A lock on the directory itself, not on a file in it, leaves nothing behind and works in a directory that
// cannot be written. Being tied to the open directory, it ends with the process, also after a crash.
DirectoryLock::DirectoryLock(const std::filesystem::path& dir) : handle_(dir, O_RDONLY | O_DIRECTORY) {
    if (!handle_.isOpen())
        return;
    if (::flock(handle_.fd(), LOCK_EX | LOCK_NB) == 0)
        state_ = State::held;
    else if (errno == EWOULDBLOCK)
        state_ = State::busy;
}

} // namespace core
