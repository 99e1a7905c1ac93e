/*
 * Sorts the price entries of one month or year into day slots while reading the file block by
 * block. The raw date characters are compared first, so entries of another month or year are
 * dropped before their prices are decoded. The date check must come before the slot is computed.
 */
#include "evaluation/calendar_prices.h"

#include "core/dates.h"
#include "core/file_io.h"
#include "positions/price_file.h"

#include <cmath>
#include <cstring>
#include <span>

namespace evaluation {
namespace {

// Offsets within DDMMYY: in "150399" the month "03" starts at 2 and the year "99" at 4.
constexpr std::size_t kMonthAt = 2;
constexpr std::size_t kYearAt = 4;

bool sameField(const char* entry, const std::array<char, 6>& date, std::size_t at) {
    return entry[at] == date[at] && entry[at + 1] == date[at + 1];
}

} // namespace

core::FileStatus readCalendarPrices(const core::DataDir& dir, std::string_view fileName, CalendarSpan span,
                                    const std::array<char, 6>& date, CalendarPrices& out) {
    out = {};
    const auto path = dir.find(fileName);
    if (!path)
        return core::FileStatus::notFound;
    const core::FileStatus status = core::readRecordBlocks(
        *path, positions::kPriceEntrySize, positions::kEveryEntry, [&](const char* block, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                const char* entry = block + i * positions::kPriceEntrySize;
                if (!sameField(entry, date, kYearAt) ||
                    (span == CalendarSpan::month && !sameField(entry, date, kMonthAt)))
                    continue;
                const core::CalendarDay day = positions::rawEntryDate(entry);
                // A result other than 0 means no such day; leaving it out also keeps the slot
                // inside the arrays.
                if (core::isValidDate(day.day, day.month, day.year) != 0)
                    continue;
                // 1 March takes slot 1 in a month and slot 61 in a year, leap year or not.
                const auto slot = static_cast<std::size_t>(
                    span == CalendarSpan::month ? day.day : core::dayOfYear(day.day, day.month));
                const positions::PriceEntry decoded = positions::decodePriceEntry(
                    std::span<const char, positions::kPriceEntrySize>(entry, positions::kPriceEntrySize));
                out.hundredths[slot] = static_cast<std::int32_t>(std::llround(positions::priceOf(decoded) * 100));
                std::memcpy(out.dates[slot].data(), entry, out.dates[slot].size());
                out.priced[slot] = true;
            }
            return true;
        });
    // An error can come after earlier blocks have already filled slots.
    if (status != core::FileStatus::ok)
        out = {};
    return status;
}

} // namespace evaluation
