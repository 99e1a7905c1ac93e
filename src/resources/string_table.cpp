/*
 * Looks up the program's message texts by number in a constant table. The table must be in
 * ascending order, since loadString searches it by bisection, and the build checks this.
 * standardPasswordMessage goes through loadString as well and puts a value into a copy of its
 * text, leaving the table untouched.
 */
#include "resources/string_table.h"

#include <algorithm>
#include <utility>

namespace resources {
namespace {

// Has to occur in message 8014: std::string::replace throws std::out_of_range when find has come
// back empty-handed. Whoever rewords that message must keep the mark.
constexpr std::string_view kStandardPasswordPlaceholder = "%1";

// Gaps between the numbers are fine, but a new entry must go to its numeric place, not to the end.
constexpr std::pair<int, std::string_view> kStrings[] = {
    {1, "Error registering window class"},
    {2, "Window creation failed!"},
    {501, "Wollen Sie den Löschvorgang wirklich ausführen?"},
    {502, "Wollen Sie das Programm wirklich beenden?"},
    {601, "Es ist kein Eintrag vorhanden!"},
    {602, "Es ist kein Drucker installiert!"},
    {603, "Drucken ist nicht möglich!"},
    {605, "Eingabeformat ist falsch! Eingabeform ist <100.00> oder <100.0> oder <100> !"},
    {606, "Der maximale Kurswert ist <99999.99> - bisheriger Wert wird übernommen!"},
    {608, "Eingabeformat ist falsch! Nur Ziffern sind zugelassen!"},
    {609, "Die Mengenanzahl ist nicht korrekt!"},
    {610, "Die Eingabe <0> ist nicht zulässig!"},
    {613, "Der Datenbestand des ausgewählten Tages wurde gesichert!"},
    {908, "Die Ausrichtung des Formulars wurde eingestellt!"},
    {909, "Die Adresse wurde gesichert!"},
    {911, "Es sind keine Adressen vorhanden!"},
    {912, "Der Eintrag wurde gelöscht!"},
    {913, "Die Adresse ist bereits vorhanden!"},
    {914, "Es ist kein Inhalt im Zwischenpuffer vorhanden!"},
    {915, "Der Eintrag wurde kopiert!"},
    {916, "Das Feld muss versorgt werden!"},
    {917, "Das Feld muss numerisch versorgt werden!"},
    {919, "Soll die Funktion durchgeführt werden?"},
    {922, "Die Druckereinstellungen wurden geändert!"},
    {923, "Die Druckereinstellungen wurden NICHT geändert!"},
    {925, "Die Standard-Font-Einstellungen wurden eingestellt!"},
    {926, "Bitte SicherungsDiskette einlegen in Laufwerk: "},
    {927, "Die Bankverbindungen wurden gesichert!"},
    {1001, "Die Position wurde gesichert!"},
    {1002, "Die Position wurde geändert!"},
    {1003, "Die Position wurde gelöscht!"},
    {1004, "Name kann nur alphnumerisch sein oder die Sonderzeichen ()@#$%&!-_ enthalten!"},
    {1005, "Position muß eingetragen werden!"},
    {1006, "Position ist bereits eingetragen (die ersten 8 Stellen sind relevant) !"},
    {1007, "Typ muß ausgewählt werden!"},
    {1008, "Das Depot wurde gesichert!"},
    {1009, "Das Depot wurde geändert!"},
    {1010, "Das Depot wurde gelöscht!"},
    {1011, "Depot-Nummer kann nur alphnumerisch sein oder die Sonderzeichen ()@#$%&!-_ enthalten!"},
    {1012, "Depot-Nummer muß eingetragen werden!"},
    {1013, "Depot-Nummer ist bereits eingetragen (die ersten 11 Stellen sind relevant) !"},
    {1014, "Bitte erst Depot definieren bzw. auswählen!"},
    {8006, "Die maximale Anzahl Positionen wurde erreicht. Bitte bei Bedarf Sonderversion anfordern!"},
    {8007, "Die maximale Anzahl an Depots wurde erreicht. Bitte bei Bedarf Sonderversion anfordern!"},
    {8010, "Das Alte Passwort wurde nicht korrekt angegeben!"},
    {8011, "Das aktuelle Passwort wurde nicht korrekt angegeben!"},
    {8014, "Das Standard-Passwort <%1> wurde generiert!"},
    {8015, "Sie haben noch kein Passwort vergeben. Bitte definieren Sie Ihr persönliches Passwort!"},
    {8019, "Eingabe ist fehlerhaft!"},
    {9501, "Der Auswertungszeitraum wurde geändert!"},
    {9502, "Der Auswertungszeitraum <VON> ist fehlerhaft!"},
    {9503, "Der Auswertungszeitraum <BIS> ist fehlerhaft!"},
    {9504, "Der Auswertungszeitraum <VON> muß kleiner Auswertungszeitraum <BIS> sein!"},
    {9505, "Das eingegebene Datum ist nicht korrekt!"},
    {9506, "Der Aktuelle Tag wurde neu eingestellt!"},
    {9507, "Die Gebührensätze wurden geändert!"},
};

// Stops the build when an entry is out of order, where the bisection could miss existing messages.
// Equal neighbours pass the check; of two entries with one number loadString would return the
// first.
static_assert(std::ranges::is_sorted(kStrings, {}, &std::pair<int, std::string_view>::first),
              "the table is searched by bisection");

} // namespace

// The view points at a string literal, so callers may keep it without copying.
std::string_view loadString(int id) {
    // Finds the first entry whose number is not below the id, which need not be the id itself: 604
    // lands on 605.
    auto it = std::ranges::lower_bound(kStrings, id, {}, &std::pair<int, std::string_view>::first);
    // Both tests are needed, the end test first: 9999 runs past the last entry, where nothing may
    // be read, while 604 finds an entry of a different number. Either way the result is an empty
    // view.
    return it != std::ranges::end(kStrings) && it->first == id ? it->second : std::string_view{};
}

std::string standardPasswordMessage(std::string_view standardPassword) {
    std::string text{loadString(8014)};
    // Swaps the two characters of the mark for the password: "abc" gives "Das Standard-Passwort
    // <abc> wurde generiert!". The inserted text isn't searched again, so a password containing
    // the mark itself stays as it is.
    text.replace(text.find(kStandardPasswordPlaceholder), kStandardPasswordPlaceholder.size(), standardPassword);
    return text;
}

} // namespace resources
