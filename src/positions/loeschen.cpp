/*
 * Runs a modal dialog that asks for a date and, once the user confirms, deletes the prices of the
 * positions up to that day. openDeletionByDate starts the dialog with LOESCHENMSGPROC as its
 * handler, and the delete button leads from there to deleteUpTo. The value given to dialog.end is
 * what the modal call hands back, so each way out has to pass the right one.
 */
#include "positions/loeschen.h"

#include "positions/price_deletion.h"
#include "resources/dialogs/loeschen.h"
#include "resources/string_table.h"
#include "ui/date_edit.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

namespace positions {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;

constexpr int kDay = 111;
constexpr int kDelete = platform::kIdOk;
constexpr int kHelp = 109;
constexpr int kBack = 110;
constexpr int kFrameColour = 3;
constexpr int kHelpTopic = 212;

void deleteUpTo(Dialog& dialog) {
    const auto lastDay = ui::readDateFields(dialog, kDay);
    if (!lastDay) {
        ui::warn(9503);
        dialog.setFocus(kDay);
        return;
    }
    // Declining returns without ending the dialog, so the date stays there to be corrected.
    if (!ui::askQuestion(resources::loadString(501)))
        return;
    const PriceDeletion deletion = deletePricesUpTo(ui::program().dir, *lastDay);
    ui::showInformation(std::to_string(deletion.removed) + "  Einträge wurden gelöscht");
    if (!deletion.failedFiles.empty()) {
        std::string names;
        for (const std::string& name : deletion.failedFiles)
            names += (names.empty() ? "" : ", ") + name;
        ui::showWarning("Diese Kursdateien blieben unverändert: " + names);
    }
    // A finished run ends with 1 even if it removed nothing or some files failed; the user has
    // been told by then.
    dialog.end(1);
}

} // namespace

bool LOESCHENMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        // The three date fields have consecutive ids, 111 to 113, and take two characters each.
        for (int id = kDay; id < kDay + 3; ++id)
            dialog.setTextLimit(id, 2);
        return true;
    case MessageKind::Paint:
        ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
        return true;
    case MessageKind::Close:
        dialog.end(0);
        return true;
    case MessageKind::Command:
        break;
    }
    switch (message.controlId) {
    case kDelete:
        deleteUpTo(dialog);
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

int openDeletionByDate() {
    return ui::program().host->runModal(resources::loeschenTemplate(), LOESCHENMSGPROC, nullptr);
}

} // namespace positions
