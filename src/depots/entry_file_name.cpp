/*
 * Builds the file name from eleven fixed places, cutting the number at its first NUL; a number
 * with no characters gives "FFFFFFFF.FFF".
 */
#include "depots/entry_file_name.h"

#include "core/file_name_rules.h"

namespace depots {

std::string entryFileName(std::string_view depotNumber) {
    if (const auto end = depotNumber.find('\0'); end != std::string_view::npos)
        depotNumber = depotNumber.substr(0, end);
    std::string name;
    for (std::size_t i = 0; i < 11; ++i) {
        if (i == 8)
            name += '.';
        name += i < depotNumber.size() ? core::fileNameCharacter(depotNumber[i]) : 'F';
    }
    return name;
}

} // namespace depots
