/*
 * Checks how keys, dates and the choice of today's date are read from text. Two tests run tables
 * through parseKey with keyText and through parseDate, where an empty optional means the text is
 * refused. The last test sets an environment variable, asks makeClock for today's date with and
 * without an argument, and unsets the variable at its end.
 */
#include "platform/clock.h"
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;

namespace {

TEST(Keys, ParseAndSpell) {
    struct Case {
        const char* text;
        const char* canonical; // nullptr: refused
    } cases[] = {
        {"F4", "F4"},          {"ctrl+f1", "Ctrl+F1"}, {"ALT+F4", "Alt+F4"}, {"Shift+F6", "Shift+F6"},
        {"Ctrl+I", "Ctrl+I"},  {"Enter", "Enter"},     {"esc", "Escape"},    {"Shift+Ctrl+F10", "Ctrl+Shift+F10"},
        {"Hyper+F1", nullptr}, {"F13", nullptr},       {"Ctrl+", nullptr},   {"", nullptr},
    };
    for (const auto& c : cases) {
        auto key = parseKey(c.text);
        ASSERT_EQ(key.has_value(), c.canonical != nullptr) << c.text;
        // A refused text has a null canonical spelling, so the spelling is compared only where a
        // key came back.
        if (key) {
            EXPECT_EQ(keyText(*key), c.canonical) << c.text;
        }
    }
    // Modifiers count when keys are compared, so the same function key with and without Ctrl must
    // differ.
    EXPECT_NE(*parseKey("Ctrl+F1"), *parseKey("F1"));
}

TEST(Clock, ParsesOnlyRealDates) {
    struct Case {
        const char* text;
        std::optional<Date> date;
    } cases[] = {
        {"05.03.1993", Date{5, 3, 1993}}, {"5.3.1993", Date{5, 3, 1993}}, {"29.02.2000", Date{29, 2, 2000}},
        {"29.02.1900", std::nullopt},     {"31.04.1993", std::nullopt},   {"1.13.1993", std::nullopt},
        {"05.03.93", std::nullopt},       {"05-03-1993", std::nullopt},   {"x.3.1993", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDate(c.text), c.date) << c.text;
}

TEST(Clock, ArgumentWinsOverEnvironment) {
    ::setenv("TICKORA_TODAY", "01.02.2003", 1);
    std::string error;
    EXPECT_EQ(makeClock(std::nullopt, &error)->today(), (Date{1, 2, 2003}));
    EXPECT_EQ(makeClock("07.08.1999", &error)->today(), (Date{7, 8, 1999}));
    // The two-digit year is refused outright: no clock comes back, although the environment still
    // holds a valid date.
    EXPECT_EQ(makeClock("7.8.99", &error), nullptr);
    EXPECT_NE(error.find("--today"), std::string::npos);
    ::unsetenv("TICKORA_TODAY");
}

} // namespace
