/*
 * Runs the dialog that exports prices: it collects what to export, writes the file and reports the
 * counts. CSVAUSMSGPROC receives the messages; the export button leads to exportFile, which has
 * request turn the radio buttons and fields into an ExportRequest before exportPrices runs. The
 * position list and shownPositions are filled together by init and share their indexes. After a
 * refused entry or a failed write the dialog stays open, so the user can correct it and try again.
 */
#include "exchange/csvaus.h"

#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/fixed_text.h"
#include "exchange/price_export.h"
#include "exchange/typed_file.h"
#include "resources/dialogs/csvaus.h"
#include "ui/date_edit.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

namespace exchange {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;

constexpr int kFile = 101;
constexpr int kAll = 102;
constexpr int kOne = 103;
constexpr int kPosition = 104;
constexpr int kDay = 105;
constexpr int kDate = 106; // day, month, year: 106 to 108
constexpr int kPerPosition = 110;
constexpr int kPerDay = 111;
constexpr int kExport = platform::kIdOk;
constexpr int kHelp = 112;
constexpr int kBack = 113;

constexpr int kFrameColour = 10;
constexpr int kBandHeight = 25;
constexpr int kHelpTopic = 711;
constexpr std::string_view kSuggestedFile = "~/kurse.csv";

// Shared by the dialog's functions while it is open: filled at Init and emptied by openPriceExport
// once the dialog has closed. A selection index of the list is an index into it, so the two must
// keep the same order.
std::vector<positions::PositionRecord> shownPositions;

// Only 1 takes the singular: "1 Kurs", but "0 Kurse" and "2 Kurse".
std::string count(std::size_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// What to export, or nothing after telling the user what is missing.
std::optional<ExportRequest> request(Dialog& dialog) {
    // Position and day keep their defaults unless their own radio button is checked; with kAll
    // neither is set.
    ExportRequest wanted;
    wanted.layout = dialog.isChecked(kPerDay) ? Layout::perDay : Layout::perPositionAndDay;
    if (dialog.isChecked(kOne)) {
        wanted.position = dialog.currentSelection(kPosition);
        // The selection need not be a valid index, for example when there are no positions to
        // choose from.
        if (wanted.position < 0 || wanted.position >= static_cast<int>(shownPositions.size())) {
            ui::showWarning("Bitte wählen Sie die Position aus!");
            dialog.setFocus(kPosition);
            return std::nullopt;
        }
    } else if (dialog.isChecked(kDay)) {
        wanted.day = ui::readDateFields(dialog, kDate);
        if (!wanted.day) {
            ui::showWarning("Der Tag ist kein gültiges Datum!");
            dialog.setFocus(kDate);
            return std::nullopt;
        }
    }
    return wanted;
}

void exportFile(Dialog& dialog) {
    const std::string typed = dialog.text(kFile);
    if (typed.empty()) {
        ui::showWarning("Bitte geben Sie den Namen der CSV-Datei an!");
        dialog.setFocus(kFile);
        return;
    }
    const auto wanted = request(dialog);
    // request has already shown the warning and set the focus, so nothing more is said here.
    if (!wanted)
        return;
    const std::filesystem::path path = dialogPath(typed);
    // Asked before exportPrices runs, so a no leaves what exists under that name untouched.
    // Anything but a missing path brings up the question.
    if (core::pathKind(path) != core::PathKind::missing &&
        !ui::askQuestion("Die Datei " + path.string() + " gibt es bereits. Soll sie überschrieben werden?"))
        return;
    const ExportResult result = exportPrices(ui::program().dir, shownPositions, *wanted);
    // Unreadable price files are reported but do not stop the export; the text that was produced
    // is still written.
    ui::reportUnreadable(result.unreadableFiles);
    if (writeExportFile(path, result.csv) != core::FileStatus::ok) {
        ui::showWarning("Die Datei " + path.string() + " konnte nicht geschrieben werden!");
        dialog.setFocus(kFile);
        return;
    }
    std::string text = count(result.prices, "Kurs", "Kurse") + " von " +
                       count(result.positions, "Position", "Positionen") + " wurden in die Datei " + path.string() +
                       " geschrieben.";
    if (result.invalidEntries > 0)
        text += " " + count(result.invalidEntries, "Eintrag", "Einträge") +
                " mit ungültigem Datum oder Kurs wurden nicht ausgegeben.";
    ui::showInformation(text);
    // The only place that ends the dialog with 1, which openPriceExport passes on to its caller.
    dialog.end(1);
}

void init(Dialog& dialog) {
    shownPositions = dialogPositions();
    for (const positions::PositionRecord& record : shownPositions)
        dialog.addItem(kPosition, core::fieldUtf8(record.name));
    // A position is selected from the start although kAll is the checked choice, so switching to
    // one position needs no further step.
    dialog.setCurrentSelection(kPosition, 0);
    dialog.setText(kFile, kSuggestedFile);
    // Two separate groups: what to export, and how the rows are laid out.
    dialog.checkRadioButton(kAll, kDay, kAll);
    dialog.checkRadioButton(kPerPosition, kPerDay, kPerPosition);
    ui::initDateFields(dialog, kDate, ui::program().currentDay);
    dialog.setFocus(kFile);
}

} // namespace

bool CSVAUSMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        init(dialog);
        return true;
    case MessageKind::Paint:
        ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
        ui::paintHeaderBand(message.clientRect, *message.surface, kBandHeight, {"Kurse in eine CSV-Datei ausgeben"});
        return true;
    case MessageKind::Close:
        dialog.end(0);
        return true;
    case MessageKind::Command:
        break;
    }
    switch (message.controlId) {
    // Choosing a position or typing a day chooses what to export.
    case kPosition:
        // Other notifications of the list count as handled but leave the radio buttons alone.
        if (message.notification == platform::Notification::SelChange)
            dialog.checkRadioButton(kAll, kDay, kOne);
        return true;
    // Day, month and year share one case, so a change in one of the three fields selects the
    // export by day.
    case kDate:
    case kDate + 1:
    case kDate + 2:
        if (message.notification == platform::Notification::EditChange)
            dialog.checkRadioButton(kAll, kDay, kDay);
        return true;
    case kExport:
        exportFile(dialog);
        return true;
    case kHelp:
        ui::showHelpOn(kHelpTopic);
        return true;
    case kBack:
    case platform::kIdCancel:
        dialog.end(0);
        return true;
    default:
        return false;
    }
}

int openPriceExport() {
    const int result = ui::program().host->runModal(resources::csvausTemplate(), CSVAUSMSGPROC, nullptr);
    shownPositions.clear();
    return result;
}

} // namespace exchange
