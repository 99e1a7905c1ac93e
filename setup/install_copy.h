#pragma once
// Copying one file of an installation disk: in blocks of 32768 bytes, the copy gets the source's time and
// permissions.

#include <cstddef>
#include <filesystem>
#include <functional>

namespace setup {

inline constexpr std::size_t kInstallBlockSize = 32768;

enum class InstallCopy {
    copied,
    unreadable,   // the source cannot be opened or read
    accessDenied, // the source cannot be opened for lack of permission
    uncreatable,  // the copy cannot be created or written; a partial copy is removed
    stopped,      // afterBlock asked to stop; the partial copy is removed
};

// An existing destination is made writable first. afterBlock learns the size of each block written and
// returns false to stop.
InstallCopy installFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                        const std::function<bool(std::size_t)>& afterBlock);

} // namespace setup
