#pragma once
// A program directory holding the data files of three positions and two depots, and the names their copies
// carry in the order the backup writes them.

#include "core/fixed_text.h"
#include "depots/depot_record.h"
#include "positions/position_file.h"
#include "program_directory.h"

#include <array>
#include <string>
#include <vector>

namespace backup_test {

inline std::string positionBytes(const std::string& name, const std::string& type) {
    positions::PositionRecord record;
    core::setFieldText(record.name, name, 1);
    core::setFieldText(record.type, type, 1);
    std::string bytes(positions::kPositionRecordSize, '\0');
    positions::encodePosition(record, std::span<char, positions::kPositionRecordSize>(bytes.data(), bytes.size()));
    return bytes;
}

inline std::string depotBytes(const std::string& number) {
    std::string bytes(depots::kDepotRecordSize, '\0');
    bytes.replace(0, number.size(), number);
    return bytes;
}

// Source name and the name of its copy, in the backup's order.
struct Copy {
    std::string source;
    std::string copy;
};

inline const std::vector<Copy> kCopies{
    {"kontnam.000", "kontnam.000"},   {"aktdef.000", "AKTDEF.000"},     {"ALPHAFFF.AKT", "ALPHAFFF.AKT"},
    {"BETAFFFF.AKT", "BETAFFFF.AKT"}, {"GAMMAFFF.OPT", "GAMMAFFF.OPT"}, {"DEPDEF.000", "DEPDEF.000"},
    {"4711FFFF.FFF", "4711FFFF.FFF"}, {"DEPOT-2F.FFF", "DEPOT-2F.FFF"},
};

// kCopies followed by the address book, the settings file and the profile.
inline const std::vector<Copy> kAllCopies = [] {
    std::vector<Copy> all = kCopies;
    for (const char* name : {"A0000000.000", "TICKORAX.CFG", "tickora.ini"})
        all.push_back({name, name});
    return all;
}();

// The address book, the settings file and the profile, each with contents of its own.
inline void writeFurtherFiles(const testing_support::ProgramDirectory& dir) {
    dir.write("A0000000.000", std::string(3 * 475, 'a'));
    dir.write("TICKORAX.CFG", std::string(300, 'c'));
    dir.write("tickora.ini", "[windows]\ndevice=pdf:/tmp\n");
}

// Every file of kCopies, each with contents of its own; `priceSize` makes the second price file that long.
inline void writeDataFiles(const testing_support::ProgramDirectory& dir, std::size_t priceSize = 16) {
    dir.write("kontnam.000", std::string(105, 'k'));
    dir.write("aktdef.000",
              positionBytes("ALPHA", "AKT Aktie") + positionBytes("BETA", "AKT Aktie") + positionBytes("GAMMA", "OPT"));
    dir.write("ALPHAFFF.AKT", "010193__12345678");
    dir.write("BETAFFFF.AKT", std::string(priceSize, 'b'));
    dir.write("GAMMAFFF.OPT", "020293__00001000");
    dir.write("DEPDEF.000", depotBytes("4711") + depotBytes("DEPOT-2"));
    dir.write("4711FFFF.FFF", std::string(298, '1'));
    dir.write("DEPOT-2F.FFF", std::string(596, '2'));
}

} // namespace backup_test
