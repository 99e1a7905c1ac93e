/*
 * Lets the user type prices and signs for each position on the displayed day. Two edit controls
 * lie over the selected list line, and what they hold goes into the typed item with the same index
 * when they lose the focus. Storing writes the typed items for the day; paging may store first,
 * then changes the day and rebuilds the list, which starts with fresh items. The list lines and
 * the items must therefore stay equal in number and order. The dialog's result is 1 once something
 * was stored or paged, else 0.
 */
#include "positions/aktein.h"

#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "positions/day_store.h"
#include "positions/number_format.h"
#include "positions/price_input.h"
#include "positions/price_lists.h"
#include "positions/price_paging.h"
#include "positions/price_sign.h"
#include "printing/print_run.h"
#include "resources/dialogs/aktein.h"
#include "resources/string_table.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace positions {
namespace {

using platform::Dialog;
using platform::Notification;

constexpr int kList = 101;
constexpr int kDayText = 102;
constexpr int kPriceField = 113;
constexpr int kSignBox = 116;
constexpr int kStore = 110;
constexpr int kPrint = 126;
constexpr int kHelp = 111;
constexpr int kBack = 112;
constexpr int kHelpTopic = 204;
constexpr int kFrameColour = 1;
constexpr int kHeaderHeight = 25;
constexpr int kPriceColumn = 96; // tab stop, dialog units

// items runs parallel to the list lines, and selected indexes both. changed becomes the dialog's
// result.
struct EntryState {
    std::vector<TypedPrice> items; // what was typed since the list was built
    int selected = 0;
    bool changed = false;
};

EntryState state;

// The buttons of " Sichern UND Blättern..." store before they page, those of " Blättern OHNE Sichern..." do not.
struct PagingButton {
    int id;
    PagingStep step;
    bool stores;
};

constexpr PagingButton kPagingButtons[] = {
    {106, PagingStep::next, true},        {104, PagingStep::previous, true},   {105, PagingStep::periodEnd, true},
    {107, PagingStep::periodStart, true}, {125, PagingStep::chosenDay, true},  {120, PagingStep::next, false},
    {121, PagingStep::previous, false},   {122, PagingStep::periodEnd, false}, {123, PagingStep::periodStart, false},
    {119, PagingStep::chosenDay, false},
};

// Gives nullptr for other controls, so command() can go on to its own cases.
const PagingButton* pagingButton(int id) {
    for (const PagingButton& button : kPagingButtons) {
        if (button.id == id) {
            return &button;
        }
    }
    return nullptr;
}

std::string signText(const std::array<char, 2>& sign) {
    return core::fieldUtf8(sign);
}

void buildList(Dialog& dialog) {
    dialog.setText(kDayText, dayText(ui::program().displayedDay));
    std::vector<DayPriceRow> rows;
    const core::FileStatus read =
        readDayPrices(ui::program().dir, {ui::program().displayedDay, ui::program().previousTradingDay}, rows);
    ui::reportUnreadable(unreadableFiles(read, rows));
    dialog.resetItems(kList);
    // Emptying the items discards what was typed, so anything to be kept has to be stored before a
    // rebuild. Each new item has price 0, a zeroed sign and the price file it belongs to.
    state.items.clear();
    for (const DayPriceRow& row : rows) {
        dialog.addItem(kList, priceEntryLine(row));
        state.items.push_back({0, {}, row.priceFile});
    }
    // The header prints this number, so it follows the lines that were actually built.
    ui::program().positionCount = static_cast<std::int32_t>(rows.size());
}

// An empty list, or a start line outside the list, gives nullptr; callers then skip their work.
TypedPrice* selectedItem() {
    if (state.selected < 0 || state.selected >= static_cast<int>(state.items.size())) {
        return nullptr;
    }
    return &state.items[static_cast<std::size_t>(state.selected)];
}

// Price field and sign box over the selected line, kept within the list; hidden while the list is scrolled so
// that the line is out of sight, so that nothing is typed for a line the user does not see.
void placeEditors(Dialog& dialog) {
    const bool inView = dialog.lineInView(kList, state.selected);
    dialog.show(kPriceField, inView);
    dialog.show(kSignBox, inView);
    if (!inView) {
        return;
    }
    const platform::Rect list = dialog.controlRect(kList);
    const platform::Rect line = dialog.itemRect(kList, state.selected);
    const int lineTop = list.top + platform::kListBorder + line.top;
    // Keeps the 20-pixel field inside the list. For a list from 100 to 260 and a line at 250, 248
    // is cut to 240 and the field ends at 260. The inner max keeps the upper limit from falling
    // below the lower one in a very low list, which std::clamp requires.
    const int top = std::clamp(lineTop - 2, list.top, std::max(list.top, list.bottom - 20));
    const int left = list.left + platform::unitsToPixelsX(kPriceColumn) + 4;
    dialog.moveControl(kPriceField, {left, top, left + 70, top + 20});
    dialog.moveControl(kSignBox, {left + 75, top, left + 125, top + 60});
}

void showSelectedItem(Dialog& dialog) {
    const TypedPrice* item = selectedItem();
    if (!item) {
        return;
    }
    // Shows the typed item and not the text of the list line. After a rejected input the item is
    // untouched, so this brings the previous price back.
    std::string price;
    formatPrice(item->price, price, Padding::none);
    dialog.setText(kPriceField, price);
    dialog.setText(kSignBox, signText(item->sign));
    placeEditors(dialog);
    dialog.setFocus(kPriceField);
    dialog.selectText(kPriceField);
}

void replaceSelectedLine(Dialog& dialog, const std::string& line) {
    dialog.replaceItem(kList, state.selected, line);
    // Selects the line again after the replacement, so that the list's selection and
    // state.selected stay the same.
    dialog.setCurrentSelection(kList, state.selected);
}

// False after an input error, when the field shows the item's previous price again.
bool takeTypedPrice(Dialog& dialog) {
    TypedPrice* item = selectedItem();
    if (!item) {
        return true;
    }
    const PriceInput input = parsePriceInput(dialog.text(kPriceField));
    switch (input.kind) {
    case PriceInput::Kind::unchanged:
        // Leaves both the item and the list line as they are, so merely passing through the field
        // changes nothing.
        return true;
    case PriceInput::Kind::badFormat:
    case PriceInput::Kind::tooLarge:
        ui::showInformation(resources::loadString(input.kind == PriceInput::Kind::badFormat ? 605 : 606));
        showSelectedItem(dialog);
        return false;
    case PriceInput::Kind::price:
        item->price = input.value;
        // The list text can be dereferenced because selectedItem() has already shown the index to
        // be valid, and each item has its line.
        replaceSelectedLine(dialog, withTypedPrice(*dialog.itemText(kList, state.selected), input.value));
        return true;
    }
    return true;
}

void takeChosenSign(Dialog& dialog) {
    TypedPrice* item = selectedItem();
    if (!item) {
        return;
    }
    const std::string sign = signFromBox(dialog.text(kSignBox));
    // The sign array holds two characters, so signFromBox must not return more.
    std::copy(sign.begin(), sign.end(), item->sign.begin());
    replaceSelectedLine(dialog, withChosenSign(*dialog.itemText(kList, state.selected), core::toUtf8(sign)));
}

// Enter clicks the default button while the focus stays in the editor, so no kill-focus has taken what was
// typed there; take it now, or storing would drop it. False after an input error.
bool takeFocusedInput(Dialog& dialog) {
    if (dialog.focus() == kPriceField) {
        return takeTypedPrice(dialog);
    }
    if (dialog.focus() == kSignBox) {
        takeChosenSign(dialog);
    }
    return true;
}

// Stores every typed price for the displayed day; false, after telling the user, when one could not be stored.
bool storeDay() {
    // Set before the outcome is known: when some files fail, others may have been written, and the
    // result must tell of those too.
    state.changed = true;
    const DayStoreResult result = storeDayPrices(ui::program().dir, ui::program().displayedDay, state.items);
    if (!result.dayStorable) {
        ui::showWarning("Für den " + dayText(ui::program().displayedDay) + " können keine Kurse gespeichert werden!");
    } else if (!result.failedFiles.empty()) {
        std::string files;
        for (const std::string& file : result.failedFiles) {
            files += (files.empty() ? "" : ", ") + core::toUtf8(file);
        }
        ui::showWarning("Die Kurse konnten nicht gespeichert werden in: " + files);
    }
    return result.ok();
}

void rebuildKeepingPlace(Dialog& dialog) {
    rebuildList(dialog, kList, state.selected, [&] { buildList(dialog); });
    // Without a selection after the rebuild the first line is taken; in an empty list
    // selectedItem() then gives nullptr.
    state.selected = std::max(dialog.currentSelection(kList), 0);
    showSelectedItem(dialog);
}

void page(Dialog& dialog, const PagingButton& button) {
    if (button.stores) {
        if (!storeDay()) {
            // Stopping here keeps the day and the typed prices; going on would rebuild the list
            // and lose what could not be stored.
            return;
        }
        ui::showInformation(resources::loadString(613));
    }
    if (!pageDisplayedDay(dialog, button.step)) {
        return;
    }
    if (button.step != PagingStep::chosenDay) {
        state.changed = true;
    }
    // Reached only when the day was really paged; otherwise the list and the typed items stay as
    // they are.
    rebuildKeepingPlace(dialog);
}

void paint(const platform::Message& message) {
    ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
    ui::paintHeaderBand(message.clientRect, *message.surface, kHeaderHeight,
                        {"Kurswerte eingeben, Anzahl Positionen: " + std::to_string(ui::program().positionCount)});
}

void init(Dialog& dialog) {
    if (!ui::program().dialogBackgroundPossible) {
        // Without the dialog background the list moves up 20 pixels and gets a fixed height of
        // 160.
        platform::Rect list = dialog.controlRect(kList);
        list.top -= 20;
        list.bottom = list.top + 160;
        dialog.moveControl(kList, list);
    }
    state.changed = false;
    dialog.setTextLimit(kPriceField, 8);
    dialog.setTextLimit(kSignBox, 2);
    // The codes stand in one string, two characters each: i = 0 takes the first pair, i = 2 the
    // second.
    for (std::size_t i = 0; i < kOfferedSignCodes.size(); i += 2) {
        dialog.addItem(kSignBox, kOfferedSignCodes.substr(i, 2));
    }
    dialog.setTabStops(kList, {24, kPriceColumn});
    // The list must be filled before the selection is set and the editors are placed, as both need
    // existing lines. state.selected is not reset here, since it carries the line the caller asked
    // for.
    buildList(dialog);
    dialog.setCurrentSelection(kList, state.selected);
    showSelectedItem(dialog);
}

void command(Dialog& dialog, int id, Notification notification) {
    // Other notifications from these buttons fall through to the switch and end in its default.
    if (const PagingButton* button = pagingButton(id); button && notification == Notification::Clicked) {
        page(dialog, *button);
        return;
    }
    switch (id) {
    case kList:
        if (notification == Notification::SelChange) {
            // The editors must have handed over their text before this changes, because
            // takeTypedPrice and takeChosenSign write to whichever line state.selected names.
            state.selected = dialog.currentSelection(kList);
            showSelectedItem(dialog);
        } else if (notification == Notification::Scroll) {
            placeEditors(dialog); // the editors go with their line
        }
        break;
    case kPriceField:
        if (notification == Notification::SetFocus) {
            // Typing then replaces the shown price instead of adding to it.
            dialog.selectText(kPriceField);
        } else if (notification == Notification::KillFocus) {
            takeTypedPrice(dialog);
        }
        break;
    case kSignBox:
        if (notification == Notification::KillFocus) {
            takeChosenSign(dialog);
        }
        break;
    case kStore:
        if (!takeFocusedInput(dialog)) {
            // After a rejected price nothing is stored, and the field already shows the previous
            // price again.
            break;
        }
        if (storeDay()) {
            ui::confirm(613);
        }
        // Runs after success and failure alike and returns the focus to the price field with its
        // text selected.
        showSelectedItem(dialog);
        break;
    case kPrint:
        printing::printRun(&dialog, ui::mode::kPriceEntry);
        break;
    case kHelp:
        ui::showHelpOn(kHelpTopic);
        break;
    case kBack:
    case platform::kIdCancel:
        dialog.end(state.changed ? 1 : 0);
        break;
    default:
        break;
    }
}

} // namespace

bool AKTEINMSGPROC(Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        init(dialog);
        return true;
    case platform::MessageKind::Command:
        command(dialog, message.controlId, message.notification);
        return true;
    case platform::MessageKind::Paint:
        paint(message);
        return true;
    case platform::MessageKind::Close:
        dialog.end(state.changed ? 1 : 0);
        return true;
    }
    return false;
}

int openPriceEntry(Dialog* owner, int selectedLine) {
    // Must be set before the dialog runs, because its Init message selects this line. The result
    // is 1 when something was changed, else 0.
    state.selected = selectedLine;
    return ui::program().host->runModal(resources::akteinTemplate(), AKTEINMSGPROC, owner);
}

} // namespace positions
