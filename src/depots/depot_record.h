#pragma once
// A depot (securities account): one fixed-size record per depot in the depot file, and the name of the file
// that holds the depot's purchases and sales.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace depots {

inline constexpr char kDepotFileName[] = "DEPDEF.000";
inline constexpr std::size_t kDepotRecordSize = 226;
inline constexpr int kMaxDepots = 500;
// The first 11 characters of a depot number identify the depot and alone form its entry file's name.
inline constexpr std::size_t kDepotKeyLength = 11;
inline constexpr std::size_t kDepotNumberSize = 16;

// Text fields are Windows-1252, NUL-padded.
struct DepotRecord {
    std::array<char, kDepotNumberSize> number{}; // at most 15 characters
    std::array<char, 16> bankNumber{};           // "Bank-Nummer"
    std::array<char, 41> remark{};               // "Depot-Vermerk"
    std::array<char, 41> holderName{};
    std::array<char, 41> holderAddress{};
    std::array<char, 41> designation{}; // "Depot-Bezeichnung"
    std::array<char, 30> reserved{};
    friend bool operator==(const DepotRecord&, const DepotRecord&) = default;
};
static_assert(16 + 16 + 41 * 4 + 30 == kDepotRecordSize);

void encodeDepot(const DepotRecord& record, std::span<char, kDepotRecordSize> out);
DepotRecord decodeDepot(std::span<const char, kDepotRecordSize> in);

// Characters 1 to 8 of the number, ".", characters 9 to 11; a position beyond the number's end or holding a
// blank becomes 'F', umlauts become plain vowels. Windows-1252 in, Windows-1252 out.
std::string entryFileName(std::string_view depotNumber);
std::string entryFileName(const DepotRecord& record);

// The number as stored, up to its first NUL.
std::string_view depotNumber(const DepotRecord& record);

// Whether two depot numbers lead to one entry file: letter case is ignored, as files are found without
// regard to it, and a number that ends early reads as padded with 'F' (DEP1 and DEP1F share DEP1FFFF.FFF).
bool sameEntryFile(std::string_view a, std::string_view b);

} // namespace depots
