/*
 * Builds the mail-merge text in memory from a scan of the address file and then replaces the
 * control file in one step. Reading and writing are kept apart, so a failed read is noticed before
 * the old control file is touched.
 */
#include "addresses/serial_letter.h"

#include "addresses/address_file.h"
#include "core/atomic_file.h"
#include "core/quoted_field.h"

#include <array>

namespace addresses {
namespace {

constexpr std::string_view kHeader = "anrede;name;vorname;zusatz;plz;ort;strasse";
constexpr std::string_view kLineEnd = "\r\n";
// A field holding one of these is quoted, so that it stays one field of one line.
constexpr std::string_view kQuotedWhenHolding = ";\"\r\n";
// Zusatz 1 fills the column "vorname", Zusatz 2 the column "zusatz".
constexpr std::array<Field, 7> kColumns{Field::anrede, Field::name, Field::zusatz1, Field::zusatz2,
                                        Field::plz,    Field::ort,  Field::strasse};

} // namespace

SerialLetter serialLetter(const core::DataDir& dir) {
    SerialLetter letter;
    letter.content.append(kHeader).append(kLineEnd);
    const core::FileStatus read = scanAddresses(dir, [&](const char* record, int) {
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            // The separator goes before all but the first field, so a line has six separators of
            // its own even when fields are empty.
            if (i > 0)
                letter.content += ';';
            core::appendField(letter.content, fieldText(record, kColumns[i]), kQuotedWhenHolding);
        }
        letter.content += kLineEnd;
        ++letter.addresses;
        return true;
    });
    letter.unreadable = read == core::FileStatus::ioError;
    return letter;
}

SerialLetterResult writeSerialLetter(const core::DataDir& dir) {
    const SerialLetter letter = serialLetter(dir);
    // Returns before any path is looked up; content gathered up to the read failure is dropped.
    if (letter.unreadable)
        return {core::FileStatus::ioError, 0, true};
    const auto path = dir.find(kSerialLetterFileName);
    // Without a path nothing is written, though the count of addresses is still passed on.
    if (!path)
        return {core::FileStatus::invalid, letter.addresses};
    return {core::rewriteAtomically(dir, *path, letter.content), letter.addresses};
}

} // namespace addresses
