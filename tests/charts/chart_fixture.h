#pragma once
// A program directory with twenty positions priced on the test's day and the trading day before, and the
// reading of "paint" lines, for the chart window tests.

#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "positions/position_file.h"
#include "positions/price_file.h"
#include "script_fixture.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace charts::test {

// "Pos 01" to "Pos 20": today 10, 11, 12, ...; the day before one more, one less or the same, in turn.
inline void writeTwentyPositions(const testing_support::ProgramDirectory& dir) {
    std::string bytes;
    for (int i = 0; i < 20; ++i) {
        positions::PositionRecord record;
        const std::string name = std::string("Pos ") + (i < 9 ? "0" : "") + std::to_string(i + 1);
        core::setFieldText(record.name, name, 1);
        core::setFieldText(record.type, "AKT Aktien", 1);
        std::array<char, positions::kPositionRecordSize> raw{};
        positions::encodePosition(record, raw);
        bytes.append(raw.data(), raw.size());
        const core::DataDir data(dir.path());
        const std::string file = positions::priceFileName(record);
        const double today = 10 + i;
        const double before = today + (i % 3 == 0 ? -1 : i % 3 == 1 ? 1 : 0);
        ASSERT_EQ(positions::storeDayPrice(data, file, *positions::makePriceEntry({16, 12, 2026}, before, "")),
                  core::FileStatus::ok);
        ASSERT_EQ(positions::storeDayPrice(data, file, *positions::makePriceEntry({17, 12, 2026}, today, "b ")),
                  core::FileStatus::ok);
    }
    dir.write(positions::kPositionFileName, bytes);
}

struct PaintedText {
    int x = 0;
    int y = 0;
    std::string text;
};

// The paints of a transcript, each as the list of its lines.
inline std::vector<std::vector<std::string>> paints(const testing_support::ScriptResult& result) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& line : result.lines()) {
        if (line.rfind("paint ", 0) == 0)
            out.emplace_back();
        else if (line.rfind("  ", 0) == 0 && !out.empty())
            out.back().push_back(line);
    }
    return out;
}

inline std::vector<PaintedText> textsOf(const std::vector<std::string>& paint) {
    static const std::regex text(R"re(^  text (-?\d+) (-?\d+) "([^"]*)")re");
    std::vector<PaintedText> out;
    for (const std::string& line : paint)
        if (std::smatch m; std::regex_search(line, m, text))
            out.push_back({std::stoi(m[1]), std::stoi(m[2]), m[3]});
    return out;
}

inline const PaintedText* findText(const std::vector<PaintedText>& texts, std::string_view wanted) {
    for (const PaintedText& t : texts)
        if (t.text == wanted)
            return &t;
    return nullptr;
}

} // namespace charts::test
