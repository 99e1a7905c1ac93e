/*
 * Computes the dialog's derived texts from an entry's two sides and divides an entry when only
 * part of it was sold. The texts are worked out in floating point, while the split uses whole
 * cents so that no cent is lost or gained. isPartialSale states the condition that
 * splitPartialSale relies on.
 */
#include "depots/entry_figures.h"

#include "depots/money_text.h"

#include <cmath>

namespace depots {
namespace {

// "0.00" for 0, else the sign, a blank and the amount.
std::string signedText(bool plus, double amount) {
    if (amount == 0)
        return "0.00";
    return (plus ? "+ " : "- ") + sumText(amount);
}

} // namespace

EntryFigures entryFigures(const DepotEntry& entry) {
    const double p = amountValue(entry.purchase.quantity) * amountValue(entry.purchase.price);
    const double f1 = feeValue(entry.purchase);
    const double s = amountValue(entry.sale.quantity) * amountValue(entry.sale.price);
    const double f2 = feeValue(entry.sale);
    const double r = f1 + f2;
    EntryFigures figures;
    figures.purchaseTotal = sumText(p + f1);
    figures.saleTotal = s - f2 < 0 ? "- " + sumText(f2 - s) : sumText(s - f2);
    figures.gainPerUnit = figures.gain = figures.gainPercent = figures.gainAfterFees = figures.gainAfterFeesPercent =
        "0.00";
    // Without a sale quantity the gains keep the "0.00" set above; both totals are already filled
    // in.
    if (amountCents(entry.sale.quantity) == 0)
        return figures;
    const double purchasePrice = amountValue(entry.purchase.price);
    const double salePrice = amountValue(entry.sale.price);
    const bool gained = s >= p;
    const bool gainedAfterFees = s >= p + r;
    figures.gainPerUnit = signedText(gained, std::fabs(salePrice - purchasePrice));
    figures.gain = signedText(gained, std::fabs(s - p));
    figures.gainAfterFees = signedText(gainedAfterFees, std::fabs(s - (p + r)));
    // The test avoids a division by zero and leaves "0.00" for a purchase worth nothing. With p =
    // 200 and s = 250 the gain is 100 * 250 / 200 - 100 = 25 per cent.
    if (p != 0)
        figures.gainPercent = signedText(gained, gained ? 100 * s / p - 100 : 100 - 100 * s / p);
    if (p + r != 0)
        figures.gainAfterFeesPercent =
            signedText(gainedAfterFees, gainedAfterFees ? 100 * s / (p + r) - 100 : 100 - 100 * s / (p + r));
    return figures;
}

bool isPartialSale(const DepotEntry& entry) {
    const std::int64_t sold = amountCents(entry.sale.quantity);
    return sold > 0 && sold < amountCents(entry.purchase.quantity);
}

SplitSale splitPartialSale(const DepotEntry& entry) {
    const std::int64_t bought = amountCents(entry.purchase.quantity);
    const std::int64_t sold = amountCents(entry.sale.quantity);
    SplitSale split{entry, entry};
    // Needs bought above 0, as it is the divisor. For a fee of 1000 cents with 100 of 300 sold,
    // the share is (200000 + 300) / 600 = 333, and the remainder gets 667 by subtraction instead
    // of a second rounding.
    for (std::size_t fee = 0; fee < kFeeCount; ++fee) {
        const std::int64_t whole = amountCents(entry.purchase.fees[fee]);
        const std::int64_t share = (2 * whole * sold + bought) / (2 * bought); // rounded half up
        split.sold.purchase.fees[fee] = amountField(share);
        split.remainder.purchase.fees[fee] = amountField(whole - share);
    }
    split.sold.purchase.quantity = amountField(sold);
    split.remainder.purchase.quantity = amountField(bought - sold);
    // The copy still carries the sale, so it is blanked to make the remainder count as unsold.
    split.remainder.sale = emptyEntry().sale;
    return split;
}

} // namespace depots
