/*
 * Holds the state of a dialog and its controls and turns changes into calls of the dialog
 * procedure and the observer. The constructor copies the template into control states; start()
 * centres the dialog, sends the init message and gives the first focus. Setters look the control
 * up by id, ignore unknown ids, store the new value and notify the observer. Messages go to the
 * procedure through send(), which may change the dialog again before it returns, so code after a
 * message checks the state afresh.
 */
#include "platform/dialog.h"

#include "platform/host.h"
#include "platform/text_utf8.h"

#include <algorithm>
#include <string>
#include <utility>

namespace platform {
namespace {

// Position and size are converted separately and then added, so controls of equal size in units
// get equal size in pixels wherever they stand.
Rect unitsToRect(int x, int y, int cx, int cy) {
    int left = unitsToPixelsX(x);
    int top = unitsToPixelsY(y);
    return {left, top, left + unitsToPixelsX(cx), top + unitsToPixelsY(cy)};
}

// Buttons report clicks only; edits, lists and combos also report focus changes.
bool reportsFocus(ControlKind kind) {
    return takesFocus(kind) && !isButtonKind(kind);
}

} // namespace

Dialog::Dialog(Host& host, const DialogTemplate& templ, DialogProc proc, Dialog* owner)
    : host_(&host), templ_(templ), proc_(std::move(proc)), owner_(owner), caption_(templ.caption),
      rect_(unitsToRect(templ.x, templ.y, templ.cx, templ.cy)) {
    controls_.reserve(templ_.controls.size());
    for (const auto& control : templ_.controls) {
        ControlState state;
        state.templ = control;
        // For list kinds the template's text is not taken over; they start with an empty text.
        state.text = isListKind(control.kind) ? std::string{} : control.text;
        state.rect = unitsToRect(control.x, control.y, control.cx, control.cy);
        state.enabled = !control.style.disabled;
        state.visible = !control.style.hidden;
        state.textLimit = control.textLimit;
        // The first default push button in template order wins; id 0 means none has been found
        // yet.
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
        // Placed before the init message, so the handler already sees the centred rectangle. A
        // client width of 800 and a dialog width of 300 give left = 250.
        moveDialog({left, top, left + rect_.width(), top + rect_.height()});
    }
    send(Message::init());
    // The init handler may have set a focus or ended the dialog; either way the default focus must
    // not follow.
    if (focus_ != 0 || ended_)
        return;
    for (const auto& state : controls_)
        if (state.templ.style.tabStop && state.enabled && state.visible && takesFocus(state.kind())) {
            keyboardFocus(state.id());
            return;
        }
}

bool Dialog::send(const Message& message) {
    // Without a procedure a message counts as not handled.
    return proc_ ? proc_(*this, message) : false;
}

void Dialog::notify(DialogChange change, int id) {
    if (observer_)
        observer_->dialogChanged(*this, change, id);
}

void Dialog::commandFrom(int id, Notification code) {
    send(Message::command(id, code));
}

void Dialog::setCaption(std::string caption) {
    caption_ = std::move(caption);
    notify(DialogChange::Caption, 0);
}

void Dialog::moveDialog(const Rect& rect) {
    rect_ = rect;
    notify(DialogChange::DialogGeometry, 0);
}

void Dialog::enableWindow(bool on) {
    // Returning when nothing changes spares the observer a needless notification; several setters
    // below do the same.
    if (windowEnabled_ == on)
        return;
    windowEnabled_ = on;
    notify(DialogChange::WindowEnabled, 0);
}

void Dialog::invalidate() {
    notify(DialogChange::Invalidated, 0);
}

void Dialog::paint(Surface& surface) {
    send(Message::paint(surface, clientRect()));
}

void Dialog::paintOverControls(const Rect& area) {
    // Every empty area becomes the same Rect{}, so going from one empty area to another notifies
    // nobody.
    const Rect wanted = area.width() > 0 && area.height() > 0 ? area : Rect{};
    if (wanted == overControls_)
        return;
    overControls_ = wanted;
    notify(DialogChange::OverControls, 0);
}

void Dialog::end(int result) {
    // The first result stands; ending again changes nothing and notifies nobody.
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

const ControlState* Dialog::control(int id) const {
    return const_cast<Dialog*>(this)->find(id);
}

std::string Dialog::text(int id) const {
    const ControlState* state = control(id);
    return state ? state->text : std::string{};
}

void Dialog::setText(int id, std::string_view text) {
    ControlState* state = find(id);
    if (!state || state->text == text)
        return;
    // A drop-down list shows only its items: the text selects the item that reads so, or nothing changes.
    if (state->kind() == ControlKind::ComboDropDownList) {
        // The search starts from -1, and a text without a matching item leaves the selection as it
        // was.
        if (int index = findExact(id, -1, text); index >= 0)
            setCurrentSelection(id, index);
        return;
    }
    state->text = std::string(text);
    notify(DialogChange::Text, id);
}

void Dialog::setTextLimit(int id, int limit) {
    if (ControlState* state = find(id)) {
        state->textLimit = std::max(limit, 0);
        notify(DialogChange::TextLimit, id);
    }
}

void Dialog::selectText(int id, int start, int end) {
    ControlState* state = find(id);
    if (!state)
        return;
    // Positions count characters as characterCount does, not bytes of the UTF-8 text.
    int length = static_cast<int>(characterCount(state->text));
    state->selectionStart = std::clamp(start, 0, length);
    // A negative end means the end of the text, and an end before the start gives an empty
    // selection: with 5 characters, 2 and -1 select 2 to 5, while 2 and 1 give 2 to 2.
    state->selectionEnd = end < 0 ? length : std::clamp(end, state->selectionStart, length);
    notify(DialogChange::TextSelection, id);
}

void Dialog::enable(int id, bool on) {
    ControlState* state = find(id);
    if (!state || state->enabled == on)
        return;
    state->enabled = on;
    notify(DialogChange::Enabled, id);
}

void Dialog::setReadOnly(int id, bool on) {
    ControlState* state = find(id);
    if (!state || state->kind() != ControlKind::Edit || state->templ.style.readOnly == on)
        return;
    // The flag lives in the control's own copy of the template, and the change is announced as
    // Enabled.
    state->templ.style.readOnly = on;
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

void Dialog::setControlFont(int id, const FontSpec& font) {
    if (ControlState* state = find(id)) {
        state->font = font;
        notify(DialogChange::Font, id);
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
    // Both ends of the id range are included; a checkId outside it clears the whole group.
    for (int id = firstId; id <= lastId; ++id)
        setChecked(id, id == checkId);
}

// --- focus ---

void Dialog::setFocus(int id) {
    const ControlState* target = control(id);
    if (!target || !takesFocus(target->kind()) || id == focus_)
        return;
    int old = focus_;
    // The new focus is stored before the messages go out, so the kill-focus handler already sees
    // it and can replace it by calling setFocus itself.
    focus_ = id;
    notify(DialogChange::Focus, id);
    const ControlState* previous = control(old);
    if (previous && reportsFocus(previous->kind()))
        commandFrom(old, Notification::KillFocus);
    // The kill-focus handler may have moved the focus elsewhere or ended the dialog.
    if (focus_ == id && !ended_ && reportsFocus(target->kind()))
        commandFrom(id, Notification::SetFocus);
}

// Focus given by the dialog manager (first tab stop, Tab, a label's mnemonic) selects an edit's whole text, so
// that typing replaces it.
void Dialog::keyboardFocus(int id) {
    // The id must name an existing control, since its state is read without a check. Handlers run
    // by setFocus can move the focus on, hence the comparison before the text is selected.
    setFocus(id);
    const ControlState* state = control(id);
    bool editable = state->kind() == ControlKind::Edit || state->kind() == ControlKind::ComboDropDown;
    if (editable && focus_ == id && !ended_)
        selectText(id, 0, -1);
}

void Dialog::setDefaultButton(int id) {
    if (defaultButton_ == id)
        return;
    defaultButton_ = id;
    notify(DialogChange::DefaultButton, id);
}

} // namespace platform
