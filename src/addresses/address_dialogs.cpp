/*
 * Small helpers for dialogs that list, select and print addresses. List lines carry the record
 * number in their text, so selection works by reading numbers out of lines instead of keeping a
 * separate table of positions. Scanning and notices go through the program-wide state for the data
 * directory and the settings, which must therefore be set up before these are called.
 */
#include "addresses/address_dialogs.h"

#include "addresses/address_file.h"
#include "core/cp1252.h"
#include "core/list_line.h"
#include "printing/print_run.h"
#include "resources/dialogs/template_builder.h"
#include "resources/string_table.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <algorithm>

namespace addresses {
namespace {

constexpr int kBandHeight = 25;
constexpr int kBandX = 15;
constexpr int kBandY = 5;

} // namespace

void paintAddressBand(const platform::Message& message, int frameColour, std::string_view line) {
    // Frame, band and text are painted in this order because the text lies on the band.
    ui::paintDialogFrame(message.clientRect, *message.surface, frameColour);
    ui::paintHeaderBand(message.clientRect, *message.surface, kBandHeight, {});
    ui::paintText(*message.surface, line, kBandX, kBandY, ui::kStatusText, false, ui::kAlignLeft);
}

// The letter comes from the button's position in the id table, not from the id's value: the third
// entry gives 'C'. The table must therefore stay in alphabetical order; an id not in it gives no
// letter.
std::optional<char> letterOfButton(int id) {
    const auto found = std::ranges::find(resources::kLetterButtonIds, id);
    if (found == resources::kLetterButtonIds.end())
        return std::nullopt;
    return static_cast<char>('A' + (found - resources::kLetterButtonIds.begin()));
}

void printAs(platform::Dialog& owner, std::int16_t printKind) {
    printing::printRun(&owner, printKind);
}

std::string textOf(const AddressRecord& record, Field field) {
    return core::toUtf8(record.text(field));
}

int selectedNumber(const platform::Dialog& dialog, int listId) {
    const auto line = dialog.itemText(listId, dialog.currentSelection(listId));
    // 0 stands for no selected line, so callers must not take it for a record to open.
    return line ? core::recordNumberOfLine(*line) : 0;
}

// Takes the first line with the number and stops there. When no line has it, the current selection
// stays as it was and the result is false.
bool selectNumber(platform::Dialog& dialog, int listId, int number) {
    const int count = dialog.itemCount(listId);
    for (int i = 0; i < count; ++i) {
        if (core::recordNumberOfLine(*dialog.itemText(listId, i)) == number) {
            dialog.setCurrentSelection(listId, i);
            return true;
        }
    }
    return false;
}

void scanForList(const std::function<void(const char* record, int number)>& visit) {
    const core::FileStatus status = scanAddresses(ui::program().dir, [&](const char* record, int number) {
        visit(record, number);
        // The answer is the same for every record, so a visitor has no means of ending the scan
        // itself.
        return true;
    });
    // Only a read error is reported to the user; any other status passes silently, and the caller
    // learns of neither because nothing is returned.
    if (status == core::FileStatus::ioError)
        ui::reportUnreadable({kAddressFileName});
}

void confirmNotice(int messageId) {
    confirmNoticeText(resources::loadString(messageId));
}

void confirmNoticeText(std::string_view text) {
    // With the setting at 0 the notice is dropped without a trace, so a text the user must see
    // does not belong here.
    if (ui::program().settings.confirmationMessages != 0)
        ui::showWarning(text);
}

} // namespace addresses
