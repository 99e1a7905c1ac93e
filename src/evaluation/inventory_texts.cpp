/*
 * Turns the inventory's counts into display strings; inventoryTexts draws on the other functions
 * for averages, dates and the memory figure. The result depends on the counts passed in alone.
 */
#include "evaluation/inventory_texts.h"

#include "core/number_format.h"

namespace evaluation {
namespace {

// Record sizes of the position, price, depot, depot entry and address files.
constexpr std::int64_t kPositionBytes = 190;
constexpr std::int64_t kPriceEntryBytes = 16;
constexpr std::int64_t kDepotBytes = 226;
constexpr std::int64_t kDepotEntryBytes = 298;
constexpr std::int64_t kAddressBytes = 475;
constexpr std::int64_t kProgramBytes = 1050;

std::string twoDigits(int number) {
    return std::string{static_cast<char>('0' + number / 10 % 10), static_cast<char>('0' + number % 10)};
}

// A `per` of 0 gives 0 instead of a division by zero; 7 entries over 2 positions give 3.5.
std::string average(std::int32_t count, std::int32_t per) {
    std::string text;
    core::formatPrice(per == 0 ? 0.0 : static_cast<double>(count) / per, text, core::Padding::none);
    return text;
}

} // namespace

std::string inventoryDateText(const std::optional<core::CalendarDay>& day) {
    if (!day)
        return {};
    return twoDigits(day->day) + "." + twoDigits(day->month) + "." + std::to_string(day->year);
}

// The 64-bit record sizes widen each product before it is summed. Two positions with 10 price
// entries and nothing else give 380 + 160 + 1050 = 1590. Bank connections add nothing.
std::int64_t memoryEstimate(const core::InventoryCounts& counts) {
    return counts.prices.positions * kPositionBytes + counts.prices.priceEntries * kPriceEntryBytes +
           counts.depots * kDepotBytes + counts.depotEntries * kDepotEntryBytes + counts.addresses * kAddressBytes +
           kProgramBytes;
}

InventoryTexts inventoryTexts(const core::InventoryCounts& counts) {
    const core::PriceInventory& prices = counts.prices;
    // Filled by position: the order must match the fields of InventoryTexts, and as all are
    // strings the compiler would not notice a swap.
    return {std::to_string(prices.positions),
            std::to_string(prices.priceEntries),
            average(prices.priceEntries, prices.positions),
            inventoryDateText(prices.earliest),
            inventoryDateText(prices.latest),
            std::to_string(counts.depots),
            std::to_string(counts.depotEntries),
            average(counts.depotEntries, counts.depots),
            std::to_string(counts.addresses),
            std::to_string(counts.bankConnections),
            std::to_string(memoryEstimate(counts)) + " Byte"};
}

} // namespace evaluation
