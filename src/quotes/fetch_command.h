#pragma once
// Fetching the prices from the command line, for a daily job without a window:
//     tickorax --dir DIR --fetch-prices [--replace]
// Prints a line per position with a source and a closing line; exits 0 when every source answered, 1 when
// one did not (its line says why).

#include "core/data_dir.h"
#include "platform/clock.h"
#include "platform/http.h"

#include <iosfwd>

namespace quotes {

int runFetchCommand(const core::DataDir& dir, platform::HttpClient& client, const platform::Clock& clock,
                    bool replace, std::ostream& out, std::ostream& err);

} // namespace quotes
