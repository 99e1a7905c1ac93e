/*
 * Lets the user change the evaluation period kept in the program settings, in a modal dialog.
 * Opening it fills the from and to fields with the current period. Setting reads them back, checks
 * them and hands the result to takePeriod, which the whole-period button reaches directly with a
 * constant. Both ways end the dialog with 1; closing, back and cancel end it with 0 and leave the
 * settings alone.
 */
#include "settings/zeitraum.h"

#include "core/date_fields.h"
#include "core/period.h"
#include "resources/dialogs/zeitraum.h"
#include "ui/date_edit.h"
#include "ui/dialog_services.h"
#include "ui/program.h"
#include "ui/settings_saving.h"

namespace settings {
namespace {

using namespace resources::zeitraum;

constexpr int kFrameColour = 3;
constexpr int kHelpTopic = 501;

void takePeriod(platform::Dialog& dialog, const core::EvaluationPeriod& period) {
    ui::program().settings.period = period;
    // Only these six fields are passed for storing. Message 9501 depends on the result, but the
    // new period already applies in memory and the dialog ends with 1 either way.
    if (ui::storeSettings({core::SettingField::periodFromDay, core::SettingField::periodFromMonth,
                           core::SettingField::periodFromYear, core::SettingField::periodToDay,
                           core::SettingField::periodToMonth, core::SettingField::periodToYear}))
        ui::confirm(9501);
    dialog.end(1);
}

void setFromFields(platform::Dialog& dialog) {
    const auto from = ui::readDateFields(dialog, kFromField);
    if (!from) {
        ui::warn(9502);
        dialog.setFocus(kFromField);
        return;
    }
    const auto to = ui::readDateFields(dialog, kToField);
    if (!to) {
        ui::warn(9503);
        dialog.setFocus(kToField);
        return;
    }
    // Equal days are refused as well: a period from 5 March to 5 March of one year gives equal
    // keys and ends in warning 9504.
    if (core::periodKey(from->day, from->month, from->year) >= core::periodKey(to->day, to->month, to->year)) {
        ui::warn(9504);
        dialog.setFocus(kFromField);
        return;
    }
    // Reached only after both dates were read and their order checked, so a refused entry leaves
    // the displayed day and the previous trading day unchanged.
    const core::TradingDays days = core::setDisplayedDay(*from);
    ui::program().displayedDay = days.displayedDay;
    ui::program().previousTradingDay = days.previousTradingDay;
    takePeriod(dialog, {*from, *to});
}

} // namespace

bool ZEITRAUMMSGPROC(platform::Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        ui::initDateFields(dialog, kFromField, ui::program().settings.period.from);
        ui::initDateFields(dialog, kToField, ui::program().settings.period.to);
        return true;
    case platform::MessageKind::Paint:
        ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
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
            takePeriod(dialog, core::kWholePeriod);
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

int openZeitraum(platform::Dialog* owner) {
    return ui::program().host->runModal(resources::zeitraumTemplate(), ZEITRAUMMSGPROC, owner);
}

} // namespace settings
