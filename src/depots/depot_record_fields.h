#pragma once
// Where the depot designation lies in a depot record, for the start-up code that reads and writes one.

#include <cstddef>

namespace depots {

inline constexpr std::size_t kDepotNameOffset = 155;
inline constexpr std::size_t kDepotNameSize = 41;

} // namespace depots
