#include "shell/version1_conversion.h"

#include "positions/position_file.h"
#include "shell/atomic_file.h"
#include "shell/file_io.h"

#include <algorithm>
#include <array>

namespace shell {

FileStatus convertVersion1Positions(const DataDir& dir) {
    const auto path = dir.find(positions::kPositionFileName);
    if (!path)
        return FileStatus::unsafeName;
    const long size = fileSize(*path);
    if (size <= 0 || size % static_cast<long>(positions::kPositionRecordSize) == 0)
        return FileStatus::ok;
    if (size / static_cast<long>(kVersion1PositionSize) > kMaxLoopRecords)
        return FileStatus::tooManyRecords;

    ScratchFile scratch(dir);
    const FileStatus read = readRecordBlocks(*path, kVersion1PositionSize, kMaxLoopRecords,
                                             [&](const char* records, std::size_t count) {
                                                 std::array<char, positions::kPositionRecordSize> record{};
                                                 for (std::size_t i = 0; i < count; ++i) {
                                                     std::copy_n(records + i * kVersion1PositionSize,
                                                                 kVersion1PositionSize, record.begin());
                                                     scratch.write(record);
                                                 }
                                                 return true;
                                             });
    if (read != FileStatus::ok)
        return read;
    return scratch.commitOver(*path);
}

} // namespace shell
