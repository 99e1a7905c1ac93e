#include "positions/entry_parsing.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace positions {
namespace {

// The wide path must read every entry as the portable one does: random entries of digits, with now and then a
// character that is no digit in any of the date and price places, in chunks of every length.
TEST(EntryParsing, WideAndPortablePathsAgree) {
    if (!wideParsingAvailable())
        GTEST_SKIP() << "this processor reads entries one by one";
    std::mt19937 random(13);
    std::uniform_int_distribution<int> digit('0', '9');
    std::uniform_int_distribution<int> place(0, 15);
    std::uniform_int_distribution<int> anyByte(0, 255);
    for (int round = 0; round < 400; ++round) {
        std::string entries(kParsedChunk * 16, '\0');
        for (char& c : entries)
            c = static_cast<char>(digit(random));
        for (int damaged = round % 4; damaged > 0; --damaged)
            entries[static_cast<std::size_t>(place(random) + 16 * (anyByte(random) % 64))] =
                static_cast<char>(anyByte(random));
        const std::size_t count = static_cast<std::size_t>(round) % (kParsedChunk + 1);
        ParsedEntries wide, portable;
        parseEntriesWide(entries.data(), count, wide);
        parseEntriesPortable(entries.data(), count, portable);
        ASSERT_EQ(wide.other, portable.other) << round;
        for (std::size_t i = 0; i < count; ++i) {
            if ((portable.other >> i & 1) != 0)
                continue;
            SCOPED_TRACE(entries.substr(i * 16, 16));
            ASSERT_EQ(wide.periodKey[i], portable.periodKey[i]);
            ASSERT_EQ(wide.hundredths[i], portable.hundredths[i]);
            ASSERT_EQ(wide.order[i], portable.order[i]);
        }
    }
}

} // namespace
} // namespace positions
