#pragma once
// Address records for tests, built from UTF-8 texts.

#include "addresses/address_file.h"
#include "addresses/address_record.h"
#include "core/cp1252.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

namespace addresses::test {

inline AddressRecord address(std::initializer_list<std::pair<Field, std::string>> fields) {
    AddressRecord record;
    for (const auto& [field, text] : fields)
        record.setText(field, core::toCp1252(text));
    return record;
}

// Anrede "Herrn" and the four required fields besides.
inline AddressRecord address(const std::string& name, const std::string& plz, const std::string& ort,
                             const std::string& strasse) {
    return address({{Field::anrede, "Herrn"},
                    {Field::name, name},
                    {Field::plz, plz},
                    {Field::ort, ort},
                    {Field::strasse, strasse}});
}

inline std::string bytesOf(const AddressRecord& record) {
    return {record.bytes().begin(), record.bytes().end()};
}

inline std::string fileOf(std::initializer_list<AddressRecord> records) {
    std::string bytes;
    for (const AddressRecord& record : records)
        bytes += bytesOf(record);
    return bytes;
}

// A full address book at `file`: kMaxAddresses records of zeros, cheap to make as a sparse file.
inline void writeFullBook(const std::filesystem::path& file) {
    std::ofstream{file};
    std::filesystem::resize_file(file, static_cast<std::uintmax_t>(kMaxAddresses) * kAddressRecordSize);
}

// A bank connection file of ten empty slots, as the dialog creates it.
inline std::string emptyBankFile() {
    std::string slot = "Kein Eintrag";
    slot.resize(105, '\0');
    std::string bytes;
    for (int i = 0; i < 10; ++i)
        bytes += slot;
    return bytes;
}

// The bytes of the slot the bank tests fill in ("Sparkasse Köln", "Hans Müller", "Giro", bank code 37050198,
// a full 15-character account number), and of a slot emptied in the dialog.
inline std::string filledSlotBytes() {
    std::string slot(105, '\0');
    slot.replace(0, 14, "Sparkasse K\xF6ln");
    slot.replace(25, 11, "Hans M\xFCller");
    slot.replace(50, 4, "Giro");
    slot.replace(75, 8, "37050198");
    slot.replace(90, 15, "123456789012345");
    return slot;
}
inline std::string clearedSlotBytes() {
    std::string slot(105, '\0');
    slot.replace(0, 12, "Kein Eintrag");
    slot.replace(25, 50, std::string(50, ' '));
    slot[75] = ' ';
    slot.replace(90, 15, std::string(15, ' '));
    return slot;
}

} // namespace addresses::test
