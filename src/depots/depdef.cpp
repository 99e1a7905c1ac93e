/*
 * Runs the modal dialog in which depots are browsed, entered, changed, deleted and printed.
 * Messages reach DEPDEFMSGPROC, which lets start fill the form and hands button presses to
 * command, and from there to a function for the action. These functions share `state`, the depot
 * count and the 1-based position that paint prints, so it has to follow the depot file after an
 * insertion, change or deletion. Storing leads from the form through the checks of readDepotForm
 * to the depot file functions, and reportFailure words what went wrong. Showing a depot also makes
 * it the program's current one.
 */
#include "depots/depdef.h"

#include "core/cp1252.h"
#include "core/failure_cause.h"
#include "core/file_io.h"
#include "core/fixed_text.h"
#include "depots/browsing.h"
#include "depots/current_depot.h"
#include "depots/depot_file.h"
#include "depots/depot_lines.h"
#include "depots/depot_number.h"
#include "positions/auswahl.h"
#include "positions/list_lines.h"
#include "printing/print_run.h"
#include "resources/dialogs/depdef.h"
#include "resources/string_table.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace depots {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;
using platform::Notification;

// Control ids: the first seven are the form's fields and the list, the others are buttons that
// arrive in command as its `id`.
constexpr int kNumber = 111;
constexpr int kBankNumber = 108;
constexpr int kRemark = 112;
constexpr int kHolderName = 115;
constexpr int kHolderAddress = 113;
constexpr int kDesignation = 114;
constexpr int kList = 107;
constexpr int kStore = 143;
constexpr int kNext = 146;
constexpr int kPrevious = 147;
constexpr int kLast = 148;
constexpr int kFirst = 149;
constexpr int kNew = 102;
constexpr int kPrint = 110;
constexpr int kDelete = 145;
constexpr int kChoose = 109;
constexpr int kHelp = 101;
constexpr int kBack = 150;

constexpr int kFrameColour = 2;
constexpr int kBandHeight = 40;
constexpr int kHelpTopic = 401;
// Bytes of the designation shown in the pick list, less than the 40 characters the field can hold.
constexpr std::size_t kSelectionNameLength = 30;

// The depot count and the shown depot (1-based; 0 without depots, count + 1 while a new one is typed).
struct DefinitionState {
    int count = 0;
    int shown = 0;
};
DefinitionState state;

const core::DataDir& dir() {
    return ui::program().dir;
}

struct FieldControl {
    int id;
    // A pointer to member lets showDepot and readDepotForm walk one table, so a field shown is
    // also a field read back. The 41 bytes are 40 characters and the terminating NUL.
    std::array<char, 41> DepotRecord::*wide; // the four fields of 40 characters
};
constexpr FieldControl kWideFields[] = {{kRemark, &DepotRecord::remark},
                                        {kHolderName, &DepotRecord::holderName},
                                        {kHolderAddress, &DepotRecord::holderAddress},
                                        {kDesignation, &DepotRecord::designation}};

// `position` is 1-based as in `state`, while readDepot counts from 0. When there is no such
// record, both the form and the current depot stay as they were.
void showDepot(Dialog& dialog, int position) {
    const auto record = readDepot(dir(), position - 1);
    if (!record)
        return;
    makeDepotCurrent(*record);
    dialog.setText(kNumber, core::fieldUtf8(record->number));
    dialog.setText(kBankNumber, core::fieldUtf8(record->bankNumber));
    for (const FieldControl& field : kWideFields)
        dialog.setText(field.id, core::fieldUtf8((*record).*field.wide));
}

void fillGoToList(Dialog& dialog) {
    // Rebuilding the list drops its selection, so the index is kept and put back below. No
    // selection is negative and counts as the first line.
    const int selected = std::max(dialog.currentSelection(kList), 0);
    dialog.resetItems(kList);
    std::vector<DepotRecord> records;
    ui::reportIfUnreadable(readDepots(dir(), records), kDepotFileName);
    // The line carries the 1-based position, which command reads back from the text after a double
    // click.
    for (std::size_t i = 0; i < records.size(); ++i)
        dialog.addItem(kList, goToLine(records[i], static_cast<int>(i) + 1));
    // The list may have become shorter: with index 4 selected and four lines left, index 3 is
    // selected. An empty list gives -1, no selection.
    dialog.setCurrentSelection(kList, std::min(selected, dialog.itemCount(kList) - 1));
}

void browseTo(Dialog& dialog, int position) {
    // Set before the repaint is requested, because paint takes the position for the header from
    // `state`.
    state.shown = position;
    showDepot(dialog, position);
    dialog.invalidate();
}

// Focus goes to the number field since the refusals of readDepotForm that come here all concern
// the depot number.
void refuse(Dialog& dialog, int messageId) {
    ui::warn(messageId);
    dialog.setFocus(kNumber);
}

// The record the form describes, or nothing after telling the user what is wrong. No two depots may share
// an entry file, whether a depot is new or its number is changed.
std::optional<DepotRecord> readDepotForm(Dialog& dialog, bool isNew) {
    // `isNew` is passed on because the check of a number differs between a new depot and one being
    // changed. A refusal other than 0 is the id of the message to show.
    const CheckedNumber number = checkDepotNumber(dialog.text(kNumber), isNew);
    if (number.refusal != 0) {
        refuse(dialog, number.refusal);
        return std::nullopt;
    }
    // Without every depot no owner of the entry file can be ruled out.
    std::vector<DepotRecord> records;
    if (ui::reportIfUnreadable(readDepots(dir(), records), kDepotFileName))
        return std::nullopt;
    // A depot being changed must not collide with itself, so its 0-based index is left out of the
    // search: for the third depot that is 2. For a new depot -1 matches no index and every record
    // is compared.
    if (entryFileOwner(records, number.number, isNew ? -1 : state.shown - 1) >= 0) {
        refuse(dialog, 1013);
        return std::nullopt;
    }
    DepotRecord record;
    core::setFieldText(record.number, number.number, 1);
    core::setFieldText(record.bankNumber, core::toCp1252(dialog.text(kBankNumber)), 1);
    // The form's text is UTF-8 and the record's fields are Windows-1252, so the conversion comes
    // before the text is fitted into the field.
    for (const FieldControl& field : kWideFields)
        core::setFieldText(record.*field.wide, core::toCp1252(dialog.text(field.id)), 1);
    return record;
}

// `entryFile` is the entry file the change renames or removes (Windows-1252), or empty.
void reportFailure(core::FileStatus status, std::string_view entryFile = {}, std::string_view takenName = {}) {
    switch (status) {
    case core::FileStatus::tooManyRecords:
        ui::showWarning(std::string("Die Depotdatei ") + kDepotFileName +
                        " hat mehr Einträge, als das Programm bearbeiten kann; sie bleibt, wie sie ist.");
        return;
    case core::FileStatus::invalid:
        ui::showWarning("Die Eintragsdatei " + core::toUtf8(takenName) +
                        " gibt es bereits; das Depot wurde nicht geändert.");
        return;
    default:
        break;
    }
    // A change stops before touching anything when one of its files is no regular file: then that file is
    // the cause, not the depot file.
    if (const auto path = entryFile.empty() ? std::nullopt : dir().find(entryFile);
        path && core::pathKind(*path) == core::PathKind::other) {
        ui::showWarning("Die Eintragsdatei " + core::toUtf8(entryFile) + " ist keine gewöhnliche Datei (" +
                        core::failureCause(std::filesystem::is_directory(*path) ? EISDIR : EINVAL) +
                        "); das Depot wurde nicht geändert.");
        return;
    }
    ui::showWarning(std::string("Die Depotdatei ") + kDepotFileName + " konnte nicht geschrieben werden (" +
                    core::lastFailureCause() + "); sie bleibt, wie sie war.");
}

void storeNew(Dialog& dialog) {
    const auto record = readDepotForm(dialog, true);
    if (!record)
        return;
    // The record lands at its sorted place, not at the end, so the position has to come from the
    // result. With three depots and a number that sorts second, `shown` goes from 4 to 2 and
    // `count` from 3 to 4.
    const DepotPlace placed = insertDepot(dir(), *record);
    if (placed.status != core::FileStatus::ok) {
        reportFailure(placed.status);
        return;
    }
    makeDepotCurrent(*record);
    state.shown = placed.position;
    ui::confirm(1008);
    ++state.count;
}

void storeChange(Dialog& dialog) {
    const auto record = readDepotForm(dialog, false);
    if (!record)
        return;
    // Read before the change, since the form holds only the new number and reportFailure needs the
    // name of the entry file that was to be renamed.
    const auto old = readDepot(dir(), state.shown - 1);
    const DepotPlace placed = changeDepot(dir(), state.shown, *record);
    if (placed.status != core::FileStatus::ok) {
        reportFailure(placed.status, old ? entryFileName(*old) : std::string(), entryFileName(*record));
        return;
    }
    makeDepotCurrent(*record);
    // A changed number can move the record in the sorted file, so the old position may now belong
    // to another depot.
    state.shown = placed.position;
    ui::confirm(1009);
}

void store(Dialog& dialog) {
    if (depotCount(dir()) >= kMaxDepots) {
        ui::showInformation(resources::loadString(8007));
        return;
    }
    // startNew marks a new depot by a position one past the count. Without depots the position can
    // be 0 as well, and the form is then also stored as a new one.
    if (state.shown == state.count + 1 || state.count == 0)
        storeNew(dialog);
    else if (state.shown >= 1)
        storeChange(dialog);
    dialog.invalidate();
    ui::program().host->invalidateMainWindow();
    // Numbers, designations and positions may have changed, so the list is rebuilt from the file
    // instead of being patched.
    fillGoToList(dialog);
}

void deleteShown(Dialog& dialog) {
    // While a new depot is being typed the position is count + 1, which no record has; there is
    // nothing to delete then.
    if (state.shown < 1 || state.shown > state.count)
        return;
    if (!ui::askQuestion(resources::loadString(501)))
        return;
    // Fetched before the removal, because afterwards this position holds the next depot or none.
    const auto gone = readDepot(dir(), state.shown - 1);
    if (const core::FileStatus status = removeDepot(dir(), state.shown, true); status != core::FileStatus::ok) {
        reportFailure(status, gone ? entryFileName(*gone) : std::string());
        return;
    }
    ui::showInformation(resources::loadString(1010));
    // The last depot takes the depot file with it, so position, count and current depot all return
    // to none.
    if (state.count == 1) {
        state = {};
        ui::program().currentDepot = {};
    } else {
        // The depot before the deleted one is shown next: deleting the third of three leaves
        // position 2 of 2. Deleting the first keeps position 1, where the former second depot now
        // stands.
        if (state.shown > 1)
            --state.shown;
        --state.count;
        showDepot(dialog, state.shown);
    }
    dialog.invalidate();
    ui::program().host->invalidateMainWindow();
    fillGoToList(dialog);
}

// The depots as the pick list shows them, in file order.
std::vector<positions::DepotChoice> depotChoices() {
    // The order must stay that of the file, since the callers of pickDepot use the chosen index as
    // a record index.
    std::vector<DepotRecord> records;
    ui::reportIfUnreadable(readDepots(dir(), records), kDepotFileName);
    std::vector<positions::DepotChoice> choices;
    // The cut is made on the Windows-1252 bytes, one per character; cutting after the conversion
    // to UTF-8 could split a character.
    for (const DepotRecord& record : records)
        choices.push_back({core::fieldUtf8(std::span(record.designation).first(kSelectionNameLength)),
                           core::fieldUtf8(record.number), core::fieldUtf8(record.bankNumber)});
    return choices;
}

// Returns the 0-based choice, negative when none was made. The dialog mode is program-wide, so the
// caller's mode is saved and put back once the list closes.
int pickDepot(Dialog* owner, std::int16_t mode) {
    const std::int16_t saved = ui::program().dialogMode;
    ui::program().dialogMode = mode;
    const int chosen = positions::openDepotSelection(owner, depotChoices());
    ui::program().dialogMode = saved;
    return chosen;
}

void choose(Dialog& dialog) {
    if (state.count == 0)
        return;
    // The pick list counts from 0 and browseTo from 1, hence the added 1.
    if (const int chosen = pickDepot(&dialog, ui::mode::kDepotDefinition); chosen >= 0)
        browseTo(dialog, chosen + 1);
}

void startNew(Dialog& dialog) {
    // This position makes store insert instead of change; the count itself rises only once the
    // insertion has succeeded.
    state.shown = state.count + 1;
    for (int id : {kNumber, kBankNumber, kRemark, kHolderName, kHolderAddress, kDesignation})
        dialog.setText(id, "");
    dialog.invalidate();
}

void print(Dialog& dialog) {
    // Without a depot file there is nothing to print, so the user is told before a print run
    // begins.
    if (!depotFileExists(dir())) {
        ui::warn(601);
        return;
    }
    printing::printRun(&dialog, ui::mode::kDepotDefinition);
}

void start(Dialog& dialog) {
    // `state` outlives the dialog, so both members are taken afresh from the file on opening.
    state.count = depotCount(dir());
    state.shown = depotFileExists(dir()) ? 1 : 0;
    dialog.setTabStops(kList, {70, 300});
    fillGoToList(dialog);
    showDepot(dialog, 1);
}

void paint(const Message& message) {
    ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
    ui::paintHeaderBand(
        message.clientRect, *message.surface, kBandHeight,
        {"Anzahl Depots: " + std::to_string(state.count), "Aktuelles Depot: " + std::to_string(state.shown)});
}

bool command(Dialog& dialog, int id, Notification notification) {
    // An empty result means the id is no browse button and goes on to the switch. A negative
    // target is a browse button with nowhere to go: the command counts as handled and the form
    // stays.
    if (const auto target = browseTarget({kNext, kPrevious, kLast, kFirst}, id, state.shown, state.count)) {
        if (*target >= 0)
            browseTo(dialog, *target);
        return true;
    }
    switch (id) {
    case kStore:
        store(dialog);
        return true;
    case kList:
        // Single clicks and other notifications of the list are reported as not handled.
        if (notification != Notification::DoubleClicked)
            return false;
        // The position is parsed from the line's own text; a line without a positive number is
        // ignored.
        if (const auto line = dialog.itemText(kList, dialog.currentSelection(kList)))
            if (const int number = positions::recordNumberOfLine(*line); number > 0)
                browseTo(dialog, number);
        return true;
    case kChoose:
        choose(dialog);
        return true;
    case kNew:
        startNew(dialog);
        return true;
    case kPrint:
        print(dialog);
        return true;
    case kDelete:
        deleteShown(dialog);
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

} // namespace

bool DEPDEFMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        start(dialog);
        return true;
    case MessageKind::Paint:
        paint(message);
        return true;
    case MessageKind::Close:
        dialog.end(0);
        return true;
    case MessageKind::Command:
        return command(dialog, message.controlId, message.notification);
    }
    return false;
}

int openDepotDefinition() {
    // The call returns only when the dialog has ended, so the main window is repainted once after
    // all browsing.
    const int result = ui::program().host->runModal(resources::depdefTemplate(), DEPDEFMSGPROC, nullptr);
    // Browsing made another depot current.
    ui::program().host->invalidateMainWindow();
    return result;
}

bool chooseCurrentDepot(Dialog* owner) {
    const int chosen = pickDepot(owner, ui::mode::kDepotSelection);
    if (chosen < 0)
        return false;
    // `chosen` is already a 0-based record index and is passed on unchanged. The file is read
    // again because the pick list holds only part of a record, and a record that has gone
    // meanwhile counts as no choice.
    const auto record = readDepot(dir(), chosen);
    if (!record)
        return false;
    makeDepotCurrent(*record);
    return true;
}

} // namespace depots
