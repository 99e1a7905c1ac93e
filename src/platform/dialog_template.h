#pragma once
// Dialog templates as data. Positions and sizes are in dialog units; they turn into pixels through fixed
// base units (those of the 8-point dialog font of the old system), so that every host lays a dialog out alike:
//   x pixels = x units * kDialogBaseUnitX / 4,   y pixels = y units * kDialogBaseUnitY / 8.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr int kDialogBaseUnitX = 6;
inline constexpr int kDialogBaseUnitY = 13;

// Height of one list box or combo box line in pixels; the in-place editors of the dialogs rely on it.
inline constexpr int kListItemHeight = 16;
// The border of a list box, in pixels on each side; its lines lie inside it.
inline constexpr int kListBorder = 1;

constexpr int unitsToPixelsX(int units) {
    return units * kDialogBaseUnitX / 4;
}
constexpr int unitsToPixelsY(int units) {
    return units * kDialogBaseUnitY / 8;
}

enum class ControlKind {
    StaticLeft,
    StaticCenter,
    StaticRight,
    GroupBox,
    PushButton,
    DefPushButton,
    RadioButton,
    CheckBox,
    Edit,
    ListBox,
    ComboDropDownList, // choose from the list only
    ComboDropDown,     // editable text with a drop-down list
    Frame,             // custom area painted by the dialog procedure
};

struct ControlStyle {
    bool sorted = false;            // list and combo boxes keep their items in case-insensitive order
    bool upperCase = false;         // edits turn typed letters into capitals
    bool password = false;          // edits show '*' and never reveal their text in dumps
    bool multiLine = false;         // edits
    bool readOnly = false;          // edits
    bool disabled = false;          // initially disabled
    bool hidden = false;            // initially hidden
    bool tabStop = false;           // reached with Tab; the first one gets the focus at start
    bool notify = false;            // static texts report clicks (list and combo boxes always report)
    bool verticalScroll = false;    // list boxes, multi-line edits
    bool autoCheck = false;         // check boxes toggle and radio buttons check themselves when clicked
    bool group = false;             // starts a group (radio buttons of one group exclude each other)
    bool multipleSelection = false; // list boxes: a click marks or unmarks a line
    friend bool operator==(const ControlStyle&, const ControlStyle&) = default;
};

struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::StaticLeft;
    std::string text;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    ControlStyle style{};
    int textLimit = 0; // edits and editable combos; 0 = no limit
};

struct DialogStyle {
    bool systemModal = false;
    bool centred = false;
    bool systemMenu = true; // without it the dialog has no close command
    friend bool operator==(const DialogStyle&, const DialogStyle&) = default;
};

struct DialogTemplate {
    std::string name; // "AKTDEF"
    std::string caption;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units, relative to the main window's client area
    std::string fontFace = "Helv";
    int fontPointSize = 8;
    DialogStyle style{};
    std::vector<ControlTemplate> controls;
    // The title a window manager shows while the caption is empty: every window on the desktop is named.
    std::string windowTitle = {};
};

// Faults in a template that would make a dialog misbehave: two controls with one id (statics with id -1 may
// share it), more than one default button, a text limit on a control that takes no typing, a control outside
// the dialog, a text that marks more than one mnemonic letter. Empty when the template is sound.
std::vector<std::string> templateProblems(const DialogTemplate& templ);

// How many letters a control or menu text marks with a single '&'.
int mnemonicCount(std::string_view text);

// Text of a kind as dumps and transcripts print it: "static", "button", "edit", "listbox", ...
const char* controlKindName(ControlKind kind);

bool isListKind(ControlKind kind);   // list box or either combo box
bool isComboKind(ControlKind kind);  // either combo box
bool isButtonKind(ControlKind kind); // push, default push, radio, check
bool isStaticKind(ControlKind kind); // static texts, group box, frame
bool takesFocus(ControlKind kind);   // everything but the static kinds

} // namespace platform
