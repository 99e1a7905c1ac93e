/*
 * Gathers the fit cases of all subsystems in one list and makes the wide texts and position files
 * that fill their dialogs. Cases are added through registerFitCases and read back through
 * fitCases, both working on the same list.
 */
#include "dialog_fit.h"

#include "core/fixed_text.h"
#include "positions/position_file.h"
#include "positions/price_file.h"

#include <array>

namespace testing_support {
namespace {

// Created on the first call, so a file may register its cases during static initialisation
// whichever file is initialised first.
std::vector<FitCase>& registry() {
    static std::vector<FitCase> cases;
    return cases;
}

} // namespace

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.name;
}

bool registerFitCases(std::vector<FitCase> cases) {
    for (FitCase& c : cases)
        registry().push_back(std::move(c));
    return true;
}

const std::vector<FitCase>& fitCases() {
    return registry();
}

std::string wideText(std::size_t length) {
    static const std::string pattern = "GOLDBARREN 1 KG MUENZEN ";
    std::string text;
    // The last piece is cut to the length still missing: 25 gives the 24-character pattern and one
    // more "G".
    while (text.size() < length)
        text += pattern.substr(0, length - text.size());
    return text;
}

const std::vector<std::string>& widePositionNames() {
    static const std::vector<std::string> names{"GOLDBARREN 1 KG", "MUENZEN 1 UNZE", "WECHSELKURS USD", wideText(25)};
    return names;
}

void writeWidePositions(const ProgramDirectory& dir) {
    const std::string remark = wideText(48) + "\r\n" + wideText(50);
    const std::array<const char*, 4> types{"WGS Währungsschein", "WAT Warenterminmarkt", "WKV (Wechselkurs Verkauf)",
                                           "MUV (Münzen Verkauf)"};
    std::string file;
    // The index picks both type and name, so there must be at least as many names as types.
    for (std::size_t i = 0; i < types.size(); ++i) {
        positions::PositionRecord record;
        core::setFieldText(record.name, widePositionNames()[i], 1);
        core::setFieldText(record.type, types[i], 1);
        core::setFieldText(record.dividend, "9999,99 DM", 1);
        core::setFieldText(record.remark, remark, 1);
        std::array<char, positions::kPositionRecordSize> raw{};
        positions::encodePosition(record, raw);
        file.append(raw.data(), raw.size());
        // Today (Thursday 17.12.2026) and the trading day before.
        const bool rising = i % 2 == 0;
        const std::string largest = "09999999";
        const std::string smallest = "00000001";
        // The newer day comes first. For i = 0 the price goes from 00000001 on 161226 to 09999999
        // on 171226; for i = 1 it is the reverse.
        dir.write(positions::priceFileName(record), "171226" + (rising ? largest + "OS" : smallest + "PS") + "161226" +
                                                        (rising ? smallest + "PS" : largest + "OS"));
    }
    dir.write("aktdef.000", file);
}

} // namespace testing_support
