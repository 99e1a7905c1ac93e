/*
 * Sorts control kinds into families, gives them printable names and checks dialog templates for
 * mistakes. The kind tests build on one another: list kinds include the combo kinds, and a control
 * takes focus when it is not static. templateProblems collects a message for each fault it meets
 * instead of stopping at the first.
 */
#include "platform/dialog_template.h"

#include <set>

namespace platform {

const char* controlKindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::StaticLeft:
    case ControlKind::StaticCenter:
    case ControlKind::StaticRight:
        return "static";
    case ControlKind::GroupBox:
        return "groupbox";
    case ControlKind::PushButton:
        return "button";
    case ControlKind::DefPushButton:
        return "defbutton";
    case ControlKind::RadioButton:
        return "radio";
    case ControlKind::CheckBox:
        return "checkbox";
    case ControlKind::Edit:
        return "edit";
    case ControlKind::ListBox:
        return "listbox";
    case ControlKind::ComboDropDownList:
        return "droplist";
    case ControlKind::ComboDropDown:
        return "combobox";
    case ControlKind::Frame:
        return "frame";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers can
    // warn when a new kind is not handled.
    return "unknown";
}

bool isListKind(ControlKind kind) {
    return kind == ControlKind::ListBox || isComboKind(kind);
}

bool isComboKind(ControlKind kind) {
    return kind == ControlKind::ComboDropDownList || kind == ControlKind::ComboDropDown;
}

bool isButtonKind(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::DefPushButton || kind == ControlKind::RadioButton ||
           kind == ControlKind::CheckBox;
}

bool isStaticKind(ControlKind kind) {
    return kind == ControlKind::StaticLeft || kind == ControlKind::StaticCenter || kind == ControlKind::StaticRight ||
           kind == ControlKind::GroupBox || kind == ControlKind::Frame;
}

// Single '&'s of a text ("&&" shows an ampersand); more than one marks two letters for one key.
int mnemonicCount(std::string_view text) {
    int count = 0;
    // An '&' takes the character after it along, so a pair is skipped whole and "&Save && &Exit"
    // counts 2. The loop stops before the last character, so a lone '&' at the end marks nothing.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            ++count;
        ++i;
    }
    return count;
}

std::vector<std::string> templateProblems(const DialogTemplate& templ) {
    std::vector<std::string> problems;
    std::set<int> ids;
    int defaults = 0;
    for (const auto& control : templ.controls) {
        std::string name = templ.name + " control " + std::to_string(control.id);
        // The first half of the test keeps shared -1 ids of static controls out of the set. Other
        // controls are entered even with -1, so a second one of those is reported.
        if (!(control.id == -1 && isStaticKind(control.kind)) && !ids.insert(control.id).second)
            problems.push_back(name + ": the id is used twice");
        // Comparing with exactly 2 reports the surplus once, however many default buttons follow.
        if (control.kind == ControlKind::DefPushButton && ++defaults == 2)
            problems.push_back(name + ": a second default button");
        if (control.textLimit != 0 && control.kind != ControlKind::Edit && control.kind != ControlKind::ComboDropDown)
            problems.push_back(name + ": a text limit on a control that takes no typing");
        // Touching the edge is allowed: x 90 with cx 10 fits a dialog 100 units wide.
        if (control.x < 0 || control.y < 0 || control.x + control.cx > templ.cx || control.y + control.cy > templ.cy)
            problems.push_back(name + ": outside the dialog");
        if (mnemonicCount(control.text) > 1)
            problems.push_back(name + ": more than one mnemonic");
    }
    return problems;
}

// Judges the kind alone; the disabled and hidden styles are not considered.
bool takesFocus(ControlKind kind) {
    return !isStaticKind(kind);
}

} // namespace platform
