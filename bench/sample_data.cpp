/*
 * Generates reproducible positions and price histories for the benchmarks and keeps finished sets
 * in the temporary directory. A single random generator, started from the seed, runs through the
 * whole of writeSampleData: first the positions, then, in sorted order, one price history per
 * position. Adding, dropping or moving a draw therefore changes the bytes that follow it. The day
 * plan depends on the number of entries alone, which lets lastSampleDay name the final date
 * without opening a file.
 */
#include "sample_data.h"

#include "core/atomic_file.h"
#include "core/fixed_text.h"
#include "positions/position_file.h"
#include "positions/price_file.h"
#include "positions/price_sign.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <random>
#include <vector>

namespace bench {
namespace {

// Each text starts with the three-letter code that the position file is sorted by. The umlauts are
// escaped as single bytes of the Windows code page; typed in a UTF-8 source they would take two
// bytes each.
constexpr std::array<const char*, 13> kTypes = {"AKT Aktie",
                                                "AKI Aktienindex",
                                                "OPT Optionsschein",
                                                "WAT Warenterminmarkt",
                                                "FIK Finanzterminkontrakt",
                                                "WGS W\xE4hrungsschein",
                                                "FON Fond",
                                                "MUA (M\xFCnzen Ankauf)",
                                                "MUV (M\xFCnzen Verkauf)",
                                                "WKA (Wechselkurs Ankauf)",
                                                "WKV (Wechselkurs Verkauf)",
                                                "EMT Edelmetall",
                                                "SON Sonstige"};

constexpr int kDaysInRange = 36525; // 1.1.1980 to 31.12.2079

// Every price file ends on the same day and reaches back from it.
struct DayPlan {
    core::CalendarDay last;
    bool weekdaysOnly;
    double skip; // chance that a usable day is left out
};

// Long histories need nearly every calendar day of the range; short ones use trading days up to a recent day.
DayPlan planFor(int entries) {
    // The limit is half the weekdays of the range: 36525 * 5 / 7 is 26089, so up to 13044 entries
    // take the weekday plan. 2000 entries end in 2026, 32000 in 2079.
    if (entries * 2 < kDaysInRange * 5 / 7) {
        return {{17, 12, 2026}, true, 0.08};
    }
    // The chance to skip shrinks with the spare days so that the history still fits. For 32000
    // entries 0.9 * 4525 / 36525 is about 0.11, capped to 0.1; that uses about 35556 of the 36525
    // days.
    return {{31, 12, 2079}, false, std::min(0.1, 0.9 * (kDaysInRange - entries) / kDaysInRange)};
}

bool isWeekend(core::CalendarDay day) {
    const int weekday = core::weekday(day);
    return weekday == 0 || weekday == 6;
}

core::CalendarDay stepBack(core::CalendarDay day, const DayPlan& plan, std::mt19937& random) {
    std::bernoulli_distribution skip(plan.skip);
    // Stepping before testing means a day is not returned twice. Weekends under the weekday plan
    // are passed over without a random draw, because the left side of the condition already
    // decides.
    do {
        core::previousDay(day, core::kWholePeriod);
    } while ((plan.weekdaysOnly && isWeekend(day)) || skip(random));
    return day;
}

positions::PositionRecord makePosition(int index, std::mt19937& random) {
    positions::PositionRecord record;
    // Adding 100000 and cutting the first digit pads the index with zeros: 7 gives "P00007", 3
    // gives "P00003 AG". Names stay distinct for indexes up to 99999.
    const std::string name = "P" + std::to_string(100000 + index).substr(1) + (index % 3 == 0 ? " AG" : "");
    core::setFieldText(record.name, name, 1);
    core::setFieldText(record.type, kTypes[random() % kTypes.size()], 1);
    core::setFieldText(record.dividend, std::to_string(random() % 500) + ",00", 1);
    core::setFieldText(record.remark, "Beispiel\r\nPosition " + std::to_string(index), 1);
    return record;
}

std::string priceFileContent(int entries, std::mt19937& random, const DayPlan& plan) {
    std::normal_distribution<double> step(0.0, 0.015);
    // The upper bound is inclusive and one past the last two-character code; that extra pick
    // stands for a price without a sign. A table of 6 characters would give codes for 0 to 2 and
    // none for 3.
    std::uniform_int_distribution<std::size_t> signPick(0, positions::kOfferedSignCodes.size() / 2);
    std::vector<core::CalendarDay> days(static_cast<std::size_t>(entries));
    core::CalendarDay day = plan.last;
    // Days are filled from the back because the plan fixes the newest date, while the prices below
    // are walked from the oldest day on.
    for (auto it = days.rbegin(); it != days.rend(); ++it) {
        *it = day;
        // The step taken after the oldest day goes unused but still draws from the generator, so
        // leaving it out would change all later data.
        day = stepBack(day, plan, random);
    }
    double price = 5.0 + static_cast<double>(random() % 2000);
    std::vector<positions::PriceEntry> list;
    list.reserve(days.size());
    for (const core::CalendarDay& date : days) {
        // The lower bound keeps the walk alive: each price is a multiple of the one before, so a
        // price of 0 would stay 0.
        price = std::clamp(price * (1.0 + step(random)), 0.01, 99999.0);
        const std::size_t sign = signPick(random);
        const std::string_view code = sign * 2 < positions::kOfferedSignCodes.size()
                                          ? positions::kOfferedSignCodes.substr(sign * 2, 2)
                                          : std::string_view();
        list.push_back(*positions::makePriceEntry(date, price, code));
        // About one entry in 50 trades places with its predecessor, to give readers dates out of
        // order. The first entry keeps its place, but the newest day may end up second to last, so
        // it must be searched for, not assumed at the end.
        if (list.size() > 2 && random() % 50 == 0) {
            std::swap(list[list.size() - 1], list[list.size() - 2]);
        }
    }
    std::string content(list.size() * positions::kPriceEntrySize, '\0');
    for (std::size_t i = 0; i < list.size(); ++i) {
        positions::encodePriceEntry(
            list[i], std::span<char, positions::kPriceEntrySize>(content.data() + i * positions::kPriceEntrySize,
                                                                 positions::kPriceEntrySize));
    }
    return content;
}

} // namespace

core::CalendarDay lastSampleDay(const SampleData& data) {
    return planFor(data.entriesPerPosition).last;
}

std::string writeSampleData(const std::filesystem::path& path, const SampleData& data) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    const core::DataDir dir(path);
    std::mt19937 random(data.seed);
    std::vector<positions::PositionRecord> records;
    for (int i = 0; i < data.positions; ++i) {
        records.push_back(makePosition(i, random));
    }
    // the file is kept in key order: type code, then the first 8 name bytes
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        // Bytes are compared, not letters of a language: AKI comes before AKT, and within one type
        // the names decide.
        const int byType = std::memcmp(a.type.data(), b.type.data(), 3);
        return byType != 0 ? byType < 0 : std::memcmp(a.name.data(), b.name.data(), 8) < 0;
    });
    std::string positionBytes(records.size() * positions::kPositionRecordSize, '\0');
    for (std::size_t i = 0; i < records.size(); ++i) {
        positions::encodePosition(
            records[i], std::span<char, positions::kPositionRecordSize>(
                            positionBytes.data() + i * positions::kPositionRecordSize, positions::kPositionRecordSize));
    }
    if (core::rewriteAtomically(dir, *dir.find(positions::kPositionFileName), positionBytes) != core::FileStatus::ok) {
        return "cannot write the position file in " + path.string();
    }
    const DayPlan plan = planFor(data.entriesPerPosition);
    // The position file already exists at this point, so a failure here leaves a directory with
    // only part of its price files.
    for (const auto& record : records) {
        const std::string content = priceFileContent(data.entriesPerPosition, random, plan);
        const auto file = dir.find(positions::priceFileName(record));
        if (!file || core::rewriteAtomically(dir, *file, content) != core::FileStatus::ok) {
            return "cannot write the price file " + positions::priceFileName(record);
        }
    }
    return {};
}

std::filesystem::path ensureSampleData(const SampleData& data) {
    // The name holds the three parameters and nothing about the generator: 500 positions, 2000
    // entries and seed 1 give "tickora-bench-500x2000-1". After a change to the generator, old
    // directories must be deleted or their data is used again.
    const auto path = std::filesystem::temp_directory_path() /
                      ("tickora-bench-" + std::to_string(data.positions) + "x" +
                       std::to_string(data.entriesPerPosition) + "-" + std::to_string(data.seed));
    // Written last, the marker tells a finished set from an interrupted one. Without it the
    // directory is emptied and generated anew.
    const auto marker = path / "complete";
    if (!std::filesystem::exists(marker)) {
        std::filesystem::remove_all(path);
        if (!writeSampleData(path, data).empty()) {
            return {};
        }
        std::ofstream(marker) << "sample data\n";
    }
    return path;
}

} // namespace bench
