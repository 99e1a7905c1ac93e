#pragma once
// Reading a quantity, price or fee from an edit field of a depot dialog.

#include "platform/dialog.h"

#include <cstdint>
#include <optional>

namespace depots {

// The field's value in cents; after a refusal (messages 608, 605, 606 in the information box) the focus
// goes back to the field and nothing is returned, which stops the action that asked.
std::optional<std::int64_t> readAmountInput(platform::Dialog& dialog, int controlId);

} // namespace depots
