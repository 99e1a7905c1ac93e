#pragma once
// The yardstick of every benchmark here: reading the same files with plain 64 KiB block reads.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <type_traits>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double secondsOf(Clock::duration duration);

// Ends the benchmark program when a step on the sample data failed: figures measured on a failed read or a
// change that did not happen would mean nothing.
void require(bool done, std::string_view step);

// The position file and, with `withPrices`, every price file of a sample directory.
std::vector<std::filesystem::path> sampleFiles(const std::filesystem::path& dir, bool withPrices = true);

// Reads the files with read() in 64 KiB blocks and nothing else; returns the bytes read.
std::size_t plainRead(const std::vector<std::filesystem::path>& files);

// Processor time of the whole process, every thread and the kernel's work for it included.
double processCpuSeconds();

// Memory the process's allocations hold now (every arena, large blocks included): unlike the resident pages it
// shows what a list holds even when it reuses memory freed before.
double heapInUseMiB();

// An operation and its yardstick (a plain read of the same files, say) timed alternately, one of each per
// iteration, so that a change of load on a shared machine moves both alike. The ratio reported is the median
// of the ratios of each pair.
class PairedTimes {
public:
    // Runs the yardstick, then the operation; returns the operation's seconds (for SetIterationTime). An
    // operation that returns a duration times itself (a click in an open dialog, without the opening).
    template <class Yardstick, class Operation> double run(Yardstick&& yardstick, Operation&& operation) {
        const double plainCpuStart = processCpuSeconds();
        const auto plainStart = Clock::now();
        yardstick();
        const double plain = secondsOf(Clock::now() - plainStart);
        const double cpuStart = processCpuSeconds();
        const auto start = Clock::now();
        double spent = 0;
        if constexpr (std::is_same_v<std::invoke_result_t<Operation>, Clock::duration>) {
            spent = secondsOf(operation());
        } else {
            operation();
            spent = secondsOf(Clock::now() - start);
        }
        add(plain, spent, cpuStart - plainCpuStart, processCpuSeconds() - cpuStart);
        return spent;
    }

    // A pair timed by the caller (a yardstick of parts measured apart); no processor times.
    void record(double plain, double spent) { add(plain, spent, 0, 0); }

    // plain_read_ms and ratio_to_plain (medians over the pairs), cpu_ratio (processor time of all threads, the
    // kernel's copying included, of the operation against that of the yardstick: the work, whatever the load).
    // The counters may be named otherwise for a second yardstick.
    void report(benchmark::State& state, const char* plainName = "plain_read_ms",
                const char* ratioName = "ratio_to_plain") const;

private:
    void add(double plain, double spent, double plainCpu, double cpu);

    std::vector<double> plain_, ratios_;
    double plainCpu_ = 0, cpu_ = 0;
};

// Runs `operation` per iteration beside a plain read of `files`, alternately; for benchmarks on manual time.
template <class Operation>
void measure(benchmark::State& state, const std::vector<std::filesystem::path>& files, Operation&& operation) {
    plainRead(files); // both start with the files in the page cache
    PairedTimes times;
    for (auto _ : state)
        state.SetIterationTime(times.run([&] { benchmark::DoNotOptimize(plainRead(files)); }, operation));
    times.report(state);
    state.SetBytesProcessed(static_cast<std::int64_t>(plainRead(files)) * state.iterations());
}

} // namespace bench
