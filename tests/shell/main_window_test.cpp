// The main window's commands, preconditions and toggles, through scripted runs of the whole program.

#include "core/persisted_settings.h"
#include "core/settings_store.h"
#include "platform/dialog_template.h"
#include "platform/keys.h"
#include "positions/position_file.h"
#include "resources/menu.h"
#include "script_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using testing_support::kFreshStart;
using testing_support::kRestart;
using testing_support::ProgramDirectory;
using testing_support::runScript;

// Beginnings of transcript lines: the kind of box and its title, with a trailing blank. A test
// appends the quoted message and the answer.
const std::string kWarning = R"(box warning "Meldung an den Benutzer von TICKORA..." )";
const std::string kQuestion = R"(box question "Abfrage an den Benutzer von TICKORA..." )";
// Built from kQuestion, so it must stay below it: constants in a file are initialised in the order
// in which they stand.
const std::string kEndQuestion = kQuestion + R"("Wollen Sie das Programm wirklich beenden?")";

// Puts the lines of a first start ahead of the commands, since a script is played from the top and
// the start comes before the main window takes commands.
std::string withStart(const std::string& lines) {
    return std::string(kFreshStart) + lines;
}

// A record filled with zero bytes, with the name at offset 0 and "AKT Aktie" at offset 26. Both
// replacements are as long as what they replace (5 and 9 bytes), so the record keeps its size.
std::string onePosition() {
    std::string record(positions::kPositionRecordSize, '\0');
    record.replace(0, 5, "ALPHA");
    record.replace(26, 9, "AKT Aktie");
    return record;
}

TEST(MainWindowCommands, PreconditionsShowTheirMessages) {
    struct Case {
        const char* script;
        std::string expected;
    };
    // Menu numbers and keys are mixed on purpose of coverage: a key has to run into the same check
    // as a menu item.
    const Case cases[] = {
        {"menu 1100\n", kWarning + R"("Es ist kein Eintrag vorhanden!" -> ok)"},
        {"key F4\n", kWarning + R"("Es ist kein Eintrag vorhanden!" -> ok)"},
        {"key Ctrl+F1\n", kWarning + R"("Es ist kein Eintrag vorhanden!" -> ok)"},
        {"menu 3050\n", kWarning + R"("Es ist kein Eintrag vorhanden!" -> ok)"},
        {"menu 5150\n", kWarning + R"("Die Hilfedatei tickorax.html wurde weder im Programmverzeichnis noch beim Programm gefunden!" -> ok)"},
    };
    for (const Case& c : cases) {
        // A new, empty directory for each case, so that no entry exists and each run is a first
        // start.
        ProgramDirectory dir;
        const auto result = runScript(dir, withStart(c.script));
        EXPECT_EQ(result.exitStatus, 0) << result.transcript;
        EXPECT_TRUE(result.contains(c.expected)) << c.script << result.transcript;
    }
}

TEST(MainWindowCommands, DepotFileWithoutDepotAsksToChooseOne) {
    ProgramDirectory dir;
    // The file exists but holds no depot, and this leads to a different message from the one for
    // missing entries.
    dir.write("depdef.000", "");
    const auto result = runScript(dir, withStart("menu 3100\n"));
    EXPECT_TRUE(result.contains(kWarning + R"("Bitte erst Depot definieren bzw. auswählen!" -> ok)"))
        << result.transcript;
}

TEST(MainWindowCommands, PositionsPresentPassTheCheck) {
    ProgramDirectory dir;
    // One record is enough to pass the check that turns menu 1100 away in an empty directory; the
    // list of prices opens instead.
    dir.write("aktdef.000", onePosition());
    const auto result = runScript(dir, withStart("menu 1100\n"));
    EXPECT_EQ(result.transcript.find("Es ist kein Eintrag vorhanden!"), std::string::npos) << result.transcript;
    EXPECT_TRUE(result.contains(R"(open AKTUEB "Übersicht über Kurswerte...")")) << result.transcript;
}

TEST(MainWindowCommands, EndingAsksFirstAndAltF4AlwaysMeansEnd) {
    ProgramDirectory dir;
    // Cancel keeps the program running: the next command still runs.
    auto result = runScript(dir, withStart("answer cancel\nkey Alt+F4\nmenu 1100\n"));
    // The script gives the answer before the key that raises the question, so it is ready when the
    // box appears.
    ASSERT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(result.contains(kEndQuestion + " -> cancel")) << result.transcript;
    // The directory has no positions, so this message is the trace that menu 1100 ran after the
    // cancelled end.
    EXPECT_NE(result.transcript.find("Es ist kein Eintrag vorhanden!"), std::string::npos) << result.transcript;

    // OK ends it: a further line is left over, which the runner reports.
    result = runScript(dir, std::string(kRestart) + "answer ok\nmenu 1200\nmenu 1100\n");
    EXPECT_TRUE(result.contains(kEndQuestion + " -> ok")) << result.transcript;
    // Here the missing message is the proof: menu 1100 stood behind the confirmed end and was not
    // carried out.
    EXPECT_EQ(result.transcript.find("Es ist kein Eintrag vorhanden!"), std::string::npos) << result.transcript;
}

TEST(MainWindowCommands, TogglesAreStoredAndSurviveARestart) {
    ProgramDirectory dir;
    // Both switches are on in the shipped settings, so one command each turns them off.
    ASSERT_EQ(runScript(dir, withStart("menu 4250\nmenu 4240\n")).exitStatus, 0);
    const std::string bytes = dir.read(core::kSettingsFileName);
    // Checked first because substr throws if the file is shorter than the position asked for.
    ASSERT_GE(bytes.size(), core::kSettingsBlockSize);
    EXPECT_EQ(bytes.substr(58, 4), std::string(4, '\0')); // confirmationMessages, dialogBackground

    // Read back through the loader as well, so that the stored bytes and their meaning are both
    // covered.
    const auto settings = core::loadSettings(core::DataDir(dir.path())).settings;
    EXPECT_EQ(settings.confirmationMessages, 0);
    EXPECT_EQ(settings.dialogBackground, 0);

    // Toggling once more switches them back on.
    ASSERT_EQ(runScript(dir, std::string(kRestart) + "menu 4250\n").exitStatus, 0);
    // This run starts from the stored 0; had the switch not survived the restart, toggling would
    // have given 0 again.
    EXPECT_EQ(core::loadSettings(core::DataDir(dir.path())).settings.confirmationMessages, 1);
}

TEST(MainWindowCommands, UnwritableSettingsFileWarnsAndKeepsTheValueForTheRun) {
    ProgramDirectory dir;
    // A directory in the file's place cannot be opened for writing, not even by root.
    std::filesystem::create_directory(dir.file(core::kSettingsFileName));
    const auto result = runScript(dir, withStart("menu 4250\n"));
    // The message has to name both the cause and the consequence: the switch is changed in memory
    // but lost at the end of the program.
    EXPECT_TRUE(result.contains(kWarning + "\"Die Einstellung konnte nicht in TICKORAX.CFG gespeichert werden (an "
                                           "ihrer Stelle steht ein Verzeichnis) - sie gilt nur bis zum "
                                           "Programmende!\" -> ok"))
        << result.transcript;
}

TEST(MainWindowStart, FreshStartAsksForAPasswordAndConvertsOldPositions) {
    ProgramDirectory dir;
    // An old record of 3 + 23 + 9 + 17 = 52 bytes, with "AKT Aktie" at offset 26 as in the present
    // format. The zero bytes are added as counted strings, since a plain literal would end at the
    // first one.
    dir.write("aktdef.000", std::string("OLD") + std::string(23, '\0') + "AKT Aktie" + std::string(17, '\0'));
    const auto result = runScript(dir, withStart(""));
    EXPECT_TRUE(result.contains(kWarning + "\"Sie haben noch kein Passwort vergeben. Bitte definieren Sie Ihr "
                                           "persönliches Passwort!\" -> ok"))
        << result.transcript;
    // One old record in, one record of the present size out.
    EXPECT_EQ(dir.read("aktdef.000").size(), positions::kPositionRecordSize);
}

TEST(MainWindowStart, FreshStartConvertsOldDepotEntriesOnceAndMakesTheirDepotCurrent) {
    ProgramDirectory dir;
    // An old entry of 26 + 14 + 4 + 14 + 4 = 62 bytes. The explicit length 4 keeps the zero bytes
    // behind \x07, which would otherwise end the string.
    const std::string oldEntry = "ALPHA" + std::string(21, '\0') + "05039300012345" + std::string("\x07\0\0\0", 4) +
                                 std::string(14, '0') + std::string(4, '\0');
    dir.write("AKTDEP.000", oldEntry);
    auto result = runScript(dir, withStart("menu 3050\n"));
    // Neither message may appear: the converted depot must be the current one and hold an entry
    // within the same run, without the user choosing it.
    EXPECT_EQ(result.transcript.find("Bitte erst Depot"), std::string::npos) << result.transcript;
    EXPECT_EQ(result.transcript.find("Es ist kein Eintrag"), std::string::npos) << result.transcript;
    EXPECT_EQ(dir.read("11111111.111").size(), 298u);
    // The old file has to go once it is converted, so that its entries are not taken over a second
    // time.
    EXPECT_FALSE(std::filesystem::exists(dir.file("AKTDEP.000")));

    // With a password stored no conversion runs.
    dir.write("AKTDEP.000", oldEntry);
    // kRestart starts with the password left by the first run, which is what rules the conversion
    // out, even though an old file is there again.
    result = runScript(dir, std::string(kRestart));
    EXPECT_EQ(dir.read("AKTDEP.000"), oldEntry) << result.transcript;
    // An unchanged size shows that the entry was not appended to the depot a second time.
    EXPECT_EQ(dir.read("11111111.111").size(), 298u);
}

// The key an item shows after its tab is the key that the accelerator table gives it.
TEST(MainWindowMenu, ShownKeysAreTheAcceleratorsAndAltF4EndsTheProgram) {
    const auto menu = resources::mainMenu();
    const std::vector<std::string> titles{
        "&Kursverwaltung ", "&QuickInfo ", "&Depotverwaltung ", "&Adressen ", "E&xtra ", "&Einstellungen ", "&Hilfe "};
    // Stops the test on a mismatch, because the loop below indexes `titles` by the menu's
    // position.
    ASSERT_EQ(menu.size(), titles.size());
    std::map<int, platform::Key> shown;
    std::set<int> ids;
    std::set<int> checked;
    for (std::size_t p = 0; p < menu.size(); ++p) {
        EXPECT_EQ(menu[p].title, titles[p]);
        ASSERT_FALSE(menu[p].items.empty());
        EXPECT_TRUE(menu[p].items.front().separator) << menu[p].title;
        for (const platform::MenuItem& item : menu[p].items) {
            if (item.separator)
                continue;
            // The set spans all menus, so a command number used twice is caught even if the items
            // are in different menus.
            EXPECT_TRUE(ids.insert(item.id).second) << item.id;
            if (item.checked)
                checked.insert(item.id);
            EXPECT_LE(platform::mnemonicCount(item.text), 1) << item.text;
            const auto tab = item.text.find('\t');
            if (tab == std::string::npos)
                continue;
            // The part behind the tab must be a key that parseKey understands, as it is compared
            // as a key and not as text.
            const auto key = platform::parseKey(item.text.substr(tab + 1));
            ASSERT_TRUE(key) << item.text;
            shown[item.id] = *key;
        }
    }
    EXPECT_EQ(ids.size(), 60u);
    // The two items checked from the outset are the switches that the shipped settings have on.
    EXPECT_EQ(checked, (std::set<int>{4240, 4250}));

    const auto accelerators = resources::mainAccelerators();
    // Needed beside the comparison of the maps: two accelerators for one command would fall
    // together into one map entry and go unnoticed there.
    EXPECT_EQ(accelerators.size(), shown.size());
    std::map<int, platform::Key> table;
    for (const platform::Accelerator& accelerator : accelerators)
        table[accelerator.command] = accelerator.key;
    // Equal maps work in both directions: no item shows a key that does nothing, and no
    // accelerator is missing from the menu.
    EXPECT_EQ(table, shown);

    const platform::Key altF4{platform::KeyCode::F4, 0, false, true};
    // Alt+F4 occurs for two commands, 1200 and 3060, so the order of the table matters: the first
    // match must be 1200, which ends the program.
    const auto first = std::find_if(accelerators.begin(), accelerators.end(),
                                    [&](const platform::Accelerator& a) { return a.key == altF4; });
    ASSERT_NE(first, accelerators.end());
    EXPECT_EQ(first->command, 1200);
    // Item 3060 shows the same key all the same, which is why the maps above go by command and not
    // by key.
    EXPECT_EQ(shown.at(3060), altF4);
}

} // namespace
