// The detail information driven by scripts through the whole program: stepping and correcting a price. The
// same runs go through the Qt host's widgets as tests named "qt:...".
#include "price_files.h"
#include "script_fixture.h"

#include <gtest/gtest.h>

namespace evaluation {
namespace {

using test::entry;
using testing_support::kFreshStart;

TEST(DetailScript, SteppingAndCorrectingAPrice) {
    testing_support::ProgramDirectory dir;
    test::writePositions(dir, {{"ZINC", "AKT Aktie"}, {"ALPHA", "AKI Aktienindex"}});
    dir.write("ZINCFFFF.AKT", entry("150195", "00001000"));
    dir.write("ALPHAFFF.AKI", entry("311299", "00200000", "G ") + entry("030100", "00210000"));
    const auto result =
        testing_support::runScript(dir, std::string(kFreshStart) + "menu 1150\n"
                                                                   "click 107\n"     // from the first to the last
                                                                   "select 105 #1\n" // 3 January 2000
                                                                   "click 101\n"     // the price entry on that day
                                                                   "dump 102\n"
                                                                   "type 113 2050\n"
                                                                   "click 110\n"
                                                                   "click 112\n"
                                                                   "dump 105\n"
                                                                   "dblclick 127 ZINC\t\\x051\n"
                                                                   "dump 105\n"
                                                                   "click 122\n");
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(result.contains("control 102 static enabled visible \"3.1.2000\"")) << result.transcript;
    EXPECT_TRUE(result.contains("  item 1 selected \"2\\t| 03.01.00\\t| __2050.00  \\t| ___50.00 +\\t| ____2.50\""))
        << result.transcript;
    EXPECT_TRUE(result.contains("  item 0 selected \"1\\t| 15.01.95\\t| ____10.00    \\t| \"")) << result.transcript;
    EXPECT_EQ(dir.read("ALPHAFFF.AKI"), entry("311299", "00200000", "G ") + std::string("03010000205000\0\0", 16));
}

} // namespace
} // namespace evaluation
