/*
 * Shows the program's inventory counts in a modal dialog. The texts are set once at Init; the
 * other messages paint the frame, open the help or end the dialog. The value given to end tells
 * the ways out apart: 1 for the back button and OK, 0 for cancel and close.
 */
#include "evaluation/gesueb.h"

#include "evaluation/inventory_texts.h"
#include "platform/text_utf8.h"
#include "resources/dialogs/gesueb.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <filesystem>

namespace evaluation {
namespace {

using platform::Dialog;
using ui::program;

constexpr int kBack = 101;
constexpr int kHelp = 109;
constexpr int kHelpTopic = 311;
constexpr int kFrameColour = 8;
constexpr std::size_t kDirectoryLength = 500;

std::string workingDirectory() {
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::absolute(program().dir.root(), error);
    // On an error absolute returns an empty path, so the root is then shown as it stands. Either
    // text is cut to 500 characters.
    return platform::firstCharacters((error ? program().dir.root() : directory).string(), kDirectoryLength);
}

void init(Dialog& dialog) {
    const InventoryTexts texts = inventoryTexts(program().inventory);
    // Holds pointers into texts, which must stay alive until the loop below has set the fields.
    const std::pair<int, const std::string*> fields[] = {
        {104, &texts.positions},
        {103, &texts.priceEntries},
        {106, &texts.earliest},
        {107, &texts.latest},
        {105, &texts.entriesPerPosition},
        {114, &texts.depots},
        {110, &texts.depotEntries},
        {115, &texts.entriesPerDepot},
        {112, &texts.addresses},
        {116, &texts.bankConnections},
        {108, &texts.memory},
    };
    dialog.setText(111, workingDirectory());
    for (const auto& [id, text] : fields)
        dialog.setText(id, *text);
}

} // namespace

bool GESUEBMSGPROC(Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        init(dialog);
        return true;
    case platform::MessageKind::Command:
        // Other notifications from the controls count as handled and do nothing.
        if (message.notification != platform::Notification::Clicked)
            return true;
        if (message.controlId == kBack || message.controlId == platform::kIdOk)
            dialog.end(1);
        else if (message.controlId == platform::kIdCancel)
            dialog.end(0);
        else if (message.controlId == kHelp)
            ui::showHelpOn(kHelpTopic);
        return true;
    case platform::MessageKind::Paint:
        ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
        return true;
    case platform::MessageKind::Close:
        dialog.end(0);
        return true;
    }
    // Message kinds without a case above are reported as not handled.
    return false;
}

int openInventoryInformation() {
    return program().host->runModal(resources::gesuebTemplate(), GESUEBMSGPROC, nullptr);
}

} // namespace evaluation
