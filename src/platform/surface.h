#pragma once
// A small GDI-like drawing interface. Dialog paint handlers, the main window, charts and printouts draw
// through it; the Qt host backs it with QPainter (window, image, printer), tests with a recording surface.
// Coordinates are device pixels (integers), origin top left, y growing downwards.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A logical font as the old system described one: face, cell height and average width in device pixels
// (0 = default for the height), weight 100..900, italic, underline.
struct FontSpec {
    std::string face;
    int height = 0;
    int width = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

enum class PenStyle { Solid, Dash, Dot, Null };

struct PenSpec {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    Color color{};
    friend bool operator==(const PenSpec&, const PenSpec&) = default;
};

// A null brush draws outlines only.
struct BrushSpec {
    bool null = false;
    Color color{255, 255, 255};
    friend bool operator==(const BrushSpec&, const BrushSpec&) = default;
};

enum class BackgroundMode { Transparent, Opaque };

// Text alignment: the reference point of textOut is the left or right (or centre) edge, and the top
// or baseline of the text.
enum class HAlign { Left, Right, Center };
enum class VAlign { Top, Baseline, Bottom };

struct TextMetrics {
    int height = 0; // ascent + descent
    int ascent = 0;
    int descent = 0;
    int averageCharWidth = 0;
    int externalLeading = 0;
};

// A 32-bit RGB image kept in memory (the background tiles, the icon, chart fills).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels; // row by row, width * height
    std::string name;          // resource name, for recordings
};

class Surface {
public:
    virtual ~Surface() = default;

    // Selecting returns what was selected before, so that callers can restore it.
    virtual FontSpec selectFont(const FontSpec& font) = 0;
    virtual PenSpec selectPen(const PenSpec& pen) = 0;
    virtual BrushSpec selectBrush(const BrushSpec& brush) = 0;

    virtual void setTextColor(Color color) = 0;
    virtual void setBackgroundColor(Color color) = 0;
    virtual void setBackgroundMode(BackgroundMode mode) = 0;
    virtual void setTextAlign(HAlign horizontal, VAlign vertical) = 0;

    virtual void textOut(int x, int y, std::string_view utf8) = 0;
    virtual Size textExtent(std::string_view utf8) = 0;
    virtual TextMetrics textMetrics() = 0;

    // Filled with the brush, outlined with the pen; right and bottom are exclusive, as in the old system.
    virtual void rectangle(const Rect& rect) = 0;
    virtual void ellipse(const Rect& rect) = 0;
    virtual void polygon(const std::vector<Point>& points) = 0; // alternate fill
    virtual void line(Point from, Point to) = 0;                // with the pen
    virtual void drawBitmap(int x, int y, const Bitmap& bitmap) = 0;

    virtual Size deviceSize() const = 0; // in pixels
    virtual Size resolution() const = 0; // pixels per inch, horizontal and vertical
};

} // namespace platform
