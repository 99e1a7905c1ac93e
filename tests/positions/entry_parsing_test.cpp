#include "positions/entry_parsing.h"

#include "core/period.h"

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

// Entries whose fields are known, read by each path: the years on both sides of the century window, the largest
// and the smallest price, and entries with other characters in the date or the price. Five entries, so that a
// wide path reads four together and the last alone.
TEST(EntryParsing, ReadsKnownEntries) {
    const std::string entries = std::string("1503990001234500") + "3112790999999962" + "0101800000000000" +
                                "15x3990001234500" + "15039900012 4500";
    const struct {
        int day, month, year;
        std::int32_t hundredths;
    } expected[] = {{15, 3, 1999, 12345}, {31, 12, 2079, 9999999}, {1, 1, 1980, 0}};
    for (const bool wide : {false, true}) {
        if (wide && !wideParsingAvailable())
            continue;
        SCOPED_TRACE(wide ? "wide" : "portable");
        ParsedEntries parsed;
        (wide ? parseEntriesWide : parseEntriesPortable)(entries.data(), 5, parsed);
        EXPECT_EQ(parsed.other, 0b11000u);
        for (std::size_t i = 0; i < std::size(expected); ++i) {
            const auto& e = expected[i];
            EXPECT_EQ(parsed.periodKey[i], core::periodKey(e.day, e.month, e.year)) << i;
            EXPECT_EQ(parsed.hundredths[i], e.hundredths) << i;
            EXPECT_EQ(parsed.order[i], dateOrder(e.year, e.month, e.day)) << i;
        }
    }
}

} // namespace
} // namespace positions
