#pragma once
// The two pre-printed bank forms: where each text lands on the paper, the alignment offsets and the texts
// taken over from an address.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace addresses {

enum class FormKind { transfer, cashOnDelivery };

// The alignment offsets: "0.0" to "4.9" centimetre units, in steps of 0.1.
inline constexpr int kOffsetChoices = 50;
std::string offsetText(int tenths);
// Tenths of the offset a stored text gives; 0 for a text that is no offset.
int offsetTenths(std::string_view text);

// The texts of the form, as the user sees them.
enum class FormField {
    payee,
    payeeAccount,
    payeeBankCode,
    payeeBank,
    amount,
    purpose,
    purposeContinued,
    payer,
    payerBankOrAddress, // the payer's bank on a transfer form, the payer's address on a cash-on-delivery form
    payerAccount,
    payerBankCode,
};
inline constexpr std::size_t kFormFieldCount = 11;
using FormTexts = std::array<std::string, kFormFieldCount>;

inline std::string& at(FormTexts& texts, FormField field) {
    return texts[static_cast<std::size_t>(field)];
}
inline const std::string& at(const FormTexts& texts, FormField field) {
    return texts[static_cast<std::size_t>(field)];
}

// A text and its place on the form in tenths of a centimetre unit, before the alignment offsets.
struct PlacedText {
    std::string text;
    int column;
    int row;
};

// The texts to print, in printing order; empty texts are left out.
std::vector<PlacedText> formLayout(FormKind kind, const FormTexts& texts);

// A place in printer pixels: (offset + place) centimetre units, cut to whole pixels.
int formPixels(int offsetTenths, int placeTenths, int centimetrePixels);

// What a cash-on-delivery form takes from an address: the payer as name, ", " and Zusatz 1 (the comma also
// when Zusatz 1 is empty); the address as postal code, town, ", " and street.
std::string cashOnDeliveryPayer(std::string_view name, std::string_view zusatz1);
std::string cashOnDeliveryAddress(std::string_view plz, std::string_view ort, std::string_view strasse);

} // namespace addresses
