/*
 * Keeps drawing calls as records instead of drawing them, and measures text by fixed arithmetic,
 * so results do not depend on installed fonts. The select and set methods change the current
 * state, and each drawing method copies the parts of it that matter into a new record. Records are
 * therefore complete in themselves and can be compared or described without the surface.
 * describe() words a record through Describer and the stream operators above it.
 */
#include "platform/headless/recording_surface.h"

#include "platform/text_utf8.h"

#include <ostream>
#include <sstream>
#include <utility>

namespace platform {
namespace {

constexpr int kDefaultFontHeight = 16;

int fontHeight(const FontSpec& font) {
    // Negative heights fall back to the default as well, so the height is positive for every font.
    return font.height > 0 ? font.height : kDefaultFontHeight;
}
int charWidth(const FontSpec& font) {
    // Half the height is rounded down: height 13 with width 0 gives 6.
    return font.width > 0 ? font.width : fontHeight(font) / 2;
}

std::ostream& operator<<(std::ostream& out, Color c) {
    // The conversion to int makes the components print as numbers; a character-sized value would
    // print as a character.
    return out << "rgb(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << ")";
}

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "[" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "]";
}

std::ostream& operator<<(std::ostream& out, const PenSpec& pen) {
    static constexpr const char* kStyles[] = {"solid", "dash", "dot", "null"};
    return out << "pen(" << kStyles[static_cast<int>(pen.style)] << "," << pen.width << "," << pen.color << ")";
}

std::ostream& operator<<(std::ostream& out, const BrushSpec& brush) {
    if (brush.null)
        return out << "brush(null)";
    return out << "brush(" << brush.color << ")";
}

std::ostream& operator<<(std::ostream& out, const FontSpec& font) {
    out << "font(" << font.face << "," << font.height << "," << font.width << "," << font.weight;
    if (font.italic)
        out << ",italic";
    if (font.underline)
        out << ",underline";
    return out << ")";
}

// Visitor for describe(). The stream is held by reference, so the const call operators can still
// write to it. Unlike the paint transcript, the text form names the background colour in
// transparent mode too.
struct Describer {
    std::ostream& out;
    void operator()(const TextRecord& r) const {
        static constexpr const char* kH[] = {"left", "right", "center"};
        static constexpr const char* kV[] = {"top", "baseline", "bottom"};
        out << "text " << r.x << "," << r.y << " \"" << r.text << "\" " << r.font << " " << r.textColor << " on "
            << r.backgroundColor << (r.backgroundMode == BackgroundMode::Opaque ? " opaque " : " transparent ")
            << kH[static_cast<int>(r.hAlign)] << "/" << kV[static_cast<int>(r.vAlign)];
    }
    void operator()(const ShapeRecord& r) const {
        out << (r.kind == ShapeKind::Rectangle ? "rectangle " : "ellipse ") << r.rect << " " << r.pen << " " << r.brush;
    }
    void operator()(const PolygonRecord& r) const {
        out << "polygon";
        for (const auto& p : r.points)
            out << " " << p.x << "," << p.y;
        out << " " << r.pen << " " << r.brush;
    }
    void operator()(const LineRecord& r) const {
        out << "line " << r.from.x << "," << r.from.y << " " << r.to.x << "," << r.to.y << " " << r.pen;
    }
    void operator()(const BitmapRecord& r) const {
        out << "bitmap " << r.x << "," << r.y << " " << r.width << "x" << r.height << " " << r.name;
    }
};

} // namespace

std::string describe(const DrawRecord& record) {
    std::ostringstream out;
    std::visit(Describer{out}, record);
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const DrawRecord& record) {
    return out << describe(record);
}

// Both sizes are only reported back; drawing is neither clipped to the device nor scaled by the
// resolution.
RecordingSurface::RecordingSurface(Size device, Size resolution) : device_(device), resolution_(resolution) {}

FontSpec RecordingSurface::selectFont(const FontSpec& font) {
    // Returns the font selected before, so that a caller can restore it by selecting it again. Pen
    // and brush work the same way.
    return std::exchange(font_, font);
}
PenSpec RecordingSurface::selectPen(const PenSpec& pen) {
    return std::exchange(pen_, pen);
}
BrushSpec RecordingSurface::selectBrush(const BrushSpec& brush) {
    return std::exchange(brush_, brush);
}

void RecordingSurface::setTextAlign(HAlign horizontal, VAlign vertical) {
    hAlign_ = horizontal;
    vAlign_ = vertical;
}

void RecordingSurface::textOut(int x, int y, std::string_view utf8) {
    // Text and state are copied: the view need not outlive the call, and later changes of font or
    // colour leave this record alone.
    records_.emplace_back(
        TextRecord{x, y, std::string(utf8), font_, textColor_, backgroundColor_, backgroundMode_, hAlign_, vAlign_});
}

Size RecordingSurface::textExtent(std::string_view utf8) {
    // Counts characters, not bytes, so a letter that takes two bytes in UTF-8 is one cell wide.
    // With the initial font, 8 wide and 16 high, "abc" measures 24 by 16.
    return {static_cast<int>(characterCount(utf8)) * charWidth(font_), fontHeight(font_)};
}

TextMetrics RecordingSurface::textMetrics() {
    int height = fontHeight(font_);
    // The descent is a quarter of the height, rounded down, and the part above it is the
    // remainder, so the two always add up to the height: 16 splits into 12 and 4, 18 into 14 and
    // 4.
    int descent = height / 4;
    return {height, height - descent, descent, charWidth(font_), 0};
}

void RecordingSurface::rectangle(const Rect& rect) {
    // The corners are kept as passed, without putting them in order.
    records_.emplace_back(ShapeRecord{ShapeKind::Rectangle, rect, pen_, brush_});
}

void RecordingSurface::ellipse(const Rect& rect) {
    records_.emplace_back(ShapeRecord{ShapeKind::Ellipse, rect, pen_, brush_});
}

void RecordingSurface::polygon(const std::vector<Point>& points) {
    records_.emplace_back(PolygonRecord{points, pen_, brush_});
}

void RecordingSurface::line(Point from, Point to) {
    records_.emplace_back(LineRecord{from, to, pen_});
}

void RecordingSurface::drawBitmap(int x, int y, const Bitmap& bitmap) {
    // Only position, size and name are kept, so bitmaps that agree in these compare equal.
    records_.emplace_back(BitmapRecord{x, y, bitmap.width, bitmap.height, bitmap.name});
}

} // namespace platform
