/*
 * Runs dialogs, timers and the main window without a screen, with an input driver supplying the
 * input and receiving the transcript. The modal loop, the main loop and waitForInput call the
 * driver's step; when it returns false, ending_ is set and the loops still running unwind one
 * after another. Dialogs are reported to the driver after they start and when they end. Timers run
 * on the steady clock and fire from pumpMessages and waitForInput.
 */
#include "platform/headless/headless_host.h"

#include "platform/headless/transcript.h"
#include "platform/viewer.h"

#include <algorithm>
#include <thread>

namespace platform {

HeadlessHost::HeadlessHost(InputDriver& driver, const Clock& clock, Size screen)
    : driver_(driver), clock_(clock), screen_(screen) {}

HeadlessHost::~HeadlessHost() = default;

int HeadlessHost::runModal(const DialogTemplate& templ, DialogProc proc, Dialog* owner) {
    // Once the input is over, a new dialog could never be answered, so it is not even built.
    if (ending_)
        return kResultAbandoned;
    Dialog dialog(*this, templ, std::move(proc), owner);
    modal_.push_back(&dialog);
    dialog.start();
    driver_.opened(dialog); // after Init, which may set the caption
    // The dialog may already have ended during start, and then no step is taken. ending_ is tested
    // as well because a nested dialog opened within a step can set it.
    while (!dialog.ended() && !ending_)
        if (!driver_.step(&dialog, main_))
            ending_ = true;
    modal_.pop_back();
    // A dialog cut off by the end of the input is not reported to the driver as ended.
    if (!dialog.ended())
        return kResultAbandoned;
    driver_.ended(dialog, dialog.result());
    return dialog.result();
}

Dialog* HeadlessHost::createModeless(const DialogTemplate& templ, DialogProc proc, Dialog* owner) {
    modeless_.push_back(std::make_unique<Dialog>(*this, templ, std::move(proc), owner));
    // The pointer is taken before start, because the dialog's procedure might add further dialogs
    // and back() would then be another one.
    Dialog* dialog = modeless_.back().get();
    dialog->start();
    driver_.opened(*dialog);
    return dialog;
}

void HeadlessHost::destroyModeless(Dialog* dialog) {
    auto it =
        std::find_if(modeless_.begin(), modeless_.end(), [&](const auto& owned) { return owned.get() == dialog; });
    // An unknown pointer is merely compared, never followed, so destroying a dialog twice does
    // nothing the second time.
    if (it == modeless_.end())
        return;
    // The driver has to hear of it first, since the erase frees the dialog.
    driver_.ended(*dialog, dialog->result());
    modeless_.erase(it);
}

void HeadlessHost::pumpMessages() {
    fireDueTimers();
    // Checked after the timers have fired, as their procedures may close dialogs. The newest
    // modeless dialog gets the pump.
    if (!ending_ && !modeless_.empty())
        driver_.pump(*modeless_.back());
}

void HeadlessHost::waitForInput() {
    if (ending_)
        return;
    // While a timer is set, waiting means sleeping until the earliest one is due; the driver is
    // not asked for a step in that call.
    if (!timers_.empty()) {
        const auto next = std::min_element(timers_.begin(), timers_.end(),
                                           [](const Timer& a, const Timer& b) { return a.due < b.due; });
        std::this_thread::sleep_until(next->due);
        fireDueTimers();
        return;
    }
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
    // When the input ends without a quit request, the exit code is 0.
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
    // The program is only written to the transcript and reported as launched; startProgram below,
    // in contrast, goes on to the base class after its line.
    driver_.transcript(programLine("launch", program, arguments));
    return true;
}

bool HeadlessHost::showDocument(const std::string& url) {
    return launchDetached(kDocumentOpener, {url});
}

std::optional<ChildProcess> HeadlessHost::startProgram(const std::string& program,
                                                       const std::vector<std::string>& arguments) {
    driver_.transcript(programLine("start", program, arguments));
    return Host::startProgram(program, arguments);
}

int HeadlessHost::setTimer(int milliseconds, std::function<void()> proc) {
    // At least one millisecond, because a timer with interval 0 would be due again on every check.
    const std::chrono::milliseconds interval{std::max(milliseconds, 1)};
    timers_.push_back({nextTimerId_, interval, std::chrono::steady_clock::now() + interval, std::move(proc)});
    return nextTimerId_++;
}

void HeadlessHost::killTimer(int id) {
    std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
}

void HeadlessHost::fireDueTimers() {
    const auto now = std::chrono::steady_clock::now();
    // The ids are gathered first because a procedure may change timers_ during the loop. Timers it
    // adds wait for a later call.
    std::vector<int> due;
    for (const Timer& timer : timers_)
        if (timer.due <= now)
            due.push_back(timer.id);
    // A timer's procedure may kill timers, its own included: each is looked up again before it fires.
    for (int id : due) {
        auto it = std::find_if(timers_.begin(), timers_.end(), [id](const Timer& timer) { return timer.id == id; });
        if (it == timers_.end())
            continue;
        // Counted from now, so missed intervals are not made up: a 100 ms timer checked after 350
        // ms fires once. It is set before the call, as the iterator may be invalid afterwards.
        it->due = now + it->interval;
        // The copy keeps the function alive when the procedure kills its own timer.
        const std::function<void()> proc = it->proc;
        proc();
    }
}

} // namespace platform
