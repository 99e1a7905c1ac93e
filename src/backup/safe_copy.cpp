/*
 * Copies one file between two data directories by way of a scratch file. copyIntoDirectory opens
 * the source and has writeCopy fill the scratch file; the rename to the final name comes last and
 * runs only if everything before it succeeded. The first failure is the one the caller gets.
 */
#include "backup/safe_copy.h"

#include "core/file_copy.h"
#include "core/file_io.h"

#include <fcntl.h>

#include <array>
#include <cerrno>

namespace backup {
namespace {

constexpr char kScratchName[] = ".tickora-sicherung.tmp";
constexpr std::size_t kBlockSize = 64 * 1024;

// Reads errno, so it must directly follow the failing call. In writeCopy the result is built
// before `out` is destroyed, so cleanup there cannot change the stored error.
CopyResult failure(CopyOutcome outcome) {
    return {outcome, errno};
}

CopyResult writeCopy(int source, const std::filesystem::path& scratch) {
    core::FileHandle out(scratch, O_WRONLY | O_CREAT | O_TRUNC);
    if (!out.isOpen())
        return failure(CopyOutcome::writeFailed);
    std::array<char, kBlockSize> buffer;
    switch (core::copyBlocks(source, out.fd(), buffer)) {
    case core::CopyError::none:
        break;
    case core::CopyError::read:
        return failure(CopyOutcome::readFailed);
    default:
        return failure(CopyOutcome::writeFailed);
    }
    // A write error can surface as late as the flush or the close, so both must succeed before the
    // rename is allowed.
    if (!core::syncFile(out.fd()) || !out.close())
        return failure(CopyOutcome::writeFailed);
    return {};
}

} // namespace

CopyResult copyIntoDirectory(const core::DataDir& from, std::string_view name, const core::DataDir& to,
                             std::string_view copyName) {
    const auto source = from.find(name);
    if (!source)
        return {CopyOutcome::missing};
    core::FileHandle in(*source, O_RDONLY);
    if (!in.isOpen())
        return errno == ENOENT ? CopyResult{CopyOutcome::missing} : failure(CopyOutcome::readFailed);
    const auto target = to.find(copyName);
    if (!target)
        return {CopyOutcome::writeFailed, EINVAL};
    // Placed in the target directory because a rename cannot cross file systems.
    const std::filesystem::path scratch = to.root() / kScratchName;
    CopyResult result = writeCopy(in.fd(), scratch);
    if (result.outcome == CopyOutcome::copied && !core::renameFile(scratch, *target))
        result = failure(CopyOutcome::writeFailed);
    // The failure is reported; a scratch file that stays is replaced by the next backup's.
    if (result.outcome != CopyOutcome::copied)
        (void)core::removeFile(scratch);
    return result;
}

} // namespace backup
