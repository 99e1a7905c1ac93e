#pragma once
// The yardstick of every benchmark here: reading the same files with plain 64 KiB block reads.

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

} // namespace bench
