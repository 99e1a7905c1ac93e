/*
 * Runs the whole program from a script, lets it print to a PDF file and reads that file back with
 * the command line tools pdfinfo and pdftotext. Each test first writes position and price files
 * into its program directory, then sends a menu command and checks both the transcript and the
 * result on disk. The text checks look for words on a page and not for their coordinates.
 */
#include "pdf_run.h"
#include "run_fixture.h"

#include <regex>

namespace printing {
namespace {

using testing_support::commandOutput;
using testing_support::kFreshStart;
using testing_support::PdfPrint;
using testing_support::runScript;

TEST_F(PdfPrint, PositionsOverviewComesOutAsPdf) {
    std::vector<NewPosition> positionsToWrite;
    // 54 rows are one more than the 53 a page holds, so the list needs a second page. Only the
    // first position has a dividend, which the printout appends to the name as "Wert 1, 2,50".
    for (int i = 1; i <= 54; ++i)
        positionsToWrite.push_back(
            {"Wert " + std::to_string(i), "AKT Aktien", i == 1 ? "2,50" : "", "Bemerkung " + std::to_string(i)});
    writePositions(dir_, positionsToWrite);

    const auto result = runScript(dir_, std::string(kFreshStart) + "menu 1060\n");
    const std::filesystem::path file = printedFile(result, 300, 2);
    // The commands below need a real path, so the test stops here when no file was found.
    ASSERT_FALSE(file.empty()) << result.transcript;
    EXPECT_EQ(file.parent_path(), dir_.path() / "Druck");
    // The message puts the path in quotes, and the transcript shows quotes inside a text with a
    // backslash before them. The raw strings carry these backslashes literally.
    EXPECT_TRUE(result.contains(
        R"(box information "Information an den Benutzer von TICKORA..." "Der Ausdruck wurde in die Datei \")" +
        file.string() + R"(\" geschrieben." -> ok)"))
        << result.transcript;
    // The blanks before the number vary, hence " +". The line end after the 2 keeps a count such
    // as 20 from matching.
    EXPECT_TRUE(std::regex_search(commandOutput("pdfinfo '" + file.string() + "'"), std::regex("Pages: +2\n")));
    // Equal values for -f and -l take out a single page, and the final dash sends the text to
    // standard output, so each page can be searched by itself.
    const std::string first = commandOutput("pdftotext -f 1 -l 1 -layout '" + file.string() + "' -");
    const std::string second = commandOutput("pdftotext -f 2 -l 2 -layout '" + file.string() + "' -");
    for (const char* text :
         {"Positionsübersicht", "Position", "Typ", "Bemerkung", "Wert 1, 2,50", "Wert 53", "AKT", "Bemerkung 53"})
        EXPECT_NE(first.find(text), std::string::npos) << text << "\n" << first;
    // The break is pinned from both sides: row 54 is absent from page one and present on page two,
    // which also repeats the heading.
    EXPECT_EQ(first.find("Wert 54"), std::string::npos);
    EXPECT_NE(second.find("Positionsübersicht"), std::string::npos) << second;
    EXPECT_NE(second.find("Wert 54"), std::string::npos) << second;
}

TEST_F(PdfPrint, PriceOverviewComesOutAsPdf) {
    const NewPosition rising{"Alpha"};
    writePositions(dir_, {rising, {"Beta", "FON Fonds", "2,50"}});
    // Two prices on consecutive days give the printout a difference: 100 - 80 appears as "20.00
    // +". Beta has no price and must still be listed.
    writePrice(dir_, rising, {16, 12, 2026}, 80);
    writePrice(dir_, rising, {17, 12, 2026}, 100);

    const auto result = runScript(dir_, std::string(kFreshStart) + "menu 1120\n");
    const std::filesystem::path file = printedFile(result, 301, 1);
    ASSERT_FALSE(file.empty()) << result.transcript;
    const std::string text = commandOutput("pdftotext -layout '" + file.string() + "' -");
    for (const char* expected : {"Kursübersicht", "17.12.2026", "16.12.2026", "Differenz", "Alpha", "100.00", "80.00",
                                 "20.00 +", "Beta, 2,50"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Prices are padded with underscores before printing, and none of them may reach the page.
    EXPECT_EQ(text.find('_'), std::string::npos) << text;
}

TEST_F(PdfPrint, CancelLeavesNoFile) {
    writePositions(dir_, {{"Alpha"}, {"Beta"}});
    // The click on control 2 goes to the print dialog that the menu command opened and cancels the
    // run, which is then logged with 0 pages and no file name.
    const auto result = runScript(dir_, std::string(kFreshStart) + "menu 1060\nclick 2\n");
    EXPECT_TRUE(result.contains(R"(print 300 "Übersicht Positionen" pages=0 file="")")) << result.transcript;
    const auto druck = dir_.path() / "Druck";
    // Both outcomes are accepted: the output directory was not created, or it exists and is empty.
    EXPECT_TRUE(!std::filesystem::exists(druck) || std::filesystem::is_empty(druck));
}

} // namespace
} // namespace printing
