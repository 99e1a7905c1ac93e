#pragma once
// One address of the address book: 475 bytes of NUL-padded Windows-1252 text fields. A field that fills its
// width carries no terminator.

#include "addresses/text_record.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace addresses {

inline constexpr std::size_t kAddressRecordSize = 475;

// The fields in file order (Zusatz 1 before the name, the country last).
enum class Field {
    anrede,
    zusatz1,
    name,
    zusatz2,
    strasse,
    plz,
    ort,
    telefon,
    telefax,
    btx,
    bemerkung,
    bankinstitut,
    bankleitzahl,
    kontonummer,
    land,
};

inline constexpr std::array<FieldPlace, 15> kFieldPlaces{{
    {0, 15},
    {15, 25},
    {40, 25},
    {65, 25},
    {90, 25},
    {115, 5},
    {120, 25},
    {145, 20},
    {165, 20},
    {185, 20},
    {205, 200},
    {405, 25},
    {430, 15},
    {445, 15},
    {460, 15},
}};
static_assert(kFieldPlaces.back().offset + kFieldPlaces.back().width == kAddressRecordSize);

using AddressRecord = TextRecord<Field, kAddressRecordSize, kFieldPlaces>;

constexpr FieldPlace placeOf(Field field) {
    return AddressRecord::placeOf(field);
}

// A field's text in a record as it lies in the file (the scans read records in blocks, without a copy).
std::string_view fieldText(const char* record, Field field);

// The salutations (UTF-8, as the dialog offers them), in their order; a new entry starts with the first.
inline constexpr std::array<std::string_view, 6> kSalutations{"Herrn",    "Frau",  "Herrn/Frau",
                                                              "Fräulein", "Firma", "Fa."};

} // namespace addresses
