/*
 * Runs one modal pick list for two kinds of record, with the program's dialog mode deciding
 * whether positions or depots are listed, counted and returned. The open functions go through run,
 * which resets the shared selection and shows the dialog; start fills the list, choose stores the
 * picked index and ends with 1, and run turns that into the return value. Each line carries its
 * 1-based number in its text, and choose reads the pick back from there. The mode must therefore
 * stay the same from opening to closing.
 */
#include "positions/auswahl.h"
#include "positions/position_count.h"

#include "positions/list_lines.h"
#include "positions/position_file.h"
#include "resources/dialogs/auswahl.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <algorithm>

namespace positions {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;

constexpr int kList = 101;
constexpr int kChoose = 102;
constexpr int kHelp = 103;
constexpr int kBack = 2;
constexpr int kNameHead = 201;
constexpr int kSecondHead = 202;
constexpr int kThirdHead = 203;
constexpr int kFrameColour = 2;
constexpr int kBandHeight = 25;
constexpr int kDepotDefinitionMode = 320;
constexpr int kDepotSelectionMode = 321;

enum class Listing { positions, depots, nothing };

// An unknown mode is no error: the list stays empty and only the caption is set.
Listing listingOf(std::int16_t dialogMode) {
    switch (dialogMode) {
    case ui::mode::kPositionDefinition:
    case ui::mode::kPositionDetail:
        return Listing::positions;
    case kDepotDefinitionMode:
    case kDepotSelectionMode:
        return Listing::depots;
    default:
        return Listing::nothing;
    }
}

// What the running list shows and what it picked; one pick list is open at a time.
struct Selection {
    // Borrowed from the caller, who has to keep the vector alive until the modal run is over. Null
    // when positions are listed.
    const std::vector<DepotChoice>* depots = nullptr;
    int count = 0;
    // 0-based, and -1 until choose has found a valid number.
    int chosen = -1;
};
Selection selection;

void fillPositions(Dialog& dialog) {
    std::vector<PositionRecord> records;
    // Only an I/O error is reported; with another status the list simply shows the records that
    // were read.
    if (readPositions(ui::program().dir, records) == core::FileStatus::ioError)
        ui::reportUnreadable({kPositionFileName});
    // The smaller count wins: 12 records with a positionCount of 10 list 10 lines.
    const auto count = std::min<std::size_t>(records.size(), static_cast<std::size_t>(ui::program().positionCount));
    for (std::size_t i = 0; i < count; ++i)
        dialog.addItem(kList, selectionLine(records[i], static_cast<int>(i) + 1));
    selection.count = ui::program().positionCount;
}

void fillDepots(Dialog& dialog) {
    dialog.setCaption("Übersicht über Depots ...");
    dialog.setText(kNameHead, "Depot-Bezeichnung");
    dialog.setText(kSecondHead, "Depot-Nr.");
    dialog.setText(kThirdHead, "Bank-Nr.");
    const std::vector<DepotChoice>& depots = *selection.depots;
    // The number added to each line is the index plus 1, so that 0 stays free to mean "no number"
    // in choose.
    for (std::size_t i = 0; i < depots.size(); ++i)
        dialog.addItem(kList, depotSelectionLine(depots[i].name, depots[i].depotNumber, depots[i].bankNumber,
                                                 static_cast<int>(i) + 1));
    selection.count = static_cast<int>(depots.size());
}

void start(Dialog& dialog) {
    dialog.setTabStops(kList, {25, 163, 230, 700});
    const Listing listing = listingOf(ui::program().dialogMode);
    // The mode alone is not enough for depots: without a vector, as when openPositionSelection is
    // called in a depot mode, the last branch leaves the list empty.
    if (listing == Listing::positions)
        fillPositions(dialog);
    else if (listing == Listing::depots && selection.depots != nullptr)
        fillDepots(dialog);
    else
        dialog.setCaption("Übersicht über Positionen ...");
    if (dialog.itemCount(kList) > 0)
        dialog.setCurrentSelection(kList, 0);
}

void paint(const Message& message) {
    ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
    // Any mode that is not a depot mode gets the header for positions, the unknown ones included.
    const bool depots = listingOf(ui::program().dialogMode) == Listing::depots;
    const std::string line =
        (depots ? "Sortiert nach Depot-Bezeichnung, Anzahl Depots: " : "Sortiert nach Typ, Anzahl Positionen: ") +
        std::to_string(depots ? selection.count : ui::program().positionCount);
    ui::paintHeaderBand(message.clientRect, *message.surface, kBandHeight, {line});
}

void choose(Dialog& dialog) {
    const Listing listing = listingOf(ui::program().dialogMode);
    // Ends with 1 although nothing was picked; chosen still holds the -1 from run, so the caller
    // gets -1 all the same.
    if (listing == Listing::nothing) {
        dialog.end(1);
        return;
    }
    const auto line = dialog.itemText(kList, dialog.currentSelection(kList));
    const int number = line ? recordNumberOfLine(*line) : 0;
    // Covers both a missing selection and a line without a number. Ending with 0 makes run return
    // -1.
    if (number < 1) {
        dialog.end(0);
        return;
    }
    selection.chosen = number - 1;
    // Depot picks leave currentPositionIndex alone; they reach the caller only through the return
    // value.
    if (listing == Listing::positions)
        ui::program().currentPositionIndex = number - 1;
    dialog.end(1);
}

int run(platform::Dialog* owner, const std::vector<DepotChoice>* depots) {
    // Clears the previous pick before the dialog opens, so an old index cannot be returned.
    selection = {depots, 0, -1};
    const int result = ui::program().host->runModal(resources::auswahlTemplate(), AUSWAHLMSGPROC, owner);
    return result == 1 ? selection.chosen : -1;
}

} // namespace

bool AUSWAHLMSGPROC(Dialog& dialog, const Message& message) {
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
    case kChoose:
        choose(dialog);
        return true;
    case kHelp:
        ui::showHelpOn(listingOf(ui::program().dialogMode) == Listing::depots ? 402 : 206);
        return true;
    case kBack:
        dialog.end(0);
        return true;
    default:
        return false;
    }
}

int openPositionSelection(platform::Dialog* owner) {
    // Has to come before run, because fillPositions cuts the list at positionCount.
    refreshPositionCount();
    return run(owner, nullptr);
}

int openDepotSelection(platform::Dialog* owner, const std::vector<DepotChoice>& depots) {
    return run(owner, &depots);
}

} // namespace positions
