/*
 * Plays script actions into the Qt widgets, mostly as mouse and key events. A dialog action asks
 * the model whether it is allowed, passes through reach or reachWindow to find a visible,
 * unblocked window and control, and then sends its events; main window actions are prepared by
 * reachMain in a similar way. The events can run the program's handlers before they return, so a
 * dialog can end or move its focus in the middle of an action. Steps that follow such an event
 * therefore ask the model again, and an interruption of this kind counts as success.
 */
#include "platform/qt/qt_script_input.h"

#include "platform/qt/dialog_widget.h"
#include "platform/qt/list_box_view.h"
#include "platform/qt/main_window_widget.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_keys.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace platform::qt {
namespace {

std::string idText(int id) {
    return "control " + std::to_string(id);
}

// Asked again after events that can start program code: false once the dialog has ended or its
// focus is on another control, when further input would land in the wrong place.
bool stillOn(const Dialog& dialog, int id) {
    return !dialog.ended() && dialog.focus() == id;
}

// The widget that takes the typed characters of an edit or editable combo box.
QWidget* typingTarget(QWidget* widget) {
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->lineEdit();
    return widget;
}

// One typed character: a key with its text, or, for what no key gives (a tab in a line, control characters),
// the text committed as an input method does.
void typeCharacter(QWidget& target, QChar c) {
    if (c == u'\r' || c == u'\n') {
        QTest::keyClick(&target, Qt::Key_Return);
        return;
    }
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QApplication::sendEvent(&target, &commit);
        return;
    }
    // Qt's key codes for the letters A to Z equal their upper-case character codes, so 'a' is sent
    // as key 0x41 with the text "a", and 'A' as the same key with Shift. Where the key is
    // Key_unknown, only the text tells the widget what was typed.
    const QChar upper = c.toUpper();
    const bool letter = upper.unicode() >= u'A' && upper.unicode() <= u'Z';
    const Qt::Key key = letter                ? static_cast<Qt::Key>(upper.unicode())
                        : c.unicode() <= 0xFF ? static_cast<Qt::Key>(upper.unicode())
                                              : Qt::Key_unknown;
    const Qt::KeyboardModifiers mods = letter && c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::sendKeyEvent(QTest::Click, &target, key, QString(c), mods);
}

QPoint lineCentre(const ListBoxView& list, int top, int line) {
    return {list.viewport()->width() / 2, (line - top) * kListItemHeight + kListItemHeight / 2};
}

} // namespace

// The order of the tests decides which error a script sees: the model's refusal comes before a
// missing window, and that before a blocked one. The caller may use target.window only after
// success.
ActionResult QtScriptInput::reachWindow(const ActionResult& allowed, const Dialog& dialog, Target& target) const {
    if (!allowed.ok())
        return allowed; // the model's own refusal, as the headless host gives it
    target.window = host_.widgetOf(&dialog);
    if (!target.window || !target.window->isVisible())
        return ActionResult::failure("the dialog " + dialog.name() + " is not on the screen");
    if (target.window->blocked())
        return ActionResult::failure("the dialog " + dialog.name() + " is blocked by another window");
    QApplication::setActiveWindow(target.window); // where a user's click would bring it first
    return ActionResult::success();
}

ActionResult QtScriptInput::reach(const ActionResult& allowed, const Dialog& dialog, int id, Target& target) const {
    if (auto result = reachWindow(allowed, dialog, target); !result.ok())
        return result;
    target.widget = target.window->controlWidget(id);
    if (!target.widget || !target.widget->isVisible())
        return ActionResult::failure(idText(id) + " is not shown on the screen");
    if (!target.widget->isEnabled())
        return ActionResult::failure(idText(id) + " is greyed on the screen");
    return ActionResult::success();
}

// The focus as a label's mnemonic gives it; where Qt already had it without the model knowing, the model is
// told directly.
ActionResult QtScriptInput::focusControl(Dialog& dialog, int id, QWidget& widget) {
    if (dialog.focus() == id)
        return ActionResult::success();
    // setFocus on a widget that already has the focus sends no focus event, so the model would not
    // hear of it. syncAll then brings the widgets in line with the model.
    if (widget.hasFocus()) {
        dialog.userFocus(id);
        host_.widgetOf(&dialog)->syncAll();
        return ActionResult::success();
    }
    widget.setFocus(Qt::ShortcutFocusReason);
    return ActionResult::success();
}

// Scrolls a list with its scroll bar until the line is in sight, as a user does before clicking it.
ActionResult QtScriptInput::bringIntoView(Dialog& dialog, int id, int line, const Target& target) {
    auto* list = qobject_cast<ListBoxView*>(target.widget);
    if (!list || dialog.lineInView(id, line))
        return ActionResult::success();
    const int top = dialog.topIndex(id);
    const int wanted = line < top ? line : line - dialog.visibleLineCount(id) + 1;
    list->verticalScrollBar()->setValue(wanted);
    // The scroll bar limits the value to its range, so the model is asked whether the line really
    // came into view. A dialog that ended meanwhile is no failure.
    if (!dialog.ended() && !dialog.lineInView(id, line))
        return ActionResult::failure("line " + std::to_string(line) + " of " + idText(id) + " stays out of sight");
    return ActionResult::success();
}

ActionResult QtScriptInput::click(Dialog& dialog, int id) {
    Target target;
    if (auto result = reach(dialog.canClick(id), dialog, id, target); !result.ok())
        return result;
    QTest::mouseClick(target.widget, Qt::LeftButton, {}, target.widget->rect().center());
    return ActionResult::success();
}

ActionResult QtScriptInput::type(Dialog& dialog, int id, std::string_view text) {
    Target target;
    if (auto result = reach(dialog.canType(id), dialog, id, target); !result.ok())
        return result;
    QWidget* typing = typingTarget(target.widget);
    QWidget* clicked = typing;
    // A QPlainTextEdit takes mouse events on its viewport but keys on itself, so the click and the
    // typing go to different widgets.
    if (auto* editor = qobject_cast<QPlainTextEdit*>(typing))
        clicked = editor->viewport();
    QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked->rect().center());
    if (!stillOn(dialog, id))
        return ActionResult::success();                      // the program took the focus back
    QTest::keyClick(typing, Qt::Key_A, Qt::ControlModifier); // the whole text, so that typing replaces it
    const QString typed = toQString(text);
    // Empty text types nothing that would replace the selection, so Delete clears the field; a
    // field already empty gets no key.
    if (typed.isEmpty() && !dialog.text(id).empty())
        QTest::keyClick(typing, Qt::Key_Delete);
    // Each character can make the program end the dialog or move the focus; the rest of the text
    // is then dropped.
    for (qsizetype i = 0; i < typed.size() && stillOn(dialog, id); ++i) {
        // A CR LF pair is one line end: "a\r\nb" sends a, one Return, then b.
        if (typed[i] == u'\r' && i + 1 < typed.size() && typed[i + 1] == u'\n')
            ++i;
        typeCharacter(*typing, typed[i]);
    }
    return ActionResult::success();
}

ActionResult QtScriptInput::select(Dialog& dialog, int id, int index) {
    Target target;
    if (auto result = reach(dialog.canSelect(id, index), dialog, id, target); !result.ok())
        return result;
    if (auto* combo = qobject_cast<QComboBox*>(target.widget)) {
        // Open the drop-down with the mouse, then take the line in it.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect arrow =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
        QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
        QAbstractItemView* view = combo->view();
        // Opening the list can itself start program code. If that took the focus or ended the
        // dialog, the popup is closed and nothing is chosen.
        if (!stillOn(dialog, id) || !view->isVisible()) {
            combo->hidePopup();
            return ActionResult::success();
        }
        view->setCurrentIndex(combo->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
        return ActionResult::success();
    }
    // Where the scrolling ended the dialog, the success result is returned here, before the list
    // is touched again.
    if (auto result = bringIntoView(dialog, id, index, target); !result.ok() || dialog.ended())
        return result;
    // The cast is unchecked, so whatever canSelect lets through besides combo boxes must be shown
    // by a ListBoxView. topIndex is read after the scrolling, which may have changed it.
    auto* list = static_cast<ListBoxView*>(target.widget);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, lineCentre(*list, dialog.topIndex(id), index));
    return ActionResult::success();
}

ActionResult QtScriptInput::doubleClick(Dialog& dialog, int id) {
    Target target;
    if (auto result = reach(dialog.canDoubleClick(id), dialog, id, target); !result.ok())
        return result;
    // The script names no line, so the double click goes to the selected one, which may first have
    // to be scrolled into view.
    const int line = dialog.currentSelection(id);
    if (auto result = bringIntoView(dialog, id, line, target); !result.ok() || dialog.ended())
        return result;
    auto* list = static_cast<ListBoxView*>(target.widget);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, lineCentre(*list, dialog.topIndex(id), line));
    return ActionResult::success();
}

ActionResult QtScriptInput::check(Dialog& dialog, int id, bool on) {
    Target target;
    if (auto result = reach(dialog.canCheck(id, on), dialog, id, target); !result.ok())
        return result;
    // A click on a check box already in the wanted state would flip it, so only the focus moves.
    if (dialog.isChecked(id) == on)
        return focusControl(dialog, id, *target.widget);
    QTest::mouseClick(target.widget, Qt::LeftButton, {}, target.widget->rect().center());
    return dialog.checkOutcome(id, on);
}

ActionResult QtScriptInput::focus(Dialog& dialog, int id) {
    Target target;
    if (auto result = reach(dialog.canFocus(id), dialog, id, target); !result.ok())
        return result;
    return focusControl(dialog, id, *target.widget);
}

ActionResult QtScriptInput::scroll(Dialog& dialog, int id, int top) {
    Target target;
    if (auto result = reach(dialog.canScroll(id, top), dialog, id, target); !result.ok())
        return result;
    if (auto* list = qobject_cast<ListBoxView*>(target.widget))
        list->verticalScrollBar()->setValue(top);
    else
        dialog.userScroll(id, top); // a closed combo box shows no lines to scroll
    return ActionResult::success();
}

ActionResult QtScriptInput::key(Dialog& dialog, const Key& key) {
    Target target;
    if (auto result = reachWindow(dialog.canKey(key), dialog, target); !result.ok())
        return result;
    // Alt+F4 is normally handled by the window system, which key events sent straight to a widget
    // do not reach.
    if (key.alt && key.code == KeyCode::F4) {
        target.window->close(); // the window's close command
        return ActionResult::success();
    }
    // The model decides which control gets the key; when its widget is missing, hidden or
    // disabled, the window itself takes it.
    QWidget* focused = target.window->controlWidget(dialog.focus());
    QWidget* receiver = focused && focused->isVisible() && focused->isEnabled() ? focused : target.window;
    QTest::keyClick(typingTarget(receiver), qtKeyOf(key), qtModifiersOf(key));
    return ActionResult::success();
}

ActionResult QtScriptInput::close(Dialog& dialog) {
    Target target;
    if (auto result = reachWindow(dialog.canClose(), dialog, target); !result.ok())
        return result;
    target.window->close();
    return ActionResult::success();
}

namespace {

// The main window ready for input, once the model allows the action.
ActionResult reachMain(const ActionResult& allowed, QtHost& host, MainWindowWidget*& widget) {
    if (!allowed.ok())
        return allowed;
    widget = host.mainWindowWidget();
    if (!widget || !widget->isVisible())
        return ActionResult::failure("the main window is not on the screen");
    QApplication::setActiveWindow(widget);
    return ActionResult::success();
}

} // namespace

ActionResult QtScriptInput::menu(MainWindow& window, int id) {
    MainWindowWidget* widget = nullptr;
    if (auto result = reachMain(window.canMenu(id), host_, widget); !result.ok())
        return result;
    // The model has allowed the item, but the menu on the screen can still lack it or show it
    // greyed.
    QAction* entry = widget->action(id);
    if (!entry || !entry->isEnabled())
        return ActionResult::failure("menu item " + std::to_string(id) + " is greyed on the screen");
    entry->trigger();
    return ActionResult::success();
}

ActionResult QtScriptInput::key(MainWindow& window, const Key& key) {
    MainWindowWidget* widget = nullptr;
    if (auto result = reachMain(window.canKey(key), host_, widget); !result.ok())
        return result;
    QTest::keyClick(widget->client(), qtKeyOf(key), qtModifiersOf(key));
    return ActionResult::success();
}

ActionResult QtScriptInput::close(MainWindow& window) {
    MainWindowWidget* widget = nullptr;
    if (auto result = reachMain(window.canClose(), host_, widget); !result.ok())
        return result;
    widget->close();
    return ActionResult::success();
}

// Empty when the dialog has no widget, as in shownLine.
std::string QtScriptInput::shownControl(const Dialog& dialog, std::size_t index) const {
    const DialogWidget* window = host_.widgetOf(&dialog);
    return window ? window->shownState(index) : std::string{};
}

std::string QtScriptInput::shownLine(const Dialog& dialog, std::size_t index, int line) const {
    const DialogWidget* window = host_.widgetOf(&dialog);
    return window && window->lineOverflows(index, line) ? " overflow" : "";
}

} // namespace platform::qt
