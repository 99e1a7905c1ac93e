#pragma once
// The yardstick of every benchmark here: reading the same files with plain 64 KiB block reads.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double secondsOf(Clock::duration duration);

// The position file and, with `withPrices`, every price file of a sample directory.
std::vector<std::filesystem::path> sampleFiles(const std::filesystem::path& dir, bool withPrices = true);

// Reads the files with read() in 64 KiB blocks and nothing else; returns the bytes read.
std::size_t plainRead(const std::vector<std::filesystem::path>& files);

// Processor time of the whole process, every thread and the kernel's work for it included.
double processCpuSeconds();

// Best of a few plain reads, so that the comparison is with a warm cache as the measured operation has.
double plainReadSeconds(const std::vector<std::filesystem::path>& files);

// Runs `operation` per iteration and reports its time beside the plain read of `files`.
template <class Operation>
void measure(benchmark::State& state, const std::vector<std::filesystem::path>& files, Operation&& operation) {
    const double plain = plainReadSeconds(files);
    const double plainCpuStart = processCpuSeconds();
    plainRead(files);
    const double plainCpu = processCpuSeconds() - plainCpuStart;
    Clock::duration spent{};
    double cpu = 0;
    for (auto _ : state) {
        const double cpuStart = processCpuSeconds();
        const auto start = Clock::now();
        operation();
        spent += Clock::now() - start;
        cpu += processCpuSeconds() - cpuStart;
    }
    const double perIteration = secondsOf(spent) / static_cast<double>(state.iterations());
    state.counters["plain_read_ms"] = plain * 1e3;
    state.counters["ratio_to_plain"] = perIteration / plain;
    // the work itself, whatever the load: processor time of all threads against that of one plain read
    state.counters["cpu_ratio"] = cpu / static_cast<double>(state.iterations()) / plainCpu;
    state.SetBytesProcessed(static_cast<std::int64_t>(plainRead(files)) * state.iterations());
}

} // namespace bench
