#pragma once
// A running dialog: the state of its controls and their semantics. Dialog procedures change it through the
// program calls (setText, addItem, ...), which notify the procedure of nothing but focus changes, as with the
// old system's messages to controls; hosts and scripts change it through the user actions (userClick,
// userType, ...), which first move the focus to the control and then notify the procedure as the old system did.

#include "platform/action_result.h"
#include "platform/dialog_template.h"
#include "platform/keys.h"
#include "platform/list_items.h"
#include "platform/message.h"
#include "platform/observer.h"
#include "platform/surface.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Host;

struct ControlState {
    ControlTemplate templ; // id, kind, style as created
    std::string text;      // edit text, button and static caption, combo edit text
    Rect rect;             // pixels, relative to the dialog's client area
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    int textLimit = 0;           // characters; 0 = none
    ListItems items;             // list and combo boxes
    int current = -1;            // selected line (single selection) or caret line (multiple selection); -1 none
    int top = 0;                 // first visible line
    std::vector<int> tabStops;   // list boxes, in dialog units
    int selectionStart = 0;      // edits: selected characters [start, end); start == end is the caret
    int selectionEnd = 0;
    std::optional<FontSpec> font; // a font of its own instead of the dialog's

    int id() const { return templ.id; }
    ControlKind kind() const { return templ.kind; }
};

class Dialog {
public:
    Dialog(Host& host, const DialogTemplate& templ, DialogProc proc, Dialog* owner = nullptr);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Sends Init and gives the focus to the first enabled, visible tab stop unless the procedure set it.
    void start();

    Host& host() const { return *host_; }
    Dialog* owner() const { return owner_; }
    const DialogTemplate& templ() const { return templ_; }
    const std::string& name() const { return templ_.name; }

    void setObserver(DialogObserver* observer) { observer_ = observer; }

    // --- the dialog window ---
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    Rect rect() const { return rect_; } // pixels, relative to the main window's client area
    Rect clientRect() const { return {0, 0, rect_.width(), rect_.height()}; }
    void moveDialog(const Rect& rect);
    // A disabled dialog takes no user input (the owner of a print run); program calls still work.
    void enableWindow(bool on);
    bool windowEnabled() const { return windowEnabled_; }
    void invalidate();
    void paint(Surface& surface); // sends Paint with the client rectangle
    // The part of the dialog's own painting that lies over its controls (a legend drawn across a list), in
    // client pixels; an empty rectangle: none. Hosts paint that part after the controls.
    void paintOverControls(const Rect& area);
    Rect overControls() const { return overControls_; }

    void end(int result);
    bool ended() const { return ended_; }
    int result() const { return result_; }

    // Sends a message to the procedure, as the old system's SendMessage to the dialog did.
    bool send(const Message& message);

    // --- controls (program calls: no notifications) ---
    const ControlState* control(int id) const;
    const std::vector<ControlState>& controls() const { return controls_; }

    std::string text(int id) const;
    void setText(int id, std::string_view text);          // drop-down lists: selects the item with that text
    void setTextLimit(int id, int limit);                 // text already longer stays as it is
    void selectText(int id, int start = 0, int end = -1); // edits; end -1: to the end of the text
    void enable(int id, bool on);
    bool isEnabled(int id) const;
    // Edits: a read-only field shows its text as plainly as any other but takes no typing.
    void setReadOnly(int id, bool on);
    void show(int id, bool on);
    bool isVisible(int id) const;
    void moveControl(int id, const Rect& rect);
    void setControlFont(int id, const FontSpec& font);
    Rect controlRect(int id) const;
    void setChecked(int id, bool on);
    bool isChecked(int id) const;
    void checkRadioButton(int firstId, int lastId, int checkId); // ids firstId..lastId: only checkId checked

    // Lists and combo boxes. Indices are 0-based; -1 means none / at the end, as the old list box had it.
    int addItem(int id, std::string_view text); // sorted lists: at its place; returns the index
    // Many items at once, placed as addItem one after the other would place them, with one notification:
    // long lists fill in one sort instead of one insertion each.
    void addItems(int id, const std::vector<std::string>& texts);
    void addItems(int id, core::TextLines lines); // the lines' block taken over, not copied
    int insertItem(int id, int index, std::string_view text); // at index (-1: end), never sorted
    int deleteItem(int id, int index);                        // returns the remaining count, -1 for a bad index
    void resetItems(int id);
    int itemCount(int id) const;
    std::optional<std::string> itemText(int id, int index) const;
    int replaceItem(int id, int index, std::string_view text); // delete + insert at index, selection kept
    int currentSelection(int id) const;
    void setCurrentSelection(int id, int index); // combo: also sets the edit text; -1 clears
    bool isSelected(int id, int index) const;    // multiple-selection lists: marked; others: current
    void setSelected(int id, int index, bool on);
    std::vector<int> selectedItems(int id) const;
    int topIndex(int id) const;
    void setTopIndex(int id, int index); // the last line stays at the bottom: the top goes no further
    void setTabStops(int id, std::vector<int> dialogUnits);
    int findPrefix(int id, int after, std::string_view prefix) const; // case-insensitive, wraps; -1 none
    int findExact(int id, int after, std::string_view text) const;    // case-insensitive, wraps; -1 none
    int selectPrefix(int id, int after, std::string_view prefix);     // find + select; returns index or -1
    Rect itemRect(int id, int index) const;                           // pixels relative to the list's own client area
    int visibleLineCount(int id) const;                               // whole lines inside the border
    bool lineInView(int id, int index) const;

    // Focus and default button.
    int focus() const { return focus_; } // 0: no control has the focus
    void setFocus(int id);               // kill-focus to the old control, then set-focus to the new one
    int defaultButton() const { return defaultButton_; }
    void setDefaultButton(int id);

    // --- user actions (hosts and scripts) ---
    // Whether a user action can reach its control, with the reason when not; the actions check the same, so a
    // host that turns real input into them can refuse an action up front with the model's own words.
    ActionResult canClick(int id) const;
    ActionResult canType(int id) const;
    ActionResult canSelect(int id, int index) const;
    ActionResult canDoubleClick(int id) const;
    ActionResult canCheck(int id, bool on) const;
    ActionResult canFocus(int id) const;
    ActionResult canScroll(int id, int top) const;
    ActionResult canKey(const Key& key) const;
    ActionResult canClose() const;
    // After a click that should have set the check mark of a check box or radio button: why it did not.
    ActionResult checkOutcome(int id, bool on) const;

    ActionResult userClick(int id);
    ActionResult userType(int id, std::string_view text); // replaces the text; limit and upper case apply
    ActionResult userSelect(int id, int index);           // multiple selection: toggles the mark
    ActionResult userMoveCaret(int id, int index);        // arrow keys: multiple selection moves the caret only
    ActionResult userDoubleClick(int id);                 // the current line of a list box
    ActionResult userCheck(int id, bool on);
    ActionResult userFocus(int id);
    ActionResult userScroll(int id, int top); // reports Scroll when the first visible line changes
    // Enter: default button; Escape: cancel; Tab, Shift+Tab: focus; Alt+F4: close; Alt+letter: the control whose
    // text marks that letter with '&' (a button is clicked, a label passes the focus to the control after it).
    ActionResult userKey(const Key& key);
    ActionResult userClose();

private:
    ControlState* find(int id);
    ActionResult usable(int id, const ControlState*& state) const;
    ActionResult takesInput() const;
    bool focusFor(int id);
    void keyboardFocus(int id);
    ActionResult selectLine(int id, int index, bool mark);
    struct MnemonicTarget {
        const ControlState* control = nullptr;
        bool click = false; // a button is clicked; otherwise the control takes the focus
    };
    ActionResult mnemonic(char letter);
    MnemonicTarget mnemonicTarget(char letter) const;
    void notify(DialogChange change, int id);
    void commandFrom(int id, Notification code);
    void insertAt(ControlState& state, int index, std::string_view text);
    int groupStart(int index) const;
    int groupEnd(int index) const;

    Host* host_;
    DialogTemplate templ_;
    DialogProc proc_;
    Dialog* owner_;
    DialogObserver* observer_ = nullptr;
    std::string caption_;
    Rect rect_{};
    Rect overControls_{};
    std::vector<ControlState> controls_;
    int focus_ = 0;
    int defaultButton_ = 0;
    bool ended_ = false;
    bool windowEnabled_ = true;
    int result_ = 0;
};

} // namespace platform
