#include "platform/qt/qt_printer.h"
#include "price_files.h"
#include "printing/print_run.h"
#include "script_fixture.h"

#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

namespace evaluation {
namespace {

using test::entry;
using testing_support::kFreshStart;

// The quick info list through the whole program into a PDF file, read back as text.
TEST(QuickInfoPdf, HeaderRowsAndBlankedFill) {
    testing_support::ProgramDirectory dir;
    platform::qt::QtPrinter printer;
    printer.fontFaces(); // the Qt application the printer needs
    const std::string druck = (dir.path() / "Druck").string();
    ::setenv("TICKORA_PRINTER", ("pdf:" + druck).c_str(), 1);
    printing::installPrinter(&printer);
    test::writePositions(dir, {{"ALPHA", "AKT Aktie"}, {"BETA", "AKT Aktie"}, {"GAMMA", "AKT Aktie"}});
    dir.write("ALPHAFFF.AKT", entry("311299", "00010000") + entry("150526", "00015000"));
    dir.write("BETAFFFF.AKT", entry("010100", "00000001") + entry("020100", "00020000"));
    dir.write("GAMMAFFF.AKT", entry("010100", "00020000") + entry("020100", "00020000"));

    const auto result = testing_support::runScript(dir, std::string(kFreshStart) + "menu 2300\nclick 112\nclick 119\n");
    printing::installPrinter(nullptr);
    ::unsetenv("TICKORA_PRINTER");
    std::smatch match;
    ASSERT_TRUE(
        std::regex_search(result.transcript, match, std::regex("print 319 \"QuickInfo\" pages=1 file=\"([^\"]+)\"")))
        << result.transcript;
    const std::string pdf = match[1].str();
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + pdf + ".txt'").c_str()), 0);
    const std::string text = dir.read("Druck/" + std::filesystem::path(pdf).filename().string() + ".txt");
    for (const char* expected :
         {"Kursdifferenz prozentual", "Ausgewählter Typ: Alle Typen", "Zeitraum: 01.01.1980 - 31.12.2079", "Position",
          "Datum", "Wert", "ALPHA", "31.12.99 - 15.05.26", "50.00 +", "> 9999.99", "0.00 ±"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find('_'), std::string::npos) << text;
}

} // namespace
} // namespace evaluation
