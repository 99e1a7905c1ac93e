#pragma once
// The controls of the depot entry dialog, which the printout of a single entry reads too.

#include "depots/depot_entry.h"

#include <array>

namespace depots::aktdep {

inline constexpr int kPosition = 141;
inline constexpr int kOrderNumber = 130;
inline constexpr int kIdNumber = 133;
inline constexpr int kRemark = 131;

// The controls of one side of an entry; the fees in file order (commission, brokerage, turnover tax,
// settlement fees, own charges, external charges).
struct SideControls {
    std::array<int, 3> date; // day, month, two-digit year
    int price;
    int quantity;
    std::array<int, kFeeCount> fees;
    int total;
};
inline constexpr SideControls kPurchase{{107, 111, 112}, 114, 115, {134, 135, 136, 137, 138, 139}, 108};
inline constexpr SideControls kSale{{153, 154, 155}, 106, 142, {143, 144, 145, 146, 147, 149}, 102};

inline constexpr int kGainPerUnit = 110;
inline constexpr int kGain = 117;
inline constexpr int kGainPercent = 122;
inline constexpr int kGainAfterFees = 151;
inline constexpr int kGainAfterFeesPercent = 152;

} // namespace depots::aktdep
