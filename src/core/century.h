#pragma once

namespace core {

// Files and dialogs keep two-digit years. This is the one place that decides what they mean:
// 80..99 are 1980..1999, 00..79 are 2000..2079.
inline constexpr int kFirstYear = 1980;
inline constexpr int kLastYear = 2079;

constexpr int fullYear(int twoDigitYear) {
    return twoDigitYear < kFirstYear % 100 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

constexpr int twoDigitYear(int year) {
    return year % 100;
}

} // namespace core
