#pragma once

#include "window/amount_edit_model.h"
#include "window/field_key.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// What an amount field's controller needs of the field on a screen. A face
// implements it over its own edit control; texts are code points, positions
// are characters (not UTF-16 units).
class AmountFieldView {
public:
    virtual ~AmountFieldView() = default;

    // Shows the text, the caret and the other end of the selection (equal to
    // the caret when nothing is selected). Called once at the end of every
    // action that may have changed them.
    virtual void Show(const std::u32string& text, int caret, int anchor) = 0;

    // The clipboard's text; none when it holds no text.
    virtual std::optional<std::u32string> ClipboardText() const = 0;
    virtual void SetClipboardText(const std::u32string& text) = 0;
    // Whether the clipboard holds text, for the menu's Paste; may be cheaper
    // than reading it.
    virtual bool ClipboardHasText() const = 0;

    // A paste was refused and changed nothing: the platform's warning sound.
    virtual void Beep() = 0;
};

// The commands of the field's context menu.
enum class FieldCommand { Undo, Cut, Copy, Paste, Delete, SelectAll };

struct FieldMenuItem {
    FieldCommand command;
    // The English source of the item's text in window/window_texts.h, with
    // its mnemonic; a face translates it in kFieldMenuContext.
    std::string_view text;
    // The key that does the same, in portable form ("Ctrl+X"); empty for
    // none. Faces that show keys in menus write it in their own notation.
    std::string_view keys;
    bool enabled;
    // A separator line comes before this item.
    bool separatorBefore;
};

// How the keyboard focus came into the field.
enum class FieldEntry {
    Click,             // a mouse press in the field, which places the caret itself
    WindowActivation,  // the window became active and gave the focus back
    PopupClosed,       // a menu or popup closed and gave the focus back
    Other,             // Tab, a mode switch, the window's first activation, ...
};

// What a key did: taken by the field, left to the window (focus chain,
// menus, the window's shortcuts), or a key whose meaning is the text it
// types, which the face passes to Type (at once, or when the platform
// delivers the character afterwards).
enum class KeyOutcome { Handled, LeftToWindow, TypesItsText };

// One amount field's behaviour, for every face: the editing rules of
// AmountEditModel, and around them the keys, the clipboard, the context
// menu, the menu's Undo and how the focus enters. A face turns its events
// into calls on this object and draws what the view is told to show; the
// caret and selection that a face's own mouse handling makes come back
// through Select.
//
// The decimal separator is that of the moment (conversion/separators.h),
// read afresh at each action. Each action shows its final state once, also
// when the change handler failed; an error from the change handler ends the
// action and propagates out of the call (the face's event boundary reports
// it).
class AmountFieldController {
public:
    explicit AmountFieldController(AmountFieldView& view);

    // Called synchronously for each reported change of the text (the model's
    // rules), before the view shows the action's final state: it reads the
    // new text from Text().
    void SetChangeHandler(std::function<void()> handler);

    const std::u32string& Text() const { return model_.Text(); }
    // The text in UTF-8.
    std::string TextUtf8() const;
    const AmountEditModel& Model() const { return model_; }

    // A key press. Keys with text that the field takes as typing return
    // TypesItsText and nothing happens yet.
    KeyOutcome Key(const FieldKey& key);
    // Typed characters (a key's text, an input method's commit): each goes
    // through the typing rules. Control characters are ignored here: the
    // keys that produce them (Backspace, Enter, Ctrl+letters) act in Key.
    void Type(std::u32string_view text);

    // The caret and selection that the face's own mouse handling (or an
    // outside client) put on the screen; no text changes.
    void Select(int anchor, int caret);

    void FocusEntered(FieldEntry entry);
    // The focus left the field; `windowDeactivated` when it went to another
    // window (the field gets it back when the window is activated again).
    void FocusLeft(bool windowDeactivated);

    std::vector<FieldMenuItem> ContextMenu() const;
    void Run(FieldCommand command);
    bool CanUndo() const { return undoText_.has_value(); }

    // Writing the value 0: the zero text, unless the field holds it; the
    // caret then at the start. Forgets the menu's Undo text: nothing can be
    // undone across a reset.
    void ResetToZero();

    // Shows the current state again (after the face recreated its control,
    // say).
    void ShowState();

private:
    enum class UndoAfterChange { kRemember, kForget };

    template <class Action>
    void Edit(Action&& action, UndoAfterChange undo = UndoAfterChange::kRemember);

    void MoveCaret(const FieldKey& key);
    void Copy();
    void Cut();
    void Paste();
    void Undo();

    AmountFieldView& view_;
    AmountEditModel model_;
    std::function<void()> onChange_;
    // The text before the last user's action that changed it; the menu's
    // Undo swaps it with the current text, so it only ever brings back an
    // amount the field has shown. None after a reset.
    std::optional<std::u32string> undoText_;
    bool focusedWhenDeactivated_ = false;
};

}  // namespace zelk
