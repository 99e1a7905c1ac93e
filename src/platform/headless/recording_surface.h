#pragma once
// A Surface that keeps every drawing call as a comparable record, for tests. Text metrics are fixed-width
// and deterministic: a character is the font's width wide (half its height when the width is 0) and the
// font's height high; a font of height 0 counts as 16 pixels high.

#include "platform/surface.h"

#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct TextRecord {
    int x = 0, y = 0;
    std::string text;
    FontSpec font;
    Color textColor{};
    Color backgroundColor{};
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    friend bool operator==(const TextRecord&, const TextRecord&) = default;
};

enum class ShapeKind { Rectangle, Ellipse };

struct ShapeRecord {
    ShapeKind kind = ShapeKind::Rectangle;
    Rect rect;
    PenSpec pen;
    BrushSpec brush;
    friend bool operator==(const ShapeRecord&, const ShapeRecord&) = default;
};

struct PolygonRecord {
    std::vector<Point> points;
    PenSpec pen;
    BrushSpec brush;
    friend bool operator==(const PolygonRecord&, const PolygonRecord&) = default;
};

struct LineRecord {
    Point from, to;
    PenSpec pen;
    friend bool operator==(const LineRecord&, const LineRecord&) = default;
};

struct BitmapRecord {
    int x = 0, y = 0;
    int width = 0, height = 0;
    std::string name;
    friend bool operator==(const BitmapRecord&, const BitmapRecord&) = default;
};

using DrawRecord = std::variant<TextRecord, ShapeRecord, PolygonRecord, LineRecord, BitmapRecord>;

// One line of readable text per record, for failure messages and golden comparisons.
std::string describe(const DrawRecord& record);
std::ostream& operator<<(std::ostream& out, const DrawRecord& record);

class RecordingSurface : public Surface {
public:
    explicit RecordingSurface(Size device = {1024, 768}, Size resolution = {96, 96});

    const std::vector<DrawRecord>& records() const { return records_; }
    void clear() { records_.clear(); }

    // Only the records of one kind, in drawing order.
    template <typename T> std::vector<T> only() const {
        std::vector<T> out;
        for (const auto& record : records_)
            if (const T* typed = std::get_if<T>(&record))
                out.push_back(*typed);
        return out;
    }

    FontSpec selectFont(const FontSpec& font) override;
    PenSpec selectPen(const PenSpec& pen) override;
    BrushSpec selectBrush(const BrushSpec& brush) override;
    void setTextColor(Color color) override { textColor_ = color; }
    void setBackgroundColor(Color color) override { backgroundColor_ = color; }
    void setBackgroundMode(BackgroundMode mode) override { backgroundMode_ = mode; }
    void setTextAlign(HAlign horizontal, VAlign vertical) override;

    void textOut(int x, int y, std::string_view utf8) override;
    Size textExtent(std::string_view utf8) override;
    TextMetrics textMetrics() override;

    void rectangle(const Rect& rect) override;
    void ellipse(const Rect& rect) override;
    void polygon(const std::vector<Point>& points) override;
    void line(Point from, Point to) override;
    void drawBitmap(int x, int y, const Bitmap& bitmap) override;

    Size deviceSize() const override { return device_; }
    Size resolution() const override { return resolution_; }

private:
    Size device_;
    Size resolution_;
    std::vector<DrawRecord> records_;
    FontSpec font_{"System", 16, 8};
    PenSpec pen_{};
    BrushSpec brush_{};
    Color textColor_{};
    Color backgroundColor_{255, 255, 255};
    BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
};

} // namespace platform
