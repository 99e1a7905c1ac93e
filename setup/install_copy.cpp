/*
 * Copies one file block by block and then gives the copy the source's times and permissions. Once
 * the destination is open, any failure or stop removes it, so no partial file is left under the
 * final name.
 */
#include "setup/install_copy.h"

#include "core/file_copy.h"
#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace setup {

InstallCopy installFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                        const std::function<bool(std::size_t)>& afterBlock) {
    core::FileHandle in(source, O_RDONLY);
    if (!in.isOpen())
        return errno == EACCES ? InstallCopy::accessDenied : InstallCopy::unreadable;
    struct stat attributes {};
    // Taken before the first read, which may change the source's access time.
    if (::fstat(in.fd(), &attributes) != 0)
        return InstallCopy::unreadable;

    struct stat existing {};
    // A read-only file from an earlier installation would otherwise refuse to be opened for
    // writing.
    if (::stat(destination.c_str(), &existing) == 0)
        ::chmod(destination.c_str(), existing.st_mode | S_IWUSR);
    core::FileHandle out(destination, O_WRONLY | O_CREAT | O_TRUNC);
    if (!out.isOpen())
        return InstallCopy::uncreatable;
    std::vector<char> buffer(kInstallBlockSize);
    const core::CopyError error = core::copyBlocks(in.fd(), out.fd(), buffer, afterBlock);
    const timespec times[2] = {attributes.st_atim, attributes.st_mtim};
    // The order matters: the times are set after the last write, which would change them, and
    // close can still report a write error. The permissions come last because they may take away
    // the right to write.
    const bool finished = error == core::CopyError::none && ::futimens(out.fd(), times) == 0 && out.close() &&
                          ::chmod(destination.c_str(), attributes.st_mode & 07777) == 0;
    if (finished)
        return InstallCopy::copied;
    (void)out.close(); // the copy has failed already and its file goes
    std::remove(destination.c_str());
    if (error == core::CopyError::read)
        return InstallCopy::unreadable;
    // A failure to set times or permissions, or to close, is reported as uncreatable too.
    return error == core::CopyError::stopped ? InstallCopy::stopped : InstallCopy::uncreatable;
}

} // namespace setup
