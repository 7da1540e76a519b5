#pragma once

#include "window/amount_edit_model.h"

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
// The editing rules live in AmountEditModel; this widget feeds it the user's
// actions and mirrors its text, caret and selection into the QLineEdit, which
// keeps painting, caret and selection handling, and the accessibility
// interface. No QLineEdit editing path is reachable: editing
// keys, input-method commits, the context menu and drops are all handled here,
// and a text written into the QLineEdit from outside (setText, insert, clear,
// an accessibility client) is put back to the model's text at once.
//
// Each user action runs inside RunGuarded: an exception from the change
// handler ends the action and is reported once; none unwinds through Qt.
//
// Input paths:
// - keys: Enter and Escape delete a selection and insert nothing; Backspace,
//   Delete (with any of Shift and Ctrl; Shift+Delete does not cut), Ctrl+C and
//   Ctrl+Insert (copy), Ctrl+X (cut), Ctrl+V and Shift+Insert (paste) follow
//   the model; the arrows, Home and End (with Shift to select, Ctrl for words)
//   and Ctrl+A move and select as in any line edit; Tab and Shift+Tab are left
//   to the window's focus chain; any other key with text types its
//   characters, a Ctrl combination as its control character (Ctrl+Z deletes
//   a selection like any other discarded character: there is no keyboard undo).
//   Keys with Alt (not AltGr) or without text are left to the window.
// - the mouse: clicks and drags place the caret and select as usual; the
//   middle button places the caret but does not paste the primary selection;
//   nothing can be dragged out or dropped in.
// - input methods: committed text is typed character by character; preedit
//   text and surrounding-text replacement are ignored.
// - the context menu: Undo, Cut, Copy, Paste, Delete, Select All. Delete is
//   the Delete key on the selection. Undo swaps the text with the one shown
//   before the last change, so it only ever brings back an amount the field
//   has shown.
// - a paste (keys or menu) that would lose a digit or a minus sign changes
//   nothing: the field beeps and emits pasteRefused.
//
// Focus: entered by a mouse click the field puts the caret where clicked;
// entered any other way (Tab, setFocus, the window's activation) it selects
// its whole text. The window's reactivation giving the focus back to the field
// that had it when the window was deactivated (after the error box, say) is no
// entering: caret and selection stay. Leaving changes no text.
//
// The caret blinks while the field has the focus and, as in GTK's text
// fields, stops blinking (staying shown) after 10 seconds without a key, a
// click or a focus change in the field; any of those starts it again. An idle
// window so takes no processor time at all. The blinking is the application's
// cursor flash time: while it is stopped, every caret in the program is steady.
class TFnpNumericEdit : public QLineEdit {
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
    // of the text, inside the action that made it, after the text, caret and
    // selection are shown. It may throw: the exception ends the action (a
    // paste stops at the first failed change) and is reported once by
    // RunGuarded at the end of the user's action; from ResetToZero it
    // propagates to ResetToZero's caller.
    void SetOnChange(std::function<void()> handler);

    // Writing the value 0: the zero text with the current decimal separator.
    // Only a text that differs from the field's is written, the caret then at
    // the start, nothing selected, and the change reported. It also forgets
    // the menu's Undo text, as any programmatic text replacement does.
    void ResetToZero();

    // The text in UTF-8, the same as text().
    std::string AmountText() const;

    // The context menu (Undo, Cut, Copy, Paste, Delete, Select All) for the
    // current state, owned by the caller; contextMenuEvent pops it up. Its
    // actions have the object names "undo", "cut", "copy", "paste", "delete"
    // and "selectAll".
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
    // What a change of the text does to the menu's Undo: a user's edit can
    // be undone, a reset cannot.
    enum class UndoAfterChange { kRemember, kForget };

    // Runs one action on the model: reads the current decimal separator,
    // remembers the text before it for Undo (or forgets the Undo text) if the
    // action changes the text, and shows the final state, also when the
    // action throws. Exceptions propagate (the callers guard).
    template <class Action>
    void Edit(Action&& action, UndoAfterChange undo = UndoAfterChange::kRemember);

    // Model to QLineEdit: text, caret and selection, with the QLineEdit's
    // signals blocked.
    void ShowModelState();
    // QLineEdit to model: caret and selection after the QLineEdit moved them.
    void TakeDisplaySelection();
    // The QLineEdit's text changed without us: put the model's text back.
    void RestoreModelText();

    // A key, a click or the focus coming in: the caret blinks again, for the
    // timeout from now.
    void RestartCaretBlink();

    int ToDisplayPosition(int modelPosition) const;
    int ToModelPosition(int displayPosition) const;

    void Copy() const;
    void Cut();
    void Paste();
    void Undo();

    AmountEditModel model_;
    std::function<void()> onChange_;
    // The text before the last action that changed it; the menu's Undo swaps
    // it with the current text. Empty after a reset.
    std::optional<std::u32string> undoText_;
    // The shown text holds characters outside the Basic Multilingual Plane,
    // so QLineEdit positions (UTF-16) differ from the model's.
    bool displayHasSurrogates_ = false;
    bool showing_ = false;
    // The field had the focus when its window was deactivated.
    bool focusedWhenDeactivated_ = false;
    // Single shot: the time without input after which the caret stops blinking.
    QTimer* caretBlinkTimer_ = nullptr;
};

}  // namespace zelk
