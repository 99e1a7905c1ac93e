// Building the price entry and price overview lists for one day, each beside the time to read the same files in
// plain 64 KiB blocks, measured alternately. Storing a day's prices is measured in files_bench.
#include "plain_read.h"
#include "sample_data.h"

#include "core/file_io.h"
#include "positions/price_lists.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <vector>

namespace {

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
    const auto files = bench::sampleFiles(dir);
    bench::PairedTimes times;
    for (auto _ : state) {
        bool ok = true;
        state.SetIterationTime(times.run([&] { benchmark::DoNotOptimize(bench::plainRead(files)); },
                                         [&] { ok = operation(data, days); }));
        if (!ok) {
            state.SkipWithError("the operation failed");
            return;
        }
    }
    times.report(state);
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

} // namespace

BENCHMARK(priceEntryList)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(priceOverviewList)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->UseManualTime();

BENCHMARK_MAIN();
