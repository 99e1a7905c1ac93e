#pragma once
// Copying the bytes of one open file into another in blocks, for the backup and the installer.

#include <cstddef>
#include <functional>
#include <span>

namespace core {

enum class [[nodiscard]] CopyError { none, read, write, stopped };

// Reads `from` to its end through `buffer` and writes every block to `to`; `afterBlock` (if given) learns the
// size of each block written and returns false to stop the copy there. Stops at the first failing read or write.
CopyError copyBlocks(int from, int to, std::span<char> buffer, const std::function<bool(std::size_t)>& afterBlock = {});

} // namespace core
