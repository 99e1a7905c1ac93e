#include "platform/qt/dialog_font.h"

#include "platform/dialog_template.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace platform::qt {
namespace {

QFont sized(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont chooseDialogFont() {
    // Wider faces (Liberation Sans, DejaVu Sans) measure a unit too wide: wide capitals then push list columns
    // past their tab stops. DejaVu Sans Condensed is a shade wider than the first choice.
    const QStringList families = QFontDatabase::families();
    for (const char* face : {"Liberation Sans Narrow", "DejaVu Sans Condensed"}) {
        const QString family = QString::fromLatin1(face);
        if (!families.contains(family))
            continue;
        for (int pixels = kDialogBaseUnitY; pixels > 6; --pixels) {
            const QFont font = sized(family, pixels);
            if (QFontMetrics(font).height() <= kDialogBaseUnitY)
                return font;
        }
    }
    return sized(QStringLiteral("Sans Serif"), kDialogBaseUnitY - 3);
}

} // namespace

QFont dialogFont() {
    static const QFont font = chooseDialogFont();
    return font;
}

} // namespace platform::qt
