#pragma once
// Address records for tests, built from UTF-8 texts.

#include "addresses/address_record.h"
#include "core/cp1252.h"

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

} // namespace addresses::test
