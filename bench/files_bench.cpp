// Record file operations on generated data, each beside the time to read the same bytes in plain blocks.
#include "plain_read.h"
#include "sample_data.h"

#include "core/file_io.h"
#include "core/parallel.h"
#include "positions/day_store.h"
#include "positions/position_file.h"
#include "positions/price_file.h"
#include "positions/price_inventory.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <vector>

namespace {

using bench::Clock;
using bench::plainRead;
using bench::secondsOf;

constexpr int kPositions = 500;

bench::SampleData sampleOf(const benchmark::State& state) {
    return {kPositions, static_cast<int>(state.range(0)), 1};
}

// Writing the same number of bytes to a new file and flushing it to disk: what any lasting rewrite costs.
double plainWriteSeconds(const std::filesystem::path& file, std::uintmax_t size) {
    const std::vector<char> bytes(size, 'x');
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        core::FileHandle handle(file, O_WRONLY | O_CREAT | O_TRUNC);
        const bool written = core::writeFully(handle.fd(), bytes) && ::fsync(handle.fd()) == 0;
        const bool closed = handle.close();
        benchmark::DoNotOptimize(written && closed);
        best = std::min(best, secondsOf(Clock::now() - start));
    }
    std::filesystem::remove(file);
    return best;
}

void inventoryCount(benchmark::State& state) {
    const auto dir = bench::ensureSampleData(sampleOf(state));
    if (dir.empty()) {
        state.SkipWithError("cannot write the sample data");
        return;
    }
    const core::DataDir data(dir);
    bench::measure(state, bench::sampleFiles(dir), [&] {
        const positions::PriceInventory inventory = positions::countPriceInventory(data);
        benchmark::DoNotOptimize(inventory);
    });
}

// Rewrites the last entry of every file in place with its own bytes and flushes the files together, as storing
// a day does: the least a store that keeps its data safe costs beyond reading.
void rewriteLastEntriesAndFlush(const std::vector<std::filesystem::path>& files) {
    std::vector<core::FileHandle> handles(files.size());
    core::forEachIndexInParallel(files.size(), [&](std::size_t i) {
        handles[i] = core::FileHandle(files[i], O_RDWR);
        std::array<char, positions::kPriceEntrySize> entry{};
        const long at = ::lseek(handles[i].fd(), -static_cast<long>(entry.size()), SEEK_END);
        if (::pread(handles[i].fd(), entry.data(), entry.size(), at) == static_cast<ssize_t>(entry.size()) &&
            core::writeFullyAt(handles[i].fd(), entry, at))
            core::startWriteBack(handles[i].fd());
    });
    // A yardstick: the time the flushes take, whatever they report.
    core::forEachIndexInParallel(files.size(), [&](std::size_t i) { (void)core::syncFile(handles[i].fd()); });
}

// "&Sichern" with a price typed for all 500 positions for the sample's last day, which every file holds: each
// entry replaced in place, the files flushed. The yardstick: the plain read of the files and the same flush.
void storeDayPrices(benchmark::State& state) {
    const bench::SampleData sample = sampleOf(state);
    const auto dir = bench::ensureSampleData(sample);
    if (dir.empty()) {
        state.SkipWithError("cannot write the sample data");
        return;
    }
    const core::DataDir data(dir);
    std::vector<positions::TypedPrice> items;
    std::vector<positions::PositionRecord> records;
    bench::require(positions::readPositions(data, records) == core::FileStatus::ok, "reading the positions");
    for (const auto& record : records) {
        items.push_back({123.45, {'G', ' '}, positions::priceFileName(record)});
    }
    const auto files = bench::sampleFiles(dir);
    const std::vector<std::filesystem::path> priceFiles(files.begin() + 1, files.end());
    bench::PairedTimes times;
    for (auto _ : state) {
        state.SetIterationTime(times.run(
            [&] {
                benchmark::DoNotOptimize(plainRead(files));
                rewriteLastEntriesAndFlush(priceFiles);
            },
            [&] {
                if (!positions::storeDayPrices(data, bench::lastSampleDay(sample), items).ok()) {
                    state.SkipWithError("storing failed");
                }
            }));
    }
    times.report(state);
}

void insertPosition(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tickora-bench-insert";
    std::filesystem::remove_all(dir);
    if (!bench::writeSampleData(dir, {kPositions - 1, 1, 7}).empty()) {
        state.SkipWithError("cannot write the sample data");
        return;
    }
    const core::DataDir data(dir);
    const auto file = *data.find(positions::kPositionFileName);
    std::vector<positions::PositionRecord> original;
    bench::require(positions::readPositions(data, original) == core::FileStatus::ok, "reading the positions");
    positions::PositionRecord added = original[original.size() / 2];
    added.name[7] = 'Z';
    const std::vector<std::filesystem::path> files = {file};
    const double plainWrite = plainWriteSeconds(dir / "plain.tmp", std::filesystem::file_size(file));
    bench::PairedTimes times;
    for (auto _ : state) {
        positions::InsertResult result{};
        state.SetIterationTime(times.run([&] { benchmark::DoNotOptimize(plainRead(files)); },
                                         [&] { result = positions::insertPosition(data, added); }));
        if (result.status != core::FileStatus::ok) {
            state.SkipWithError("insert failed");
            break;
        }
        bench::require(positions::deletePosition(data, result.place, false) == core::FileStatus::ok,
                       "removing the added position");
    }
    times.report(state);
    state.counters["plain_write_fsync_ms"] = plainWrite * 1e3;
}

// A rename that moves the price file too: the position file rewritten and the price file renamed as one
// change, with its journal.
void changePosition(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tickora-bench-change";
    std::filesystem::remove_all(dir);
    if (!bench::writeSampleData(dir, {kPositions - 1, 1, 7}).empty()) {
        state.SkipWithError("cannot write the sample data");
        return;
    }
    const core::DataDir data(dir);
    std::vector<positions::PositionRecord> original;
    bench::require(positions::readPositions(data, original) == core::FileStatus::ok, "reading the positions");
    const int number = static_cast<int>(original.size() / 2) + 1;
    const positions::PositionRecord before = original[static_cast<std::size_t>(number - 1)];
    positions::PositionRecord renamed = before;
    renamed.name[7] = '#';
    const double plainWrite =
        plainWriteSeconds(dir / "plain.tmp", std::filesystem::file_size(*data.find(positions::kPositionFileName)));
    for (auto _ : state) {
        const auto result = positions::changePosition(data, number, renamed);
        if (result.status != core::FileStatus::ok) {
            state.SkipWithError("change failed");
            break;
        }
        state.PauseTiming();
        bench::require(positions::changePosition(data, result.place, before).status == core::FileStatus::ok,
                       "changing the position back");
        state.ResumeTiming();
    }
    state.counters["plain_write_fsync_ms"] = plainWrite * 1e3;
}

} // namespace

BENCHMARK(inventoryCount)->Arg(2000)->Arg(32000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(storeDayPrices)->Arg(2000)->Arg(32000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(insertPosition)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(changePosition)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
