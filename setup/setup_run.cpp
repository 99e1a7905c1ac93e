/*
 * Lets installation steps written as straight-line code wait for the user or for a child process
 * while input is still handled. The waiting methods loop over the host's input until a stage, a
 * flag or a stop condition changes, and their result tells the caller whether to go on. The
 * display methods tolerate a run whose dialog is not open yet.
 */
#include "setup/setup_run.h"

#include "setup/setup_template.h"

#include <algorithm>

namespace setup {
namespace {

constexpr int kPollMilliseconds = 1000;
constexpr std::string_view kErrorCaption = "Fehler";

} // namespace

bool SetupRun::stopping() const {
    return aborted || host.ending() || (window && window->closed());
}

bool SetupRun::waitWhile(Stage waiting) {
    while (stage == waiting && !stopping())
        host.waitForInput();
    // Asked again after the loop, because a stop can arrive together with the stage change; the
    // stop then wins.
    return !stopping();
}

bool SetupRun::waitFor(platform::ChildProcess& process) {
    bool ended = false;
    // The callback writes to a local variable by reference, so the timer must be killed before
    // this method returns. Its ticks also give the loop a chance to notice the ended process when
    // the user does nothing.
    const int timer = host.setTimer(kPollMilliseconds, [&] { ended = !process.running(); });
    while (!ended && !stopping())
        host.waitForInput();
    host.killTimer(timer);
    return ended;
}

void SetupRun::setStatus(std::string_view text) {
    if (dialog)
        dialog->setText(kStatusText, text);
}

void SetupRun::showPercent(std::uint64_t value) {
    // Capped before the narrowing, so a huge value cannot overflow the int: 130 shows as 100. An
    // unchanged percentage then causes no repaint.
    const int shown = static_cast<int>(std::min<std::uint64_t>(value, 100));
    if (shown == percent)
        return;
    percent = shown;
    if (dialog)
        dialog->invalidate();
}

void SetupRun::error(std::string_view text) {
    host.messageBox(platform::BoxIcon::Warning, kErrorCaption, text, platform::BoxButtons::Ok);
}

std::optional<std::filesystem::path> SetupRun::hostPath(std::string_view drivePath) const {
    return host.drives().hostPath(drivePath);
}

std::string joinDrivePath(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (path.empty() || path.back() != '\\')
        path += '\\';
    return path + std::string(name);
}

} // namespace setup
