#pragma once
// The rules for a depot number as the depot definition checks it.

#include <string>
#include <string_view>

namespace depots {

struct CheckedNumber {
    int refusal = 0;    // 1012 no number, 1011 a character a number may not hold; 0 when accepted
    std::string number; // Windows-1252, as it is stored
};

// Umlauts become their plain vowel (ä and Ä become a); then only ASCII letters, digits and ( ) @ # $ % & ! - _
// may remain, no blank. A new depot's number is turned into capitals. UTF-8 in.
CheckedNumber checkDepotNumber(std::string_view typed, bool isNew);

} // namespace depots
