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

bool writeCopy(int source, const std::filesystem::path& scratch) {
    core::FileHandle out(scratch, O_WRONLY | O_CREAT | O_TRUNC);
    if (!out.isOpen())
        return false;
    std::array<char, kBlockSize> buffer;
    const bool written = core::copyBlocks(source, out.fd(), buffer) == core::CopyError::none;
    const bool flushed = written && core::syncFile(out.fd());
    return out.close() && flushed;
}

} // namespace

CopyOutcome copyIntoDirectory(const core::DataDir& from, std::string_view name, const core::DataDir& to,
                              std::string_view copyName) {
    const auto source = from.find(name);
    if (!source)
        return CopyOutcome::missing;
    core::FileHandle in(*source, O_RDONLY);
    if (!in.isOpen())
        return errno == ENOENT ? CopyOutcome::missing : CopyOutcome::failed;
    const auto target = to.find(copyName);
    if (!target)
        return CopyOutcome::failed;
    const std::filesystem::path scratch = to.root() / kScratchName;
    if (!writeCopy(in.fd(), scratch) || !core::renameFile(scratch, *target)) {
        core::removeFile(scratch);
        return CopyOutcome::failed;
    }
    return CopyOutcome::copied;
}

} // namespace backup
