// tickora-sample-data DIR N M [seed]: a program directory with N positions and M price entries each.
#include "sample_data.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: %s DIR POSITIONS ENTRIES [SEED]\n", argv[0]);
        return 2;
    }
    bench::SampleData data;
    data.positions = std::atoi(argv[2]);
    data.entriesPerPosition = std::atoi(argv[3]);
    // Without a SEED argument the seed is 1, so repeating a call writes the same data.
    data.seed = argc == 5 ? static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10)) : 1;
    // atoi yields 0 for text that does not start with a number, so such an argument fails the
    // lower bound and ends with exit code 2; 1 is left for a failed write.
    if (data.positions < 1 || data.positions > 500 || data.entriesPerPosition < 1 || data.entriesPerPosition > 32000) {
        std::fprintf(stderr, "positions must be 1 to 500, entries 1 to 32000\n");
        return 2;
    }
    const std::string error = bench::writeSampleData(argv[1], data);
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
