// The current day, evaluation period, type filter, background and about dialogs.

#include "core/persisted_settings.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/recording_surface.h"
#include "platform/headless/script_runner.h"
#include "resources/dialogs/hingrund.h"
#include "resources/dialogs/password.h"
#include "resources/dialogs/zeitraum.h"
#include "script_fixture.h"
#include "settings/hingrund.h"
#include "settings/password.h"
#include "settings/zeitraum.h"
#include "shell/main_window.h"
#include "ui/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

using core::CalendarDay;
using testing_support::ProgramDirectory;
using testing_support::runScript;
using ui::program;

// Tests the settings dialogs in two ways. Most tests hand runScript a script of menu, type and
// click lines in a ProgramDirectory of their own, then check the transcript, the state left in
// program() and the bytes of TICKORAX.CFG. Others build a platform::Dialog on a DirectHost,
// because focus, control places and painted previews have to be read from a live dialog. program()
// is shared and outlives a run, so tests read it after runScript returns, and direct tests set the
// settings or mode they need before start().
const std::string kWarning = R"(box warning "Meldung an den Benutzer von TICKORA..." )";
const std::string kInformation = R"(box information "Information an den Benutzer von TICKORA..." )";
// Opens a second run in a directory that has already been through fresh(): the prompt then asks
// for the stored password instead of a new one.
const std::string kLogin = "type 402 Tickora-1\nclick 1\n";
// Byte positions in TICKORAX.CFG. The period takes twelve bytes, 66 to 77; the background tile
// takes two, 26 and 27.
constexpr std::size_t kPeriodOffset = 66;
constexpr std::size_t kTileOffset = 26;

// For the first run in a directory, when no password is stored yet. Later runs in the same
// directory have to begin with kLogin.
std::string fresh(const std::string& lines) {
    return std::string(testing_support::kFreshStart) + lines;
}

// Reads a 16-bit value, low byte first: the bytes CB 07 give 0x07CB, the year 1995. The casts to
// unsigned char matter, since a signed char CB would be negative and its sign bits would swamp the
// high byte. at() throws on a file that is too short instead of reading past its end.
std::int16_t fieldAt(const std::string& bytes, std::size_t offset) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes.at(offset)) |
                                     static_cast<unsigned char>(bytes.at(offset + 1)) << 8);
}

// The six values lie in the order day, month, year of the start, then of the end, so the start
// year is at 70 and the end year at 76.
core::EvaluationPeriod storedPeriod(const std::string& bytes) {
    std::int16_t v[6];
    for (std::size_t i = 0; i < 6; ++i)
        v[i] = fieldAt(bytes, kPeriodOffset + 2 * i);
    return {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}};
}

// Relies on the three fields of a date having consecutive ids: typeDate(104, "31", "12", "95")
// types 31 into 104, 12 into 105 and 95 into 106. An empty part still gives a type line, just with
// nothing after the blank.
std::string typeDate(int firstId, const char* day, const char* month, const char* year) {
    return "type " + std::to_string(firstId) + " " + day + "\ntype " + std::to_string(firstId + 1) + " " + month +
           "\ntype " + std::to_string(firstId + 2) + " " + year + "\n";
}

// Drives a dialog directly on a headless host without input.
struct DirectHost {
    // Members are built in the order they are declared. The runner takes the transcript, and the
    // host takes the runner and the clock, so both must stay below what they use.
    std::ostringstream transcript;
    platform::ScriptRunner runner{{}, transcript};
    // A fixed date keeps the results independent of the day the tests run on.
    platform::FixedClock clock{{5, 3, 1993}};
    platform::HeadlessHost host{runner, clock};
};

// Each case runs in a new directory, so a date accepted in one case cannot pass for the result of
// the next.
TEST(SettingsCurrentDay, AcceptsValidDaysOnly) {
    struct Case {
        const char *day, *month, *year;
        std::string message; // a whole transcript line
        CalendarDay currentDay;
    };
    // The day a run starts with when runScript gets no date. Refused input must leave it in place.
    const CalendarDay today{17, 12, 2026};
    const std::string refused = kWarning + R"("Das eingegebene Datum ist nicht korrekt!" -> ok)";
    const std::string accepted = kInformation + R"("Der Aktuelle Tag wurde neu eingestellt!" -> ok)";
    // Covers the leap day (29.2. exists in 1996 but not in 1993), text or nothing in the day
    // field, and the two-digit years: 93 means 1993, while 26 means 2026 and 79 means 2079. The
    // case 17.12.26 equals the starting day, so there only the message shows that it was accepted.
    const Case cases[] = {
        {"30", "2", "93", refused, today},
        {"29", "2", "93", refused, today},
        {"29", "2", "96", accepted, {29, 2, 1996}},
        {"17", "12", "26", accepted, {17, 12, 2026}},
        {"6", "3", "93", accepted, {6, 3, 1993}},
        {"1", "1", "79", accepted, {1, 1, 2079}},
        {"x", "1", "93", refused, today},
        {"", "1", "93", refused, today},
    };
    for (const Case& c : cases) {
        ProgramDirectory dir;
        // A refused date leaves the dialog open, so the script has to leave it with 107. After an
        // accepted date there is no dialog left for that click.
        const auto result = runScript(dir, fresh("menu 4060\n" + typeDate(101, c.day, c.month, c.year) + "click 1\n" +
                                                 (c.message == refused ? "click 107\n" : "")));
        EXPECT_EQ(result.exitStatus, 0) << result.transcript;
        EXPECT_TRUE(result.contains(c.message)) << c.day << "." << c.month << "." << c.year << "\n"
                                                << result.transcript;
        EXPECT_EQ(program().currentDay, c.currentDay) << c.day << "." << c.month << "." << c.year;
    }
}

TEST(SettingsCurrentDay, MovesTheDisplayedDayOffTheWeekend) {
    ProgramDirectory dir;
    // Saturday 6 March 1993 shows Monday 8 March with Friday 5 March before it.
    runScript(dir, fresh("menu 4060\n" + typeDate(101, "6", "3", "93") + "click 1\n"));
    // Only the displayed day moves. The case 6.3.93 in the test above shows that currentDay itself
    // stays on the Saturday.
    EXPECT_EQ(program().displayedDay, (CalendarDay{8, 3, 1993}));
    EXPECT_EQ(program().previousTradingDay, (CalendarDay{5, 3, 1993}));
}

// Opens the dialog three times in one run: 1.1.1990 is entered, then 110 brings back the system
// date, then 107 leaves without a change.
TEST(SettingsCurrentDay, SystemDateAndBackShowWhatTheyDo) {
    ProgramDirectory dir;
    const auto result = runScript(dir,
                                  fresh("menu 4060\ndump 103\n" + typeDate(101, "1", "1", "90") +
                                        "click 1\nmenu 4060\nclick 110\nmenu 4060\nclick 107\n"),
                                  "5.3.2004");
    // The year field shows two digits with the leading zero, so 2004 appears as 04.
    EXPECT_TRUE(result.contains("control 103 edit enabled visible \"04\"")) << result.transcript;
    EXPECT_TRUE(result.contains("end AKTTAG 1")) << result.transcript;
    EXPECT_TRUE(result.contains("end AKTTAG 0")) << result.transcript;
    // Proves both later visits at once: 110 replaced 1.1.1990 by the date given to the run, and
    // 107 left that in place.
    EXPECT_EQ(program().currentDay, (CalendarDay{5, 3, 2004}));
}

TEST(SettingsPeriod, ChecksStartEndAndOrder) {
    struct Case {
        const char *fromDay, *fromMonth, *fromYear, *toDay, *toMonth, *toYear;
        std::string message; // empty: accepted
        core::EvaluationPeriod stored;
    };
    const std::string badFrom = kWarning + R"("Der Auswertungszeitraum <VON> ist fehlerhaft!" -> ok)";
    const std::string badTo = kWarning + R"("Der Auswertungszeitraum <BIS> ist fehlerhaft!" -> ok)";
    const std::string order =
        kWarning + R"("Der Auswertungszeitraum <VON> muß kleiner Auswertungszeitraum <BIS> sein!" -> ok)";
    // A fresh start begins with the whole period, so a refused input must leave exactly this value
    // in the file and in memory.
    const core::EvaluationPeriod unchanged = core::kWholePeriod;
    // The end must be more than one day after the start: 31.1. to 1.2.93 is refused, 31.1. to
    // 2.2.93 is accepted. Years are compared after they are completed, so 99 to 00 runs from 1999
    // to 2000 and is in order, while 00 to 99 is not. With 1.1.9x and 31.4.95 both dates are bad
    // and the message names the start, which is therefore checked first.
    const Case cases[] = {
        {"31", "1", "93", "1", "2", "93", order, unchanged},
        {"31", "1", "93", "2", "2", "93", "", {{31, 1, 1993}, {2, 2, 1993}}},
        {"5", "3", "93", "5", "3", "93", order, unchanged},
        {"1", "1", "99", "1", "1", "00", "", {{1, 1, 1999}, {1, 1, 2000}}},
        {"1", "1", "00", "31", "12", "99", order, unchanged},
        {"30", "2", "93", "1", "1", "95", badFrom, unchanged},
        {"1", "1", "93", "31", "4", "95", badTo, unchanged},
        {"1", "1", "9x", "31", "4", "95", badFrom, unchanged},
        {"1", "1", "93", "1", "1", "", badTo, unchanged},
        {"1", "1", "26", "31", "12", "79", "", {{1, 1, 2026}, {31, 12, 2079}}},
    };
    for (const Case& c : cases) {
        ProgramDirectory dir;
        const std::string script = "menu 4050\n" + typeDate(101, c.fromDay, c.fromMonth, c.fromYear) +
                                   typeDate(104, c.toDay, c.toMonth, c.toYear) + "click 1\n";
        // As with the current day, a refusal keeps the dialog open and 107 is needed to get out.
        const auto result = runScript(dir, fresh(script + (c.message.empty() ? "" : "click 107\n")));
        const std::string label = std::string(c.fromDay) + "." + c.fromMonth + "." + c.fromYear + "-" + c.toDay + "." +
                                  c.toMonth + "." + c.toYear;
        EXPECT_EQ(result.exitStatus, 0) << label << "\n" << result.transcript;
        // An accepted period has no message in the table, so the dialog's end with 1 is the sign
        // of success.
        EXPECT_TRUE(result.contains(c.message.empty() ? "end ZEITRAUM 1" : c.message)) << label << "\n"
                                                                                       << result.transcript;
        // File and memory are checked separately, as a change could reach one and miss the other.
        EXPECT_EQ(storedPeriod(dir.read("TICKORAX.CFG")), c.stored) << label;
        EXPECT_EQ(program().settings.period, c.stored) << label;
    }
}

// Uses a direct dialog because it has to stay alive after the refused click to be asked for its
// focus.
TEST(SettingsPeriod, ErrorPutsTheFocusOnTheFaultyField) {
    struct Case {
        const char *from[3], *to[3];
        // Id of the field expected to have the focus: 101 is the start day, 104 the end day. When
        // only the order is wrong, the start gets it.
        int focus;
    };
    const Case cases[] = {
        {{"1", "1", "93"}, {"31", "4", "95"}, 104},
        {{"31", "4", "93"}, {"1", "1", "95"}, 101},
        {{"1", "1", "95"}, {"1", "1", "93"}, 101},
    };
    for (const Case& c : cases) {
        DirectHost direct;
        // Connects the shared program state to this case's host before the dialog starts. The host
        // lives for one pass of the loop, so the pointer is cleared at the end of the pass and
        // does not dangle.
        program().host = &direct.host;
        // Puts back the whole period whatever an earlier test left in program(), as the check
        // after the click compares against it.
        program().settings = core::shippedSettings();
        platform::Dialog dialog(direct.host, resources::zeitraumTemplate(), settings::ZEITRAUMMSGPROC);
        dialog.start();
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(dialog.userType(101 + i, c.from[i]).ok());
            ASSERT_TRUE(dialog.userType(104 + i, c.to[i]).ok());
        }
        ASSERT_TRUE(dialog.userClick(1).ok());
        EXPECT_FALSE(dialog.ended());
        EXPECT_EQ(dialog.focus(), c.focus) << c.from[0] << "." << c.from[1] << "." << c.from[2];
        EXPECT_EQ(program().settings.period, core::kWholePeriod);
        program().host = nullptr;
    }
}

TEST(SettingsPeriod, StoresTwelveBytesAndNothingElse) {
    ProgramDirectory dir;
    // The first run creates the settings file and stores the password. With that done before the
    // snapshot, the period is the only thing the second run should change.
    ASSERT_EQ(runScript(dir, fresh("")).exitStatus, 0);
    const std::string before = dir.read("TICKORAX.CFG");
    const auto result = runScript(dir, kLogin + "menu 4050\n" + typeDate(101, "1", "1", "90") +
                                           typeDate(104, "31", "12", "95") + "click 1\n");
    ASSERT_TRUE(result.contains("end ZEITRAUM 1")) << result.transcript;
    const std::string after = dir.read("TICKORAX.CFG");
    // Stops the test on a different size, because the loop below indexes both strings with the
    // same position.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        if (i < kPeriodOffset || i >= kPeriodOffset + 12) {
            // Reached for bytes outside 66 to 77 only; the six period values inside that range are
            // expected to differ.
            EXPECT_EQ(after[i], before[i]) << "byte " << i;
        }
    EXPECT_EQ(storedPeriod(after), (core::EvaluationPeriod{{1, 1, 1990}, {31, 12, 1995}}));

    // The next start shows the stored period, and "&Ganzer Zeitraum" stores the whole range again.
    const auto next = runScript(dir, kLogin + "menu 4050\ndump 103\ndump 106\nclick 110\n");
    EXPECT_TRUE(next.contains("control 103 edit enabled visible \"90\"")) << next.transcript;
    EXPECT_TRUE(next.contains("control 106 edit enabled visible \"95\"")) << next.transcript;
    EXPECT_TRUE(next.contains(kInformation + R"("Der Auswertungszeitraum wurde geändert!" -> ok)")) << next.transcript;
    // Checks that 110 wrote to the file again: before this run it held 1990 to 1995.
    EXPECT_EQ(storedPeriod(dir.read("TICKORAX.CFG")), core::kWholePeriod);
}

TEST(SettingsPeriod, UnwritableSettingsKeepThePeriodForTheRun) {
    ProgramDirectory dir;
    // A directory under the name of the settings file makes writing fail without depending on file
    // permissions, which a privileged user could bypass.
    std::filesystem::create_directory(dir.file("TICKORAX.CFG"));
    const auto result = runScript(
        dir, fresh("menu 4050\n" + typeDate(101, "1", "1", "90") + typeDate(104, "31", "12", "95") + "click 1\n"));
    EXPECT_TRUE(result.contains(
        kWarning +
        R"("Die Einstellung konnte nicht in TICKORAX.CFG gespeichert werden (an ihrer Stelle steht ein Verzeichnis) - )"
        R"(sie gilt nur bis zum Programmende!" -> ok)"))
        << result.transcript;
    // No success after the failure.
    EXPECT_FALSE(result.contains("Der Auswertungszeitraum wurde geändert!")) << result.transcript;
    // The new period still counts in memory for the rest of the run, although nothing was saved.
    EXPECT_EQ(program().settings.period, (core::EvaluationPeriod{{1, 1, 1990}, {31, 12, 1995}}));
}

// The period already is the whole range when 110 is clicked. Since the file cannot be written,
// each attempt to store leaves a warning, and counting the warnings counts the attempts. Skipping
// the write for an unchanged value would give one instead of two.
TEST(SettingsPeriod, WholePeriodIsStoredEvenWhenAlreadySet) {
    ProgramDirectory dir;
    std::filesystem::create_directory(dir.file("TICKORAX.CFG"));
    // The password cannot be stored either; the second warning comes from the period.
    const auto result = runScript(dir, fresh("menu 4050\nclick 110\n"));
    const auto lines = result.lines();
    const auto cannotStore = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("konnte nicht in TICKORAX.CFG gespeichert werden") != std::string::npos;
    });
    EXPECT_EQ(cannotStore, 2) << result.transcript;
    EXPECT_TRUE(result.contains("end ZEITRAUM 1")) << result.transcript;
    EXPECT_EQ(program().settings.period, core::kWholePeriod);
}

TEST(SettingsTypeFilter, ChoosesOrKeepsTheType) {
    struct Case {
        std::string script;
        std::string filter;
    };
    // 115 takes the checked type over; 117 and closing the dialog drop it. The last two cases open
    // the dialog twice: one goes back to ALL through 101, the other picks MUV and then abandons a
    // different choice, so MUV must remain.
    const Case cases[] = {
        {"menu 4100\nclick 102\nclick 117\n", "ALL"},
        {"menu 4100\nclick 102\nclose\n", "ALL"},
        {"menu 4100\nclick 102\nclick 115\n", "AKT"},
        {"menu 4100\nclick 114\nclick 115\n", "SON"},
        {"menu 4100\nclick 108\nclick 115\nmenu 4100\nclick 101\nclick 115\n", "ALL"},
        {"menu 4100\nclick 110\nclick 115\nmenu 4100\nclick 103\nclick 117\n", "MUV"},
    };
    for (const Case& c : cases) {
        ProgramDirectory dir;
        const auto result = runScript(dir, fresh(c.script));
        EXPECT_EQ(result.exitStatus, 0) << result.transcript;
        EXPECT_EQ(program().typeFilter, c.filter) << c.script;
    }
}

TEST(SettingsTypeFilter, OpensWithTheCurrentTypeChecked) {
    ProgramDirectory dir;
    // The first opening shows 101 checked and selects 105. The second shows the stored choice,
    // moves the check to 103 and leaves by 117.
    const auto result =
        runScript(dir, fresh("menu 4100\ndump 101\nclick 105\nclick 115\nmenu 4100\ndump 101\ndump 105\n"
                             "click 103\ndump 105\ndump 103\nclick 117\n"));
    const auto lines = result.lines();
    EXPECT_TRUE(result.contains("control 101 radio enabled visible checked \"A&lle Typen\"")) << result.transcript;
    // The same control without "checked": this comes from the second opening, after 105 was taken
    // over.
    EXPECT_TRUE(result.contains("control 101 radio enabled visible \"A&lle Typen\"")) << result.transcript;
    EXPECT_TRUE(result.contains("control 105 radio enabled visible checked \"Warenterminmarkt (WA&T)\""))
        << result.transcript;
    // Clicking 103 must also clear 105, as one radio button is checked at a time.
    EXPECT_TRUE(result.contains("control 105 radio enabled visible \"Warenterminmarkt (WA&T)\"")) << result.transcript;
    EXPECT_TRUE(result.contains("control 103 radio enabled visible checked \"Aktienindex (AK&I)\""))
        << result.transcript;
    // Leaving by 117 discards the click on 103, so the type of button 105 stays in force.
    EXPECT_EQ(program().typeFilter, "WAT");
}

// Follows one choice through the file, the painting of the main window and a second start.
TEST(SettingsBackground, ChoiceIsStoredRestoredAndPainted) {
    ProgramDirectory dir;
    const auto first = runScript(dir, fresh("menu 4230\ndump 113\nclick 107\nclick 1\n"));
    EXPECT_TRUE(first.contains("control 113 radio enabled visible checked \"\"")) << first.transcript;
    EXPECT_TRUE(first.contains("end HINGRUND 1")) << first.transcript;
    // Button 107 stands for tile 7. The file holds the tile number, not the id of the button.
    EXPECT_EQ(fieldAt(dir.read("TICKORAX.CFG"), kTileOffset), 7);

    platform::RecordingSurface surface;
    // Paints from the settings the first run left in program(), so this has to come before the
    // second run.
    shell::paintMainWindow(surface, {0, 0, 64, 200});
    const auto tiles = surface.only<platform::BitmapRecord>();
    ASSERT_FALSE(tiles.empty());
    EXPECT_EQ(tiles.front().name, "gruen");

    // This run gets the choice from the file alone: 107 is now checked and 113 no longer is. It
    // leaves by 2, and the file must still hold 7 afterwards.
    const auto second = runScript(dir, kLogin + "menu 4230\ndump 107\ndump 113\nclick 2\n");
    EXPECT_TRUE(second.contains("control 107 radio enabled visible checked \"\"")) << second.transcript;
    EXPECT_TRUE(second.contains("control 113 radio enabled visible \"\"")) << second.transcript;
    EXPECT_TRUE(second.contains("end HINGRUND 0")) << second.transcript;
    EXPECT_EQ(fieldAt(dir.read("TICKORAX.CFG"), kTileOffset), 7);
}

TEST(SettingsBackground, PreviewsAndButtonsSitAtTheirPlaces) {
    DirectHost direct;
    // The expected check on tile 2 below depends on the shipped settings, not on what an earlier
    // test chose.
    program().settings = core::shippedSettings();
    platform::Dialog dialog(direct.host, resources::hingrundTemplate(), settings::HINGRUNDMSGPROC);
    dialog.start();
    platform::RecordingSurface surface;
    dialog.paint(surface);
    const auto previews = surface.only<platform::BitmapRecord>();
    // Indexed by tile number, not by position in the dialog: tile 2 is "bank", tile 7 is "gruen".
    const char* const kNames[] = {"blau", "buch",  "bank",  "diagonal", "punkte", "rot",
                                  "gelb", "gruen", "linie", "farben",   "grau",   "weiss"};
    // Previews are matched with kBackgroundChoices by position, so the counts must agree before
    // the loop indexes both.
    ASSERT_EQ(previews.size(), resources::kBackgroundChoices.size());
    for (std::size_t i = 0; i < previews.size(); ++i) {
        const resources::BackgroundChoice& choice = resources::kBackgroundChoices[i];
        EXPECT_EQ(previews[i].name, kNames[choice.tile]);
        EXPECT_EQ(previews[i].x, choice.previewX);
        EXPECT_EQ(previews[i].y, choice.previewY);
        // Rect takes left, top, right and bottom, so the button is 15 units wide and high.
        EXPECT_EQ(dialog.controlRect(choice.buttonId),
                  (platform::Rect{choice.buttonX, choice.buttonY, choice.buttonX + 15, choice.buttonY + 15}));
        // Demands the check on tile 2 and its absence on the others, so a second checked button
        // would fail too.
        EXPECT_EQ(dialog.isChecked(choice.buttonId), choice.tile == 2) << choice.buttonId;
    }
}

TEST(SettingsPasswordDialog, ModeSetsCaptionAndFields) {
    struct Case {
        std::int16_t mode;
        const char* caption;
        bool oldShown;
    };
    // One dialog serves both purposes: 401 asks for the old and the new password, 402 for the new
    // one only.
    const Case cases[] = {{401, "Passwort ändern", true}, {402, "Passwort neu definieren", false}};
    for (const Case& c : cases) {
        DirectHost direct;
        // Must be set before start(), since the dialog picks its caption and its visible fields
        // from it there.
        program().dialogMode = c.mode;
        platform::Dialog dialog(direct.host, resources::passwordTemplate(), settings::PASSWORDMSGPROC);
        dialog.start();
        EXPECT_EQ(dialog.caption(), c.caption);
        EXPECT_EQ(dialog.isVisible(105), c.oldShown);
        EXPECT_EQ(dialog.isVisible(107), c.oldShown);
        EXPECT_EQ(dialog.text(106), "Bitte neues Passwort eingeben");
        if (c.oldShown) {
            EXPECT_EQ(dialog.text(105), "Bitte altes Passwort eingeben");
        }
        // The focus goes to the first field to be filled: the old password when it is shown,
        // otherwise the new one.
        EXPECT_EQ(dialog.focus(), c.oldShown ? 107 : 104);
    }
}

// Opens the dialog twice, since the button and the closing of the window end it with different
// results, 1 and 0.
TEST(SettingsAbout, ZurueckEndsWithOneClosingWithZero) {
    ProgramDirectory dir;
    const auto result = runScript(dir, fresh("menu 5050\nclick 1\nmenu 5050\nclose\n"));
    EXPECT_TRUE(result.contains("open ABOUT \"Über TICKORA...\"")) << result.transcript;
    EXPECT_TRUE(result.contains("end ABOUT 1")) << result.transcript;
    EXPECT_TRUE(result.contains("end ABOUT 0")) << result.transcript;
}

} // namespace
