/*
 * Runs the dialog that creates, changes, deletes and browses positions. The program-wide count and
 * current number steer it: current is 1-based, 0 means no position, and count + 1 means a new one
 * is being entered. Storing checks the fields, then inserts or changes a record depending on that
 * number, and the file functions return the place where the record ended up. Whatever changes
 * count or current must then rebuild or reselect the list and invalidate the dialog, because the
 * header prints both numbers.
 */
#include "positions/aktdef.h"
#include "core/ascii_case.h"
#include "positions/position_count.h"

#include "core/cp1252.h"
#include "core/failure_cause.h"
#include "core/file_io.h"
#include "core/fixed_text.h"
#include "core/type_names.h"
#include "positions/auswahl.h"
#include "positions/list_lines.h"
#include "positions/position_file.h"
#include "positions/position_names.h"
#include "positions/price_file.h"
#include "printing/print_run.h"
#include "resources/dialogs/aktdef.h"
#include "resources/string_table.h"
#include "ui/dialog_services.h"
#include "ui/program.h"
#include "ui/record_list.h"

#include <optional>

namespace positions {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;
using platform::Notification;

constexpr int kName = 106;
constexpr int kType = 102;
constexpr int kDividend = 117;
constexpr int kRemark = 104;
constexpr int kList = 107;
constexpr int kStore = 143;
constexpr int kNext = 146;
constexpr int kPrevious = 147;
constexpr int kLast = 148;
constexpr int kFirst = 149;
constexpr int kNew = 116;
constexpr int kPrint = 110;
constexpr int kDelete = 145;
constexpr int kChoose = 109;
constexpr int kHelp = 101;
constexpr int kBack = 150;

constexpr int kFrameColour = 9;
constexpr int kBandHeight = 40;
constexpr int kHelpTopic = 201;
// Checked before a new position's fields are looked at; reaching it gives the same message as a
// file that reports too many records.
constexpr int kMaxPositions = 500;

// The position read last; its price file is the one a change renames.
PositionRecord shownPosition;

std::int32_t& count() {
    return ui::program().positionCount;
}
// 1-based, while readPosition and showPosition take a 0-based index; hence the - 1 and + 1 at the
// calls between them.
std::int32_t& current() {
    return ui::program().currentPositionIndex;
}

bool positionFileExists() {
    const auto path = ui::program().dir.find(kPositionFileName);
    return path && core::fileExists(*path);
}

// When the record cannot be read, the fields and the list selection stay as they are.
void showPosition(Dialog& dialog, int index) {
    const auto record = readPosition(ui::program().dir, index);
    if (!record)
        return;
    shownPosition = *record;
    ui::selectRecordLine(dialog, kList, index + 1);
    dialog.setText(kName, core::fieldUtf8(record->name));
    dialog.setCurrentSelection(kType, dialog.findExact(kType, -1, core::fieldUtf8(record->type)));
    dialog.setText(kDividend, core::fieldUtf8(record->dividend));
    dialog.setText(kRemark, core::fieldUtf8(record->remark));
}

// The type is not cleared, so a new position starts with the type shown last.
void clearFields(Dialog& dialog) {
    for (int id : {kName, kDividend, kRemark})
        dialog.setText(id, "");
}

void fillList(Dialog& dialog) {
    dialog.resetItems(kList);
    std::vector<PositionRecord> records;
    if (readPositions(ui::program().dir, records) == core::FileStatus::ioError)
        ui::reportUnreadable({kPositionFileName});
    // count() limits the lines as well as the records read, so it must be up to date before the
    // list is filled. After an insertion with an old count the last line would be missing.
    for (std::size_t i = 0; i < records.size() && static_cast<std::int32_t>(i) < count(); ++i)
        dialog.addItem(kList, nameLine(records[i], static_cast<int>(i) + 1));
    ui::selectRecordLine(dialog, kList, current());
}

void refuse(Dialog& dialog, int messageId, int field) {
    ui::warn(messageId);
    dialog.setFocus(field);
}

void reportFailure(core::FileStatus status) {
    if (status == core::FileStatus::tooManyRecords)
        ui::showInformation(resources::loadString(8006));
    else
        ui::showWarning(std::string("Die Positionsdatei ") + kPositionFileName + " konnte nicht geschrieben werden (" +
                        core::lastFailureCause() + ")!");
}

// The record the fields describe, or nothing after telling the user what is wrong. A new position must not
// agree with another in its first 8 name characters; no position may take over another one's price file.
std::optional<PositionRecord> checkInput(Dialog& dialog, bool isNew) {
    std::string name = dialog.text(kName);
    if (name.empty()) {
        refuse(dialog, 1005, kName);
        return std::nullopt;
    }
    // The vowels are replaced before the check, so the rules for allowed names apply to the form
    // that is stored.
    name = plainVowels(name);
    if (!isAllowedName(name)) {
        refuse(dialog, 1004, kName);
        return std::nullopt;
    }
    // Without every position a second one of the same name cannot be ruled out.
    std::vector<PositionRecord> records;
    if (ui::reportIfUnreadable(readPositions(ui::program().dir, records), kPositionFileName))
        return std::nullopt;
    // Only a new position is compared this way; a changed one would meet its own record among the
    // others and be refused.
    if (isNew && positionFileExists()) {
        name = core::upperAscii(name);
        for (const PositionRecord& other : records) {
            if (sameLeadingName(name, other)) {
                refuse(dialog, 1006, kName);
                return std::nullopt;
            }
        }
    }
    const std::string type = dialog.text(kType);
    if (type.empty()) {
        refuse(dialog, 1007, kType);
        return std::nullopt;
    }
    PositionRecord record;
    core::setFieldText(record.name, name, 1);
    core::setFieldText(record.type, core::toCp1252(type), 1);
    core::setFieldText(record.dividend, core::toCp1252(dialog.text(kDividend)), 1);
    core::setFieldText(record.remark, core::toCp1252(dialog.text(kRemark)), 1);
    // The last argument is the 0-based index of the record being changed, whose own price file is
    // no conflict: with current() at 3 it is 2. A new position passes -1, as it has no record yet.
    // A result of 0 or more names another owner.
    if (priceFileOwner(records, record, isNew ? -1 : current() - 1) >= 0) {
        refuse(dialog, 1006, kName);
        return std::nullopt;
    }
    return record;
}

void storeNew(Dialog& dialog) {
    if (count() >= kMaxPositions) {
        ui::showInformation(resources::loadString(8006));
        return;
    }
    const auto record = checkInput(dialog, true);
    if (!record)
        return;
    const InsertResult inserted = insertPosition(ui::program().dir, *record);
    if (inserted.status != core::FileStatus::ok) {
        reportFailure(inserted.status);
        return;
    }
    shownPosition = *record;
    // The file functions choose the record's place, so the current number is taken from the result
    // and not assumed to be the last.
    current() = inserted.place;
    ui::confirm(1001);
    // store() fills the list right after this and needs the raised count, or the list would stop
    // one line short.
    refreshPositionCount();
}

// The record and the price file's name change together, or not at all.
void storeChange(Dialog& dialog) {
    const auto record = checkInput(dialog, false);
    if (!record)
        return;
    const InsertResult changed = changePosition(ui::program().dir, current(), *record);
    if (changed.status == core::FileStatus::invalid) {
        // No position has that price file (the input check saw to it), yet a file of that name is there.
        ui::showWarning("Die Kursdatei " + core::toUtf8(priceFileName(*record)) +
                        " gibt es bereits, ohne dass eine Position zu ihr gehört. Bitte benennen Sie sie um oder "
                        "löschen Sie sie, bevor Sie die Position so ändern.");
        dialog.setFocus(kName);
        return;
    }
    if (changed.status != core::FileStatus::ok) {
        reportFailure(changed.status);
        return;
    }
    shownPosition = *record;
    current() = changed.place;
    ui::confirm(1002);
}

void store(Dialog& dialog) {
    // startNew leaves current() at count() + 1: with 12 positions that is 13, and storing inserts.
    // Any lower number changes that record, except that with no positions at all storing inserts
    // too.
    if (current() == count() + 1 || count() == 0)
        storeNew(dialog);
    else
        storeChange(dialog);
    // Runs after a refusal as well; the list then shows the file's records again, while the fields
    // keep what was typed.
    fillList(dialog);
    dialog.invalidate();
}

// The record, its price file and, with the last record, the position file go together, or not at all.
void deleteShown(Dialog& dialog) {
    // Rules out both 0 and count() + 1, the numbers that stand for no stored record.
    if (current() < 1 || current() > count())
        return;
    if (!ui::askQuestion(resources::loadString(501)))
        return;
    if (const core::FileStatus status = deletePosition(ui::program().dir, current(), true);
        status != core::FileStatus::ok) {
        reportFailure(status);
        return;
    }
    ui::showInformation(resources::loadString(1003));
    // count() still has its value from before the deletion, so below 2 means the last position is
    // gone.
    if (count() < 2) {
        current() = 0;
        count() = 0;
        clearFields(dialog);
    } else {
        // Deleting number 5 of 5 shows number 4. Deleting number 1 of 5 keeps number 1, which is
        // now the former second record.
        if (current() > 1)
            --current();
        --count();
        showPosition(dialog, current() - 1);
    }
    dialog.invalidate();
    // Must follow the lowered count and the new current number, since it uses the one as limit and
    // the other as selection.
    fillList(dialog);
}

// Takes the 1-based number; 0 stands for an empty file and leaves the fields alone if no record
// can be read.
void browseTo(Dialog& dialog, std::int32_t index) {
    current() = index;
    showPosition(dialog, index - 1);
    dialog.invalidate();
}

void choose(Dialog& dialog) {
    if (count() == 0)
        return;
    // The mode is put back after the selection dialog, so that a change made while it was open
    // does not carry over into this one.
    const std::int16_t savedMode = ui::program().dialogMode;
    const int chosen = openPositionSelection(&dialog);
    ui::program().dialogMode = savedMode;
    // The selection gives a 0-based index, and a negative result leaves the shown position in
    // place.
    if (chosen >= 0)
        browseTo(dialog, chosen + 1);
}

void startNew(Dialog& dialog) {
    // Nothing is written yet; the number past the end is what makes the next store insert a
    // record.
    current() = count() + 1;
    ui::selectRecordLine(dialog, kList, current());
    clearFields(dialog);
    dialog.invalidate();
}

void print(Dialog& dialog) {
    if (!positionFileExists()) {
        ui::warn(601);
        return;
    }
    printing::printRun(&dialog, ui::mode::kPositionDefinition);
}

void start(Dialog& dialog) {
    dialog.setTextLimit(kName, 25);
    dialog.setTextLimit(kType, 25);
    dialog.setTextLimit(kDividend, 10);
    dialog.setTextLimit(kRemark, 100);
    shownPosition = {};
    // The order matters: fillList needs the count and the current number, and showPosition finds
    // the type only once the type names are in the box.
    refreshPositionCount();
    current() = positionFileExists() ? 1 : 0;
    dialog.setTabStops(kList, {300});
    fillList(dialog);
    for (std::string_view typeName : core::typeNames)
        dialog.addItem(kType, typeName);
    showPosition(dialog, 0);
}

void paint(const Message& message) {
    ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
    ui::paintHeaderBand(
        message.clientRect, *message.surface, kBandHeight,
        {"Anzahl Positionen: " + std::to_string(count()), "Aktuelle Position: " + std::to_string(current())});
}

bool command(Dialog& dialog, int id, Notification notification) {
    switch (id) {
    case kStore:
        store(dialog);
        return true;
    case kNext:
        // While a new position is being entered, current() is past the count, so Next does nothing
        // and Previous goes to the last stored position.
        if (current() < count())
            browseTo(dialog, current() + 1);
        return true;
    case kPrevious:
        if (current() > 1)
            browseTo(dialog, current() - 1);
        return true;
    case kLast:
        browseTo(dialog, count());
        return true;
    case kFirst:
        browseTo(dialog, count() > 0 ? 1 : 0);
        return true;
    case kList:
        if (notification != Notification::DoubleClicked)
            return false;
        // The number is read from the text of the line and not from its index; a line without a
        // positive number is ignored.
        if (const auto line = dialog.itemText(kList, dialog.currentSelection(kList)))
            if (const int number = recordNumberOfLine(*line); number > 0)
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
        dialog.end(0);
        return true;
    default:
        return false;
    }
}

} // namespace

bool AKTDEFMSGPROC(Dialog& dialog, const Message& message) {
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

int openPositionDefinition() {
    return ui::program().host->runModal(resources::aktdefTemplate(), AKTDEFMSGPROC, nullptr);
}

} // namespace positions
