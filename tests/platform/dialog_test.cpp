/*
 * Drives a dialog on a headless model host: program calls such as setText or addItem and user
 * actions such as userType or userClick go in, and the tests read back the dialog's state, the
 * error text of a refused action or the log of what the procedure was told. DialogTest's tests
 * share a set of controls from testTemplate, which open() turns into a started dialog with an
 * empty log. Within a test the steps work on the state the previous ones left, so their order
 * matters. The tests behind the fixture's build small dialogs or templates of their own, for
 * painting, template checks and unit conversion.
 */
#include "model_fixture.h"

#include "platform/headless/recording_surface.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace platform;
using platform::test::MessageLog;
using platform::test::ModelHost;

namespace {

// The tests lean on the ids, the styles and the order of these controls. Tab and the search for
// the control behind a label go by that order, so a new control in the middle can change what
// those tests expect. The designated style fields must stay in the order in which ControlStyle
// declares them, or the code does not compile.
DialogTemplate testTemplate() {
    DialogTemplate t{"TEST", "Test dialog", 10, 10, 200, 150, "Helv", 8, {}, {}};
    // Controls share one place and width, since the user actions address them by id and not by
    // position. The text limit is the last value; 0 is what controls without a limit carry.
    auto add = [&](int id, ControlKind kind, std::string text, ControlStyle style = {}, int limit = 0, int cy = 12) {
        t.controls.push_back({id, kind, std::move(text), 5, 5, 80, cy, style, limit});
    };
    add(101, ControlKind::Edit, "", {.tabStop = true}, 24);
    add(102, ControlKind::Edit, "", {.upperCase = true, .tabStop = true});
    add(103, ControlKind::Edit, "", {.password = true, .tabStop = true}, 3);
    // The scrolling tests count on this height: with three lines in view, seven items give 7 - 3 =
    // 4 as the last possible first line.
    add(104, ControlKind::ListBox, "", {.sorted = true, .tabStop = true}, 0, 31); // 3 lines inside the border
    add(105, ControlKind::ComboDropDownList, "", {.tabStop = true});
    add(106, ControlKind::ComboDropDown, "", {.tabStop = true}, 2);
    add(107, ControlKind::CheckBox, "Check", {.tabStop = true, .autoCheck = true, .group = true});
    // The group flag starts a radio group that runs to the next control with the flag: 108 and 109
    // belong together, while 110 starts a group of its own.
    add(108, ControlKind::RadioButton, "A", {.autoCheck = true, .group = true});
    add(109, ControlKind::RadioButton, "B", {.autoCheck = true});
    add(110, ControlKind::RadioButton, "C", {.autoCheck = true, .group = true});
    add(kIdOk, ControlKind::DefPushButton, "OK", {.tabStop = true, .group = true});
    add(kIdCancel, ControlKind::PushButton, "Abbrechen", {.tabStop = true});
    add(111, ControlKind::PushButton, "Disabled", {.disabled = true});
    add(112, ControlKind::PushButton, "Hidden", {.hidden = true});
    add(113, ControlKind::ListBox, "", {.multipleSelection = true});
    add(114, ControlKind::StaticLeft, "Label");
    add(115, ControlKind::PushButton, "Sichern");
    add(116, ControlKind::ListBox, "");
    return t;
}

// Members are destroyed in reverse order, so the dialog goes before the log and the host it was
// built with. Keep it declared last.
class DialogTest : public ::testing::Test {
protected:
    ModelHost model;
    MessageLog log;
    std::unique_ptr<Dialog> dialog;

    // An empty procedure means the log's own; a test that passes one gets no entries in the log.
    // The log is cleared after start(), so that the init message and the first focus do not show
    // up in what a test expects.
    void open(DialogProc proc = {}) {
        dialog = std::make_unique<Dialog>(model.host, testTemplate(), proc ? proc : log.proc());
        dialog->start();
        log.entries.clear();
    }
    // Adds one item after the other, so in a sorted list such as 104 they end up in sorted order
    // and not in the order given here.
    void fill(int id, std::initializer_list<const char*> items) {
        for (const char* item : items)
            dialog->addItem(id, item);
    }
    std::vector<std::string> items(int id) {
        std::vector<std::string> out;
        for (int i = 0; i < dialog->itemCount(id); ++i)
            out.push_back(*dialog->itemText(id, i));
        return out;
    }
};

TEST_F(DialogTest, TypedTextObeysLimitAndUpperCase) {
    open();
    // The cases run on one dialog, and 101 comes twice: 24 times 'q' can only come out if typing
    // replaces the 24 'p' already there, as an append would meet the full limit.
    struct Case {
        int id;
        std::string typed, expected;
    } cases[] = {
        {101, std::string(25, 'p'), std::string(24, 'p')}, // the 25th key is refused
        {101, std::string(24, 'q'), std::string(24, 'q')},
        {103, "ÄÖÜX", "ÄÖÜ"}, // the limit counts characters, not bytes
        {102, "müNchen 1a", "MÜNCHEN 1A"},
        {106, "bGx", "bG"}, // editable combo box
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(dialog->userType(c.id, c.typed).ok());
        EXPECT_EQ(dialog->text(c.id), c.expected) << c.typed;
    }
    // Positions count characters as the limit does: "ÄÖÜ" takes six bytes in UTF-8, yet the caret
    // is at 3.
    EXPECT_EQ(dialog->control(103)->selectionStart, 3); // the caret stands behind the typed text
    dialog->selectText(103);
    EXPECT_EQ(std::pair(dialog->control(103)->selectionStart, dialog->control(103)->selectionEnd), std::pair(0, 3));
    // Program calls put text in as it is, as the old edit control did.
    dialog->setText(101, std::string(30, 'x'));
    // 30 characters stay although the limit of 101 is 24: the limit holds for typing, not for
    // setText.
    EXPECT_EQ(dialog->text(101).size(), 30u);
}

TEST_F(DialogTest, SortedListOrdersCaseInsensitivelyWithAccentsBesideTheirLetter) {
    open();
    std::vector<int> places;
    for (const char* item : {"beta", "Alpha", "Zeta", "ALPHA AG", "Äpfel", "alpha", "Muller", "Müller", "Mz"})
        places.push_back(dialog->addItem(104, item));
    EXPECT_EQ(items(104), (std::vector<std::string>{"Alpha", "alpha", "ALPHA AG", "Äpfel", "beta", "Muller", "Müller",
                                                    "Mz", "Zeta"}));
    // Each place is the index at the moment of adding, not the final one. "beta" goes to 0,
    // "Alpha" before it to 0, "Zeta" to 2, "ALPHA AG" to 1, "Äpfel" to 2; then "alpha" goes to 1,
    // behind the equal "Alpha", and pushes the later ones down.
    EXPECT_EQ(places, (std::vector<int>{0, 0, 2, 1, 2, 1, 5, 6, 7}));

    // Many at once land where one after the other would, behind equal lines already there; the current line
    // stays on its item.
    dialog->resetItems(104);
    fill(104, {"beta", "Alpha"});
    dialog->setCurrentSelection(104, 1);
    dialog->addItems(104, {"Zeta", "ALPHA AG", "Äpfel", "alpha", "Muller", "Müller", "Mz", "BETA"});
    EXPECT_EQ(items(104), (std::vector<std::string>{"Alpha", "alpha", "ALPHA AG", "Äpfel", "beta", "BETA", "Muller",
                                                    "Müller", "Mz", "Zeta"}));
    // "alpha", "ALPHA AG" and "Äpfel" have come in before "beta", which moves it from 1 to 4; the
    // equal "BETA" goes behind it.
    EXPECT_EQ(dialog->currentSelection(104), 4);
    dialog->addItems(116, {"b", "a"}); // an unsorted list keeps the given order
    EXPECT_EQ(items(116), (std::vector<std::string>{"b", "a"}));

    // insertItem never sorts
    EXPECT_EQ(dialog->insertItem(104, 0, "zz"), 0);
    // The index -1 appends: ten sorted items and "zz" make eleven, so "aa" gets index 11.
    EXPECT_EQ(dialog->insertItem(104, -1, "aa"), 11);
    // With twelve items, 12 would be the end; 13 lies beyond it and is refused with -1.
    EXPECT_EQ(dialog->insertItem(104, 13, "bad"), -1);
}

// Many lines at once: the same order as one addItem after the other, and the hosts are told once.
TEST_F(DialogTest, AddingManyItemsAtOnce) {
    open();
    // Adds the comparison's result as 0 or 1, so that changes of other kinds, such as the one of
    // the selection, do not count.
    struct Counter : DialogObserver {
        int items = 0;
        void dialogChanged(Dialog&, DialogChange change, int) override { items += change == DialogChange::Items; }
    } counter;
    dialog->setObserver(&counter);
    dialog->addItem(104, "Mz");
    dialog->setCurrentSelection(104, 0);
    dialog->addItems(104, {"beta", "Alpha", "Zeta", "alpha"});
    EXPECT_EQ(items(104), (std::vector<std::string>{"Alpha", "alpha", "beta", "Mz", "Zeta"}));
    EXPECT_EQ(dialog->currentSelection(104), 3); // the selection stays on its line
    // One notice for the single addItem and one for the four lines together.
    EXPECT_EQ(counter.items, 2);
    // The dialog belongs to the fixture and outlives the local counter, so it must let go of the
    // pointer before the test body ends.
    dialog->setObserver(nullptr);
}

// Sorting many lines at once compares their first bytes as one number and the rest only on a tie: lines with
// long common beginnings, umlauts and case must come out as one addItem after the other places them.
TEST_F(DialogTest, ManyRandomItemsAtOnceSortAsOneAfterTheOther) {
    open();
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(11);
    const std::vector<std::string> pieces = {"a", "A", "\xC3\xA4", "\xC3\x84", "b", "\xC3\xA9", "z", " ", "MUELLERSTRASSE "};
    std::vector<std::string> texts;
    for (int i = 0; i < 400; ++i) {
        // Zero to seven pieces make a text, so empty lines can occur too. Texts that differ only
        // in case count as equal in the sort, and comparing the exact strings later shows whether
        // such lines kept their order.
        std::string text;
        for (int n = static_cast<int>(random() % 8); n > 0; --n)
            text += pieces[random() % pieces.size()];
        texts.push_back(text);
    }
    for (const std::string& text : texts)
        dialog->addItem(104, text);
    // The reference must be copied out before resetItems empties the list for the second way of
    // adding.
    const std::vector<std::string> oneByOne = items(104);
    dialog->resetItems(104);
    dialog->addItems(104, texts);
    EXPECT_EQ(items(104), oneByOne);
}

TEST_F(DialogTest, FindAndSelectByPrefix) {
    open();
    fill(116, {"Alpha", "Beta", "Bravo", "Charlie", "Müller"});
    // With "Beta" at 1 and "Bravo" at 2, a search for "b" after 1 starts at 2 and finds "Bravo";
    // after 2 it starts at 3, finds nothing up to the end and comes round to 1. An empty prefix
    // fits the first line looked at, and an exact search takes the whole text, so "Brav" finds
    // nothing.
    struct Case {
        int after;
        const char* text;
        bool exact;
        int expected;
    } cases[] = {
        {-1, "b", false, 1},  {1, "b", false, 2},    {2, "B", false, 1}, // search starts behind `after` and wraps
        {-1, "x", false, -1}, {-1, "", false, 0},    {-1, "bravo", true, 2}, {-1, "Brav", true, -1},
        {-1, "MÜ", false, 4}, {-1, "Mu", false, -1}, // case-insensitive, but an umlaut is not its base letter
    };
    for (const auto& c : cases) {
        int found = c.exact ? dialog->findExact(116, c.after, c.text) : dialog->findPrefix(116, c.after, c.text);
        EXPECT_EQ(found, c.expected) << c.text << " after " << c.after;
    }
    fill(105, {"AKT Aktie", "AKI Aktienindex", "OPT Optionsschein"});
    EXPECT_EQ(dialog->selectPrefix(105, -1, "OPT"), 2);
    EXPECT_EQ(dialog->currentSelection(105), 2);
    EXPECT_EQ(dialog->text(105), "OPT Optionsschein");
    dialog->setText(105, "aki aktienindex"); // a drop-down list takes only the text of an item
    EXPECT_EQ(dialog->currentSelection(105), 1);
    // No item has this text, so the call changes nothing and the choice made before stays.
    dialog->setText(105, "XYZ");
    EXPECT_EQ(dialog->text(105), "AKI Aktienindex");
}

TEST_F(DialogTest, ListLinesKeepTabsAndHiddenNumbers) {
    open();
    dialog->setTabStops(116, {300});
    // The literal is split because a hex escape takes in all hex digits that follow: written in
    // one piece, the digits 1 and 2 would become part of the escape.
    dialog->addItem(116, "ALPHA\t\x05"
                         "12");
    EXPECT_EQ(dialog->control(116)->tabStops, std::vector<int>{300});
    EXPECT_EQ(*dialog->itemText(116, 0), "ALPHA\t\x05"
                                         "12");
}

TEST_F(DialogTest, SelectionFollowsInsertsAndDeletes) {
    open();
    fill(116, {"a", "b", "c", "d"});
    // The selection stays on "c" as lines move around it: 2 becomes 3 when a line comes in at the
    // top and 2 again when that line goes.
    dialog->setCurrentSelection(116, 2);
    dialog->insertItem(116, 0, "new");
    EXPECT_EQ(dialog->currentSelection(116), 3);
    // deleteItem returns the number of lines left, here four of five.
    EXPECT_EQ(dialog->deleteItem(116, 0), 4);
    EXPECT_EQ(dialog->currentSelection(116), 2);
    // Deleting the selected line itself leaves nothing selected; the selection does not pass to a
    // neighbour.
    dialog->deleteItem(116, 2);
    EXPECT_EQ(dialog->currentSelection(116), -1);
    EXPECT_EQ(dialog->deleteItem(116, 7), -1);
}

TEST_F(DialogTest, SelectingALineBelowTheVisibleOnesScrollsIt) {
    open();
    fill(104, {"a", "b", "c", "d", "e", "f", "g"});
    ASSERT_EQ(dialog->visibleLineCount(104), 3);
    dialog->setCurrentSelection(104, 5);
    EXPECT_EQ(dialog->topIndex(104), 3);
    dialog->setCurrentSelection(104, 1);
    // A line above the view becomes the first one.
    EXPECT_EQ(dialog->topIndex(104), 1);
    ASSERT_TRUE(dialog->userScroll(104, 4).ok());
    EXPECT_EQ(dialog->itemRect(104, 5).top, kListItemHeight);
}

// The user's scrolling tells the procedure (editors placed over a line go with it); the last line stays at the
// bottom, so the top goes no further than the last full page.
TEST_F(DialogTest, ScrollingReportsAChangeOfTheFirstLineAndStopsAtTheLastPage) {
    open();
    fill(104, {"a", "b", "c", "d", "e", "f", "g"});
    ASSERT_TRUE(dialog->userScroll(104, 6).ok());
    EXPECT_EQ(dialog->topIndex(104), 4);
    EXPECT_TRUE(dialog->lineInView(104, 6));
    EXPECT_FALSE(dialog->lineInView(104, 3));
    ASSERT_TRUE(dialog->userScroll(104, 5).ok()); // already as far as it goes: no news
    ASSERT_TRUE(dialog->userScroll(104, 1).ok());
    EXPECT_EQ(log.entries, (std::vector<std::string>{"scroll 104", "scroll 104"}));
    ASSERT_TRUE(dialog->userScroll(104, 4).ok());
    dialog->deleteItem(104, 0);
    dialog->deleteItem(104, 0);
    // Deleting lines pulls the first line back as well: it was 4 with seven lines and may be at
    // most 5 - 3 = 2 now.
    EXPECT_EQ(dialog->topIndex(104), 2); // five lines left, three shown
}

TEST_F(DialogTest, FocusNotificationsComeInOrder) {
    // Built by hand instead of through open(), which would clear away the very messages checked
    // first.
    dialog = std::make_unique<Dialog>(model.host, testTemplate(), log.proc());
    dialog->start();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"init", "setfocus 101"}));
    log.entries.clear();
    // Filling the list is a program call and leaves no entry in the log, as the expected list
    // below shows.
    fill(104, {"x", "y"});
    ASSERT_TRUE(dialog->userType(102, "a").ok());
    ASSERT_TRUE(dialog->userSelect(104, 1).ok());
    ASSERT_TRUE(dialog->userClick(kIdOk).ok());  // buttons take the focus but report clicks only
    ASSERT_TRUE(dialog->userType(101, "").ok()); // no change, no change notification
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"killfocus 101", "setfocus 102", "change 102", "killfocus 102", "setfocus 104",
                                        "selchange 104", "killfocus 104", "clicked 1", "setfocus 101"}));
    EXPECT_EQ(dialog->focus(), 101);
}

// Tab walks the tab stops and wraps; an edit reached by a key has its text selected, so typing replaces it.
TEST_F(DialogTest, TabMovesBetweenTabStopsAndSelectsTheEditText) {
    open();
    ASSERT_TRUE(dialog->userType(101, "abc").ok());
    ASSERT_TRUE(dialog->userType(102, "xy").ok());
    auto selection = [&](int id) {
        return std::pair(dialog->control(id)->selectionStart, dialog->control(id)->selectionEnd);
    };
    EXPECT_EQ(selection(102), std::pair(2, 2));
    ASSERT_TRUE(dialog->userKey(*parseKey("Tab")).ok());
    EXPECT_EQ(dialog->focus(), 103);
    ASSERT_TRUE(dialog->userKey(*parseKey("Shift+Tab")).ok());
    EXPECT_EQ(dialog->focus(), 102);
    EXPECT_EQ(selection(102), std::pair(0, 2));
    // Cancel is the last tab stop in the template, as the controls behind it lack the style, so
    // the next Tab has to wrap to 101.
    dialog->setFocus(kIdCancel);
    ASSERT_TRUE(dialog->userKey(*parseKey("Tab")).ok());
    EXPECT_EQ(dialog->focus(), 101);
    EXPECT_EQ(selection(101), std::pair(0, 3));
}

TEST_F(DialogTest, ActionIsDroppedWhenKillFocusKeepsTheFocus) {
    // Like a price field that refuses bad input: on losing the focus it takes the focus back.
    std::vector<std::string> seen;
    // Returning false tells the dialog that the message was not handled. The procedure takes the
    // log's place, so clicks are collected in `seen`.
    open([&](Dialog& d, const Message& m) {
        if (m.kind != MessageKind::Command)
            return false;
        if (m.controlId == 101 && m.notification == Notification::KillFocus && d.text(101) == "bad")
            d.setFocus(101);
        if (m.notification == Notification::Clicked)
            seen.push_back("clicked " + std::to_string(m.controlId));
        return true;
    });
    ASSERT_TRUE(dialog->userType(101, "bad").ok());
    // The click first takes the focus from 101, whose KillFocus handler takes it back, and the
    // click is then not delivered. The action still reports ok: a dropped click is no error.
    ASSERT_TRUE(dialog->userClick(115).ok());
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(dialog->focus(), 101);
    ASSERT_TRUE(dialog->userType(101, "good").ok());
    ASSERT_TRUE(dialog->userClick(115).ok());
    EXPECT_EQ(seen, std::vector<std::string>{"clicked 115"});
}

TEST_F(DialogTest, EnterEscapeAndClose) {
    open();
    // The steps build on each other: 115 becomes the default button in the second and is disabled
    // in the third, and it stays disabled, which is why Enter clicks OK again once the focus is
    // back on 101. Cancel is disabled last, since the steps before need it.
    struct Step {
        std::function<void(Dialog&)> prepare;
        const char* key; // nullptr: the close command
        std::vector<std::string> expected;
    } steps[] = {
        {{}, "Enter", {"clicked 1"}},
        {[](Dialog& d) { d.setDefaultButton(115); }, "Enter", {"clicked 115"}},
        {[](Dialog& d) { d.enable(115, false); }, "Enter", {"clicked 1"}},  // a disabled default: OK instead
        {[](Dialog& d) { d.setFocus(kIdCancel); }, "Enter", {"clicked 2"}}, // a focused push button goes first
        {[](Dialog& d) { d.setFocus(101); }, "Enter", {"clicked 1"}},       // away from it: the default again
        {{}, "Escape", {"clicked 2"}},
        {{}, nullptr, {"close", "clicked 2"}}, // unhandled close becomes Cancel
        {{}, "Alt+F4", {"close", "clicked 2"}},
        {[](Dialog& d) { d.enable(kIdCancel, false); }, "Escape", {}},
    };
    for (auto& step : steps) {
        // Some steps have nothing to prepare, and calling an empty std::function throws.
        if (step.prepare)
            step.prepare(*dialog);
        // Cleared after the preparation, because moving the focus there can write entries of its
        // own.
        log.entries.clear();
        auto result = step.key ? dialog->userKey(*parseKey(step.key)) : dialog->userClose();
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(log.entries, step.expected) << (step.key ? step.key : "close");
    }
    // Alt+letter reaches the control whose text marks the letter
    dialog->setText(115, "&Sichern");
    // The third step above left 115 disabled, and Alt+S needs it usable.
    dialog->enable(115, true);
    dialog->setText(114, "&Name:");
    log.entries.clear();
    ASSERT_TRUE(dialog->userKey(*parseKey("Alt+S")).ok());
    // With 115 out of use, the search from label 114 must pass over it and end at 116.
    dialog->enable(115, false);
    ASSERT_TRUE(dialog->userKey(*parseKey("Alt+n")).ok()); // the label passes the focus to the next usable control
    EXPECT_EQ(log.entries, (std::vector<std::string>{"killfocus 101", "clicked 115", "setfocus 116"}));
    EXPECT_EQ(dialog->focus(), 116);
    EXPECT_FALSE(dialog->userKey(*parseKey("Alt+Q")).ok());
    log.handleClose = true;
    log.entries.clear();
    ASSERT_TRUE(dialog->userClose().ok());
    EXPECT_EQ(log.entries, std::vector<std::string>{"close"});
    EXPECT_FALSE(dialog->userKey(*parseKey("F5")).ok());
}

// Where no control has the cancel id, Escape clicks the dialog's way back: "Zurück" or "Abbrechen".
TEST_F(DialogTest, EscapeClicksTheBackButtonWhereNoControlHasTheCancelId) {
    // The added button has the id 150, so the expected click shows whether its text was
    // recognised, with or without the mnemonic mark. Where it is not, or no button is there, the
    // procedure still gets a click with the cancel id 2, although no control bears it.
    struct Case {
        const char* backText; // nullptr: no such button
        bool backEnabled;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"&Zurück", true, {"clicked 150"}},
        {"Abbrechen", true, {"clicked 150"}},
        {"&Zurück", false, {}}, // a disabled way back swallows the key
        {"&Sichern", true, {"clicked 2"}},
        {nullptr, true, {"clicked 2"}},
    };
    for (const Case& c : cases) {
        DialogTemplate templ = testTemplate();
        std::erase_if(templ.controls, [](const ControlTemplate& t) { return t.id == kIdCancel; });
        if (c.backText)
            templ.controls.push_back({150, ControlKind::PushButton, c.backText, 5, 5, 80, 12, {.tabStop = true}});
        // open() always uses the unchanged template, so the dialog for each altered one is made
        // here.
        dialog = std::make_unique<Dialog>(model.host, templ, log.proc());
        dialog->start();
        if (c.backText)
            dialog->enable(150, c.backEnabled);
        log.entries.clear();
        ASSERT_TRUE(dialog->userKey(*parseKey("Escape")).ok());
        EXPECT_EQ(log.entries, c.expected) << (c.backText ? c.backText : "none");
    }
}

TEST_F(DialogTest, ActionsOnUnusableControlsFail) {
    open();
    fill(116, {"only"});
    // The reason is looked for as a part of the error text, so a message may say more than is
    // written here.
    struct Case {
        const char* what;
        std::function<ActionResult(Dialog&)> act;
        const char* reason;
    } cases[] = {
        {"missing", [](Dialog& d) { return d.userClick(999); }, "no control 999"},
        {"disabled", [](Dialog& d) { return d.userClick(111); }, "control 111 is disabled"},
        {"hidden", [](Dialog& d) { return d.userType(112, "x"); }, "control 112 is hidden"},
        {"not an edit", [](Dialog& d) { return d.userType(kIdOk, "x"); }, "control 1 takes no typing"},
        {"drop-down list", [](Dialog& d) { return d.userType(105, "x"); }, "control 105 takes no typing"},
        {"no item", [](Dialog& d) { return d.userSelect(116, 1); }, "no item 1 in control 116"},
        {"static", [](Dialog& d) { return d.userClick(114); }, "control 114 cannot be clicked"},
        {"radio off", [](Dialog& d) { return d.userCheck(108, false); }, "cleared by checking another"},
        {"no line", [](Dialog& d) { return d.userDoubleClick(116); }, "no line selected"},
    };
    for (const auto& c : cases) {
        auto result = c.act(*dialog);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.what << ": " << result.error;
    }
    // The refused actions must fail before the procedure hears of them, and without moving the
    // focus, which would have left entries too.
    EXPECT_TRUE(log.entries.empty());
    dialog->enableWindow(false); // the owner of a print run
    EXPECT_EQ(dialog->userClick(kIdOk).error, "the dialog TEST is disabled");
    EXPECT_FALSE(dialog->userKey(*parseKey("Enter")).ok());
    dialog->enableWindow(true);
    // After its end the dialog takes no more user actions, even though the object still exists.
    dialog->end(4);
    EXPECT_FALSE(dialog->userClick(kIdOk).ok());
}

TEST_F(DialogTest, CheckBoxesAndRadioGroups) {
    open();
    // Checked beforehand, so that the clicks on 108 and 109 can show that they leave the other
    // group alone.
    dialog->setChecked(110, true);
    ASSERT_TRUE(dialog->userClick(108).ok());
    ASSERT_TRUE(dialog->userClick(109).ok());
    EXPECT_FALSE(dialog->isChecked(108));
    EXPECT_TRUE(dialog->isChecked(109));
    EXPECT_TRUE(dialog->isChecked(110)); // another group
    ASSERT_TRUE(dialog->userCheck(107, true).ok());
    ASSERT_TRUE(dialog->userCheck(107, true).ok()); // already on: no second toggle
    EXPECT_TRUE(dialog->isChecked(107));
    ASSERT_TRUE(dialog->userClick(107).ok());
    EXPECT_FALSE(dialog->isChecked(107));
    // Goes by the range of ids and not by groups: 110 is cleared along with 109, although the
    // clicks above did not touch it.
    dialog->checkRadioButton(108, 110, 108);
    EXPECT_EQ(std::vector<bool>({dialog->isChecked(108), dialog->isChecked(109), dialog->isChecked(110)}),
              std::vector<bool>({true, false, false}));
}

TEST_F(DialogTest, MultipleSelectionTogglesMarks) {
    open();
    fill(113, {"a", "b", "c"});
    for (int index : {0, 2, 0})
        ASSERT_TRUE(dialog->userSelect(113, index).ok());
    EXPECT_EQ(dialog->selectedItems(113), std::vector<int>{2});
    // The index -1 stands for all lines.
    dialog->setSelected(113, -1, true);
    EXPECT_EQ(dialog->selectedItems(113), (std::vector<int>{0, 1, 2}));
}

// Arrow keys move the caret of a list where several lines can be marked and leave the marks alone; in other
// lists they select.
TEST_F(DialogTest, CaretMovesWithoutMarking) {
    open();
    fill(113, {"a", "b", "c"});
    fill(116, {"a", "b", "c"});
    ASSERT_TRUE(dialog->userSelect(113, 0).ok());
    log.entries.clear();
    ASSERT_TRUE(dialog->userMoveCaret(113, 2).ok());
    // For this kind of list the current selection is the place of the caret, which may be on a
    // line without a mark.
    EXPECT_EQ(dialog->currentSelection(113), 2);
    EXPECT_EQ(dialog->selectedItems(113), std::vector<int>{0});
    EXPECT_EQ(log.entries, std::vector<std::string>{"selchange 113"});
    ASSERT_TRUE(dialog->userMoveCaret(116, 1).ok());
    EXPECT_EQ(dialog->selectedItems(116), std::vector<int>{1});
    EXPECT_FALSE(dialog->userMoveCaret(113, 3).ok());
}

TEST_F(DialogTest, ObserverSeesUserChanges) {
    struct Recorder : DialogObserver {
        std::vector<std::pair<DialogChange, int>> changes;
        void dialogChanged(Dialog&, DialogChange change, int id) override { changes.emplace_back(change, id); }
    } recorder;
    open();
    // Set after open(), so that what happens during the start is not recorded.
    dialog->setObserver(&recorder);
    ASSERT_TRUE(dialog->userType(102, "x").ok());
    dialog->end(7);
    // The focus comes first, as 102 did not have it; the typing then reports the new text and the
    // moved caret. The end concerns no single control and carries the id 0.
    EXPECT_EQ(recorder.changes, (std::vector<std::pair<DialogChange, int>>{{DialogChange::Focus, 102},
                                                                           {DialogChange::Text, 102},
                                                                           {DialogChange::TextSelection, 102},
                                                                           {DialogChange::Ended, 0}}));
    EXPECT_EQ(dialog->result(), 7);
}

TEST(DialogPaint, ProcedureDrawsOnTheSurfaceWithTheClientRectangle) {
    ModelHost model;
    DialogTemplate t{"FRAME", "", 0, 0, 100, 80, "Helv", 8, {}, {}};
    Dialog dialog(model.host, t, [](Dialog&, const Message& m) {
        if (m.kind != MessageKind::Paint)
            return false;
        // The client rectangle comes with the message, in pixels: 100 x 80 units make 150 x 130,
        // and two pixels less on each side give the rectangle expected below.
        const Rect& c = m.clientRect;
        m.surface->rectangle({c.left + 2, c.top + 2, c.right - 2, c.bottom - 2});
        return true;
    });
    RecordingSurface surface;
    dialog.paint(surface);
    ASSERT_EQ(surface.records().size(), 1u);
    EXPECT_EQ(std::get<ShapeRecord>(surface.records()[0]).rect, (Rect{2, 2, 148, 128}));
}

TEST(DialogTemplate, ProblemsAreFound) {
    // The controls of the test template lie on top of each other, so overlapping is not counted as
    // a problem.
    EXPECT_TRUE(templateProblems(testTemplate()).empty());
    // The dialog is 100 x 50 units: 7 ends at 45 + 10 = 55 and 8 at 95 + 10 = 105, both outside.
    // Two controls may share the id -1, as the labels do, and "&&" is a plain ampersand, so 10 has
    // one mnemonic and no complaint.
    DialogTemplate t{"BAD", "", 0, 0, 100, 50, "Helv", 8, {}, {}};
    t.controls = {
        {-1, ControlKind::StaticLeft, "a", 0, 0, 10, 10},
        {-1, ControlKind::StaticLeft, "b", 0, 10, 10, 10},
        {5, ControlKind::Edit, "", 0, 20, 10, 10},
        {5, ControlKind::PushButton, "", 20, 0, 10, 10},
        {1, ControlKind::DefPushButton, "", 40, 0, 10, 10},
        {2, ControlKind::DefPushButton, "", 60, 0, 10, 10},
        {7, ControlKind::ListBox, "", 0, 45, 10, 10, {}, 25},
        {8, ControlKind::Edit, "", 95, 0, 10, 10},
        {9, ControlKind::PushButton, "&Er&ster Tag", 0, 30, 10, 10},
        {10, ControlKind::PushButton, "&Drag && Drop", 20, 30, 10, 10},
    };
    // The problems come in the order of the controls, and for control 7 the limit before the
    // place.
    EXPECT_EQ(templateProblems(t), (std::vector<std::string>{
                                       "BAD control 5: the id is used twice",
                                       "BAD control 2: a second default button",
                                       "BAD control 7: a text limit on a control that takes no typing",
                                       "BAD control 7: outside the dialog",
                                       "BAD control 8: outside the dialog",
                                       "BAD control 9: more than one mnemonic",
                                   }));
}

TEST(DialogUnits, ConvertThroughFixedBaseUnits) {
    ModelHost model;
    DialogTemplate t{
        "UNITS", "", 4, 8, 100, 80, "Helv", 8, {.centred = true}, {{7, ControlKind::Edit, "", 8, 16, 40, 8}}};
    Dialog dialog(model.host, t, {});
    // Horizontal units count 3/2 pixels and vertical ones 13/8: left 8 * 3/2 = 12, top 16 * 13/8 =
    // 26, right 48 * 3/2 = 72, bottom 24 * 13/8 = 39.
    EXPECT_EQ(dialog.controlRect(7), (Rect{12, 26, 72, 39}));
    // Centring replaces the template's position 4, 8: (1024 - 150) / 2 = 437 and (768 - 130) / 2 =
    // 319.
    dialog.start();
    // 100 x 80 units are 150 x 130 pixels, centred on the 1024 x 768 screen of the headless host
    EXPECT_EQ(dialog.rect(), (Rect{437, 319, 587, 449}));
}

} // namespace
