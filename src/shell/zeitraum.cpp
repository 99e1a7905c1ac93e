/*
 * Runs the modal dialog in which the user sets the evaluation period, either from two dates or as
 * the whole period. The message procedure fills the fields from the settings at Init and sends the
 * buttons to setFromFields or takePeriod. Both ways end in takePeriod, which changes the shared
 * settings, stores them and closes the dialog with 1; leaving without a choice gives 0.
 */
#include "shell/zeitraum.h"

#include "evaluation/period.h"
#include "resources/dialogs/zeitraum.h"
#include "shell/date_edit.h"
#include "shell/date_fields.h"
#include "shell/dialog_services.h"
#include "shell/program.h"
#include "shell/settings_store.h"

namespace shell {
namespace {

constexpr int kFromField = 101;
constexpr int kToField = 104;
constexpr int kSet = 1;
constexpr int kWhole = 110;
constexpr int kHelp = 108;
constexpr int kBack = 107;
constexpr int kFrameColour = 3;
constexpr int kHelpTopic = 501;

// The period goes into the shared settings first, because storeSetting writes from there. If
// storing fails, a warning follows, but the period stays in force in memory and the dialog still
// ends with 1.
void takePeriod(platform::Dialog& dialog, const EvaluationPeriod& period) {
    program().settings.period = period;
    confirm(9501);
    if (storeSetting(program().dir, program().settings,
                     {SettingField::periodFromDay, SettingField::periodFromMonth, SettingField::periodFromYear,
                      SettingField::periodToDay, SettingField::periodToMonth, SettingField::periodToYear}) !=
        FileStatus::ok)
        warn(8005);
    dialog.end(1);
}

// Checks the first date, then the second, then their order. The first failure warns, puts the
// focus on the fields concerned and returns with the dialog open and nothing changed.
void setFromFields(platform::Dialog& dialog) {
    const auto from = readDateFields(dialog, kFromField);
    if (!from) {
        warn(9502);
        dialog.setFocus(kFromField);
        return;
    }
    const auto to = readDateFields(dialog, kToField);
    if (!to) {
        warn(9503);
        dialog.setFocus(kToField);
        return;
    }
    // The start must lie strictly before the end, so a period with the same day in both places is
    // refused too.
    if (evaluation::periodKey(from->day, from->month, from->year) >=
        evaluation::periodKey(to->day, to->month, to->year)) {
        warn(9504);
        dialog.setFocus(kFromField);
        return;
    }
    // Only dates typed in move the displayed day, to the start of the period; kWhole goes straight
    // to takePeriod and leaves it alone.
    const TradingDays days = setDisplayedDay(*from);
    program().displayedDay = days.displayedDay;
    program().previousTradingDay = days.previousTradingDay;
    takePeriod(dialog, {*from, *to});
}

} // namespace

bool ZEITRAUMMSGPROC(platform::Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        initDateFields(dialog, kFromField, program().settings.period.from);
        initDateFields(dialog, kToField, program().settings.period.to);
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
        case kWhole:
            takePeriod(dialog, kWholePeriod);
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

int openZeitraum(platform::Dialog* owner) {
    return program().host->runModal(resources::zeitraumTemplate(), ZEITRAUMMSGPROC, owner);
}

} // namespace shell
