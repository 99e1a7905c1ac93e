// The quick info over generated data, beside the time to read the same bytes in plain blocks.
#include "plain_read.h"
#include "sample_data.h"

#include "evaluation/quick_info.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPositions = 500;

// Every figure of every position comes out of one pass over its price file; the kind only picks the column.
void quickInfo(benchmark::State& state) {
    const auto dir = bench::ensureSampleData({kPositions, static_cast<int>(state.range(0)), 1});
    if (dir.empty()) {
        state.SkipWithError("cannot write the sample data");
        return;
    }
    const core::DataDir data(dir);
    const evaluation::QuickInfoRequest request{core::kWholePeriod, "ALL", evaluation::QuickInfoKind::percent};
    bench::measure(state, bench::sampleFiles(dir), [&] {
        const std::vector<std::string> lines = evaluation::quickInfoLines(data, request).lines;
        if (lines.size() != kPositions)
            state.SkipWithError("a position has no line");
        benchmark::DoNotOptimize(lines);
    });
}

} // namespace

BENCHMARK(quickInfo)->Arg(2000)->Arg(32000)->Unit(benchmark::kMillisecond)->UseManualTime();

BENCHMARK_MAIN();
