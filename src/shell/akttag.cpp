/*
 * Changes the program's current day in a modal dialog. The fields start with that day; setting
 * reads them back, while the system-date button uses the day noted at start-up. Both finish in
 * takeCurrentDay, which ends the dialog with 1, whereas closing, back and cancel end it with 0 and
 * change nothing.
 */
#include "shell/akttag.h"

#include "resources/dialogs/akttag.h"
#include "shell/date_edit.h"
#include "shell/dialog_services.h"
#include "shell/program.h"

namespace shell {
namespace {

// First of three consecutive ids, as the date field helpers expect: 101 is the day, 102 the month
// and 103 the year.
constexpr int kDayField = 101;
constexpr int kSet = 1;
constexpr int kSystemDate = 110;
constexpr int kHelp = 108;
constexpr int kBack = 107;
constexpr int kFrameColour = 3;
constexpr int kHelpTopic = 502;

void takeCurrentDay(platform::Dialog& dialog, const CalendarDay& day) {
    program().currentDay = day;
    confirm(9506);
    // Comes after the assignment above, so that a repaint finds the new day.
    program().host->invalidateMainWindow();
    dialog.end(1);
}

void setFromFields(platform::Dialog& dialog) {
    const auto day = readDateFields(dialog, kDayField);
    if (!day) {
        warn(9505);
        dialog.setFocus(kDayField);
        return;
    }
    // Only a typed day moves the displayed day and the previous trading day; the system-date
    // button replaces the current day alone.
    const TradingDays days = setDisplayedDay(*day);
    program().displayedDay = days.displayedDay;
    program().previousTradingDay = days.previousTradingDay;
    takeCurrentDay(dialog, *day);
}

} // namespace

bool AKTTAGMSGPROC(platform::Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        initDateFields(dialog, kDayField, program().currentDay);
        return true;
    case platform::MessageKind::Paint:
        paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
        return true;
    case platform::MessageKind::Close:
        dialog.end(0);
        return true;
    case platform::MessageKind::Command:
        if (message.notification != platform::Notification::Clicked)
            return false;
        switch (message.controlId) {
        case kSet:
            setFromFields(dialog);
            return true;
        case kSystemDate:
            takeCurrentDay(dialog, program().systemDay);
            return true;
        case kHelp:
            showHelpOn(kHelpTopic);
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
    return program().host->runModal(resources::akttagTemplate(), AKTTAGMSGPROC, owner);
}

} // namespace shell
