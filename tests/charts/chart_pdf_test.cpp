// A chart printed to PDF shows what the chart window shows.

#include "chart_fixture.h"
#include "pdf_run.h"

namespace charts::test {
namespace {

// Prints the price chart with its numbers switched on in a scripted run, then reads the text of
// page 1 back from the PDF, so that title, scale, labels and table are checked as they reach the
// paper.
class ChartPdf : public testing_support::PdfPrint {};

TEST_F(ChartPdf, PrintedChartCarriesTitleScaleLabelsAndNumbers) {
    writeTwentyPositions(dir_);
    const auto result =
        testing_support::runScript(dir_, std::string(testing_support::kFreshStart) +
                                             "key F3\nclick 105\nclick 104\nclick 101\nclick 103\nclose\n");
    const auto pdf = printedFile(result, 301, 1);
    ASSERT_FALSE(pdf.empty()) << result.transcript;
    EXPECT_NE(result.transcript.find(R"(print 301 "Kurse grafisch" pages=1)"), std::string::npos) << result.transcript;
    const std::string text = pageText(pdf, 1);
    // Largest price 25: the scale runs from 150 down to 15.
    for (const char* expected : {"Börsenkurs", "Aktueller Tag", "150", "135", "15", "Nr.", "Position", "Akt. Tag",
                                 "Vortag", "Pos 01", "___10.00", "___11.00", "Pos 16", "___25.00"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // The chart takes sixteen rows, Pos 01 to Pos 16, so the seventeenth of the twenty positions
    // must not reach the page.
    EXPECT_EQ(text.find("Pos 17"), std::string::npos) << text;
}

} // namespace
} // namespace charts::test
