/*
 * Sends scripted menu and dialog commands through the whole program and inspects the jobs that a
 * recording printer collected. A test writes its position and price files, runs the script, then
 * compares the transcript with the pages, coordinates and request of the job. The installed
 * printer and the environment variable TICKORA_PRINTER are process-wide, so they have to be set
 * before a run and reset after it. Further tests cover cancelling, a nested run, failures to start
 * and the choice of the printer.
 */
#include "platform/headless/recording_printer.h"
#include "printing/print_kinds.h"
#include "printing/print_run.h"
#include "printing/print_state.h"
#include "printing/printer_choice.h"
#include "run_fixture.h"

#include <algorithm>
#include <cstdlib>

namespace printing {
namespace {

using testing_support::kFreshStart;
using testing_support::runScript;

// These repeat the layout values of a run at 300 pixels per inch, because the jobs here are opened
// by the program itself. The expected coordinates below are built from them.
constexpr int kScale = 3;
constexpr int kCentimetre = 117;
constexpr int kLeftStart = 24; // three default-font characters
constexpr char kNoPrinter[] =
    R"(box warning "Meldung an den Benutzer von TICKORA..." "Es ist kein Drucker installiert!" -> ok)";

// The x of a column with the shipped left margin: 2.5 inches give 24 + 750 + 117 = 891.
int xAt(double inches) {
    return kLeftStart + static_cast<int>(inches * 300) + kCentimetre;
}

// Keeps the drawing order and drops the other records, such as lines. The result is a copy, so it
// stays usable apart from the job.
std::vector<platform::TextRecord> pageTexts(const std::vector<platform::DrawRecord>& page) {
    std::vector<platform::TextRecord> out;
    for (const auto& record : page)
        if (const auto* text = std::get_if<platform::TextRecord>(&record))
            out.push_back(*text);
    return out;
}

// Matches the whole text, so "Wert 5" does not find "Wert 53". The pointer leads into the vector
// passed in and is valid only as long as that vector lives, so callers keep it in a local
// variable.
const platform::TextRecord* find(const std::vector<platform::TextRecord>& texts, std::string_view text) {
    const auto it = std::ranges::find_if(texts, [&](const auto& t) { return t.text == text; });
    return it == texts.end() ? nullptr : &*it;
}

class PrintRun : public ::testing::Test {
protected:
    // The variable is removed first so that a value set on the machine running the tests cannot
    // choose the printer.
    void SetUp() override {
        ::unsetenv("TICKORA_PRINTER");
        installPrinter(&printer_);
    }
    // The program holds a bare pointer to printer_, so it is taken back before the fixture and its
    // member are destroyed.
    void TearDown() override { installPrinter(nullptr); }

    testing_support::ScriptResult run(std::string_view commands) {
        return runScript(dir_, std::string(kFreshStart) + std::string(commands));
    }
    const platform::RecordedJob& onlyJob() {
        EXPECT_EQ(printer_.jobs().size(), 1u);
        return *printer_.jobs().front();
    }

    testing_support::ProgramDirectory dir_;
    platform::RecordingPrinter printer_;
};

TEST_F(PrintRun, PositionsOverviewHolds53RowsOnAPageOfSixtyLines) {
    std::vector<NewPosition> positionsToWrite;
    for (int i = 1; i <= 54; ++i)
        positionsToWrite.push_back({"Wert " + std::to_string(i)});
    writePositions(dir_, positionsToWrite);

    const auto result = run("menu 1060\n");
    EXPECT_TRUE(result.contains(R"(print 300 "Übersicht Positionen" pages=2 file="")")) << result.transcript;
    const auto& job = onlyJob();
    // The document name is the title cut to 15 characters, counting Ü as one.
    EXPECT_EQ(job.documentName, "Übersicht Posit");
    ASSERT_EQ(job.pages.size(), 2u);
    const auto first = pageTexts(job.pages[0]);
    const auto second = pageTexts(job.pages[1]);
    EXPECT_NE(find(first, "Wert 53"), nullptr);
    EXPECT_EQ(find(first, "Wert 54"), nullptr);
    ASSERT_NE(find(second, "Wert 54"), nullptr);
    // The new page starts with its header and puts the row on the first row line.
    EXPECT_NE(find(second, "Positionsübersicht"), nullptr);
    // The first row line lies eight and a half line heights down: 17 * 30 / 2 = 255, plus the
    // margin of 117, gives 372.
    EXPECT_EQ(find(second, "Wert 54")->y, 17 * 10 * kScale / 2 + kCentimetre);
}

TEST_F(PrintRun, PositionsOverviewRows) {
    // Ten characters more than the remark column takes, so the printed remark must be cut to 50.
    const std::string longRemark(60, 'r');
    writePositions(dir_, {{"Alpha", "AKT Aktien", "2,50", longRemark}, {"Beta", "FON Fonds", "", ""}});

    run("menu 1060\n");
    const auto texts = pageTexts(onlyJob().pages.at(0));
    const int lineHeight = 10 * kScale;
    // The row text is assembled from the record: the dividend follows the name after a comma and
    // is left out when empty, and of the type "AKT Aktien" only the part before the blank is
    // printed.
    const struct {
        std::string text;
        double inches;
        int row;
    } expected[] = {
        {"Alpha, 2,50", 0, 0}, {"AKT", 3.5, 0}, {std::string(50, 'r'), 4, 0}, {"Beta", 0, 1}, {"FON", 3.5, 1},
    };
    for (const auto& e : expected) {
        const auto* text = find(texts, e.text);
        ASSERT_NE(text, nullptr) << e.text;
        EXPECT_EQ(text->x, xAt(e.inches)) << e.text;
        // Row 0 is at 17 * 30 / 2 + 117 = 372 and row 1 one line lower, at 19 * 30 / 2 + 117 =
        // 402.
        EXPECT_EQ(text->y, (2 * e.row + 17) * lineHeight / 2 + kCentimetre) << e.text;
    }
    // The empty remark is a blank with its separator at 4 inches.
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const auto& t) {
        return t.text == " " && t.x == xAt(4) && t.y == 19 * lineHeight / 2 + kCentimetre;
    }));
    for (const char* heading : {"Position", "Typ", "Bemerkung"})
        EXPECT_EQ(find(texts, heading)->font.weight, 900) << heading;
}

TEST_F(PrintRun, PriceOverviewFromTheMenuPrintsEveryPosition) {
    // The four positions cover the cases of a price row: two different prices, no price, two equal
    // prices, and a price for the displayed day only.
    const NewPosition rising{"Alpha"};
    const NewPosition none{"Beta", "FON Fonds", "2,50"};
    const NewPosition unchanged{"Gamma"};
    const NewPosition onlyToday{"Delta"};
    writePositions(dir_, {rising, none, unchanged, onlyToday});
    writePrice(dir_, rising, {16, 12, 2026}, 80);
    writePrice(dir_, rising, {17, 12, 2026}, 100);
    writePrice(dir_, unchanged, {16, 12, 2026}, 50);
    writePrice(dir_, unchanged, {17, 12, 2026}, 50);
    writePrice(dir_, onlyToday, {17, 12, 2026}, 70);

    const auto result = run("menu 1120\n");
    EXPECT_TRUE(result.contains(R"(print 301 "Übersicht Kurse" pages=1 file="")")) << result.transcript;
    const auto texts = pageTexts(onlyJob().pages.at(0));
    for (const auto& [heading, inches] : {std::pair{"17.12.2026", 2.5}, {"16.12.2026", 4.0}, {"Differenz", 5.5}})
        EXPECT_EQ(find(texts, heading)->x, xAt(inches)) << heading;
    ASSERT_NE(find(texts, "Beta, 2,50"), nullptr);
    // The displayed day's price at 2.5 inches, the previous trading day's at 4, underscores blanked; a stored
    // price carries its (here empty) sign behind two blanks.
    const int firstRow = 17 * 10 * kScale / 2 + kCentimetre;
    // The first two entries are Alpha's row at y 372, the others Beta's at 402. Beta has no stored
    // prices and shows "0.00" without the two blanks at the end.
    const struct {
        double inches;
        int y;
        std::string price;
    } prices[] = {{2.5, firstRow, "100.00  "},
                  {4, firstRow, "80.00  "},
                  {2.5, firstRow + 10 * kScale, "0.00"},
                  {4, firstRow + 10 * kScale, "0.00"}};
    for (const auto& p : prices) {
        // Prices are looked up by place, not by text, because "0.00" occurs more than once on the
        // page.
        const auto price =
            std::ranges::find_if(texts, [&](const auto& t) { return t.x == xAt(p.inches) && t.y == p.y; });
        ASSERT_NE(price, texts.end()) << p.price;
        // The blanks that replaced the leading underscores are skipped, so the check does not
        // depend on the width of the padding, while blanks at the end still count.
        EXPECT_EQ(price->text.substr(price->text.find_first_not_of(' ')), p.price) << price->text;
    }
    std::vector<std::string> differences;
    for (const auto& t : texts)
        if (t.hAlign == platform::HAlign::Right) {
            // In this printout right alignment marks the difference column. Its right edge is at
            // 6.5 inches, 24 + 1950 + 117 = 2091, one inch right of where its heading starts.
            EXPECT_EQ(t.x, xAt(6.5));
            differences.push_back(t.text.substr(t.text.find_first_not_of(' ')));
        }
    // An unchanged price shows no rise; without two prices there is no difference to print.
    EXPECT_EQ(differences, (std::vector<std::string>{"20.00 +", "0.00  "}));
}

TEST_F(PrintRun, PriceEntryListFromTheDialogAndTheOwnerIsUsableAgain) {
    const NewPosition alpha{"Alpha"};
    writePositions(dir_, {alpha, {"Beta"}});
    writePrice(dir_, alpha, {17, 12, 2026}, 12.5);

    // Control 126 prints from the open dialog. The second click only works if the first run has
    // given the dialog back to the user, which is why two jobs are expected.
    const auto result = run("menu 1110\nclick 126\nclick 126\nclose\n");
    EXPECT_EQ(result.exitStatus, 0) << result.transcript;
    ASSERT_EQ(printer_.jobs().size(), 2u) << result.transcript;
    EXPECT_TRUE(result.contains(R"(print 303 "Kurseingaben" pages=1 file="")")) << result.transcript;
    const auto texts = pageTexts(printer_.jobs()[0]->pages.at(0));
    ASSERT_NE(find(texts, "Kurswert am 17.12.2026"), nullptr);
    const int firstRow = 17 * 10 * kScale / 2 + kCentimetre;
    EXPECT_EQ(find(texts, "Alpha")->y, firstRow);
    EXPECT_EQ(find(texts, "Beta")->y, firstRow + 10 * kScale);
    // The price text carries padding, so it is found by its place: the column at 4 inches in
    // Alpha's row.
    const auto price = std::ranges::find_if(texts, [&](const auto& t) { return t.x == xAt(4) && t.y == firstRow; });
    ASSERT_NE(price, texts.end());
    EXPECT_EQ(price->text.find('_'), std::string::npos) << price->text;
    EXPECT_NE(price->text.find("12.50"), std::string::npos) << price->text;
}

TEST_F(PrintRun, CancelAbortsTheJob) {
    writePositions(dir_, {{"Alpha"}, {"Beta"}, {"Gamma"}});
    // Command 2 is clicked while the print dialog is open, so the run stops before a page is
    // finished.
    const auto result = run("menu 1060\nclick 2\n");
    EXPECT_TRUE(result.contains(R"(open DRUCKEN "Drucken...")")) << result.transcript;
    EXPECT_TRUE(result.contains(R"(print 300 "Übersicht Positionen" pages=0 file="")")) << result.transcript;
    // A cancelled job is still recorded, but it has to be aborted instead of ended, and no page
    // may be left in it.
    const auto& job = onlyJob();
    EXPECT_TRUE(job.aborted);
    EXPECT_FALSE(job.ended);
    EXPECT_TRUE(job.pages.empty());
}

// A command that reaches the program while a run is drawing (its window stays live) asks for another run.
class ReenteringPrinter : public platform::RecordingPrinter {
public:
    std::unique_ptr<platform::PrintJob> open(const platform::PrintRequest& request) override {
        auto job = RecordingPrinter::open(request);
        // The outer run is already active when it opens the printer, so the nested printRun has to
        // be refused. The flag is set before the nested call: if that run did get as far as
        // opening the printer, it would come back here and must not start yet another one.
        if (!reentered_) {
            reentered_ = true;
            printRun(nullptr, kind::kPositionsOverview);
        }
        return job;
    }

private:
    bool reentered_ = false;
};

TEST_F(PrintRun, NoSecondRunStartsWhileOneIsActive) {
    writePositions(dir_, {{"Alpha"}});
    ReenteringPrinter printer;
    // Replaces the printer that SetUp installed, so the run opens its job through the override
    // above.
    installPrinter(&printer);
    const auto result = run("menu 1060\n");
    EXPECT_EQ(printer.jobs().size(), 1u) << result.transcript;
    // Guards the index 0 used below. The outer run must finish normally despite the nested
    // request.
    ASSERT_FALSE(printer.jobs().empty());
    EXPECT_TRUE(printer.jobs()[0]->ended);
    EXPECT_EQ(printer.jobs()[0]->pages.size(), 1u);
    EXPECT_TRUE(result.contains(R"(print 300 "Übersicht Positionen" pages=1 file="")")) << result.transcript;
    // The flag for an active run has to be cleared at the end, or later runs would be refused as
    // well.
    EXPECT_FALSE(printState().printing);
}

TEST_F(PrintRun, FailuresAreReported) {
    // An empty device entry in the profile, an unavailable printer and no installed printer all
    // lead to the same box. A printer that is there but cannot start the document leads to a
    // different one.
    const struct {
        const char* profile;
        bool available;
        bool startFails;
        bool installed;
        std::string box;
    } cases[] = {
        {"[windows]\ndevice=\n", true, false, true, kNoPrinter},
        {"", false, false, true, kNoPrinter},
        {"", true, false, false, kNoPrinter},
        {"", true, true, true,
         R"(box warning "Meldung an den Benutzer von TICKORA..." "Drucken ist nicht möglich!" -> ok)"},
    };
    for (const auto& c : cases) {
        // A directory per case keeps the profile of one case from affecting the next.
        testing_support::ProgramDirectory dir;
        writePositions(dir, {{"Alpha"}});
        dir.write("tickora.ini", c.profile);
        platform::RecordingPrinter printer({.available = c.available, .startFails = c.startFails});
        installPrinter(c.installed ? &printer : nullptr);
        const auto result = runScript(dir, std::string(kFreshStart) + "menu 1060\n");
        EXPECT_TRUE(result.contains(c.box)) << result.transcript;
        // A run that did not start must not be logged as a printout either.
        EXPECT_EQ(result.transcript.find("print 300"), std::string::npos) << result.transcript;
    }
}

TEST_F(PrintRun, ProfileWinsOverTheEnvironment) {
    using Kind = platform::PrinterTarget::Kind;
    // The device entry of the profile decides first, then the variable, then the system default.
    // The first case sets both, and the profile wins. A value starting with "pdf:" names a
    // directory, other names a printer, and a [windows] section without a device entry counts as
    // no choice.
    const struct {
        const char* profile;
        const char* variable;
        Kind kind;
        std::string name;
        std::filesystem::path directory;
        std::string port;
    } cases[] = {
        {"[windows]\ndevice=Laser,drv,LPT2:\n", "pdf:/tmp/ignored", Kind::named, "Laser", {}, "LPT2:"},
        {"[windows]\ndevice=pdf:/tmp/listen,drv,PDF\n", nullptr, Kind::pdfDirectory, "", "/tmp/listen", "PDF"},
        {"", "pdf:/tmp/elsewhere", Kind::pdfDirectory, "", "/tmp/elsewhere", ""},
        {"", "Buero", Kind::named, "Buero", {}, ""},
        {"[windows]\nload=\n", nullptr, Kind::systemDefault, "", {}, ""},
    };
    for (const auto& c : cases) {
        testing_support::ProgramDirectory dir;
        writePositions(dir, {{"Alpha"}});
        dir.write("tickora.ini", c.profile);
        // A null variable means that it stays unset. Otherwise the 1 overwrites an existing value,
        // and the variable is removed right after the run so that the next case starts without it.
        if (c.variable != nullptr)
            ::setenv("TICKORA_PRINTER", c.variable, 1);
        platform::RecordingPrinter printer;
        installPrinter(&printer);
        runScript(dir, std::string(kFreshStart) + "menu 1060\n");
        ::unsetenv("TICKORA_PRINTER");
        // The request is read from the first job, so the test stops if the run did not open
        // exactly one.
        ASSERT_EQ(printer.jobs().size(), 1u) << c.profile;
        const platform::PrintRequest& request = printer.jobs()[0]->request;
        EXPECT_EQ(request.target.kind, c.kind) << c.profile;
        EXPECT_EQ(request.target.name, c.name);
        EXPECT_EQ(request.target.directory, c.directory);
        EXPECT_EQ(request.target.port, c.port);
        // The fallback directory is the same for each target, even when the target names a
        // directory of its own.
        EXPECT_EQ(request.fallbackDirectory, dir.path() / "Druck");
        // The file stem starts with the day set for the script and ends with the print kind. The
        // part between them is not checked.
        EXPECT_TRUE(request.fileStem.starts_with("2026-12-17_") && request.fileStem.ends_with("_300"))
            << request.fileStem;
    }
}

TEST(PrinterProfile, SplitsDeviceDriverPort) {
    // Only the first two commas separate: "a,b,c,d" has the port "c,d". Parts that the entry does
    // not have come back empty.
    const struct {
        std::string_view entry;
        std::string device, driver, port;
    } cases[] = {
        {"HP,hppcl,LPT1:", "HP", "hppcl", "LPT1:"},
        {"HP,hppcl", "HP", "hppcl", ""},
        {"HP", "HP", "", ""},
        {"a,b,c,d", "a", "b", "c,d"},
    };
    for (const auto& c : cases) {
        const DeviceEntry entry = parseDeviceEntry(c.entry);
        EXPECT_EQ(entry.device, c.device);
        EXPECT_EQ(entry.driver, c.driver);
        EXPECT_EQ(entry.port, c.port);
    }
}

} // namespace
} // namespace printing
