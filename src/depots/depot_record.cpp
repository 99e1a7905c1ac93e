/*
 * Converts depot records to and from their fixed byte form and derives the entry file's name from
 * a depot number. Encoding and decoding share one field list, so the two cannot drift apart.
 */
#include "depots/depot_record.h"

#include "core/ascii_case.h"
#include "core/field_cursor.h"
#include "core/file_name_rules.h"
#include "core/fixed_text.h"

#include <algorithm>

namespace depots {
namespace {

// The order of these calls is the file layout. The designation starts at 16 + 16 + 3 x 41 = 155,
// which kDepotNameOffset states separately, so a moved field must be changed there too.
template <typename Cursor, typename Record> void depotFields(Cursor& cursor, Record& record) {
    cursor(record.number);
    cursor(record.bankNumber);
    cursor(record.remark);
    cursor(record.holderName);
    cursor(record.holderAddress);
    cursor(record.designation);
    cursor(record.reserved);
}

} // namespace

void encodeDepot(const DepotRecord& record, std::span<char, kDepotRecordSize> out) {
    core::FieldWriter writer(out);
    depotFields(writer, record);
}

DepotRecord decodeDepot(std::span<const char, kDepotRecordSize> in) {
    DepotRecord record;
    core::FieldReader reader(in);
    depotFields(reader, record);
    return record;
}

std::string entryFileName(std::string_view depotNumber) {
    if (const auto end = depotNumber.find('\0'); end != std::string_view::npos)
        depotNumber = depotNumber.substr(0, end);
    std::string name;
    // Runs over all 11 key positions whatever the number's length: an empty number gives
    // "FFFFFFFF.FFF", and a twelfth character has no effect.
    for (std::size_t i = 0; i < kDepotKeyLength; ++i) {
        if (i == 8)
            name += '.';
        name += i < depotNumber.size() ? core::fileNameCharacter(depotNumber[i]) : 'F';
    }
    return name;
}

std::string entryFileName(const DepotRecord& record) {
    return entryFileName(depotNumber(record));
}

std::string_view depotNumber(const DepotRecord& record) {
    return core::fieldText(record.number);
}

bool sameEntryFile(std::string_view a, std::string_view b) {
    return core::equalIgnoringAsciiCase(entryFileName(a), entryFileName(b));
}

} // namespace depots
