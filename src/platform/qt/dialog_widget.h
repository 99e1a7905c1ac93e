#pragma once
// A running model dialog shown as a QDialog: one child widget per control at the control's pixel place,
// the dialog's own drawing painted through a QPainterSurface underneath them. The model owns all state;
// model changes arrive through the observer and are mirrored into the widgets, real input goes back to the
// model as user actions, after which the widgets are set to the model's state again (so that a refused
// action or the model's own rules, such as a text limit, always win).

#include "platform/dialog.h"
#include "platform/observer.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

namespace platform::qt {

class ComboItemsModel;

class DialogWidget : public QDialog, public DialogObserver {
    Q_OBJECT
public:
    // mainClient gives the main window's client area in screen pixels; the dialog's place is relative to it.
    DialogWidget(Dialog& dialog, QWidget* parent, std::function<Rect()> mainClient);
    ~DialogWidget() override;

    Dialog& model() const { return dialog_; }
    QWidget* controlWidget(int id) const;

    // What the screen shows of a control, for dumps: " at <x> <y> <w> <h>" in client pixels, then " overflow"
    // when its text does not fit the space it has, " faint" when its text is too faint to read against its
    // background and " outside" when it reaches beyond the dialog; " hidden" when it is not shown.
    std::string shownState(std::size_t index) const;
    // Whether a line of a list box breaks its columns as shown.
    bool lineOverflows(std::size_t index, int line) const;
    // True while a modal window above this one takes all input.
    bool blocked() const { return blocked_; }

    // Sets every widget and the dialog's place, caption and focus from the model.
    void syncAll();

    void dialogChanged(Dialog& dialog, DialogChange change, int controlId) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void reject() override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct View {
        QWidget* widget = nullptr;
        ComboItemsModel* items = nullptr;
    };

    void build();
    QWidget* createControl(const ControlState& state, View& view);
    // Views follow the model's controls by index: labels often share one id (-1).
    void syncControl(std::size_t index);
    void syncControlsWithId(int id);
    void syncGeometry();
    void syncTitle();
    void syncFocus();
    void afterUserAction();
    void syncOverControls();
    std::size_t indexOf(const QObject* widget) const; // the control a widget (or its inner editor) shows

    Dialog& dialog_;
    std::function<Rect()> mainClient_;
    std::vector<View> views_;
    QWidget* overControls_ = nullptr; // the dialog's painting over its controls
    bool syncing_ = false;
    bool placed_ = false; // centred over its owner once; then where the user puts it
    bool blocked_ = false;
    int refusedFocus_ = 0; // a control whose focus the program just took back: the press that asked ends
    int typingInto_ = 0;   // the edit whose own keys are being handed to the model; its caret stays the widget's
};

// The text of a static control as a label shows it: "&Name" underlines nothing, "&&" is one '&'.
QString withoutMnemonics(const QString& text);

} // namespace platform::qt
