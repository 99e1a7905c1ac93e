// The price field and sign box of the price entry go with their line: scrolled out of sight they hide, so that
// no price is typed for a line the user does not see.
#include "records.h"
#include "script_fixture.h"

#include "positions/position_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>

namespace {

using testing_support::kFreshStart;
using testing_support::ProgramDirectory;
using testing_support::runScript;
using testing_support::TestHost;

// Forty positions POS01 to POS40; more than the list shows at once.
void writeFortyPositions(const ProgramDirectory& dir) {
    std::string file;
    for (int i = 1; i <= 40; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "POS%02d", i);
        std::array<char, positions::kPositionRecordSize> raw{};
        positions::encodePosition(position(name, "AKT Aktie"), raw);
        file.append(raw.data(), raw.size());
    }
    dir.write("aktdef.000", file);
}

TEST(PriceEntryEditor, HidesWhileItsLineIsScrolledOutOfSight) {
    ProgramDirectory dir;
    writeFortyPositions(dir);
    const auto result = runScript(
        dir, std::string(kFreshStart) + "menu 1110\nselect 101 #3\ntop 101 10\ndump 113\ndump 116\ntype 113 99,99\n");
    EXPECT_TRUE(result.contains("control 113 edit enabled hidden \"0.00\""));
    EXPECT_TRUE(result.contains("control 116 combobox enabled hidden \"\""));
    EXPECT_TRUE(result.contains("error 8: control 113 is hidden")) << result.transcript;
    EXPECT_FALSE(dir.exists("POS04FFF.AKT"));
    EXPECT_FALSE(dir.exists("POS11FFF.AKT"));
}

TEST(PriceEntryEditor, StoresForItsLineOnceScrolledBack) {
    ProgramDirectory dir;
    writeFortyPositions(dir);
    const auto result = runScript(
        dir, std::string(kFreshStart) + "menu 1110\nselect 101 #3\ntop 101 10\ntop 101 0\ntype 113 99,99\nclick 110\n");
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_EQ(dir.read("POS04FFF.AKT").substr(6, 8), "00009999");
    EXPECT_FALSE(dir.exists("POS11FFF.AKT"));
}

struct Place {
    int x = 0, y = 0, w = 0, h = 0;
};

// The place " at x y w h" of a control as the screen dump gives it.
Place shownPlace(const testing_support::ScriptResult& result, const std::string& control) {
    for (const std::string& line : result.screenLines)
        if (line.starts_with(control)) {
            std::istringstream in(line.substr(line.rfind(" at ") + 4));
            Place place;
            in >> place.x >> place.y >> place.w >> place.h;
            return place;
        }
    ADD_FAILURE() << "no screen line for " << control;
    return {};
}

// On the screen the field sits on its line, wherever the list was scrolled to.
TEST(PriceEntryEditor, SitsOnItsLineOnTheScreenAfterScrolling) {
    ProgramDirectory dir;
    writeFortyPositions(dir);
    const auto result =
        runScript(dir, std::string(kFreshStart) + "menu 1110\nselect 101 #12\ntop 101 10\ndump 101\ndump 113\n",
                  "17.12.2026", TestHost::qt);
    ASSERT_EQ(result.exitStatus, 0) << result.transcript;
    const Place list = shownPlace(result, "control 101 ");
    const Place field = shownPlace(result, "control 113 ");
    const int lineTop = list.y + 1 + (12 - 10) * 16; // inside the border, the third line shown
    const int middle = field.y + field.h / 2;
    EXPECT_GE(middle, lineTop);
    EXPECT_LT(middle, lineTop + 16);
}

} // namespace
