#include "positions/day_store.h"

#include "positions/price_file.h"

#include <algorithm>

namespace positions {

DayStoreResult storeDayPrices(const core::DataDir& dir, core::CalendarDay day, std::span<const TypedPrice> items) {
    DayStoreResult result;
    const bool anyPrice = std::ranges::any_of(items, [](const TypedPrice& item) { return item.price != 0; });
    // With nothing typed there is nothing the day's date could spoil.
    if (anyPrice && !makePriceEntry(day, 1, "")) {
        result.dayStorable = false;
        return result;
    }
    for (const TypedPrice& item : items) {
        if (item.price == 0) {
            continue;
        }
        const bool noSign = item.sign[0] == '\0' && item.sign[1] == '\0';
        const auto entry =
            makePriceEntry(day, item.price, noSign ? std::string_view{} : std::string_view(item.sign.data(), 2));
        if (!entry || storeDayPrice(dir, item.priceFile, *entry) != core::FileStatus::ok) {
            result.failedFiles.push_back(item.priceFile);
        }
    }
    return result;
}

} // namespace positions
