/*
 * Runs the dialog that imports prices in two steps: preview reads the file into an ImportPlan, and
 * import commits that plan. Between the two the plan waits in `state`; preview enables the import
 * button once it has a plan, and forgetPlan takes both away again. A changed file name or position
 * drops the plan, so what gets stored is what was previewed for the entries on screen. Both steps
 * show their result in the same list, and `stored` decides what the dialog returns.
 */
#include "exchange/csvein.h"

#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "exchange/csv_file.h"
#include "exchange/import_summary.h"
#include "exchange/price_import.h"
#include "exchange/typed_file.h"
#include "resources/dialogs/csvein.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace exchange {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;
using platform::Notification;

constexpr int kFile = 101;
constexpr int kPreview = 102;
constexpr int kPosition = 103;
constexpr int kRecognised = 104; // four lines: 104 to 107
constexpr int kRecognisedLines = 4;
constexpr int kList = 108;
constexpr int kHeads = 120; // six column heads over the preview: 120 to 125
constexpr int kHeadCount = 6;
constexpr int kKeepGood = 110;
constexpr int kImport = 111;
constexpr int kHelp = 112;
constexpr int kBack = 113;

constexpr int kFrameColour = 10;
constexpr int kBandHeight = 25;
constexpr int kHelpTopic = 710;
constexpr std::string_view kFromFile = "(aus der Datei)";

// What the dialog shows: the positions of its list, and the plan of the file last previewed until it is
// stored or the file or position changes.
struct ImportDialogState {
    // Entry i here is entry i + 1 of the list on screen, whose first entry is kFromFile.
    std::vector<positions::PositionRecord> positions;
    std::optional<ImportPlan> plan;
    // Stays set once an import has stored prices, so a later failure or a cancel still ends the
    // dialog with 1.
    bool stored = false;
};
// Kept outside the functions because the message procedure is a plain function that is called anew
// for each message.
ImportDialogState state;

// The list shows the preview under its column heads, or plain lines (a summary, a fault) without them.
void showLines(Dialog& dialog, const std::vector<std::string>& lines, bool preview = false) {
    for (int i = 0; i < kHeadCount; ++i)
        dialog.show(kHeads + i, preview);
    dialog.resetItems(kList);
    for (const std::string& line : lines)
        dialog.addItem(kList, line);
}

void showRecognised(Dialog& dialog, const std::vector<std::string>& lines) {
    // Fields without a line are set to empty, so nothing remains from the file previewed before.
    for (int i = 0; i < kRecognisedLines; ++i)
        dialog.setText(kRecognised + i, i < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i)] : "");
}

// The position all rows are for (Windows-1252), or empty when the file names them.
std::string chosenPosition(const Dialog& dialog) {
    const int chosen = dialog.currentSelection(kPosition);
    // Entry 0 and a missing selection both give the empty name.
    if (chosen < 1 || chosen > static_cast<int>(state.positions.size()))
        return {};
    return std::string(core::fieldText(state.positions[static_cast<std::size_t>(chosen - 1)].name));
}

// Plan and button change together, so the button is not left enabled for a plan that is gone.
void forgetPlan(Dialog& dialog) {
    state.plan.reset();
    dialog.enable(kImport, false);
}

void preview(Dialog& dialog) {
    // Comes first, so each early return below leaves no plan of an earlier file that could still
    // be imported.
    forgetPlan(dialog);
    const std::string typed = dialog.text(kFile);
    if (typed.empty()) {
        ui::showWarning("Bitte geben Sie den Namen der CSV-Datei an!");
        dialog.setFocus(kFile);
        return;
    }
    const std::filesystem::path path = dialogPath(typed);
    MappedFile file;
    switch (file.open(path)) {
    case CsvFileStatus::ok:
        break;
    case CsvFileStatus::tooLarge:
        ui::showWarning("Die Datei " + path.string() + " ist zu groß für eine Kursliste!");
        dialog.setFocus(kFile);
        return;
    case CsvFileStatus::unreadable:
        ui::showWarning("Die Datei " + path.string() + " ist nicht zu lesen!");
        dialog.setFocus(kFile);
        return;
    }
    ImportPlan plan = planImport(ui::program().dir, file.bytes(), {chosenPosition(dialog)});
    const ImportReport& report = plan.report;
    // Shown before the fault is tested, since the layout may be known even when the file cannot be
    // imported. Without a shape there are no lines, and the fields are cleared.
    showRecognised(dialog, recognisedLines(report));
    // `state.plan` is still empty at this point, so a file with a fault is reported but cannot be
    // imported.
    if (report.fault) {
        const std::string text = outcomeText(report, ImportOutcome::notRead);
        showLines(dialog, {text});
        ui::showWarning(text);
        return;
    }
    std::vector<std::string> lines;
    for (const PreviewRow& row : report.preview)
        lines.push_back(previewLine(row));
    // The preview may hold fewer rows than the file has prices; with 100 rows for 1500 prices the
    // list ends in "... insgesamt 1500 Kurse".
    if (report.values > report.preview.size())
        lines.push_back("... insgesamt " + std::to_string(report.values) + " Kurse");
    if (!report.issues.empty())
        lines.emplace_back("Meldungen:");
    std::ranges::move(issueLines(report), std::back_inserter(lines));
    showLines(dialog, lines, true);
    // `report` refers into `plan`, so the list has to be filled before the plan moves away.
    state.plan = std::move(plan);
    dialog.enable(kImport, true);
}

void import(Dialog& dialog) {
    // The plan is dereferenced below, so a command that arrives without one ends here.
    if (!state.plan)
        return;
    // The check box is read now and not at the preview, so the user can still change it in
    // between.
    const ImportOutcome outcome = commitImport(ui::program().dir, *state.plan, dialog.isChecked(kKeepGood));
    const ImportReport& report = state.plan->report;
    showLines(dialog, summaryLines(report, outcome));
    // Built before the switch because `report` refers into the plan, which forgetPlan destroys.
    const std::string text = outcomeText(report, outcome);
    switch (outcome) {
    case ImportOutcome::stored:
        state.stored = true;
        [[fallthrough]];
    case ImportOutcome::nothingToStore:
        // The setting silences only this message box; the summary in the list appears either way.
        if (ui::program().settings.confirmationMessages != 0)
            ui::showInformation(text);
        forgetPlan(dialog);
        break;
    // The plan and the button stay, so the user can tick the box and import again without a new
    // preview.
    case ImportOutcome::refusedValues:
        ui::showWarning(text + " Korrigieren Sie die Datei, oder lassen Sie mit \"Gute Zeilen speichern, "
                               "fehlerhafte nur melden\" die fehlerfreien Kurse speichern.");
        break;
    // For the remaining outcomes the plan is dropped, and another try needs a new preview.
    default:
        ui::showWarning(text);
        forgetPlan(dialog);
        break;
    }
}

void init(Dialog& dialog) {
    state = {};
    state.positions = dialogPositions();
    // Must be the first entry, since chosenPosition subtracts one from the selection to find the
    // position.
    dialog.addItem(kPosition, kFromFile);
    for (const positions::PositionRecord& record : state.positions)
        dialog.addItem(kPosition, core::fieldUtf8(record.name));
    dialog.setCurrentSelection(kPosition, 0);
    // Line, date, position, price, sign, verdict.
    dialog.setTabStops(kList, {24, 62, 170, 208, 226});
    // An empty preview: the column heads are visible before a file has been read.
    showLines(dialog, {}, true);
    dialog.setFocus(kFile);
}

} // namespace

bool CSVEINMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        init(dialog);
        return true;
    case MessageKind::Paint:
        ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
        ui::paintHeaderBand(message.clientRect, *message.surface, kBandHeight, {"Kurse aus einer CSV-Datei einlesen"});
        return true;
    case MessageKind::Close:
        dialog.end(state.stored ? 1 : 0);
        return true;
    case MessageKind::Command:
        break;
    }
    switch (message.controlId) {
    case kFile:
        // Only a changed text makes the plan stale; other notifications of the field leave it
        // alone.
        if (message.notification == Notification::EditChange)
            forgetPlan(dialog);
        return true;
    case kPosition:
        if (message.notification == Notification::SelChange)
            forgetPlan(dialog);
        return true;
    case kPreview:
        preview(dialog);
        return true;
    case kImport:
        import(dialog);
        return true;
    case kHelp:
        ui::showHelpOn(kHelpTopic);
        return true;
    case kBack:
    case platform::kIdCancel:
        dialog.end(state.stored ? 1 : 0);
        return true;
    default:
        return false;
    }
}

int openPriceImport() {
    const int result = ui::program().host->runModal(resources::csveinTemplate(), CSVEINMSGPROC, nullptr);
    // The result was taken from `state` while the dialog ran, so the plan and the positions can be
    // released now.
    state = {};
    return result;
}

} // namespace exchange
