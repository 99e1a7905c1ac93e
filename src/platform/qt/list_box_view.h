#pragma once
// A list box drawn straight from the model: lines of kListItemHeight pixels from the top index on, asking the
// model only for the lines in sight. Each column of a line is drawn in its own cell from its tab stop to the
// next; a column too wide for its cell ends in an ellipsis and the whole line shows as the tooltip. Input becomes
// the model's user actions.

#include "platform/qt/tab_layout.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>

#include <vector>

namespace platform {
class Dialog;
struct ControlState;
} // namespace platform

namespace platform::qt {

class ListBoxView : public QAbstractScrollArea {
    Q_OBJECT
public:
    ListBoxView(Dialog& dialog, int id, QWidget* parent);

    // Takes the scroll range, top index and enabled state from the model and repaints.
    void sync();
    // Model line at a point of the viewport, -1 below the last line.
    int lineAt(QPoint viewportPoint) const;
    // Whether a line breaks its columns as shown: a column's text runs into the next column's tab stop.
    bool lineOverflows(int index) const;
    // The tooltip at a point of the viewport: the whole line when a column of it is cut, else empty.
    QString toolTipAt(QPoint viewportPoint) const;

signals:
    // A user action failed or was refused: the owner puts the model's state back.
    void actionDone();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    const ControlState& state() const;
    int count() const;
    std::vector<int> stops() const; // the tab stops in pixels
    std::vector<TabCell> cells(const std::string& line, const std::vector<int>& tabStops,
                               const QFontMetrics& metrics) const;
    // The cells of a line cut at the viewport's edge, with the pieces that do not fit their cell elided.
    std::vector<TabCell> shownCells(int index, const QFontMetrics& metrics, bool* cut = nullptr) const;
    void select(int index, bool mark = true); // mark false: keys, which leave the marks of a marking list alone
    void scrollTo(int top);

    Dialog& dialog_;
    int id_;
    bool syncing_ = false;
};

} // namespace platform::qt
