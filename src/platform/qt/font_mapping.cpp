/*
 * Turns a model font description into a QFont whose measured height comes close to the requested
 * cell height. A lookup first makes sure the old face names are registered as Qt substitutions,
 * then searches a cache, and only on a miss measures and adjusts a new font. The QFont keeps the
 * old face name, so registration has to come before any measuring: otherwise the metrics could
 * belong to another family.
 */
#include "platform/qt/font_mapping.h"

#include "platform/qt/qt_convert.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace platform::qt {
namespace {

struct FaceMapping {
    const char* face;
    QStringList families;
};

const std::vector<FaceMapping>& faceMappings() {
    static const std::vector<FaceMapping> mappings = {
        // The declared families first (declared_fonts.h), then the system's own face of the kind.
        {"Roman", {"Liberation Serif", "DejaVu Serif", "Serif"}},
        {"Tms Rmn", {"Liberation Serif", "DejaVu Serif", "Serif"}},
        {"Helv", {"Liberation Sans", "DejaVu Sans", "Sans Serif"}},
        {"System", {"Liberation Sans", "DejaVu Sans", "Sans Serif"}},
        {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans", "Sans Serif"}},
        {"Terminal", {"DejaVu Sans Mono", "Liberation Mono", "Monospace"}},
        {"Courier", {"Liberation Mono", "DejaVu Sans Mono", "Monospace"}},
    };
    return mappings;
}

using FontKey = std::tuple<std::string, int, int, int, bool, bool>;

// Holds each field that fitFont reads. A field newly used there must be added here too, or two
// different specs would share one cached font.
FontKey keyOf(const FontSpec& s) {
    return {s.face, s.height, s.width, s.weight, s.italic, s.underline};
}

QFont::Weight qtWeight(int weight) {
    // Qt's weight scale is the old system's 100..900; 0 meant "don't care".
    return static_cast<QFont::Weight>(weight <= 0 ? 400 : std::clamp(weight, 100, 900));
}

QFont fitFont(const FontSpec& wanted) {
    // An empty face is treated as "System", so it goes through the same substitution list.
    QFont font(toQString(wanted.face.empty() ? std::string("System") : wanted.face));
    font.setWeight(qtWeight(wanted.weight));
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);

    // A negative height asked for the character height without internal leading; treat it as a cell height.
    const int cell = wanted.height == 0 ? kDefaultCellHeight : std::abs(wanted.height);
    int pixelSize = cell;
    font.setPixelSize(pixelSize);
    // The line height usually differs from the pixel size, so the size is scaled by wanted over
    // measured height: for a cell of 16, size 16 measuring 18 gives 16 * 16 / 18 = 14.2, so 14.
    // Rounding can make sizes alternate, hence the fixed number of tries.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int got = QFontMetrics(font).height();
        if (got == cell || got <= 0)
            break;
        const int next = std::max(1, static_cast<int>(std::lround(double(pixelSize) * cell / got)));
        if (next == pixelSize)
            break;
        pixelSize = next;
        font.setPixelSize(pixelSize);
    }
    if (QFontMetrics(font).height() > cell && pixelSize > 1)
        font.setPixelSize(pixelSize - 1); // never taller than the cell the caller lays out

    // Done after the size is settled, because the average width depends on it. The stretch is a
    // percentage: 6 wanted against 8 measured gives 75. Width 0 keeps the natural width.
    if (wanted.width > 0) {
        const int average = QFontMetrics(font).averageCharWidth();
        if (average > 0) {
            const int stretch = static_cast<int>(std::lround(100.0 * wanted.width / average));
            font.setStretch(std::clamp(stretch, 1, 4000));
        }
    }
    return font;
}

} // namespace

void registerFontFaces() {
    static const bool registered = [] {
        for (const auto& m : faceMappings())
            QFont::insertSubstitutions(QString::fromLatin1(m.face), m.families);
        return true;
    }();
    (void)registered;
}

std::vector<std::string> familyNames(const QStringList& families) {
    std::vector<std::string> names;
    for (const QString& family : families) {
        // Qt may append a foundry, as in "Courier [foundry]"; this yields "Courier". Entries that
        // become equal are listed once, in first-seen order.
        const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
        const std::string name = toUtf8(foundry >= 0 && family.endsWith(u']') ? family.left(foundry) : family);
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

QFont toQFont(const FontSpec& wanted) {
    registerFontFaces();
    // Fitting measures the face several times; painting selects the same few fonts over and over.
    static std::map<FontKey, QFont> cache;
    const FontKey key = keyOf(wanted);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    return cache.emplace(key, fitFont(wanted)).first->second;
}

} // namespace platform::qt
