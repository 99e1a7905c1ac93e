#pragma once
// Random price files for the tests that compare ways of reading them: days mostly ascending with now and then
// two swapped or a day repeated, prices in a random walk with equal neighbours, and on request zero prices,
// days and months no calendar has, and damaged characters.

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>

namespace testing_support {

struct RandomEntryShape {
    std::size_t entries = 1000;
    int firstYear = 1995;    // the days start in this year and run on
    int damagedPerMille = 0; // entries with a character that is no digit
    int oddDatePerMille = 0; // entries with day 0 or 32 to 39, or month 0 or 13 to 19
    int unplainPerMille = 0; // entries with a day of 40 or more or a month of 20 or more
    int zeroPricePerMille = 0;
};

inline std::string randomPriceEntries(std::mt19937& random, const RandomEntryShape& shape) {
    const auto perMille = [&](int chance) { return static_cast<int>(random() % 1000) < chance; };
    const auto two = [](std::string& out, int value) {
        out += static_cast<char>('0' + value / 10 % 10);
        out += static_cast<char>('0' + value % 10);
    };
    std::string file;
    int day = 1 + static_cast<int>(random() % 28);
    int month = 1 + static_cast<int>(random() % 12);
    int year = shape.firstYear;
    int price = 1 + static_cast<int>(random() % 200'000);
    for (std::size_t i = 0; i < shape.entries; ++i) {
        if (random() % 16 != 0) { // now and then the same day again
            day += 1 + static_cast<int>(random() % 3);
            if (day > 31) {
                day -= 31;
                if (++month > 12) {
                    month = 1;
                    ++year;
                }
            }
        }
        if (random() % 4 != 0) // else unchanged
            price = std::max(1, std::min(9'999'999, price + static_cast<int>(random() % 2001) - 1000));
        int shownDay = day;
        int shownMonth = month;
        if (perMille(shape.oddDatePerMille)) {
            const int beyond = static_cast<int>(random() % 9); // 0: day or month 0, else that far past the end
            if (random() % 2 == 0)
                shownDay = beyond == 0 ? 0 : 31 + beyond;
            else
                shownMonth = beyond == 0 ? 0 : 12 + std::min(beyond, 7);
        }
        std::string entry;
        two(entry, shownDay);
        two(entry, shownMonth);
        two(entry, year % 100);
        const int stored = perMille(shape.zeroPricePerMille) ? 0 : price;
        for (int weight = 10'000'000; weight > 0; weight /= 10)
            entry += static_cast<char>('0' + stored / weight % 10);
        entry += static_cast<char>(random() % 256); // the sign takes any byte
        entry += static_cast<char>(random() % 256);
        if (perMille(shape.unplainPerMille))
            entry[random() % 2 == 0 ? 0 : 2] = static_cast<char>('4' + random() % 6);
        if (perMille(shape.damagedPerMille))
            entry[random() % 14] = static_cast<char>(random() % 256);
        file += entry;
        if (i > 0 && random() % 50 == 0) // two entries out of date order
            std::swap_ranges(file.end() - 32, file.end() - 16, file.end() - 16);
    }
    return file;
}

} // namespace testing_support
