/*
 * Prints the payment forms and the bank overview from the dialog that is open, not from the files.
 * registerPaymentPrintouts ties each printout to its print kind and has to run before one of them
 * can be requested. The forms place texts at fixed points of the paper, while the overview moves
 * down the page through currentY in the shared print state.
 */
#include "addresses/bank_connections.h"
#include "addresses/payment_form.h"
#include "addresses/printouts.h"
#include "addresses/uebfor.h"
#include "core/fixed_text.h"
#include "platform/dialog.h"
#include "printing/print_primitives.h"
#include "printing/print_run.h"
#include "ui/program.h"

namespace addresses {
namespace {

using namespace printing;
using platform::Dialog;

constexpr int kSlotList = 101;
constexpr int kOwnColumnCentimetres = 7;
constexpr std::string_view kEmptySlotStart = "Kein E";

// 453 and 454: each text at its place on the paper form, moved by the stored offsets of the form kind.
bool printForm(const Dialog* owner, FormKind kind) {
    // The texts come from the dialog's controls, so without an owner there is nothing to print and
    // false is returned.
    if (owner == nullptr)
        return false;
    FormTexts texts;
    // Goes through the fields in enum order; controlOf translates each into its control, so
    // texts[i] matches what at() later looks up.
    for (std::size_t i = 0; i < kFormFieldCount; ++i)
        texts[i] = readItemText(*owner, controlOf(static_cast<FormField>(i)));
    const core::PersistedSettings& s = ui::program().settings;
    const bool transfer = kind == FormKind::transfer;
    // The stored offset text becomes tenths. Text that is no offset gives 0, which prints at the
    // unmoved place.
    const int horizontal = offsetTenths(core::fieldText(transfer ? s.transferOffsetX : s.cashOnDeliveryOffsetX));
    const int vertical = offsetTenths(core::fieldText(transfer ? s.transferOffsetY : s.cashOnDeliveryOffsetY));
    const PrintState& state = printState();
    // The alignment is set before the first text, so the result does not depend on what an earlier
    // printout left behind.
    setRightAligned(false);
    for (const PlacedText& text : formLayout(kind, texts))
        printText(formPixels(horizontal, text.column, state.centimetreX),
                  formPixels(vertical, text.row, state.centimetreY), text.text, Role::normal, false);
    return true;
}

// 455: the filled slots of the dialog's list as it is shown, saved or not.
bool printBankConnections(const Dialog* owner) {
    if (owner == nullptr)
        return false;
    PrintState& state = printState();
    setRightAligned(false);
    printText(state.leftStart, state.currentY, "Bankverbindungen-Übersicht", Role::heading, false);
    state.currentY += 3 * state.lineHeight;
    const int second = state.leftStart + kOwnColumnCentimetres * state.centimetreX;
    for (int slot = 0; slot < kBankSlots; ++slot) {
        const auto line = [&](int i) { return owner->itemText(kSlotList, slot * kLinesPerSlot + i).value_or(""); };
        // An empty slot is known by the start of its first line and takes no space on the page,
        // because currentY has not moved yet.
        if (line(0).starts_with(kEmptySlotStart))
            continue;
        const std::string codeAndAccount = line(3);
        const CodeAndAccount parts = splitCodeAndAccount(codeAndAccount);
        printText(state.leftStart, state.currentY, line(0), Role::normal, true);
        state.currentY += state.lineHeight;
        printText(state.leftStart, state.currentY, line(1), Role::normal, true);
        // Printed before currentY moves on, so it stands beside the holder on the same line.
        printText(second, state.currentY, line(2), Role::normal, true);
        state.currentY += state.lineHeight;
        printText(state.leftStart, state.currentY, "BLZ: " + std::string(parts.bankCode), Role::normal, true);
        printText(second, state.currentY, "KTO: " + std::string(parts.account), Role::normal, true);
        // Two line heights leave one blank line between connections.
        state.currentY += 2 * state.lineHeight;
    }
    return true;
}

} // namespace

void registerPaymentPrintouts() {
    // The printout signature has no room for a form kind, so each lambda fixes one.
    registerPrintout(ui::mode::kTransferForm, [](const Dialog* owner) { return printForm(owner, FormKind::transfer); });
    registerPrintout(ui::mode::kCashOnDeliveryForm,
                     [](const Dialog* owner) { return printForm(owner, FormKind::cashOnDelivery); });
    registerPrintout(ui::mode::kBankConnections, printBankConnections);
}

} // namespace addresses
