#include "platform/headless/headless_host.h"

#include "platform/headless/transcript.h"
#include "platform/viewer.h"

#include <algorithm>

namespace platform {

HeadlessHost::HeadlessHost(InputDriver& driver, const Clock& clock, Size screen)
    : driver_(driver), clock_(clock), screen_(screen) {}

HeadlessHost::~HeadlessHost() = default;

int HeadlessHost::runModal(const DialogTemplate& templ, DialogProc proc, Dialog* owner) {
    if (ending_)
        return kResultAbandoned;
    Dialog dialog(*this, templ, std::move(proc), owner);
    modal_.push_back(&dialog);
    dialog.start();
    driver_.opened(dialog); // after Init, which may set the caption
    while (!dialog.ended() && !ending_)
        if (!driver_.step(&dialog, main_))
            ending_ = true;
    modal_.pop_back();
    if (!dialog.ended())
        return kResultAbandoned;
    driver_.ended(dialog, dialog.result());
    return dialog.result();
}

Dialog* HeadlessHost::createModeless(const DialogTemplate& templ, DialogProc proc, Dialog* owner) {
    modeless_.push_back(std::make_unique<Dialog>(*this, templ, std::move(proc), owner));
    Dialog* dialog = modeless_.back().get();
    dialog->start();
    driver_.opened(*dialog);
    return dialog;
}

void HeadlessHost::destroyModeless(Dialog* dialog) {
    auto it =
        std::find_if(modeless_.begin(), modeless_.end(), [&](const auto& owned) { return owned.get() == dialog; });
    if (it == modeless_.end())
        return;
    driver_.ended(*dialog, dialog->result());
    modeless_.erase(it);
}

void HeadlessHost::pumpMessages() {
    if (!ending_ && !modeless_.empty())
        driver_.pump(*modeless_.back());
}

void HeadlessHost::waitForInput() {
    if (ending_)
        return;
    Dialog* target = activeDialog();
    if (!target && !modeless_.empty())
        target = modeless_.back().get();
    if (!driver_.step(target, main_))
        ending_ = true;
}

BoxResult HeadlessHost::messageBox(BoxIcon icon, std::string_view caption, std::string_view text, BoxButtons buttons) {
    return driver_.answer(icon, caption, text, buttons);
}

void HeadlessHost::showMainWindow(MainWindow& window) {
    main_ = &window;
}

int HeadlessHost::runMainLoop(MainWindow& window) {
    main_ = &window;
    while (!window.quitRequested() && !ending_)
        if (!driver_.step(nullptr, main_))
            ending_ = true;
    return window.quitRequested() ? window.exitCode() : 0;
}

void HeadlessHost::invalidateMainWindow() {
    if (main_)
        main_->invalidate();
}

Rect HeadlessHost::mainWindowClientRect() const {
    return {0, 0, screen_.width, screen_.height};
}

void HeadlessHost::transcript(std::string_view line) {
    driver_.transcript(line);
}

bool HeadlessHost::launchDetached(const std::string& program, const std::vector<std::string>& arguments) {
    std::string line = "launch " + quoteText(program);
    for (const auto& argument : arguments)
        line += " " + quoteText(argument);
    driver_.transcript(line);
    return true;
}

bool HeadlessHost::showDocument(const std::string& url) {
    return launchDetached(kDocumentOpener, {url});
}

} // namespace platform
