/*
 * Shows one list box of a Dialog and turns mouse, wheel and keys into the model's user actions.
 * Texts, selection and top line are asked of the model whenever they are needed, so the view holds
 * no copy that could go stale. Painting and the tooltip both go through shownCells() and so agree
 * on what is cut. User actions end with actionDone(), and sync() has to run after the model
 * changed to bring the scroll bar and the picture up to date.
 */
#include "platform/qt/list_box_view.h"

#include "platform/dialog.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/tab_layout.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <climits>

namespace platform::qt {
namespace {

constexpr int kTextIndent = 2;       // pixels left of each line's text
constexpr int kDefaultTabUnits = 32; // dialog units between default tab stops
// A line break inside a line (a remark's CR LF) shows as one blank, any other control character as a blank,
// so that the words on either side stay apart.
std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        // The cast matters where char is signed: the bytes of a UTF-8 letter would be negative
        // there, count as below 0x20 and turn into blanks.
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    }
    return out;
}

} // namespace

ListBoxView::ListBoxView(Dialog& dialog, int id, QWidget* parent)
    : QAbstractScrollArea(parent), dialog_(dialog), id_(id) {
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(state().templ.style.verticalScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    // sync() moves the bar itself, which also fires valueChanged; without the syncing_ test the
    // model's own position would come back to it as a scroll by the user.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!syncing_)
            scrollTo(value);
    });
}

const ControlState& ListBoxView::state() const {
    return *dialog_.control(id_);
}

int ListBoxView::count() const {
    return std::max(0, dialog_.itemCount(id_));
}

void ListBoxView::sync() {
    syncing_ = true;
    // Rounded down, so that the last line can be scrolled fully into sight: 20 lines with room for
    // 6 and a half give the range 0 to 14. At least 1 keeps the page step usable in a very low
    // list.
    const int visible = std::max(1, viewport()->height() / kListItemHeight);
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, count() - visible));
    bar->setPageStep(visible);
    // Set after the range, because the bar clamps a value to the range it has at that moment.
    bar->setValue(dialog_.topIndex(id_));
    syncing_ = false;
    viewport()->update();
}

int ListBoxView::lineAt(QPoint point) const {
    const int line = dialog_.topIndex(id_) + point.y() / kListItemHeight;
    // Division rounds towards zero, so a point just above the viewport would otherwise count as
    // the top line.
    return point.y() >= 0 && line < count() ? line : -1;
}

std::vector<int> ListBoxView::stops() const {
    std::vector<int> pixels;
    for (int units : state().tabStops)
        pixels.push_back(unitsToPixelsX(units));
    return pixels;
}

std::vector<TabCell> ListBoxView::cells(const std::string& line, const std::vector<int>& tabStops,
                                        const QFontMetrics& metrics) const {
    // Measures the text as it will be drawn. The line itself goes to layoutCells() unchanged,
    // since printable() would turn its tabs into blanks.
    const auto measure = [&](std::string_view text) { return metrics.horizontalAdvance(toQString(printable(text))); };
    return layoutCells(line, tabStops, unitsToPixelsX(kDefaultTabUnits), measure);
}

std::vector<TabCell> ListBoxView::shownCells(int index, const QFontMetrics& metrics, bool* cut) const {
    std::vector<TabCell> shown = cells(dialog_.itemText(id_, index).value_or(""), stops(), metrics);
    // Piece positions do not include the indent, which paintEvent() adds, so the edge is moved
    // left by it: a viewport 200 wide ends at 198. With a next stop at 64 a cell ends at 63, and a
    // piece at 40 has 23 pixels of room.
    const int edge = viewport()->width() - kTextIndent;
    for (TabCell& cell : shown) {
        // A column ends before the next one's stop, so that its text never touches the next column's bar.
        const int right = cell.right == INT_MAX ? edge : std::min(edge, cell.right - 1);
        std::vector<TabPiece> fitting;
        for (TabPiece& piece : cell.pieces) {
            const QString text = toQString(printable(piece.text));
            const int room = right - piece.x;
            if (metrics.horizontalAdvance(text) <= room) {
                fitting.push_back(std::move(piece));
                continue;
            }
            // Only ever set, never cleared, so the caller has to start with false.
            if (cut)
                *cut = true;
            // A piece that starts at or beyond the cell's end is dropped without an ellipsis.
            if (room > 0)
                fitting.push_back({toUtf8(metrics.elidedText(text, Qt::ElideRight, room)), piece.x, piece.tabs});
            break; // the rest of the column is behind the ellipsis
        }
        cell.pieces = std::move(fitting);
    }
    return shown;
}

bool ListBoxView::lineOverflows(int index) const {
    const QFontMetrics metrics(font());
    const auto measure = [&](std::string_view text) { return metrics.horizontalAdvance(toQString(printable(text))); };
    // Works on the full cells, before shownCells() trims them, so the viewport's width has no say
    // here, unlike in toolTipAt().
    return cellsCut(cells(dialog_.itemText(id_, index).value_or(""), stops(), metrics), measure);
}

QString ListBoxView::toolTipAt(QPoint point) const {
    const int line = lineAt(point);
    if (line < 0)
        return {};
    bool cut = false;
    shownCells(line, QFontMetrics(font()), &cut);
    if (!cut)
        return {};
    std::string text = dialog_.itemText(id_, line).value_or("");
    // Without the marker find() gives npos, and substr() then keeps the whole text.
    text = text.substr(0, text.find("\t\x05")); // without the hidden record number
    return toQString(printable(text));
}

bool ListBoxView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = toolTipAt(help->pos());
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, viewport());
    return true;
}

void ListBoxView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setClipRect(viewport()->rect());
    const QFontMetrics metrics(font());
    const bool multiple = state().templ.style.multipleSelection;
    const int current = dialog_.currentSelection(id_);
    const QPalette& pal = palette();
    // Goes on until y leaves the viewport, so a line only partly in sight at the bottom is drawn
    // too, though sync() does not count it as visible.
    for (int i = dialog_.topIndex(id_), y = 0; i < count() && y < viewport()->height(); ++i, y += kListItemHeight) {
        const QRect line(0, y, viewport()->width(), kListItemHeight);
        const bool marked = dialog_.isSelected(id_, i);
        if (marked)
            painter.fillRect(line, pal.color(QPalette::Highlight));
        painter.setPen(!isEnabled() ? pal.color(QPalette::Disabled, QPalette::Text)
                       : marked     ? pal.color(QPalette::HighlightedText)
                                    : pal.color(QPalette::Text));
        // Centres the font's height in the line: a font 4 pixels lower than the line with an
        // ascent of 11 has its baseline at y + 2 + 11.
        const int baseline = y + (kListItemHeight - metrics.height()) / 2 + metrics.ascent();
        for (const TabCell& cell : shownCells(i, metrics))
            for (const TabPiece& piece : cell.pieces)
                painter.drawText(kTextIndent + piece.x, baseline, toQString(printable(piece.text)));
        if (multiple && i == current && hasFocus())
            painter.drawRect(line.adjusted(0, 0, -1, -1)); // the caret line of a multiple-selection list
    }
}

void ListBoxView::select(int index, bool mark) {
    const int lines = count();
    if (lines == 0)
        return;
    const int line = std::clamp(index, 0, lines - 1);
    if (mark)
        dialog_.userSelect(id_, line);
    else
        dialog_.userMoveCaret(id_, line);
    emit actionDone();
}

void ListBoxView::scrollTo(int top) {
    dialog_.userScroll(id_, top);
    emit actionDone();
}

// The list takes the focus through the model's action itself, so that a program taking the focus back (a
// field refusing its input) ends the click there, once.
void ListBoxView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int line = lineAt(event->position().toPoint());
    if (line >= 0) {
        select(line);
    } else if (dialog_.focus() != id_) {
        // A click below the last line selects nothing and only brings the focus, if the list does
        // not have it yet.
        dialog_.userFocus(id_);
        emit actionDone();
    }
}

void ListBoxView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && lineAt(event->position().toPoint()) >= 0) {
        // No line is passed: Qt sends the first click as an ordinary press, which has already
        // selected the line.
        dialog_.userDoubleClick(id_);
        emit actionDone();
    }
}

void ListBoxView::keyPressEvent(QKeyEvent* event) {
    const int page = std::max(1, viewport()->height() / kListItemHeight);
    const int current = dialog_.currentSelection(id_);
    switch (event->key()) {
    case Qt::Key_Up:
        select(current - 1, false);
        return;
    case Qt::Key_Down:
        select(current + 1, false);
        return;
    case Qt::Key_PageUp:
        select(current - page, false);
        return;
    case Qt::Key_PageDown:
        select(current + page, false);
        return;
    case Qt::Key_Home:
        select(0, false);
        return;
    case Qt::Key_End:
        select(count() - 1, false);
        return;
    case Qt::Key_Space:
        // In a single-selection list Space is not used and passes on to the parent with the other
        // ignored keys.
        if (state().templ.style.multipleSelection && current >= 0) {
            select(current);
            return;
        }
        break;
    default:
        break;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isLetterOrNumber() && event->modifiers() == Qt::NoModifier) {
        const int found = dialog_.findPrefix(id_, current, toUtf8(typed));
        if (found >= 0)
            select(found, false);
        // A letter or digit is used up even when no line matches it.
        return;
    }
    event->ignore(); // Enter, Escape, Tab go to the dialog
}

void ListBoxView::wheelEvent(QWheelEvent* event) {
    // A usual wheel notch is 120, which makes 3 lines; turning the wheel away from the user gives
    // a positive delta and so a smaller top index. Deltas below 40 give 0 and send nothing.
    const int lines = -event->angleDelta().y() / 40;
    // The upper limit is the range that sync() set last.
    if (lines != 0)
        scrollTo(std::clamp(dialog_.topIndex(id_) + lines, 0, verticalScrollBar()->maximum()));
}

} // namespace platform::qt
