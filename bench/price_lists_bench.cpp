// Building the price entry and price overview lists for one day, and storing a day's prices for all
// positions, each beside the time to read the same files in plain 64 KiB blocks.
#include "sample_data.h"

#include "positions/day_store.h"
#include "positions/price_lists.h"
#include "shell/file_io.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPositions = 500;

double secondsOf(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The position file and every price file of the sample.
std::vector<std::filesystem::path> dataFiles(const shell::DataDir& data) {
    std::vector<std::filesystem::path> files = {*data.find(positions::kPositionFileName)};
    std::vector<positions::PositionRecord> records;
    positions::readPositions(data, records);
    for (const auto& record : records) {
        files.push_back(*data.find(positions::priceFileName(record)));
    }
    return files;
}

// Best of a few reads with read() in 64 KiB blocks and nothing else, with the same warm cache the measured
// operation has.
double plainReadSeconds(const std::vector<std::filesystem::path>& files) {
    std::vector<char> buffer(64 * 1024);
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        std::size_t total = 0;
        for (const auto& file : files) {
            shell::FileHandle handle(file, O_RDONLY);
            for (ssize_t got; (got = ::read(handle.fd(), buffer.data(), buffer.size())) > 0;) {
                total += static_cast<std::size_t>(got);
            }
        }
        benchmark::DoNotOptimize(total);
        best = std::min(best, secondsOf(Clock::now() - start));
    }
    return best;
}

// Runs `operation` on the sample of `entries` entries per position and reports it beside the plain read.
template <class Operation> void measure(benchmark::State& state, Operation&& operation) {
    const bench::SampleData sample{kPositions, static_cast<int>(state.range(0)), 1};
    const auto dir = bench::ensureSampleData(sample);
    if (dir.empty()) {
        state.SkipWithError("cannot write the sample data");
        return;
    }
    const shell::DataDir data(dir);
    // The sample's last day, which every file holds, with the trading day before it.
    const shell::CalendarDay last = bench::lastSampleDay(sample);
    const shell::TradingDays days{last, shell::setDisplayedDay(last).previousTradingDay};
    const double plain = plainReadSeconds(dataFiles(data));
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
    measure(state, [](const shell::DataDir& data, const shell::TradingDays& days) {
        std::vector<positions::DayPriceRow> rows;
        std::vector<std::string> lines;
        const bool ok = positions::readDayPrices(data, days, rows) == shell::FileStatus::ok && !rows.empty();
        for (const auto& row : rows) {
            lines.push_back(positions::priceEntryLine(row));
        }
        benchmark::DoNotOptimize(lines.data());
        return ok;
    });
}

void priceOverviewList(benchmark::State& state) {
    measure(state, [](const shell::DataDir& data, const shell::TradingDays& days) {
        std::vector<positions::DayPriceRow> rows;
        std::vector<std::string> lines;
        const bool ok = positions::readDayPrices(data, days, rows) == shell::FileStatus::ok && !rows.empty();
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
    measure(state, [&items](const shell::DataDir& data, const shell::TradingDays& days) {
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
