/*
 * Turns the texts of a payment form into a list of texts with places, and places into printer
 * pixels. Places and offsets are whole tenths of a unit until formPixels makes the one conversion,
 * so both can simply be added. The remaining functions convert offsets to and from their stored
 * text and join address parts.
 */
#include "addresses/payment_form.h"

#include "core/ascii_digit.h"

namespace addresses {
namespace {

struct Place {
    FormField field;
    int column;
    int row;
};

// Tenths of a centimetre unit from the form's corner, in printing order.
constexpr std::array<Place, 7> kCommonPlaces{{
    {FormField::payee, 8, 10},
    {FormField::payeeAccount, 8, 19},
    {FormField::payeeBankCode, 105, 19},
    {FormField::payeeBank, 8, 27},
    {FormField::amount, 84, 37},
    {FormField::purpose, 8, 45},
    {FormField::purposeContinued, 8, 53},
}};
constexpr Place kPayer{FormField::payer, 8, 62};
constexpr Place kPayerAccount{FormField::payerAccount, 8, 70};

} // namespace

// Works for 0 to 99, as there is one digit on either side of the point: 37 becomes "3.7".
std::string offsetText(int tenths) {
    return {static_cast<char>('0' + tenths / 10), '.', static_cast<char>('0' + tenths % 10)};
}

int offsetTenths(std::string_view text) {
    // Checks the length before looking at characters, so short or empty text gives 0. Anything
    // after the third character is ignored: "3.75" gives 37.
    if (text.size() < 3 || !core::isDigit(text[0]) || text[1] != '.' || !core::isDigit(text[2]))
        return 0;
    return (text[0] - '0') * 10 + (text[2] - '0');
}

std::vector<PlacedText> formLayout(FormKind kind, const FormTexts& texts) {
    std::vector<PlacedText> placed;
    const auto add = [&](const Place& place, std::string text) {
        if (!text.empty())
            placed.push_back({std::move(text), place.column, place.row});
    };
    for (const Place& place : kCommonPlaces)
        add(place, at(texts, place.field));
    if (kind == FormKind::transfer) {
        add(kPayer, at(texts, FormField::payer));
        add(kPayerAccount, at(texts, FormField::payerAccount));
    } else {
        // Here the payer and the address share one line, joined by a space, and the payer's
        // account is not placed.
        add(kPayer, at(texts, FormField::payer) + " " + at(texts, FormField::payerBankOrAddress));
    }
    return placed;
}

int formPixels(int offsetTenths, int placeTenths, int centimetrePixels) {
    // Adds before multiplying and divides last, so the fraction is cut once: offset 5, place 84
    // and 47 pixels a unit give 89 * 47 / 10 = 418.
    return (offsetTenths + placeTenths) * centimetrePixels / 10;
}

std::string cashOnDeliveryPayer(std::string_view name, std::string_view zusatz1) {
    return std::string(name) + ", " + std::string(zusatz1);
}

std::string cashOnDeliveryAddress(std::string_view plz, std::string_view ort, std::string_view strasse) {
    return std::string(plz) + " " + std::string(ort) + ", " + std::string(strasse);
}

} // namespace addresses
