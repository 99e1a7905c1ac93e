// The chart window and the chart layout through scripted runs: opening the price overview's charts,
// showing the numbers, changing and keeping the layout, the year chart's table, printing.

#include "chart_fixture.h"
#include "charts/chart_data.h"
#include "charts/grafik.h"
#include "core/persisted_settings.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/recording_printer.h"
#include "platform/headless/script_runner.h"
#include "printing/print_run.h"
#include "resources/dialogs/grafik.h"
#include "resources/dialogs/grlayout.h"
#include "ui/program.h"

#include <gtest/gtest.h>

#include <sstream>

namespace charts::test {
namespace {

using testing_support::kFreshStart;
using testing_support::kRestart;
using testing_support::ProgramDirectory;
using testing_support::runScript;

// Drives the chart window and the layout dialog by scripts and checks what they leave behind: the
// transcript, the painted texts and lines, the settings in memory and in the file, and the
// recorded print jobs. Most tests run the whole program on a fresh directory, often with the
// twenty positions; the year chart is opened directly on a host of its own. Program state and
// chart data are global, so tests read them after a run, and the year chart's fixture resets them
// around each test. These two offsets locate the layout's fields in the settings file.
constexpr std::size_t kGridOffset = 62;
constexpr std::size_t kKindOffset = 64;

// Reads a 16-bit field from the file itself, low byte first, so a test sees what was stored and
// not what the program holds in memory. The casts to unsigned char keep a byte of 0x80 or more
// from being sign-extended into the other half. A file too short for the field makes at() throw.
std::int16_t storedField(const ProgramDirectory& dir, std::size_t offset) {
    const std::string bytes = dir.read("TICKORAX.CFG");
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes.at(offset)) |
                                     static_cast<unsigned char>(bytes.at(offset + 1)) << 8);
}

// Looks for the pen's description anywhere in a painted line record, so the end points of the line
// do not matter. Other records that name the same pen do not count.
bool hasLineWithPen(const std::vector<std::string>& paint, std::string_view pen) {
    for (const std::string& line : paint)
        if (line.rfind("  line ", 0) == 0 && line.find(pen) != std::string::npos)
            return true;
    return false;
}

TEST(ChartWindow, TemplatesAreSound) {
    EXPECT_TRUE(platform::templateProblems(resources::grafikTemplate()).empty());
    EXPECT_TRUE(platform::templateProblems(resources::grlayoutTemplate()).empty());
}

TEST(ChartWindow, PriceOverviewChartsShowTheSixteenLinesFromTheTopOfTheList) {
    struct Case {
        int button;
        const char* title;
    };
    for (const Case& c : {Case{105, "Börsenkurs"}, Case{114, "Differenz absolut"}, Case{115, "Differenz in Prozent"}}) {
        ProgramDirectory dir;
        writeTwentyPositions(dir);
        // The list is scrolled to index 2 before the chart is opened, which makes its third line
        // the first category. Button 103 then closes the chart.
        const auto result = runScript(dir, std::string(kFreshStart) + "key F3\ntop 404 2\nclick " +
                                               std::to_string(c.button) + "\npaint\nclick 103\nclose\n");
        ASSERT_EQ(result.exitStatus, 0) << result.transcript;
        EXPECT_TRUE(result.contains("end GRAFIK 0")) << result.transcript;
        const auto painted = paints(result);
        ASSERT_EQ(painted.size(), 1u) << result.transcript;
        const auto texts = textsOf(painted[0]);
        EXPECT_NE(findText(texts, c.title), nullptr) << c.button;
        // The category labels are the numbers of the lines shown, 3 to 18.
        EXPECT_NE(findText(texts, "3"), nullptr) << c.button;
        EXPECT_NE(findText(texts, "18"), nullptr) << c.button;
        EXPECT_EQ(findText(texts, "19"), nullptr) << c.button;
        // Closing the chart must set the display number back to 0, whichever of the three buttons
        // opened it.
        EXPECT_EQ(ui::program().chartDisplay, 0);
    }
}

TEST(ChartWindow, NumbersAppearAtOnceAndMoveWhenThePictureIsRepainted) {
    ProgramDirectory dir;
    writeTwentyPositions(dir);
    // Three paints are asked for: two with the numbers on and one after the second click on 104
    // has switched them off.
    const auto result = runScript(dir, std::string(kFreshStart) +
                                           "key F3\nclick 105\nclick 104\ndump 104\npaint\npaint\nclick 104\ndump "
                                           "104\npaint\nclick 103\nclose\n");
    ASSERT_EQ(result.exitStatus, 0) << result.transcript;
    // The button names what the next click will do, so "Text aus" stands there while the numbers
    // are shown and "Text ein" once they are gone.
    EXPECT_TRUE(result.contains(R"(control 104 button enabled visible "Text aus")")) << result.transcript;
    EXPECT_TRUE(result.contains(R"(control 104 button enabled visible "Text ein")")) << result.transcript;
    const auto painted = paints(result);
    ASSERT_EQ(painted.size(), 3u);
    // findText returns a pointer into the list it is given, so the lists whose entries are read
    // further down are kept in variables. A list made within the call would be gone by the next
    // statement.
    const auto first = textsOf(painted[0]);
    const auto repainted = textsOf(painted[1]);
    ASSERT_NE(findText(first, "Akt. Tag"), nullptr);
    ASSERT_NE(findText(repainted, "Akt. Tag"), nullptr);
    if (testing_support::defaultTestHost() == testing_support::TestHost::qt) {
        // On real windows the screen paints the window right after the click, with the numbers where they appear
        // at once; a script's paint comes after that and is a repaint.
        EXPECT_EQ(findText(first, "Akt. Tag")->x, findText(repainted, "Akt. Tag")->x);
    } else {
        EXPECT_GT(findText(first, "Akt. Tag")->x, findText(repainted, "Akt. Tag")->x);
    }
    EXPECT_NE(findText(first, "Pos 01"), nullptr);
    EXPECT_NE(findText(first, "___10.00"), nullptr);
    EXPECT_NE(findText(first, "___11.00"), nullptr); // the day before
    EXPECT_EQ(findText(textsOf(painted[2]), "Akt. Tag"), nullptr);
}

// The price goes from 0 to 10, and a percentage would have to divide by the 0 of the day before.
// The chart must open all the same, with the scale of an empty chart and no bar.
TEST(ChartWindow, ARiseFromZeroHasNoPercentageToChart) {
    ProgramDirectory dir;
    positions::PositionRecord record;
    core::setFieldText(record.name, "Neu", 1);
    core::setFieldText(record.type, "AKT Aktien", 1);
    std::array<char, positions::kPositionRecordSize> raw{};
    positions::encodePosition(record, raw);
    // The length is passed along because the encoded record is binary: without it the string would
    // end at the first zero byte.
    dir.write(positions::kPositionFileName, std::string(raw.data(), raw.size()));
    const core::DataDir data(dir.path());
    const std::string file = positions::priceFileName(record);
    ASSERT_EQ(positions::storeDayPrice(data, file, *positions::makePriceEntry({16, 12, 2026}, 0, "  ")),
              core::FileStatus::ok);
    ASSERT_EQ(positions::storeDayPrice(data, file, *positions::makePriceEntry({17, 12, 2026}, 10, "  ")),
              core::FileStatus::ok);
    const auto result = runScript(dir, std::string(kFreshStart) + "key F3\nclick 115\npaint\nclick 103\nclose\n");
    const auto painted = paints(result);
    ASSERT_EQ(painted.size(), 1u) << result.transcript;
    // The scale of a chart without values: 15 at the top.
    EXPECT_NE(findText(textsOf(painted[0]), "15"), nullptr);
    for (const std::string& line : painted[0])
        EXPECT_EQ(line.find("brush #7f7f7f"), std::string::npos) << "no bar: " << line;
}

TEST(ChartLayout, ANewLayoutRedrawsTheChartAndLastsAcrossRestarts) {
    ProgramDirectory dir;
    writeTwentyPositions(dir);
    // The numbers belong to whichever window is on top. The first 105 opens the chart from the
    // list, the second opens the layout from the chart; there 103 picks the line chart, 105 is the
    // grid box and 106 accepts. After that 103 closes the chart.
    const auto result = runScript(dir, std::string(kFreshStart) + "key F3\nclick 105\nclick 105\nclick 103\ncheck "
                                                                  "105 off\nclick 106\npaint\nclick 103\nclose\n");
    ASSERT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(result.contains("end GRLAYOUT 1")) << result.transcript;
    // Both fields must have changed in the file: grid lines off is 0, and the line chart is kind
    // 3.
    EXPECT_EQ(storedField(dir, kGridOffset), 0);
    EXPECT_EQ(storedField(dir, kKindOffset), 3);
    const auto painted = paints(result);
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_TRUE(hasLineWithPen(painted[0], "pen solid 2 #000080")) << "a rising line";

    const auto restarted = runScript(dir, std::string(kRestart) + "menu 4220\ndump 103\ndump 105\nclick 2\nkey "
                                                                  "F3\nclick 105\npaint\nclick 103\nclose\n");
    ASSERT_EQ(restarted.exitStatus, 0) << restarted.transcript;
    EXPECT_TRUE(restarted.contains(R"(control 103 radio enabled visible checked "&Liniengrafik")"))
        << restarted.transcript;
    // The dump writes "checked" before the caption of a control that is on, as for the radio
    // button above, so its absence here shows that the grid stayed off.
    EXPECT_TRUE(restarted.contains(R"(control 105 checkbox enabled visible "&Gitterlinien")")) << restarted.transcript;
    ASSERT_EQ(paints(restarted).size(), 1u);
    EXPECT_TRUE(hasLineWithPen(paints(restarted)[0], "pen solid 2 #000080"));
}

// Button 2 leaves the dialog with result 0 after another kind was clicked and the grid switched
// off. Neither change may reach the settings in memory or the file, which both keep kind 1 and
// grid 1.
TEST(ChartLayout, BackKeepsTheLayoutWhateverWasClicked) {
    ProgramDirectory dir;
    const auto result =
        runScript(dir, std::string(kFreshStart) + "menu 4220\ndump 102\nclick 104\ncheck 105 off\nclick 2\n");
    ASSERT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(result.contains(R"(control 102 radio enabled visible checked "&3D-Balkengrafik")"))
        << result.transcript;
    EXPECT_TRUE(result.contains("end GRLAYOUT 0")) << result.transcript;
    EXPECT_EQ(ui::program().settings.chartKind, 1);
    EXPECT_EQ(ui::program().settings.gridLines, 1);
    EXPECT_EQ(storedField(dir, kKindOffset), 1);
    EXPECT_EQ(storedField(dir, kGridOffset), 1);
}

TEST(ChartLayout, ALayoutThatCannotBeStoredHoldsForTheRun) {
    ProgramDirectory dir;
    // A directory in the settings file's place: nothing can write it, whoever runs the test.
    std::filesystem::create_directory(dir.file("TICKORAX.CFG"));
    const auto result = runScript(dir, std::string(kFreshStart) + "menu 4220\nclick 108\nclick 106\n");
    // The expected text is one unbroken piece, which also fixes the order: the warning appears
    // while the dialog is still open, and the dialog then ends with 1, as accepted.
    EXPECT_NE(result.transcript.find(
                  "open GRLAYOUT \"Grafik-Layout einstellen...\"\n"
                  R"(box warning "Meldung an den Benutzer von TICKORA..." "Die Einstellung konnte nicht in )"
                  R"(TICKORAX.CFG gespeichert werden (an ihrer Stelle steht ein Verzeichnis) - sie gilt nur bis )"
                  R"(zum Programmende!" -> ok)"
                  "\nend GRLAYOUT 1\n"),
              std::string::npos)
        << result.transcript;
    // The kind chosen with button 108 is in force in memory although the file could not take it.
    EXPECT_EQ(ui::program().settings.chartKind, 2);
}

// The year chart has no opener of its own here: its chart window runs straight on a headless host.
class YearChart : public testing::Test {
protected:
    // Program and chart data are global and may hold what an earlier test left, so both are
    // replaced first; the settings come after that, since a new Program would overwrite them. One
    // price, for 28 February in slot 59, is enough to give the table a cell and the title its
    // year.
    void SetUp() override {
        ui::program() = ui::Program{};
        ui::program().settings = core::shippedSettings();
        chartData() = ChartData{};
        chartData().values[59] = 1.5F;
        chartData().dayTexts[59] = "28.02.95";
    }
    void TearDown() override {
        ui::program() = ui::Program{};
        chartData() = ChartData{};
    }

    // Runs the year chart, display 418, without the program around it. Runner, clock and host live
    // in this function, and the host is built last because it uses the other two. The program's
    // pointer to the host must be cleared before they go out of scope. The lines have to end by
    // closing the chart, as "click 103" does.
    static std::string run(const std::string& lines) {
        std::ostringstream transcript;
        platform::ScriptRunner runner(platform::parseScript(lines).lines, transcript);
        platform::FixedClock clock{{17, 12, 2026}};
        platform::HeadlessHost host(runner, clock);
        ui::program().host = &host;
        openChart(nullptr, 418);
        ui::program().host = nullptr;
        return transcript.str();
    }
};

TEST_F(YearChart, ItsTableHidesPrintAndLayoutUntilTheNumbersGoOff) {
    const std::string transcript =
        run("click 104\ndump 101\ndump 105\npaint\npaint\nclick 104\ndump 101\ndump 105\npaint\nclick 103\n");
    // Both dumps stand next to each other in one expected text, so the two buttons must be hidden
    // at the same moment; the second check does the same for their return.
    EXPECT_NE(transcript.find("control 101 button enabled hidden \"&Drucken\"\n"
                              "control 105 button enabled hidden \"&Layout ...\"\n"),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("control 101 button enabled visible \"&Drucken\"\n"
                              "control 105 button enabled visible \"&Layout ...\"\n"),
              std::string::npos)
        << transcript;
    // The transcript is wrapped by hand so that paints() can read it. The 0 is a filler for the
    // exit status and says nothing about the run.
    testing_support::ScriptResult result{0, transcript, {}};
    const auto painted = paints(result);
    ASSERT_EQ(painted.size(), 3u);
    // A repaint keeps the table while the numbers are on.
    EXPECT_NE(findText(textsOf(painted[0]), "1.50"), nullptr);
    EXPECT_NE(findText(textsOf(painted[1]), "1.50"), nullptr);
    EXPECT_EQ(findText(textsOf(painted[2]), "1.50"), nullptr);
    EXPECT_NE(findText(textsOf(painted[2]), "Angezeigtes Jahr: 1995"), nullptr);
    EXPECT_EQ(ui::program().chartDisplay, 0);
}

// Puts a recording printer in place for each test, so that pages can be examined as lists of
// drawing records. The installed pointer leads to a member of the fixture, so TearDown has to take
// it out again before the fixture is destroyed.
class ChartPrint : public testing::Test {
protected:
    void SetUp() override { printing::installPrinter(&printer_); }
    void TearDown() override { printing::installPrinter(nullptr); }
    platform::RecordingPrinter printer_;
};

// Compares whole texts, not parts: a page with "Differenz absolut" does not count as having
// "Differenz". The print test relies on this to tell the chart's title from the heading of its
// table.
bool pageHasText(const std::vector<platform::DrawRecord>& page, std::string_view text) {
    for (const platform::DrawRecord& record : page)
        if (const auto* t = std::get_if<platform::TextRecord>(&record); t && t->text == text)
            return true;
    return false;
}

TEST_F(ChartPrint, PrintsTheChartWithTheNumbersWhenTheyAreShown) {
    ProgramDirectory dir;
    writeTwentyPositions(dir);
    // Chart 114 is printed with its numbers, then again after 104 has switched them off; once 103
    // has closed it, 113 prints the list. That makes three jobs in this order.
    const auto result = runScript(dir, std::string(kFreshStart) +
                                           "key F3\nclick 114\nclick 104\nclick 101\nclick 104\nclick 101\nclick "
                                           "103\nclick 113\nclose\n");
    ASSERT_EQ(result.exitStatus, 0) << result.transcript;
    // Both prints of the chart write the same line to the transcript, so it is counted here, and
    // the difference between them is looked for on the recorded pages.
    const std::string chartLine = R"(print 301 "Differenz grafisch" pages=1 file="")";
    const auto lines = result.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), chartLine), 2) << result.transcript;
    // The list again once the chart is closed.
    EXPECT_TRUE(result.contains(R"(print 301 "Übersicht Kurse" pages=1 file="")")) << result.transcript;
    // The number of jobs is asserted, not just expected, because the lines below index into the
    // list.
    ASSERT_EQ(printer_.jobs().size(), 3u);
    const auto& withNumbers = printer_.jobs()[0]->pages.at(0);
    const auto& chartOnly = printer_.jobs()[1]->pages.at(0);
    EXPECT_TRUE(pageHasText(withNumbers, "Differenz absolut"));
    EXPECT_TRUE(pageHasText(withNumbers, "Differenz"));
    EXPECT_TRUE(pageHasText(chartOnly, "Differenz absolut"));
    EXPECT_FALSE(pageHasText(chartOnly, "Differenz"));
    EXPECT_FALSE(pageHasText(printer_.jobs()[2]->pages.at(0), "Differenz absolut"));
}

} // namespace
} // namespace charts::test
