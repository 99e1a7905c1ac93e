/*
 * Shows the price entries of one position as a numbered list in a modal dialog. openPriceHistory
 * loads the position into the shared history before it runs the dialog, because the Init message
 * reads the price file named by that record. Filling the list also counts the lines, and painting
 * takes the header's name, type and count from the same history.
 */
#include "positions/aktall.h"

#include "core/cp1252.h"
#include "core/file_status.h"
#include "core/fixed_text.h"
#include "positions/list_lines.h"
#include "positions/position_file.h"
#include "positions/price_file.h"
#include "resources/dialogs/aktall.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

namespace positions {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;

constexpr int kList = 105;
constexpr int kBack = 106;
constexpr int kHelp = 107;
constexpr int kFrameColour = 1;
constexpr int kBandHeight = 60;
constexpr int kHelpTopic = 205;

// The position whose history is open, and how many entries the list holds.
struct History {
    PositionRecord position;
    int count = 0;
};
History history;

void start(Dialog& dialog) {
    dialog.setTabStops(kList, {31, 76});
    history.count = 0;
    std::vector<PriceEntry> entries;
    const std::string fileName = priceFileName(history.position);
    // Only an I/O error is reported; the dialog opens in any case and lists whatever entries were
    // delivered.
    if (readPriceEntries(ui::program().dir, fileName, entries) == core::FileStatus::ioError)
        ui::reportUnreadable({fileName});
    // The list shows one line per entry, and a list stops at the loop limit.
    for (const PriceEntry& entry : entries) {
        if (history.count == core::kMaxLoopRecords)
            break;
        // The count is raised before the line is built, so numbering starts at 1 and ends equal to
        // the number of lines.
        dialog.addItem(kList, historyLine(entry, ++history.count));
    }
}

void paint(const Message& message) {
    ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
    ui::paintHeaderBand(message.clientRect, *message.surface, kBandHeight,
                        {core::fieldUtf8(history.position.name), core::fieldUtf8(history.position.type),
                         "Anzahl Einträge: " + std::to_string(history.count)});
}

} // namespace

bool AKTALLMSGPROC(Dialog& dialog, const Message& message) {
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
        // Commands leave the first switch and are told apart by control id in the second.
        break;
    }
    switch (message.controlId) {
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

int openPriceHistory(platform::Dialog* owner, int positionIndex) {
    // Assigning the whole struct also drops the previous count. A position that cannot be read
    // becomes an empty record, so the dialog still opens.
    history = {readPosition(ui::program().dir, positionIndex).value_or(PositionRecord{}), 0};
    return ui::program().host->runModal(resources::aktallTemplate(), AKTALLMSGPROC, owner);
}

} // namespace positions
