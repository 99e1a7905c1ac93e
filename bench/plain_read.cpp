/*
 * Supplies the reference measurement for the benchmarks and the bookkeeping that compares an
 * operation with it. A benchmark takes its list of files from the sample directory, has them read
 * in plain blocks beside each run of the operation, and collects the paired times in a PairedTimes
 * object. Only the final report turns the collected pairs into counters, so it belongs after the
 * timing loop.
 */
#include "plain_read.h"

#include "core/file_io.h"
#include "positions/position_file.h"
#include "positions/price_file.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {

void require(bool done, std::string_view step) {
    if (done)
        return;
    // A string_view need not end in a null byte, so its length goes along as the precision.
    std::fprintf(stderr, "benchmark stopped: %.*s failed\n", static_cast<int>(step.size()), step.data());
    std::exit(1);
}

double secondsOf(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double processCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double heapInUseMiB() {
    const struct mallinfo2 info = ::mallinfo2();
    // glibc counts blocks it maps directly (hblkhd) apart from those in its arenas (uordblks);
    // without the sum, large vectors would be missed.
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

std::vector<std::filesystem::path> sampleFiles(const std::filesystem::path& dir, bool withPrices) {
    const core::DataDir data(dir);
    // The position file stays in front: storeDayPrices skips the first element to get the price
    // files alone.
    std::vector<std::filesystem::path> files = {*data.find(positions::kPositionFileName)};
    if (withPrices) {
        std::vector<positions::PositionRecord> records;
        require(positions::readPositions(data, records) == core::FileStatus::ok, "reading the positions");
        for (const auto& record : records)
            files.push_back(*data.find(positions::priceFileName(record)));
    }
    return files;
}

std::size_t plainRead(const std::vector<std::filesystem::path>& files) {
    std::vector<char> buffer(64 * 1024);
    std::size_t total = 0;
    for (const auto& file : files) {
        core::FileHandle handle(file, O_RDONLY);
        for (ssize_t got; (got = ::read(handle.fd(), buffer.data(), buffer.size())) > 0;)
            total += static_cast<std::size_t>(got);
    }
    return total;
}

namespace {

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    // An even count takes the upper of the two middle values: of 4 values, index 2, the third
    // smallest. nth_element reorders only the by-value copy, so the stored pairs keep their order.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

void PairedTimes::add(double plain, double spent, double plainCpu, double cpu) {
    plain_.push_back(plain);
    ratios_.push_back(spent / plain);
    plainCpu_ += plainCpu;
    cpu_ += cpu;
}

void PairedTimes::report(benchmark::State& state, const char* plainName, const char* ratioName) const {
    state.counters[plainName] = median(plain_) * 1e3;
    state.counters[ratioName] = median(ratios_);
    // Pairs added through record() carry no processor time; the counter is then left out instead
    // of dividing by zero.
    if (plainCpu_ > 0)
        state.counters["cpu_ratio"] = cpu_ / plainCpu_;
}

} // namespace bench
