/*
 * Runs one dialog for two payment forms, transfer and cash on delivery. At opening, start derives
 * the form kind from dialogMode, and the later handlers choose labels, fields, offsets and print
 * kind by it. Texts can be typed or taken from the bank connections or the address list; both
 * sources change sides with the form kind, because on a cash-on-delivery form the bank connection
 * belongs to the payee and the address to the payer. Printing reads the texts back from the
 * controls through controlOf.
 */
#include "addresses/uebfor.h"

#include "addresses/address_dialogs.h"
#include "addresses/address_file.h"
#include "addresses/address_state.h"
#include "addresses/adrwahl.h"
#include "addresses/bank_connections.h"
#include "addresses/kontnam.h"
#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "resources/dialogs/uebfor.h"
#include "ui/dialog_services.h"
#include "ui/drawing_resources.h"
#include "ui/program.h"
#include "ui/settings_saving.h"

#include <array>

namespace addresses {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;

// Indexed by FormField, so the order must follow the enum and not the ids: payeeAccount is index 1
// and gives 103, payerBankOrAddress is index 8 and gives 115.
constexpr std::array<int, kFormFieldCount> kFieldControls{101, 103, 102, 104, 105, 106, 107, 108, 115, 109, 110};
constexpr int kBankButton = 117;
constexpr int kAddressButton = 111;
constexpr int kPrint = 116;
constexpr int kClear = 119;
constexpr int kAlign = 126;
constexpr int kHorizontal = 125;
constexpr int kVertical = 127;
constexpr int kHelp = 120;
constexpr int kBack = 2;
constexpr int kAccountLabel = 130;
constexpr int kBankCodeLabel = 131;
constexpr int kBankOrAddressLabel = 132;
constexpr int kAccountFrame = 133;

constexpr int kFrameColour = 10;
constexpr int kTransferHelp = 702;
constexpr int kCashOnDeliveryHelp = 703;

// Set by start at each opening and then left alone, so one dialog keeps its form kind even if
// dialogMode changes while it is open.
FormKind kind = FormKind::transfer;

bool cashOnDelivery() {
    return kind == FormKind::cashOnDelivery;
}

void setField(Dialog& dialog, FormField field, std::string_view cp1252) {
    dialog.setText(controlOf(field), core::toUtf8(cp1252));
}

// The stored offsets of the form kind, horizontal first.
std::array<std::array<char, 4>*, 2> offsets() {
    core::PersistedSettings& s = ui::program().settings;
    if (cashOnDelivery())
        return {&s.cashOnDeliveryOffsetX, &s.cashOnDeliveryOffsetY};
    return {&s.transferOffsetX, &s.transferOffsetY};
}

void start(Dialog& dialog) {
    // Any mode other than kCashOnDeliveryForm is treated as a transfer. This must come first, as
    // offsets() and the steps below depend on it.
    kind = ui::program().dialogMode == ui::mode::kCashOnDeliveryForm ? FormKind::cashOnDelivery : FormKind::transfer;
    const auto stored = offsets();
    const std::array<int, 2> lists{kHorizontal, kVertical};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        for (int tenths = 0; tenths < kOffsetChoices; ++tenths)
            dialog.addItem(lists[i], offsetText(tenths));
        // The stored offset is looked up by its text, so it must be spelled as offsetText spells
        // it, for example "0.5".
        dialog.setCurrentSelection(lists[i], dialog.findPrefix(lists[i], -1, core::fieldText(*stored[i])));
    }
    // The template already fits a transfer; what follows turns it into the cash-on-delivery form.
    if (!cashOnDelivery())
        return;
    dialog.show(kAccountFrame, true);
    // The payer's account and bank code are not used on this form. Their controls are hidden, not
    // removed, so they can still be read and cleared.
    for (int id :
         {controlOf(FormField::payerAccount), controlOf(FormField::payerBankCode), kAccountLabel, kBankCodeLabel})
        dialog.show(id, false);
    dialog.setText(kBankOrAddressLabel, "Anschrift");
    dialog.setText(kBankButton, "Empfänger...");
    dialog.setText(kAddressButton, "Zahlung durch...");
    // The payee's button stays first in the row.
    const platform::Rect bank = dialog.controlRect(kBankButton);
    dialog.moveControl(kBankButton, dialog.controlRect(kAddressButton));
    dialog.moveControl(kAddressButton, bank);
}

void paint(Dialog& dialog, const Message& message) {
    paintAddressBand(message, kFrameColour,
                     std::string(cashOnDelivery() ? "Nachnahme" : "Überweisungs") + "Formular bearbeiten...");
    if (!cashOnDelivery())
        return;
    platform::Surface& surface = *message.surface;
    const platform::BrushSpec old = surface.selectBrush({false, ui::kBrushB});
    surface.rectangle(dialog.controlRect(kAccountFrame));
    // Puts the previous brush back, so later drawing on this surface is not affected.
    surface.selectBrush(old);
}

void takeBankConnection(Dialog& dialog) {
    const BankChoice choice = openBankConnections(&dialog);
    // Going back gives 0 and leaves the form as typed.
    if (choice.result != 1)
        return;
    // The slot is read from the file by its number, counted from 1. If it cannot be read, no field
    // changes, so the form is never filled halfway.
    const auto slot = readBankSlot(ui::program().dir, choice.slot);
    if (!slot)
        return;
    // On a cash-on-delivery form the connection is where the money goes; on a transfer it is where
    // the money comes from.
    const bool payee = cashOnDelivery();
    setField(dialog, payee ? FormField::payee : FormField::payer, slot->text(BankField::kontoinhaber));
    setField(dialog, payee ? FormField::payeeAccount : FormField::payerAccount, slot->text(BankField::kontonummer));
    setField(dialog, payee ? FormField::payeeBankCode : FormField::payerBankCode, slot->text(BankField::bankleitzahl));
    setField(dialog, payee ? FormField::payeeBank : FormField::payerBankOrAddress, slot->text(BankField::bankname));
}

// Only a pick takes an address over; leaving the list with "&Zurück" keeps the form as typed.
void takeAddress(Dialog& dialog) {
    const PickResult pick = openPickList(&dialog);
    if (pick.result == 0) {
        ui::warn(911);
        return;
    }
    if (!pick.picked)
        return;
    AddressState& state = addressState();
    // The pick returns no address itself; its number is taken from the shared state and the record
    // is read from the file. Without a record, neither the form nor the working address changes.
    const auto record = readAddress(ui::program().dir, state.currentAddressNumber);
    if (!record)
        return;
    // The picked address also becomes the shared working address, for both form kinds.
    state.workingAddress = *record;
    if (cashOnDelivery()) {
        setField(dialog, FormField::payer,
                 cashOnDeliveryPayer(record->text(Field::name), record->text(Field::zusatz1)));
        setField(
            dialog, FormField::payerBankOrAddress,
            cashOnDeliveryAddress(record->text(Field::plz), record->text(Field::ort), record->text(Field::strasse)));
        return;
    }
    // All four payee fields are replaced, so a field that is empty in the address also clears what
    // was typed there.
    setField(dialog, FormField::payee, record->text(Field::name));
    setField(dialog, FormField::payeeBank, record->text(Field::bankinstitut));
    setField(dialog, FormField::payeeAccount, record->text(Field::kontonummer));
    setField(dialog, FormField::payeeBankCode, record->text(Field::bankleitzahl));
}

void align(Dialog& dialog) {
    const auto offset = offsets();
    // Both offsets are changed in memory before they are stored, so a printout uses them even if
    // storing fails.
    core::setFieldText(*offset[0], core::toCp1252(dialog.text(kHorizontal)), 1);
    core::setFieldText(*offset[1], core::toCp1252(dialog.text(kVertical)), 1);
    using core::SettingField;
    // Names just the two offsets of the current form kind; those of the other kind are not part of
    // this save.
    const bool stored =
        cashOnDelivery() ? ui::storeSettings({SettingField::cashOnDeliveryOffsetX, SettingField::cashOnDeliveryOffsetY})
                         : ui::storeSettings({SettingField::transferOffsetX, SettingField::transferOffsetY});
    if (stored)
        confirmNotice(908);
}

bool command(Dialog& dialog, int id) {
    switch (id) {
    case kBankButton:
        takeBankConnection(dialog);
        return true;
    case kAddressButton:
        takeAddress(dialog);
        return true;
    case kClear:
        // Covers the hidden fields as well. The two offset lists are not form fields and keep
        // their selection.
        for (int control : kFieldControls)
            dialog.setText(control, "");
        return true;
    case kAlign:
        align(dialog);
        return true;
    case kPrint:
        // The print kind picks the registered printout, which takes the form kind from it and not
        // from the variable here.
        printAs(dialog, cashOnDelivery() ? ui::mode::kCashOnDeliveryForm : ui::mode::kTransferForm);
        return true;
    case kHelp:
        ui::showHelpQuietly(cashOnDelivery() ? kCashOnDeliveryHelp : kTransferHelp);
        return true;
    case kBack:
        dialog.end(0);
        return true;
    default:
        return false;
    }
}

} // namespace

// Also used by the printout, so the dialog and the printed form agree on which control holds which
// field.
int controlOf(FormField field) {
    return kFieldControls[static_cast<std::size_t>(field)];
}

bool UEBFORMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        start(dialog);
        return true;
    case MessageKind::Paint:
        paint(dialog, message);
        return true;
    case MessageKind::Close:
        dialog.end(0);
        return true;
    case MessageKind::Command:
        return command(dialog, message.controlId);
    }
    return false;
}

// dialogMode must already name the wanted form, because start reads it while the dialog opens.
int openPaymentForm() {
    return ui::program().host->runModal(resources::uebforTemplate(), UEBFORMSGPROC, nullptr);
}

} // namespace addresses
