/*
 * Turns short test descriptions into the binary files that the program reads at its start. A
 * NewPosition becomes a PositionRecord, and writePositions encodes the records into one file while
 * writePrice stores a day price in a file named after the same record. A test therefore passes the
 * same NewPosition to both, before it runs the script.
 */
#pragma once
// A program directory with positions and prices, for print runs through the whole program.

#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "positions/position_file.h"
#include "positions/price_file.h"
#include "script_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace printing {

struct NewPosition {
    NewPosition(std::string name_, std::string type_ = "AKT Aktien", std::string dividend_ = {},
                std::string remark_ = {})
        : name(std::move(name_)), type(std::move(type_)), dividend(std::move(dividend_)), remark(std::move(remark_)) {}
    std::string name;
    std::string type;
    std::string dividend;
    std::string remark;
};

inline positions::PositionRecord positionRecord(const NewPosition& position) {
    positions::PositionRecord record;
    // The texts are converted to code page 1252, where an umlaut takes one byte, before they go
    // into the fields of the record.
    core::setFieldText(record.name, core::toCp1252(position.name), 1);
    core::setFieldText(record.type, core::toCp1252(position.type), 1);
    core::setFieldText(record.dividend, core::toCp1252(position.dividend), 1);
    core::setFieldText(record.remark, core::toCp1252(position.remark), 1);
    return record;
}

// Writes the position file in the given order.
inline void writePositions(const testing_support::ProgramDirectory& dir,
                           const std::vector<NewPosition>& positionsToWrite) {
    std::string bytes;
    for (const NewPosition& position : positionsToWrite) {
        // A fresh zeroed buffer for each position, so no bytes of the previous record can remain.
        // The records have a fixed size and follow each other without a separator.
        std::array<char, positions::kPositionRecordSize> record{};
        positions::encodePosition(positionRecord(position), record);
        bytes.append(record.data(), record.size());
    }
    dir.write(positions::kPositionFileName, bytes);
}

inline void writePrice(const testing_support::ProgramDirectory& dir, const NewPosition& position, core::CalendarDay day,
                       double price) {
    const auto entry = positions::makePriceEntry(day, price, "");
    // Checked before the entry is dereferenced below. A failed ASSERT leaves only this helper, and
    // the calling test goes on, marked as failed.
    ASSERT_TRUE(entry);
    ASSERT_EQ(
        positions::storeDayPrice(core::DataDir(dir.path()), positions::priceFileName(positionRecord(position)), *entry),
        core::FileStatus::ok);
}

} // namespace printing
