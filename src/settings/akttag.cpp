/*
 * Runs the dialog that changes the program's current day, either to a typed date or to the system
 * date. Both ways end in takeCurrentDay, which stores the day in the shared program state and
 * closes the dialog with 1; leaving it otherwise gives 0.
 */
#include "settings/akttag.h"

#include "resources/dialogs/akttag.h"
#include "ui/date_edit.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

namespace settings {
namespace {

using namespace resources::akttag;

constexpr int kFrameColour = 3;
constexpr int kHelpTopic = 502;

// The confirmation and the repaint come after the assignment, so the main window is redrawn with
// the new day.
void takeCurrentDay(platform::Dialog& dialog, const core::CalendarDay& day) {
    ui::program().currentDay = day;
    ui::confirm(9506);
    ui::program().host->invalidateMainWindow();
    dialog.end(1);
}

void setFromFields(platform::Dialog& dialog) {
    // An unreadable date changes nothing: the dialog stays open with the focus back on the date
    // for another try.
    const auto day = ui::readDateFields(dialog, kDayField);
    if (!day) {
        ui::warn(9505);
        dialog.setFocus(kDayField);
        return;
    }
    // Both derived days go into the program state before takeCurrentDay, because that call
    // repaints and ends the dialog. The current day itself is the typed one.
    const core::TradingDays days = core::setDisplayedDay(*day);
    ui::program().displayedDay = days.displayedDay;
    ui::program().previousTradingDay = days.previousTradingDay;
    takeCurrentDay(dialog, *day);
}

} // namespace

bool AKTTAGMSGPROC(platform::Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        ui::initDateFields(dialog, kDayField, ui::program().currentDay);
        return true;
    case platform::MessageKind::Paint:
        ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
        return true;
    case platform::MessageKind::Close:
        dialog.end(0);
        return true;
    case platform::MessageKind::Command:
        // Other notifications from the controls are left unhandled.
        if (message.notification != platform::Notification::Clicked)
            return false;
        switch (message.controlId) {
        case kSet:
            setFromFields(dialog);
            return true;
        case kSystemDate:
            takeCurrentDay(dialog, ui::program().systemDay);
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
    return false;
}

int openAkttag(platform::Dialog* owner) {
    return ui::program().host->runModal(resources::akttagTemplate(), AKTTAGMSGPROC, owner);
}

} // namespace settings
