/*
 * Shows a summary of the position held by the detail dialog: four ranking tables, counts of rises,
 * falls and unchanged prices, and the first and last date. AKTGES1MSGPROC fills the fields once,
 * in init, from shownDetail and reads the name there again when painting. It loads nothing itself,
 * so openPositionDetail must still be running when openOverallOverview is called.
 */
#include "evaluation/aktges.h"
#include "evaluation/detail_views.h"
#include "printing/print_run.h"
#include "resources/dialogs/aktges.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <string>

namespace evaluation {
namespace {

using platform::Dialog;

constexpr int kTotal = 102;
constexpr int kRises = 103;
constexpr int kFalls = 104;
constexpr int kUnchanged = 105;
constexpr int kFirstEntry = 112;
constexpr int kLastEntry = 113;
constexpr int kPrint = 110;
constexpr int kHelp = 111;
constexpr int kBack = 114;
constexpr int kHelpTopic = 211;
constexpr int kFrameColour = 1;
constexpr int kHeaderHeight = 20;
constexpr int kTableTabStop = 40;

// The four tables and what each lists.
struct Table {
    int list;
    RankingKind kind;
};
// Pairs a list control with its ranking; init fills the tables from these pairs, so list and kind
// must stay together.
constexpr Table kTables[] = {
    {106, RankingKind::highest}, {107, RankingKind::lowest}, {108, RankingKind::gains}, {109, RankingKind::losses}};

void init(Dialog& dialog) {
    const DetailList& list = shownDetail().list;
    for (const Table& table : kTables) {
        dialog.setTabStops(table.list, {kTableTabStop});
        dialog.addItems(table.list, rankingLines(list, table.kind));
    }
    const ChangeCounts counts = countChanges(list);
    // The total is the sum of the three counts, not the number of lines: 3 rises, 2 falls and 1
    // unchanged show 6.
    dialog.setText(kTotal, std::to_string(counts.rises + counts.falls + counts.unchanged));
    dialog.setText(kRises, std::to_string(counts.rises));
    dialog.setText(kFalls, std::to_string(counts.falls));
    dialog.setText(kUnchanged, std::to_string(counts.unchanged));
    // front() and back() need at least one line; without any, the two date fields are not set.
    if (!list.lines.empty()) {
        dialog.setText(kFirstEntry, detailDate(list.lines.front().date));
        dialog.setText(kLastEntry, detailDate(list.lines.back().date));
    }
}

// The frame, the header band with the position's name and the rules under the table labels.
void paint(const platform::Message& message, const Dialog& dialog) {
    platform::Surface& surface = *message.surface;
    ui::paintDialogFrame(message.clientRect, surface, kFrameColour);
    ui::paintHeaderBand(message.clientRect, surface, kHeaderHeight, {shownDetail().name});
    ui::paintTemplateRules(dialog, surface);
}

} // namespace

bool AKTGES1MSGPROC(Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        init(dialog);
        return true;
    case platform::MessageKind::Command:
        // Other notifications count as handled but do nothing.
        if (message.notification != platform::Notification::Clicked)
            return true;
        if (message.controlId == kPrint)
            printing::printRun(&dialog, ui::mode::kOverallInformation);
        else if (message.controlId == kHelp)
            ui::showHelpOn(kHelpTopic);
        else if (message.controlId == kBack || message.controlId == platform::kIdCancel)
            dialog.end(1);
        return true;
    case platform::MessageKind::Paint:
        paint(message, dialog);
        return true;
    case platform::MessageKind::Close:
        // Closing the window ends with 1 just like the back button, and openOverallOverview passes
        // that result on.
        dialog.end(1);
        return true;
    }
    return false;
}

int openOverallOverview(Dialog* owner) {
    return ui::program().host->runModal(resources::aktges1Template(), AKTGES1MSGPROC, owner);
}

} // namespace evaluation
