/*
 * Turns the text of a dialog field into cents or a message to the user.
 */
#include "depots/amount_reading.h"

#include "depots/amount_input.h"
#include "resources/string_table.h"
#include "ui/dialog_services.h"

namespace depots {

std::optional<std::int64_t> readAmountInput(platform::Dialog& dialog, int controlId) {
    const AmountInput input = parseAmountInput(dialog.text(controlId));
    if (input.refusal == 0)
        return input.cents;
    // The refusal number is itself the id of the text shown.
    ui::showInformation(resources::loadString(input.refusal));
    dialog.setFocus(controlId);
    return std::nullopt;
}

} // namespace depots
