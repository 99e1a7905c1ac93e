#pragma once
// The one main window: title, menu bar with check marks, accelerator table, paint and command procedures.
// Closing destroys it without a question and ends the message loop.

#include "platform/action_result.h"
#include "platform/keys.h"
#include "platform/observer.h"
#include "platform/surface.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    int id = 0;
    std::string text; // with "\t<key text>" where the item shows its key
    bool checked = false;
    bool enabled = true;
    bool separator = false;

    static MenuItem separatorItem() { return {0, {}, false, true, true}; }
};

struct MenuPopup {
    std::string title;
    std::vector<MenuItem> items;
};

struct Accelerator {
    Key key;
    int command = 0;
};

class MainWindow;
using CommandProc = std::function<void(MainWindow&, int commandId)>;
using PaintProc = std::function<void(MainWindow&, Surface&, const Rect& client)>;

class MainWindow {
public:
    MainWindow(std::string title, std::vector<MenuPopup> menu, std::vector<Accelerator> accelerators);

    void setCommandProc(CommandProc proc) { commandProc_ = std::move(proc); }
    void setPaintProc(PaintProc proc) { paintProc_ = std::move(proc); }
    void setObserver(MainWindowObserver* observer) { observer_ = observer; }

    // A pop-up without frame over the whole screen instead of a maximised framed window (the installer's).
    void setFullScreen(bool on) { fullScreen_ = on; }
    bool fullScreen() const { return fullScreen_; }

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    const std::vector<MenuPopup>& menu() const { return menu_; }
    const std::vector<Accelerator>& accelerators() const { return accelerators_; }
    const MenuItem* findItem(int id) const;
    bool isChecked(int id) const;
    bool setChecked(int id, bool on); // false when the menu has no such item
    bool setEnabled(int id, bool on);
    std::optional<int> translate(const Key& key) const; // the first matching entry wins

    // Program calls.
    void command(int id); // to the command procedure, as a menu choice would
    void paint(Surface& surface, const Rect& client);
    void invalidate();
    void close();            // destroys the window and quits with exit code 0
    void quit(int exitCode); // posts the quit message: the message loop ends with this code
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }
    bool closed() const { return closed_; }

    // User actions.
    ActionResult userMenu(int id); // the item must exist, not be a separator and be enabled
    ActionResult userKey(const Key& key);
    ActionResult userClose();

private:
    MenuItem* item(int id);
    void notify(MainWindowChange change);

    std::string title_;
    std::vector<MenuPopup> menu_;
    std::vector<Accelerator> accelerators_;
    CommandProc commandProc_;
    PaintProc paintProc_;
    MainWindowObserver* observer_ = nullptr;
    bool fullScreen_ = false;
    bool quitRequested_ = false;
    bool closed_ = false;
    int exitCode_ = 0;
};

} // namespace platform
