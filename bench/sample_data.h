#pragma once

#include "core/dates.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace bench {

struct SampleData {
    int positions = 0;
    int entriesPerPosition = 0;
    std::uint32_t seed = 1;
};

// Writes a program directory with `positions` positions of mixed types and `entriesPerPosition` price entries
// each: random-walk prices with signs, some days missing, some entries out of date order. The same seed
// gives the same bytes. Returns an empty text on success, else what went wrong.
std::string writeSampleData(const std::filesystem::path& dir, const SampleData& data);

// The date of the last day written for every position (an entry of each file carries it).
core::CalendarDay lastSampleDay(const SampleData& data);

// A directory below /tmp holding the sample data, written when it is not complete yet.
std::filesystem::path ensureSampleData(const SampleData& data);

} // namespace bench
