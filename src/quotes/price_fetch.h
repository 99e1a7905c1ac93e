#pragma once
// Fetching the prices of every position with a quote source and storing them: the days after the last
// stored day up to today are asked for, a day that has a price keeps it unless the caller asks to replace,
// and every position that answered with new days is stored in one change to all their price files. A position
// whose answer is missing, garbled or holds no new day stores nothing and says why.

#include "core/data_dir.h"
#include "core/dates.h"
#include "core/file_status.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "quotes/csv_history.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quotes {

struct PositionFetch {
    enum class State { waiting, fetching, stored, nothingNew, failed, cancelled };
    std::string name;   // Windows-1252, NULs removed
    std::string source; // Windows-1252, as the profile holds it
    std::string priceFile;
    State state = State::waiting;
    std::string reason; // UTF-8: why a failed position stored nothing
    std::size_t added = 0;
    std::size_t replaced = 0;
    std::optional<DayPrice> latest; // the newest day of the answer
};

// The positions with a source, in the order of the position file. `status` is not ok when the position file
// or the profile cannot be read.
std::vector<PositionFetch> positionsWithSources(const core::DataDir& dir, core::FileStatus& status);

// The day the clock says, the current day of a fetch.
core::CalendarDay clockDay(const platform::Clock& clock);

struct FetchOptions {
    core::CalendarDay today;
    bool replace = false;
    platform::HttpLimits limits;
};

struct FetchResult {
    bool cancelled = false;
    core::FileStatus stored = core::FileStatus::ok; // the change to the price files
    bool everySourceAnswered() const { return answered; }
    bool answered = true;
};

// Fetches and stores. `changed(i)` follows every change of a position's state; `keepGoing` as for
// HttpClient::fetch: false cancels, and nothing is stored then.
FetchResult fetchPrices(const core::DataDir& dir, platform::HttpClient& client, std::vector<PositionFetch>& positions,
                        const FetchOptions& options, const std::function<void(std::size_t)>& changed,
                        const std::function<bool()>& keepGoing);

// Fetches one source once and reads it, storing nothing: for trying a source out. The newest price, or the
// reason (UTF-8) in `fault`.
std::optional<DayPrice> tryQuoteSource(platform::HttpClient& client, std::string_view position,
                                       std::string_view source, const core::CalendarDay& today,
                                       const platform::HttpLimits& limits, std::string& fault);

// The state of a position as a line of the report (UTF-8), without the name.
std::string stateText(const PositionFetch& position);
// The closing line: how many positions were fetched, stored, without new prices and failed.
std::string summaryText(const std::vector<PositionFetch>& positions, const FetchResult& result);
// A price as the lists show it, and its day: "17.12.2026: 0.96".
std::string dayPriceText(const DayPrice& price);

} // namespace quotes
