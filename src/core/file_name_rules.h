#pragma once
// File names formed from record contents: a NUL or a blank becomes 'F', umlauts become their plain vowel.

namespace core {

constexpr char fileNameCharacter(char c) {
    switch (static_cast<unsigned char>(c)) {
    case 0x00:
    case ' ':
        return 'F';
    case 0xE4: // ä
    case 0xC4: // Ä
        return 'a';
    case 0xF6: // ö
    case 0xD6: // Ö
        return 'o';
    case 0xFC: // ü
    case 0xDC: // Ü
        return 'u';
    default:
        return c;
    }
}

} // namespace core
