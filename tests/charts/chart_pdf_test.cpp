// A chart printed to PDF shows what the chart window shows.

#include "chart_fixture.h"
#include "command_output.h"
#include "platform/qt/qt_printer.h"
#include "printing/print_run.h"

#include <cstdlib>

namespace charts::test {
namespace {

using testing_support::kFreshStart;
using testing_support::runScript;

TEST(ChartPdf, PrintedChartCarriesTitleScaleLabelsAndNumbers) {
    testing_support::ProgramDirectory dir;
    writeTwentyPositions(dir);
    platform::qt::QtPrinter printer;
    printing::installPrinter(&printer);
    printer.fontFaces(); // makes the Qt application the printer needs
    const std::string druck = (dir.path() / "Druck").string();
    ::setenv("TICKORA_PRINTER", ("pdf:" + druck).c_str(), 1);
    const auto result =
        runScript(dir, std::string(kFreshStart) + "key F3\nclick 105\nclick 104\nclick 101\nclick 103\nclose\n");
    ::unsetenv("TICKORA_PRINTER");
    printing::installPrinter(nullptr);

    const std::string marker = R"(print 301 "Kurse grafisch" pages=1 file=")";
    const std::size_t at = result.transcript.find(marker);
    ASSERT_NE(at, std::string::npos) << result.transcript;
    const std::size_t start = at + marker.size();
    const std::string file = result.transcript.substr(start, result.transcript.find('"', start) - start);
    const std::string text = testing_support::commandOutput("pdftotext -layout '" + file + "' -");
    // Largest price 25: the scale runs from 150 down to 15.
    for (const char* expected : {"Börsenkurs", "Aktueller Tag", "150", "135", "15", "Nr.", "Position", "Akt. Tag",
                                 "Vortag", "Pos 01", "___10.00", "___11.00", "Pos 16", "___25.00"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("Pos 17"), std::string::npos) << text;
}

} // namespace
} // namespace charts::test
