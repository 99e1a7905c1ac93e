#include "depots/entry_file_name.h"

namespace depots {
namespace {

char fileNameCharacter(std::string_view number, std::size_t index) {
    if (index >= number.size() || number[index] == ' ' || number[index] == '\0')
        return 'F';
    switch (static_cast<unsigned char>(number[index])) {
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
        return number[index];
    }
}

} // namespace

std::string entryFileName(std::string_view depotNumber) {
    if (const auto end = depotNumber.find('\0'); end != std::string_view::npos)
        depotNumber = depotNumber.substr(0, end);
    std::string name;
    for (std::size_t i = 0; i < 11; ++i) {
        if (i == 8)
            name += '.';
        name += fileNameCharacter(depotNumber, i);
    }
    return name;
}

} // namespace depots
