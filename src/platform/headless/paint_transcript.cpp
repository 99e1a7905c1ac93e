/*
 * Turns recorded drawing calls into transcript text: a heading with the window and its size, then
 * one indented line per record. paintLines adds the heading and the indent, and paintLine hands
 * the record to Line, which picks the wording by record type. The small helpers above Line word
 * the colours, pens, brushes and fonts the same way for every kind of record. The style and
 * alignment tables are indexed by the enum's value, so their order has to follow the enums.
 */
#include "platform/headless/paint_transcript.h"

#include "platform/headless/transcript.h"

#include <cstdio>

namespace platform {
namespace {

std::string colour(Color c) {
    // "#ff8000" is seven characters, so with the terminator the buffer is exactly full as long as
    // each component is at most 255.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

std::string pen(const PenSpec& p) {
    static constexpr const char* kStyles[] = {"solid", "dash", "dot", "null"};
    // A null pen leaves out width and colour, so null pens that differ only there give the same
    // transcript line.
    if (p.style == PenStyle::Null)
        return "pen null";
    return std::string("pen ") + kStyles[static_cast<int>(p.style)] + " " + std::to_string(p.width) + " " +
           colour(p.color);
}

std::string brush(const BrushSpec& b) {
    return b.null ? "brush null" : "brush " + colour(b.color);
}

// The font's width is not written, so fonts that differ only in width read the same here;
// describe() does write it.
std::string font(const FontSpec& f) {
    std::string out = "font " + quoteText(f.face) + " " + std::to_string(f.height) + " " + std::to_string(f.weight);
    if (f.italic)
        out += " italic";
    if (f.underline)
        out += " underline";
    return out;
}

// Visitor for std::visit: it needs an overload for each alternative of DrawRecord, or paintLine
// does not compile.
struct Line {
    std::string operator()(const TextRecord& r) const {
        static constexpr const char* kH[] = {"left", "right", "center"};
        static constexpr const char* kV[] = {"top", "baseline", "bottom"};
        std::string out = "text " + std::to_string(r.x) + " " + std::to_string(r.y) + " " + quoteText(r.text) + " " +
                          font(r.font) + " " + kH[static_cast<int>(r.hAlign)] + "/" + kV[static_cast<int>(r.vAlign)] +
                          " " + colour(r.textColor);
        // In transparent mode the background colour does not show, so it is named only for opaque
        // text.
        if (r.backgroundMode == BackgroundMode::Opaque)
            out += " on " + colour(r.backgroundColor);
        return out;
    }
    std::string operator()(const ShapeRecord& r) const {
        return std::string(r.kind == ShapeKind::Rectangle ? "rectangle " : "ellipse ") + std::to_string(r.rect.left) +
               " " + std::to_string(r.rect.top) + " " + std::to_string(r.rect.right) + " " +
               std::to_string(r.rect.bottom) + " " + pen(r.pen) + " " + brush(r.brush);
    }
    std::string operator()(const PolygonRecord& r) const {
        std::string out = "polygon";
        for (const Point& p : r.points)
            out += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        return out + " " + pen(r.pen) + " " + brush(r.brush);
    }
    std::string operator()(const LineRecord& r) const {
        return "line " + std::to_string(r.from.x) + " " + std::to_string(r.from.y) + " " + std::to_string(r.to.x) +
               " " + std::to_string(r.to.y) + " " + pen(r.pen);
    }
    std::string operator()(const BitmapRecord& r) const {
        return "bitmap " + std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.width) + " " +
               std::to_string(r.height) + " " + quoteText(r.name);
    }
};

} // namespace

std::string paintLine(const DrawRecord& record) {
    return std::visit(Line{}, record);
}

std::vector<std::string> paintLines(std::string_view window, Size size, const std::vector<DrawRecord>& records) {
    std::vector<std::string> lines;
    // One more than the records, for the heading; without records the heading is the whole result.
    lines.reserve(records.size() + 1);
    lines.push_back("paint " + std::string(window) + " " + std::to_string(size.width) + "x" +
                    std::to_string(size.height));
    for (const DrawRecord& record : records)
        lines.push_back("  " + paintLine(record));
    return lines;
}

} // namespace platform
