#pragma once

#include "window/amount_field_controller.h"

#include <QLineEdit>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

class QContextMenuEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QTimer;

namespace zelk {

// An amount field: a line edit whose text is an amount (digits, the decimal
// separator, two decimals) and stays one under every typed key, paste and cut.
//
// The field's behaviour is window/'s AmountFieldController: this widget turns
// Qt's events into calls on it and shows the text, caret and selection it is
// told to, in the QLineEdit, which keeps painting, the mouse's caret and
// selection handling, and the accessibility interface. No QLineEdit editing
// path is reachable: keys, input-method commits, the context menu and drops
// all go to the controller, and a text written into the QLineEdit from
// outside (setText, insert, clear, an accessibility client) is put back to
// the controller's text at once.
//
// Each user action runs inside RunGuarded: an exception from the change
// handler ends the action and is reported once; none unwinds through Qt.
//
// Qt's part of it:
// - keys become FieldKey (window/field_key.h); what each means is the
//   controller's.
// - the mouse: clicks and drags place the caret and select as usual; the
//   middle button places the caret but does not paste the primary selection;
//   nothing can be dragged out or dropped in.
// - input methods: committed text is typed; preedit text and
//   surrounding-text replacement are ignored.
// - the context menu shows the controller's items; a refused paste beeps and
//   emits pasteRefused.
// - the focus reasons become FieldEntry.
//
// The caret blinks while the field has the focus and, as in GTK's text
// fields, stops blinking (staying shown) after 10 seconds without a key, a
// click or a focus change in the field; any of those starts it again. An idle
// window so takes no processor time at all. The blinking is the application's
// cursor flash time: while it is stopped, every caret in the program is steady.
class TFnpNumericEdit : public QLineEdit, private AmountFieldView {
    Q_OBJECT

public:
    // Holds the zero text ("0", the decimal separator, "00") from creation,
    // the caret at the start and nothing selected.
    explicit TFnpNumericEdit(QWidget* parent = nullptr);
    ~TFnpNumericEdit() override;

    static constexpr std::chrono::milliseconds kCaretBlinkTimeout{10'000};
    // How long the caret blinks after the last key, click or focus change.
    void SetCaretBlinkTimeout(std::chrono::milliseconds timeout);

    // The change event: called synchronously, once for each reported change
    // of the text, inside the action that made it. It may throw: the
    // exception ends the action (a paste stops at the first failed change)
    // and is reported once by RunGuarded at the end of the user's action;
    // from ResetToZero it propagates to ResetToZero's caller.
    void SetOnChange(std::function<void()> handler);

    // Writing the value 0 (AmountFieldController::ResetToZero).
    void ResetToZero();

    // The amount in UTF-8: the controller's text, which the field shows once
    // the action that changed it ends.
    std::string AmountText() const;

    // The context menu for the current state, owned by the caller;
    // contextMenuEvent pops it up. Its actions have the object names "undo",
    // "cut", "copy", "paste", "delete" and "selectAll".
    QMenu* CreateAmountContextMenu();

signals:
    // A paste was refused, the field left as it was; the field has beeped.
    void pasteRefused();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // AmountFieldView
    void Show(const std::u32string& text, int caret, int anchor) override;
    std::optional<std::u32string> ClipboardText() const override;
    void SetClipboardText(const std::u32string& text) override;
    bool ClipboardHasText() const override;
    void Beep() override;

    // QLineEdit to controller: caret and selection after the QLineEdit moved
    // them.
    void TakeDisplaySelection();
    // The QLineEdit's text changed without us: put the controller's text back.
    void RestoreShownText();

    // A key, a click or the focus coming in: the caret blinks again, for the
    // timeout from now.
    void RestartCaretBlink();

    int ToDisplayPosition(int position) const;
    int ToModelPosition(int displayPosition) const;

    AmountFieldController controller_;
    // Single shot: the time without input after which the caret stops blinking.
    QTimer* caretBlinkTimer_ = nullptr;
};

}  // namespace zelk
