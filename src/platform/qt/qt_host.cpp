#include "platform/qt/qt_host.h"

#include "platform/headless/transcript.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/main_window_widget.h"
#include "platform/qt/qt_convert.h"
#include "platform/viewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace platform::qt {
namespace {

void waitFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// A window manager maximises a window some time after it was asked to; dialogs are centred on the main window
// only once it is shown and has stopped moving.
void waitUntilPlaced(QWidget& window) {
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
        QCoreApplication::processEvents(); // places windows at once
        return;
    }
    constexpr int kQuietMilliseconds = 60;
    constexpr int kLongestWait = 3000;
    QElapsedTimer total;
    total.start();
    QElapsedTimer quiet;
    quiet.start();
    QRect last = window.frameGeometry();
    while (total.elapsed() < kLongestWait) {
        QCoreApplication::processEvents();
        if (window.frameGeometry() != last) {
            last = window.frameGeometry();
            quiet.restart();
        }
        const QWindow* handle = window.windowHandle();
        if (handle && handle->isExposed() && quiet.elapsed() >= kQuietMilliseconds)
            return;
        waitFor(10);
    }
}

} // namespace

struct QtHost::Modeless {
    std::unique_ptr<Dialog> dialog;
    std::unique_ptr<DialogWidget> widget;
};

QtHost::QtHost(const Clock& clock, InputDriver* driver) : clock_(clock), driver_(driver) {}

QtHost::~QtHost() {
    timers_.clear();
    for (auto& m : modeless_)
        m->widget.reset(); // widgets before the dialogs they observe
}

DialogWidget* QtHost::widgetOf(const Dialog* dialog) const {
    for (DialogWidget* w : modal_)
        if (&w->model() == dialog)
            return w;
    for (const auto& m : modeless_)
        if (m->dialog.get() == dialog)
            return m->widget.get();
    return nullptr;
}

Dialog* QtHost::activeDialog() const {
    return modal_.empty() ? nullptr : &modal_.back()->model();
}

QWidget* QtHost::parentFor(Dialog* owner) const {
    if (DialogWidget* w = widgetOf(owner))
        return w;
    if (!modal_.empty())
        return modal_.back();
    return mainWidget_.get();
}

int QtHost::runModal(const DialogTemplate& templ, DialogProc proc, Dialog* owner) {
    if (ending_)
        return kResultAbandoned;
    Dialog dialog(*this, templ, std::move(proc), owner);
    DialogWidget widget(dialog, parentFor(owner), [this] { return mainWindowClientRect(); });
    widget.setWindowModality(Qt::ApplicationModal);
    modal_.push_back(&widget);
    dialog.start();
    if (driver_)
        driver_->opened(dialog); // after Init, which may set the caption
    if (!dialog.ended() && !ending_) {
        widget.syncAll();
        QTimer stepper;
        if (driver_) {
            // Each loop steps the script itself: a timer does not fire again while its own handler runs a
            // nested dialog, so only the innermost loop's timer is live.
            QObject::connect(&stepper, &QTimer::timeout, &widget, [this, &dialog] { step(&dialog); });
            stepper.start(0);
        }
        widget.exec();
    }
    modal_.pop_back();
    giveKeyboardBack();
    if (!dialog.ended())
        return kResultAbandoned;
    if (driver_)
        driver_->ended(dialog, dialog.result());
    return dialog.result();
}

// A modeless box belongs to the main window, not to the dialog that is busy (and disabled) while the box is
// up; it takes the user's input in front of every other window for as long as it is shown.
Dialog* QtHost::createModeless(const DialogTemplate& templ, DialogProc proc, Dialog* owner) {
    auto entry = std::make_unique<Modeless>();
    entry->dialog = std::make_unique<Dialog>(*this, templ, std::move(proc), owner);
    QWidget* parent = owner ? static_cast<QWidget*>(widgetOf(owner)) : mainWidget_.get();
    entry->widget = std::make_unique<DialogWidget>(*entry->dialog, parent, [this] { return mainWindowClientRect(); });
    entry->widget->setWindowModality(Qt::ApplicationModal);
    Dialog* dialog = entry->dialog.get();
    DialogWidget* widget = entry->widget.get();
    modeless_.push_back(std::move(entry));
    dialog->start();
    if (driver_)
        driver_->opened(*dialog);
    widget->syncAll();
    widget->show();
    return dialog;
}

void QtHost::destroyModeless(Dialog* dialog) {
    auto it =
        std::find_if(modeless_.begin(), modeless_.end(), [&](const auto& m) { return m->dialog.get() == dialog; });
    if (it == modeless_.end())
        return;
    if (driver_)
        driver_->ended(*dialog, dialog->result());
    (*it)->widget.reset();
    modeless_.erase(it);
    giveKeyboardBack();
}

// Without a window manager nobody hands the keyboard on when a window closes: it would go to the root window
// and every key would be lost until the mouse moved. The window now in front asks for it itself.
void QtHost::giveKeyboardBack() {
    QWidget* front = !modal_.empty()      ? modal_.back()
                     : !modeless_.empty() ? static_cast<QWidget*>(modeless_.back()->widget.get())
                                          : mainWidget_.get();
    if (!front || !front->isVisible() || ending_)
        return;
    front->activateWindow();
    front->raise();
    if (auto* dialog = qobject_cast<DialogWidget*>(front))
        dialog->syncAll();
}

void QtHost::pumpMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (driver_ && !ending_ && !modeless_.empty())
        driver_->pump(*modeless_.back()->dialog);
}

void QtHost::waitForInput() {
    stoppedTimers_.clear();
    if (ending_)
        return;
    if (driver_ && timers_.empty()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        Dialog* target = activeDialog();
        if (!target && !modeless_.empty())
            target = modeless_.back()->dialog.get();
        if (!driver_->step(target, main_))
            endRun();
        return;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

int QtHost::setTimer(int milliseconds, std::function<void()> proc) {
    const int id = nextTimerId_++;
    auto timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, [proc = std::move(proc)] { proc(); });
    timer->start(milliseconds);
    timers_[id] = std::move(timer);
    return id;
}

void QtHost::killTimer(int id) {
    const auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    // The timer may be the one whose timeout is running right now.
    it->second->stop();
    stoppedTimers_.push_back(std::move(it->second));
    timers_.erase(it);
}

void QtHost::beep() {
    QApplication::beep();
}

std::optional<ChildProcess> QtHost::startProgram(const std::string& program,
                                                 const std::vector<std::string>& arguments) {
    if (driver_)
        driver_->transcript(programLine("start", program, arguments));
    return Host::startProgram(program, arguments);
}

namespace {

// The box with the program's own German buttons: Qt's standard buttons would say "Cancel".
struct GermanBox {
    explicit GermanBox(QWidget* parent) : box(parent) {}
    QMessageBox box;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

void fill(GermanBox& b, BoxIcon icon, std::string_view caption, std::string_view text, BoxButtons buttons) {
    b.box.setIcon(icon == BoxIcon::Warning       ? QMessageBox::Warning
                  : icon == BoxIcon::Information ? QMessageBox::Information
                                                 : QMessageBox::Question);
    b.box.setWindowTitle(toQString(caption));
    b.box.setText(toQString(text));
    b.box.setWindowModality(Qt::ApplicationModal);
    b.ok = b.box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    b.box.setDefaultButton(b.ok);
    if (buttons == BoxButtons::OkCancel) {
        b.cancel = b.box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
        b.box.setEscapeButton(b.cancel);
    } else {
        b.box.setEscapeButton(b.ok);
    }
}

} // namespace

BoxResult QtHost::messageBox(BoxIcon icon, std::string_view caption, std::string_view text, BoxButtons buttons) {
    std::optional<BoxResult> scripted;
    if (driver_) {
        scripted = driver_->answer(icon, caption, text, buttons);
        if (!clickBoxes_ || ending_)
            return *scripted;
    }
    GermanBox b(modal_.empty() ? static_cast<QWidget*>(mainWidget_.get()) : modal_.back());
    fill(b, icon, caption, text, buttons);
    if (scripted) {
        // The scripted answer is given the way a user gives it: a click on the box's own button.
        QPushButton* button = *scripted == BoxResult::Ok || !b.cancel ? b.ok : b.cancel;
        QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    }
    b.box.exec();
    giveKeyboardBack();
    if (buttons == BoxButtons::Ok)
        return BoxResult::Ok;
    return b.box.clickedButton() == b.ok ? BoxResult::Ok : BoxResult::Cancel;
}

void QtHost::showMainWindow(MainWindow& window) {
    if (main_ == &window && mainWidget_)
        return;
    main_ = &window;
    mainWidget_ = std::make_unique<MainWindowWidget>(window, [this] { quitIfDone(); });
    if (window.fullScreen()) {
        mainWidget_->setWindowFlag(Qt::FramelessWindowHint);
        mainWidget_->showFullScreen();
    } else {
        // Without a window manager nothing maximises a window: it takes the screen's free area itself first.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            mainWidget_->setGeometry(screen->availableGeometry());
        mainWidget_->showMaximized();
    }
    waitUntilPlaced(*mainWidget_);
}

int QtHost::runMainLoop(MainWindow& window) {
    showMainWindow(window);
    if (!window.quitRequested() && !window.closed() && !ending_) {
        QEventLoop loop;
        mainLoop_ = &loop;
        QTimer stepper;
        if (driver_) {
            QObject::connect(&stepper, &QTimer::timeout, &loop, [this] { step(nullptr); });
            stepper.start(0);
        }
        loop.exec();
        mainLoop_ = nullptr;
    }
    // The widget stays until the host ends: the program's window model outlives the loop and observes it.
    mainWidget_->hide();
    return window.quitRequested() ? window.exitCode() : 0;
}

void QtHost::step(Dialog* active) {
    if (driver_ && !ending_ && !driver_->step(active, main_))
        endRun();
    quitIfDone();
}

void QtHost::quitIfDone() {
    if (mainLoop_ && main_ && (main_->quitRequested() || main_->closed()))
        mainLoop_->quit();
}

void QtHost::endRun() {
    ending_ = true;
    // Innermost first; each exec returns once the loops above it have returned.
    for (auto it = modal_.rbegin(); it != modal_.rend(); ++it)
        (*it)->done(kResultAbandoned);
    if (mainLoop_)
        mainLoop_->quit();
}

void QtHost::invalidateMainWindow() {
    if (main_)
        main_->invalidate();
    if (mainWidget_)
        mainWidget_->client()->update();
}

Size QtHost::screenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? Size{screen->geometry().width(), screen->geometry().height()} : Size{};
}

Rect QtHost::mainWindowClientRect() const {
    if (mainWidget_) {
        const QWidget* client = mainWidget_->client();
        const QPoint origin = client->mapToGlobal(QPoint(0, 0));
        return {origin.x(), origin.y(), origin.x() + client->width(), origin.y() + client->height()};
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

void QtHost::transcript(std::string_view line) {
    if (driver_)
        driver_->transcript(line);
}

bool QtHost::launchDetached(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList args;
    for (const auto& a : arguments)
        args << toQString(a);
    return QProcess::startDetached(toQString(program), args);
}

bool QtHost::showDocument(const std::string& url) {
    return showInBrowser(url);
}

std::string QtHost::shot(Dialog* active, const std::filesystem::path& file) {
    QWidget* target = active ? static_cast<QWidget*>(widgetOf(active)) : mainWidget_.get();
    if (!target)
        return "there is no window to take a picture of";
    if (DialogWidget* dialog = qobject_cast<DialogWidget*>(target))
        dialog->syncAll();
    QCoreApplication::processEvents();
    const QPixmap picture = target->grab();
    if (picture.isNull() || !picture.save(QString::fromStdString(file.string()), "PNG"))
        return "cannot write the picture " + file.string();
    return {};
}

} // namespace platform::qt
