#pragma once
// The thirteen security types; the first three characters of each text are the type code.

#include <array>
#include <string_view>

namespace core {

inline constexpr std::array<std::string_view, 13> typeNames{
    "AKT Aktie",
    "AKI Aktienindex",
    "OPT Optionsschein",
    "WAT Warenterminmarkt",
    "FIK Finanzterminkontrakt",
    "WGS Währungsschein",
    "FON Fond",
    "MUA (Münzen Ankauf)",
    "MUV (Münzen Verkauf)",
    "WKA (Wechselkurs Ankauf)",
    "WKV (Wechselkurs Verkauf)",
    "EMT Edelmetall",
    "SON Sonstige",
};

inline constexpr std::string_view kAllTypes = "ALL";

inline constexpr std::string_view typeCode(std::string_view typeName) {
    return typeName.substr(0, 3);
}

} // namespace core
