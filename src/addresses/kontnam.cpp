/*
 * Shows the bank slots as groups of lines in one list and, depending on dialogMode, lets the user
 * edit them or pick one. The list is the working copy: start fills it from the file, selecting a
 * line copies its slot into the edit fields, taking over or clearing writes back into the list,
 * and store turns the whole list into slots for the file. Until store runs, edits live in the list
 * alone. The file-level variables carry the remembered slot, the pick and a read failure from one
 * message to the next, so they serve one open dialog at a time.
 */
#include "addresses/kontnam.h"

#include "addresses/address_dialogs.h"
#include "addresses/bank_connections.h"
#include "core/failure_cause.h"
#include "resources/dialogs/kontnam.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <array>
#include <vector>

namespace addresses {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;
using platform::Notification;

constexpr int kList = 101;
constexpr int kBankName = 111;
constexpr int kHolder = 102;
constexpr int kDescription = 112;
constexpr int kBankCode = 113;
constexpr int kAccount = 114;
constexpr int kStore = 107;
constexpr int kTakeOver = 103;
constexpr int kClear = 104;
constexpr int kPrint = 105;
constexpr int kChoose = 108;
constexpr int kHelp = 106;
constexpr int kBack = 2;

constexpr std::array<int, 5> kEdits{kBankName, kHolder, kDescription, kBankCode, kAccount};
constexpr std::array<int, 4> kEditingButtons{kStore, kTakeOver, kClear, kPrint};
constexpr int kFrameColour = 1;
constexpr int kHelpTopic = 701;

int rememberedSlot = 0;      // 0-based
int chosenSlot = 0;          // 1-based, 0: none
bool fileUnreadable = false; // the slots shown are not the file's: it must not be overwritten with them

// Asked afresh from the program state, so dialogMode has to be set before the dialog opens; any
// value but kBankConnections gives the pick mode.
bool editing() {
    return ui::program().dialogMode == ui::mode::kBankConnections;
}

std::string line(const Dialog& dialog, int index) {
    return dialog.itemText(kList, index).value_or("");
}

// The five fields of the slot of the selected line into the edit fields.
void showSlot(Dialog& dialog) {
    rememberedSlot = std::max(dialog.currentSelection(kList), 0) / kLinesPerSlot;
    const int first = rememberedSlot * kLinesPerSlot;
    // The fourth line holds bank code and account number together. It stays in a named local until
    // both parts are used, so that parts pointing into it remain valid.
    const std::string codeAndAccount = line(dialog, first + 3);
    const CodeAndAccount parts = splitCodeAndAccount(codeAndAccount);
    dialog.setText(kBankName, line(dialog, first));
    dialog.setText(kHolder, line(dialog, first + 1));
    dialog.setText(kDescription, line(dialog, first + 2));
    dialog.setText(kBankCode, parts.bankCode);
    dialog.setText(kAccount, parts.account);
}

// Puts the first four lines of the remembered slot in place and selects its first line.
void replaceSlot(Dialog& dialog, const SlotLines& lines) {
    const int first = rememberedSlot * kLinesPerSlot;
    // The loop stops one short of kLinesPerSlot: the last line of the slot in the list stays as it
    // is, and the last element of lines is not used.
    for (int i = 0; i < kLinesPerSlot - 1; ++i)
        dialog.replaceItem(kList, first + i, lines[static_cast<std::size_t>(i)]);
    dialog.setCurrentSelection(kList, first);
    // Reads the slot back from the list, so the edit fields show what the list now holds. As its
    // first line was just selected, rememberedSlot keeps its value.
    showSlot(dialog);
}

// Writes the edit fields into the list at the remembered slot. The file is not touched; that needs
// store afterwards.
void takeOver(Dialog& dialog) {
    replaceSlot(dialog, {dialog.text(kBankName), dialog.text(kHolder), dialog.text(kDescription),
                         codeAndAccountLine(dialog.text(kBankCode), dialog.text(kAccount)), ""});
}

void store(Dialog& dialog) {
    // After a failed read the list does not show the file's slots, so writing it out would replace
    // stored connections with blank ones. The dialog stays open.
    if (fileUnreadable) {
        ui::showWarning(std::string("Die Bankverbindungen wurden nicht gesichert: ") + kBankFileName +
                        " konnte beim Öffnen nicht gelesen werden und wird nicht überschrieben, damit die "
                        "gespeicherten Bankverbindungen erhalten bleiben.");
        return;
    }
    std::array<BankConnection, kBankSlots> slots;
    for (int slot = 0; slot < kBankSlots; ++slot) {
        const int first = slot * kLinesPerSlot;
        // The slots are built from the list, not from the edit fields: text typed but not yet
        // taken over is not saved. The fifth line of a slot carries nothing to store.
        slots[static_cast<std::size_t>(slot)] = connectionOfLines(line(dialog, first), line(dialog, first + 1),
                                                                  line(dialog, first + 2), line(dialog, first + 3));
    }
    if (writeBankSlots(ui::program().dir, slots) != core::FileStatus::ok) {
        ui::showWarning(std::string("Die Bankverbindungen konnten nicht gesichert werden: ") + kBankFileName +
                        " ließ sich nicht schreiben (" + core::lastFailureCause() + ")!");
        // A failed write leaves the dialog open with the list intact, so the user can try again.
        return;
    }
    ui::confirm(927);
    dialog.end(1);
}

// Switches the one dialog template between its two uses. Storing, taking over, clearing and
// printing belong to editing, choosing belongs to picking, and the two sets of buttons are never
// shown together.
void applyMode(Dialog& dialog) {
    const bool edit = editing();
    for (int id : kEdits)
        dialog.setReadOnly(id, !edit); // in the pick mode the user reads the connections
    for (int id : kEditingButtons) {
        dialog.show(id, edit);
        dialog.enable(id, edit);
    }
    dialog.show(kChoose, !edit);
    dialog.enable(kChoose, !edit);
}

void start(Dialog& dialog) {
    // Both variables outlive the dialog, so a slot picked in an earlier run would otherwise still
    // be there.
    rememberedSlot = 0;
    chosenSlot = 0;
    // Creating comes before reading, so that a first use finds a file. If creation fails, the user
    // is warned and the dialog still opens.
    if (!bankFileExists(ui::program().dir) && createBankFile(ui::program().dir) != core::FileStatus::ok)
        ui::showWarning(std::string("Die Datei ") + kBankFileName + " konnte nicht angelegt werden (" +
                        core::lastFailureCause() + ")!");
    BankSlots slots;
    // Set on every opening, so an earlier failure does not block later saving. Only ioError
    // counts; another status leaves store free to write.
    fileUnreadable = readBankSlots(ui::program().dir, slots) == core::FileStatus::ioError;
    if (fileUnreadable)
        ui::showWarning(std::string("Die Datei ") + kBankFileName + " kann nicht gelesen werden (" +
                        core::lastFailureCause() +
                        "); ihre Bankverbindungen fehlen hier, und die Datei wird "
                        "nicht überschrieben.");
    std::vector<std::string> lines;
    for (const auto& slot : slots)
        for (std::string& text : slotLines(slot))
            lines.push_back(std::move(text));
    dialog.setTabStops(kList, {81});
    dialog.addItems(kList, std::move(lines));
    applyMode(dialog);
    dialog.setCurrentSelection(kList, 0);
    // Called directly so that the edit fields are filled from the first slot at once, without
    // waiting for a notification from the list.
    showSlot(dialog);
}

bool command(Dialog& dialog, int id, Notification notification) {
    switch (id) {
    case kList:
        // Gaining the focus also refreshes the edit fields, which discards typed text that was not
        // taken over. Other list notifications are reported as not handled.
        if (notification != Notification::SelChange && notification != Notification::SetFocus)
            return false;
        showSlot(dialog);
        return true;
    case kTakeOver:
        takeOver(dialog);
        return true;
    case kClear:
        replaceSlot(dialog, clearedSlotLines());
        return true;
    case kStore:
        store(dialog);
        return true;
    case kChoose:
        chosenSlot = std::max(dialog.currentSelection(kList), 0) / kLinesPerSlot + 1;
        dialog.end(1);
        return true;
    case kPrint:
        printAs(dialog, ui::mode::kBankConnections);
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

bool KONTNAMMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        start(dialog);
        return true;
    case MessageKind::Paint:
        paintAddressBand(message, kFrameColour, "Maximal 10 Bankverbindungen ...");
        return true;
    case MessageKind::Close:
        dialog.end(0);
        return true;
    case MessageKind::Command:
        return command(dialog, message.controlId, message.notification);
    }
    return false;
}

BankChoice openBankConnections(platform::Dialog* owner) {
    const int result = ui::program().host->runModal(resources::kontnamTemplate(), KONTNAMMSGPROC, owner);
    // The slot counts only with result 1. After storing, the result is 1 but the slot is still the
    // 0 set by start, so a caller can tell saving from picking.
    return {result == 1 ? 1 : 0, result == 1 ? chosenSlot : 0};
}

} // namespace addresses
