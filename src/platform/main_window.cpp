/*
 * Holds the state of the main window and routes its events; drawing and command handling are left
 * to the two procedures. User actions first pass the matching can... check, which refuses a closed
 * window and disabled items, while command() goes to the procedure unchecked. Changes are stored
 * first and then reported to the observer, so it reads the new state. Closing also requests the
 * quit that ends the message loop.
 */
#include "platform/main_window.h"

#include <string>
#include <utility>

namespace platform {

MainWindow::MainWindow(std::string title, std::vector<MenuPopup> menu, std::vector<Accelerator> accelerators)
    : title_(std::move(title)), menu_(std::move(menu)), accelerators_(std::move(accelerators)) {}

void MainWindow::setTitle(std::string title) {
    title_ = std::move(title);
    notify(MainWindowChange::Title);
}

MenuItem* MainWindow::item(int id) {
    // Separators are skipped because separatorItem() gives them id 0, which a lookup of 0 would
    // otherwise find. If an id occurs twice, the first in menu order is the one changed and
    // queried.
    for (auto& popup : menu_)
        for (auto& entry : popup.items)
            if (!entry.separator && entry.id == id)
                return &entry;
    return nullptr;
}

const MenuItem* MainWindow::findItem(int id) const {
    // The cast is harmless: item() only searches, and the result is const again for the caller.
    return const_cast<MainWindow*>(this)->item(id);
}

bool MainWindow::isChecked(int id) const {
    const MenuItem* entry = findItem(id);
    return entry && entry->checked;
}

bool MainWindow::setChecked(int id, bool on) {
    MenuItem* entry = item(id);
    if (!entry)
        return false;
    // Setting the state it already has succeeds without a notification.
    if (entry->checked != on) {
        entry->checked = on;
        notify(MainWindowChange::Menu);
    }
    return true;
}

bool MainWindow::setEnabled(int id, bool on) {
    MenuItem* entry = item(id);
    if (!entry)
        return false;
    if (entry->enabled != on) {
        entry->enabled = on;
        notify(MainWindowChange::Menu);
    }
    return true;
}

std::optional<int> MainWindow::translate(const Key& key) const {
    // The whole key is compared, modifiers included, so an entry for F1 does not answer Ctrl+F1.
    for (const auto& accelerator : accelerators_)
        if (accelerator.key == key)
            return accelerator.command;
    return std::nullopt;
}

void MainWindow::command(int id) {
    if (commandProc_)
        commandProc_(*this, id);
}

void MainWindow::paint(Surface& surface, const Rect& client) {
    if (paintProc_)
        paintProc_(*this, surface, client);
}

void MainWindow::invalidate() {
    notify(MainWindowChange::Invalidated);
}

void MainWindow::close() {
    if (closed_)
        return;
    // Set before the notification, so an observer that calls close() again returns at once instead
    // of recursing.
    closed_ = true;
    notify(MainWindowChange::Closed);
    quit(0);
}

void MainWindow::quit(int exitCode) {
    // The first exit code stays: after quit(3), close() still leaves exitCode() at 3.
    if (quitRequested_)
        return;
    quitRequested_ = true;
    exitCode_ = exitCode;
}

ActionResult MainWindow::canMenu(int id) const {
    if (closed_)
        return ActionResult::failure("the main window is closed");
    const MenuItem* entry = findItem(id);
    if (!entry)
        return ActionResult::failure("no menu item " + std::to_string(id));
    if (!entry->enabled)
        return ActionResult::failure("menu item " + std::to_string(id) + " is disabled");
    return ActionResult::success();
}

// An accelerator whose command is in no menu passes; only a disabled item blocks its key.
ActionResult MainWindow::canKey(const Key& key) const {
    if (closed_)
        return ActionResult::failure("the main window is closed");
    auto id = translate(key);
    if (!id)
        return ActionResult::failure("no accelerator for " + keyText(key));
    // A key whose menu item is greyed does nothing, as with the old accelerator translation.
    if (const MenuItem* entry = findItem(*id); entry && !entry->enabled)
        return ActionResult::failure("menu item " + std::to_string(*id) + " is disabled");
    return ActionResult::success();
}

ActionResult MainWindow::canClose() const {
    return closed_ ? ActionResult::failure("the main window is closed") : ActionResult::success();
}

ActionResult MainWindow::userMenu(int id) {
    if (auto result = canMenu(id); !result.ok())
        return result;
    command(id);
    return ActionResult::success();
}

ActionResult MainWindow::userKey(const Key& key) {
    if (auto result = canKey(key); !result.ok())
        return result;
    // canKey() has just found the accelerator, so the optional holds a value here.
    command(*translate(key));
    return ActionResult::success();
}

ActionResult MainWindow::userClose() {
    if (auto result = canClose(); !result.ok())
        return result;
    close();
    return ActionResult::success();
}

void MainWindow::notify(MainWindowChange change) {
    if (observer_)
        observer_->mainWindowChanged(*this, change);
}

} // namespace platform
