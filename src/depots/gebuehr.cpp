/*
 * Runs the modal dialog in which six fee rates are picked from lists. On opening, each list gets
 * the same choices and the stored rate is selected; the set button copies the selections into the
 * program's settings, has them stored and ends the dialog with 1, while back and close end it with
 * 0 and change nothing. One table ties each control to its settings field, and both filling and
 * setting walk it.
 */
#include "depots/gebuehr.h"

#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "depots/trade_fees.h"
#include "resources/dialogs/gebuehr.h"
#include "ui/dialog_services.h"
#include "ui/program.h"
#include "ui/settings_saving.h"

namespace depots {
namespace {

using core::PersistedSettings;
using core::SettingField;
using platform::Dialog;
using platform::Message;
using platform::MessageKind;

constexpr int kSet = 1;
constexpr int kBack = 2;
constexpr int kHelp = 108;
constexpr int kFrameColour = 10;
constexpr int kHelpTopic = 404;

struct RateControl {
    int id;
    SettingField field;
    // A member pointer, so that one loop can read and write all the rates.
    std::array<char, 6> PersistedSettings::*rate;
};
// In the order the settings store writes them.
constexpr RateControl kRates[] = {
    {103, SettingField::purchaseCommission, &PersistedSettings::purchaseCommission},
    {106, SettingField::saleCommission, &PersistedSettings::saleCommission},
    {101, SettingField::purchaseTurnoverTax, &PersistedSettings::purchaseTurnoverTax},
    {104, SettingField::saleTurnoverTax, &PersistedSettings::saleTurnoverTax},
    {102, SettingField::purchaseBrokerage, &PersistedSettings::purchaseBrokerage},
    {105, SettingField::saleBrokerage, &PersistedSettings::saleBrokerage},
};

void start(Dialog& dialog) {
    const std::vector<std::string> choices = rateChoices();
    for (const RateControl& rate : kRates) {
        for (const std::string& choice : choices)
            dialog.addItem(rate.id, choice);
        const std::string current = core::fieldUtf8(ui::program().settings.*rate.rate);
        // The stored rate is found by its text, so it shows as selected only when a choice begins
        // with it.
        dialog.setCurrentSelection(rate.id, dialog.findPrefix(rate.id, -1, current));
    }
}

void setRates(Dialog& dialog) {
    PersistedSettings& settings = ui::program().settings;
    // A list without a chosen text leaves its rate as it was.
    for (const RateControl& rate : kRates)
        if (const auto chosen = dialog.itemText(rate.id, dialog.currentSelection(rate.id)))
            core::setFieldText(settings.*rate.rate, core::toCp1252(*chosen), 1);
    // The fields are named one by one, so a new row in kRates needs its field added here too. Only
    // a successful store is confirmed; the dialog ends with 1 either way, as the rates in memory
    // are set.
    if (ui::storeSettings(
            {kRates[0].field, kRates[1].field, kRates[2].field, kRates[3].field, kRates[4].field, kRates[5].field}))
        ui::confirm(9507);
    dialog.end(1);
}

} // namespace

bool GEBUEHRMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        start(dialog);
        return true;
    case MessageKind::Paint:
        ui::paintDialogFrame(message.clientRect, *message.surface, kFrameColour);
        return true;
    case MessageKind::Close:
        dialog.end(0);
        return true;
    case MessageKind::Command:
        break;
    }
    switch (message.controlId) {
    case kSet:
        setRates(dialog);
        return true;
    case kBack:
        dialog.end(0);
        return true;
    case kHelp:
        ui::showHelpOn(kHelpTopic);
        return true;
    default:
        return false;
    }
}

int openFeeRates(Dialog* owner) {
    return ui::program().host->runModal(resources::gebuehrTemplate(), GEBUEHRMSGPROC, owner);
}

} // namespace depots
