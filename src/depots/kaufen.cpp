/*
 * Runs a modal calculator for a purchase at the quoted price. The user enters a quantity, may have
 * three of the six fees proposed from the stored fee rates, can overwrite the amounts, and then
 * has the total worked out. The text fields of the dialog hold the input between commands, so each
 * calculation reads them afresh; position and price come from the program's quoted price, which
 * must be set before the dialog opens.
 */
#include "depots/kaufen.h"

#include "depots/amount_reading.h"
#include "depots/gebuehr.h"
#include "depots/money_text.h"
#include "depots/trade_fees.h"
#include "positions/price_lists.h"
#include "resources/dialogs/kaufen.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <array>
#include <optional>

namespace depots {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;

constexpr int kQuantity = 111;
constexpr int kCommission = 134;
constexpr int kBrokerage = 135;
constexpr int kTurnoverTax = 136;
constexpr int kTotal = 112;
constexpr int kReset = 114;
constexpr int kCalculate = 103;
constexpr int kPurchaseFees = 101;
constexpr int kFeeRates = 105;
constexpr int kHelp = 107;
constexpr int kBack = 108;

// The six fees in the order they are read and added.
constexpr std::array<int, 6> kFees = {kCommission, kBrokerage, kTurnoverTax, 137, 138, 139};

constexpr int kFrameColour = 1;
constexpr int kBandHeight = 50;
constexpr int kHelpTopic = 208;

// Whole cents to a price: 12345 becomes 123.45.
double valueOf(std::int64_t cents) {
    return static_cast<double>(cents) / 100.0;
}

void reset(Dialog& dialog) {
    dialog.setText(kQuantity, "0.00");
    for (int id : kFees)
        dialog.setText(id, "0.00");
    dialog.setText(kTotal, "0.00");
}

// Fills in only commission, brokerage and turnover tax; the other three fees keep what was
// entered. A quantity that cannot be read ends it before a fee is written.
void proposePurchaseFees(Dialog& dialog) {
    const auto quantity = readAmountInput(dialog, kQuantity);
    if (!quantity)
        return;
    const TradeFees fees =
        computeTradeFees(ui::program().settings, Side::purchase, ui::program().quotedPrice.price, valueOf(*quantity));
    dialog.setText(kCommission, priceText(fees.commission));
    dialog.setText(kBrokerage, priceText(fees.brokerage));
    dialog.setText(kTurnoverTax, priceText(fees.turnoverTax));
}

void calculate(Dialog& dialog) {
    const auto quantity = readAmountInput(dialog, kQuantity);
    if (!quantity)
        return;
    // All fees are read before anything is written back, so a fee that cannot be read ends the
    // calculation with no field rewritten here.
    std::array<double, kFees.size()> fees{};
    for (std::size_t i = 0; i < kFees.size(); ++i) {
        const auto fee = readAmountInput(dialog, kFees[i]);
        if (!fee)
            return;
        fees[i] = valueOf(*fee);
    }
    // For example, 10 units at 25.50 are 255.00; a commission of 2.55 and a brokerage of 0.20
    // bring the total to 257.75.
    double total = ui::program().quotedPrice.price * valueOf(*quantity);
    for (double fee : fees)
        total += fee;
    // The inputs are written back in the form priceText gives, so that the fields show the amounts
    // the total was made from.
    dialog.setText(kQuantity, priceText(valueOf(*quantity)));
    for (std::size_t i = 0; i < kFees.size(); ++i)
        dialog.setText(kFees[i], priceText(fees[i]));
    dialog.setText(kTotal, priceText(total));
}

void paint(const Message& message) {
    platform::Surface& surface = *message.surface;
    ui::paintDialogFrame(message.clientRect, surface, kFrameColour);
    ui::paintHeaderBand(message.clientRect, surface, kBandHeight, {});
    const ui::QuotedPrice& quote = ui::program().quotedPrice;
    ui::paintText(surface, "Position: " + quote.positionName, 5, 5, ui::kStatusText, false, ui::kAlignLeft);
    ui::paintText(surface, "Kurswert am: " + positions::dayText(ui::program().displayedDay), 5, 20, ui::kStatusText,
                  false, ui::kAlignLeft);
    ui::paintText(surface, "Tageskurs: " + quote.priceText, 5, 35, ui::kStatusText, false, ui::kAlignLeft);
}

} // namespace

bool KAUFENMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        reset(dialog);
        return true;
    case MessageKind::Paint:
        paint(message);
        return true;
    case MessageKind::Close:
        dialog.end(0);
        return true;
    case MessageKind::Command:
        break;
    }
    switch (message.controlId) {
    case kPurchaseFees:
        proposePurchaseFees(dialog);
        return true;
    case kCalculate:
        calculate(dialog);
        return true;
    case kFeeRates:
        // The result is not needed: proposePurchaseFees reads the settings each time, so new rates
        // count from the next proposal, while fees already shown stay.
        openFeeRates(&dialog);
        return true;
    case kReset:
        reset(dialog);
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

int openBuyCalculation(Dialog* owner) {
    return ui::program().host->runModal(resources::kaufenTemplate(), KAUFENMSGPROC, owner);
}

} // namespace depots
