#include "platform/qt/main_window_widget.h"

#include "platform/qt/qpainter_surface.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_keys.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace platform::qt {
namespace {

// The client area: everything on it comes from the model's paint procedure.
class ClientArea : public QWidget {
public:
    ClientArea(MainWindow& model, QWidget* parent) : QWidget(parent), model_(model) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        QPainterSurface surface(painter);
        model_.paint(surface, {0, 0, width(), height()});
    }

private:
    MainWindow& model_;
};

} // namespace

MainWindowWidget::MainWindowWidget(MainWindow& model, std::function<void()> afterAction)
    : model_(model), afterAction_(std::move(afterAction)) {
    setWindowTitle(toQString(model.title()));
    setCentralWidget(new ClientArea(model, this));
    buildMenu();
    model_.setObserver(this);
    qApp->installEventFilter(this);
}

// The model may be gone already (the program's window dies before the host); it is not touched here.
MainWindowWidget::~MainWindowWidget() {
    qApp->removeEventFilter(this);
}

QAction* MainWindowWidget::action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindowWidget::buildMenu() {
    for (const MenuPopup& popup : model_.menu()) {
        QMenu* menu = menuBar()->addMenu(toQString(popup.title));
        menu->setSeparatorsCollapsible(false); // every pop-up opens with a separator, as the menu gives it
        for (const MenuItem& item : popup.items) {
            if (item.separator) {
                menu->addSeparator();
                continue;
            }
            QAction* entry = menu->addAction(shownMenuText(item.text)); // "\t<key>" shows as the key column
            const int id = item.id;
            actions_[id] = entry;
            connect(entry, &QAction::triggered, this, [this, id] {
                model_.userMenu(id);
                if (!model_.closed())
                    syncMenu(); // undoes Qt's own toggling when the model did not change the mark
                actionDone();
            });
        }
    }
    syncMenu();
}

void MainWindowWidget::syncMenu() {
    for (const auto& [id, entry] : actions_) {
        const MenuItem* item = model_.findItem(id);
        if (!item)
            continue;
        // Items that ever carried a mark keep the mark column; others look like plain commands.
        if (item->checked)
            entry->setCheckable(true);
        entry->setChecked(item->checked);
        entry->setEnabled(item->enabled);
    }
}

void MainWindowWidget::mainWindowChanged(MainWindow&, MainWindowChange change) {
    switch (change) {
    case MainWindowChange::Title:
        setWindowTitle(toQString(model_.title()));
        break;
    case MainWindowChange::Menu:
        syncMenu();
        break;
    case MainWindowChange::Invalidated:
        centralWidget()->update();
        break;
    case MainWindowChange::Closed:
        hide();
        actionDone();
        break;
    }
}

bool MainWindowWidget::accelerate(const QKeyEvent& event) {
    const auto key = toKey(event);
    if (!key || !model_.translate(*key))
        return false;
    model_.userKey(*key);
    actionDone();
    return true;
}

void MainWindowWidget::actionDone() {
    if (afterAction_)
        afterAction_();
}

bool MainWindowWidget::mine(QObject* receiver) const {
    // Keys count only while the main window itself is in front: no open menu, no modal dialog.
    if (!receiver->isWidgetType() || QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return false;
    return static_cast<QWidget*>(receiver)->window() == this;
}

bool MainWindowWidget::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) && mine(watched)) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const auto key = toKey(*keyEvent);
        if (key && model_.translate(*key)) {
            // Claiming the override keeps menu mnemonics and Qt shortcuts away from the key.
            event->accept();
            if (type == QEvent::KeyPress)
                accelerate(*keyEvent);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindowWidget::closeEvent(QCloseEvent* event) {
    if (model_.closed()) {
        event->accept();
        return;
    }
    event->ignore();
    model_.userClose(); // the model destroys the window without a question
    actionDone();
}

} // namespace platform::qt
