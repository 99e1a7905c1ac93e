// Help asked for from the running program: the browser is started on the help file at the right section.

#include "core/help_file.h"
#include "platform/clock.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script_runner.h"
#include "script_fixture.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using testing_support::kFreshStart;
using testing_support::ProgramDirectory;
using testing_support::runScript;

// The line as the transcript shows it, with the answer given to the box after the arrow.
const std::string kNoHelp =
    R"(box warning "Meldung an den Benutzer von TICKORA..." "Die Hilfedatei tickorax.html wurde weder im Programmverzeichnis noch beim Programm gefunden!" -> ok)";

// Uses core::helpAddress itself, so the tests here check which file and topic are opened, not how
// the address is encoded.
std::string launchOf(const ProgramDirectory& dir, const std::string& file, int topic) {
    return "launch \"xdg-open\" \"" + core::helpAddress(dir.file(file), topic) + "\"";
}

TEST(HelpRequest, MenuKeyAndDialogButtonsOpenTheirSection) {
    const struct {
        const char* script;
        int topic;
    } cases[] = {
        {"key F1\n", core::kHelpContents},           {"menu 5150\n", 2}, {"menu 5400\n", 106},
        {"key Ctrl+A\nclick 108\nclick 107\n", 502}, // the current day's "Hilfe"
        {"key Ctrl+H\nclick 114\nclick 2\n", 510},   // the background's, which opens the file itself
    };
    for (const auto& c : cases) {
        // A directory of its own for each case keeps anything one script leaves behind from the
        // next.
        ProgramDirectory dir;
        // Written with a capital T: the lookup has to find it in this spelling, and the launch
        // line has to carry the name as it is on disk.
        dir.write("Tickorax.html", "<!DOCTYPE html>");
        const auto result = runScript(dir, std::string(kFreshStart) + c.script);
        EXPECT_EQ(result.exitStatus, 0) << result.transcript;
        EXPECT_TRUE(result.contains(launchOf(dir, "Tickorax.html", c.topic))) << c.script << result.transcript;
        EXPECT_FALSE(result.contains(kNoHelp)) << c.script;
    }
}

TEST(HelpRequest, WithoutAHelpFileTheUserIsToldExceptWhereTheDialogKeepsQuiet) {
    ProgramDirectory dir;
    const auto told = runScript(dir, std::string(kFreshStart) + "key Ctrl+A\nclick 108\nclick 107\n");
    EXPECT_TRUE(told.contains(kNoHelp)) << told.transcript;

    // The same two clicks as in the menu test, in a fresh directory that has no help file either.
    ProgramDirectory other;
    const auto quiet = runScript(other, std::string(kFreshStart) + "key Ctrl+H\nclick 114\nclick 2\n");
    EXPECT_EQ(quiet.exitStatus, 0) << quiet.transcript;
    // Looks for the single word and not for the whole of kNoHelp, so a differently worded message
    // about the file would be noticed too.
    EXPECT_EQ(quiet.transcript.find("Hilfedatei"), std::string::npos) << quiet.transcript;
    EXPECT_EQ(quiet.transcript.find("launch"), std::string::npos) << quiet.transcript;
}

// A desktop where no browser starts.
class HostWithoutBrowser : public platform::HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    // Returning false tells the caller that nothing was opened, which leads to the warning checked
    // below.
    bool showDocument(const std::string&) override { return false; }
};

TEST(HelpRequest, WithoutABrowserTheWarningNamesTheHelpFile) {
    ProgramDirectory dir;
    dir.write("Tickorax.html", "<!DOCTYPE html>");
    std::ostringstream transcript;
    // The runner gets an empty script, yet the box is still answered with ok in the transcript.
    platform::ScriptRunner runner{{}, transcript};
    platform::FixedClock clock{{17, 12, 2026}};
    HostWithoutBrowser host{runner, clock};
    // The program object is shared by the whole process, so whatever an earlier test set is wiped
    // first. This has to come before host and dir are set, as it replaces the entire object.
    ui::program() = ui::Program{};
    ui::program().host = &host;
    ui::program().dir = core::DataDir(dir.path());
    // Called directly, without a menu or dialog on the way.
    ui::showHelpOn(2);
    // The path is made absolute because the user is to open the file by hand and cannot know what
    // a relative one refers to.
    const std::string expected = R"(box warning "Meldung an den Benutzer von TICKORA..." "Es lässt sich kein Browser )"
                                 R"(starten. Die Hilfe steht in der Datei )" +
                                 std::filesystem::absolute(dir.file("Tickorax.html")).string() +
                                 R"(; öffnen Sie sie bitte in einem Browser." -> ok)";
    EXPECT_NE(transcript.str().find(expected), std::string::npos) << transcript.str();
}

} // namespace
