// Date fields, the period check, the profile and the standard password.

#include "core/date_fields.h"
#include "core/period.h"
#include "core/profile.h"
#include "core/standard_password.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using core::CalendarDay;

// Stricter than core::isValidDate, which accepts 29 February in any year: here 29.2.93 is refused.
// Blanks around a number are ignored, but signs, trailing letters, empty fields and three-digit
// years give no date.
TEST(SettingsDateFields, ReadsThroughTheCenturyWindow) {
    struct Case {
        const char *day, *month, *year;
        std::optional<CalendarDay> expected;
    };
    const Case cases[] = {
        {"29", "2", "93", std::nullopt}, // 29 February only in leap years
        {"29", "2", "96", CalendarDay{29, 2, 1996}},
        {"29", "2", "00", CalendarDay{29, 2, 2000}},
        {"30", "2", "93", std::nullopt},
        {"17", "12", "26", CalendarDay{17, 12, 2026}},
        {"1", "1", "80", CalendarDay{1, 1, 1980}},
        {"31", "12", "79", CalendarDay{31, 12, 2079}},
        {"1", "1", "00", CalendarDay{1, 1, 2000}},
        {"31", "4", "95", std::nullopt},
        {"0", "1", "90", std::nullopt},
        {"1", "0", "90", std::nullopt},
        {"1", "13", "90", std::nullopt},
        {"-1", "1", "90", std::nullopt},
        {"+1", "1", "90", std::nullopt},
        {"", "1", "90", std::nullopt},
        {"1", "1", "", std::nullopt},
        {"1x", "1", "90", std::nullopt},
        {"1", "1", "100", std::nullopt},
        {" 5", "3 ", "93", CalendarDay{5, 3, 1993}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::readDateFields(c.day, c.month, c.year), c.expected) << c.day << "." << c.month << "." << c.year;
}

// Only the year is padded to two digits, so 2005 becomes "05" while day 1 stays "1". The century
// is dropped, and reading the texts back restores it through the window.
TEST(SettingsDateFields, ShowTheYearAsTwoDigits) {
    struct Case {
        CalendarDay day;
        const char *dayText, *monthText, *yearText;
    };
    const Case cases[] = {
        {{5, 3, 1993}, "5", "3", "93"},
        {{31, 12, 2079}, "31", "12", "79"},
        {{1, 1, 2005}, "1", "1", "05"},
        {{1, 1, 2000}, "1", "1", "00"},
    };
    for (const Case& c : cases) {
        const core::DateFieldTexts texts = core::dateFieldTexts(c.day);
        EXPECT_EQ(texts.day, c.dayText);
        EXPECT_EQ(texts.month, c.monthText);
        EXPECT_EQ(texts.year, c.yearText);
    }
}

// Equal keys do not count as smaller, so a period from 31.1.1993 to 1.2.1993 fails the comparison:
// both days give 1993 * 365 + 61. One day later the end gives 62 and the comparison holds.
TEST(SettingsDateFields, PeriodCheckUsesFullYearsAndThirtyDayMonths) {
    struct Case {
        CalendarDay from, to;
        bool startIsSmaller;
    };
    const Case cases[] = {
        {{31, 1, 1993}, {1, 2, 1993}, false}, // both give the same value
        {{31, 1, 1993}, {2, 2, 1993}, true},   {{5, 3, 1993}, {5, 3, 1993}, false},
        {{1, 1, 1999}, {1, 1, 2000}, true}, // 99 to 00 is a year forward
        {{1, 1, 2000}, {31, 12, 1999}, false}, {{1, 1, 1980}, {31, 12, 2079}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::periodKey(c.from.day, c.from.month, c.from.year) <
                      core::periodKey(c.to.day, c.to.month, c.to.year),
                  c.startIsSmaller)
            << c.from.day << "." << c.from.month << "." << c.from.year;
}

TEST(SettingsProfile, FindsKeysOfTheirSectionOnly) {
    // The same key stands in sections before and after the wanted one and in a commented line, so
    // a search that ignores sections or comments returns the wrong value. The text also mixes
    // blanks inside the brackets and around the equals sign with both kinds of line end.
    const std::string text = "; comment\r\n[Windows]\r\ndevice = Laser,drv,LPT1:\r\nstandardPassword=NOT\r\n"
                             "[ TICKORA ]\r\n;standardPassword=COMMENTED\r\n StandardPassword =  Geheim 1 \r\n"
                             "empty=\r\n[other]\r\nstandardPassword=LATER\r\nbroken line\n";
    struct Case {
        const char *section, *key;
        // An empty value and a missing key are different results: the first is an empty string,
        // the second nullopt.
        std::optional<std::string> expected;
    };
    // Sections and keys match regardless of case. A line without an equals sign defines no key.
    const Case cases[] = {
        {"tickora", "standardPassword", "Geheim 1"},
        {"windows", "DEVICE", "Laser,drv,LPT1:"},
        {"tickora", "empty", ""},
        {"tickora", "device", std::nullopt},
        {"missing", "standardPassword", std::nullopt},
        {"other", "broken line", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::profileValue(text, c.section, c.key), c.expected) << c.section << "/" << c.key;
    // a key before the first section belongs to none
    EXPECT_EQ(core::profileValue("device=x\n[windows]\n", "windows", "device"), std::nullopt);
}

TEST(SettingsProfile, ConvertsFromTheFileCodePageAndCutsAtTheLimit) {
    EXPECT_EQ(core::profileValue("[tickora]\nkey=Gr\xfc\xdf\n", "tickora", "key"), "Grüß");
    // The leading blank is removed before the limit counts: seven characters from "Laser" on give
    // "Laser,d".
    EXPECT_EQ(core::profileValue("[windows]\ndevice= Laser,drv,LPT1: \n", "windows", "device", 7), "Laser,d");
}

class SettingsStandardPassword : public TempDirTest {};

// The built-in password holds when the profile is missing, when the value is empty, or when the
// key stands in another section. A value of 24 characters is still taken; one of 25 is rejected as
// a whole and not cut to fit.
TEST_F(SettingsStandardPassword, ComesFromTheProfileWhenUsable) {
    struct Case {
        const char* profile; // nullptr: no profile
        std::string expected;
    };
    const Case cases[] = {
        {nullptr, "HALMEK"},
        {"[tickora]\nstandardPassword=Start-Wort\n", "Start-Wort"},
        {"[tickora]\nstandardPassword=\n", "HALMEK"},
        {"[tickora]\nstandardPassword=abcdefghijklmnopqrstuvwx\n", "abcdefghijklmnopqrstuvwx"},
        {"[tickora]\nstandardPassword=abcdefghijklmnopqrstuvwxy\n", "HALMEK"},
        {"[windows]\nstandardPassword=Start-Wort\n", "HALMEK"},
    };
    for (const Case& c : cases) {
        // Clears the profile of the previous case, so that the row with nullptr really runs
        // without one. Removing a file that is not there is no error.
        std::filesystem::remove(path(core::kProfileFileName));
        if (c.profile)
            writeBytes(core::kProfileFileName, c.profile);
        // A null pointer must not be streamed as text, hence the replacement in the message.
        EXPECT_EQ(core::configuredStandardPassword(dir()), c.expected) << (c.profile ? c.profile : "no profile");
    }
}

} // namespace
