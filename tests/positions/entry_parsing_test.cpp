#include "positions/entry_parsing.h"

#include "core/period.h"

#include <gtest/gtest.h>

#include <string>

namespace positions {
namespace {

// Entries whose fields are known: the years on both sides of the century window, the largest and the smallest
// price, and entries with other characters in the date or the price.
TEST(EntryParsing, ReadsKnownEntries) {
    const std::string entries = std::string("1503990001234500") + "3112790999999962" + "0101800000000000" +
                                "15x3990001234500" + "15039900012 4500";
    const struct {
        int day, month, year;
        std::int32_t hundredths;
    } expected[] = {{15, 3, 1999, 12345}, {31, 12, 2079, 9999999}, {1, 1, 1980, 0}};
    ParsedEntries parsed;
    parseEntries(entries.data(), 5, parsed);
    EXPECT_EQ(parsed.other, 0b11000u);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& e = expected[i];
        EXPECT_EQ(parsed.periodKey[i], core::periodKey(e.day, e.month, e.year)) << i;
        EXPECT_EQ(parsed.hundredths[i], e.hundredths) << i;
        EXPECT_EQ(parsed.order[i], dateOrder(e.year, e.month, e.day)) << i;
    }
}

} // namespace
} // namespace positions
