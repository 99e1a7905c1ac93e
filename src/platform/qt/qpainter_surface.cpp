/*
 * Carries out the program's drawing calls on a QPainter. The selected font, colours, modes and
 * alignment are kept here; pen and brush go to the painter as soon as they are selected, while the
 * font and the text colours are applied only when text is drawn. Each select call returns the
 * previous choice, so that a caller can put it back. The constructor saves the painter's state and
 * the destructor restores it, so every save() in between needs its own restore().
 */
#include "platform/qt/qpainter_surface.h"

#include "platform/qt/font_mapping.h"
#include "platform/qt/qt_convert.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace platform::qt {

QImage toQImage(const Bitmap& bitmap) {
    // Gives a null image for an empty bitmap or one whose pixel count does not match its size; a 4
    // by 3 bitmap needs exactly 12. The copy loop relies on this to stay within the pixels.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height))
        return {};
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const Color* source = bitmap.pixels.data() + static_cast<std::size_t>(y) * bitmap.width;
        for (int x = 0; x < bitmap.width; ++x)
            row[x] = qRgb(source[x].r, source[x].g, source[x].b);
    }
    return image;
}

QPainterSurface::QPainterSurface(QPainter& painter) : painter_(painter) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    // Puts the default font, pen and brush in force, so that drawing before the first select call
    // does not use whatever the painter was set to.
    qfont_ = toQFont(font_);
    applyPen();
    applyBrush();
}

QPainterSurface::~QPainterSurface() {
    painter_.restore();
}

FontSpec QPainterSurface::selectFont(const FontSpec& font) {
    FontSpec previous = font_;
    font_ = font;
    qfont_ = toQFont(font_);
    return previous;
}

PenSpec QPainterSurface::selectPen(const PenSpec& pen) {
    PenSpec previous = pen_;
    pen_ = pen;
    applyPen();
    return previous;
}

BrushSpec QPainterSurface::selectBrush(const BrushSpec& brush) {
    BrushSpec previous = brush_;
    brush_ = brush;
    applyBrush();
    return previous;
}

void QPainterSurface::applyPen() {
    if (pen_.style == PenStyle::Null) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen pen(toQColor(pen_.color));
    pen.setWidth(std::max(1, pen_.width)); // width 0 meant one pixel
    pen.setStyle(pen_.style == PenStyle::Dash  ? Qt::DashLine
                 : pen_.style == PenStyle::Dot ? Qt::DotLine
                                               : Qt::SolidLine);
    // Qt's default square cap would lengthen lines and dashes by half the pen width at both ends,
    // and its default bevel join would cut off the corners.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
}

void QPainterSurface::applyBrush() {
    painter_.setBrush(brush_.null ? QBrush(Qt::NoBrush) : QBrush(toQColor(brush_.color)));
}

void QPainterSurface::setTextColor(Color color) {
    textColor_ = color;
}
void QPainterSurface::setBackgroundColor(Color color) {
    backgroundColor_ = color;
}
void QPainterSurface::setBackgroundMode(BackgroundMode mode) {
    backgroundMode_ = mode;
}

void QPainterSurface::setTextAlign(HAlign horizontal, VAlign vertical) {
    hAlign_ = horizontal;
    vAlign_ = vertical;
}

void QPainterSurface::textOut(int x, int y, std::string_view utf8) {
    const QString text = toQString(utf8);
    // Measured for the painter's own device, since a printer page has another resolution than the
    // screen.
    const QFontMetrics metrics(qfont_, painter_.device());
    const int width = metrics.horizontalAdvance(text);
    // With x = 100 and a text 41 wide, left is 100 for left, 59 for right and 80 for centred
    // alignment.
    const int left = hAlign_ == HAlign::Left ? x : hAlign_ == HAlign::Right ? x - width : x - width / 2;
    const int top = vAlign_ == VAlign::Top        ? y
                    : vAlign_ == VAlign::Baseline ? y - metrics.ascent()
                                                  : y - metrics.height();
    if (backgroundMode_ == BackgroundMode::Opaque)
        painter_.fillRect(QRect(left, top, width, metrics.height()), toQColor(backgroundColor_));
    // Text has its own colour; the save keeps the selected pen in place for the shapes that
    // follow.
    painter_.save();
    painter_.setFont(qfont_);
    painter_.setPen(toQColor(textColor_));
    painter_.drawText(QPoint(left, top + metrics.ascent()), text);
    painter_.restore();
}

Size QPainterSurface::textExtent(std::string_view utf8) {
    // The same font and device as in textOut(), so the measured size is the one drawn.
    const QFontMetrics metrics(qfont_, painter_.device());
    return {metrics.horizontalAdvance(toQString(utf8)), metrics.height()};
}

TextMetrics QPainterSurface::textMetrics() {
    const QFontMetrics metrics(qfont_, painter_.device());
    return {metrics.height(), metrics.ascent(), metrics.descent(), metrics.averageCharWidth(),
            std::max(0, metrics.leading())};
}

namespace {

// The pixel rectangle of an old-system rectangle, whichever corner came first.
QRect normalised(const Rect& r) {
    // QRect counts its second corner as inside, the old rectangle does not: 10 to 20 becomes the
    // pixels 10 to 19, width 10. Equal edges give width 0, which the callers test with isEmpty().
    return QRect(QPoint(std::min(r.left, r.right), std::min(r.top, r.bottom)),
                 QPoint(std::max(r.left, r.right) - 1, std::max(r.top, r.bottom) - 1));
}

} // namespace

void QPainterSurface::rectangle(const Rect& rect) {
    const QRect area = normalised(rect);
    if (area.isEmpty())
        return;
    if (!brush_.null)
        painter_.fillRect(area, toQColor(brush_.color));
    if (pen_.style == PenStyle::Null)
        return;
    // The outline runs along the outermost pixels, inside the exclusive right and bottom edges.
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    // Qt centres a stroke on its path, so the path moves in by half the pen: for 10 to 20 and a
    // pen of 3 it runs from 11.5 to 18.5, and the stroke covers exactly 10 to 20.
    const qreal half = std::max(1, pen_.width) / 2.0;
    painter_.drawRect(
        QRectF(area.left() + half, area.top() + half, area.width() - 2 * half, area.height() - 2 * half).normalized());
    painter_.restore();
}

// Curves and slanted edges are smoothed; an odd-width outline is moved to the pixel centres, so that its
// straight parts stay as sharp as those of rectangles.
void QPainterSurface::smoothly(const std::function<void()>& draw) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    // Width 0 counts as 1 here, as in applyPen(). An even width needs no shift, as its edges
    // already fall on pixel borders.
    if (pen_.style != PenStyle::Null && std::max(1, pen_.width) % 2 == 1)
        painter_.translate(0.5, 0.5);
    draw();
    painter_.restore();
}

void QPainterSurface::ellipse(const Rect& rect) {
    const QRect area = normalised(rect);
    if (!area.isEmpty())
        smoothly([&] { painter_.drawEllipse(area); });
}

void QPainterSurface::polygon(const std::vector<Point>& points) {
    if (points.size() < 2)
        return;
    QPolygon shape;
    shape.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points)
        shape << QPoint(p.x, p.y);
    // Qt closes the shape, so the first point need not be repeated. Under the odd-even rule areas
    // enclosed twice stay unfilled, such as the middle of a five-pointed star drawn in one stroke.
    smoothly([&] { painter_.drawPolygon(shape, Qt::OddEvenFill); });
}

void QPainterSurface::line(Point from, Point to) {
    if (pen_.style == PenStyle::Null)
        return;
    const QPoint a(from.x, from.y);
    const QPoint b(to.x, to.y);
    if (from.x == to.x || from.y == to.y)
        painter_.drawLine(a, b);
    else
        smoothly([&] { painter_.drawLine(a, b); });
}

void QPainterSurface::drawBitmap(int x, int y, const Bitmap& bitmap) {
    // Without a name there is no key for the cache, so the bitmap is converted at each call.
    if (bitmap.name.empty()) {
        const QImage image = toQImage(bitmap);
        if (!image.isNull())
            painter_.drawImage(QPoint(x, y), image);
        return;
    }
    auto it = images_.find(bitmap.name);
    // Only name and size are compared: while a surface lives, one name must stand for the same
    // pixels, or the earlier picture is drawn again.
    if (it == images_.end() || it->second.width() != bitmap.width || it->second.height() != bitmap.height)
        it = images_.insert_or_assign(bitmap.name, toQImage(bitmap)).first;
    if (!it->second.isNull())
        painter_.drawImage(QPoint(x, y), it->second);
}

Size QPainterSurface::deviceSize() const {
    // A painter that is not active has no device; the size is then the default one.
    const QPaintDevice* device = painter_.device();
    return device ? Size{device->width(), device->height()} : Size{};
}

Size QPainterSurface::resolution() const {
    const QPaintDevice* device = painter_.device();
    return device ? Size{device->logicalDpiX(), device->logicalDpiY()} : Size{};
}

} // namespace platform::qt
