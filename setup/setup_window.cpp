/*
 * Paints the installer's background window and the progress bar straight onto a surface handed in
 * by the caller. Both functions work from the back to the front, fills first and text last, since
 * later drawing covers earlier. Pens and brushes are swapped in and put back afterwards, while
 * text colour, background mode and alignment stay as set here. Nothing is remembered between
 * calls, so each paint needs the full rectangle and the current title or percentage.
 */
#include "setup/setup_window.h"

#include <algorithm>
#include <string>

namespace setup {
namespace {

constexpr int kInset = 10;
constexpr int kLargestTitle = 50;
constexpr int kTitleMargin = 25;
constexpr int kTitleX = 50;
constexpr int kTitleY = 50;
constexpr int kPercentY = 3;

platform::FontSpec titleFont(int height) {
    return {"Terminal", height, 0, 400, true, true};
}

} // namespace

void paintSetupWindow(platform::Surface& surface, const platform::Rect& client, std::string_view title) {
    // The null pen keeps an outline off the grey area. The caller's pen is back before the teal
    // rectangle is drawn, so that one is outlined with it.
    const platform::PenSpec oldPen = surface.selectPen({platform::PenStyle::Null, 1, {}});
    platform::BrushSpec oldBrush = surface.selectBrush({false, kWindowGrey});
    surface.rectangle(client);
    surface.selectPen(oldPen);
    surface.selectBrush({false, kTeal});
    surface.rectangle({client.left + kInset, client.top + kInset, client.right - kInset, client.bottom - kInset});
    surface.selectBrush(oldBrush);

    const int screenWidth = client.width();
    const platform::FontSpec oldFont = surface.selectFont(titleFont(kLargestTitle));
    int width = surface.textExtent(title).width;
    // Tries each height downwards until the title is at most the client width less 25: in a client
    // 640 wide it must measure 615 or less. At height 1 the loop ends even if the title is still
    // too wide.
    for (int height = kLargestTitle - 1; height >= 1 && width > screenWidth - kTitleMargin; --height) {
        surface.selectFont(titleFont(height));
        width = surface.textExtent(title).width;
    }
    surface.setTextColor({255, 255, 255});
    surface.setBackgroundMode(platform::BackgroundMode::Transparent);
    surface.setTextAlign(platform::HAlign::Left, platform::VAlign::Top);
    // A wide title moves left of the usual 50 to keep 10 pixels free at the right. With a client
    // of 640, a title of 600 starts at min(50, 30) = 30, one of 500 at 50.
    surface.textOut(std::min(kTitleX, screenWidth - kInset - width), kTitleY, title);
    surface.selectFont(oldFont);
}

void paintPercentageBar(platform::Surface& surface, const platform::Rect& frame, int percent) {
    const platform::PenSpec oldPen = surface.selectPen({platform::PenStyle::Null, 1, {}});
    const platform::BrushSpec oldBrush = surface.selectBrush({false, {255, 255, 255}});
    surface.rectangle(frame);
    surface.selectBrush({false, kBarBlue});
    // Multiplied before dividing, as percent / 100 alone would be 0 for everything below 100: a
    // frame 224 wide at 37 percent gives 8288 / 100 = 82 pixels. The percentage must lie in 0 to
    // 100 for the bar to stay inside the frame; SetupRun::showPercent caps the upper end.
    surface.rectangle({frame.left, frame.top, frame.left + frame.width() * percent / 100, frame.bottom});
    surface.selectBrush(oldBrush);
    surface.selectPen(oldPen);
    surface.setTextColor(kBarRed);
    surface.setBackgroundMode(platform::BackgroundMode::Transparent);
    surface.setTextAlign(platform::HAlign::Center, platform::VAlign::Top);
    surface.textOut(frame.left + frame.width() / 2, frame.top + kPercentY, std::to_string(percent) + "%");
}

} // namespace setup
