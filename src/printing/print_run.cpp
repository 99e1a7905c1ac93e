/*
 * Carries out a print run from opening the printer to reporting the result. Printouts are
 * registered by print kind, with one more for charts; printRun opens the job, fills the shared
 * PrintState, shows the abort box and calls the matching printout. Rows go through printRows,
 * which pumps messages between them and stops once state.continuing is false. The job belongs to
 * printRun, and the state merely points to it while the run lasts.
 */
#include "printing/print_run.h"

#include "core/file_status.h"
#include "platform/headless/transcript.h"
#include "platform/printer.h"
#include "printing/drucken.h"
#include "printing/page_model.h"
#include "printing/print_kinds.h"
#include "printing/print_primitives.h"
#include "printing/printer_choice.h"
#include "resources/dialogs/drucken.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <map>
#include <memory>

namespace printing {
namespace {

// Not owned here: whoever installs the printer must keep it alive while it is installed.
platform::Printer* gPrinter = nullptr;

// The printer, its units and the font scale for a new job.
std::unique_ptr<platform::PrintJob> openDefaultPrinter(int printKind) {
    // No printer, no print request and a failed open all return null, and printRun answers each
    // with the same warning.
    if (gPrinter == nullptr)
        return nullptr;
    const auto request = printRequest(ui::program().dir, printKind);
    if (!request)
        return nullptr;
    auto job = gPrinter->open(*request);
    if (!job)
        return nullptr;
    PrintState& state = printState();
    state.deviceName = job->deviceName();
    state.port = job->port();
    const platform::Size page = job->pageSize();
    const platform::Size resolution = job->resolution();
    // A printer with 300 pixels per inch gets scale 3, from 300 / 96 without the fraction.
    state.scale = printScale(resolution.width, kScreenPixelsPerInch);
    ui::program().printerScale = state.scale;
    state.pageWidth = page.width;
    state.chartHeight = page.height * 3 / 4;
    return job;
}

// Sets the starting values for a job. The line height of the default font holds until the first
// printText replaces it with that of its own font.
void prepareJobMetrics(platform::PrintJob& job) {
    PrintState& state = printState();
    const platform::TextMetrics metrics = job.defaultFontMetrics();
    state.leftStart = 3 * metrics.averageCharWidth;
    state.lineHeight = metrics.height + metrics.externalLeading;
    state.inchX = job.resolution().width;
    state.inchY = job.resolution().height;
    state.centimetreX = centimetre(state.inchX);
    state.centimetreY = centimetre(state.inchY);
    state.currentY = 2 * state.lineHeight;
    state.rightAligned = false;
}

// Built on the first call, so a printout can be registered before the globals of this file are
// initialised.
std::map<int, Printout>& printouts() {
    static std::map<int, Printout> table;
    return table;
}

Printout& chartPrintout() {
    static Printout printout;
    return printout;
}

// Draws the pages of the print kind, or the chart its dialog shows; false when nothing prints them.
bool printPages(int printKind, const platform::Dialog* owner) {
    // A chart that applies but has no registered printout gives false; the list is not printed in
    // its place.
    if (printsChart(printKind, ui::program().chartDisplay))
        return chartPrintout() && chartPrintout()(owner);
    const auto found = printouts().find(printKind);
    return found != printouts().end() && found->second(owner);
}

void reportProduced(int printKind, const std::string& title, const platform::PrintJob& job) {
    const std::string file = job.outputFile().string();
    ui::program().host->transcript(platform::printLine(printKind, title, job.pageCount(), file));
    // An empty file name means there is no output file to tell the user about.
    if (!file.empty())
        ui::showInformation("Der Ausdruck wurde in die Datei \"" + file + "\" geschrieben.");
}

} // namespace

// Registering a kind again replaces its earlier printout.
void registerPrintout(int printKind, Printout printout) {
    printouts()[printKind] = std::move(printout);
}

void registerChartPrintout(Printout printout) {
    chartPrintout() = std::move(printout);
}

void printRows(int count, const std::function<void(int)>& printRow) {
    PrintState& state = printState();
    for (int i = 0; i < count && i < core::kMaxLoopRecords; ++i) {
        printRow(i);
        // Counted after the row is drawn, because beginListRow takes a counter of 0 as the start
        // of a page.
        ++state.lineCounter;
        // Lets waiting messages be handled during a long list; one of them may clear continuing,
        // which is checked right after.
        ui::program().host->pumpMessages();
        if (!state.continuing)
            return;
    }
}

void printListLines(const platform::Dialog* owner, int listId, const std::function<void(std::string_view)>& printLine) {
    if (owner == nullptr)
        return;
    // The number of items is taken once before the first row, and an item without text is printed
    // as an empty line.
    printRows(owner->itemCount(listId), [&](int i) { printLine(owner->itemText(listId, i).value_or("")); });
}

void installPrinter(platform::Printer* printer) {
    gPrinter = printer;
}
platform::Printer* installedPrinter() {
    return gPrinter;
}

void printRun(platform::Dialog* owner, int printKind) {
    PrintState& state = printState();
    ui::Program& p = ui::program();
    // The main window stays live while a run pumps messages; a command that asks for another run then would
    // print over this one's job and state.
    if (state.printing)
        return;
    // Set before the first step that could let another command in. Each way out from here on has
    // to clear it again, or no later run would start.
    state.printing = true;
    std::unique_ptr<platform::PrintJob> job = openDefaultPrinter(printKind);
    if (!job) {
        ui::warn(602);
        state.printing = false;
        return;
    }
    state.job = job.get();
    // Set before the abort box exists, so that an abort from the box is not overwritten.
    state.continuing = true;
    const std::string printerLine = state.deviceName + " auf " + state.port;
    const std::string title = printTitle(printKind, p.chartDisplay).value_or(printerLine);
    state.abortBox = p.host->createModeless(resources::druckenTemplate(), DRUCKENMSGPROC, nullptr);
    state.abortBox->setText(kTitleLine, title);
    state.abortBox->setText(kPrinterLine, printerLine);
    // No second run can start from the owner while this one lasts.
    if (owner != nullptr)
        owner->enableWindow(false);

    prepareJobMetrics(*job);
    // Makes the first beginListRow draw its header without ending a page.
    state.lineCounter = 0;
    bool produced = false;
    if (!job->startDocument(kDocumentName)) {
        ui::warn(603);
    } else {
        job->surface().setBackgroundMode(platform::BackgroundMode::Transparent);
        job->surface().setTextColor({0, 0, 0});
        // The printout runs first and continuing is tested afterwards, so an abort during the
        // drawing is noticed.
        if (printPages(printKind, owner) && state.continuing) {
            // Ends the last page; beginListRow ends a page only when a further row needs a new
            // one.
            job->newFrame();
            produced = job->endDocument();
            if (!produced)
                ui::warn(603);
        } else {
            // Nothing of an aborted job comes out.
            job->abortDocument();
            p.host->transcript(platform::printLine(printKind, title, 0, ""));
        }
    }

    if (owner != nullptr)
        owner->enableWindow(true);
    p.host->destroyModeless(state.abortBox);
    state.abortBox = nullptr;
    // Only the pointer in the state is cleared. The job itself lives until printRun returns, as
    // reportProduced still reads its page count and file.
    state.job = nullptr;
    state.printing = false;
    if (produced)
        reportProduced(printKind, title, *job);
}

} // namespace printing
