/*
 * Runs the dialog that fetches prices and shows a line of state per position. The message
 * procedure starts init and fetch, and they share the file-wide `state`. fetchPrices runs inside
 * the button's own handler; its callback pumps messages, so the procedure can be entered again
 * while a fetch is under way. That is why closing during a run just sets `cancelRequested`, which
 * the callback reports back, and the dialog ends at a later click.
 */
#include "quotes/kursabrf.h"

#include "core/cp1252.h"
#include "platform/http.h"
#include "quotes/price_fetch.h"
#include "resources/dialogs/kursabrf.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <algorithm>

namespace quotes {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;

constexpr int kList = 101;
constexpr int kReplace = 102;
constexpr int kSummary = 103;
constexpr int kFetch = platform::kIdOk;
constexpr int kHelp = 104;
constexpr int kBack = 105;

constexpr int kFrameColour = 10;
constexpr int kBandHeight = 25;
constexpr int kHelpTopic = 713;
constexpr int kStateColumn = 110; // dialog units

// `running` guards against a second fetch and redirects closing, `cancelRequested` is polled by
// the running fetch, and `stored` stays true once prices were written, until the dialog is closed
// or opened anew.
struct FetchState {
    std::vector<PositionFetch> positions;
    bool running = false;
    bool cancelRequested = false;
    bool stored = false;
};
FetchState state;

std::string listLine(const PositionFetch& position) {
    return core::toUtf8(position.name) + "\t" + stateText(position);
}

// The items keep the order of `state.positions`: the progress callback and the selection handler
// both use a list index as an index into it.
void fillList(Dialog& dialog) {
    std::vector<std::string> texts;
    for (const PositionFetch& position : state.positions)
        texts.push_back(listLine(position));
    dialog.resetItems(kList);
    dialog.addItems(kList, std::move(texts));
}

void init(Dialog& dialog) {
    state = {};
    core::FileStatus status = core::FileStatus::ok;
    state.positions = positionsWithSources(ui::program().dir, status);
    if (status != core::FileStatus::ok)
        ui::showWarning("Die Positionsdatei aktdef.000 oder die Profildatei tickora.ini ist nicht zu lesen!");
    dialog.setTabStops(kList, {kStateColumn});
    fillList(dialog);
    if (state.positions.empty()) {
        dialog.setText(kSummary, "Keine Position hat eine Kursquelle (siehe \"Kursquellen ...\").");
        dialog.enable(kFetch, false);
        dialog.enable(kReplace, false);
        dialog.setFocus(kBack);
    }
}

// While the fetch runs only "Abbrechen" takes input.
void showRunning(Dialog& dialog, bool running) {
    state.running = running;
    dialog.enable(kFetch, !running);
    dialog.enable(kReplace, !running);
    dialog.enable(kHelp, !running);
    dialog.setText(kBack, running ? "Abbrechen" : "&Zurück");
}

void fetch(Dialog& dialog) {
    platform::HttpClient* client = platform::httpClient();
    // `running` can be true here, as messages pumped by a fetch may bring another command.
    if (client == nullptr || state.running)
        return;
    // A second fetch starts from the positions' sources again.
    for (PositionFetch& position : state.positions) {
        // Name, source and price file are carried over and the other members return to their
        // defaults, which wipes the last result. A new member that describes the source has to be
        // moved here too.
        PositionFetch fresh;
        fresh.name = std::move(position.name);
        fresh.source = std::move(position.source);
        fresh.priceFile = std::move(position.priceFile);
        position = std::move(fresh);
    }
    fillList(dialog);
    dialog.setText(kSummary, "Die Kurse werden abgerufen ...");
    showRunning(dialog, true);
    // A cancel from the fetch before would otherwise stop this one at its first poll.
    state.cancelRequested = false;
    FetchOptions options;
    options.today = clockDay(ui::program().host->clock());
    options.replace = dialog.isChecked(kReplace);
    // The first callback rewrites the list line of position i, the second lets the window react
    // and asks the fetch to stop by returning false.
    const FetchResult result = fetchPrices(
        ui::program().dir, *client, state.positions, options,
        [&](std::size_t i) { dialog.replaceItem(kList, static_cast<int>(i), listLine(state.positions[i])); },
        [&] {
            ui::program().host->pumpMessages();
            return !state.cancelRequested;
        });
    showRunning(dialog, false);
    // Earlier success is kept: if the first fetch stored prices and a second is cancelled, the
    // dialog still ends with 1.
    state.stored = state.stored || (!result.cancelled && result.stored == core::FileStatus::ok &&
                                    std::ranges::any_of(state.positions, [](const PositionFetch& p) {
                                        return p.state == PositionFetch::State::stored;
                                    }));
    dialog.setText(kSummary, summaryText(state.positions, result));
}

} // namespace

bool KURSABRFMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        init(dialog);
        return true;
    case MessageKind::Paint:
        ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
        ui::paintHeaderBand(message.clientRect, *message.surface, kBandHeight, {"Kurse abrufen"});
        return true;
    case MessageKind::Close:
        // Ending the dialog here would take it away from fetch(), which still writes to it after
        // the callback returns.
        if (state.running)
            state.cancelRequested = true;
        else
            dialog.end(state.stored ? 1 : 0);
        return true;
    case MessageKind::Command:
        break;
    }
    switch (message.controlId) {
    // The list cuts long reasons; the line below shows the chosen position's state whole.
    case kList:
        if (message.notification == platform::Notification::SelChange) {
            const int index = dialog.currentSelection(kList);
            if (index >= 0 && index < static_cast<int>(state.positions.size()))
                dialog.setText(kSummary, core::toUtf8(state.positions[static_cast<std::size_t>(index)].name) + ": " +
                                             stateText(state.positions[static_cast<std::size_t>(index)]));
        }
        return true;
    case kFetch:
        fetch(dialog);
        return true;
    case kHelp:
        ui::showHelpOn(kHelpTopic);
        return true;
    case kBack:
    case platform::kIdCancel:
        if (state.running)
            state.cancelRequested = true;
        else
            dialog.end(state.stored ? 1 : 0);
        return true;
    default:
        return false;
    }
}

int openPriceFetch() {
    const int result = ui::program().host->runModal(resources::kursabrfTemplate(), KURSABRFMSGPROC, nullptr);
    // Clearing comes after the modal loop, since the dialog's handlers read `state` until it ends.
    state = {};
    return result;
}

} // namespace quotes
