#pragma once
// What the depot entry dialog derives from an entry: the totals of both sides and the gains of a sale; and
// how a partial sale splits an entry.

#include "depots/depot_entry.h"

#include <string>

namespace depots {

// The texts of the derived fields. With p = purchase quantity x price, F1 the six purchase fees, s and F2 the
// same for the sale and r = F1 + F2: the purchase total p + F1, the sale total s - F2, and, once sold, the
// gain per unit, the gain s - p, the gain after fees s - (p + r) and both in per cent; a gain carries "+ " or
// "- " unless it is 0.
struct EntryFigures {
    std::string purchaseTotal; // p + F1
    std::string saleTotal;     // s - F2; "- " in front when the fees exceed the sale value
    std::string gainPerUnit;
    std::string gain;
    std::string gainPercent;
    std::string gainAfterFees;
    std::string gainAfterFeesPercent;
};

EntryFigures entryFigures(const DepotEntry& entry);

struct SplitSale {
    DepotEntry sold;      // the purchase quantity sold, its share of the purchase fees, the sale
    DepotEntry remainder; // the units left with the rest of the purchase fees, not sold
};

// An entry whose sale quantity is above 0 and below its purchase quantity. The sold part's share of each
// purchase fee is fee x sold / bought rounded to the cent; the remainder keeps the rest, so that the two
// shares add up to the fee.
SplitSale splitPartialSale(const DepotEntry& entry);

// Whether the sale takes part of the purchase only.
bool isPartialSale(const DepotEntry& entry);

} // namespace depots
