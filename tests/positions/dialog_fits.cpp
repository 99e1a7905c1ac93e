// The position and price dialogs with the widest texts they show (see support/dialog_fit.h).
#include "dialog_fit.h"
#include "records.h"
#include "script_fixture.h"

#include "positions/position_file.h"
#include "positions/price_file.h"

#include <array>
#include <string>

namespace {

using testing_support::kFreshStart;
using testing_support::ProgramDirectory;
using testing_support::wideText;

// Wide capitals in every column: 15-character names (the lists show 15), the widest type codes, dividends of
// ten characters as amounts have them, remarks with a line break; the largest price on the shown day against the
// smallest the day before and the other way round, with two-letter signs.
void writeWidePositions(const ProgramDirectory& dir) {
    const std::string remark = wideText(48) + "\r\n" + wideText(50);
    const std::array records = {position("GOLDBARREN 1 KG", "WGS Währungsschein", remark),
                                position("MUENZEN 1 UNZE", "WAT Warenterminmarkt", remark),
                                position("WECHSELKURS USD", "WKV (Wechselkurs Verkauf)", remark),
                                position(wideText(25), "MUV (Münzen Verkauf)", remark)};
    std::string file;
    for (std::size_t i = 0; i < records.size(); ++i) {
        positions::PositionRecord record = records[i];
        core::setFieldText(record.dividend, "9999,99 DM", 1);
        std::array<char, positions::kPositionRecordSize> raw{};
        positions::encodePosition(record, raw);
        file.append(raw.data(), raw.size());
        // Today (Thursday 17.12.2026) and the trading day before.
        const bool rising = i % 2 == 0;
        dir.write(positions::priceFileName(record),
                  std::string("17122609999999") + (rising ? "OS" : "PS") + "16122600000001" + (rising ? "PS" : "OS"));
    }
    dir.write("aktdef.000", file);
}

const bool registered = testing_support::registerFitCases({
    {"AKTDEF", writeWidePositions,
     std::string(kFreshStart) + "key F2\ntype 106 " + wideText(25) +
         "\nselect 102 WKV (Wechselkurs Verkauf)\ntype 117 9999,99 DM\ntype 104 " + wideText(100) + "\n"},
    {"AUSWAHL", writeWidePositions, std::string(kFreshStart) + "key F2\nclick 109\n"},
    {"AKTEIN", writeWidePositions, std::string(kFreshStart) + "key F4\ntype 113 99999.99\ntype 116 OS\n"},
    {"AKTUEB", writeWidePositions, std::string(kFreshStart) + "key F3\n"},
    {"AKTUEB_legend", writeWidePositions, std::string(kFreshStart) + "key F3\nclick 110\n"},
    {"AKTALL", writeWidePositions, std::string(kFreshStart) + "key F3\nclick 104\n"},
    {"LOESCHEN", writeWidePositions, std::string(kFreshStart) + "menu 1170\n"},
});

} // namespace
