/*
 * Takes a typed depot number through refusal of empty input, vowel replacement, the character test
 * and, for a new depot, capitals.
 */
#include "depots/depot_number.h"

#include "core/ascii_case.h"
#include "positions/position_names.h"

#include <algorithm>

namespace depots {
namespace {

constexpr std::string_view kAllowedSpecials = "()@#$%&!-_";

bool isAllowed(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           kAllowedSpecials.find(c) != std::string_view::npos;
}

} // namespace

CheckedNumber checkDepotNumber(std::string_view typed, bool isNew) {
    if (typed.empty())
        return {1012, {}};
    // Replaced before the test, because isAllowed knows only ASCII letters and would refuse an
    // umlaut with 1011.
    std::string number = positions::plainVowels(typed);
    if (!std::ranges::all_of(number, isAllowed))
        return {1011, {}};
    if (isNew)
        number = core::upperAscii(number);
    return {0, number};
}

} // namespace depots
