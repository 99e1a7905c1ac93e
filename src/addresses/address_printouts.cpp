/*
 * Prints address pages, labels, letters, a table and the overview. startAddressBook resets the
 * shared address state and registers a function for each print mode; such a function gets the
 * owning dialog and returns whether there was something to print. The printouts for marked
 * addresses share forMarkedAddresses, which leads list lines back to records and stops on a
 * cancel. Drawing goes through printState(), whose currentY, lineCounter and job carry the
 * position from one call to the next.
 */
#include "addresses/address_file.h"
#include "addresses/address_print_layout.h"
#include "addresses/address_state.h"
#include "addresses/printouts.h"
#include "core/cp1252.h"
#include "core/file_status.h"
#include "core/list_line.h"
#include "platform/dialog.h"
#include "printing/list_columns.h"
#include "printing/page_model.h"
#include "printing/print_primitives.h"
#include "printing/print_run.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace addresses {
namespace {

using namespace printing;
using platform::Dialog;

constexpr char kPrintDialog[] = "DRUADAR";
constexpr int kMarkedList = 101;
constexpr int kOverviewList = 106;
constexpr std::array<int, 3> kOverviewHeadings{108, 109, 110};
// Positions in inches for atInches, used while right alignment is on; the last one also sets where
// the rule under the headings ends.
constexpr std::array<double, 3> kOverviewColumns{2.33, 4.66, 7};
constexpr double kTableNameColumn = 3.5;
constexpr double kTableTownColumn = 7;
constexpr int kLetterColumnCentimetres = 5;

std::string utf8(std::string_view cp1252) {
    return core::toUtf8(cp1252);
}

std::string oneLine(std::string text) {
    // Carriage return and line feed each become a blank, so a remark typed over several lines
    // stays in its printed row.
    std::ranges::replace(text, '\r', ' ');
    std::ranges::replace(text, '\n', ' ');
    return text;
}

bool fromPrintDialog(const Dialog* owner) {
    return owner != nullptr && owner->name() == kPrintDialog;
}

// Lets the abort box react; false once the user cancelled.
bool goingOn() {
    ui::program().host->pumpMessages();
    // Read after the pump, so a cancel handled just now counts at once.
    return printState().continuing;
}

// Calls `print` with each marked line of the print dialog and its address, in list order.
void forMarkedAddresses(const Dialog& owner,
                        const std::function<void(const std::string& line, const AddressRecord& record)>& print) {
    std::vector<AddressRecord> records;
    // Reported but not fatal: whatever was read is still used, and lines without a record are
    // skipped below.
    ui::reportIfUnreadable(readAddresses(ui::program().dir, records), kAddressFileName);
    for (const int index : owner.selectedItems(kMarkedList)) {
        const std::string line = owner.itemText(kMarkedList, index).value_or("");
        const int number = core::recordNumberOfLine(line);
        // The number indexes records, so a line without one, or with one beyond the addresses just
        // read, is passed over.
        if (number < 1 || number > static_cast<int>(records.size()))
            continue;
        print(line, records[static_cast<std::size_t>(number - 1)]);
        // Asked after printing, so the address in hand is finished before a cancel ends the loop.
        if (!goingOn())
            return;
    }
}

// The address block of a label or a letter from its first line at `y`, in the labels' font.
void printBlock(const AddressRecord& record, int x, int y) {
    PrintState& state = printState();
    setRightAligned(false);
    for (const BlockLine& line : addressBlock(record)) {
        // The steps add up: with a line height of 40 and y = 100, the Anrede lands at 100, the
        // name at 140, Zusatz 1 at 180 and, without a Zusatz 2, the street at 260.
        y += line.linesDown * state.lineHeight;
        printText(x, y, utf8(line.text), Role::labels, false);
    }
}

// One label at its place on the sheet; a full sheet is ended first. An address without a name takes no label.
bool printLabel(const AddressRecord& record, int& counter) {
    PrintState& state = printState();
    const core::PersistedSettings& layout = ui::program().settings;
    if (labelBeginsSheet(counter, layout.labelCount))
        state.job->newFrame();
    // With 3 labels per sheet and a pitch of 849, counter 4 has place 1 and lies 849 pixels below
    // currentY, which stays unchanged here.
    const int y =
        labelOnSheet(counter, layout.labelCount) * labelPitch(layout.labelLength, state.centimetreY) + state.currentY;
    if (record.text(Field::name).empty())
        return false;
    printBlock(record, state.leftStart, y);
    // Counts printed labels only, so the address after a nameless one takes the place left free.
    ++counter;
    return true;
}

// The address block of a letter for a window envelope. An address without a name gets no letter.
bool printLetter(const AddressRecord& record) {
    if (record.text(Field::name).empty())
        return false;
    const PrintState& state = printState();
    printBlock(record, kLetterColumnCentimetres * state.centimetreX,
               letterBlockTop(ui::program().settings.letterFormat, state.centimetreY));
    return true;
}

void printFullInformation(const AddressRecord& record) {
    PrintState& state = printState();
    setRightAligned(false);
    const auto heading = [&](const char* text) { printTextAdvance(text, state.leftStart, 2, Role::subHeading); };
    const auto pair = [&](const char* caption, Field field, int advance) {
        printCaptionValue(caption, utf8(record.text(field)), placeOf(field).width, advance);
    };
    heading("Anschrift");
    pair("Anrede", Field::anrede, 1);
    pair("Name:", Field::name, 1);
    pair("Zusatz1:", Field::zusatz1, 1);
    pair("Zusatz2:", Field::zusatz2, 2);
    pair("PLZ:", Field::plz, 1);
    pair("Ort:", Field::ort, 1);
    pair("Land:", Field::land, 2);
    heading("Ruf");
    pair("Telefon:", Field::telefon, 1);
    pair("Telefax:", Field::telefax, 1);
    pair("BTX:", Field::btx, 3);
    heading("Bankverbindung");
    pair("Bankinstitut:", Field::bankinstitut, 1);
    pair("BLZ:", Field::bankleitzahl, 1);
    pair("KontoNr:", Field::kontonummer, 3);
    heading("Bemerkung");
    for (const std::string_view line : remarkLines(record))
        printTextAdvance(oneLine(utf8(line)), state.leftStart, 1, Role::normal);
}

// 501: a page for each marked address of the print dialog, else for the current address.
bool printFullInformationPages(const Dialog* owner) {
    PrintState& state = printState();
    if (!fromPrintDialog(owner)) {
        // Outside the print dialog the stored record is printed, not the working address; a number
        // without a record prints nothing.
        const auto record = readAddress(ui::program().dir, addressState().currentAddressNumber);
        if (!record)
            return false;
        printFullInformation(*record);
        state.job->newFrame();
        return true;
    }
    bool printed = false;
    forMarkedAddresses(*owner, [&](const std::string&, const AddressRecord& record) {
        printFullInformation(record);
        state.job->newFrame();
        // Printing the record moves currentY down the page, so it is set back to two lines for the
        // next address.
        state.currentY = 2 * state.lineHeight;
        printed = true;
    });
    return printed;
}

// 506 and 508: the label counter starts at 0 with every job.
bool printMarkedLabels(const Dialog* owner) {
    int counter = 0;
    // The lambda takes counter by reference so that the places run on over all marked addresses; 0
    // at the end means that no label was printed.
    if (fromPrintDialog(owner))
        forMarkedAddresses(*owner,
                           [&](const std::string&, const AddressRecord& record) { printLabel(record, counter); });
    return counter > 0;
}

bool printWorkingLabel(const Dialog*) {
    // A fresh counter puts the single label at place 0 and begins no new sheet.
    int counter = 0;
    return printLabel(addressState().workingAddress, counter);
}

// 507 and 509: one page per letter.
bool printMarkedLetters(const Dialog* owner) {
    bool printed = false;
    if (fromPrintDialog(owner))
        forMarkedAddresses(*owner, [&](const std::string&, const AddressRecord& record) {
            // The page is ended only after a printed letter, so a nameless address leaves no blank
            // page.
            if (printLetter(record)) {
                printState().job->newFrame();
                printed = true;
            }
        });
    return printed;
}

bool printWorkingLetter(const Dialog*) {
    return printLetter(addressState().workingAddress);
}

// 510: name and town of each marked address; a page ends once it holds one row more than its lines.
bool printTable(const Dialog* owner) {
    if (!fromPrintDialog(owner))
        return false;
    PrintState& state = printState();
    const int linesPerPage = ui::program().settings.linesPerPage;
    bool printed = false;
    forMarkedAddresses(*owner, [&](const std::string& line, const AddressRecord&) {
        setRightAligned(false);
        printText(state.leftStart, state.currentY, " ", Role::normal, true);
        setRightAligned(true);
        // Name and town come from the list line as shown; the record only decides, in
        // forMarkedAddresses, whether the line is printed.
        printText(atInches(kTableNameColumn), state.currentY, columnOfLine(0, line), Role::normal, true);
        printText(atInches(kTableTownColumn), state.currentY, cutAtTab(columnOfLine(1, line)), Role::normal, true);
        state.currentY += state.lineHeight;
        // With 60 lines per page and a counter starting at 0, row 61 raises it to 61 and ends the
        // page. Counter and currentY must both go back, or the next page would end early or start
        // low.
        if (++state.lineCounter > linesPerPage) {
            state.lineCounter = 0;
            state.currentY = marginOffset(ui::program().settings.topMargin, state.centimetreY);
            state.job->newFrame();
        }
        printed = true;
    });
    setRightAligned(false);
    return printed;
}

void overviewPageStart(bool first, const std::array<std::string, 3>& headings) {
    PrintState& state = printState();
    if (!first) {
        state.job->newFrame();
        state.lineCounter = 0;
    }
    // Counted in line heights, the first page has its title at 3, the headings at 6, the rule at
    // 7.5 and rows from 8. Later pages have the headings at 3, the rule at 4.5 and rows from 5.
    state.currentY = 3 * state.lineHeight;
    setRightAligned(false);
    if (first) {
        printText(state.leftStart, state.currentY, "Adressenübersicht", Role::heading, false);
        state.currentY += 3 * state.lineHeight;
    }
    printText(state.leftStart, state.currentY, " ", Role::normal, true);
    setRightAligned(true);
    for (std::size_t i = 0; i < headings.size(); ++i)
        printText(atInches(kOverviewColumns[i]), state.currentY, headings[i], Role::subHeading, true);
    state.currentY += state.lineHeight;
    const int rule = state.currentY + state.lineHeight / 2;
    printRule(state.leftStart - state.centimetreX / 8, rule, atInches(kOverviewColumns.back()) + state.centimetreX / 8,
              rule);
    state.currentY += state.lineHeight;
}

// 502: the overview's lines as shown, in their sort order, under its column headings.
bool printOverview(const Dialog* owner) {
    if (owner == nullptr || owner->itemCount(kOverviewList) <= 0)
        return false;
    PrintState& state = printState();
    std::array<std::string, 3> headings;
    // Taken from the dialog's own controls, so the printed headings match the column order on the
    // screen.
    for (std::size_t i = 0; i < headings.size(); ++i)
        headings[i] = readItemText(*owner, kOverviewHeadings[i]);
    const int linesPerPage = ui::program().settings.linesPerPage;
    // goingOn pumps messages between rows, so the item count is asked anew each time.
    for (int i = 0; i < owner->itemCount(kOverviewList) && i < core::kMaxLoopRecords; ++i) {
        // Checked before a row rather than after it, so a full last page is not followed by one
        // with headings only.
        if (i == 0 || state.lineCounter > linesPerPage)
            overviewPageStart(i == 0, headings);
        const std::string line = owner->itemText(kOverviewList, i).value_or("");
        setRightAligned(false);
        printText(state.leftStart, state.currentY, " ", Role::normal, true);
        setRightAligned(true);
        for (std::size_t column = 0; column < kOverviewColumns.size(); ++column)
            printText(atInches(kOverviewColumns[column]), state.currentY, columnOfLine(static_cast<int>(column), line),
                      Role::normal, true);
        state.currentY += state.lineHeight;
        ++state.lineCounter;
        // A cancel ends the rows, but the overview still counts as printed.
        if (!goingOn())
            break;
    }
    setRightAligned(false);
    return true;
}

} // namespace

void registerAddressPrintouts() {
    registerPrintout(ui::mode::kAddressManagement, printFullInformationPages);
    registerPrintout(ui::mode::kAddressOverview, printOverview);
    registerPrintout(ui::mode::kLabels, printMarkedLabels);
    registerPrintout(ui::mode::kLabel, printWorkingLabel);
    registerPrintout(ui::mode::kLetters, printMarkedLetters);
    registerPrintout(ui::mode::kLetter, printWorkingLetter);
    registerPrintout(ui::mode::kAddressTable, printTable);
}

void startAddressBook() {
    // Replaces the whole state, so a working address or current number set earlier is lost; call
    // this before they are filled.
    addressState() = AddressState{};
    registerAddressPrintouts();
    registerPaymentPrintouts();
}

} // namespace addresses
