/*
 * Holds all menu commands in one table and derives both the menu bar and the accelerator list from
 * it. mainMenu turns each row into an item or separator, mainAccelerators picks out the rows that
 * have a key, and both pass on the same command id, so a menu click and its shortcut lead to the
 * same command. The table is built on first use and never changed; both functions return fresh
 * vectors that belong to the caller.
 */
#include "resources/menu.h"

#include <string_view>

namespace resources {
namespace {

using platform::Accelerator;
using platform::Key;
using platform::KeyCode;
using platform::MenuItem;
using platform::MenuPopup;

// One row of the command table: id, text, key as the menu shows it, key of the accelerator table.
struct Command {
    // Goes into the menu item and the accelerator alike; 0 is reserved for separators.
    int id;
    // An ampersand marks the letter that picks the item from the keyboard.
    std::string_view text;
    // Display text only. Nothing derives it from the key or compares the two, so a changed
    // shortcut has to be changed in both columns.
    std::string_view keyText; // shown after a tab
    Key key;                  // KeyCode::None: no accelerator
};

// These helpers fill Key by position: code, letter, then the Ctrl, Alt and Shift flags. The flags
// are plain booleans in a row, so reordering them in Key would still compile but swap the
// modifiers.
constexpr Key fn(KeyCode code) { return {code}; }
constexpr Key ctrl(KeyCode code) { return {code, 0, true}; }
// For letter keys the code only says "a letter" and the second member says which: ctrlLetter('I')
// gives {Letter, 'I', true}. The table passes capitals throughout.
constexpr Key ctrlLetter(char letter) { return {KeyCode::Letter, letter, true}; }
constexpr Key alt(KeyCode code) { return {code, 0, false, true}; }
constexpr Key shift(KeyCode code) { return {code, 0, false, false, true}; }
// mainAccelerators recognises a row without a shortcut by KeyCode::None, so a default Key has to
// carry that code.
constexpr Key none() { return {}; }
// No command may use this id: mainMenu would show a line in its place and drop its text.
constexpr int kSeparator = 0;

// One drop-down of the menu bar; popups and rows appear on screen in the order in which they stand
// in the table.
struct PopupRows {
    std::string_view title;
    std::vector<Command> rows; // id kSeparator: a separator
};

// Carries no key either, so the accelerator loop passes over separators without testing for them.
constexpr Command sep() { return {kSeparator, {}, {}, none()}; }

// The views in the rows point at string literals, which live as long as the program, so the table
// owns no text and the reference stays valid after the first call.
const std::vector<PopupRows>& table() {
    static const std::vector<PopupRows> kTable{
        {"&Kursverwaltung ",
         {sep(),
          {1050, "&Position definieren", "F2", fn(KeyCode::F2)},
          {1060, "Alle P&ositionen drucken", {}, none()},
          sep(),
          {1100, "&Kursübersicht", "F3", fn(KeyCode::F3)},
          {1110, "Kurse er&fassen", "F4", fn(KeyCode::F4)},
          {1120, "&Aktuelle Tageskurse drucken", {}, none()},
          sep(),
          {1150, "&Detailinformation über einzelne Position", "F5", fn(KeyCode::F5)},
          sep(),
          {1170, "Kurswerte bis zu bestimmten Datum l&öschen", {}, none()},
          sep(),
          {1200, "Programm&ende", "ALT+F4", alt(KeyCode::F4)}}},
        {"&QuickInfo ",
         {sep(),
          {2050, "&Höchsten Stand für Positionen", "CTRL+F1", ctrl(KeyCode::F1)},
          {2100, "&Tiefsten Stand für Positionen", "CTRL+F2", ctrl(KeyCode::F2)},
          {2150, "&Mittleren Stand für Positionen", "CTRL+F3", ctrl(KeyCode::F3)},
          {2160, "&Letzter Stand für Positionen", "CTRL+F4", ctrl(KeyCode::F4)},
          sep(),
          {2200, "Anzahl &Einträge für Positionen", "CTRL+F5", ctrl(KeyCode::F5)},
          {2210, "Anzahl Tagesz&ugänge für Positionen", "CTRL+F6", ctrl(KeyCode::F6)},
          {2220, "Anzahl Tagesa&bgänge für Positionen", "CTRL+F7", ctrl(KeyCode::F7)},
          {2230, "Anzahl &Gleiche Kurse für Positionen", "CTRL+F8", ctrl(KeyCode::F8)},
          sep(),
          {2250, "Kursdifferenz im Auswertungszeitraum &absolut", "CTRL+F9", ctrl(KeyCode::F9)},
          {2300, "Kursdifferenz im Auswertungszeitraum &prozentual", "CTRL+F10", ctrl(KeyCode::F10)},
          sep(),
          {2400, "Bestands-&Information anzeigen", "CTRL+I", ctrlLetter('I')}}},
        {"&Depotverwaltung ",
         {sep(),
          {3010, "Depot de&finieren", "ALT+F1", alt(KeyCode::F1)},
          {3020, "Depot aus&wählen", "ALT+F2", alt(KeyCode::F2)},
          {3050, "&Depot verwalten", "ALT+F3", alt(KeyCode::F3)},
          sep(),
          // The table holds Alt+F4 a second time for the fee rates; the first entry (ending the program) wins.
          {3060, "&Gebühren definieren", "ALT+F4", alt(KeyCode::F4)},
          sep(),
          {3100, "&Ankaufübersicht aktuelles Depot", "ALT+F5", alt(KeyCode::F5)},
          {3150, "&Verkaufsübersicht aktuelles Depot", "ALT+F6", alt(KeyCode::F6)},
          {3200, "&Bestandsübersicht aktuelles Depot", "ALT+F7", alt(KeyCode::F7)}}},
        {"&Adressen ",
         {sep(),
          {3510, "Adressen &verwalten", "SHIFT+F6", shift(KeyCode::F6)},
          {3520, "Adressen&übersicht", "SHIFT+F7", shift(KeyCode::F7)},
          {3530, "Adressen &drucken", "SHIFT+F8", shift(KeyCode::F8)},
          sep(),
          {3540, "Steuerdatei für &Serienbrief", "SHIFT+F9", shift(KeyCode::F9)}}},
        {"E&xtra ",
         {sep(),
          {6020, "&Bankverbindung definieren", "CTRL+B", ctrlLetter('B')},
          sep(),
          {6050, "&Überweisungsformular ausfüllen", "CTRL+U", ctrlLetter('U')},
          {6060, "&Nachnahmeformular ausfüllen", "CTRL+N", ctrlLetter('N')},
          sep(),
          {6100, "Daten&sicherung ausführen", "CTRL+S", ctrlLetter('S')},
          {6110, "Daten &zurückspielen ...", {}, none()},
          sep(),
          {6300, "Kurse aus CSV-Datei &importieren ...", {}, none()},
          {6310, "Kurse in CSV-Datei e&xportieren ...", {}, none()},
          {6320, "Kurs&quellen ...", {}, none()},
          {6330, "Kurse &abrufen ...", {}, none()},
          sep(),
          {6250, "Taschen&rechner aktivieren", "CTRL+R", ctrlLetter('R')}}},
        {"&Einstellungen ",
         {sep(),
          {4050, "Auswertungs&zeitraum definieren", "CTRL+M", ctrlLetter('M')},
          {4060, "Aktuellen T&ag definieren", "CTRL+A", ctrlLetter('A')},
          {4100, "Auswertungst&yp auswählen", "CTRL+Y", ctrlLetter('Y')},
          sep(),
          {4150, "&Passwort ändern", "CTRL+P", ctrlLetter('P')},
          {4200, "&Standard-Passwort einstellen", {}, none()},
          sep(),
          {4210, "&Drucklayout einstellen", "CTRL+D", ctrlLetter('D')},
          {4220, "&Grafiklayout einstellen", "CTRL+G", ctrlLetter('G')},
          {4230, "&Hintergrund einstellen", "CTRL+H", ctrlLetter('H')},
          sep(),
          {4240, "Hintergrund für Dialog&box ", {}, none()},
          {4250, "Bestätigungs-&Meldungen anzeigen", {}, none()}}},
        {"&Hilfe ",
         {sep(),
          {5050, "&Über TICKORA", {}, none()},
          sep(),
          {5100, "&Inhaltsverzeichnis", "F1", fn(KeyCode::F1)},
          {5150, "Ein&führung", {}, none()},
          {5200, "Ku&rzüberblick", {}, none()},
          sep(),
          {5250, "Über Funktionen in Menü <&Kursverwaltung>", {}, none()},
          {5300, "Über Funktionen in Menü <&Quick-Info>", {}, none()},
          {5350, "Über Funktionen in Menü <&Depotverwaltung>", {}, none()},
          {5360, "Über Funktionen in Menü <&Adressen>", {}, none()},
          {5370, "Über Funktionen in Menü <E&xtra>", {}, none()},
          {5400, "Über Funktionen in Menü <&Einstellungen>", {}, none()}}},
    };
    return kTable;
}

// Items checked in the resource; the program unchecks them at start when their flag is off.
bool checkedInResource(int id) {
    // The result becomes the item's initial check mark. Another item that is to start checked has
    // to be listed here, as the table has no column for it.
    return id == 4240 || id == 4250;
}

} // namespace

// Copies the table's views into strings, so the result doesn't depend on the table and may be
// altered freely.
std::vector<MenuPopup> mainMenu() {
    std::vector<MenuPopup> menu;
    for (const PopupRows& popup : table()) {
        // The reference stays valid through the inner loop because the outer vector grows again
        // only with the next popup.
        MenuPopup& out = menu.emplace_back(MenuPopup{std::string{popup.title}, {}});
        for (const Command& row : popup.rows) {
            if (row.id == kSeparator) {
                out.items.push_back(MenuItem::separatorItem());
                continue;
            }
            // Row 1050 becomes "&Position definieren", a tab and "F2"; the tab sets the key text
            // apart in a column of its own. Row 1060 has no key text and gets no tab, so its text
            // stays as it is.
            std::string text{row.text};
            if (!row.keyText.empty())
                text.append("\t").append(row.keyText);
            out.items.push_back({row.id, std::move(text), checkedInResource(row.id), true, false});
        }
    }
    return menu;
}

std::vector<Accelerator> mainAccelerators() {
    std::vector<Accelerator> accelerators;
    // Rows are taken in table order and duplicates are kept: Alt+F4 is entered first for 1200 and
    // later for 3060. Moving a popup or sorting the list could therefore change which command the
    // key reaches.
    for (const PopupRows& popup : table())
        for (const Command& row : popup.rows)
            if (row.key.code != KeyCode::None)
                accelerators.push_back({row.key, row.id});
    return accelerators;
}

} // namespace resources
