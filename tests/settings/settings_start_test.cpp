// The password at start, its definition, change and reset, through scripted runs of the whole program.

#include "script_fixture.h"
#include "ui/program.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::ProgramDirectory;
using testing_support::runScript;

// Plays the password's life through whole program runs. The first run in a directory asks for a
// new password, later runs in the same directory ask for the stored one, and what passes between
// them is the settings file. Tests therefore call runScript several times on one ProgramDirectory
// and judge by transcript lines and exit status. The order of the runs matters: a login makes
// sense only after a run that defined a password or accepted the standard one.
const std::string kWarning = R"(box warning "Meldung an den Benutzer von TICKORA..." )";
const std::string kInformation = R"(box information "Information an den Benutzer von TICKORA..." )";
const std::string kNoPasswordYet =
    kWarning + R"("Sie haben noch kein Passwort vergeben. Bitte definieren Sie Ihr persönliches Passwort!" -> ok)";
const std::string kWrongPassword = kWarning + R"("Das aktuelle Passwort wurde nicht korrekt angegeben!" -> ok)";
const std::string kWrongOldPassword = kWarning + R"("Das Alte Passwort wurde nicht korrekt angegeben!" -> ok)";
const std::string kBadInput = kWarning + R"("Eingabe ist fehlerhaft!" -> ok)";
// HALMEK is the standard password as long as tickora.ini does not name another.
const std::string kStandardHalmek = kInformation + R"("Das Standard-Passwort <HALMEK> wurde generiert!" -> ok)";
const std::string kProgramEnded = "the program has ended";

// Answers the request for a new password in the first run of a directory.
std::string define(const std::string& password) {
    return "type 104 " + password + "\nclick 1\n";
}

// Answers the prompt of a later run. A wrong password leaves the prompt open, so several logins
// can follow one another in a script.
std::string login(const std::string& password) {
    return "type 402 " + password + "\nclick 1\n";
}

// Checks the kFreshStart script that other tests put before their own lines: it must get past the
// password and reach the menu.
TEST(SettingsStart, SharedFreshStartDefinesAPassword) {
    ProgramDirectory dir;
    const auto result = runScript(dir, std::string(testing_support::kFreshStart) + "menu 5050\nclick 1\n");
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(result.contains(kNoPasswordYet)) << result.transcript;
    EXPECT_TRUE(result.contains("end PASSWORD 1")) << result.transcript;
    EXPECT_TRUE(result.contains("end ABOUT 1")) << result.transcript;
}

// Each case: a first run on a fresh directory, then a second run; what the second run must show.
TEST(SettingsStart, PasswordFlowsAcrossARestart) {
    struct Case {
        const char* name;
        std::string first;
        std::string second;
        // Lines that must occur somewhere in the second transcript; their order is not checked.
        std::vector<std::string> secondShows;
        int secondExit;
    };
    // In the 24-character case 26 letters are typed and a to x remain, so the login with those 24
    // succeeds and the dump shows 24 stars. In "change needs the old password" only field 107 is
    // typed again after the refusal, so the dialog must have kept "Neu" in 104. 401 ends the
    // program at the prompt with status 3, and the menu line after it finds no program to act on.
    const Case cases[] = {
        {"defined password opens",
         define("Geheim"),
         login("Geheim") + "menu 5050\nclick 1\n",
         {"open PWABFRAG \"Passwort abfragen...\"", "end PWABFRAG 1", "end ABOUT 1"},
         0},
        {"case matters",
         define("Geheim"),
         login("geheim") + login("GEHEIM") + login("Geheim"),
         {kWrongPassword, "end PWABFRAG 1"},
         0},
        {"declined definition gives the standard password",
         "click 103\n",
         login("halmek") + login("HALMEK"),
         {kWrongPassword, "end PWABFRAG 1"},
         0},
        {"closing the definition gives the standard password", "close\n", login("HALMEK"), {"end PWABFRAG 1"}, 0},
        {"program end leaves before the main loop",
         define("Geheim"),
         "type 402 x\nclick 401\nmenu 5050\n",
         {"end PWABFRAG 0"},
         3},
        {"prompt cannot be closed or escaped",
         define("Geheim"),
         "key Escape\n" + login("Geheim"),
         {"end PWABFRAG 1"},
         0},
        {"24 characters are kept, a 25th cannot be typed",
         define("abcdefghijklmnopqrstuvwxyz"),
         login("abcdefghijklmnopqrstuvwx") + "menu 4150\ntype 107 abcdefghijklmnopqrstuvwxyz\ndump 107\nclick 103\n",
         {"end PWABFRAG 1", "control 107 edit enabled visible \"************************\""},
         0},
        {"change needs the old password",
         define("Alt"),
         login("Alt") + "menu 4150\ntype 107 alt\ntype 104 Neu\nclick 1\ntype 107 Alt\nclick 1\n",
         {kWrongOldPassword, "end PASSWORD 1"},
         0},
        {"empty new password is refused",
         define("Alt"),
         login("Alt") + "menu 4150\ntype 107 Alt\nclick 1\nclick 103\n",
         {kBadInput, "end PASSWORD 0"},
         0},
        {"standard password command", define("Alt"), login("Alt") + "menu 4200\n", {kStandardHalmek}, 0},
    };
    for (const Case& c : cases) {
        ProgramDirectory dir;
        const auto first = runScript(dir, c.first);
        // The second run builds on this one, so a failure here ends the test.
        ASSERT_EQ(first.exitStatus, 0) << c.name << "\n" << first.transcript;
        ASSERT_TRUE(first.contains(kNoPasswordYet)) << c.name << "\n" << first.transcript;
        const auto second = runScript(dir, c.second);
        EXPECT_EQ(second.exitStatus, c.secondExit) << c.name << "\n" << second.transcript;
        // Holds for the declined and the closed definition too: the standard password counts as a
        // defined one.
        EXPECT_FALSE(second.contains(kNoPasswordYet)) << c.name;
        for (const std::string& line : c.secondShows)
            EXPECT_TRUE(second.contains(line)) << c.name << ": " << line << "\n" << second.transcript;
        if (c.secondExit != 0) {
            // Searched as part of the text, since the phrase need not fill a transcript line.
            EXPECT_NE(second.transcript.find(kProgramEnded), std::string::npos) << c.name << "\n" << second.transcript;
        }
    }
}

// What a third run accepts after the second changed the password.
TEST(SettingsStart, ChangedPasswordsLast) {
    struct Case {
        const char* name;
        std::string second;
        std::string acceptedAfter;
        std::string refusedAfter;
    };
    // The failed change leaves the dialog by 103, and the old password must then still open the
    // program.
    const Case cases[] = {
        {"change", login("Alt") + "menu 4150\ntype 107 Alt\ntype 104 Neu\nclick 1\n", "Neu", "Alt"},
        {"failed change keeps the old", login("Alt") + "menu 4150\ntype 107 Falsch\ntype 104 Neu\nclick 1\nclick 103\n",
         "Alt", "Neu"},
        {"standard password", login("Alt") + "menu 4200\n", "HALMEK", "Alt"},
    };
    for (const Case& c : cases) {
        ProgramDirectory dir;
        ASSERT_EQ(runScript(dir, define("Alt")).exitStatus, 0);
        const auto second = runScript(dir, c.second);
        ASSERT_EQ(second.exitStatus, 0) << c.name << "\n" << second.transcript;
        // The refused password has to come first, because the accepted one closes the prompt and a
        // later wrong one would no longer be tested.
        const auto third = runScript(dir, login(c.refusedAfter) + login(c.acceptedAfter));
        EXPECT_EQ(third.exitStatus, 0) << c.name << "\n" << third.transcript;
        EXPECT_TRUE(third.contains(kWrongPassword)) << c.name << "\n" << third.transcript;
        EXPECT_TRUE(third.contains("end PWABFRAG 1")) << c.name << "\n" << third.transcript;
    }
}

TEST(SettingsStart, ConfiguredStandardPasswordIsNamedAndUsed) {
    ProgramDirectory dir;
    // Has to exist before the first run, where declining the definition generates the standard
    // password.
    dir.write("tickora.ini", "[tickora]\nstandardPassword=Hausbank7\n");
    const auto first = runScript(dir, "click 103\n");
    EXPECT_TRUE(first.contains(kInformation + R"("Das Standard-Passwort <Hausbank7> wurde generiert!" -> ok)"))
        << first.transcript;
    // HALMEK must now be refused, which shows that the configured password replaces it instead of
    // being added.
    const auto second = runScript(dir, login("HALMEK") + login("Hausbank7"));
    EXPECT_TRUE(second.contains(kWrongPassword)) << second.transcript;
    EXPECT_TRUE(second.contains("end PWABFRAG 1")) << second.transcript;
}

TEST(SettingsStart, TypedPasswordsAppearNowhere) {
    // Unusual spellings, so that a match in a file or transcript can hardly be chance.
    const std::string first = "Kl4rtext-Erst";
    const std::string second = "Kl4rtext-Zweit";
    ProgramDirectory dir;
    const auto define1 = runScript(dir, define(first));
    // The dump without an id comes while both passwords stand in their fields, before the click
    // that takes them over.
    const auto change =
        runScript(dir, login(first) + "menu 4150\ntype 107 " + first + "\ntype 104 " + second + "\ndump\nclick 1\n");
    ASSERT_TRUE(change.contains("end PASSWORD 1")) << change.transcript;
    const std::string settings = dir.read("TICKORAX.CFG");
    // An empty file would pass the searches below without proving anything.
    ASSERT_FALSE(settings.empty());
    for (const std::string& password : {first, second}) {
        EXPECT_EQ(settings.find(password), std::string::npos);
        EXPECT_EQ(define1.transcript.find(password), std::string::npos);
        EXPECT_EQ(change.transcript.find(password), std::string::npos);
    }
    // Goes through the whole directory, so a password written to some other file is found as well.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        for (const std::string& password : {first, second})
            EXPECT_EQ(dir.read(entry.path().filename().string()).find(password), std::string::npos) << entry.path();
}

TEST(SettingsStart, UnwritableSettingsKeepThePasswordForTheRun) {
    ProgramDirectory dir;
    // The directory takes the place of the settings file, so neither the definition nor the change
    // can be saved.
    std::filesystem::create_directory(dir.file("TICKORAX.CFG"));
    // Both steps happen in one run, because the password "Geheim" exists in memory only.
    const auto result = runScript(dir, define("Geheim") + "menu 4150\ntype 107 Geheim\ntype 104 Neu\nclick 1\n");
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    const std::string cannotStore =
        kWarning +
        R"("Die Einstellung konnte nicht in TICKORAX.CFG gespeichert werden (an ihrer Stelle steht ein Verzeichnis) - )"
        R"(sie gilt nur bis zum Programmende!" -> ok)";
    EXPECT_TRUE(result.contains(cannotStore)) << result.transcript;
    EXPECT_TRUE(result.contains("end PASSWORD 1")) << result.transcript;
    // The old password was checked against the one held in memory, so the failed save must not
    // make it count as wrong.
    EXPECT_FALSE(result.contains(kWrongOldPassword)) << result.transcript;
}

} // namespace
