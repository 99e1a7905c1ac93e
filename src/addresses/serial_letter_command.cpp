/*
 * Writes the serial-letter file for the program's data directory and shows one message for the
 * outcome. The order of the tests matters: an unreadable address file also carries an error
 * status, and an address count of zero is reported only after a successful write.
 */
#include "addresses/serial_letter_command.h"

#include "addresses/address_file.h"
#include "addresses/serial_letter.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

namespace addresses {

void createSerialLetterFile() {
    const SerialLetterResult result = writeSerialLetter(ui::program().dir);
    if (result.unreadable)
        ui::reportUnreadable({kAddressFileName});
    else if (result.status != core::FileStatus::ok)
        ui::showWarning(std::string("Die Steuerdatei ") + kSerialLetterFileName + " konnte nicht geschrieben werden!");
    else if (result.addresses == 0)
        ui::warn(911);
    else
        ui::showWarning(std::string("Steuerdatei Serienbriefdatei ") + kSerialLetterFileName + " wurde erstellt");
}

} // namespace addresses
