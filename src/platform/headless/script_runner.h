#pragma once
// Applies script lines to the model and writes the transcript. Hosts call step() at their loop points (the
// headless host in its loops, the Qt host from a timer); the runner knows nothing of loops.

#include "platform/drives.h"
#include "platform/headless/input_driver.h"
#include "platform/headless/script.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace platform {

class ScriptRunner : public InputDriver {
public:
    ScriptRunner(std::vector<ScriptLine> lines, std::ostream& transcript);

    // Takes an image of the active window into the file; returns an error text, empty on success.
    using ShotHandler = std::function<std::string(Dialog* active, MainWindow* main, const std::filesystem::path&)>;
    void setShotHandler(ShotHandler handler) { shot_ = std::move(handler); }
    // The drive table that "insert" changes (the host's).
    void setDrives(Drives* drives) { drives_ = drives; }
    // The main window's client area, which `paint` draws on when no dialog is open (1024 x 768 unless set).
    void setMainClient(std::function<Rect()> client) { mainClient_ = std::move(client); }

    bool step(Dialog* active, MainWindow* main) override;
    void pump(Dialog& modeless) override;
    BoxResult answer(BoxIcon icon, std::string_view caption, std::string_view text, BoxButtons buttons) override;
    void opened(const Dialog& dialog) override;
    void ended(const Dialog& dialog, int result) override;
    void transcript(std::string_view line) override;

    // Called when the program ended by itself: lines left over are an error.
    void programEnded();

    // True once step() has reported the end (all lines done, or an error).
    bool finished() const { return closedOut_; }
    bool failed() const { return failed_; }
    int exitStatus() const { return failed_ ? 3 : 0; }
    void fail(int lineNumber, std::string_view reason);

private:
    ActionResult apply(const ScriptLine& line, Dialog* active, MainWindow* main);
    ActionResult applyToDialog(const ScriptLine& line, Dialog& dialog);
    void checkUnusedAnswers();
    ActionResult paint(Dialog* active, MainWindow* main);

    std::vector<ScriptLine> lines_;
    std::size_t next_ = 0;
    std::ostream& out_;
    std::deque<BoxResult> answers_;
    int lastAnswerLine_ = 0;
    bool failed_ = false;
    bool closedOut_ = false;
    ShotHandler shot_;
    Drives* drives_ = nullptr;
    std::function<Rect()> mainClient_;
};

} // namespace platform
