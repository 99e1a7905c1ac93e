#pragma once
// Where a position's prices come from: the euro reference rates of the European Central Bank, or an
// address that answers with a CSV price history.
//     ezb:USD        the euro price of 1 US dollar
//     ezb:JPY:100    the euro price of 100 yen
//     https://example.org/kurse.csv?von={von_iso}&bis={bis_iso}

#include "core/dates.h"

#include <optional>
#include <string>
#include <string_view>

namespace quotes {

struct QuoteSource {
    enum class Kind { ecb, address };
    Kind kind = Kind::ecb;
    std::string currency; // ecb: three capital letters
    int units = 1;        // ecb: the price is that of 1 or 100 units
    std::string address;  // address: http:// or https://, with its placeholders
};

// Nothing when the text is neither an "ezb:" source with a three-letter code (and optionally ":100") nor an
// http:// or https:// address; `reason` then says why, in German.
std::optional<QuoteSource> parseQuoteSource(std::string_view text, std::string& reason);

// The address with {von} and {bis} as DD.MM.YYYY and {von_iso} and {bis_iso} as YYYY-MM-DD.
std::string expandPlaceholders(std::string_view address, const core::CalendarDay& from, const core::CalendarDay& to);

// The ECB's files and where they are: `TICKORA_EZB_URL` when it is set (a mirror or a test server), else the
// ECB's own address.
inline constexpr std::string_view kEcbDailyFile = "eurofxref-daily.xml";
inline constexpr std::string_view kEcbNinetyDaysFile = "eurofxref-hist-90d.xml";
inline constexpr std::string_view kEcbBaseAddress = "https://www.ecb.europa.eu/stats/eurofxref/";
std::string ecbFileAddress(std::string_view file);

} // namespace quotes
