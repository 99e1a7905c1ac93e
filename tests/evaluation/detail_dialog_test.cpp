// The detail information of one position: opening, stepping, correcting a price, the views and the printouts,
// on the headless host.
#include "../positions/dialog_fixture.h"
#include "charts/chart_data.h"
#include "page_texts.h"
#include "positions/aktueb.h"
#include "price_files.h"
#include "printing/print_run.h"
#include "resources/dialogs/aktges.h"
#include "shell/main_window.h"
#include "ui/program.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace evaluation {
namespace {

using platform::Dialog;
using test::entry;
using test::pageTexts;

// Three positions whose file order differs from their order by name.
class DetailDialog : public positions::test::DialogTest {
protected:
    void SetUp() override {
        positions::test::DialogTest::SetUp();
        // File order is ZINC, ALPHA, MIDAS; by name it is ALPHA, MIDAS, ZINC. Expected row numbers
        // in the tests depend on which of the two orders a list uses.
        test::writePositions(dir, {{"ZINC", "AKT Aktie"}, {"ALPHA", "AKI Aktienindex"}, {"MIDAS", "AKT Aktie"}});
        // Prices are stored in cents as eight digits: "00001000" is 10.00. ZINC therefore rises by
        // 1.00, or 10 per cent.
        dir.write("ZINCFFFF.AKT", entry("150195", "00001000") + entry("160195", "00001100"));
        dir.write("ALPHAFFF.AKI", entry("150195", "00200000"));
        // A Thursday and a Saturday in 2001, then the first and the last day of 2000.
        dir.write("MIDASFFF.AKT", entry("150301", "00010000", "G ") + entry("170301", "00010100") +
                                      entry("010100", "00005000") + entry("311200", "00006000"));
        window = shell::createMainWindow();
    }

    // Opens the detail information from the menu, on the first position.
    void openFromMenu() { shell::WNDPROC(*window, 1150); }

    static std::vector<std::string> items(const Dialog& dialog, int list) {
        std::vector<std::string> lines;
        for (int i = 0; i < dialog.itemCount(list); ++i)
            lines.push_back(*dialog.itemText(list, i));
        return lines;
    }

    // The header is painted as type, name, period and number of entries, in this order, so the
    // name is at index 1.
    static std::string shownName(Dialog& dialog) { return paintedTexts(dialog).at(1); }

    // openFromMenu() dereferences this window, so SetUp() must have created it first.
    std::unique_ptr<platform::MainWindow> window;
};

TEST(DetailTemplates, AreSound) {
    EXPECT_TRUE(platform::templateProblems(resources::aktgesTemplate()).empty());
    EXPECT_TRUE(platform::templateProblems(resources::aktges1Template()).empty());
}

TEST_F(DetailDialog, OpensOnTheFirstPositionWithHeaderListAndAllPositions) {
    std::vector<std::string> header, lines, positionsList;
    int mode = 0;
    // Handlers given to then() are queued and run one after the other once openFromMenu() shows
    // the dialogs. They write into the locals of the test, which are compared after the dialogs
    // have closed.
    then([&](Dialog& dialog) {
        header = paintedTexts(dialog);
        lines = items(dialog, 105);
        positionsList = items(dialog, 127);
        mode = ui::program().dialogMode;
        EXPECT_EQ(dialog.control(105)->tabStops, (std::vector<int>{28, 69, 123, 172}));
        EXPECT_EQ(dialog.currentSelection(105), 0);
        EXPECT_EQ(dialog.currentSelection(127), 2); // ZINC, the position shown
        dialog.userClick(121);
        dialog.userClick(122);
    });
    openFromMenu();
    EXPECT_EQ(header, (std::vector<std::string>{"AKT Aktie", "ZINC", "Zeitraum:  01.01.1980 -  31.12.2079",
                                                "Anzahl Einträge: 2"}));
    // The first line has no predecessor and so no difference. The second shows 11.00 - 10.00 =
    // 1.00 with its sign, and 10.00 per cent of the earlier price.
    EXPECT_EQ(lines, (std::vector<std::string>{"1\t| 15.01.95\t| ____10.00    \t| ",
                                               "2\t| 16.01.95\t| ____11.00    \t| ____1.00 +\t| ___10.00"}));
    // Rows are sorted by name, and the number after \x05 is the place in the file, counted from 1.
    // The literals are split because a digit right after \x05 would be read as part of the
    // hexadecimal escape.
    EXPECT_EQ(positionsList, (std::vector<std::string>{"ALPHA\t\x05"
                                                       "2",
                                                       "MIDAS\t\x05"
                                                       "3",
                                                       "ZINC\t\x05"
                                                       "1"}));
    EXPECT_EQ(mode, 302);
    EXPECT_EQ(ui::program().helpContext, 210);
}

// The arrows go round the file order; the list of names and the pick list choose by name.
TEST_F(DetailDialog, SteppingThroughThePositions) {
    std::vector<std::string> shown;
    then([&](Dialog& dialog) {
        const auto note = [&] { shown.push_back(shownName(dialog) + " " + std::to_string(dialog.itemCount(105))); };
        // From ZINC, 107 steps back round the start to MIDAS, and 106 steps on round the end to
        // ZINC and then to ALPHA. 108 jumps to the last position, MIDAS, 106 goes round to ZINC
        // again, and 109 goes to the first, which is ZINC already.
        for (int button : {107, 106, 106, 108, 106, 109}) {
            dialog.userClick(button);
            note();
        }
        dialog.userSelect(127, 1); // MIDAS
        dialog.userDoubleClick(127);
        note();
        dialog.userClick(106);
        note();
        // This opens the pick list, so it comes last here: the next handler receives that list,
        // and the one after it gets the detail dialog back with the chosen position.
        dialog.userClick(111);
    });
    then([&](Dialog& pick) {
        EXPECT_EQ(pick.name(), "AUSWAHL");
        pick.userSelect(101, 0); // sorted by type: the index ALPHA first
        pick.userClick(102);
    });
    then([&](Dialog& dialog) {
        shown.push_back(shownName(dialog) + " " + std::to_string(dialog.itemCount(105)));
        EXPECT_EQ(dialog.currentSelection(105), 0);
        dialog.userClick(122);
    });
    openFromMenu();
    EXPECT_EQ(shown, (std::vector<std::string>{"MIDAS 4", "ZINC 2", "ALPHA 1", "MIDAS 4", "ZINC 2", "ZINC 2", "MIDAS 4",
                                               "ZINC 2", "ALPHA 1"}));
}

// Without a line in the period every function on the list says so and does nothing else.
TEST_F(DetailDialog, AnEmptyListRefusesEveryFunction) {
    // The prices of the fixture are from 1995, 2000 and 2001, so a period of 1980 leaves the list
    // empty without changing a file.
    ui::program().settings.period = {{1, 1, 1980}, {31, 12, 1980}};
    std::string count;
    then([&](Dialog& dialog) {
        count = paintedTexts(dialog).back();
        // Twelve buttons: changing a price, printing, the overall overview and the nine charts.
        // Each must add one message box, which makes the twelve equal texts compared at the end.
        for (int button : {101, 124, 110, 112, 113, 114, 115, 116, 117, 118, 119, 120}) {
            dialog.userClick(button);
            // A number other than 0 would mean that a chart had been started in spite of the empty
            // list.
            EXPECT_EQ(ui::program().chartDisplay, 0);
        }
        dialog.userClick(122);
    });
    openFromMenu();
    EXPECT_EQ(count, "Anzahl Einträge: 0");
    EXPECT_EQ(driver.boxes, std::vector<std::string>(12, std::string(resources::loadString(601))));
}

// "Kurs ändern" opens the price entry on the entry's own day (a Saturday in 2001 here) with the position
// selected; the stored price replaces the entry in place and shows in the list, on the same line.
TEST_F(DetailDialog, ChangingAPriceOnTheEntrysOwnDay) {
    core::CalendarDay entryDay;
    int entryLine = -1;
    std::string changedLine;
    int selectedAfter = -1;
    then([](Dialog& dialog) {
        dialog.userClick(108); // MIDAS
        // Row 1 is the second line, 17.03.01. The price entry must take its day from this line and
        // not from the first one.
        dialog.userSelect(105, 1);
        dialog.userClick(101);
    });
    then([&](Dialog& entry) {
        EXPECT_EQ(entry.name(), "AKTEIN");
        EXPECT_EQ(ui::program().dialogMode, 303);
        entryDay = ui::program().displayedDay;
        entryLine = entry.currentSelection(101);
        entry.userType(113, "102.5");
        entry.userClick(110);
        entry.userClick(112);
    });
    then([&](Dialog& dialog) {
        EXPECT_EQ(ui::program().dialogMode, 302);
        changedLine = *dialog.itemText(105, 1);
        selectedAfter = dialog.currentSelection(105);
        dialog.userClick(122);
    });
    openFromMenu();
    EXPECT_EQ(entryDay, (core::CalendarDay{17, 3, 2001}));
    // The price entry lists positions in file order, where MIDAS is third; by name it would be at
    // index 1.
    EXPECT_EQ(entryLine, 2);
    // The difference is worked out anew from the line before: 102.50 - 100.00 = 2.50, which is
    // also 2.50 per cent of 100.00.
    EXPECT_EQ(changedLine, "2\t| 17.03.01\t| ___102.50  \t| ____2.50 +\t| ____2.50");
    EXPECT_EQ(selectedAfter, 1);
    // A price entry has 16 bytes: six for the day, eight for the price and two for the sign, here
    // NUL. The length is passed explicitly because the string would otherwise end at the first
    // NUL. The other three entries must keep their bytes and their order.
    EXPECT_EQ(dir.read("MIDASFFF.AKT"), entry("150301", "00010000", "G ") + std::string("17030100010250\0\0", 16) +
                                            entry("010100", "00005000") + entry("311200", "00006000"));
}

// Each chart button fills the chart data from the list (the month and year from the price file, around the
// selected line) and shows its chart; the number is 0 again afterwards.
TEST_F(DetailDialog, TheNineChartViews) {
    // A copy of what was visible while one chart was open. The chart data is shared and the next
    // button fills it again, so it has to be copied before the chart closes.
    struct Shown {
        int display = 0;
        charts::ChartData data;
        std::vector<std::string> texts;
    };
    std::vector<Shown> shown;
    const auto look = [&](Dialog& chart) {
        EXPECT_EQ(chart.name(), "GRAFIK");
        shown.push_back({ui::program().chartDisplay, charts::chartData(), paintedTexts(chart)});
        chart.userClick(103);
    };
    // The order matters: the buttons lead to the displays 410 to 418 one after the other, and the
    // table of expected values is matched to them by index.
    const int buttons[] = {116, 117, 118, 119, 120, 114, 115, 112, 113};
    then([&](Dialog& dialog) {
        dialog.userClick(108);
        dialog.userClick(buttons[0]);
    });
    // Each round queues two handlers: one looks at the chart the previous button opened, the other
    // is back in the detail dialog and presses the next button. The last chart therefore needs its
    // own look after the loop. The index is captured by value because the handlers run only after
    // the loop has ended.
    for (std::size_t i = 1; i < std::size(buttons); ++i) {
        then(look);
        then([&, i](Dialog& dialog) {
            EXPECT_EQ(ui::program().chartDisplay, 0);
            // The year chart takes its year from the selected line. The month chart before it
            // still uses the first line, 15.03.01, and so shows March 2001.
            if (buttons[i] == 113)
                dialog.userSelect(105, 3); // a day of 2000
            dialog.userClick(buttons[i]);
        });
    }
    then(look);
    then([](Dialog& dialog) { dialog.userClick(122); });
    openFromMenu();
    ASSERT_EQ(shown.size(), 9u);
    // What a slot means depends on the chart. For 410 to 414 it is a rank, so slot 0 holds the
    // highest price, the lowest, the largest rise, the largest fall and the largest change of
    // either kind. For 415 it is the line of the list, for 416 a sign, with slot 0 counting the
    // three entries without one. For 417 it is the day of the month and for 418 the day of the
    // year: 31 December of the leap year 2000 is 366.
    const struct {
        int display;
        std::size_t slot;
        float value;
        std::string dayText;
        char direction;
    } expected[] = {
        {410, 0, 101, "17.03.01", 0},
        {411, 0, 50, "01.01.00", 0},
        {412, 0, 10, "31.12.00", '+'},
        {413, 0, 51, "01.01.00", '-'},
        {414, 0, 51, "01.01.00", '-'},
        {415, 0, 100, "15.03.01", 0},
        {416, 0, 3, "", 0},
        {417, 17, 101, "17.03.01", 0},
        {418, 366, 60, "31.12.00", 0},
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(expected[i].display);
        EXPECT_EQ(shown[i].display, expected[i].display);
        EXPECT_EQ(shown[i].data.positionName, "MIDAS");
        EXPECT_FLOAT_EQ(shown[i].data.values[expected[i].slot], expected[i].value);
        EXPECT_EQ(shown[i].data.dayTexts[expected[i].slot], expected[i].dayText);
        // The directions cover fewer slots than the values may use, so a slot such as day 366 must
        // not be looked up there.
        if (expected[i].slot < charts::kDirectionCount) {
            EXPECT_EQ(shown[i].data.directions[expected[i].slot], expected[i].direction);
        }
    }
    EXPECT_FLOAT_EQ(shown[2].data.values[1], 1);    // the second largest rise
    // The fall of 51 comes first and the rise of 10 second: size decides, not direction.
    EXPECT_FLOAT_EQ(shown[4].data.values[1], 10);   // both directions
    EXPECT_FLOAT_EQ(shown[6].data.values[2], 1);    // "G "
    EXPECT_FLOAT_EQ(shown[7].data.values[15], 100); // the Thursday of the same month
    EXPECT_FLOAT_EQ(shown[8].data.values[1], 50);   // 1 January 2000
    // 1 January 2000 is also a first day of a month, but it must not appear in the chart for March
    // 2001.
    EXPECT_EQ(shown[7].data.values[1], 0);          // not the same month
    // What two of the charts draw: the sign codes under the sign statistics, the full year over the year chart.
    const auto has = [](const std::vector<std::string>& texts, std::string_view text) {
        return std::ranges::find(texts, text) != texts.end();
    };
    for (const char* text :
         {"MIDAS", "Zeitraum:  01.01.1980 -  31.12.2079 - Zeichenstatistik", "b", "G", "PS", "OS", "IK", "30"})
        EXPECT_TRUE(has(shown[6].texts, text)) << text;
    for (const char* text : {"MIDAS", "Angezeigtes Jahr: 2000", "1", "12", "200"})
        EXPECT_TRUE(has(shown[8].texts, text)) << text;
}

TEST_F(DetailDialog, OverallOverview) {
    std::vector<std::pair<int, std::string>> fields;
    std::vector<std::vector<std::string>> tables;
    std::string header;
    int modeInside = 0, modeAfter = 0, helpInside = 0;
    then([](Dialog& dialog) {
        dialog.userClick(108);
        dialog.userClick(110);
    });
    then([&](Dialog& overview) {
        EXPECT_EQ(overview.name(), "AKTGES1");
        modeInside = ui::program().dialogMode;
        header = paintedTexts(overview).at(0);
        // The fields are the total, the rises, the falls, the unchanged, the first entry and the
        // last entry. Four prices make only three changes: two rises, one fall and none equal.
        for (int id : {102, 103, 104, 105, 112, 113})
            fields.push_back({id, overview.text(id)});
        // The four lists are highest prices, lowest prices, largest gains and largest losses, each
        // sorted with the most extreme value on top.
        for (int id : {106, 107, 108, 109}) {
            tables.push_back(items(overview, id));
            EXPECT_EQ(overview.control(id)->tabStops, std::vector<int>{40});
        }
        overview.userClick(111);
        // Read straight after the help button, while the overview is still open, because the
        // overview has a help number of its own, 211 instead of 210.
        helpInside = ui::program().helpContext;
        overview.userClick(114);
    });
    then([&](Dialog& dialog) {
        modeAfter = ui::program().dialogMode;
        dialog.userClick(122);
    });
    openFromMenu();
    EXPECT_EQ(modeInside, 304);
    // Closing the overview must put back the mode of the detail dialog, which is still open
    // beneath it.
    EXPECT_EQ(modeAfter, 302);
    EXPECT_EQ(helpInside, 211);
    EXPECT_EQ(header, "MIDAS");
    // First and last go by the order in the file, not by date: 15.03.01 comes first although
    // 01.01.00 is earlier.
    EXPECT_EQ(fields, (std::vector<std::pair<int, std::string>>{
                          {102, "3"}, {103, "2"}, {104, "1"}, {105, "0"}, {112, "15.03.01"}, {113, "31.12.00"}}));
    EXPECT_EQ(tables,
              (std::vector<std::vector<std::string>>{
                  {"__101.00\t| 17.03.01", "__100.00\t| 15.03.01", "___60.00\t| 31.12.00", "___50.00\t| 01.01.00"},
                  {"___50.00\t| 01.01.00", "___60.00\t| 31.12.00", "__100.00\t| 15.03.01", "__101.00\t| 17.03.01"},
                  {"___10.00\t| 31.12.00", "____1.00\t| 17.03.01"},
                  {"___51.00\t| 01.01.00"}}));
}

// The price overview opens the detail information on its selected line and gets its DialogMode back.
TEST_F(DetailDialog, FromThePriceOverview) {
    std::string name;
    int modeAfter = 0;
    then([](Dialog& overview) {
        // Row 2 is the third position in file order, MIDAS. The detail dialog must open on it and
        // not on the first position as it does from the menu.
        overview.userSelect(404, 2);
        overview.userClick(121);
    });
    then([&](Dialog& dialog) {
        name = shownName(dialog);
        dialog.userClick(122);
    });
    then([&](Dialog& overview) {
        modeAfter = ui::program().dialogMode;
        overview.userClick(117);
    });
    // The detail information runs with mode 302, so finding 301 afterwards shows that it was put
    // back.
    ui::program().dialogMode = 301;
    positions::openPriceOverview(nullptr);
    EXPECT_EQ(name, "MIDAS");
    EXPECT_EQ(modeAfter, 301);
}

class DetailPrint : public DetailDialog {
protected:
    void SetUp() override {
        DetailDialog::SetUp();
        printing::installPrinter(&printer);
    }
    // The program holds only a pointer to the printer, which is a member of this fixture, so it
    // must be withdrawn before the fixture is destroyed.
    void TearDown() override { printing::installPrinter(nullptr); }

    static bool has(const std::vector<std::string>& texts, std::string_view text) {
        return std::ranges::find(texts, text) != texts.end();
    }

    platform::RecordingPrinter printer;
};

// Sixty lines per page and a header of ten lines: 51 rows on a page, the header on each.
TEST_F(DetailPrint, DetailLinesWithPageBreaks) {
    // The page limits below hold only for this setting, so another default stops the test here.
    ASSERT_EQ(ui::program().settings.linesPerPage, 60);
    // 51 rows are the most that fit on one page, and 52 are the fewest that need a second.
    for (const auto& [lines, pages] : {std::pair{51, 1u}, std::pair{52, 2u}}) {
        SCOPED_TRACE(lines);
        std::string bytes;
        // Prices alternate between 125.00 and 100.00. The second row thus falls by 25.00, and the
        // third rises by 25.00, which is 25.00 per cent of 100.00.
        for (int i = 0; i < lines; ++i)
            bytes += entry("150195", i % 2 ? "00010000" : "00012500", "G ");
        dir.write("ZINCFFFF.AKT", bytes);
        // The recording printer keeps the job of the first round, so the second round has to count
        // from here.
        const std::size_t before = printer.jobs().size();
        then([](Dialog& dialog) {
            dialog.userClick(124);
            dialog.userClick(122);
        });
        openFromMenu();
        ASSERT_EQ(printer.jobs().size(), before + 1);
        const auto& job = *printer.jobs().back();
        EXPECT_TRUE(job.ended);
        ASSERT_EQ(job.pages.size(), pages);
        for (const auto& page : job.pages) {
            const auto texts = pageTexts(page);
            for (const char* text : {"AKT Aktie, ZINC", "Zeitraum:  01.01.1980 -  31.12.2079", "Nr.", "TT.MM.JJ",
                                     "Kurswert", "Differenz", "in Prozent"})
                EXPECT_TRUE(has(texts, text)) << text;
        }
        const auto first = pageTexts(job.pages.front());
        for (const char* text : {"1", "15.01.95", "   125.00  G ", "   25.00 -", "   25.00"})
            EXPECT_TRUE(has(first, text)) << text;
        // The number of the last row must stand on the last page, so no row was dropped at the
        // page break.
        EXPECT_TRUE(has(pageTexts(job.pages.back()), std::to_string(lines)));
    }
}

TEST_F(DetailPrint, OverallOverviewOnOnePage) {
    then([](Dialog& dialog) {
        // Control numbers belong to their dialog: 110 opens the overview here, but prints once the
        // overview is open.
        dialog.userClick(108);
        dialog.userClick(110);
    });
    then([](Dialog& overview) {
        overview.userClick(110);
        overview.userClick(114);
    });
    then([](Dialog& dialog) { dialog.userClick(122); });
    openFromMenu();
    ASSERT_EQ(printer.jobs().size(), 1u);
    const auto& job = *printer.jobs().front();
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(job.pages.size(), 1u);
    const auto texts = pageTexts(job.pages.front());
    // The printout pads figures with blanks where the lists on the screen use underscores: "
    // 101.00" here is "__101.00" there.
    for (const char* text : {"AKT Aktie, MIDAS",  "Gesamtübersicht",
                             "Gesamt: ",          "3",
                             "Zugänge: ",         "2",
                             "Abgänge: ",         "1",
                             "Gleich: ",          "0",
                             "Erster Eintrag: ",  "15.03.01",
                             "Letzter Eintrag: ", "31.12.00",
                             "Höchstwerte",       "Tiefstwerte",
                             "Höchst-Gewinne",    "Höchst-Verluste",
                             "  101.00",          "17.03.01",
                             "   51.00"})
        EXPECT_TRUE(has(texts, text)) << text;
}

} // namespace
} // namespace evaluation
