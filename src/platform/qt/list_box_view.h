#pragma once
// A list box drawn straight from the model's state: lines of kListItemHeight pixels from the top index on,
// text pieces at the list's tab stops, clipped at the list's width. Input becomes the model's user actions.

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

signals:
    // A user action failed or was refused: the owner puts the model's state back.
    void actionDone();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    const ControlState& state() const;
    std::vector<int> stops() const; // the tab stops in pixels
    std::vector<TabPiece> pieces(int index, const std::vector<int>& tabStops, const QFontMetrics& metrics) const;
    void select(int index, bool mark = true); // mark false: keys, which leave the marks of a marking list alone
    void scrollTo(int top);

    Dialog& dialog_;
    int id_;
    bool syncing_ = false;
};

} // namespace platform::qt
