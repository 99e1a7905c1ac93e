/*
 * Lets the user edit the quote source of each position, try one out over the network and write
 * them all to the profile. Opening the dialog joins the position file with the profile's lines
 * into `edited`; typing changes that copy and the list line at once, and storing checks the copy
 * and writes it back in one call. Row i of the list is entry i of `edited.positions`, and the
 * handlers rely on that. Leaving by the back button or by closing drops the edits.
 */
#include "quotes/kursquel.h"

#include "core/ascii_case.h"
#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "platform/http.h"
#include "positions/position_file.h"
#include "quotes/price_fetch.h"
#include "quotes/quote_source.h"
#include "quotes/source_list.h"
#include "resources/dialogs/kursquel.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <algorithm>

namespace quotes {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;

constexpr int kList = 101;
constexpr int kSource = 102;
constexpr int kResult = 103;
constexpr int kStore = platform::kIdOk;
constexpr int kTry = 104;
constexpr int kHelp = 105;
constexpr int kBack = 106;

constexpr int kFrameColour = 10;
constexpr int kBandHeight = 25;
constexpr int kHelpTopic = 712;
constexpr int kSourceColumn = 110; // dialog units

// The positions in file order with their sources, as edited; lines of the profile for names no position has
// are kept as they are.
struct Edited {
    std::vector<SourceLine> positions;
    std::vector<SourceLine> others;
};
// Shared by the handlers of the one open dialog: init fills it anew, and openQuoteSources empties
// it once the dialog has ended.
Edited edited;

// The tab sends the source to the column set by init's tab stop. The fields are held in
// Windows-1252, while the dialog's texts are UTF-8.
std::string listLine(const SourceLine& line) {
    return core::toUtf8(line.position) + "\t" + core::toUtf8(line.source);
}

void init(Dialog& dialog) {
    edited = {};
    std::vector<positions::PositionRecord> records;
    // A file that breaks off still shows the records read so far, with a warning; without any
    // record the list just stays empty.
    if (positions::readPositions(ui::program().dir, records) != core::FileStatus::ok && !records.empty())
        ui::showWarning("Die Positionsdatei aktdef.000 ist nicht ganz zu lesen.");
    std::vector<SourceLine> lines;
    // A profile that does not exist yet is no fault: no source has been entered so far.
    if (const core::FileStatus status = readSourceLines(ui::program().dir, lines);
        status != core::FileStatus::ok && status != core::FileStatus::notFound)
        ui::showWarning("Die Profildatei tickora.ini kann nicht gelesen werden!");
    for (const positions::PositionRecord& record : records) {
        const std::string name(core::fieldText(record.name));
        edited.positions.push_back({name, sourceOf(lines, name)});
    }
    // Names match without regard to ASCII case, so a line for "abc" belongs to the position "ABC"
    // and is not kept a second time among the others.
    for (const SourceLine& line : lines)
        if (std::ranges::none_of(edited.positions, [&](const SourceLine& position) {
                return core::equalIgnoringAsciiCase(position.position, line.position);
            }))
            edited.others.push_back(line);
    dialog.setTabStops(kList, {kSourceColumn});
    std::vector<std::string> texts;
    for (const SourceLine& line : edited.positions)
        texts.push_back(listLine(line));
    dialog.addItems(kList, std::move(texts));
    if (!edited.positions.empty()) {
        dialog.setCurrentSelection(kList, 0);
        dialog.setText(kSource, core::toUtf8(edited.positions[0].source));
    }
    // Without positions there is nothing to type, try or store, so the focus goes to the back
    // button instead of the list.
    const bool any = !edited.positions.empty();
    for (const int id : {kSource, kTry, kStore})
        dialog.enable(id, any);
    dialog.setFocus(any ? kList : kBack);
}

// Gives an index that is valid in `edited.positions`, or -1 when nothing is selected; callers must
// test it before indexing.
int selected(const Dialog& dialog) {
    const int index = dialog.currentSelection(kList);
    return index >= 0 && index < static_cast<int>(edited.positions.size()) ? index : -1;
}

// The typed source goes into the selected position's line at once.
void takeTyped(Dialog& dialog) {
    const int index = selected(dialog);
    if (index < 0)
        return;
    SourceLine& line = edited.positions[static_cast<std::size_t>(index)];
    line.source = core::toCp1252(dialog.text(kSource));
    dialog.replaceItem(kList, index, listLine(line));
    // The result on show came from the source before this edit.
    dialog.setText(kResult, "");
}

void tryOut(Dialog& dialog) {
    const int index = selected(dialog);
    platform::HttpClient* client = platform::httpClient();
    if (index < 0 || client == nullptr)
        return;
    // Tries the text as edited, stored or not; the empty braces below stand for the default
    // limits.
    const SourceLine& line = edited.positions[static_cast<std::size_t>(index)];
    std::string fault;
    const auto latest =
        tryQuoteSource(*client, line.position, line.source, clockDay(ui::program().host->clock()), {}, fault);
    dialog.setText(kResult, latest ? "Letzter Kurs am " + dayPriceText(*latest) : "Fehler: " + fault);
}

void store(Dialog& dialog) {
    for (std::size_t i = 0; i < edited.positions.size(); ++i) {
        const SourceLine& line = edited.positions[i];
        std::string reason;
        // An empty source is allowed and means that the position has none. All sources are checked
        // before the write, so one invalid line keeps the whole set from being written.
        if (!line.source.empty() && !parseQuoteSource(line.source, reason)) {
            // Selection and field are set together, so that the warning, the list and the text to
            // correct show the same position.
            dialog.setCurrentSelection(kList, static_cast<int>(i));
            dialog.setText(kSource, core::toUtf8(line.source));
            ui::showWarning("Die Kursquelle von " + core::toUtf8(line.position) + " ist ungültig. " + reason);
            dialog.setFocus(kSource);
            return;
        }
    }
    std::vector<SourceLine> lines = edited.positions;
    lines.insert(lines.end(), edited.others.begin(), edited.others.end());
    // When writing fails the dialog stays open with the edits still in `edited`, so storing can be
    // tried again.
    if (storeSourceLines(ui::program().dir, lines) != core::FileStatus::ok) {
        ui::showWarning("Die Kursquellen konnten nicht in die Profildatei tickora.ini geschrieben werden!");
        return;
    }
    dialog.end(1);
}

} // namespace

bool KURSQUELMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        init(dialog);
        return true;
    case MessageKind::Paint:
        ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
        ui::paintHeaderBand(message.clientRect, *message.surface, kBandHeight, {"Kursquellen der Positionen"});
        return true;
    case MessageKind::Close:
        dialog.end(0);
        return true;
    case MessageKind::Command:
        // Commands leave this switch and are told apart by their control below.
        break;
    }
    switch (message.controlId) {
    case kList:
        if (message.notification == platform::Notification::SelChange && selected(dialog) >= 0) {
            dialog.setText(kSource, core::toUtf8(edited.positions[static_cast<std::size_t>(selected(dialog))].source));
            dialog.setText(kResult, "");
        }
        return true;
    case kSource:
        if (message.notification == platform::Notification::EditChange)
            takeTyped(dialog);
        return true;
    case kTry:
        tryOut(dialog);
        return true;
    case kStore:
        store(dialog);
        return true;
    case kHelp:
        ui::showHelpOn(kHelpTopic);
        return true;
    case kBack:
    case platform::kIdCancel:
        dialog.end(0);
        return true;
    default:
        return false;
    }
}

int openQuoteSources() {
    const int result = ui::program().host->runModal(resources::kursquelTemplate(), KURSQUELMSGPROC, nullptr);
    // The result is already taken from the dialog's end, 1 after storing and 0 otherwise, so the
    // edits can go.
    edited = {};
    return result;
}

} // namespace quotes
