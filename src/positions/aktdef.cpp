#include "positions/aktdef.h"

#include "positions/auswahl.h"
#include "positions/list_lines.h"
#include "positions/position_file.h"
#include "positions/position_names.h"
#include "positions/price_file.h"
#include "printing/print_run.h"
#include "resources/dialogs/aktdef.h"
#include "resources/string_table.h"
#include "shell/cp1252.h"
#include "shell/dialog_services.h"
#include "shell/fixed_text.h"
#include "shell/program.h"
#include "shell/type_names.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace positions {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;
using platform::Notification;
using shell::FileStatus;
using shell::program;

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
constexpr int kMaxPositions = 500;

// The position read last; its price file is the one a change renames.
PositionRecord shownPosition;

std::int32_t& count() {
    return program().positionCount;
}
std::int32_t& current() {
    return program().currentPositionIndex;
}

bool positionFileExists() {
    const auto path = program().dir.find(kPositionFileName);
    return path && std::filesystem::exists(*path);
}

std::string fieldUtf8(std::span<const char> field) {
    return shell::toUtf8(shell::fieldText(field));
}

void showPosition(Dialog& dialog, int index) {
    const auto record = readPosition(program().dir, index);
    if (!record)
        return;
    shownPosition = *record;
    dialog.setText(kName, fieldUtf8(record->name));
    dialog.setCurrentSelection(kType, dialog.findExact(kType, -1, fieldUtf8(record->type)));
    dialog.setText(kDividend, fieldUtf8(record->dividend));
    dialog.setText(kRemark, fieldUtf8(record->remark));
}

void clearFields(Dialog& dialog) {
    for (int id : {kName, kDividend, kRemark})
        dialog.setText(id, "");
}

void fillList(Dialog& dialog) {
    const int selected = std::max(dialog.currentSelection(kList), 0);
    dialog.resetItems(kList);
    std::vector<PositionRecord> records;
    readPositions(program().dir, records);
    for (std::size_t i = 0; i < records.size() && static_cast<std::int32_t>(i) < count(); ++i)
        dialog.addItem(kList, nameLine(records[i], static_cast<int>(i) + 1));
    dialog.setCurrentSelection(kList, std::min(selected, dialog.itemCount(kList) - 1));
}

void refuse(Dialog& dialog, int messageId, int field) {
    shell::warn(messageId);
    dialog.setFocus(field);
}

void reportFailure(FileStatus status) {
    if (status == FileStatus::tooManyRecords)
        shell::showInformation(resources::loadString(8006));
    else
        shell::showWarning("Die Positionsdatei konnte nicht geschrieben werden!");
}

// The record the fields describe, or nothing after telling the user what is wrong. A new position must not
// agree with another in its first 8 name characters; no position may take over another one's price file.
std::optional<PositionRecord> checkInput(Dialog& dialog, bool isNew) {
    std::string name = dialog.text(kName);
    if (name.empty()) {
        refuse(dialog, 1005, kName);
        return std::nullopt;
    }
    name = plainVowels(name);
    if (!isAllowedName(name)) {
        refuse(dialog, 1004, kName);
        return std::nullopt;
    }
    std::vector<PositionRecord> records;
    readPositions(program().dir, records);
    if (isNew && positionFileExists()) {
        name = upperAscii(name);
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
    shell::setFieldText(record.name, name, 1);
    shell::setFieldText(record.type, shell::toCp1252(type), 1);
    shell::setFieldText(record.dividend, shell::toCp1252(dialog.text(kDividend)), 1);
    shell::setFieldText(record.remark, shell::toCp1252(dialog.text(kRemark)), 1);
    if (priceFileOwner(records, record, isNew ? -1 : current() - 1) >= 0) {
        refuse(dialog, 1006, kName);
        return std::nullopt;
    }
    return record;
}

void storeNew(Dialog& dialog) {
    if (count() >= kMaxPositions) {
        shell::showInformation(resources::loadString(8006));
        return;
    }
    const auto record = checkInput(dialog, true);
    if (!record)
        return;
    const InsertResult inserted = insertPosition(program().dir, *record);
    if (inserted.status != FileStatus::ok) {
        reportFailure(inserted.status);
        return;
    }
    shownPosition = *record;
    current() = inserted.place;
    shell::confirm(1001);
    shell::refreshPositionCount();
}

void renamePriceFile(const std::string& from, const std::string& to) {
    if (upperAscii(from) == upperAscii(to))
        return;
    const auto source = program().dir.find(from);
    const auto target = program().dir.find(to);
    if (!source || !target || !std::filesystem::exists(*source))
        return;
    std::error_code error;
    std::filesystem::rename(*source, *target, error);
    if (error)
        shell::showWarning("Die Kursdatei " + shell::toUtf8(from) + " konnte nicht in " + shell::toUtf8(to) +
                           " umbenannt werden!");
}

void storeChange(Dialog& dialog) {
    const std::string oldPriceFile = priceFileName(shownPosition);
    const auto record = checkInput(dialog, false);
    if (!record)
        return;
    if (const FileStatus removed = deletePosition(program().dir, current(), false); removed != FileStatus::ok) {
        reportFailure(removed);
        return;
    }
    const InsertResult inserted = insertPosition(program().dir, *record);
    if (inserted.status != FileStatus::ok) {
        // Put the old record back rather than lose the position.
        insertPosition(program().dir, shownPosition);
        reportFailure(inserted.status);
        return;
    }
    shownPosition = *record;
    current() = inserted.place;
    shell::confirm(1002);
    renamePriceFile(oldPriceFile, priceFileName(*record));
}

void store(Dialog& dialog) {
    if (current() == count() + 1 || count() == 0)
        storeNew(dialog);
    else
        storeChange(dialog);
    fillList(dialog);
    dialog.invalidate();
}

void deleteShown(Dialog& dialog) {
    if (current() < 1 || current() > count())
        return;
    if (!shell::askQuestion(resources::loadString(501)))
        return;
    const std::int32_t before = count();
    const FileStatus status = deletePosition(program().dir, current(), true);
    if (positionCount(program().dir) == before) {
        reportFailure(status);
        return;
    }
    shell::showInformation(resources::loadString(1003));
    if (status != FileStatus::ok)
        shell::showWarning("Die Kursdatei " + shell::toUtf8(priceFileName(shownPosition)) +
                           " konnte nicht gelöscht werden!");
    if (before < 2) {
        current() = 0;
        count() = 0;
        if (const auto path = program().dir.find(kPositionFileName)) {
            std::error_code ignored;
            std::filesystem::remove(*path, ignored);
        }
        clearFields(dialog);
    } else {
        if (current() > 1)
            --current();
        --count();
        showPosition(dialog, current() - 1);
    }
    dialog.invalidate();
    fillList(dialog);
}

void browseTo(Dialog& dialog, std::int32_t index) {
    current() = index;
    showPosition(dialog, index - 1);
    dialog.invalidate();
}

void choose(Dialog& dialog) {
    if (count() == 0)
        return;
    const std::int16_t savedMode = program().dialogMode;
    const int chosen = openPositionSelection(&dialog);
    program().dialogMode = savedMode;
    if (chosen >= 0)
        browseTo(dialog, chosen + 1);
}

void startNew(Dialog& dialog) {
    current() = count() + 1;
    clearFields(dialog);
    dialog.invalidate();
}

void print(Dialog& dialog) {
    if (!positionFileExists()) {
        shell::warn(601);
        return;
    }
    printing::printRun(&dialog);
}

void start(Dialog& dialog) {
    dialog.setTextLimit(kName, 25);
    dialog.setTextLimit(kType, 25);
    dialog.setTextLimit(kDividend, 10);
    dialog.setTextLimit(kRemark, 100);
    shownPosition = {};
    shell::refreshPositionCount();
    current() = positionFileExists() ? 1 : 0;
    dialog.setTabStops(kList, {300});
    fillList(dialog);
    for (std::string_view typeName : shell::typeNames)
        dialog.addItem(kType, typeName);
    showPosition(dialog, 0);
}

void paint(const Message& message) {
    shell::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
    shell::paintHeaderBand(
        message.clientRect, *message.surface, kBandHeight,
        {"Anzahl Positionen: " + std::to_string(count()), "Aktuelle Position: " + std::to_string(current())});
}

bool command(Dialog& dialog, int id, Notification notification) {
    switch (id) {
    case kStore:
        store(dialog);
        return true;
    case kNext:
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
        shell::showHelpOn(kHelpTopic);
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
    return program().host->runModal(resources::aktdefTemplate(), AKTDEFMSGPROC, nullptr);
}

} // namespace positions
