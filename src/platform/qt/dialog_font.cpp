#include "platform/qt/dialog_font.h"

#include "platform/dialog_template.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace platform::qt {
namespace {

// Capitals, small letters and the characters of figures, with their widths in Liberation Sans Narrow at the
// dialog font's size: the widths the dialogs' fields and list columns were laid out for.
struct Reference {
    const char* text;
    int width;
};
constexpr Reference kReferences[] = {
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 165}, {"abcdefghijklmnopqrstuvwxyz", 120}, {"0123456789.:-+|_", 71}};

QFont sized(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The largest pixel size of `family` whose height fits the vertical base unit.
QFont fittedToUnitHeight(const QString& family) {
    for (int pixels = kDialogBaseUnitY; pixels > 6; --pixels) {
        const QFont font = sized(family, pixels);
        if (QFontMetrics(font).height() <= kDialogBaseUnitY)
            return font;
    }
    return sized(family, kDialogBaseUnitY - 3);
}

// Narrows a wider face until each reference is no wider than in the first choice. A few steps: a face with
// condensed cuts of its own may answer a stretch with another cut.
void narrowToReferences(QFont& font) {
    for (int step = 0; step < 4; ++step) {
        double scale = 1;
        for (const Reference& reference : kReferences) {
            const int width = QFontMetrics(font).horizontalAdvance(QString::fromLatin1(reference.text));
            scale = std::min(scale, double(reference.width) / width);
        }
        if (scale >= 1)
            return;
        const int stretch = font.stretch() > 0 ? font.stretch() : 100;
        font.setStretch(std::max(50, static_cast<int>(stretch * scale)));
    }
}

QFont chooseDialogFont() {
    // Wider faces (Liberation Sans, DejaVu Sans) measure a unit too wide: wide capitals then push list columns
    // past their tab stops. Without the first choice, the next face is narrowed to its width.
    const QStringList families = QFontDatabase::families();
    QString family = QStringLiteral("Sans Serif");
    for (const char* face : {"Liberation Sans Narrow", "DejaVu Sans Condensed"}) {
        if (families.contains(QString::fromLatin1(face))) {
            family = QString::fromLatin1(face);
            break;
        }
    }
    QFont font = fittedToUnitHeight(family);
    narrowToReferences(font);
    return font;
}

} // namespace

QFont dialogFont() {
    static const QFont font = chooseDialogFont();
    return font;
}

} // namespace platform::qt
