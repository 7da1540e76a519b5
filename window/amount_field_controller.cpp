#include "window/amount_field_controller.h"

#include "conversion/separators.h"
#include "window/unicode_text.h"
#include "window/window_texts.h"

#include <utility>

namespace zelk {

namespace {

// The decimal separator of the moment: the regional settings can change
// while the program runs, so every action reads it afresh.
char32_t CurrentDecimalSeparator()
{
    const std::u32string separator = Utf32FromUtf8(CurrentSeparators().decimal);
    return separator.empty() ? U'.' : separator.front();
}

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// Words, for Ctrl+Left and Ctrl+Right, are runs of digits: the whole number
// and the decimals.
int PreviousWordStart(const std::u32string& text, int caret)
{
    while (caret > 0 && !IsDigit(text[static_cast<std::size_t>(caret - 1)]))
        --caret;
    while (caret > 0 && IsDigit(text[static_cast<std::size_t>(caret - 1)]))
        --caret;
    return caret;
}

int NextWordEnd(const std::u32string& text, int caret)
{
    const auto length = static_cast<int>(text.size());
    if (caret < length && !IsDigit(text[static_cast<std::size_t>(caret)])) {
        while (caret < length && !IsDigit(text[static_cast<std::size_t>(caret)]))
            ++caret;
        return caret;
    }
    while (caret < length && IsDigit(text[static_cast<std::size_t>(caret)]))
        ++caret;
    return caret;
}

bool IsControlCharacter(char32_t c)
{
    return c < 0x20 || c == 0x7F;
}

}  // namespace

AmountFieldController::AmountFieldController(AmountFieldView& view) : view_(view), model_(CurrentDecimalSeparator())
{
    model_.SetChangeHandler([this] {
        if (onChange_) {
            // A copy, so that a handler that replaces itself keeps running.
            const std::function<void()> handler = onChange_;
            handler();
        }
    });
}

void AmountFieldController::SetChangeHandler(std::function<void()> handler)
{
    onChange_ = std::move(handler);
}

std::string AmountFieldController::TextUtf8() const
{
    return Utf8FromUtf32(model_.Text());
}

template <class Action>
void AmountFieldController::Edit(Action&& action, UndoAfterChange undo)
{
    model_.SetDecimalSeparator(CurrentDecimalSeparator());
    const std::u32string before = model_.Text();
    const auto finish = [&] {
        if (model_.Text() != before) {
            if (undo == UndoAfterChange::kRemember)
                undoText_ = before;
            else
                undoText_.reset();
        }
        ShowState();
    };
    try {
        std::forward<Action>(action)();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void AmountFieldController::ShowState()
{
    view_.Show(model_.Text(), model_.Caret(), model_.Anchor());
}

KeyOutcome AmountFieldController::Key(const FieldKey& key)
{
    using Code = FieldKey::Code;
    // Focus keys belong to the window's focus chain, Alt combinations to its
    // menus and system commands. Ctrl with Alt is AltGr where it types a
    // character (@ and the euro sign on German keyboards): the character
    // counts, not the keys.
    if (key.code == Code::Tab || (key.alt && !key.control))
        return KeyOutcome::LeftToWindow;
    if (key.alt)
        return KeyOutcome::TypesItsText;

    switch (key.code) {
    case Code::Left:
    case Code::Right:
    case Code::Home:
    case Code::End:
        Edit([&] { MoveCaret(key); });
        return KeyOutcome::Handled;
    case Code::Up:
    case Code::Down:
        // One line: nothing to move to. Ctrl+Up and Ctrl+Down are the
        // window's.
        return KeyOutcome::LeftToWindow;
    case Code::Backspace:
        Edit([this] { model_.TypeCharacter(AmountEditModel::kBackspace); });
        return KeyOutcome::Handled;
    case Code::Delete:
        // With or without Shift or Ctrl: Shift+Delete is no cut here.
        Edit([this] { model_.DeleteForward(); });
        return KeyOutcome::Handled;
    case Code::Return:
        // Enter and Escape reach the field only when the window took them
        // for nothing of its own: they delete a selection and insert nothing.
        Edit([this] { model_.TypeCharacter(AmountEditModel::kEnter); });
        return KeyOutcome::Handled;
    case Code::Escape:
        Edit([this] { model_.TypeCharacter(AmountEditModel::kEscape); });
        return KeyOutcome::Handled;
    case Code::Insert:
        if (key.control && !key.shift)
            Copy();
        else if (key.shift && !key.control)
            Paste();
        return KeyOutcome::Handled;
    case Code::Copy:
        Copy();
        return KeyOutcome::Handled;
    case Code::Cut:
        Cut();
        return KeyOutcome::Handled;
    case Code::Paste:
        Paste();
        return KeyOutcome::Handled;
    case Code::KeypadDecimal:
        if (key.control)
            return KeyOutcome::LeftToWindow;
        // As on a calculator, the key means the decimal separator, whatever
        // character the keyboard layout gives it.
        Edit([this] { model_.TypeCharacter(model_.DecimalSeparator()); });
        return KeyOutcome::Handled;
    case Code::Letter:
        if (!key.control)
            return KeyOutcome::TypesItsText;
        switch (key.letter) {
        case 'A':
            Edit([this] { model_.SelectAll(); });
            return KeyOutcome::Handled;
        case 'C':
            Copy();
            return KeyOutcome::Handled;
        case 'X':
            Cut();
            return KeyOutcome::Handled;
        case 'V':
            Paste();
            return KeyOutcome::Handled;
        default:
            // Any other Ctrl+letter types its control character, which the
            // rules discard after deleting a selection: Ctrl+Z is no undo.
            Edit([&] { model_.TypeCharacter(static_cast<char32_t>(key.letter & 0x1F)); });
            return KeyOutcome::Handled;
        }
    case Code::Other:
        // A Ctrl combination of any other key (Ctrl+5, Ctrl+comma) types
        // nothing.
        return key.control ? KeyOutcome::LeftToWindow : KeyOutcome::TypesItsText;
    case Code::Tab:
        break;
    }
    return KeyOutcome::LeftToWindow;
}

void AmountFieldController::MoveCaret(const FieldKey& key)
{
    using Code = FieldKey::Code;
    const int caret = model_.Caret();
    int position = 0;
    switch (key.code) {
    case Code::Left:
        if (!key.shift && model_.HasSelection() && !key.control)
            position = model_.SelectionStart();
        else
            position = key.control ? PreviousWordStart(model_.Text(), caret) : caret - 1;
        break;
    case Code::Right:
        if (!key.shift && model_.HasSelection() && !key.control)
            position = model_.SelectionStart() + model_.SelectionLength();
        else
            position = key.control ? NextWordEnd(model_.Text(), caret) : caret + 1;
        break;
    case Code::Home:
        position = 0;
        break;
    case Code::End:
        position = model_.Length();
        break;
    default:
        return;
    }
    if (key.shift)
        model_.SetSelection(model_.Anchor(), position - model_.Anchor());
    else
        model_.SetCaret(position);
}

void AmountFieldController::Type(std::u32string_view text)
{
    if (text.empty())
        return;
    Edit([&] {
        for (const char32_t character : text) {
            if (!IsControlCharacter(character))
                model_.TypeCharacter(character);
        }
    });
}

void AmountFieldController::Select(int anchor, int caret)
{
    model_.SetSelection(anchor, caret - anchor);
}

void AmountFieldController::FocusEntered(FieldEntry entry)
{
    const bool returning = entry == FieldEntry::WindowActivation && focusedWhenDeactivated_;
    focusedWhenDeactivated_ = false;
    // A click places the caret itself; a closed menu or popup, or the window
    // activated again, gives the focus back with caret and selection as they
    // were. Any other entering selects the whole text, so that the next digit
    // starts a new amount.
    if (entry == FieldEntry::Click || entry == FieldEntry::PopupClosed || returning)
        return;
    model_.SelectAll();
    ShowState();
}

void AmountFieldController::FocusLeft(bool windowDeactivated)
{
    focusedWhenDeactivated_ = windowDeactivated;
}

std::vector<FieldMenuItem> AmountFieldController::ContextMenu() const
{
    // Undo shows no key, since Ctrl+Z is no undo here; Delete is the Delete
    // key on the selection.
    const bool selection = model_.HasSelection();
    return {
        {FieldCommand::Undo, kUndoText, {}, CanUndo(), false},
        {FieldCommand::Cut, kCutText, "Ctrl+X", selection, true},
        {FieldCommand::Copy, kCopySelectionText, "Ctrl+C", selection, false},
        {FieldCommand::Paste, kPasteText, "Ctrl+V", view_.ClipboardHasText(), false},
        {FieldCommand::Delete, kDeleteText, {}, selection, false},
        {FieldCommand::SelectAll, kSelectAllText, "Ctrl+A",
         model_.Length() > 0 && model_.SelectionLength() < model_.Length(), true},
    };
}

void AmountFieldController::Run(FieldCommand command)
{
    switch (command) {
    case FieldCommand::Undo:
        Undo();
        break;
    case FieldCommand::Cut:
        Cut();
        break;
    case FieldCommand::Copy:
        Copy();
        break;
    case FieldCommand::Paste:
        Paste();
        break;
    case FieldCommand::Delete:
        // The Delete key's rule: the selection goes, the amount form stays.
        if (model_.HasSelection())
            Edit([this] { model_.DeleteForward(); });
        break;
    case FieldCommand::SelectAll:
        Edit([this] { model_.SelectAll(); });
        break;
    }
}

void AmountFieldController::ResetToZero()
{
    Edit([this] { model_.ResetToZero(); }, UndoAfterChange::kForget);
}

void AmountFieldController::Copy()
{
    if (model_.HasSelection())
        view_.SetClipboardText(model_.SelectedText());
}

void AmountFieldController::Cut()
{
    Edit([this] { model_.Cut([this](const std::u32string& selected) { view_.SetClipboardText(selected); }); });
}

void AmountFieldController::Paste()
{
    // No text on the clipboard: nothing to paste, and the selection stays.
    const std::optional<std::u32string> text = view_.ClipboardText();
    if (!text || text->empty())
        return;
    bool accepted = true;
    Edit([&] { accepted = model_.Paste(*text); });
    if (!accepted)
        view_.Beep();
}

void AmountFieldController::Undo()
{
    // Edit records the text before this one as the next Undo text, so a
    // second Undo takes the first one back.
    if (!undoText_)
        return;
    std::u32string previous = *undoText_;
    Edit([&] { model_.ReplaceTextDirectly(std::move(previous)); });
}

}  // namespace zelk
