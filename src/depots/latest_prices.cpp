#include "depots/latest_prices.h"

#include "core/file_io.h"
#include "core/fixed_text.h"

#include <algorithm>

namespace depots {
namespace {

constexpr std::size_t kNameKey = 8;

std::optional<positions::PriceEntry> latestEntry(const core::DataDir& dir, const std::string& priceFile) {
    const auto path = dir.find(priceFile);
    if (!path)
        return std::nullopt;
    const char* latest = nullptr;
    core::CalendarDay latestDay;
    std::array<char, positions::kPriceEntrySize> kept{};
    core::readRecordBlocks(*path, positions::kPriceEntrySize, core::kMaxLoopRecords,
                           [&](const char* entries, std::size_t count) {
                               for (std::size_t i = 0; i < count; ++i) {
                                   const char* entry = entries + i * positions::kPriceEntrySize;
                                   const core::CalendarDay day = positions::rawEntryDate(entry);
                                   if (latest == nullptr || day >= latestDay) {
                                       latest = entry;
                                       latestDay = day;
                                   }
                               }
                               // The block buffer is reused: keep the latest entry's bytes.
                               if (latest != nullptr && latest != kept.data()) {
                                   std::copy_n(latest, kept.size(), kept.begin());
                                   latest = kept.data();
                               }
                               return true;
                           });
    if (latest == nullptr)
        return std::nullopt;
    return positions::decodePriceEntry(kept);
}

} // namespace

LatestPrices::LatestPrices(const core::DataDir& dir) : dir_(dir) {}

const std::optional<positions::PriceEntry>& LatestPrices::of(const std::array<char, 26>& positionName) {
    const std::string key(core::fieldText(positionName).substr(0, kNameKey));
    if (const auto cached = found_.find(key); cached != found_.end())
        return cached->second;
    if (!positions_) {
        positions_.emplace();
        positions::readPositions(dir_, *positions_);
    }
    std::optional<positions::PriceEntry> latest;
    const auto owner = std::ranges::find_if(*positions_, [&](const positions::PositionRecord& position) {
        return core::fieldText(position.name).substr(0, kNameKey) == key;
    });
    if (owner != positions_->end())
        latest = latestEntry(dir_, positions::priceFileName(*owner));
    return found_.emplace(key, latest).first->second;
}

} // namespace depots
