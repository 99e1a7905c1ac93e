#pragma once
// The latest price of each position, for valuing the stock of a depot.

#include "core/data_dir.h"
#include "positions/position_file.h"
#include "positions/price_file.h"

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace depots {

class LatestPrices {
public:
    explicit LatestPrices(const core::DataDir& dir);

    // The entry of the latest date (by full year, wherever it stands in the file) in the price file of the
    // first position whose name agrees with `positionName` in its first 8 characters; nothing without such a
    // position, without its price file or with an empty one. The position file and each price file are read
    // once, when first needed.
    const std::optional<positions::PriceEntry>& of(const std::array<char, 26>& positionName);

    // The entry `fetch` found for the position named so; nothing when it was not fetched. Reads nothing, so
    // that threads may ask side by side.
    const std::optional<positions::PriceEntry>& fetched(const std::array<char, 26>& positionName) const;

    // Reads the price files of the named positions side by side, so that `of` finds their entries at hand.
    void fetch(std::span<const std::array<char, 26>> positionNames);

    // The position file and price files that were there but could not be read: their prices are missing.
    const std::vector<std::string>& unreadableFiles() const { return unreadable_; }

private:
    static std::string keyOf(const std::array<char, 26>& positionName);
    std::optional<std::string> priceFileOf(const std::string& key);

    core::DataDir dir_;
    std::optional<std::vector<positions::PositionRecord>> positions_;   // read on first use
    std::map<std::string, std::optional<positions::PriceEntry>> found_; // by the first 8 name bytes
    std::vector<std::string> unreadable_;
};

} // namespace depots
