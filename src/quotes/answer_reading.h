#pragma once
// What a source's answer holds: the prices it promises, or why it is refused. An answer that is empty or an
// HTML page (an error or login page in place of the file) is never read as prices.

#include "quotes/csv_history.h"
#include "quotes/ecb_rates.h"
#include "quotes/quote_source.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quotes {

// Why an answer is no file at all (German), or nothing.
std::optional<std::string> refusedAnswer(std::string_view body, std::string_view contentType);

// The euro prices of the source's currency on the days of the ECB files; `fault` when the currency is on
// none of them.
History ecbHistory(std::span<const EcbDay> days, const QuoteSource& source);

} // namespace quotes
