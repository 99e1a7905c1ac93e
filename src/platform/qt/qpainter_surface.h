#pragma once
// The drawing interface over a QPainter: a window being painted, a QImage or a printer page.
// Coordinates are device pixels; rectangles and straight lines are drawn without antialiasing so that pixels
// land where the old system put them, curves and slanted edges smoothly. The painter must be active for the
// surface's lifetime; its state is restored at the end.

#include "platform/surface.h"

#include <QFont>
#include <QImage>

#include <functional>
#include <map>
#include <string>

class QPainter;

namespace platform::qt {

class QPainterSurface : public Surface {
public:
    explicit QPainterSurface(QPainter& painter);
    ~QPainterSurface() override;
    QPainterSurface(const QPainterSurface&) = delete;
    QPainterSurface& operator=(const QPainterSurface&) = delete;

    FontSpec selectFont(const FontSpec& font) override;
    PenSpec selectPen(const PenSpec& pen) override;
    BrushSpec selectBrush(const BrushSpec& brush) override;

    void setTextColor(Color color) override;
    void setBackgroundColor(Color color) override;
    void setBackgroundMode(BackgroundMode mode) override;
    void setTextAlign(HAlign horizontal, VAlign vertical) override;

    void textOut(int x, int y, std::string_view utf8) override;
    Size textExtent(std::string_view utf8) override;
    TextMetrics textMetrics() override;

    void rectangle(const Rect& rect) override;
    void ellipse(const Rect& rect) override;
    void polygon(const std::vector<Point>& points) override;
    void line(Point from, Point to) override;
    void drawBitmap(int x, int y, const Bitmap& bitmap) override;

    Size deviceSize() const override;
    Size resolution() const override;

private:
    void applyPen();
    void applyBrush();
    void smoothly(const std::function<void()>& draw);

    QPainter& painter_;
    FontSpec font_{};
    QFont qfont_;
    PenSpec pen_{};
    BrushSpec brush_{};
    Color textColor_{0, 0, 0};
    Color backgroundColor_{255, 255, 255};
    BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    // Tiles are drawn hundreds of times per paint; convert each named bitmap once per surface.
    std::map<std::string, QImage> images_;
};

// The QImage holding a bitmap's pixels (RGB32), for use outside a surface (window icons).
QImage toQImage(const Bitmap& bitmap);

} // namespace platform::qt
