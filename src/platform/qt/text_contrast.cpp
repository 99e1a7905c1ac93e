/*
 * Compares the colours of a shown control's text and background through contrastRatio and reports
 * the text as faint when the ratio falls below kLeastContrast.
 */
#include "platform/qt/text_contrast.h"

#include "platform/contrast.h"
#include "platform/dialog.h"
#include "platform/qt/qt_convert.h"

#include <QComboBox>
#include <QWidget>

namespace platform::qt {

bool textFaint(const QWidget& widget, const ControlState& state) {
    const bool field = state.kind() == ControlKind::Edit || state.kind() == ControlKind::ComboDropDown;
    if (!widget.isVisible() || (!widget.isEnabled() && !field) || state.text.empty())
        return false;
    QPalette::ColorRole text = widget.foregroundRole();
    QPalette::ColorRole ground = widget.backgroundRole();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget); combo && !combo->isEditable()) {
        text = QPalette::ButtonText;
        ground = QPalette::Button;
    }
    // An enabled control is measured in its active colours even when its window is inactive, so
    // the answer does not depend on which window has the focus.
    const QPalette::ColorGroup group = widget.isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QPalette& palette = widget.palette();
    return contrastRatio(toColor(palette.color(group, text)), toColor(palette.color(group, ground))) < kLeastContrast;
}

} // namespace platform::qt
