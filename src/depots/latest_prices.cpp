/*
 * Finds the newest price of a position and remembers it under the first eight characters of the
 * position's name. `of` looks in this cache first and reads the files on a miss; `fetch` fills the
 * cache for many names in parallel, after which `fetched` looks them up without changing anything.
 * The position file is loaded by the first lookup that needs it. A price that was not found is
 * cached too, so it is not searched for again.
 */
#include "depots/latest_prices.h"

#include "core/file_io.h"
#include "core/fixed_text.h"
#include "core/parallel.h"
#include "positions/entry_parsing.h"
#include "positions/entry_runs.h"

#include <algorithm>

namespace depots {
namespace {

constexpr std::size_t kNameKey = 8;

// The last entry of the latest date: runs of plain entries by their latest date key, other entries field by field.
// `unreadable` tells a price file that is there but cannot be read.
std::optional<positions::PriceEntry> latestEntry(const core::DataDir& dir, const std::string& priceFile,
                                                 bool& unreadable) {
    const auto path = dir.find(priceFile);
    if (!path)
        return std::nullopt;
    bool found = false;
    std::int64_t latestOrder = 0;
    std::array<char, positions::kPriceEntrySize> kept{};
    // The block buffer is reused: keep the latest entry's bytes.
    const auto keep = [&](const char* entry, std::int64_t order) {
        // An equal date replaces the kept entry, so of two entries for one day the later in the
        // file wins.
        if (found && order < latestOrder)
            return;
        std::copy_n(entry, kept.size(), kept.begin());
        latestOrder = order;
        found = true;
    };
    const auto takeRun = [&](const positions::EntryRun& run, const char* entries, std::size_t n) {
        // The latest key is relied on only when the run's dates share a century; otherwise the run
        // is refused and its entries are compared by full year.
        if (!run.plain || !positions::oneCentury(run.earliest, run.latest))
            return false;
        const std::int64_t order = positions::dateOrderOfKey(run.latest);
        // `keep` makes the same test, but doing it here spares the search for the entry within an
        // older run.
        if (!found || order >= latestOrder)
            keep(positions::lastEntryWith(run, positions::RunExtreme::latest, entries, n), order);
        return true;
    };
    const auto takeEach = [&](const char* entries, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            const char* entry = entries + i * positions::kPriceEntrySize;
            const core::CalendarDay day = positions::rawEntryDate(entry);
            keep(entry, positions::dateOrder(day.year, day.month, day.day));
        }
    };
    const core::FileStatus read = core::readRecordBlocks(*path, positions::kPriceEntrySize, positions::kEveryEntry,
                                                         [&](const char* entries, std::size_t count) {
                                                             positions::readInRuns(entries, count, takeRun, takeEach);
                                                             return true;
                                                         });
    // A missing file is not reported, only one whose reading failed.
    unreadable = read == core::FileStatus::ioError;
    // A read that broke off has not seen the latest entry.
    if (read != core::FileStatus::ok || !found)
        return std::nullopt;
    return positions::decodePriceEntry(kept);
}

} // namespace

LatestPrices::LatestPrices(const core::DataDir& dir) : dir_(dir) {}

// Names that agree in eight characters share one entry: "Goldbarren" and "Goldbarrel" both give
// "Goldbarr".
std::string LatestPrices::keyOf(const std::array<char, 26>& positionName) {
    return std::string(core::fieldText(positionName).substr(0, kNameKey));
}

std::optional<std::string> LatestPrices::priceFileOf(const std::string& key) {
    // Engaged before the read, so that a failed read is neither repeated nor reported twice.
    if (!positions_) {
        positions_.emplace();
        if (positions::readPositions(dir_, *positions_) == core::FileStatus::ioError)
            unreadable_.push_back(positions::kPositionFileName);
    }
    const auto owner = std::ranges::find_if(*positions_, [&](const positions::PositionRecord& position) {
        return core::fieldText(position.name).substr(0, kNameKey) == key;
    });
    if (owner == positions_->end())
        return std::nullopt;
    return positions::priceFileName(*owner);
}

// The reference stays valid while more names are looked up, since a std::map does not move its
// nodes.
const std::optional<positions::PriceEntry>& LatestPrices::of(const std::array<char, 26>& positionName) {
    const std::string key = keyOf(positionName);
    if (const auto cached = found_.find(key); cached != found_.end())
        return cached->second;
    const std::optional<std::string> file = priceFileOf(key);
    bool unreadable = false;
    auto& entry = found_.emplace(key, file ? latestEntry(dir_, *file, unreadable) : std::nullopt).first->second;
    if (unreadable)
        unreadable_.push_back(*file);
    return entry;
}

const std::optional<positions::PriceEntry>& LatestPrices::fetched(const std::array<char, 26>& positionName) const {
    static const std::optional<positions::PriceEntry> kNone;
    const auto found = found_.find(keyOf(positionName));
    return found == found_.end() ? kNone : found->second;
}

void LatestPrices::fetch(std::span<const std::array<char, 26>> positionNames) {
    std::vector<std::optional<positions::PriceEntry>*> slots;
    std::vector<std::string> files;
    for (const auto& name : positionNames) {
        const std::string key = keyOf(name);
        // Takes the place in the map at once, so a repeated or already cached name is passed over;
        // without a price file the place stays empty.
        const auto [slot, added] = found_.try_emplace(key);
        if (!added)
            continue;
        if (std::optional<std::string> file = priceFileOf(key)) {
            slots.push_back(&slot->second);
            files.push_back(std::move(*file));
        }
    }
    std::vector<char> unreadable(files.size(), 0); // not vector<bool>: each piece of work writes its own byte
    // The map gets no more keys from here on, and each index writes only its own slot and byte.
    // The shared unreadable_ list is filled afterwards, in order.
    core::forEachIndexInParallel(files.size(), [&](std::size_t i) {
        bool failed = false;
        *slots[i] = latestEntry(dir_, files[i], failed);
        unreadable[i] = failed;
    });
    for (std::size_t i = 0; i < files.size(); ++i)
        if (unreadable[i])
            unreadable_.push_back(files[i]);
}

} // namespace depots
