#pragma once
// The euro reference rates of the European Central Bank as its XML files publish them: a <Cube time='...'>
// per day with a <Cube currency='USD' rate='1.0462'/> per currency, the rate being the units of the currency
// one euro buys.

#include "core/dates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quotes {

struct EcbRate {
    std::string currency;
    std::string rate; // the decimal text as published
};

struct EcbDay {
    core::CalendarDay day;
    std::vector<EcbRate> rates;
};

// The days of the file, in file order; nothing when the text holds no day with a valid date and rates, or a
// day or rate that cannot be read (a garbled or cut file).
std::optional<std::vector<EcbDay>> parseEcbRates(std::string_view xml);

// The rate of `currency` on that day, or nothing.
const EcbRate* rateOf(const EcbDay& day, std::string_view currency);

// The euro price of `units` units of the currency in hundredths, rounded to the nearest cent; nothing when
// the rate is not a positive decimal number.
std::optional<std::int64_t> euroHundredths(std::string_view rate, int units);

} // namespace quotes
