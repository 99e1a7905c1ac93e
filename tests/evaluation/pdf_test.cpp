// The quick info list through the whole program into a PDF file, read back as text.
#include "pdf_run.h"
#include "price_files.h"

namespace evaluation {
namespace {

using test::entry;

class QuickInfoPdf : public testing_support::PdfPrint {};

TEST_F(QuickInfoPdf, HeaderRowsAndBlankedFill) {
    test::writePositions(dir_, {{"ALPHA", "AKT Aktie"}, {"BETA", "AKT Aktie"}, {"GAMMA", "AKT Aktie"}});
    // From 100.00 to 150.00 is 50.00 +. The two-digit years cross the century: 99 is 1999 and 26
    // is 2026, so the later date is the end of the span.
    dir_.write("ALPHAFFF.AKT", entry("311299", "00010000") + entry("150526", "00015000"));
    // From 0.01 to 200.00 is far beyond four digits of percent, which prints as > 9999.99; GAMMA
    // below does not move and gives 0.00 ±.
    dir_.write("BETAFFFF.AKT", entry("010100", "00000001") + entry("020100", "00020000"));
    dir_.write("GAMMAFFF.AKT", entry("010100", "00020000") + entry("020100", "00020000"));

    const auto result = testing_support::runScript(dir_, std::string(testing_support::kFreshStart) +
                                                             "menu 2300\nclick 112\nclick 119\n");
    const auto pdf = printedFile(result, 319, 1);
    // Without a file there is no page to read, so the test ends here with the transcript.
    ASSERT_FALSE(pdf.empty()) << result.transcript;
    EXPECT_NE(result.transcript.find(R"(print 319 "QuickInfo" pages=1)"), std::string::npos) << result.transcript;
    const std::string text = pageText(pdf, 1);
    for (const char* expected :
         {"Kursdifferenz prozentual", "Ausgewählter Typ: Alle Typen", "Zeitraum: 01.01.1980 - 31.12.2079", "Position",
          "Datum", "Wert", "ALPHA", "31.12.99 - 15.05.26", "50.00 +", "> 9999.99", "0.00 ±"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Blanks must have replaced the underscores that pad the values in the list.
    EXPECT_EQ(text.find('_'), std::string::npos) << text;
}

} // namespace
} // namespace evaluation
