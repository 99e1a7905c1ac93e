/*
 * Draws a titled frame around a group's controls. titleRect() places the title from the current
 * font, and paintEvent() takes the height of the frame's top edge from the middle of that
 * rectangle.
 */
#include "platform/qt/group_frame.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform::qt {
namespace {

constexpr int kTitleIndent = 6; // pixels from the frame's left edge to the title

} // namespace

GroupFrame::GroupFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents); // the controls inside the group take the clicks
}

void GroupFrame::setTitle(const QString& title) {
    if (title == title_)
        return;
    title_ = title;
    update();
}

QRect GroupFrame::titleRect() const {
    const QFontMetrics metrics(font());
    return {kTitleIndent, 0, metrics.horizontalAdvance(title_), metrics.height()};
}

bool GroupFrame::titleFits() const {
    // Keeps the indent on the right too: in a frame 100 wide, right() must stay below 94, so the
    // title may be 88 pixels wide.
    return title_.isEmpty() || titleRect().right() < width() - kTitleIndent;
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect title = titleRect();
    const int top = title_.isEmpty() ? 0 : title.center().y();
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, top, width() - 1, height() - 1 - top));
    if (title_.isEmpty())
        return;
    // Must follow drawRect(): it wipes out the stretch of the top line behind the letters.
    painter.fillRect(title, palette().window());
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title_);
}

} // namespace platform::qt
