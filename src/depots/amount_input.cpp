/*
 * Converts typed text into cents within the range the amount fields allow, or names the message
 * that refuses it.
 */
#include "depots/amount_input.h"

#include "core/typed_number.h"
#include "depots/depot_entry.h"

namespace depots {
namespace {

constexpr std::size_t kTypedLength = 9;

} // namespace

AmountInput parseAmountInput(std::string_view typed) {
    const core::TypedNumber number = core::readTypedNumber(typed, kTypedLength);
    switch (number.kind) {
    case core::TypedNumber::Kind::empty:
        return {608};
    case core::TypedNumber::Kind::malformed:
        return {605};
    case core::TypedNumber::Kind::number:
        break;
    }
    // Only the upper limit needs a test, because a minus sign is already malformed.
    if (number.hundredths > kLargestAmountCents)
        return {606};
    return {0, number.hundredths};
}

} // namespace depots
