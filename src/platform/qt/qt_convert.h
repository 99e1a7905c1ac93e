#pragma once
// Small conversions between the platform's plain types and Qt's.

#include "platform/surface.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

namespace platform::qt {

inline QColor toQColor(Color c) {
    return QColor(c.r, c.g, c.b);
}
inline Color toColor(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue())};
}

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string toUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// Right and bottom of a platform rectangle are exclusive, as are those of QRect's width and height.
inline QRect toQRect(const Rect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

} // namespace platform::qt
