/*
 * Turns user input into state changes and messages for the dialog procedure. The can... checks
 * work out whether an action can reach its control and return the reason when not; the user...
 * actions run the same check first. Actions that work on one control then move the focus, which
 * can run handlers, so they look at the control again before they change it and send a command
 * through commandFrom. State is changed before the command goes out, so the procedure reads the
 * new value. Key presses are resolved to a control id and end in a command, a click, a focus
 * change or the close command.
 */
#include "platform/dialog.h"

#include "platform/text_utf8.h"

#include <string>

namespace platform {
namespace {

std::string idText(int id) {
    return "control " + std::to_string(id);
}

// The letter after the first single '&' of a control text, in upper case; 0 when there is none.
char mnemonicOf(std::string_view text) {
    // Stopping one short of the end means a trailing '&' marks nothing, and writing the bound as i
    // + 1 keeps an empty text from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        // A doubled '&' is a literal ampersand, so both characters are skipped: "A && &B" passes
        // over the pair and yields 'B'.
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        char c = text[i + 1];
        // Only a to z are folded; a digit or other byte comes back as it stands.
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return 0;
}

// Escape stands for the dialog's way back: the cancel command, or where no control has its id, the push button
// "Zurück" or "Abbrechen", so that Escape asks what that button asks.
int escapeTarget(const std::vector<ControlState>& controls) {
    // The cancel id is returned even when neither a control with that id nor a matching button
    // exists, so Escape still sends a command.
    int back = kIdCancel;
    for (const ControlState& c : controls) {
        // Returning at once lets the cancel id win even when a button with a matching caption came
        // earlier in the list.
        if (c.id() == kIdCancel)
            return kIdCancel;
        const bool push = c.kind() == ControlKind::PushButton || c.kind() == ControlKind::DefPushButton;
        std::string caption;
        for (char ch : c.text)
            if (ch != '&')
                caption += ch;
        // Testing that back is still the cancel id keeps the first matching button when several
        // match.
        if (push && back == kIdCancel && (caption == "Zurück" || caption == "Abbrechen"))
            back = c.id();
    }
    return back;
}

} // namespace

ActionResult Dialog::takesInput() const {
    if (ended_)
        return ActionResult::failure("the dialog " + templ_.name + " has ended");
    if (!windowEnabled_)
        return ActionResult::failure("the dialog " + templ_.name + " is disabled");
    return ActionResult::success();
}

// Checks run from the dialog down to the control, so the message names the outermost obstacle. The
// state pointer is left untouched when the dialog itself takes no input, which is why callers
// start it at nullptr and read it only after success.
ActionResult Dialog::usable(int id, const ControlState*& state) const {
    if (auto result = takesInput(); !result.ok())
        return result;
    state = control(id);
    if (!state)
        return ActionResult::failure("no " + idText(id) + " in " + templ_.name);
    if (!state->visible)
        return ActionResult::failure(idText(id) + " is hidden");
    if (!state->enabled)
        return ActionResult::failure(idText(id) + " is disabled");
    return ActionResult::success();
}

// Moves the focus to the control a user acts on; false when a handler took it elsewhere, ended the dialog or
// disabled the control, which ends the action there.
bool Dialog::focusFor(int id) {
    // The id must belong to an existing control, since the pointer is used unchecked; callers make
    // sure of it with their can... check.
    const ControlState* state = control(id);
    if (takesFocus(state->kind()))
        setFocus(id);
    // Setting the focus can run the procedure, so the state is read anew before it is judged.
    state = control(id);
    // A kind that takes no focus, such as a static that notifies, passes without holding it.
    return !ended_ && state->enabled && state->visible && (focus_ == id || !takesFocus(state->kind()));
}

// Walks back to the nearest control with the group style, or to the first control. With the style
// on controls 0 and 3 of six, index 4 gives 3 and groupEnd gives 6; index 1 gives 0 and 3.
int Dialog::groupStart(int index) const {
    while (index > 0 && !controls_[index].templ.style.group)
        --index;
    return index;
}

int Dialog::groupEnd(int index) const {
    int last = static_cast<int>(controls_.size());
    // Stepping past the control first keeps one that opens a group from being taken for its own
    // end. The result is exclusive.
    ++index;
    while (index < last && !controls_[index].templ.style.group)
        ++index;
    return index;
}

ActionResult Dialog::canClick(int id) const {
    const ControlState* state = nullptr;
    if (auto result = usable(id, state); !result.ok())
        return result;
    // Statics count as clickable only with the notify style.
    bool clickable = isButtonKind(state->kind()) || (isStaticKind(state->kind()) && state->templ.style.notify);
    if (!clickable)
        return ActionResult::failure(idText(id) + " cannot be clicked");
    return ActionResult::success();
}

ActionResult Dialog::canType(int id) const {
    const ControlState* state = nullptr;
    if (auto result = usable(id, state); !result.ok())
        return result;
    if (state->kind() != ControlKind::Edit && state->kind() != ControlKind::ComboDropDown)
        return ActionResult::failure(idText(id) + " takes no typing");
    if (state->templ.style.readOnly)
        return ActionResult::failure(idText(id) + " is read-only");
    return ActionResult::success();
}

ActionResult Dialog::canSelect(int id, int index) const {
    const ControlState* state = nullptr;
    if (auto result = usable(id, state); !result.ok())
        return result;
    if (!isListKind(state->kind()))
        return ActionResult::failure(idText(id) + " has no items");
    if (index < 0 || index >= static_cast<int>(state->items.size()))
        return ActionResult::failure("no item " + std::to_string(index) + " in " + idText(id));
    return ActionResult::success();
}

ActionResult Dialog::canDoubleClick(int id) const {
    const ControlState* state = nullptr;
    if (auto result = usable(id, state); !result.ok())
        return result;
    if (state->kind() != ControlKind::ListBox)
        return ActionResult::failure(idText(id) + " is not a list box");
    // In a multiple-selection list this is the caret line, which need not be marked.
    if (state->current < 0)
        return ActionResult::failure("no line selected in " + idText(id));
    return ActionResult::success();
}

ActionResult Dialog::canCheck(int id, bool on) const {
    const ControlState* state = nullptr;
    if (auto result = usable(id, state); !result.ok())
        return result;
    if (state->kind() != ControlKind::CheckBox && state->kind() != ControlKind::RadioButton)
        return ActionResult::failure(idText(id) + " is neither a check box nor a radio button");
    // Clearing a radio button is refused even when it is already clear.
    if (state->kind() == ControlKind::RadioButton && !on)
        return ActionResult::failure(idText(id) + ": a radio button is cleared by checking another");
    return ActionResult::success();
}

// Reports a failure only while the dialog runs, the control exists and it still has the focus. If
// the procedure ended the dialog or moved the focus, the unchanged mark is taken as its answer to
// the click.
ActionResult Dialog::checkOutcome(int id, bool on) const {
    const ControlState* after = control(id);
    if (!ended_ && after && after->checked != on && focus_ == id)
        return ActionResult::failure(idText(id) + " did not change its check mark");
    return ActionResult::success();
}

ActionResult Dialog::canFocus(int id) const {
    const ControlState* state = nullptr;
    if (auto result = usable(id, state); !result.ok())
        return result;
    if (!takesFocus(state->kind()))
        return ActionResult::failure(idText(id) + " cannot take the focus");
    return ActionResult::success();
}

ActionResult Dialog::canScroll(int id, int top) const {
    const ControlState* state = nullptr;
    if (auto result = usable(id, state); !result.ok())
        return result;
    if (!isListKind(state->kind()))
        return ActionResult::failure(idText(id) + " has no lines");
    // The top must be an existing line, so an empty list refuses even 0.
    if (top < 0 || top >= static_cast<int>(state->items.size()))
        return ActionResult::failure("no item " + std::to_string(top) + " in " + idText(id));
    return ActionResult::success();
}

ActionResult Dialog::canClose() const {
    if (auto result = takesInput(); !result.ok())
        return result;
    if (!templ_.style.systemMenu)
        return ActionResult::failure("the dialog " + templ_.name + " has no close command");
    return ActionResult::success();
}

namespace {

bool plainKey(const Key& key, KeyCode code) {
    return !key.ctrl && !key.alt && !key.shift && key.code == code;
}

} // namespace

ActionResult Dialog::canKey(const Key& key) const {
    if (auto result = takesInput(); !result.ok())
        return result;
    // Shift is left out of the test because Shift+Tab walks backwards.
    const bool tab = !key.ctrl && !key.alt && key.code == KeyCode::Tab;
    if (plainKey(key, KeyCode::Enter) || plainKey(key, KeyCode::Escape) || tab)
        return ActionResult::success();
    if (key.alt && !key.ctrl && !key.shift && key.code == KeyCode::F4)
        return canClose();
    // The character must arrive in upper case to match a letter, since mnemonicOf returns capitals
    // and the comparison is exact. Shift may be held.
    if (key.alt && !key.ctrl && key.code == KeyCode::Letter)
        return mnemonicTarget(key.character).control
                   ? ActionResult::success()
                   : ActionResult::failure(std::string("no control with the mnemonic ") + key.character);
    return ActionResult::failure("the dialog takes no key " + keyText(key));
}

ActionResult Dialog::userClick(int id) {
    if (auto result = canClick(id); !result.ok())
        return result;
    // A handler that diverts the action has dealt with it, so this counts as success and no
    // command follows.
    if (!focusFor(id))
        return ActionResult::success();
    const ControlState* state = control(id);
    // The mark changes before Clicked is sent, so the procedure already reads the new state.
    // Without autoCheck the mark is left to the procedure.
    if (state->templ.style.autoCheck) {
        if (state->kind() == ControlKind::CheckBox) {
            setChecked(id, !state->checked);
        } else if (state->kind() == ControlKind::RadioButton) {
            // The pointer refers to an element of controls_, so the subtraction gives its
            // position, which the group search needs.
            int index = static_cast<int>(state - controls_.data());
            for (int i = groupStart(index), end = groupEnd(index); i < end; ++i)
                if (controls_[i].kind() == ControlKind::RadioButton)
                    setChecked(controls_[i].id(), i == index);
        }
    }
    commandFrom(id, Notification::Clicked);
    return ActionResult::success();
}

ActionResult Dialog::userType(int id, std::string_view text) {
    if (auto result = canType(id); !result.ok())
        return result;
    if (!focusFor(id))
        return ActionResult::success();
    const ControlState* state = control(id);
    // The result is compared with the stored text only after upper case and limit have been
    // applied. With a limit of 3, "abcd" becomes "ABC"; if the field already holds "ABC", nothing
    // is sent.
    std::string typed = state->templ.style.upperCase ? toUpperLatin(text) : std::string(text);
    // Keys beyond the limit are refused, so the text stops at the limit.
    if (state->textLimit > 0)
        typed = firstCharacters(typed, static_cast<std::size_t>(state->textLimit));
    if (typed == state->text)
        return ActionResult::success();
    find(id)->text = typed;
    notify(DialogChange::Text, id);
    // The caret counts characters, not bytes: after "Zurück" it stands at 6, although the UTF-8
    // text has 7 bytes.
    int caret = static_cast<int>(characterCount(typed));
    selectText(id, caret, caret);
    commandFrom(id, Notification::EditChange);
    return ActionResult::success();
}

ActionResult Dialog::userSelect(int id, int index) {
    return selectLine(id, index, true);
}

// The missing mark matters only to multiple-selection lists; in other lists moving the caret
// selects the line.
ActionResult Dialog::userMoveCaret(int id, int index) {
    return selectLine(id, index, false);
}

// A line the user goes to: lists where several lines can be marked move their caret there and toggle the mark
// only when asked; other lists select it.
ActionResult Dialog::selectLine(int id, int index, bool mark) {
    if (auto result = canSelect(id, index); !result.ok())
        return result;
    if (!focusFor(id))
        return ActionResult::success();
    const ControlState* state = control(id);
    // The focus change may have let a handler shorten the list, so the index is checked again:
    // item 4 of five is gone once four remain.
    if (index >= static_cast<int>(state->items.size()))
        return ActionResult::failure("item " + std::to_string(index) + " of " + idText(id) + " went away");
    if (state->templ.style.multipleSelection) {
        setCurrentSelection(id, index); // the caret moves before the marks change, so that observers see both
        if (mark)
            setSelected(id, index, !state->items[index].selected);
    } else {
        setCurrentSelection(id, index);
    }
    // Program calls send no command, so it is sent here, even when the line was already current or
    // only the caret moved.
    commandFrom(id, Notification::SelChange);
    return ActionResult::success();
}

ActionResult Dialog::userDoubleClick(int id) {
    if (auto result = canDoubleClick(id); !result.ok())
        return result;
    if (!focusFor(id))
        return ActionResult::success();
    commandFrom(id, Notification::DoubleClicked);
    return ActionResult::success();
}

ActionResult Dialog::userCheck(int id, bool on) {
    if (auto result = canCheck(id, on); !result.ok())
        return result;
    // A mark that is already right must not go through userClick, which would toggle an automatic
    // check box the wrong way; only the focus moves.
    if (control(id)->checked == on) {
        focusFor(id);
        return ActionResult::success();
    }
    if (auto result = userClick(id); !result.ok())
        return result;
    // The click may leave the mark to the procedure, so the outcome is checked afterwards.
    return checkOutcome(id, on);
}

ActionResult Dialog::userFocus(int id) {
    if (auto result = canFocus(id); !result.ok())
        return result;
    setFocus(id);
    return ActionResult::success();
}

ActionResult Dialog::userScroll(int id, int top) {
    if (auto result = canScroll(id, top); !result.ok())
        return result;
    // The top line reached can be lower than the one asked for, so the positions before and after
    // are compared. In a list of 10 lines showing 4, going from 6 to 8 stays at 6 and sends no
    // Scroll. The focus is not moved.
    const int before = topIndex(id);
    setTopIndex(id, top);
    if (topIndex(id) != before)
        commandFrom(id, Notification::Scroll);
    return ActionResult::success();
}

// The branches below test little more than the key code because canKey has already refused other
// combinations of modifiers.
ActionResult Dialog::userKey(const Key& key) {
    if (auto result = canKey(key); !result.ok())
        return result;
    if (plainKey(key, KeyCode::Enter) || plainKey(key, KeyCode::Escape)) {
        int id = escapeTarget(controls_);
        if (key.code == KeyCode::Enter) {
            // A push button that has the focus stands in for the default button, as in the old dialog manager.
            const ControlState* focused = control(focus_);
            bool pushFocused = focused && (focused->kind() == ControlKind::PushButton ||
                                           focused->kind() == ControlKind::DefPushButton);
            const ControlState* button = pushFocused ? focused : control(defaultButton_);
            // With no usable button the OK id is taken, whether or not a control has it.
            id = button && button->enabled && button->visible ? button->id() : kIdOk;
        }
        // A disabled or hidden button of that id swallows the key, as the old dialog manager did.
        if (const ControlState* target = control(id); target && (!target->enabled || !target->visible))
            return ActionResult::success();
        // The command is sent directly instead of through userClick, so the focus stays where it
        // is, and an id without a control still reaches the procedure.
        commandFrom(id, Notification::Clicked);
        return ActionResult::success();
    }
    if (key.code == KeyCode::Tab) {
        int count = static_cast<int>(controls_.size());
        int at = 0;
        while (at < count && controls_[at].id() != focus_)
            ++at;
        // Running up to count brings the search back to the focused control last, so a lone tab
        // stop is found again. With no controls the loop does not run, which also avoids a
        // remainder by zero.
        for (int n = 1; n <= count; ++n) {
            // Adding count keeps the backward index from going negative: from control 0 of five,
            // Shift+Tab gives (-1 + 5) % 5 = 4, and Tab from control 4 gives 0.
            int i = key.shift ? ((at - n) % count + count) % count : (at + n) % count;
            const ControlState& candidate = controls_[i];
            if (candidate.templ.style.tabStop && candidate.enabled && candidate.visible &&
                takesFocus(candidate.kind())) {
                keyboardFocus(candidate.id());
                break;
            }
        }
        return ActionResult::success();
    }
    if (key.code == KeyCode::F4)
        return userClose(); // the close command of the system menu
    return mnemonic(key.character);
}

// The control that Alt+letter acts on: a button whose text marks the letter is clicked, a label marking it
// passes the focus to the next control that takes it. nullptr when there is none.
Dialog::MnemonicTarget Dialog::mnemonicTarget(char letter) const {
    const auto count = controls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const ControlState& state = controls_[i];
        // Edits and lists are passed over because an '&' in their text is content, not a mark.
        // Disabled or hidden controls are skipped too, so a later control with the same letter can
        // answer.
        if (!state.enabled || !state.visible || isListKind(state.kind()) || state.kind() == ControlKind::Edit ||
            mnemonicOf(state.text) != letter)
            continue;
        if (isButtonKind(state.kind()))
            return {&state, true};
        // The search runs past further labels. If nothing after this one takes the focus, the
        // outer loop goes on to later controls marking the letter.
        for (std::size_t next = i + 1; next < count; ++next) {
            const ControlState& target = controls_[next];
            if (target.enabled && target.visible && takesFocus(target.kind()))
                return {&target, false};
        }
    }
    return {};
}

ActionResult Dialog::mnemonic(char letter) {
    const MnemonicTarget target = mnemonicTarget(letter);
    if (!target.control)
        return ActionResult::failure(std::string("no control with the mnemonic ") + letter);
    // userClick checks the control again and moves the focus to it before clicking.
    if (target.click)
        return userClick(target.control->id());
    keyboardFocus(target.control->id());
    return ActionResult::success();
}

ActionResult Dialog::userClose() {
    if (auto result = canClose(); !result.ok())
        return result;
    // The procedure gets the close message first; only when send returns false does the cancel
    // command follow.
    if (!send(Message::close()))
        commandFrom(kIdCancel, Notification::Clicked);
    return ActionResult::success();
}

} // namespace platform
