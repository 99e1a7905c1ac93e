/*
 * Holds the one shared address state, constructed on the first call.
 */
#include "addresses/address_state.h"

namespace addresses {

AddressState& addressState() {
    static AddressState state;
    return state;
}

} // namespace addresses
