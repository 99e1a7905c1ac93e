#pragma once
// The name of a depot's entry file, formed from the depot number.

#include <string>
#include <string_view>

namespace depots {

inline constexpr char kDepotFileName[] = "DEPDEF.000";
inline constexpr std::size_t kDepotRecordSize = 226;
inline constexpr std::size_t kDepotEntrySize = 298;
inline constexpr std::size_t kDepotNumberSize = 16;

// Characters 1 to 8 of the number, ".", characters 9 to 11; a position beyond the number's end or holding a
// blank becomes 'F', umlauts become plain vowels. Windows-1252 in, Windows-1252 out.
std::string entryFileName(std::string_view depotNumber);

} // namespace depots
