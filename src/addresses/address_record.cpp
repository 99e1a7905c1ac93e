/*
 * Finds a field in a raw record by its place and returns its text.
 */
#include "addresses/address_record.h"

namespace addresses {

std::string_view fieldText(const char* record, Field field) {
    const FieldPlace place = placeOf(field);
    return core::fieldText({record + place.offset, place.width});
}

} // namespace addresses
