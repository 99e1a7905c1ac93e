/*
 * Copies block by block until the file ends, keeping a failed read apart from a failed write.
 */
#include "core/file_copy.h"

#include "core/file_io.h"

namespace core {

CopyError copyBlocks(int from, int to, std::span<char> buffer, const std::function<bool(std::size_t)>& afterBlock) {
    for (;;) {
        const long got = readFully(from, buffer);
        if (got < 0)
            return CopyError::read;
        if (got == 0)
            return CopyError::none;
        const auto size = static_cast<std::size_t>(got);
        if (!writeFully(to, buffer.first(size)))
            return CopyError::write;
        if (afterBlock && !afterBlock(size))
            return CopyError::stopped;
        // readFully fills the buffer unless the file ends, so a short block is the last.
        if (size < buffer.size())
            return CopyError::none;
    }
}

} // namespace core
