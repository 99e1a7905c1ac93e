/*
 * Builds depot records from plain strings, turns records and entries into the bytes of their
 * files, and forms the transcript lines that tests look for. Box captions and message texts come
 * from the program's own constants and string table, so a reworded message needs no change in the
 * tests.
 */
#pragma once
// Shared pieces of the depot tests: records and file bytes, transcript lines.

#include "core/fixed_text.h"
#include "depots/depot_entry.h"
#include "depots/depot_record.h"
#include "platform/headless/transcript.h"
#include "resources/string_table.h"
#include "ui/dialog_services.h"

#include <array>
#include <string>
#include <vector>

namespace depots::test {

inline DepotRecord depot(const std::string& number, const std::string& designation = "",
                         const std::string& bankNumber = "") {
    // Fields without a parameter here stay as the record starts out; tests that need them set them
    // afterwards.
    DepotRecord record;
    core::setFieldText(record.number, number, 1);
    core::setFieldText(record.designation, designation, 1);
    core::setFieldText(record.bankNumber, bankNumber, 1);
    return record;
}

inline std::string depotBytes(const std::vector<DepotRecord>& records) {
    std::string bytes;
    for (const DepotRecord& record : records) {
        // A fresh zeroed buffer for each record, so that no byte of the record before can show
        // through.
        std::array<char, kDepotRecordSize> raw{};
        encodeDepot(record, raw);
        bytes.append(raw.data(), raw.size());
    }
    return bytes;
}

inline std::string entryBytes(const std::vector<DepotEntry>& entries) {
    std::string bytes;
    for (const DepotEntry& entry : entries) {
        // Zeroed for each entry for the same reason as in depotBytes.
        std::array<char, kDepotEntrySize> raw{};
        encodeEntry(entry, raw);
        bytes.append(raw.data(), raw.size());
    }
    return bytes;
}

inline std::string warningLine(int id) {
    return platform::boxLine(platform::BoxIcon::Warning, ui::kWarningCaption, resources::loadString(id),
                             platform::BoxResult::Ok);
}
inline std::string informationLine(int id) {
    return platform::boxLine(platform::BoxIcon::Information, ui::kInformationCaption, resources::loadString(id),
                             platform::BoxResult::Ok);
}

// A control as `dump <id>` shows it.
inline std::string controlLine(int id, const std::string& kind, const std::string& text) {
    // The state words are fixed, so a disabled or hidden control does not match.
    return "control " + std::to_string(id) + " " + kind + " enabled visible " + platform::quoteText(text);
}
inline std::string editLine(int id, const std::string& text) {
    return controlLine(id, "edit", text);
}

} // namespace depots::test
