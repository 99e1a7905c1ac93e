#pragma once
// The model's main window as a QMainWindow: the menu bar built from the model's menu (the key text after a
// tab shows right-aligned), check marks and enabled states mirrored, the accelerator table applied before
// Qt's own shortcuts and menu mnemonics see a key, and the client area painted by the model's paint
// procedure through a QPainterSurface.

#include "platform/main_window.h"
#include "platform/observer.h"

#include <QMainWindow>

#include <functional>
#include <map>

class QAction;

namespace platform::qt {

class MainWindowWidget : public QMainWindow, public MainWindowObserver {
    Q_OBJECT
public:
    // The widget observes the model from here on and never touches it when destroyed, so it may outlive the
    // model as long as no events reach it. afterAction runs after each user action on the window and when the
    // model's window is gone, so that the owner of the message loop can look whether the program asked to quit.
    MainWindowWidget(MainWindow& model, std::function<void()> afterAction);
    ~MainWindowWidget() override;

    MainWindow& model() const { return model_; }
    QWidget* client() const { return centralWidget(); }
    QAction* action(int id) const;

    void syncMenu();
    void mainWindowChanged(MainWindow& window, MainWindowChange change) override;

    // Applies a key to the accelerator table; true when it carried a command.
    bool accelerate(const QKeyEvent& event);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void actionDone();
    bool mine(QObject* receiver) const;

    MainWindow& model_;
    std::function<void()> afterAction_;
    std::map<int, QAction*> actions_;
};

} // namespace platform::qt
