// Both printouts of the detail information through the whole program into PDF files, read back as text.
#include "pdf_run.h"
#include "price_files.h"

namespace evaluation {
namespace {

using test::entry;

class DetailPdf : public testing_support::PdfPrint {};

TEST_F(DetailPdf, DetailLinesAndOverallOverview) {
    test::writePositions(dir_, {{"ALPHA", "AKT Aktie"}});
    // Each entry is a six-digit date, eight digits of hundredths and two sign characters, so the
    // prices run 100.00, 125.00, 0.00, 0.50. The changes are 25.00 +, 125.00 - and 0.50 +. The
    // steps to and from 0 show >9999.99 as their percentage.
    dir_.write("ALPHAFFF.AKT", entry("311299", "00010000", "G ") + entry("030100", "00012500") +
                                   entry("040100", "00000000") + entry("050100", "00000050"));
    const auto result = testing_support::runScript(dir_, std::string(testing_support::kFreshStart) +
                                                             "menu 1150\nclick 124\nclick 110\nclick 110\n"
                                                             "click 114\nclick 122\n");
    const auto detail = printedFile(result, 302, 1);
    const auto overview = printedFile(result, 304, 1);
    // Stop here if a job left nothing, since the page checks below need a file to read; the
    // transcript shows how far the script got.
    ASSERT_FALSE(detail.empty()) << result.transcript;
    ASSERT_FALSE(overview.empty()) << result.transcript;

    const std::string lines = pageText(detail, 1);
    for (const char* expected :
         {"AKT Aktie, ALPHA", "Zeitraum: 01.01.1980 - 31.12.2079", "Nr.", "TT.MM.JJ", "Kurswert", "Differenz",
          "in Prozent", "31.12.99", "100.00 G", "25.00 +", "125.00 -", ">9999.99", "0.50 +"})
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
    // The detail list pads its numbers with underscores, and the printed page must show none of
    // them.
    EXPECT_EQ(lines.find('_'), std::string::npos) << lines;

    const std::string summary = pageText(overview, 1);
    // 125.00 is both the highest price, on 03.01.00, and the largest fall, from 125.00 to 0.00 on
    // 04.01.00.
    for (const char* expected : {"AKT Aktie, ALPHA", "Gesamtübersicht", "Gesamt:", "Zugänge:", "Abgänge:", "Gleich:",
                                 "Erster Eintrag:", "31.12.99", "Letzter Eintrag:", "05.01.00", "Höchstwerte",
                                 "Tiefstwerte", "Höchst-Gewinne", "Höchst-Verluste", "125.00", "03.01.00"})
        EXPECT_NE(summary.find(expected), std::string::npos) << expected << "\n" << summary;
    EXPECT_EQ(summary.find('_'), std::string::npos) << summary;
}

} // namespace
} // namespace evaluation
