#include "platform/dialog.h"

#include "platform/host.h"
#include "platform/text_utf8.h"

#include <algorithm>
#include <string>
#include <utility>

namespace platform {
namespace {

Rect unitsToRect(int x, int y, int cx, int cy) {
    int left = unitsToPixelsX(x);
    int top = unitsToPixelsY(y);
    return {left, top, left + unitsToPixelsX(cx), top + unitsToPixelsY(cy)};
}

bool takesFocus(ControlKind kind) { return !isStaticKind(kind); }

// Buttons report clicks only; edits, lists and combos also report focus changes.
bool reportsFocus(ControlKind kind) { return takesFocus(kind) && !isButtonKind(kind); }

std::string idText(int id) { return "control " + std::to_string(id); }

} // namespace

Dialog::Dialog(Host& host, const DialogTemplate& templ, DialogProc proc, Dialog* owner)
    : host_(&host), templ_(templ), proc_(std::move(proc)), owner_(owner), caption_(templ.caption),
      rect_(unitsToRect(templ.x, templ.y, templ.cx, templ.cy)) {
    controls_.reserve(templ_.controls.size());
    for (const auto& control : templ_.controls) {
        ControlState state;
        state.templ = control;
        state.text = isListKind(control.kind) ? std::string{} : control.text;
        state.rect = unitsToRect(control.x, control.y, control.cx, control.cy);
        state.enabled = !control.style.disabled;
        state.visible = !control.style.hidden;
        state.textLimit = control.textLimit;
        if (control.kind == ControlKind::DefPushButton && defaultButton_ == 0)
            defaultButton_ = control.id;
        controls_.push_back(std::move(state));
    }
}

void Dialog::start() {
    if (templ_.style.centred) {
        Rect client = host_->mainWindowClientRect();
        int left = (client.width() - rect_.width()) / 2;
        int top = (client.height() - rect_.height()) / 2;
        moveDialog({left, top, left + rect_.width(), top + rect_.height()});
    }
    send(Message::init());
    if (focus_ != 0 || ended_)
        return;
    for (const auto& state : controls_)
        if (state.templ.style.tabStop && state.enabled && state.visible && takesFocus(state.kind())) {
            setFocus(state.id());
            return;
        }
}

bool Dialog::send(const Message& message) { return proc_ ? proc_(*this, message) : false; }

void Dialog::notify(DialogChange change, int id) {
    if (observer_)
        observer_->dialogChanged(*this, change, id);
}

void Dialog::commandFrom(int id, Notification code) { send(Message::command(id, code)); }

void Dialog::setCaption(std::string caption) {
    caption_ = std::move(caption);
    notify(DialogChange::Caption, 0);
}

void Dialog::moveDialog(const Rect& rect) {
    rect_ = rect;
    notify(DialogChange::DialogGeometry, 0);
}

void Dialog::enableWindow(bool on) {
    if (windowEnabled_ == on)
        return;
    windowEnabled_ = on;
    notify(DialogChange::WindowEnabled, 0);
}

void Dialog::invalidate() { notify(DialogChange::Invalidated, 0); }

void Dialog::paint(Surface& surface) { send(Message::paint(surface, clientRect())); }

void Dialog::end(int result) {
    if (ended_)
        return;
    ended_ = true;
    result_ = result;
    notify(DialogChange::Ended, 0);
}

// --- controls ---

ControlState* Dialog::find(int id) {
    for (auto& state : controls_)
        if (state.id() == id)
            return &state;
    return nullptr;
}

const ControlState* Dialog::control(int id) const { return const_cast<Dialog*>(this)->find(id); }

std::string Dialog::text(int id) const {
    const ControlState* state = control(id);
    return state ? state->text : std::string{};
}

void Dialog::setText(int id, std::string_view text) {
    ControlState* state = find(id);
    if (!state || state->text == text)
        return;
    state->text = std::string(text);
    notify(DialogChange::Text, id);
}

void Dialog::setTextLimit(int id, int limit) {
    if (ControlState* state = find(id)) {
        state->textLimit = std::max(limit, 0);
        notify(DialogChange::TextLimit, id);
    }
}

void Dialog::enable(int id, bool on) {
    ControlState* state = find(id);
    if (!state || state->enabled == on)
        return;
    state->enabled = on;
    notify(DialogChange::Enabled, id);
}

bool Dialog::isEnabled(int id) const {
    const ControlState* state = control(id);
    return state && state->enabled;
}

void Dialog::show(int id, bool on) {
    ControlState* state = find(id);
    if (!state || state->visible == on)
        return;
    state->visible = on;
    notify(DialogChange::Visible, id);
}

bool Dialog::isVisible(int id) const {
    const ControlState* state = control(id);
    return state && state->visible;
}

void Dialog::moveControl(int id, const Rect& rect) {
    if (ControlState* state = find(id)) {
        state->rect = rect;
        notify(DialogChange::Geometry, id);
    }
}

Rect Dialog::controlRect(int id) const {
    const ControlState* state = control(id);
    return state ? state->rect : Rect{};
}

void Dialog::setChecked(int id, bool on) {
    ControlState* state = find(id);
    if (!state || state->checked == on)
        return;
    state->checked = on;
    notify(DialogChange::Checked, id);
}

bool Dialog::isChecked(int id) const {
    const ControlState* state = control(id);
    return state && state->checked;
}

void Dialog::checkRadioButton(int firstId, int lastId, int checkId) {
    for (int id = firstId; id <= lastId; ++id)
        setChecked(id, id == checkId);
}

// --- lists ---

void Dialog::insertAt(ControlState& state, int index, std::string_view text) {
    state.items.insert(state.items.begin() + index, ListItem{std::string(text)});
    if (state.current >= index)
        ++state.current;
    notify(DialogChange::Items, state.id());
}

int Dialog::addItem(int id, std::string_view text) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()))
        return -1;
    int index = static_cast<int>(state->items.size());
    if (state->templ.style.sorted) {
        auto place = std::upper_bound(state->items.begin(), state->items.end(), text,
                                      [](std::string_view value, const ListItem& item) {
                                          return compareListText(value, item.text) < 0;
                                      });
        index = static_cast<int>(place - state->items.begin());
    }
    insertAt(*state, index, text);
    return index;
}

int Dialog::insertItem(int id, int index, std::string_view text) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()))
        return -1;
    int count = static_cast<int>(state->items.size());
    if (index < 0)
        index = count;
    if (index > count)
        return -1;
    insertAt(*state, index, text);
    return index;
}

int Dialog::deleteItem(int id, int index) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()) || index < 0 || index >= static_cast<int>(state->items.size()))
        return -1;
    state->items.erase(state->items.begin() + index);
    if (state->current == index)
        state->current = -1;
    else if (state->current > index)
        --state->current;
    int count = static_cast<int>(state->items.size());
    state->top = std::clamp(state->top, 0, std::max(count - 1, 0));
    notify(DialogChange::Items, id);
    return count;
}

void Dialog::resetItems(int id) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()))
        return;
    state->items.clear();
    state->current = -1;
    state->top = 0;
    if (isComboKind(state->kind()))
        state->text.clear();
    notify(DialogChange::Items, id);
}

int Dialog::itemCount(int id) const {
    const ControlState* state = control(id);
    return state && isListKind(state->kind()) ? static_cast<int>(state->items.size()) : -1;
}

std::optional<std::string> Dialog::itemText(int id, int index) const {
    const ControlState* state = control(id);
    if (!state || index < 0 || index >= static_cast<int>(state->items.size()))
        return std::nullopt;
    return state->items[index].text;
}

int Dialog::replaceItem(int id, int index, std::string_view text) {
    ControlState* state = find(id);
    if (!state || index < 0 || index >= static_cast<int>(state->items.size()))
        return -1;
    state->items[index].text = std::string(text);
    if (isComboKind(state->kind()) && state->current == index)
        state->text = std::string(text);
    notify(DialogChange::Items, id);
    return index;
}

int Dialog::currentSelection(int id) const {
    const ControlState* state = control(id);
    return state && isListKind(state->kind()) ? state->current : -1;
}

void Dialog::setCurrentSelection(int id, int index) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()))
        return;
    if (index < 0 || index >= static_cast<int>(state->items.size()))
        index = -1;
    state->current = index;
    if (isComboKind(state->kind()))
        state->text = index < 0 ? std::string{} : state->items[index].text;
    if (index >= 0) {
        int visible = visibleLineCount(id);
        if (index < state->top)
            setTopIndex(id, index);
        else if (index >= state->top + visible)
            setTopIndex(id, index - visible + 1);
    }
    notify(DialogChange::Selection, id);
    if (isComboKind(state->kind()))
        notify(DialogChange::Text, id);
}

bool Dialog::isSelected(int id, int index) const {
    const ControlState* state = control(id);
    if (!state || index < 0 || index >= static_cast<int>(state->items.size()))
        return false;
    return state->templ.style.multipleSelection ? state->items[index].selected : state->current == index;
}

void Dialog::setSelected(int id, int index, bool on) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()))
        return;
    if (!state->templ.style.multipleSelection) {
        if (on)
            setCurrentSelection(id, index);
        else if (state->current == index || index < 0)
            setCurrentSelection(id, -1);
        return;
    }
    for (int i = 0; i < static_cast<int>(state->items.size()); ++i)
        if (index < 0 || i == index)
            state->items[i].selected = on;
    notify(DialogChange::Selection, id);
}

std::vector<int> Dialog::selectedItems(int id) const {
    std::vector<int> out;
    const ControlState* state = control(id);
    if (!state)
        return out;
    for (int i = 0; i < static_cast<int>(state->items.size()); ++i)
        if (isSelected(id, i))
            out.push_back(i);
    return out;
}

int Dialog::topIndex(int id) const {
    const ControlState* state = control(id);
    return state ? state->top : -1;
}

void Dialog::setTopIndex(int id, int index) {
    ControlState* state = find(id);
    if (!state || !isListKind(state->kind()))
        return;
    int top = std::clamp(index, 0, std::max(static_cast<int>(state->items.size()) - 1, 0));
    if (top == state->top)
        return;
    state->top = top;
    notify(DialogChange::TopIndex, id);
}

void Dialog::setTabStops(int id, std::vector<int> dialogUnits) {
    if (ControlState* state = find(id)) {
        state->tabStops = std::move(dialogUnits);
        notify(DialogChange::TabStops, id);
    }
}

namespace {

template <typename Match> int searchFrom(const ControlState* state, int after, Match match) {
    if (!state)
        return -1;
    int count = static_cast<int>(state->items.size());
    int start = after < 0 || after >= count ? 0 : after + 1;
    for (int n = 0; n < count; ++n) {
        int i = (start + n) % count;
        if (match(state->items[i].text))
            return i;
    }
    return -1;
}

} // namespace

int Dialog::findPrefix(int id, int after, std::string_view prefix) const {
    return searchFrom(control(id), after, [&](const std::string& text) { return startsWithNoCase(text, prefix); });
}

int Dialog::findExact(int id, int after, std::string_view text) const {
    return searchFrom(control(id), after, [&](const std::string& item) { return equalNoCase(item, text); });
}

int Dialog::selectPrefix(int id, int after, std::string_view prefix) {
    int index = findPrefix(id, after, prefix);
    if (index >= 0)
        setCurrentSelection(id, index);
    return index;
}

Rect Dialog::itemRect(int id, int index) const {
    const ControlState* state = control(id);
    if (!state)
        return {};
    int top = (index - state->top) * kListItemHeight;
    return {0, top, state->rect.width(), top + kListItemHeight};
}

int Dialog::visibleLineCount(int id) const {
    const ControlState* state = control(id);
    if (!state)
        return 0;
    if (isComboKind(state->kind()))
        return std::max(static_cast<int>(state->items.size()), 1);
    return std::max(state->rect.height() / kListItemHeight, 1);
}

// --- focus ---

void Dialog::setFocus(int id) {
    const ControlState* target = control(id);
    if (!target || !takesFocus(target->kind()) || id == focus_)
        return;
    int old = focus_;
    focus_ = id;
    notify(DialogChange::Focus, id);
    const ControlState* previous = control(old);
    if (previous && reportsFocus(previous->kind()))
        commandFrom(old, Notification::KillFocus);
    // The kill-focus handler may have moved the focus elsewhere or ended the dialog.
    if (focus_ == id && !ended_ && reportsFocus(target->kind()))
        commandFrom(id, Notification::SetFocus);
}

void Dialog::setDefaultButton(int id) {
    if (defaultButton_ == id)
        return;
    defaultButton_ = id;
    notify(DialogChange::DefaultButton, id);
}

// --- user actions ---

ActionResult Dialog::takesInput() const {
    if (ended_)
        return ActionResult::failure("the dialog " + templ_.name + " has ended");
    if (!windowEnabled_)
        return ActionResult::failure("the dialog " + templ_.name + " is disabled");
    return ActionResult::success();
}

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
    const ControlState* state = control(id);
    if (takesFocus(state->kind()))
        setFocus(id);
    state = control(id);
    return !ended_ && state->enabled && state->visible && (focus_ == id || !takesFocus(state->kind()));
}

int Dialog::groupStart(int index) const {
    while (index > 0 && !controls_[index].templ.style.group)
        --index;
    return index;
}

int Dialog::groupEnd(int index) const {
    int last = static_cast<int>(controls_.size());
    ++index;
    while (index < last && !controls_[index].templ.style.group)
        ++index;
    return index;
}

ActionResult Dialog::userClick(int id) {
    const ControlState* state = nullptr;
    if (auto result = usable(id, state); !result.ok())
        return result;
    bool clickable = isButtonKind(state->kind()) || (isStaticKind(state->kind()) && state->templ.style.notify);
    if (!clickable)
        return ActionResult::failure(idText(id) + " cannot be clicked");
    if (!focusFor(id))
        return ActionResult::success();
    if (state->templ.style.autoCheck) {
        if (state->kind() == ControlKind::CheckBox) {
            setChecked(id, !state->checked);
        } else if (state->kind() == ControlKind::RadioButton) {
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
    const ControlState* state = nullptr;
    if (auto result = usable(id, state); !result.ok())
        return result;
    if (state->kind() != ControlKind::Edit && state->kind() != ControlKind::ComboDropDown)
        return ActionResult::failure(idText(id) + " takes no typing");
    if (state->templ.style.readOnly)
        return ActionResult::failure(idText(id) + " is read-only");
    if (!focusFor(id))
        return ActionResult::success();
    std::string typed = state->templ.style.upperCase ? toUpperLatin(text) : std::string(text);
    // Keys beyond the limit are refused, so the text stops at the limit.
    if (state->textLimit > 0)
        typed = firstCharacters(typed, static_cast<std::size_t>(state->textLimit));
    if (typed == state->text)
        return ActionResult::success();
    find(id)->text = typed;
    notify(DialogChange::Text, id);
    commandFrom(id, Notification::EditChange);
    return ActionResult::success();
}

ActionResult Dialog::userSelect(int id, int index) {
    const ControlState* state = nullptr;
    if (auto result = usable(id, state); !result.ok())
        return result;
    if (!isListKind(state->kind()))
        return ActionResult::failure(idText(id) + " has no items");
    if (index < 0 || index >= static_cast<int>(state->items.size()))
        return ActionResult::failure("no item " + std::to_string(index) + " in " + idText(id));
    if (!focusFor(id))
        return ActionResult::success();
    if (index >= static_cast<int>(state->items.size()))
        return ActionResult::failure("item " + std::to_string(index) + " of " + idText(id) + " went away");
    if (state->templ.style.multipleSelection) {
        setSelected(id, index, !state->items[index].selected);
        find(id)->current = index;
    } else {
        setCurrentSelection(id, index);
    }
    commandFrom(id, Notification::SelChange);
    return ActionResult::success();
}

ActionResult Dialog::userDoubleClick(int id) {
    const ControlState* state = nullptr;
    if (auto result = usable(id, state); !result.ok())
        return result;
    if (state->kind() != ControlKind::ListBox)
        return ActionResult::failure(idText(id) + " is not a list box");
    if (state->current < 0)
        return ActionResult::failure("no line selected in " + idText(id));
    if (!focusFor(id))
        return ActionResult::success();
    commandFrom(id, Notification::DoubleClicked);
    return ActionResult::success();
}

ActionResult Dialog::userCheck(int id, bool on) {
    const ControlState* state = nullptr;
    if (auto result = usable(id, state); !result.ok())
        return result;
    if (state->kind() != ControlKind::CheckBox && state->kind() != ControlKind::RadioButton)
        return ActionResult::failure(idText(id) + " is neither a check box nor a radio button");
    if (state->kind() == ControlKind::RadioButton && !on)
        return ActionResult::failure(idText(id) + ": a radio button is cleared by checking another");
    if (state->checked == on) {
        focusFor(id);
        return ActionResult::success();
    }
    if (auto result = userClick(id); !result.ok())
        return result;
    const ControlState* after = control(id);
    if (!ended_ && after && after->checked != on && focus_ == id)
        return ActionResult::failure(idText(id) + " did not change its check mark");
    return ActionResult::success();
}

ActionResult Dialog::userFocus(int id) {
    const ControlState* state = nullptr;
    if (auto result = usable(id, state); !result.ok())
        return result;
    if (!takesFocus(state->kind()))
        return ActionResult::failure(idText(id) + " cannot take the focus");
    setFocus(id);
    return ActionResult::success();
}

ActionResult Dialog::userScroll(int id, int top) {
    const ControlState* state = nullptr;
    if (auto result = usable(id, state); !result.ok())
        return result;
    if (!isListKind(state->kind()))
        return ActionResult::failure(idText(id) + " has no lines");
    if (top < 0 || top >= static_cast<int>(state->items.size()))
        return ActionResult::failure("no item " + std::to_string(top) + " in " + idText(id));
    setTopIndex(id, top);
    return ActionResult::success();
}

ActionResult Dialog::userKey(const Key& key) {
    if (auto result = takesInput(); !result.ok())
        return result;
    bool plain = !key.ctrl && !key.alt;
    if (plain && !key.shift && (key.code == KeyCode::Enter || key.code == KeyCode::Escape)) {
        int id = kIdCancel;
        if (key.code == KeyCode::Enter) {
            const ControlState* button = control(defaultButton_);
            id = button && button->enabled && button->visible ? defaultButton_ : kIdOk;
        }
        // A disabled or hidden button of that id swallows the key, as the old dialog manager did.
        if (const ControlState* target = control(id); target && (!target->enabled || !target->visible))
            return ActionResult::success();
        commandFrom(id, Notification::Clicked);
        return ActionResult::success();
    }
    if (plain && key.code == KeyCode::Tab) {
        int count = static_cast<int>(controls_.size());
        int at = 0;
        while (at < count && controls_[at].id() != focus_)
            ++at;
        for (int n = 1; n <= count; ++n) {
            int i = key.shift ? ((at - n) % count + count) % count : (at + n) % count;
            const ControlState& candidate = controls_[i];
            if (candidate.templ.style.tabStop && candidate.enabled && candidate.visible &&
                takesFocus(candidate.kind())) {
                setFocus(candidate.id());
                break;
            }
        }
        return ActionResult::success();
    }
    if (key.alt && !key.ctrl && key.code == KeyCode::Letter)
        return mnemonic(key.character);
    return ActionResult::failure("the dialog takes no key " + keyText(key));
}

namespace {

// The letter after the first single '&' of a control text, in upper case; 0 when there is none.
char mnemonicOf(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        char c = text[i + 1];
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return 0;
}

} // namespace

// Alt+letter: a button with that mnemonic is clicked; a label with it gives the focus to the next control.
ActionResult Dialog::mnemonic(char letter) {
    int count = static_cast<int>(controls_.size());
    for (int i = 0; i < count; ++i) {
        const ControlState& state = controls_[i];
        if (!state.enabled || !state.visible || isListKind(state.kind()) || state.kind() == ControlKind::Edit ||
            mnemonicOf(state.text) != letter)
            continue;
        if (isButtonKind(state.kind()))
            return userClick(state.id());
        for (int next = i + 1; next < count; ++next) {
            const ControlState& target = controls_[next];
            if (target.enabled && target.visible && takesFocus(target.kind()))
                return userFocus(target.id());
        }
    }
    return ActionResult::failure(std::string("no control with the mnemonic ") + letter);
}

ActionResult Dialog::userClose() {
    if (auto result = takesInput(); !result.ok())
        return result;
    if (!templ_.style.systemMenu)
        return ActionResult::failure("the dialog " + templ_.name + " has no close command");
    if (!send(Message::close()))
        commandFrom(kIdCancel, Notification::Clicked);
    return ActionResult::success();
}

} // namespace platform
