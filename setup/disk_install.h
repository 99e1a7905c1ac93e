#pragma once
// The copy from the installation disks: the expected size and the free space, a prompt (and a label check)
// for every further disk, and the copy of each disk into the installation directory with the percentage.

#include "setup/setup_run.h"

namespace setup {

inline constexpr std::uint64_t kFloppyEstimate = 1'400'000;
inline constexpr std::uint64_t kLargestFloppy = 20'000'000;

// False after an error (already shown) or when the run stops.
bool installFromDisks(SetupRun& run);

} // namespace setup
