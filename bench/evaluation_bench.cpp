// The quick info over generated data, beside the time to read the same bytes in plain blocks.
#include "plain_read.h"
#include "sample_data.h"

#include "evaluation/quick_info.h"

#include <benchmark/benchmark.h>

namespace {

using bench::Clock;

constexpr int kPositions = 500;

// Every figure of every position comes out of one pass over its price file; the kind only picks the column.
void quickInfo(benchmark::State& state) {
    const auto dir = bench::ensureSampleData({kPositions, static_cast<int>(state.range(0)), 1});
    if (dir.empty()) {
        state.SkipWithError("cannot write the sample data");
        return;
    }
    const core::DataDir data(dir);
    const auto files = bench::sampleFiles(dir);
    const double plain = bench::plainReadSeconds(files);
    const evaluation::QuickInfoRequest request{core::kWholePeriod, "ALL", evaluation::QuickInfoKind::percent};
    const double plainCpuStart = bench::processCpuSeconds();
    bench::plainRead(files);
    const double plainCpu = bench::processCpuSeconds() - plainCpuStart;
    Clock::duration spent{};
    double cpu = 0;
    for (auto _ : state) {
        const double cpuStart = bench::processCpuSeconds();
        const auto start = Clock::now();
        const std::vector<std::string> lines = evaluation::quickInfoLines(data, request);
        spent += Clock::now() - start;
        cpu += bench::processCpuSeconds() - cpuStart;
        if (lines.size() != kPositions)
            state.SkipWithError("a position has no line");
        benchmark::DoNotOptimize(lines);
    }
    const double perIteration = bench::secondsOf(spent) / static_cast<double>(state.iterations());
    state.counters["plain_read_ms"] = plain * 1e3;
    state.counters["ratio_to_plain"] = perIteration / plain;
    // the work itself, whatever the load: processor time of all threads against that of one plain read
    state.counters["cpu_ratio"] = cpu / static_cast<double>(state.iterations()) / plainCpu;
    state.SetBytesProcessed(static_cast<std::int64_t>(bench::plainRead(files)) * state.iterations());
}

} // namespace

BENCHMARK(quickInfo)->Arg(2000)->Arg(32000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
