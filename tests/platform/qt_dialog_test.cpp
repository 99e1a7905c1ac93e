#include "qt_fixture.h"

#include "platform/qt/dialog_widget.h"
#include "platform/qt/list_box_view.h"
#include "platform/qt/qt_host.h"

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
