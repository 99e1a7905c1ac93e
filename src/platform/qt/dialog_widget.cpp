#include "platform/qt/dialog_widget.h"

#include "platform/qt/combo_items_model.h"
#include "platform/qt/control_fit.h"
#include "platform/qt/dialog_font.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/group_frame.h"
#include "platform/qt/list_box_view.h"
#include "platform/qt/qpainter_surface.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/text_contrast.h"
#include "platform/text_utf8.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTextCursor>

#include <algorithm>

namespace platform::qt {
namespace {

constexpr int kComboClosedHeight = 21; // the closed combo box; the template height includes its drop-down

// Multi-line edits hold CR LF line ends, as the old edit control did; Qt's editor uses LF.
QString editorText(const std::string& text) {
    return toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
std::string modelText(const QString& text) {
    return toUtf8(QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

Qt::Alignment staticAlignment(ControlKind kind) {
    switch (kind) {
    case ControlKind::StaticCenter:
        return Qt::AlignHCenter | Qt::AlignTop;
    case ControlKind::StaticRight:
        return Qt::AlignRight | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

void setCaret(QPlainTextEdit& editor, int position) {
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(std::clamp(position, 0, static_cast<int>(editor.toPlainText().size())));
    editor.setTextCursor(cursor);
}

// Keys beyond the model's limit are refused by the widget itself, wherever the caret stands; a longer text the
// program set stays whole. Setting the length resets caret and selection, so it is set only when it changes.
void refuseKeysBeyondLimit(QLineEdit& edit, const ControlState& state) {
    constexpr int kNoLimit = 32767; // QLineEdit's own default
    const int length = static_cast<int>(toQString(state.text).size());
    const int maxLength = state.textLimit > 0 ? std::max(state.textLimit, length) : kNoLimit;
    if (edit.maxLength() != maxLength)
        edit.setMaxLength(maxLength);
}

// Check boxes and radio buttons take a click anywhere on their rectangle, as the old controls did; Qt's own
// take it only on the mark and the caption.
template <typename Button> class WholeAreaButton : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

} // namespace

QString withoutMnemonics(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        else if (text[i] == u'&')
            continue;
        out += text[i];
    }
    return out;
}

DialogWidget::DialogWidget(Dialog& dialog, QWidget* parent, std::function<Rect()> mainClient)
    : QDialog(parent), dialog_(dialog), mainClient_(std::move(mainClient)) {
    setFont(dialogFont());
    // A title and no maximise button, which a dialog of fixed size could not follow; without a system menu the
    // window manager offers no menu and no close button either.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (dialog.templ().style.systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    build();
    overControls_ = new QWidget(this);
    overControls_->setAttribute(Qt::WA_TransparentForMouseEvents);
    overControls_->installEventFilter(this);
    overControls_->hide();
    dialog_.setObserver(this);
    syncAll();
}

DialogWidget::~DialogWidget() {
    dialog_.setObserver(nullptr);
}

QWidget* DialogWidget::controlWidget(int id) const {
    const auto& controls = dialog_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].id() == id)
            return views_[i].widget;
    return nullptr;
}

void DialogWidget::build() {
    views_.resize(dialog_.controls().size());
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const ControlState& state = dialog_.controls()[i];
        View& view = views_[i];
        view.widget = createControl(state, view);
        view.widget->installEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(view.widget); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
        if (state.kind() == ControlKind::GroupBox)
            view.widget->lower(); // the controls inside a group stay clickable
    }
    // Qt's context menus of fields and scroll bars are English, and the old controls had none. A combo box
    // makes its drop-down when asked for its view.
    for (const View& view : views_)
        if (auto* combo = qobject_cast<QComboBox*>(view.widget))
            combo->view();
    for (QWidget* child : findChildren<QWidget*>())
        child->setContextMenuPolicy(Qt::NoContextMenu);
}

QWidget* DialogWidget::createControl(const ControlState& state, View& view) {
    const int id = state.id();
    const ControlStyle& style = state.templ.style;
    switch (state.kind()) {
    case ControlKind::StaticLeft:
    case ControlKind::StaticCenter:
    case ControlKind::StaticRight: {
        auto* label = new QLabel(this);
        label->setAutoFillBackground(true); // as the old dialogs did: a label stands out from a coloured frame
        label->setAlignment(staticAlignment(state.kind()));
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::GroupBox:
        return new GroupFrame(this);
    case ControlKind::Frame: {
        auto* frame = new QWidget(this); // the dialog procedure paints this area
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        return frame;
    }
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: {
        QAbstractButton* button = nullptr;
        if (state.kind() == ControlKind::RadioButton) {
            auto* radio = new WholeAreaButton<QRadioButton>(this);
            radio->setAutoExclusive(false); // the model keeps a group's buttons exclusive
            radio->setAutoFillBackground(true);
            button = radio;
        } else if (state.kind() == ControlKind::CheckBox) {
            button = new WholeAreaButton<QCheckBox>(this);
            button->setAutoFillBackground(true);
        } else {
            auto* push = new QPushButton(this);
            push->setAutoDefault(false); // Enter goes to the model, which knows the default button
            button = push;
        }
        connect(button, &QAbstractButton::clicked, this, [this, id] {
            if (syncing_)
                return;
            dialog_.userClick(id);
            afterUserAction();
        });
        return button;
    }
    case ControlKind::Edit: {
        if (style.multiLine) {
            auto* editor = new QPlainTextEdit(this);
            editor->setReadOnly(style.readOnly);
            editor->setTabChangesFocus(true);
            editor->setVerticalScrollBarPolicy(style.verticalScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            connect(editor, &QPlainTextEdit::textChanged, this, [this, id, editor] {
                if (syncing_)
                    return;
                const std::string typed = modelText(editor->toPlainText());
                const ControlState& model = *dialog_.control(id);
                const std::size_t allowed =
                    std::max(static_cast<std::size_t>(model.textLimit), characterCount(model.text));
                if (model.textLimit > 0 && characterCount(typed) > allowed) {
                    // The key is refused: the field goes back to the model's text with the caret before the key.
                    const QString kept = editorText(model.text);
                    const int caret =
                        editor->textCursor().position() - static_cast<int>(editor->toPlainText().size() - kept.size());
                    syncing_ = true;
                    editor->setPlainText(kept);
                    setCaret(*editor, caret);
                    syncing_ = false;
                    return;
                }
                dialog_.userType(id, typed);
                afterUserAction();
            });
            return editor;
        }
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(style.readOnly);
        edit->setEchoMode(style.password ? QLineEdit::Password : QLineEdit::Normal);
        edit->setTextMargins(0, 0, 0, 0);
        connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
            typingInto_ = id;
            dialog_.userType(id, toUtf8(text));
            typingInto_ = 0;
            afterUserAction();
        });
        return edit;
    }
    case ControlKind::ListBox: {
        auto* list = new ListBoxView(dialog_, id, this);
        connect(list, &ListBoxView::actionDone, this, &DialogWidget::afterUserAction);
        return list;
    }
    case ControlKind::ComboDropDownList:
    case ControlKind::ComboDropDown: {
        auto* combo = new QComboBox(this);
        view.items = new ComboItemsModel(dialog_, id, combo);
        combo->setModel(view.items);
        combo->setInsertPolicy(QComboBox::NoInsert);
        if (state.kind() == ControlKind::ComboDropDown) {
            combo->setEditable(true);
            connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, id](const QString& text) {
                dialog_.userType(id, toUtf8(text));
                afterUserAction();
            });
        }
        connect(combo, &QComboBox::activated, this, [this, id](int index) {
            if (syncing_)
                return;
            dialog_.userSelect(id, index);
            afterUserAction();
        });
        return combo;
    }
    }
    return new QWidget(this);
}

void DialogWidget::syncAll() {
    syncing_ = true;
    syncTitle();
    syncGeometry();
    for (std::size_t i = 0; i < views_.size(); ++i)
        syncControl(i);
    syncOverControls();
    syncFocus();
    syncing_ = false;
    update();
}

void DialogWidget::syncTitle() {
    const std::string& caption = dialog_.caption();
    setWindowTitle(toQString(caption.empty() ? dialog_.templ().windowTitle : caption));
}

void DialogWidget::syncOverControls() {
    const Rect area = dialog_.overControls();
    if (area.width() <= 0) {
        overControls_->hide();
        return;
    }
    overControls_->setGeometry(toQRect(area));
    overControls_->raise();
    overControls_->show();
    overControls_->update();
}

// Every dialog opens centred over its owner (a dialog, else the main window's client area), wholly on the screen;
// after that the user may move it.
void DialogWidget::syncGeometry() {
    const Rect r = dialog_.rect();
    setFixedSize(r.width(), r.height());
    if (placed_)
        return;
    const auto* ownerDialog = qobject_cast<const DialogWidget*>(parentWidget());
    const Rect client = mainClient_ ? mainClient_() : Rect{};
    // A top-level widget's geometry is its client area; the frame lies around it.
    const QRect owner = ownerDialog ? ownerDialog->geometry() : toQRect(client);
    QRect place(0, 0, r.width(), r.height());
    place.moveCenter(owner.center());
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QWidget* framed = parentWidget() ? parentWidget()->window() : nullptr;
        const QMargins frame = framed ? QMargins(framed->geometry().left() - framed->frameGeometry().left(),
                                                 framed->geometry().top() - framed->frameGeometry().top(),
                                                 framed->frameGeometry().right() - framed->geometry().right(),
                                                 framed->frameGeometry().bottom() - framed->geometry().bottom())
                                          : QMargins();
        const QRect inside = area.marginsRemoved(frame);
        place.moveLeft(std::max(inside.left(), std::min(place.left(), inside.right() - place.width() + 1)));
        place.moveTop(std::max(inside.top(), std::min(place.top(), inside.bottom() - place.height() + 1)));
    }
    setGeometry(place);
    placed_ = true;
}

void DialogWidget::syncFocus() {
    const int id = dialog_.focus();
    QWidget* target = controlWidget(id);
    if (target && target->isEnabled() && target->focusPolicy() != Qt::NoFocus && !target->hasFocus())
        target->setFocus(Qt::OtherFocusReason);
}

void DialogWidget::syncControlsWithId(int id) {
    const auto& controls = dialog_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].id() == id)
            syncControl(i);
}

void DialogWidget::syncControl(std::size_t index) {
    View& view = views_.at(index);
    const ControlState& s = dialog_.controls()[index];
    const int id = s.id();
    QWidget* w = view.widget;
    const bool wasSyncing = syncing_;
    syncing_ = true;

    QRect place = toQRect(s.rect);
    if (isComboKind(s.kind()))
        place.setHeight(std::min(place.height(), kComboClosedHeight));
    if (w->geometry() != place)
        w->setGeometry(place);
    w->setEnabled(s.enabled);
    w->setVisible(s.visible);
    if (s.font)
        w->setFont(toQFont(*s.font));

    const QString text = toQString(s.text);
    switch (s.kind()) {
    case ControlKind::StaticLeft:
    case ControlKind::StaticCenter:
    case ControlKind::StaticRight:
        static_cast<QLabel*>(w)->setText(withoutMnemonics(text));
        break;
    case ControlKind::GroupBox:
        static_cast<GroupFrame*>(w)->setTitle(withoutMnemonics(text));
        break;
    case ControlKind::Frame:
        break;
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* push = static_cast<QPushButton*>(w);
        push->setText(text);
        push->setDefault(dialog_.defaultButton() == id);
        break;
    }
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: {
        auto* button = static_cast<QAbstractButton*>(w);
        button->setText(text);
        button->setChecked(s.checked);
        break;
    }
    case ControlKind::Edit:
        if (auto* editor = qobject_cast<QPlainTextEdit*>(w)) {
            editor->setReadOnly(s.templ.style.readOnly);
            if (editor->toPlainText() != editorText(s.text)) {
                const int caret = editor->textCursor().position();
                editor->setPlainText(editorText(s.text));
                setCaret(*editor, caret);
            }
        } else if (auto* edit = static_cast<QLineEdit*>(w)) {
            edit->setReadOnly(s.templ.style.readOnly);
            refuseKeysBeyondLimit(*edit, s);
            if (edit->text() != text) {
                const int cursor = edit->cursorPosition();
                edit->setText(text);
                edit->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
            }
        }
        break;
    case ControlKind::ListBox:
        static_cast<ListBoxView*>(w)->sync();
        break;
    case ControlKind::ComboDropDownList:
    case ControlKind::ComboDropDown: {
        auto* combo = static_cast<QComboBox*>(w);
        combo->setMaxVisibleItems(std::max(1, (s.rect.height() - kComboClosedHeight) / kListItemHeight));
        if (combo->currentIndex() != s.current)
            combo->setCurrentIndex(s.current);
        if (combo->isEditable())
            refuseKeysBeyondLimit(*combo->lineEdit(), s);
        if (combo->isEditable() && combo->currentText() != text) {
            const int cursor = combo->lineEdit()->cursorPosition();
            combo->setEditText(text);
            combo->lineEdit()->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
        }
        break;
    }
    }
    syncing_ = wasSyncing;
}

void DialogWidget::dialogChanged(Dialog&, DialogChange change, int controlId) {
    const bool wasSyncing = syncing_;
    syncing_ = true;
    switch (change) {
    case DialogChange::Items:
        for (std::size_t i = 0; i < views_.size(); ++i)
            if (dialog_.controls()[i].id() == controlId && views_[i].items)
                views_[i].items->itemsChanged();
        syncControlsWithId(controlId);
        break;
    case DialogChange::DefaultButton:
        for (std::size_t i = 0; i < views_.size(); ++i)
            if (qobject_cast<QPushButton*>(views_[i].widget))
                syncControl(i);
        break;
    case DialogChange::Focus:
        syncFocus();
        break;
    case DialogChange::Caption:
        syncTitle();
        break;
    case DialogChange::WindowEnabled:
        setEnabled(dialog_.windowEnabled());
        break;
    case DialogChange::TextSelection:
        if (auto* edit = qobject_cast<QLineEdit*>(controlWidget(controlId)); edit && controlId != typingInto_) {
            const ControlState& state = *dialog_.control(controlId);
            edit->setSelection(state.selectionStart, state.selectionEnd - state.selectionStart);
        }
        break;
    case DialogChange::DialogGeometry:
        syncGeometry();
        break;
    case DialogChange::Invalidated:
        update();
        overControls_->update();
        break;
    case DialogChange::OverControls:
        syncOverControls();
        break;
    case DialogChange::Ended:
        if (isVisible())
            done(dialog_.result());
        break;
    default:
        syncControlsWithId(controlId);
        break;
    }
    syncing_ = wasSyncing;
}

std::string DialogWidget::shownState(std::size_t index) const {
    const QWidget* widget = views_.at(index).widget;
    if (!widget->isVisible())
        return " hidden";
    const QRect place = widget->geometry();
    std::string shown = " at " + std::to_string(place.x()) + " " + std::to_string(place.y()) + " " +
                        std::to_string(place.width()) + " " + std::to_string(place.height());
    if (textOverflows(*widget, dialog_.controls()[index]))
        shown += " overflow";
    if (textFaint(*widget, dialog_.controls()[index]))
        shown += " faint";
    if (!rect().contains(place))
        shown += " outside";
    return shown;
}

bool DialogWidget::lineOverflows(std::size_t index, int line) const {
    const auto* list = qobject_cast<const ListBoxView*>(views_.at(index).widget);
    return list && list->lineOverflows(line);
}

std::size_t DialogWidget::indexOf(const QObject* widget) const {
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const QWidget* view = views_[i].widget;
        const auto* combo = qobject_cast<const QComboBox*>(view);
        if (view == widget || (combo && combo->lineEdit() == widget))
            return i;
    }
    return views_.size();
}

void DialogWidget::afterUserAction() {
    if (!dialog_.ended())
        syncAll();
}

void DialogWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    QPainterSurface surface(painter);
    dialog_.paint(surface);
}

bool DialogWidget::event(QEvent* event) {
    if (event->type() == QEvent::Show)
        activateWindow(); // a new dialog has the keyboard, with or without a window manager
    if (event->type() == QEvent::WindowBlocked)
        blocked_ = true;
    else if (event->type() == QEvent::WindowUnblocked)
        blocked_ = false;
    return QDialog::event(event);
}

namespace {

// Keys the dialog itself handles in the model: Enter, Escape and the Alt+letter mnemonics of its controls.
bool dialogKey(const std::optional<Key>& key) {
    return key && (key->code == KeyCode::Enter || key->code == KeyCode::Escape ||
                   (key->alt && !key->ctrl && key->code == KeyCode::Letter));
}

} // namespace

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    const auto key = toKey(*event);
    if (dialogKey(key)) {
        dialog_.userKey(*key);
        afterUserAction();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    event->ignore(); // the model decides; its end closes the window
    if (!dialog_.ended()) {
        dialog_.userClose();
        afterUserAction();
    }
}

void DialogWidget::reject() {
    if (!dialog_.ended()) {
        dialog_.userClose();
        afterUserAction();
    }
}

bool DialogWidget::focusNextPrevChild(bool next) {
    // Qt moves its own focus on when a focused widget is hidden or disabled while the model is mirrored; the
    // model's focus stays where the program put it.
    if (syncing_)
        return QDialog::focusNextPrevChild(next);
    Key tab;
    tab.code = KeyCode::Tab;
    tab.shift = !next;
    dialog_.userKey(tab);
    afterUserAction();
    return true;
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        // Alt+letter belongs to the model, which finds the control for the letter: claiming the override keeps
        // Qt's button mnemonics out, taking the press here keeps the focused control from typing the letter.
        // A closed combo box would keep Enter and Escape to itself; they belong to the dialog as well.
        const auto key = toKey(*static_cast<QKeyEvent*>(event));
        const std::size_t at = indexOf(watched);
        const auto* combo = at < views_.size() ? qobject_cast<const QComboBox*>(views_[at].widget) : nullptr;
        const bool comboKey = combo && !combo->view()->isVisible();
        if (dialogKey(key) && (key->alt || comboKey)) {
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                dialog_.userKey(*key);
                afterUserAction();
            }
            return true;
        }
    }
    if (watched == overControls_ && event->type() == QEvent::Paint) {
        // The part of the dialog's painting that lies over the controls, in the dialog's own coordinates.
        QPainter painter(overControls_);
        painter.translate(-overControls_->pos());
        painter.fillRect(overControls_->geometry(), palette().window());
        QPainterSurface surface(painter);
        dialog_.paint(surface);
        return true;
    }
    // Only these reach the model; the control is looked up for them alone, not for every paint or move.
    const QEvent::Type type = event->type();
    if (syncing_ || (type != QEvent::FocusIn && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease))
        return QDialog::eventFilter(watched, event);
    const std::size_t index = indexOf(watched);
    if (index >= views_.size())
        return QDialog::eventFilter(watched, event);
    const ControlState& state = dialog_.controls()[index];
    const int id = state.id();
    const bool ownsFocus =
        takesFocus(state.kind()) && !isButtonKind(state.kind()) && state.kind() != ControlKind::ListBox;
    if (event->type() == QEvent::FocusIn) {
        // Buttons and lists take the focus through their own click; other controls when the mouse or a
        // shortcut brings Qt's focus to them.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const bool user = reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
        if (user && (ownsFocus || reason == Qt::ShortcutFocusReason) && dialog_.focus() != id) {
            dialog_.userFocus(id);
            if (dialog_.focus() != id && reason == Qt::MouseFocusReason)
                refusedFocus_ = id;
            afterUserAction();
        }
    } else if (event->type() == QEvent::MouseButtonPress && ownsFocus) {
        // A press whose focus the program refused goes no further (no caret, no drop-down). Without a focus
        // change from Qt (a window that was not active) the press asks the model itself.
        bool refused = refusedFocus_ == id;
        refusedFocus_ = 0;
        if (!refused && dialog_.focus() != id) {
            dialog_.userFocus(id);
            refused = dialog_.focus() != id;
            afterUserAction();
        }
        if (refused || dialog_.ended())
            return true;
    } else if (event->type() == QEvent::MouseButtonRelease && isStaticKind(state.kind()) && state.templ.style.notify) {
        dialog_.userClick(id);
        afterUserAction();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace platform::qt
