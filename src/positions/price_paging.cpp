/*
 * Changes the displayed day kept in ui::program() and refills a dialog's list around the user's
 * place in it. pageDisplayedDay works out the wanted day and passes it to showDisplayedDay, which
 * stores the adjusted day together with the trading day before it. The two belong together, since
 * price comparisons use both.
 */
#include "positions/price_paging.h"

#include "settings/akttag.h"
#include "ui/program.h"

#include <algorithm>

namespace positions {

void showDisplayedDay(core::CalendarDay day) {
    const core::TradingDays days = core::setDisplayedDay(day);
    ui::program().displayedDay = days.displayedDay;
    ui::program().previousTradingDay = days.previousTradingDay;
}

bool pageDisplayedDay(platform::Dialog& owner, PagingStep step) {
    ui::Program& p = ui::program();
    core::CalendarDay day = p.displayedDay;
    switch (step) {
    case PagingStep::next:
        // Paging may leave the evaluation period: the bound is not looked at.
        core::nextDay(day, p.settings.period);
        break;
    case PagingStep::previous:
        core::previousDay(day, p.settings.period);
        break;
    case PagingStep::periodEnd:
        day = p.settings.period.to;
        break;
    case PagingStep::periodStart:
        day = p.settings.period.from;
        break;
    case PagingStep::chosenDay:
        if (settings::openAkttag(&owner) != 1) {
            return false;
        }
        // Read only after the dialog has closed; p is a reference, so this is the day just set.
        day = p.currentDay;
        break;
    }
    showDisplayedDay(day);
    return true;
}

void rebuildList(platform::Dialog& dialog, int listId, int selected, const std::function<void()>& build) {
    const int top = dialog.topIndex(listId);
    build();
    dialog.setTopIndex(listId, top);
    dialog.setCurrentSelection(listId, std::min(selected, dialog.itemCount(listId) - 1));
}

} // namespace positions
