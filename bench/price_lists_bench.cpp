// Building the price entry and price overview lists for one day, and storing a day's prices for all
// positions, each beside the time to read the same files in plain 64 KiB blocks.
#include "plain_read.h"
#include "sample_data.h"

#include "core/file_io.h"
#include "positions/day_store.h"
#include "positions/price_lists.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <vector>

namespace {

using bench::Clock;
using bench::secondsOf;

constexpr int kPositions = 500;

// Runs `operation` on the sample of `entries` entries per position and reports it beside the plain read.
template <class Operation> void measure(benchmark::State& state, Operation&& operation) {
    const bench::SampleData sample{kPositions, static_cast<int>(state.range(0)), 1};
    const auto dir = bench::ensureSampleData(sample);
    if (dir.empty()) {
        state.SkipWithError("cannot write the sample data");
        return;
    }
    const core::DataDir data(dir);
    // The sample's last day, which every file holds, with the trading day before it.
    const core::CalendarDay last = bench::lastSampleDay(sample);
    const core::TradingDays days{last, core::setDisplayedDay(last).previousTradingDay};
    const double plain = bench::plainReadSeconds(bench::sampleFiles(dir));
    Clock::duration spent{};
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!operation(data, days)) {
            state.SkipWithError("the operation failed");
            return;
        }
        spent += Clock::now() - start;
    }
    state.counters["plain_read_ms"] = plain * 1e3;
    state.counters["ratio_to_plain"] = secondsOf(spent) / static_cast<double>(state.iterations()) / plain;
}

void priceEntryList(benchmark::State& state) {
    measure(state, [](const core::DataDir& data, const core::TradingDays& days) {
        std::vector<positions::DayPriceRow> rows;
        std::vector<std::string> lines;
        const bool ok = positions::readDayPrices(data, days, rows) == core::FileStatus::ok && !rows.empty();
        for (const auto& row : rows) {
            lines.push_back(positions::priceEntryLine(row));
        }
        benchmark::DoNotOptimize(lines.data());
        return ok;
    });
}

void priceOverviewList(benchmark::State& state) {
    measure(state, [](const core::DataDir& data, const core::TradingDays& days) {
        std::vector<positions::DayPriceRow> rows;
        std::vector<std::string> lines;
        const bool ok = positions::readDayPrices(data, days, rows) == core::FileStatus::ok && !rows.empty();
        for (const auto& row : rows) {
            lines.push_back(positions::overviewLine(row, positions::priceChange(row)));
        }
        benchmark::DoNotOptimize(lines.data());
        return ok;
    });
}

// Every position gets a price for the sample's last day, which its file holds: each store replaces in place.
void storeDayPricesForAll(benchmark::State& state) {
    std::vector<positions::TypedPrice> items;
    measure(state, [&items](const core::DataDir& data, const core::TradingDays& days) {
        if (items.empty()) {
            std::vector<positions::PositionRecord> records;
            positions::readPositions(data, records);
            for (const auto& record : records) {
                items.push_back({123.45, {'G', ' '}, positions::priceFileName(record)});
            }
        }
        return positions::storeDayPrices(data, days.displayedDay, items).ok();
    });
}

} // namespace

BENCHMARK(priceEntryList)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(priceOverviewList)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(storeDayPricesForAll)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
