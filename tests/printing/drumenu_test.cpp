/*
 * Tests the print layout dialog, mostly through whole program runs: a script opens it from the
 * menu, picks values and clicks, and the test then looks at the transcript, the settings read back
 * from disk or the pages kept by the recording printer. RoleButtons drives a Dialog object
 * directly instead, to see the fonts of its buttons. A font reaches the settings file in two
 * steps: a role button assigns what the controls hold at that moment, and button 128 stores the
 * layout.
 */
#include "core/settings_store.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/recording_printer.h"
#include "platform/headless/script_runner.h"
#include "printing/drumenu.h"
#include "printing/print_run.h"
#include "resources/dialogs/drumenu.h"
#include "run_fixture.h"
#include "ui/program.h"

namespace printing {
namespace {

using testing_support::kFreshStart;

// Has 36 characters, more than the 23 a stored face keeps; cut there, it reads "Eine sehr lange
// Schrift".
constexpr char kLongFace[] = "Eine sehr lange Schriftart mit Namen";

// The transcript line of an information box that was answered with ok.
std::string information(std::string_view text) {
    return R"(box information "Information an den Benutzer von TICKORA..." ")" + std::string(text) + R"(" -> ok)";
}

class PrintLayout : public ::testing::Test {
protected:
    // The printer is installed by pointer, so TearDown takes it back before printer_ is destroyed
    // with the fixture.
    void SetUp() override { installPrinter(&printer_); }
    void TearDown() override { installPrinter(nullptr); }

    testing_support::ScriptResult run(std::string_view commands) {
        return testing_support::runScript(dir_, std::string(kFreshStart) + std::string(commands));
    }
    // Reads the settings from the directory again, so it shows what a run has written and not what
    // the program held in memory.
    core::PersistedSettings stored() const { return core::loadSettings(core::DataDir(dir_.path())).settings; }

    testing_support::ProgramDirectory dir_;
    platform::RecordingPrinter printer_{{.faces = {"Terminal", "Helv", kLongFace, "Roman"}}};
};

TEST_F(PrintLayout, OpensWithTheStoredLayout) {
    const auto result = run("menu 4210\ndump 107\ndump 111\ndump 133\ndump 109\ndump 131\ndump 137\ndump 126\n"
                            "dump 121\ndump 122\ndump 123\n");
    for (const char* line :
         {R"(control 107 droplist enabled visible "60")", R"(control 111 droplist enabled visible "15")",
          R"(control 133 droplist enabled visible "15")", R"(control 109 droplist enabled visible "5")",
          R"(control 131 droplist enabled visible "40")", R"(control 137 droplist enabled visible "C4")",
          R"(control 121 droplist enabled visible "12")", R"(control 122 droplist enabled visible "10")",
          R"(control 123 droplist enabled visible "400")"})
        EXPECT_TRUE(result.contains(line)) << line << "\n" << result.transcript;
    // Sorted, each face once, the first one selected.
    EXPECT_TRUE(result.contains(R"(  item 0 selected ")" + std::string(kLongFace) + "\"")) << result.transcript;
    // The printer names Terminal first, but it sorts behind the long face, Helv and Roman.
    EXPECT_TRUE(result.contains(R"(  item 3 "Terminal")")) << result.transcript;
}

// Button 115 assigns to fonts[3] the chosen face, height 20 and the italic of check box 120,
// together with width 10 and weight 400, which the lists showed from the start. The choices must
// precede that click. fonts[0] belongs to another role and has to stay as shipped.
TEST_F(PrintLayout, StoringKeepsTheAssignedFontCutTo23Characters) {
    const auto result = run("menu 4210\nselect 126 " + std::string(kLongFace) +
                            "\nselect 121 20\ncheck 120 on\nclick 115\nselect 107 20\nselect 137 A5\nclick 128\n");
    EXPECT_TRUE(result.contains(information("Die Druckereinstellungen wurden geändert!"))) << result.transcript;
    EXPECT_TRUE(result.contains("end DRUMENU 1")) << result.transcript;
    const core::PersistedSettings settings = stored();
    const core::FontRecord& coordinates = settings.fonts[3];
    EXPECT_EQ(core::fieldText(coordinates.face), std::string(kLongFace).substr(0, 23));
    EXPECT_EQ(coordinates.height, 20);
    EXPECT_EQ(coordinates.width, 10);
    EXPECT_EQ(coordinates.weight, 400);
    EXPECT_EQ(coordinates.italic, 1);
    EXPECT_EQ(coordinates.underline, 0);
    EXPECT_EQ(settings.fonts[0], core::shippedSettings().fonts[0]);
    EXPECT_EQ(settings.linesPerPage, 20);
    EXPECT_EQ(settings.letterFormat, 1);
}

// The lists do not offer 100 lines or a top margin of 101, and storing must not replace such
// values with something from a list. The left margin is changed as well, to prove that the file
// was written.
TEST_F(PrintLayout, AValueNoListOffersIsKeptWhenStoring) {
    core::PersistedSettings settings = core::shippedSettings();
    settings.linesPerPage = 100;
    settings.topMargin = 101;
    ASSERT_EQ(core::storeSetting(core::DataDir(dir_.path()), settings,
                                 {core::SettingField::linesPerPage, core::SettingField::topMargin}),
              core::FileStatus::ok);
    const auto result = run("menu 4210\nselect 111 20\nclick 128\n");
    EXPECT_TRUE(result.contains("end DRUMENU 1")) << result.transcript;
    EXPECT_EQ(stored().linesPerPage, 100);
    EXPECT_EQ(stored().topMargin, 101);
    EXPECT_EQ(stored().leftMargin, 20);
}

// Two roles are given Terminal first, so that button 138 has something to undo before 128 stores.
TEST_F(PrintLayout, FactoryFontsReplaceAssignedOnes) {
    const auto result = run("menu 4210\nselect 126 Terminal\nclick 110\nclick 112\nclick 138\nclick 128\n");
    EXPECT_TRUE(result.contains(information("Die Standard-Font-Einstellungen wurden eingestellt!")))
        << result.transcript;
    EXPECT_EQ(stored().fonts, core::shippedSettings().fonts);
}

// Button 2 leaves without storing, but the running program keeps the assigned font. The print
// started by menu 1060 in the same run shows it, while the file still holds the shipped fonts and
// 60 lines.
TEST_F(PrintLayout, BackKeepsAssignedFontsForThisRunOnly) {
    writePositions(dir_, {{"Alpha"}});
    const auto result = run("menu 4210\nselect 126 Terminal\nselect 121 20\nclick 110\nselect 107 20\nclick 2\n"
                            "menu 1060\n");
    EXPECT_TRUE(result.contains(information("Die Druckereinstellungen wurden NICHT geändert!"))) << result.transcript;
    EXPECT_TRUE(result.contains("end DRUMENU 0")) << result.transcript;
    ASSERT_EQ(printer_.jobs().size(), 1u);
    const auto& page = printer_.jobs()[0]->pages.at(0);
    // The font checks run only for a matching text, so without this flag a page that lacks the
    // name would pass.
    bool found = false;
    for (const auto& record : page)
        if (const auto* text = std::get_if<platform::TextRecord>(&record); text && text->text == "Alpha") {
            found = true;
            EXPECT_EQ(text->font.face, "Terminal");
            // The chosen height of 20 reaches this printer three times as large, as 60.
            EXPECT_EQ(text->font.height, 20 * 3);
        }
    EXPECT_TRUE(found);
    const core::PersistedSettings settings = stored();
    EXPECT_EQ(settings.fonts, core::shippedSettings().fonts);
    EXPECT_EQ(settings.linesPerPage, 60);
}

TEST(RoleButtons, ShowTheirRoleFonts) {
    std::ostringstream transcript;
    platform::ScriptRunner runner{{}, transcript};
    platform::FixedClock clock{{17, 12, 2026}};
    platform::HeadlessHost host{runner, clock};
    platform::RecordingPrinter printer;
    installPrinter(&printer);
    ui::program().host = &host;
    // The program state outlives a single test, so the shipped settings are put in place here.
    // They, the host and the printer must be set before the dialog starts.
    ui::program().settings = core::shippedSettings();

    platform::Dialog dialog(host, resources::drumenuTemplate(), DRUMENUMSGPROC);
    dialog.start();
    // A button without a font of its own gives a default FontSpec and so shows up as a failed
    // comparison.
    const auto fontOf = [&](int id) { return dialog.control(id)->font.value_or(platform::FontSpec{}); };
    const struct {
        int button;
        platform::FontSpec font;
    } shipped[] = {{110, {"Roman", 10, 7, 400}},
                   {112, {"Roman", 18, 12, 400}},
                   {113, {"Roman", 12, 8, 900}},
                   {115, {"Roman", 8, 6, 400}},
                   {101, {"Roman", 13, 10, 400}}};
    for (const auto& s : shipped)
        EXPECT_EQ(fontOf(s.button), s.font) << s.button;

    // Button 113 takes over everything the controls hold: Terminal, the underline of check box
    // 119, and also 12, 10 and 400 from lists nobody touched. Its former width 8 and weight 900
    // are lost, while button 110 keeps its font.
    ASSERT_TRUE(dialog.userSelect(126, dialog.findExact(126, -1, "Terminal")).ok());
    ASSERT_TRUE(dialog.userCheck(119, true).ok());
    ASSERT_TRUE(dialog.userClick(113).ok());
    EXPECT_EQ(fontOf(113), (platform::FontSpec{"Terminal", 12, 10, 400, false, true}));
    EXPECT_EQ(fontOf(110), shipped[0].font);

    // The factory fonts show on the buttons at once, without anything being stored.
    ASSERT_TRUE(dialog.userClick(138).ok());
    EXPECT_EQ(fontOf(113), shipped[2].font);
    installPrinter(nullptr);
}

} // namespace
} // namespace printing

namespace printing {
namespace {

TEST_F(PrintLayout, ASettingsFileThatCannotBeWrittenIsReported) {
    // A directory in the file's place cannot be opened for writing, not even by root.
    std::filesystem::create_directory(dir_.file(core::kSettingsFileName));
    const auto result = run("menu 4210\nselect 107 20\nclick 128\n");
    const auto lines = result.lines();
    // The warning is searched for only from the opening of the dialog on, so a box shown earlier
    // in the run cannot be taken for it.
    const auto opened = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& line) { return line.starts_with("open DRUMENU"); });
    ASSERT_NE(opened, lines.end()) << result.transcript;
    const std::string warning = R"(box warning "Meldung an den Benutzer von TICKORA..." "Die Einstellung konnte )"
                                R"(nicht in TICKORAX.CFG gespeichert werden (an ihrer Stelle steht ein Verzeichnis) )"
                                R"(- sie gilt nur bis zum Programmende!" -> ok)";
    const auto warned = std::find(opened, lines.end(), warning);
    ASSERT_NE(warned, lines.end()) << result.transcript;
    // No success message follows the failure.
    EXPECT_FALSE(std::any_of(warned, lines.end(), [](const std::string& line) {
        // Every information box counts here, whatever its text, from the warning to the end of the
        // run.
        return line.starts_with("box information");
    })) << result.transcript;
}

} // namespace
} // namespace printing
