/*
 * Runs the quick info list and the inventory information as dialogs inside the test process and
 * checks what they show, print, chart and return. A test first writes position and price files,
 * then queues steps with then(), and only after that opens the dialog, because the opening call
 * returns when a step has closed it. The steps copy what they see into locals, which are compared
 * once the dialog is gone. The dialogs take their mode and type filter from the shared program
 * state and leave the help topic and chart number there.
 */
#include "../positions/dialog_fixture.h"
#include "charts/chart_data.h"
#include "evaluation/aktqui.h"
#include "evaluation/gesueb.h"
#include "evaluation/quick_info_chart.h"
#include "page_texts.h"
#include "price_files.h"
#include "printing/print_run.h"
#include "resources/dialogs/aktqui.h"
#include "resources/dialogs/gesueb.h"
#include "shell/main_window.h"
#include "ui/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace evaluation {
namespace {

using platform::Dialog;
using test::entry;
using test::pageTexts;
using test::writePositions;

// Opens the quick info list in a chosen mode over files written into the test directory. Steps
// must be queued before open(), which comes back only when one of them has left the dialog.
class QuickInfoDialog : public positions::test::DialogTest {
protected:
    // The mode and filter travel through the program state, not as arguments, so both are set on
    // each call and nothing carries over from an earlier case.
    int open(std::int16_t mode, std::string filter = "ALL") {
        ui::program().dialogMode = mode;
        ui::program().typeFilter = std::move(filter);
        return openQuickInfo();
    }

    // ALPHA and GAMMA are shares, BETA an index; GAMMA has no prices.
    void writeThreePositions() {
        writePositions(dir, {{"ALPHA", "AKT Aktie"}, {"BETA", "AKI Aktienindex"}, {"GAMMA", "AKT Aktie"}});
        dir.write("ALPHAFFF.AKT", entry("311299", "00010000") + entry("150526", "00012345"));
        dir.write("BETAFFFF.AKI", entry("010395", "00200000"));
    }

    // Reads the whole list box, not just the visible part. Dereferencing the text relies on the
    // index staying below itemCount.
    static std::vector<std::string> items(const Dialog& dialog) {
        std::vector<std::string> lines;
        for (int i = 0; i < dialog.itemCount(404); ++i)
            lines.push_back(*dialog.itemText(404, i));
        return lines;
    }
};

TEST(QuickInfoTemplates, AreSound) {
    EXPECT_TRUE(platform::templateProblems(resources::aktquiTemplate()).empty());
    EXPECT_TRUE(platform::templateProblems(resources::gesuebTemplate()).empty());
}

// Mode 311 lists the highest price of each position with its day: 123.45 beats 100.00 for ALPHA.
// Mode 319 lists the change from first to last entry in percent: (123.45 - 100.00) / 100.00 gives
// 23.45 +. GAMMA has no price file and is neither listed nor counted, and the filter AKT also
// drops the index BETA.
TEST_F(QuickInfoDialog, HeaderCountsListedPositionsUnderTheKindTypeAndPeriod) {
    writeThreePositions();
    const struct {
        std::int16_t mode;
        std::string filter;
        std::vector<std::string> header;
        std::vector<std::string> lines;
    } cases[] = {
        {311,
         "ALL",
         {"Höchststände  ", "Ausgewählter Typ: Alle Typen", "Zeitraum:  01.01.1980 -  31.12.2079",
          "Anzahl Einträge: 2"},
         {"ALPHA\t| 15.05.26\t| __123.45", "BETA\t| 01.03.95\t| _2000.00"}},
        {319,
         "AKT",
         {"Kursdifferenz prozentual  ", "Ausgewählter Typ: Aktie", "Zeitraum:  01.01.1980 -  31.12.2079",
          "Anzahl Einträge: 1"},
         {"ALPHA\t| 31.12.99 - 15.05.26\t| ___23.45 +"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        std::vector<std::string> header, lines;
        then([&](Dialog& dialog) {
            header = paintedTexts(dialog);
            lines = items(dialog);
            EXPECT_EQ(dialog.text(101), " Datum");
            EXPECT_EQ(dialog.text(120), " Wert");
            EXPECT_EQ(dialog.control(404)->tabStops, (std::vector<int>{124, 200}));
            EXPECT_EQ(dialog.currentSelection(404), 0);
            EXPECT_TRUE(dialog.isEnabled(103));
            EXPECT_TRUE(dialog.isEnabled(112));
            dialog.userClick(119);
        });
        EXPECT_EQ(open(c.mode, c.filter), 0);
        EXPECT_EQ(header, c.header);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(QuickInfoDialog, EmptyResultDisablesChartAndPrint) {
    writeThreePositions();
    std::vector<std::string> header;
    // Both start as true, so the checks for false also fail if the step never ran.
    bool chart = true, print = true;
    then([&](Dialog& dialog) {
        header = paintedTexts(dialog);
        chart = dialog.isEnabled(103);
        print = dialog.isEnabled(112);
        dialog.userClose();
    });
    // No position has the type FON, so the list stays empty although the files hold prices.
    EXPECT_EQ(open(317, "FON"), 0);
    EXPECT_EQ(header.back(), "Anzahl Einträge: 0");
    EXPECT_FALSE(chart);
    EXPECT_FALSE(print);
}

// The topics do not follow the mode numbers: 317 comes before 315 and 316, and 329 sits between
// 316 and 318. Each pair is therefore spelled out.
TEST_F(QuickInfoDialog, HelpTopicOfTheKind) {
    writeThreePositions();
    for (const auto& [mode, topic] : {std::pair<std::int16_t, int>{311, 301},
                                      {312, 302},
                                      {313, 303},
                                      {314, 304},
                                      {317, 305},
                                      {315, 306},
                                      {316, 307},
                                      {329, 308},
                                      {318, 309},
                                      {319, 310}}) {
        then([](Dialog& dialog) {
            // The help click leaves the dialog open, so the same step still has to close it.
            dialog.userClick(118);
            dialog.userClick(119);
        });
        open(mode);
        EXPECT_EQ(ui::program().helpContext, topic) << mode;
    }
}

// The chart window gets the sixteen lines from the first visible one on; the chart number is set only while
// it is open.
TEST_F(QuickInfoDialog, ChartOfTheVisibleLines) {
    std::vector<std::pair<std::string, std::string>> many;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "P" + std::to_string(100 + i);
        many.push_back({name, "AKT Aktie"});
        // Odd positions rise from 100.00 to 110.00 and even ones fall to 90.00, so each differs by
        // 10.00 and only the direction alternates. The four-character name plus FFFF fills the
        // eight characters of the file name.
        dir.write(name + "FFFF.AKT", entry("010395", "00010000") + entry("020395", i % 2 ? "00011000" : "00009000"));
    }
    writePositions(dir, many);
    charts::chartData().dayTexts[3] = "01.03.95"; // left by an earlier chart
    std::string window;
    int shownChart = 0;
    charts::ChartData shown;
    then([](Dialog& dialog) {
        dialog.userScroll(404, 20);
        dialog.userClick(103);
    });
    then([&](Dialog& chartWindow) {
        window = chartWindow.name();
        shownChart = ui::program().chartDisplay;
        // The chart data is shared, so it is copied while the chart window is still open.
        shown = charts::chartData();
        chartWindow.userClose();
    });
    // Starts at -1 because 0 is the expected value; a step that never ran cannot pass for a reset
    // chart number.
    int chartAfter = -1;
    then([&](Dialog& dialog) {
        chartAfter = ui::program().chartDisplay;
        dialog.userClick(119);
    });
    open(318);
    EXPECT_EQ(window, "GRAFIK");
    EXPECT_EQ(shownChart, 424);
    EXPECT_EQ(chartAfter, 0);
    for (std::size_t i = 0; i < kChartLines; ++i) {
        EXPECT_EQ(shown.labels[i], "P" + std::to_string(120 + i));
        EXPECT_FLOAT_EQ(shown.values[i], 10.0f);
        EXPECT_EQ(shown.directions[i], i % 2 ? '+' : '-');
        EXPECT_TRUE(shown.dayTexts[i].empty());
    }
}

class QuickInfoPrint : public QuickInfoDialog {
protected:
    void SetUp() override {
        QuickInfoDialog::SetUp();
        printing::installPrinter(&printer);
    }
    // The installed printer is a member of the fixture, so the pointer is withdrawn before the
    // object goes away.
    void TearDown() override { printing::installPrinter(nullptr); }

    void writePositionsWithPrices(int count) {
        std::vector<std::pair<std::string, std::string>> list;
        for (int i = 0; i < count; ++i) {
            const std::string name = "P" + std::to_string(100 + i);
            list.push_back({name, "AKT Aktie"});
            dir.write(name + "FFFF.AKT", entry("010395", "00001250"));
        }
        writePositions(dir, list);
    }

    platform::RecordingPrinter printer;
};

// Sixty lines per page and a header of thirteen lines: 48 rows on a page.
TEST_F(QuickInfoPrint, FortyEightRowsOnAPageOfSixtyLines) {
    ASSERT_EQ(ui::program().settings.linesPerPage, 60);
    for (const auto& [positions, pages] : {std::pair{48, 1u}, std::pair{49, 2u}}) {
        SCOPED_TRACE(positions);
        writePositionsWithPrices(positions);
        // One printer keeps the jobs of both cases, so each case counts from what was there
        // before.
        const std::size_t before = printer.jobs().size();
        then([](Dialog& dialog) {
            dialog.userClick(112);
            dialog.userClick(119);
        });
        open(311);
        ASSERT_EQ(printer.jobs().size(), before + 1);
        const auto& job = *printer.jobs().back();
        EXPECT_TRUE(job.ended);
        ASSERT_EQ(job.pages.size(), pages);
        // With 49 positions the last page holds the single row P148, so these checks also show
        // that the header is repeated there.
        const auto last = pageTexts(job.pages.back());
        for (const char* text : {"Höchststände  ", "Ausgewählter Typ: Alle Typen",
                                 "Zeitraum:  01.01.1980 -  31.12.2079", "Position", "Datum", "Wert"})
            EXPECT_NE(std::ranges::find(last, text), last.end()) << text;
        const std::string lastName = "P" + std::to_string(100 + positions - 1);
        EXPECT_NE(std::ranges::find(last, lastName), last.end());
        EXPECT_NE(std::ranges::find(last, "01.03.95"), last.end());
        EXPECT_NE(std::ranges::find(last, "   12.50"), last.end()); // the fill of the list became blanks
    }
}

TEST_F(QuickInfoPrint, WithoutThePositionFileNothingIsPrinted) {
    writePositionsWithPrices(2);
    then([&](Dialog& dialog) {
        // The file goes away only after the list has been filled, so the dialog opens normally and
        // the failure arises at the print click.
        std::filesystem::remove(dir.file(positions::kPositionFileName));
        dialog.userClick(112);
        dialog.userClick(119);
    });
    open(312);
    EXPECT_TRUE(printer.jobs().empty());
    EXPECT_EQ(driver.boxes, std::vector<std::string>{std::string(resources::loadString(601))});
}

class InventoryDialog : public positions::test::DialogTest {};

// Command 2400 counts afresh: what was stored since the start shows.
TEST_F(InventoryDialog, RecountsAndShowsTheFigures) {
    writePositions(dir, {{"ALPHA", "AKT Aktie"}, {"BETA", "AKT Aktie"}, {"GAMMA", "AKT Aktie"}});
    // ALPHA has two entries, BETA eight bytes and so no whole entry of sixteen, GAMMA eight
    // entries: ten in all. ALPHA also supplies the earliest and the latest date.
    dir.write("ALPHAFFF.AKT", entry("040193", "00001000") + entry("171226", "00001000"));
    dir.write("BETAFFFF.AKT", std::string(8, '\0')); // less than one entry
    std::string gamma;
    for (int i = 0; i < 8; ++i)
        gamma += entry("311299", "00001000");
    dir.write("GAMMAFFF.AKT", gamma);
    dir.write("A0000000.000", std::string(2 * 475, 'x'));
    const auto window = shell::createMainWindow();
    std::vector<std::pair<int, std::string>> fields;
    bool directoryEditable = true;
    then([&](Dialog& dialog) {
        for (int id : {104, 103, 105, 106, 107, 114, 110, 115, 112, 116, 108})
            fields.push_back({id, dialog.text(id)});
        directoryEditable = !dialog.control(111)->templ.style.readOnly;
        EXPECT_EQ(std::filesystem::path(dialog.text(111)), std::filesystem::absolute(dir.path()));
        dialog.userClick(109);
        dialog.userClick(101);
    });
    shell::WNDPROC(*window, 2400);
    // Ten entries over three positions give 3.33, so BETA counts in the divisor without having an
    // entry. The second average, in 115, has nothing to divide and shows 0.00. The 950 bytes of
    // the address file make the 2 in 112.
    const std::vector<std::pair<int, std::string>> expected{
        {104, "3"}, {103, "10"},   {105, "3.33"}, {106, "04.01.1993"}, {107, "17.12.2026"}, {114, "0"},
        {110, "0"}, {115, "0.00"}, {112, "2"},    {116, "0"},        {108, "2730 Byte"}};
    EXPECT_EQ(fields, expected);
    EXPECT_FALSE(directoryEditable);
    EXPECT_EQ(ui::program().helpContext, 311);
}

// The button and the Enter key both return 1, closing the window returns 0.
TEST_F(InventoryDialog, ResultsOfTheWaysOut) {
    const struct {
        std::function<void(Dialog&)> leave;
        int result;
    } cases[] = {
        {[](Dialog& d) { d.userClick(101); }, 1},
        {[](Dialog& d) { d.userKey(platform::Key{platform::KeyCode::Enter}); }, 1},
        {[](Dialog& d) { d.userClose(); }, 0},
    };
    for (const auto& c : cases) {
        then(c.leave);
        EXPECT_EQ(openInventoryInformation(), c.result);
    }
}

} // namespace
} // namespace evaluation
