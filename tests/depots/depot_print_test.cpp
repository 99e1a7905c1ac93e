// Depot printouts through the whole program to PDF files.
#include "command_output.h"
#include "depot_fixture.h"
#include "script_fixture.h"

#include "platform/qt/qt_printer.h"
#include "printing/print_run.h"

#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace depots {
namespace {

using test::depot;
using test::depotBytes;
using testing_support::commandOutput;
using testing_support::kFreshStart;
using testing_support::runScript;

class DepotPrint : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TICKORA_PRINTER", ("pdf:" + (dir_.path() / "Druck").string()).c_str(), 1);
        // The program gets only a pointer and the fixture keeps the printer. TearDown must
        // therefore take it out again before the member is destroyed, or later tests would print
        // through a dead object.
        printing::installPrinter(&printer_);
        printer_.fontFaces(); // makes the Qt application that the printer queries need
    }
    void TearDown() override {
        ::unsetenv("TICKORA_PRINTER");
        printing::installPrinter(nullptr);
    }

    // The text of each page of the file that the transcript's print line of `kind` names.
    std::vector<std::string> printedPages(const testing_support::ScriptResult& result, int kind) {
        // Captures the number of pages and the path of the file. The quoted text between them may
        // be anything without a quotation mark.
        const std::regex line("print " + std::to_string(kind) + " \"[^\"]*\" pages=([0-9]+) file=\"([^\"]+)\"");
        std::smatch match;
        // No print line gives an empty list, so the callers' check of the page count fails and
        // shows the transcript.
        if (!std::regex_search(result.transcript, match, line))
            return {};
        std::vector<std::string> pages;
        // Each page is extracted by itself, so that a test can tell on which page a text stands.
        // The layout option keeps the columns of a line side by side. The path goes to the shell
        // in single quotes and must not contain one.
        for (int page = 1; page <= std::stoi(match[1].str()); ++page)
            pages.push_back(commandOutput("pdftotext -layout -f " + std::to_string(page) + " -l " +
                                          std::to_string(page) + " '" + match[2].str() + "' -"));
        return pages;
    }

    // Declared before the printer and so destroyed after it: the directory that takes the PDF
    // files outlives the printer.
    testing_support::ProgramDirectory dir_;
    platform::qt::QtPrinter printer_;
};

TEST_F(DepotPrint, OverviewHoldsThirteenDepotsAPage) {
    std::vector<DepotRecord> records;
    // Fourteen depots, one more than a page holds: D10 to D22 fill the first page and D23 goes to
    // the second. Numbers of two digits keep one depot's text from being found inside another's,
    // as D1 would be in D10.
    for (int i = 10; i < 24; ++i) {
        DepotRecord record = depot("D" + std::to_string(i), "Depot " + std::to_string(i), "BLZ " + std::to_string(i));
        core::setFieldText(record.holderName, "Name " + std::to_string(i), 1);
        records.push_back(record);
    }
    dir_.write("DEPDEF.000", depotBytes(records));
    // The dump comes last, so that it shows the window as printing has left it.
    const auto result = runScript(dir_, std::string(kFreshStart) + "menu 3010\nclick 146\nclick 110\ndump 111\n");
    const std::vector<std::string> pages = printedPages(result, 320);
    ASSERT_EQ(pages.size(), 2u) << result.transcript;
    for (const char* text : {"Depotübersicht", "Depot-Nummer", "Bank-Nummer", "Depot-Bezeichnung", "Depot-Vermerk",
                             "Anschrift", "D10", "BLZ 10", "Depot 10", "Name 10", "D22"})
        EXPECT_NE(pages[0].find(text), std::string::npos) << text << "\n" << pages[0];
    // The missing D23 proves the page break; finding D22 alone would also fit a single page with
    // all fourteen.
    EXPECT_EQ(pages[0].find("D23"), std::string::npos);
    EXPECT_NE(pages[1].find("Depotübersicht"), std::string::npos);
    EXPECT_NE(pages[1].find("Depot 23"), std::string::npos) << pages[1];
    // Printing leaves the depot shown, and current, as it was.
    EXPECT_TRUE(result.contains(test::editLine(111, "D11"))) << result.transcript;
}

// Quantity, price and commission are in hundredths, as in the file. The date takes the full year,
// although the lists print only its last two digits.
DepotEntry purchaseOf(const std::string& name, std::int64_t quantity, std::int64_t price, std::int64_t commission) {
    DepotEntry entry = emptyEntry();
    core::setFieldText(entry.position, name, 1);
    entry.purchase.quantity = amountField(quantity);
    entry.purchase.price = amountField(price);
    entry.purchase.fees[0] = amountField(commission);
    setSideDate(entry.purchase, {5, 3, 1993});
    return entry;
}

TEST_F(DepotPrint, SalesListWithItsTotalsAndTheSingleEntry) {
    // 100 units bought at 50.00 with 50.00 commission and sold at 60.00 with 60.00. That gives
    // totals of 5050.00 and 5940.00, a gain of 1000.00, and 890.00 after the fees of 110.00.
    DepotEntry sold = purchaseOf("ALPHA", 10000, 5000, 5000);
    sold.sale.quantity = amountField(10000);
    sold.sale.price = amountField(6000);
    sold.sale.fees[0] = amountField(6000);
    setSideDate(sold.sale, {6, 3, 2026});
    dir_.write("DEPDEF.000", depotBytes({depot("DEP1", "Hauptdepot")}));
    dir_.write("DEP1FFFF.FFF", test::entryBytes({sold}));
    // One run prints both the list and the single entry. They are told apart by the number in
    // their print lines, 324 and 322.
    const auto result =
        runScript(dir_, std::string(kFreshStart) + "menu 3050\nclick 150\nclick 104\nclick 115\nclick 119\n");

    const std::vector<std::string> list = printedPages(result, 324);
    ASSERT_EQ(list.size(), 1u) << result.transcript;
    for (const char* text : {"DEP1, Hauptdepot",
                             "Verkaufsliste",
                             "Datum",
                             "Anzahl",
                             "Kurs",
                             "Summe",
                             "Nebenk.",
                             "Gesamt",
                             "Nr. 1, ALPHA",
                             "05.03.93",
                             "06.03.26",
                             "5000.00",
                             "5050.00",
                             "6000.00",
                             "5940.00",
                             "1000.00 +",
                             "890.00 +",
                             "Bestand",
                             "Verkauf",
                             "GuV.",
                             "+ 1000.00",
                             "110.00",
                             "+ 890.00",
                             "Anzahl Gesamt:",
                             "100.00",
                             "Ergebnis ohne Nebenkosten:",
                             "20.00 % +",
                             "Ergebnis incl. Nebenkosten:",
                             "17.62 % +"})
        EXPECT_NE(list[0].find(text), std::string::npos) << text << "\n" << list[0];
    // The list lines fill their numbers with underscores for the window, and none of these may
    // reach the paper.
    EXPECT_EQ(list[0].find('_'), std::string::npos) << list[0];

    // The single sheet shows 17.42 % where the list shows 17.62 % for the same sale: it divides
    // 890.00 by 5110.00, the purchase value with the fees of both sides, and the list by the
    // purchase total of 5050.00.
    const std::vector<std::string> entry = printedPages(result, 322);
    ASSERT_EQ(entry.size(), 1u) << result.transcript;
    for (const char* text : {"ALPHA", "AuftragsNr: , KennNr:", "Bedeutung", "Ankauf", "Verkauf", "Datum", "05.03.93",
                             "06.03.26", "Stückzahl", "Provision", "Börsenumsatzsteuer", "Fremde Spesen", "5050.00",
                             "5940.00", "Kursgewinn einzeln", "+ 10.00", "Kursgewinn incl. Nk. in %", "+ 17.42"})
        EXPECT_NE(entry[0].find(text), std::string::npos) << text << "\n" << entry[0];
}

TEST_F(DepotPrint, LongPurchaseListGoesOnWithItsHeaderOnTheNextPage) {
    std::vector<DepotEntry> entries;
    // Each entry is one unit without fees, at prices from 10.01 to 10.20, so the total quantity is
    // 20.00.
    for (int i = 1; i <= 20; ++i)
        entries.push_back(purchaseOf("POS" + std::to_string(i), 100, 1000 + i, 0));
    dir_.write("DEPDEF.000", depotBytes({depot("DEP1")}));
    dir_.write("DEP1FFFF.FFF", test::entryBytes(entries));
    const auto result = runScript(dir_, std::string(kFreshStart) + "menu 3100\nclick 115\nclick 119\n");
    // 60 lines a page with a reserve of 10: three lines an entry, so 17 entries on the first page.
    const std::vector<std::string> pages = printedPages(result, 323);
    ASSERT_EQ(pages.size(), 2u) << result.transcript;
    // Sixteen entries take 48 lines, which is still below 50, so the seventeenth goes on the page
    // and brings it to 51.
    EXPECT_NE(pages[0].find("Nr. 17, POS17"), std::string::npos) << pages[0];
    EXPECT_EQ(pages[0].find("Nr. 18,"), std::string::npos) << pages[0];
    // The second page must repeat the depot number and the list's title, and the totals follow the
    // last entry there.
    for (const char* text : {"DEP1", "Ankaufliste", "Nr. 18, POS18", "Nr. 20, POS20", "Anzahl Gesamt:", "20.00"})
        EXPECT_NE(pages[1].find(text), std::string::npos) << text << "\n" << pages[1];
}

} // namespace
} // namespace depots
