/*
 * Asks for a search text in a modal dialog and passes it on through the shared address state. The
 * field opens with the previous text, and a search stores the new one before the dialog ends, so
 * the caller finds it there as soon as the result is 1. Going back or closing leaves the shared
 * text as it was.
 */
#include "addresses/strsuch.h"

#include "addresses/address_search.h"
#include "addresses/address_state.h"
#include "core/cp1252.h"
#include "resources/dialogs/strsuch.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

namespace addresses {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;

constexpr int kText = 103;
constexpr int kSearch = 1;
constexpr int kHelp = 109;
constexpr int kBack = 2;
constexpr int kFrameColour = 1;
constexpr int kHelpTopic = 605;

void search(Dialog& dialog) {
    // A reference into the shared state, so the assignment below replaces the previous text, even
    // with an empty one.
    std::string& text = addressState().searchText;
    text = searchTextOf(core::toCp1252(dialog.text(kText)));
    // An empty text after searchTextOf ends like going back, with 0, so the caller starts no
    // search.
    dialog.end(text.empty() ? 0 : 1);
}

} // namespace

bool STRSUCHMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        // The shared text is kept in Windows-1252 and the dialog works in UTF-8, hence a
        // conversion in either direction.
        dialog.setText(kText, core::toUtf8(addressState().searchText));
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
    case kSearch:
        search(dialog);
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

int openTextSearch(platform::Dialog* owner) {
    return ui::program().host->runModal(resources::strsuchTemplate(), STRSUCHMSGPROC, owner);
}

} // namespace addresses
