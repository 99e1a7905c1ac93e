#include "qt_fixture.h"

#include "platform/qt/dialog_font.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/list_box_view.h"
#include "platform/qt/qt_host.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace platform;
using platform::qt::DialogWidget;

namespace {

class QtDialogTest : public ::testing::Test {
protected:
    void open(DialogTemplate templ = test::sampleTemplate()) {
        widget.reset(); // a widget of an earlier open observes its dialog until it goes
        dialog = std::make_unique<Dialog>(host, templ, log.proc());
        widget = std::make_unique<DialogWidget>(*dialog, nullptr, [] { return Rect{0, 0, 1024, 768}; });
        dialog->start();
        widget->show();
        QApplication::processEvents();
    }
    template <typename W> W* at(int id) { return qobject_cast<W*>(widget->controlWidget(id)); }
    QImage listImage() {
        widget->syncAll();
        return widget->controlWidget(103)->grab().toImage();
    }

    FixedClock clock{{5, 3, 1993}};
    qt::QtHost host{clock};
    test::CommandLog log;
    std::unique_ptr<Dialog> dialog;
    std::unique_ptr<DialogWidget> widget;
};

} // namespace

TEST_F(QtDialogTest, ControlsSitAtTheirTemplatePlaces) {
    open();
    const DialogTemplate templ = test::sampleTemplate();
    EXPECT_EQ(widget->size(), QSize(unitsToPixelsX(templ.cx), unitsToPixelsY(templ.cy)));
    for (const ControlTemplate& c : templ.controls) {
        const QRect place = widget->controlWidget(c.id)->geometry();
        EXPECT_EQ(place.left(), unitsToPixelsX(c.x)) << c.id;
        EXPECT_EQ(place.top(), unitsToPixelsY(c.y)) << c.id;
        EXPECT_EQ(place.width(), unitsToPixelsX(c.cx)) << c.id;
        if (!isComboKind(c.kind)) // a closed combo is lower than its template, which includes the drop-down
            EXPECT_EQ(place.height(), unitsToPixelsY(c.cy)) << c.id;
        else
            EXPECT_LT(place.height(), unitsToPixelsY(c.cy)) << c.id;
    }
    EXPECT_EQ(at<QLabel>(100)->text(), "Name:");
    EXPECT_EQ(at<QPushButton>(2)->text(), "&Zurück");
    EXPECT_TRUE(at<QPushButton>(1)->isDefault());
    EXPECT_FALSE(at<QPushButton>(2)->isDefault());
}

TEST_F(QtDialogTest, ProgramCallsAreMirroredIntoTheWidgets) {
    open();
    dialog->setText(100, "Kurs:");
    dialog->enable(101, false);
    dialog->setChecked(102, true);
    dialog->show(2, false);
    dialog->addItem(104, "AKT Aktie");
    dialog->addItem(104, "FON Fond");
    dialog->setCurrentSelection(104, 1);
    dialog->moveControl(1, {5, 6, 55, 30});
    dialog->setDefaultButton(2);
    dialog->setCaption("Neu");

    EXPECT_EQ(at<QLabel>(100)->text(), "Kurs:");
    EXPECT_FALSE(at<QLineEdit>(101)->isEnabled());
    EXPECT_TRUE(at<QCheckBox>(102)->isChecked());
    EXPECT_FALSE(at<QPushButton>(2)->isVisible());
    EXPECT_EQ(at<QComboBox>(104)->count(), 2);
    EXPECT_EQ(at<QComboBox>(104)->currentText(), "FON Fond");
    EXPECT_EQ(at<QPushButton>(1)->geometry(), QRect(5, 6, 50, 24));
    EXPECT_FALSE(at<QPushButton>(1)->isDefault());
    EXPECT_TRUE(at<QPushButton>(2)->isDefault());
    EXPECT_EQ(widget->windowTitle(), "Neu");
}

TEST_F(QtDialogTest, TypingGoesThroughTheModelsLimitAndUpperCase) {
    open();
    QLineEdit* edit = at<QLineEdit>(101);
    QTest::keyClicks(edit, "abcdefgh");
    EXPECT_EQ(dialog->text(101), "ABCDE");
    EXPECT_EQ(edit->text(), "ABCDE");
    EXPECT_TRUE(log.has(101, Notification::EditChange));
    EXPECT_EQ(dialog->focus(), 101);
    // A key typed into a full field is refused wherever the caret stands; the end of the text is not pushed out.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(dialog->text(101), "ABCDE");
    EXPECT_EQ(edit->text(), "ABCDE");
    // A longer text the program sets is shown whole.
    dialog->setText(101, "ABCDEFG");
    EXPECT_EQ(edit->text(), "ABCDEFG");
    // Keys typed in the middle stay where the caret is.
    dialog->setText(101, "AB");
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClicks(edit, "xy");
    EXPECT_EQ(dialog->text(101), "XYAB");
}

// A multi-line field refuses a key beyond its limit wherever the caret stands, and keeps the caret in place.
TEST_F(QtDialogTest, MultiLineFieldRefusesKeysBeyondItsLimit) {
    DialogTemplate templ = test::sampleTemplate();
    templ.controls.push_back(test::control(105, ControlKind::Edit, "", 140, 24, 70, 40, {.multiLine = true}, 5));
    open(templ);
    auto* editor = at<QPlainTextEdit>(105);
    editor->setFocus();
    QTest::keyClicks(editor, "ab");
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, "cd");
    EXPECT_EQ(dialog->text(105), "ab\r\nc"); // a line end counts two characters, as the old edit control had it
    editor->moveCursor(QTextCursor::Start);
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClicks(editor, "x");
    EXPECT_EQ(dialog->text(105), "ab\r\nc");
    EXPECT_EQ(editor->toPlainText(), "ab\nc");
    EXPECT_EQ(editor->textCursor().position(), 1);
}

// Coming back to a field with Tab selects its text, so that the keys typed replace it.
TEST_F(QtDialogTest, TypingAfterTabReplacesTheFieldText) {
    open();
    QLineEdit* edit = at<QLineEdit>(101);
    QTest::keyClicks(edit, "abc");
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_EQ(dialog->focus(), 103);
    QTest::keyClick(widget->controlWidget(103), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(dialog->focus(), 101);
    QTest::keyClicks(edit, "xy");
    EXPECT_EQ(dialog->text(101), "XY");
    EXPECT_EQ(edit->text(), "XY");
}

TEST_F(QtDialogTest, ClicksReachTheProcedureAndTheModelDecidesTheMark) {
    open();
    struct Case {
        int id;
        bool checkedAfter;
    };
    // The check box has no automatic toggling: the procedure would have to set the mark, so it stays off.
    for (const Case c : {Case{102, false}, Case{1, false}}) {
        QTest::mouseClick(widget->controlWidget(c.id), Qt::LeftButton);
        EXPECT_TRUE(log.has(c.id, Notification::Clicked)) << c.id;
        EXPECT_EQ(dialog->isChecked(c.id), c.checkedAfter);
    }
    EXPECT_FALSE(at<QCheckBox>(102)->isChecked());
}

TEST_F(QtDialogTest, ClickingAListLineSelectsItInTheModel) {
    open();
    for (const char* text : {"Alpha", "Beta", "Gamma"})
        dialog->addItem(103, text);
    auto* list = static_cast<qt::ListBoxView*>(widget->controlWidget(103));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, kListItemHeight + kListItemHeight / 2));
    EXPECT_EQ(dialog->currentSelection(103), 1);
    EXPECT_TRUE(log.has(103, Notification::SelChange));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(dialog->currentSelection(103), 2);
    EXPECT_EQ(list->lineAt(QPoint(5, 3 * kListItemHeight + 1)), -1);
}

TEST_F(QtDialogTest, ArrowKeysInAMarkingListMoveOnlyTheCaret) {
    DialogTemplate templ = test::sampleTemplate();
    templ.controls.push_back(
        test::control(105, ControlKind::ListBox, "", 140, 24, 70, 60, {.multipleSelection = true}));
    open(templ);
    for (const char* text : {"Alpha", "Beta", "Gamma"})
        dialog->addItem(105, text);
    auto* list = static_cast<qt::ListBoxView*>(widget->controlWidget(105));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, kListItemHeight / 2));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(dialog->selectedItems(105), std::vector<int>{0});
    EXPECT_EQ(dialog->currentSelection(105), 2);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(dialog->selectedItems(105), (std::vector<int>{0, 2}));
}

TEST_F(QtDialogTest, ListRecordNumbersStayOutOfSight) {
    open();
    dialog->setTabStops(103, {60, 2000});
    dialog->addItem(103, "Name\t| 5,00");
    const QImage plain = listImage();
    dialog->resetItems(103);
    dialog->addItem(103, "Name\t| 5,00\t\x05"
                         "123456");
    EXPECT_EQ(listImage(), plain);
}

TEST_F(QtDialogTest, ListTextStartsAtItsTabStop) {
    open();
    dialog->setTabStops(103, {40});
    dialog->addItem(103, "\tXX");
    const QImage image = listImage();
    const int stop = 1 + 2 + unitsToPixelsX(40); // frame, indent, stop
    EXPECT_EQ(test::darkPixels(image, QRect(1, 1, stop - 2, kListItemHeight)), 0);
    EXPECT_GT(test::darkPixels(image, QRect(stop, 1, 20, kListItemHeight)), 5);
}

TEST_F(QtDialogTest, AltLetterGoesToTheModelsMnemonics) {
    open();
    // "&Zurück" on button 2 and "&Merken" on check box 102: the model clicks the control of the letter.
    struct Case {
        Qt::Key key;
        int id;
    };
    for (const Case c : {Case{Qt::Key_Z, 2}, Case{Qt::Key_M, 102}}) {
        QTest::keyClick(widget->controlWidget(101), c.key, Qt::AltModifier);
        EXPECT_TRUE(log.has(c.id, Notification::Clicked)) << c.id;
    }
    EXPECT_EQ(std::count(log.entries.begin(), log.entries.end(), "2:0"), 1); // one click, not two
}

TEST_F(QtDialogTest, LabelsSharingOneIdEachKeepTheirTextAndPlace) {
    DialogTemplate templ = test::sampleTemplate();
    templ.controls.push_back(test::control(-1, ControlKind::StaticLeft, "Erste", 140, 30, 60, 10));
    templ.controls.push_back(test::control(-1, ControlKind::StaticLeft, "Zweite", 140, 50, 60, 10));
    open(templ);
    std::vector<QLabel*> labels;
    for (QLabel* label : widget->findChildren<QLabel*>())
        if (label->text() == "Erste" || label->text() == "Zweite")
            labels.push_back(label);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_NE(labels[0]->geometry().top(), labels[1]->geometry().top());
    EXPECT_TRUE(labels[0]->autoFillBackground()); // labels stand out from a coloured dialog frame
}

TEST_F(QtDialogTest, AControlFontReachesItsWidgetOnly) {
    open();
    dialog->setControlFont(1, FontSpec{"Roman", 24, 0, 900, true, false});
    const QFont font = at<QPushButton>(1)->font();
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(font.weight(), QFont::Black);
    EXPECT_FALSE(at<QPushButton>(2)->font().italic());
}

TEST_F(QtDialogTest, SelectingALineOfAnEmptyListSelectsNothing) {
    open();
    dialog->setCurrentSelection(103, 0);
    dialog->setCurrentSelection(104, 2);
    widget->syncAll();
    EXPECT_EQ(dialog->currentSelection(103), -1);
    EXPECT_EQ(at<QComboBox>(104)->currentIndex(), -1);
}

namespace {

// A procedure that paints the whole client area in the grey of a coloured dialog frame, and a red block over
// the controls where the dialog asks for it.
bool paintsGrey(Dialog& d, const Message& m) {
    if (m.kind != MessageKind::Paint)
        return false;
    m.surface->selectPen({PenStyle::Null, 0, {}});
    m.surface->selectBrush({false, {127, 127, 127}});
    m.surface->rectangle(m.clientRect);
    if (d.overControls().width() > 0) {
        m.surface->selectBrush({false, {255, 0, 0}});
        m.surface->rectangle(d.overControls());
    }
    return true;
}

} // namespace

// A group box is a dark frame whose top line runs through its title, as on the old dialogs; Qt's own frame is
// a faint grey that all but vanishes on a grey dialog.
TEST_F(QtDialogTest, GroupFrameIsDarkAndRunsThroughItsTitle) {
    DialogTemplate templ = test::sampleTemplate();
    templ.controls.push_back(test::control(-5, ControlKind::GroupBox, " Gruppe", 160, 90, 55, 40));
    dialog = std::make_unique<Dialog>(host, templ, paintsGrey);
    widget = std::make_unique<DialogWidget>(*dialog, nullptr, [] { return Rect{0, 0, 1024, 768}; });
    widget->show();
    const QRect group = widget->controlWidget(-5)->geometry();
    const QImage image = widget->grab().toImage();
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 64; };
    int top = group.top();
    while (top < group.bottom() && !dark(group.right() - 3, top))
        ++top;
    const int titleHeight = QFontMetrics(widget->controlWidget(-5)->font()).height();
    EXPECT_LT(top - group.top(), titleHeight) << "the top line lies below the title";
    EXPECT_TRUE(dark(group.left(), group.bottom() - 3));
    EXPECT_TRUE(dark(group.center().x(), group.bottom()));
    // The title's letters reach above and below the top line.
    const QRect title(group.left() + 6, group.top(), 40, titleHeight);
    EXPECT_GT(test::darkPixels(image, title.adjusted(0, 0, 0, top - title.bottom() - 1)), 0);
    EXPECT_GT(test::darkPixels(image, title.adjusted(0, top - title.top() + 1, 0, 0)), 0);
}

// A remark's line break shows as a blank between the words, not as nothing.
TEST_F(QtDialogTest, ALineBreakInAListLineShowsAsABlank) {
    open();
    dialog->addItem(103, "AB\r\nCD");
    const QImage withBreak = listImage();
    dialog->resetItems(103);
    dialog->addItem(103, "AB CD");
    EXPECT_EQ(listImage(), withBreak);
}

// What the dialog paints over its controls (the price signs' legend) covers the list beneath it.
TEST_F(QtDialogTest, PaintingOverTheControlsCoversTheList) {
    dialog = std::make_unique<Dialog>(host, test::sampleTemplate(), paintsGrey);
    widget = std::make_unique<DialogWidget>(*dialog, nullptr, [] { return Rect{0, 0, 1024, 768}; });
    widget->show();
    const QRect list = widget->controlWidget(103)->geometry();
    const QPoint inside = list.center();
    dialog->paintOverControls({list.left(), list.top(), inside.x() + 10, list.bottom()});
    QImage image = widget->grab().toImage();
    EXPECT_EQ(image.pixelColor(inside), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(list.right() - 20, inside.y()), QColor(Qt::white));
    dialog->paintOverControls({});
    image = widget->grab().toImage();
    EXPECT_EQ(image.pixelColor(inside), QColor(Qt::white));
}

// A check box or radio button takes a click anywhere on its rectangle, beside its caption too.
TEST_F(QtDialogTest, ARadioButtonTakesAClickBesideItsCaption) {
    DialogTemplate templ = test::sampleTemplate();
    templ.controls.push_back(test::control(105, ControlKind::RadioButton, "Ja", 140, 24, 70, 12, {.autoCheck = true}));
    open(templ);
    QWidget* radio = widget->controlWidget(105);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->width() - 4, radio->height() / 2));
    EXPECT_TRUE(dialog->isChecked(105));
    EXPECT_TRUE(log.has(105, Notification::Clicked));
}

// Enter in an editable combo box presses the default button, as in any other field.
TEST_F(QtDialogTest, EnterInAnEditableComboBoxPressesTheDefaultButton) {
    DialogTemplate templ = test::sampleTemplate();
    templ.controls.push_back(test::control(105, ControlKind::ComboDropDown, "", 140, 24, 40, 40, {.tabStop = true}));
    open(templ);
    auto* combo = at<QComboBox>(105);
    QTest::keyClicks(combo->lineEdit(), "PS");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(log.has(kIdOk, Notification::Clicked));
}

// A dialog without a system menu leaves the window manager nothing but its title: no menu, no close button.
TEST_F(QtDialogTest, ADialogWithoutSystemMenuShowsOnlyItsTitle) {
    DialogTemplate templ = test::sampleTemplate();
    templ.style.systemMenu = false;
    open(templ);
    const Qt::WindowFlags flags = widget->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
}

// The dialog font is no larger than the units the templates are laid out in (the old dialog manager took its
// units from its font): its letters are on average no wider than the horizontal unit, its lines no higher than
// the vertical one. A wider font pushes texts out of the places made for them.
TEST(QtDialogFont, IsNoLargerThanTheTemplatesDialogUnits) {
    const QFontMetricsF metrics(qt::dialogFont());
    const qreal letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    EXPECT_LE(letters / 52, kDialogBaseUnitX);
    EXPECT_LE(metrics.height(), kDialogBaseUnitY);
    EXPECT_GE(metrics.height(), kDialogBaseUnitY - 2); // and not so small that it is hard to read
}

// What a dump adds on the Qt host: the place in client pixels, and whether the text fits and the control lies
// inside; "hidden" when it is not shown.
TEST_F(QtDialogTest, ShownStateTellsPlaceFitAndVisibility) {
    open();
    const auto index = [&](int id) {
        for (std::size_t i = 0; i < dialog->controls().size(); ++i)
            if (dialog->controls()[i].id() == id)
                return i;
        return dialog->controls().size();
    };
    EXPECT_EQ(widget->shownState(index(100)), " at 12 13 60 16");
    dialog->setText(100, "Ein Name, der nicht in sein Feld passt");
    EXPECT_EQ(widget->shownState(index(100)), " at 12 13 60 16 overflow");
    dialog->moveControl(2, {300, 200, 375, 222});
    EXPECT_EQ(widget->shownState(index(2)), " at 300 200 75 22 outside");
    dialog->show(2, false);
    EXPECT_EQ(widget->shownState(index(2)), " hidden");
}

// No English anywhere: the fields and scroll bars offer none of Qt's context menus.
TEST_F(QtDialogTest, NoControlOffersQtsEnglishContextMenu) {
    DialogTemplate templ = test::sampleTemplate();
    templ.controls.push_back(test::control(105, ControlKind::Edit, "", 140, 24, 70, 40, {.multiLine = true}));
    templ.controls.push_back(test::control(106, ControlKind::ComboDropDown, "", 140, 70, 40, 40));
    open(templ);
    QList<QWidget*> widgets = widget->findChildren<QWidget*>();
    for (QWidget* popup : at<QComboBox>(106)->view()->findChildren<QWidget*>())
        widgets.push_back(popup);
    for (QWidget* child : widgets) {
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QPlainTextEdit*>(child) ||
            qobject_cast<QAbstractScrollArea*>(child) || child->inherits("QScrollBar")) {
            EXPECT_EQ(child->contextMenuPolicy(), Qt::NoContextMenu) << child->metaObject()->className();
        }
    }
}

// A name of wide capitals too long for its cell ends in an ellipsis at the next column's stop; the price after
// it stays at its own stop, exactly as beside a short name, and the whole line shows as the tooltip.
TEST_F(QtDialogTest, AWideColumnIsCutAtTheNextStopAndLeavesTheOthersInPlace) {
    open();
    dialog->setTabStops(103, {50, 100});
    const int stop = 1 + 2 + unitsToPixelsX(50); // frame, indent, stop
    auto* list = static_cast<qt::ListBoxView*>(widget->controlWidget(103));
    const QRect priceCell(stop, 1, unitsToPixelsX(100) - unitsToPixelsX(50), kListItemHeight);
    dialog->addItem(103, "AB\t| 12,50\t| 3");
    const QImage shortName = listImage();
    EXPECT_TRUE(list->toolTipAt(QPoint(5, kListItemHeight / 2)).isEmpty());
    EXPECT_FALSE(list->lineOverflows(0));
    for (const char* wide : {"MMMMMMMMMMMMMMM", "WWWWWWWWWWWWWWW"}) {
        SCOPED_TRACE(wide);
        dialog->resetItems(103);
        dialog->addItem(103, std::string(wide) + "\t| 12,50\t| 3\t\x05" + "17");
        const QImage wideName = listImage();
        EXPECT_EQ(wideName.copy(priceCell), shortName.copy(priceCell)) << "the price moved";
        EXPECT_EQ(wideName.copy(priceCell.translated(priceCell.width(), 0)),
                  shortName.copy(priceCell.translated(priceCell.width(), 0)));
        EXPECT_TRUE(list->lineOverflows(0));
        // The ellipsis: the name's cell is written up to its end but for the gap before the bar.
        EXPECT_GT(test::darkPixels(wideName, QRect(stop - 12, 1, 10, kListItemHeight)), 0);
        EXPECT_EQ(list->toolTipAt(QPoint(5, kListItemHeight / 2)), QString(wide) + " | 12,50 | 3");
    }
}

// Every window has a title (the caption, or where it is empty the template's window title) and no maximise
// button, which a dialog of fixed size could not follow; a dialog without a system menu has no close button.
TEST_F(QtDialogTest, DialogsHaveATitleAndNoMaximiseButton) {
    struct Case {
        const char* caption;
        const char* windowTitle;
        bool systemMenu;
        const char* shown;
    };
    for (const Case c : {Case{"Muster", "", true, "Muster"}, Case{"", "Grafik", true, "Grafik"},
                         Case{"", "Adresse auswählen", false, "Adresse auswählen"}}) {
        DialogTemplate templ = test::sampleTemplate();
        templ.caption = c.caption;
        templ.windowTitle = c.windowTitle;
        templ.style.systemMenu = c.systemMenu;
        open(templ);
        EXPECT_EQ(widget->windowTitle(), QString::fromUtf8(c.shown));
        const Qt::WindowFlags flags = widget->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << c.shown;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << c.shown;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << c.shown;
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.systemMenu) << c.shown;
    }
}

// A dialog opens centred over the dialog that owns it, and wholly on the screen when the owner stands at its edge.
TEST_F(QtDialogTest, ADialogOpensCentredOverItsOwnerAndOnTheScreen) {
    open();
    const QRect screen = widget->screen()->availableGeometry();
    widget->move(screen.center() - QPoint(widget->width() / 2, widget->height() / 2));
    DialogTemplate small = test::sampleTemplate();
    small.cx = 100;
    small.cy = 60;
    small.controls.clear();
    Dialog child(host, small, nullptr);
    DialogWidget childWidget(child, widget.get(), [] { return Rect{0, 0, 1024, 768}; });
    EXPECT_LE((childWidget.geometry().center() - widget->geometry().center()).manhattanLength(), 2);

    widget->move(screen.right() - 30, screen.bottom() - 30); // the owner mostly off the screen
    Dialog late(host, small, nullptr);
    DialogWidget lateWidget(late, widget.get(), [] { return Rect{0, 0, 1024, 768}; });
    EXPECT_TRUE(screen.contains(lateWidget.geometry())) << lateWidget.geometry().x() << "," << lateWidget.geometry().y();
}

