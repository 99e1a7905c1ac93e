#pragma once
// A group box as the old dialogs drew one: a dark one-pixel frame whose top line runs through the middle of
// the title, the title on the dialog's own background so that it stands out from a coloured dialog frame.

#include <QWidget>

namespace platform::qt {

class GroupFrame : public QWidget {
    Q_OBJECT
public:
    explicit GroupFrame(QWidget* parent);

    void setTitle(const QString& title);
    // The title's place within the frame; it does not fit when it is wider than the frame allows.
    QRect titleRect() const;
    bool titleFits() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

} // namespace platform::qt
