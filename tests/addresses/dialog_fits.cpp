// The address, bank connection and payment form dialogs with the widest texts they show (see
// support/dialog_fit.h).
#include "dialog_fit.h"
#include "script_fixture.h"

#include "addresses/address_record.h"

#include <string>

namespace {

using addresses::Field;
using testing_support::kFreshStart;
using testing_support::ProgramDirectory;
using testing_support::wideText;

// Every field of every address full, in wide capitals; the names begin with "G".
void writeWideAddresses(const ProgramDirectory& dir) {
    std::string file;
    // The three records differ only in the last letter of the filled fields, so they stay distinct
    // in the lists while having nearly the same width.
    for (const char last : {'A', 'B', 'C'}) {
        addresses::AddressRecord record;
        const auto full = [&](Field field) {
            const std::size_t width = addresses::placeOf(field).width;
            // One character less than the field's width plus the closing letter fills the field to
            // its last byte.
            record.setText(field, wideText(width - 1) + last);
        };
        record.setText(Field::anrede, "Herrn/Frau");
        for (const Field field :
             {Field::zusatz1, Field::name, Field::zusatz2, Field::strasse, Field::ort, Field::telefon, Field::telefax,
              Field::btx, Field::bankinstitut, Field::bankleitzahl, Field::kontonummer, Field::land})
            full(field);
        record.setText(Field::plz, "99999");
        // 98 letters, the line break of two characters and 100 letters make 200 characters in two
        // long lines.
        record.setText(Field::bemerkung, wideText(98) + "\r\n" + wideText(100));
        file.append(record.bytes().begin(), record.bytes().end());
    }
    dir.write("A0000000.000", file);
}

// Ten bank connections with every field full.
void writeWideBankConnections(const ProgramDirectory& dir) {
    // The payment form is tested with this data too, so the addresses are written along with the
    // bank connections.
    writeWideAddresses(dir);
    std::string file;
    for (int slot = 0; slot < 10; ++slot) {
        const char last = static_cast<char>('0' + slot);
        // Five fields of 25, 25, 25, 15 and 15 characters make the 105 bytes of a slot. The slot's
        // digit closes each field and tells the ten slots apart.
        file +=
            wideText(24) + last + wideText(24) + last + wideText(24) + last + wideText(14) + last + wideText(14) + last;
    }
    dir.write("KONTNAM.000", file);
}

// `registered` below uses this string while the program starts. Variables in one source are
// initialised from top to bottom, so it has to stand above it.
const std::string kStart = kFreshStart;
// The payment form with the widest texts typed into every field.
std::string filledForm(const char* menu) {
    std::string script = kStart + "menu " + menu + "\n";
    // Fields 109 and 110 are typed only for menu 6050; on the form of menu 6060 field 109 is
    // hidden. The menu is turned into a string for the comparison, as two char pointers would be
    // compared by address.
    for (const auto& [id, width] : {std::pair{101, 40},
                                    {104, 40},
                                    {103, 15},
                                    {102, 15},
                                    {106, 40},
                                    {107, 40},
                                    {108, 40},
                                    {115, 40},
                                    {109, 15},
                                    {110, 15}})
        if (std::string(menu) == "6050" || (id != 109 && id != 110))
            script += "type " + std::to_string(id) + " " + wideText(static_cast<std::size_t>(width)) + "\n";
    return script + "type 105 9.999.999,99\nselect 125 4.9\nselect 127 4.9\n";
}

// The initialiser registers the cases before main() begins; the variable exists for that call.
// Each case has a name, a function that writes its data and a script. The scripts end without
// closing the last dialog, so it stands open with its widest texts. In KONTNAM_edit, #45 is the
// first line of the tenth slot.
const bool registered = testing_support::registerFitCases({
    // Browsed to the first address: every field full.
    {"ADRESS", writeWideAddresses, kStart + "menu 3510\nclick 131\n"},
    {"ADRUEB_name", writeWideAddresses, kStart + "menu 3520\n"},
    {"ADRUEB_town", writeWideAddresses, kStart + "menu 3520\nclick 114\n"},
    {"ADRUEB_street", writeWideAddresses, kStart + "menu 3520\nclick 115\n"},
    {"ADRWAHL", writeWideAddresses, kStart + "menu 3520\nclick 164\n"},
    {"STRSUCH", writeWideAddresses, kStart + "menu 3520\nclick 123\ntype 103 " + wideText(25) + "\n"},
    {"DRUADAR", writeWideAddresses, kStart + "menu 3530\nclick 102\n"},
    {"KONTNAM_edit", writeWideBankConnections, kStart + "menu 6020\nselect 101 #45\n"},
    {"KONTNAM_pick", writeWideBankConnections, kStart + "menu 6050\nclick 117\n"},
    {"UEBFOR_transfer", writeWideBankConnections, filledForm("6050")},
    {"UEBFOR_cashOnDelivery", writeWideBankConnections, filledForm("6060")},
});

} // namespace
