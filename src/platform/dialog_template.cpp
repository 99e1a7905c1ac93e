#include "platform/dialog_template.h"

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

bool takesFocus(ControlKind kind) {
    return !isStaticKind(kind);
}

} // namespace platform
