#include "positions/price_paging.h"

#include "shell/akttag.h"
#include "shell/program.h"

#include <algorithm>

namespace positions {

void showDisplayedDay(shell::CalendarDay day) {
    const shell::TradingDays days = shell::setDisplayedDay(day);
    shell::program().displayedDay = days.displayedDay;
    shell::program().previousTradingDay = days.previousTradingDay;
}

bool pageDisplayedDay(platform::Dialog& owner, PagingStep step) {
    shell::Program& p = shell::program();
    shell::CalendarDay day = p.displayedDay;
    switch (step) {
    case PagingStep::next:
        // Paging may leave the evaluation period: the bound is not looked at.
        shell::nextDay(day, p.settings.period);
        break;
    case PagingStep::previous:
        shell::previousDay(day, p.settings.period);
        break;
    case PagingStep::periodEnd:
        day = p.settings.period.to;
        break;
    case PagingStep::periodStart:
        day = p.settings.period.from;
        break;
    case PagingStep::chosenDay:
        if (shell::openAkttag(&owner) != 1) {
            return false;
        }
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
