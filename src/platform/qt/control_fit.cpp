/*
 * Decides whether a control's text is cut off by measuring it in the widget's own font against the
 * room the current style leaves for it. textOverflows() picks the measurement by control kind:
 * labels wrap and are checked in both directions, buttons, line edits and combo boxes by width
 * alone. The style options are filled from the live widget, so the answer holds for its present
 * size, font and text.
 */
#include "platform/qt/control_fit.h"

#include "platform/dialog.h"
#include "platform/qt/group_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace platform::qt {
namespace {

constexpr int kLineEditMargin = 2; // QLineEdit keeps this many pixels clear on either side of its text

bool labelOverflows(const QLabel& label) {
    if (label.text().isEmpty())
        return false;
    const QRect room = label.contentsRect();
    // The height of 1 << 20 lets the text wrap into as many lines as it needs. The width then
    // exceeds the room only when something that cannot be wrapped, such as a long word, is too
    // wide.
    const QRect needed = QFontMetrics(label.font())
                             .boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                           static_cast<int>(label.alignment()) | Qt::TextWordWrap, label.text());
    return needed.width() > room.width() || needed.height() > room.height();
}

bool buttonOverflows(const QAbstractButton& button, QStyle::SubElement contents) {
    if (button.text().isEmpty())
        return false;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    // With TextShowMnemonic the ampersand that marks the shortcut letter is not counted in the
    // width.
    return QFontMetrics(button.font()).size(Qt::TextShowMnemonic, button.text()).width() > room.width();
}

bool lineEditOverflows(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QMargins margins = edit.textMargins();
    // A contents rectangle 100 pixels wide without text margins leaves 100 - 2 * 2 = 96 for the
    // text.
    const int room = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).width() -
                     margins.left() - margins.right() - 2 * kLineEditMargin;
    return QFontMetrics(edit.font()).horizontalAdvance(edit.displayText()) > room;
}

bool comboOverflows(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    // Only an editable combo box holds a line edit, so only there is its margin taken off both
    // sides.
    const int room = field.width() - (combo.isEditable() ? 2 * kLineEditMargin : 0);
    return QFontMetrics(combo.font()).horizontalAdvance(combo.currentText()) > room;
}

} // namespace

// The static casts rely on the widget being of the class that belongs to state.kind(); a
// mismatched pair is undefined behaviour. Only Edit is asked for its class at run time, as it may
// be either of two.
bool textOverflows(const QWidget& widget, const ControlState& state) {
    switch (state.kind()) {
    case ControlKind::StaticLeft:
    case ControlKind::StaticCenter:
    case ControlKind::StaticRight:
        return labelOverflows(static_cast<const QLabel&>(widget));
    case ControlKind::GroupBox:
        return !static_cast<const GroupFrame&>(widget).titleFits();
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
        return buttonOverflows(static_cast<const QAbstractButton&>(widget), QStyle::SE_PushButtonContents);
    case ControlKind::CheckBox:
        return buttonOverflows(static_cast<const QAbstractButton&>(widget), QStyle::SE_CheckBoxContents);
    case ControlKind::RadioButton:
        return buttonOverflows(static_cast<const QAbstractButton&>(widget), QStyle::SE_RadioButtonContents);
    case ControlKind::Edit:
        // A scroll range above 0 means that some lines lie outside the view. That counts as
        // overflow only if the template gives the edit no vertical scrolling, since otherwise the
        // user can reach them.
        if (const auto* editor = qobject_cast<const QPlainTextEdit*>(&widget))
            return !state.templ.style.verticalScroll && editor->verticalScrollBar()->maximum() > 0;
        return lineEditOverflows(static_cast<const QLineEdit&>(widget));
    case ControlKind::ComboDropDownList:
    case ControlKind::ComboDropDown:
        return comboOverflows(static_cast<const QComboBox&>(widget));
    case ControlKind::ListBox: // its lines are looked at one by one
    case ControlKind::Frame:
        return false;
    }
    return false;
}

} // namespace platform::qt
