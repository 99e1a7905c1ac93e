#include "positions/aktall.h"

#include "positions/list_lines.h"
#include "positions/position_file.h"
#include "positions/price_file.h"
#include "resources/dialogs/aktall.h"
#include "shell/cp1252.h"
#include "shell/dialog_services.h"
#include "shell/fixed_text.h"
#include "shell/program.h"

namespace positions {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;
using shell::program;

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
    readPriceEntries(program().dir, priceFileName(history.position), entries);
    for (const PriceEntry& entry : entries)
        dialog.addItem(kList, historyLine(entry, ++history.count));
}

void paint(const Message& message) {
    shell::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
    shell::paintHeaderBand(message.clientRect, *message.surface, kBandHeight,
                           {shell::toUtf8(shell::fieldText(history.position.name)),
                            shell::toUtf8(shell::fieldText(history.position.type)),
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
        break;
    }
    switch (message.controlId) {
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

int openPriceHistory(platform::Dialog* owner, int positionIndex) {
    history = {readPosition(program().dir, positionIndex).value_or(PositionRecord{}), 0};
    return program().host->runModal(resources::aktallTemplate(), AKTALLMSGPROC, owner);
}

} // namespace positions
