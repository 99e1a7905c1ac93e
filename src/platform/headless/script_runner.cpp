/*
 * Plays a list of script lines against the program's dialogs and main window and writes what
 * happens as transcript lines. Each step() applies one line through apply(), which handles what
 * needs no dialog and hands the rest to applyToDialog(). The position next_ is shared: step(),
 * pump() and answer() advance it, so a line is used once, by whichever reaches it first. The first
 * failure or the end of the lines sets closedOut_; from then on no line is applied and
 * transcript() drops what it is given.
 */
#include "platform/headless/script_runner.h"

#include "platform/headless/paint_transcript.h"
#include "platform/headless/recording_surface.h"
#include "platform/headless/transcript.h"

#include <string>

namespace platform {

ScriptRunner::ScriptRunner(std::vector<ScriptLine> lines, std::ostream& transcript)
    : lines_(std::move(lines)), out_(transcript) {}

void ScriptRunner::transcript(std::string_view line) {
    if (!closedOut_)
        out_ << line << '\n';
}

void ScriptRunner::fail(int lineNumber, std::string_view reason) {
    if (failed_)
        return;
    // Must come before closedOut_ is set, because transcript() writes nothing after that.
    transcript(errorLine(lineNumber, reason));
    failed_ = true;
    closedOut_ = true;
}

// Answers are taken from the front of the queue, so the one queued last is among those left over;
// its line is the one reported.
void ScriptRunner::checkUnusedAnswers() {
    if (!answers_.empty())
        fail(lastAnswerLine_, "the answer was never asked for");
}

bool ScriptRunner::step(Dialog* active, MainWindow* main) {
    if (closedOut_)
        return false;
    // The end is noticed by the call after the last line: with three lines, the fourth step()
    // returns false. The check for unused answers runs while the transcript is still open, so that
    // its error gets written.
    if (next_ >= lines_.size()) {
        checkUnusedAnswers();
        closedOut_ = true;
        return false;
    }
    // next_ moves on before the line is applied, since the action may open a message box or a
    // further loop, and answer() or a nested step() must then find the following line, not this
    // one again.
    const ScriptLine& line = lines_[next_++];
    if (auto result = apply(line, active, main); !result.ok()) {
        fail(line.number, result.error);
        return false;
    }
    return true;
}

// Names the first line not yet applied; unused answers are looked at only when no line is left.
// After a run that step() has already closed, this reports nothing.
void ScriptRunner::programEnded() {
    if (!closedOut_ && next_ < lines_.size())
        fail(lines_[next_].number, "the program has ended");
    else if (!closedOut_)
        checkUnusedAnswers();
    closedOut_ = true;
}

ActionResult ScriptRunner::apply(const ScriptLine& line, Dialog* active, MainWindow* main) {
    switch (line.verb) {
    case ScriptVerb::Answer:
        answers_.push_back(line.answer);
        lastAnswerLine_ = line.number;
        return ActionResult::success();
    case ScriptVerb::Shot:
        if (!shot_)
            return ActionResult::failure("shot needs the Qt host (--qt)");
        // The handler's empty text means success, so this counts on a result with an empty error
        // being ok().
        return ActionResult::failure(shot_(active, main, line.text));
    case ScriptVerb::Insert: {
        if (!drives_)
            return ActionResult::failure("this run has no drives");
        std::error_code error;
        // Made absolute now, so that a later change of working directory does not move the drive.
        // The error_code form does not throw; if it fails, the path is mapped as written.
        const auto directory = std::filesystem::absolute(line.text, error);
        drives_->map(line.drive, error ? std::filesystem::path(line.text) : directory);
        return ActionResult::success();
    }
    case ScriptVerb::Paint:
        return paint(active, main);
    case ScriptVerb::Menu:
        if (active)
            return ActionResult::failure("the menu is out of reach while " + active->name() + " is open");
        if (!main)
            return ActionResult::failure("there is no main window");
        return main->userMenu(line.id);
    // Keys and close go to the open dialog first and reach the main window only when there is
    // none, whereas a menu line fails while a dialog is open.
    case ScriptVerb::Key:
        if (active)
            return active->userKey(line.key);
        if (!main)
            return ActionResult::failure("there is no main window");
        return main->userKey(line.key);
    case ScriptVerb::Close:
        if (active)
            return active->userClose();
        if (!main)
            return ActionResult::failure("there is no main window");
        return main->userClose();
    default:
        break;
    }
    if (!active)
        return ActionResult::failure("no dialog is open");
    return applyToDialog(line, *active);
}

// The window is painted anew, as when it is uncovered, on a surface the size of its client area.
ActionResult ScriptRunner::paint(Dialog* active, MainWindow* main) {
    if (!active && !main)
        return ActionResult::failure("there is no window to paint");
    const Rect client = active ? active->clientRect() : mainClient_ ? mainClient_() : Rect{0, 0, 1024, 768};
    const Size size{client.width(), client.height()};
    RecordingSurface surface(size);
    if (active)
        active->paint(surface);
    else
        main->paint(surface, client);
    for (const std::string& line : paintLines(active ? active->name() : "main", size, surface.records()))
        transcript(line);
    return ActionResult::success();
}

namespace {

// The index a select or dblclick line names: "#n", or the item whose text is exactly the given text.
ActionResult resolveItem(const ScriptLine& line, const Dialog& dialog, int& index) {
    if (line.index) {
        // The index is handed on as given, without a look at the control's items.
        index = *line.index;
        return ActionResult::success();
    }
    const ControlState* state = dialog.control(line.id);
    if (state) {
        // The first exact match wins and case counts: with items "A", "B", "B", the text "B" gives
        // 1. A missing control ends in the same error as a missing item.
        for (std::size_t i = 0; i < state->items.size(); ++i)
            if (state->items[i].text == line.text) {
                index = static_cast<int>(i);
                return ActionResult::success();
            }
    }
    return ActionResult::failure("no item " + quoteText(line.text) + " in control " + std::to_string(line.id));
}

} // namespace

ActionResult ScriptRunner::applyToDialog(const ScriptLine& line, Dialog& dialog) {
    switch (line.verb) {
    case ScriptVerb::Click:
        return dialog.userClick(line.id);
    case ScriptVerb::Type:
        return dialog.userType(line.id, line.text);
    case ScriptVerb::Focus:
        return dialog.userFocus(line.id);
    case ScriptVerb::Check:
        return dialog.userCheck(line.id, line.on);
    case ScriptVerb::Top:
        // Needs a line whose index is set; it is dereferenced without a test.
        return dialog.userScroll(line.id, *line.index);
    case ScriptVerb::Select:
    case ScriptVerb::DoubleClick: {
        // Without an item the double click goes to the control as it stands; with one, the item is
        // selected first.
        if (line.verb == ScriptVerb::DoubleClick && !line.hasItem)
            return dialog.userDoubleClick(line.id);
        int index = 0;
        if (auto result = resolveItem(line, dialog, index); !result.ok())
            return result;
        auto result = dialog.userSelect(line.id, index);
        // Selecting may already have ended the dialog through its procedure; the double click is
        // then left out and the result of the selection stands.
        if (!result.ok() || line.verb == ScriptVerb::Select || dialog.ended())
            return result;
        return dialog.userDoubleClick(line.id);
    }
    case ScriptVerb::Dump:
        if (line.hasId) {
            const ControlState* state = dialog.control(line.id);
            if (!state)
                return ActionResult::failure("no control " + std::to_string(line.id) + " in " + dialog.name());
            for (const auto& text : dumpControl(*state))
                transcript(text);
        } else {
            for (const auto& text : dumpDialog(dialog))
                transcript(text);
        }
        return ActionResult::success();
    default:
        return ActionResult::failure("unhandled command");
    }
}

// Applies at most one line per call. A line for a disabled or hidden control is no error here:
// next_ stays put and the line is looked at again later.
void ScriptRunner::pump(Dialog& modeless) {
    if (closedOut_ || next_ >= lines_.size())
        return;
    // Only a line that names a usable control of the modeless box is meant for it; other lines wait for the
    // next loop point.
    const ScriptLine& line = lines_[next_];
    bool forControl = line.verb == ScriptVerb::Click || line.verb == ScriptVerb::Type ||
                      line.verb == ScriptVerb::Select || line.verb == ScriptVerb::DoubleClick ||
                      line.verb == ScriptVerb::Focus || line.verb == ScriptVerb::Check || line.verb == ScriptVerb::Top;
    if (!forControl || !modeless.isEnabled(line.id) || !modeless.isVisible(line.id) || !modeless.windowEnabled())
        return;
    // Advanced before applying, for the same reason as in step().
    ++next_;
    if (auto result = applyToDialog(line, modeless); !result.ok())
        fail(line.number, result.error);
}

BoxResult ScriptRunner::answer(BoxIcon icon, std::string_view caption, std::string_view text, BoxButtons buttons) {
    BoxResult result = BoxResult::Ok;
    // Once the run has ended no queued answer confirms anything: the program only winds down.
    if (buttons == BoxButtons::OkCancel && closedOut_)
        return BoxResult::Cancel;
    // A box with only an OK button skips this block, so a queued answer stays for the next box
    // that offers a choice.
    if (buttons == BoxButtons::OkCancel) {
        // An answer given before the box, or on the line right after the action that opened it.
        if (answers_.empty() && next_ < lines_.size() && lines_[next_].verb == ScriptVerb::Answer)
            answers_.push_back(lines_[next_++].answer);
        // With no answer at hand the box counts as cancelled, which the transcript shows but which
        // does not fail the run.
        result = BoxResult::Cancel;
        if (!answers_.empty()) {
            result = answers_.front();
            answers_.pop_front();
        }
    }
    transcript(boxLine(icon, caption, text, result));
    return result;
}

void ScriptRunner::opened(const Dialog& dialog) {
    transcript(openLine(dialog));
}

void ScriptRunner::ended(const Dialog& dialog, int result) {
    transcript(endLine(dialog, result));
}

} // namespace platform
