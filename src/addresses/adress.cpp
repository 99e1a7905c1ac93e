/*
 * Runs the address form as a modal dialog in which commands move a current number through the
 * stored addresses. Movement goes through goTo and refresh, which loads a record into the form
 * when that number differs from lastShown. The number addressCount + 1 stands for an entry not
 * stored yet, so one form serves both adding and changing. Storing and deleting change the file
 * first and then bring the count, the lists and the current number in the shared AddressState into
 * step with it.
 */
#include "addresses/adress.h"

#include "addresses/address_dialogs.h"
#include "addresses/address_file.h"
#include "addresses/address_lines.h"
#include "addresses/address_state.h"
#include "addresses/adrwahl.h"
#include "core/cp1252.h"
#include "core/failure_cause.h"
#include "resources/dialogs/adress.h"
#include "resources/string_table.h"
#include "ui/dialog_services.h"
#include "ui/program.h"
#include "ui/record_list.h"

#include <algorithm>
#include <array>
#include <vector>

namespace addresses {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;
using platform::Notification;

constexpr int kSalutation = 112;
constexpr int kNameList = 148;
constexpr int kTownList = 150;
constexpr int kStore = 125;
constexpr int kDelete = 126;
constexpr int kPrint = 159;
constexpr int kLabel = 121;
constexpr int kLetter = 155;
constexpr int kNext = 128;
constexpr int kPrevious = 129;
constexpr int kLast = 130;
constexpr int kFirst = 131;
constexpr int kNew = 132;
constexpr int kClearInput = 133;
constexpr int kSearch = 140;
constexpr int kPasteInput = 137;
constexpr int kCopyInput = 136;
constexpr int kHelp = 139;
constexpr int kBack = 2;

constexpr int kFrameColour = 1;
constexpr int kHelpTopic = 601;

// Ties a record field to its control, so that showing and reading the form can both walk kForm.
struct FormField {
    Field field;
    int id;
    bool required;
};

// In the order the form is checked; the fields after the country are taken without a check.
constexpr std::array<FormField, 15> kForm{{
    {Field::anrede, kSalutation, true},
    {Field::zusatz1, 102, false},
    {Field::name, 103, true},
    {Field::zusatz2, 156, false},
    {Field::strasse, 105, true},
    {Field::plz, 106, true},
    {Field::ort, 107, true},
    {Field::land, 104, false},
    {Field::telefon, 108, false},
    {Field::telefax, 109, false},
    {Field::btx, 110, false},
    {Field::bemerkung, 111, false},
    {Field::bankinstitut, 114, false},
    {Field::bankleitzahl, 115, false},
    {Field::kontonummer, 141, false},
}};

// The number whose address the form shows; 0 makes the next refresh load the form.
int lastShown = 0;

AddressState& state() {
    return addressState();
}

// With 5 addresses stored, number 5 is the last stored one and 6 is the new entry. In an empty
// address book number 1 is already new.
bool isNewEntry() {
    return state().currentAddressNumber > state().addressCount;
}

// Builds both lists in one pass over the addresses. A record whose line comes out empty gets no
// row, so a row's position need not match its address number; the selection therefore goes by
// number.
void fillLists(Dialog& dialog) {
    std::vector<std::string> names;
    std::vector<std::string> towns;
    scanForList([&](const char* record, int number) {
        if (std::string line = nameListLine(record, number); !line.empty())
            names.push_back(std::move(line));
        if (std::string line = townListLine(record, number); !line.empty())
            towns.push_back(std::move(line));
    });
    // The pairs carry pointers because an initializer list hands out copies; moving through the
    // pointer reaches the vectors themselves.
    for (auto [id, lines] : {std::pair{kNameList, &names}, std::pair{kTownList, &towns}}) {
        dialog.resetItems(id);
        dialog.addItems(id, std::move(*lines));
        // 0 is no address number, so on a new entry no address is asked for.
        ui::selectRecordLine(dialog, id, isNewEntry() ? 0 : state().currentAddressNumber);
    }
}

// An empty salutation (after "Eingabe l&öschen") selects none, so that saving asks for one.
void showForm(Dialog& dialog, const AddressRecord& record) {
    for (const FormField& f : kForm) {
        if (f.id != kSalutation) {
            dialog.setText(f.id, textOf(record, f.field));
            continue;
        }
        const std::string salutation = textOf(record, f.field);
        // The empty text is caught before the search because an empty prefix would fit any entry.
        dialog.setCurrentSelection(kSalutation,
                                   salutation.empty() ? -1 : dialog.findPrefix(kSalutation, -1, salutation));
    }
}

// Presets the first salutation of the list, so that the check for a required salutation passes
// unless the user clears it.
AddressRecord newEntry() {
    AddressRecord record;
    record.setText(Field::anrede, core::toCp1252(kSalutations.front()));
    return record;
}

// Brings buttons, form and list selection into line with the current number. A refresh for the
// number already shown leaves the form alone and so keeps what the user has typed. A caller that
// needs the same number loaded again sets lastShown to 0 first, which differs from the numbers in
// use because they begin at 1.
void refresh(Dialog& dialog) {
    AddressState& s = state();
    const bool any = s.addressCount > 0;
    for (int id : {kNext, kPrevious, kLast, kFirst, kSearch})
        dialog.enable(id, any);
    // Browsing and searching need at least one address; the second group of buttons also needs the
    // form to be on a stored one.
    const bool existing = any && !isNewEntry();
    for (int id : {kNew, kDelete, kPrint, kLabel, kLetter})
        dialog.enable(id, existing);
    if (s.currentAddressNumber != lastShown) {
        // If the read fails, the form gets a blank record, without the salutation a new entry has.
        s.workingAddress =
            existing ? readAddress(ui::program().dir, s.currentAddressNumber).value_or(AddressRecord{}) : newEntry();
        showForm(dialog, s.workingAddress);
        for (int id : {kNameList, kTownList})
            ui::selectRecordLine(dialog, id, existing ? s.currentAddressNumber : 0);
        lastShown = s.currentAddressNumber;
    }
    // The band with number and count is drawn on Paint, so a change in either needs a repaint to
    // become visible.
    dialog.invalidate();
    dialog.setFocus(kSalutation);
}

// Takes the number unchecked. The commands for next and previous test the range before calling,
// and refresh disables first and last while no address is stored.
void goTo(Dialog& dialog, int number) {
    state().currentAddressNumber = number;
    refresh(dialog);
}

// "80331" passes, "D-80331" does not. An empty text passes too, but formRecord has refused an
// empty postcode before it asks.
bool isDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The focus is set after the message, so that the user returns to the field that needs correcting.
void refuse(Dialog& dialog, int messageId, int id) {
    ui::warn(messageId);
    dialog.setFocus(id);
}

// The record the form describes, checked; nothing after telling the user what is missing.
std::optional<AddressRecord> formRecord(Dialog& dialog) {
    AddressRecord record;
    // Stops at the first field that fails, so one message appears at a time. The record is local:
    // a refused form leaves the shared state as it was. Texts are converted before the checks
    // because the record holds Windows-1252.
    for (const FormField& f : kForm) {
        const std::string text = core::toCp1252(dialog.text(f.id));
        if (f.required && text.empty()) {
            refuse(dialog, 916, f.id);
            return std::nullopt;
        }
        if (f.field == Field::plz && !isDigits(text)) {
            refuse(dialog, 917, f.id);
            return std::nullopt;
        }
        record.setText(f.field, text);
    }
    return record;
}

// Serves storing and deleting alike. It reads the cause of the last failure, so it has to be
// called right after the failed operation, before another one can replace that cause.
void reportStoreFailure(core::FileStatus status) {
    if (status == core::FileStatus::tooManyRecords)
        ui::showWarning("Das Adressbuch ist voll: es fasst höchstens " + std::to_string(kMaxAddresses) + " Adressen!");
    else
        ui::showWarning(std::string("Die Adressdatei ") + kAddressFileName + " konnte nicht geschrieben werden (" +
                        core::lastFailureCause() + ")!");
}

// Checks the form, writes the record under the current number and only then changes count and
// lists, so a refusal or a failed write leaves them and the typed text as they were. Only a new
// entry is compared with the stored addresses; a changed one could match its own stored copy.
void store(Dialog& dialog) {
    const auto record = formRecord(dialog);
    if (!record)
        return;
    AddressState& s = state();
    const bool isNew = isNewEntry();
    if (isNew && isStoredAlready(ui::program().dir, *record)) {
        ui::warn(913);
        return;
    }
    if (const core::FileStatus status = storeAddress(ui::program().dir, s.currentAddressNumber, *record);
        status != core::FileStatus::ok) {
        reportStoreFailure(status);
        return;
    }
    confirmNotice(909);
    if (isNew) {
        // With 5 addresses stored, the new one is written as number 6, the count becomes 6 and the
        // form moves on to 7. Since lastShown is still 6, the refresh below loads a fresh entry.
        // After changing an existing address the number stays the same and the form keeps its
        // text.
        const int number = ++s.addressCount;
        s.currentAddressNumber = number + 1;
        // Appending the two new rows saves reading the whole file again. As in fillLists, an empty
        // line adds no row. The pointer is valid as long as `record` lives.
        const char* raw = record->bytes().data();
        if (std::string line = nameListLine(raw, number); !line.empty())
            dialog.addItem(kNameList, line);
        if (std::string line = townListLine(raw, number); !line.empty())
            dialog.addItem(kTownList, line);
    }
    refresh(dialog);
}

// A form that formRecord refuses leaves the earlier clipboard content in place.
void copyInput(Dialog& dialog) {
    if (const auto record = formRecord(dialog)) {
        state().clipboard = *record;
        confirmNotice(915);
    }
}

// Replaces the form's content but not the current number, so an address copied from one entry can
// be pasted into another and reaches the file only when it is stored. The clipboard is part of the
// shared state and therefore outlasts the dialog.
void pasteInput(Dialog& dialog) {
    if (state().clipboard.empty()) {
        ui::warn(914);
        return;
    }
    state().workingAddress = state().clipboard;
    showForm(dialog, state().workingAddress);
}

// Touches neither the file nor the current number: storing afterwards still writes to the entry
// that was shown.
void clearInput(Dialog& dialog) {
    state().workingAddress = AddressRecord{};
    showForm(dialog, state().workingAddress);
}

void deleteShown(Dialog& dialog) {
    AddressState& s = state();
    // The question comes last in the condition, so the user is not asked when no stored address is
    // shown.
    if (s.addressCount == 0 || isNewEntry() || !ui::askQuestion(resources::loadString(919)))
        return;
    if (const core::FileStatus deleted = deleteAddress(ui::program().dir, s.currentAddressNumber);
        deleted != core::FileStatus::ok) {
        reportStoreFailure(deleted);
        return;
    }
    ui::confirm(912);
    fillLists(dialog);
    // Deleting number 3 of 5 leaves number 2 and a count of 4. Deleting number 1 of 3 keeps number
    // 1, now with a count of 2. Deleting the only address gives number 1 with a count of 0, which
    // isNewEntry takes for a new entry.
    if (s.currentAddressNumber > 1)
        --s.currentAddressNumber;
    --s.addressCount;
    // Needed where the number has not changed, as after deleting number 1: refresh would otherwise
    // leave the deleted address in the form.
    lastShown = 0;
    refresh(dialog);
}

// A result of 1 also covers leaving the list without a pick; the number is then unchanged and
// refresh keeps the form's text.
void afterPick(Dialog& dialog, const PickResult& pick) {
    if (pick.result == 0)
        warnNothingListed(pick);
    else
        refresh(dialog);
}

void start(Dialog& dialog) {
    AddressState& s = state();
    // This variable outlives the dialog. Without the reset, opening the form again on the number
    // shown last would leave the new controls empty.
    lastShown = 0;
    s.addressCount = addressCount(ui::program().dir);
    // The overview sets the current number before it opens the form, so that number is kept; other
    // modes begin on a new entry.
    if (ui::program().dialogMode != ui::mode::kAddressOverview)
        s.currentAddressNumber = s.addressCount + 1;
    // The salutations must be in their list before refresh runs, because showForm selects one of
    // them by its text.
    for (std::string_view salutation : kSalutations)
        dialog.addItem(kSalutation, salutation);
    dialog.setTabStops(kNameList, {200});
    dialog.setTabStops(kTownList, {200});
    fillLists(dialog);
    refresh(dialog);
}

// With 5 addresses stored, a new entry reads "Nr. 6 von 5 - Neueintrag".
std::string bandLine() {
    const AddressState& s = state();
    return "Nr. " + std::to_string(s.currentAddressNumber) + " von " + std::to_string(s.addressCount) +
           (isNewEntry() ? " - Neueintrag" : "");
}

// Prints take the address as it is stored, not as the form shows it.
void printStored(Dialog& dialog, std::int16_t printKind) {
    if (const auto stored = readAddress(ui::program().dir, state().currentAddressNumber))
        state().workingAddress = *stored;
    printAs(dialog, printKind);
}

// Returns whether the command was handled. Letter buttons are tested ahead of the switch because
// letterOfButton, not a constant here, knows their ids.
bool command(Dialog& dialog, int id, Notification notification) {
    AddressState& s = state();
    if (const auto letter = letterOfButton(id)) {
        afterPick(dialog, pickByLetter(dialog, *letter));
        return true;
    }
    switch (id) {
    case kNameList:
    case kTownList:
        // A mere change of selection stays unhandled, so browsing through a list does not replace
        // the form's content.
        if (notification != Notification::DoubleClicked)
            return false;
        if (const int number = selectedNumber(dialog, id); number > 0)
            goTo(dialog, number);
        return true;
    case kStore:
        store(dialog);
        return true;
    case kDelete:
        deleteShown(dialog);
        return true;
    case kNext:
        // Stops at the last stored address; the way to a new entry is kNew.
        if (s.currentAddressNumber < s.addressCount)
            goTo(dialog, s.currentAddressNumber + 1);
        return true;
    case kPrevious:
        if (s.currentAddressNumber > 1)
            goTo(dialog, s.currentAddressNumber - 1); // from a new entry: the last address
        return true;
    case kLast:
        goTo(dialog, s.addressCount);
        return true;
    case kFirst:
        goTo(dialog, 1);
        return true;
    case kNew:
        // Makes goTo load a fresh entry even if that number was the last one shown.
        lastShown = 0;
        goTo(dialog, s.addressCount + 1);
        return true;
    case kClearInput:
        clearInput(dialog);
        return true;
    case kCopyInput:
        copyInput(dialog);
        return true;
    case kPasteInput:
        pasteInput(dialog);
        return true;
    case kSearch:
        // Nothing comes back when no search took place; then neither a warning nor a refresh
        // follows.
        if (const auto pick = pickBySearch(dialog))
            afterPick(dialog, *pick);
        return true;
    case kPrint:
        printStored(dialog, ui::mode::kAddressManagement);
        return true;
    case kLabel:
        printStored(dialog, ui::mode::kLabel);
        return true;
    case kLetter:
        printStored(dialog, ui::mode::kLetter);
        return true;
    case kHelp:
        ui::showHelpQuietly(kHelpTopic);
        return true;
    case kBack:
        dialog.end(0);
        return true;
    default:
        return false;
    }
}

} // namespace

bool ADRESSMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        start(dialog);
        return true;
    case MessageKind::Paint:
        paintAddressBand(message, kFrameColour, bandLine());
        return true;
    case MessageKind::Close:
        dialog.end(0);
        return true;
    case MessageKind::Command:
        return command(dialog, message.controlId, message.notification);
    }
    return false;
}

// Both ways out of the dialog end it with 0, so the caller learns of changes from the shared state
// and the file, not from the result.
int openAddressManagement(platform::Dialog* owner) {
    return ui::program().host->runModal(resources::adressTemplate(), ADRESSMSGPROC, owner);
}

} // namespace addresses
