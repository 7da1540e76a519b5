#pragma once

#include "conversion/separators.h"

#include <functional>
#include <string>
#include <string_view>

namespace zelk {

// True when `text` is an amount text: one or more digits 0-9 (leading zeros
// allowed), the decimal separator, exactly two digits 0-9; no sign, no
// grouping, nothing else.
bool IsAmountForm(std::u32string_view text, char32_t separator);

// "0", the separator, "00".
std::u32string ZeroAmountText(char32_t separator);

// The editing rules of an amount field, without any screen: the text, the
// caret and the selection, and what each key, clipboard command, context menu
// command and reset does to them. A widget feeds it the user's actions and
// draws its state; a fuzzer can drive it directly.
//
// Positions are caret positions, 0 to Length(). With L the length, the
// integer zone is 0 to L-3, the decimal zone L-2 and L-1, the end L. All
// rules are positional, so that a text put in place directly (which need not
// be an amount text) is still edited consistently; the typed decimal
// separator is recognised by the character, the separator already in the text
// by its position L-3. Every operation but ReplaceTextDirectly keeps an
// amount text an amount text, so a field that only ever shows what these
// operations leave never leaves the amount form.
//
// Change notification. The change handler is called synchronously each time
// a change of the text must be reported, after the whole new state (text,
// caret, selection) of that step is in place, so the handler can read it from
// the model:
// - a step whose text equals the text before it reports nothing;
// - the intermediate texts of a selection deletion report nothing; an action
//   that deleted a selection and whose later steps made no change of their
//   own reports once at its end if the deletion changed the text;
// - the Delete key reports once after deleting a selection even when the text
//   stayed the same;
// - a paste reports once for each pasted character that changed the text;
//   a refused paste reports nothing.
// An exception thrown by the handler ends the action at once: it propagates
// to the caller, the state stays as the reporting step left it (a text
// already changed stays changed), and the rest of the action (the remaining
// characters of a paste, a closing report) is skipped. The handler may read
// the model and may even edit it; the action then goes on from the state the
// handler left.
//
// Cost. The text is kept split at the caret (a gap buffer), so inserting or
// deleting at the caret, and moving the caret by one, take constant amortised
// time; a paste of n characters into a text of length L takes O(L + n) besides
// the handler calls, for any caret position (it is first tried on a copy, to
// decide whether it is refused). Text() assembles the text on the first read
// after a change, O(L). A paste inserts everything it is given,
// with no limit of its own: in the window the handler converts the text and
// throws once the integer part is too long to read (some 4,930 digits), which
// ends the paste there.
class AmountEditModel {
public:
    static constexpr char32_t kBackspace = U'\b';
    static constexpr char32_t kEnter = U'\r';
    static constexpr char32_t kEscape = U'\x1B';

    // The longest text the model holds (positions are int): digits typed or
    // pasted into a text of this length are discarded.
    static constexpr int kMaxLength = 0x7FFF'FFFF;

    using ChangeHandler = std::function<void()>;
    using ClipboardWriter = std::function<void(const std::u32string&)>;

    // Starts with the zero text, the caret at 0 and nothing selected.
    explicit AmountEditModel(char32_t decimalSeparator = U'.');

    // The handler for change notifications; an empty one turns them off.
    void SetChangeHandler(ChangeHandler handler);

    // The separator that the typing rules recognise and ResetToZero writes. A
    // new separator leaves the text as it is.
    char32_t DecimalSeparator() const { return separator_; }
    void SetDecimalSeparator(char32_t separator) { separator_ = separator; }

    // The text; the reference stays valid until the next change of the text.
    const std::u32string& Text() const;
    int Length() const { return static_cast<int>(before_.size() + afterReversed_.size()); }
    int Caret() const { return static_cast<int>(before_.size()); }
    // The other end of the selection; equal to Caret() when nothing is selected.
    int Anchor() const { return anchor_; }
    int SelectionStart() const;
    int SelectionLength() const;
    bool HasSelection() const { return anchor_ != Caret(); }
    std::u32string SelectedText() const;

    // Caret and selection; positions are clamped to 0..Length(). None of
    // these changes the text or reports anything.
    void SetCaret(int position);
    // Selects `length` characters from `start`, the caret at start + length;
    // a negative length selects to the left of `start`.
    void SetSelection(int start, int length);
    // Selects the whole text, the caret at the end.
    void SelectAll();

    // A typed character (not Ctrl+C/V/X and not Tab, which the widget handles
    // itself): the decimal separator clears the selection and moves the caret
    // to Length()-2; any other character first deletes the selection; then
    // digits are placed by the digit rules, kBackspace deletes one character
    // backwards if nothing was selected, and everything else (kEnter, '\n',
    // kEscape, the minus sign, letters, ...) is discarded.
    void TypeCharacter(char32_t character);

    // The Delete key: one character forwards when nothing is selected,
    // otherwise the selection, followed by one report in any case. The
    // context menu's Delete is this operation too (a menu offers it only
    // while something is selected), so it follows the typing rules.
    void DeleteForward();

    // Cut: `copyToClipboard` (if given) receives the selected text, then the
    // selection is deleted. Returns the selected text. Nothing happens, and the
    // writer is not called, when nothing is selected.
    std::u32string Cut(const ClipboardWriter& copyToClipboard = nullptr);

    // Paste: deletes the selection, then passes the characters of `text`
    // through the typing rules as if typed (including kBackspace), and
    // returns true. `text` may refer to the model's own text.
    //
    // A text that holds a digit is read as zelk-convert reads an amount,
    // and only its number is typed. The number runs from the first digit
    // (or a ".", "," or the decimal separator just before it) to the last;
    // what lies around it (letters, currency signs, spaces, line breaks) is
    // dropped. It must be a plain amount (IsPlainAmount) in the decimal
    // separator of the model and the process-wide thousands separator of
    // the moment (CurrentSeparators(), as the faces read the decimal one;
    // the convention's when that is the decimal separator): the thousands
    // separator, or a look-alike space or apostrophe, only between groups
    // of three digits of the whole number, no exponent, nothing else inside.
    // So with a comma and U+202F, "1 234,56" and "EUR 12,50" paste whole as
    // 1234,56 and 12,50, while "12.5", "1'234.56" and "1e3" are refused
    // rather than read as ten or a hundred times the amount. A text without
    // any digit is typed as it is.
    //
    // A paste is refused whole when its number is not a plain amount, when
    // `text` holds a minus sign (U+002D or U+2212: there are no negative
    // amounts), or when one of the number's digits that carry value would
    // not end up in the text: a digit the rules discard at the end (a third
    // decimal), or a pasted decimal that a later digit of the same paste
    // overwrites ("5,6" pasted into the decimals). Every digit carries value
    // but a 0 typed in front of the whole number, which the rules drop or
    // merge with the leading 0. A refused paste returns false, and changes
    // and reports nothing, so that the front end can tell the user (with a
    // beep, say).
    [[nodiscard]] bool Paste(std::u32string_view text);

    // Writing the value 0: the zero text with the current separator. Only if
    // that differs from the text is the text replaced, with the caret at 0
    // and nothing selected, and reported.
    void ResetToZero();

    // A direct edit outside the typing rules, for Undo: the new text with the
    // caret at its end and nothing selected, or with the given selection.
    // Reported if the text differs. Throws std::length_error for a text longer
    // than kMaxLength. The text need not be an amount text; an Undo that puts
    // back only texts the field has shown keeps the amount form.
    void ReplaceTextDirectly(std::u32string text);
    void ReplaceTextDirectly(std::u32string text, int selectionStart, int selectionLength);

    // Empty while the model is consistent: the anchor lies within the text,
    // the text is no longer than kMaxLength, and the text that Text() gives
    // is the one the rules edit. Otherwise, what is wrong. For tests and
    // fuzzing; O(Length()).
    std::string InvariantViolation() const;

private:
    enum class Direction { kBackward, kForward };

    char32_t At(int index) const;
    void SetAt(int index, char32_t character);
    // Moves the caret (and the split of the text) and drops the selection.
    void Place(int position);
    void MoveSplit(int position);
    void TextChanged() { cacheValid_ = false; }

    // What one typed character, or one deletion, did to the text: whether it
    // changed, and what a paste needs to know to tell whether it loses part
    // of the amount.
    struct Step {
        bool changed = false;
        // A digit that carries value was discarded.
        bool lostDigit = false;
        // Where a digit that carries value was written, or -1.
        int digitAt = -1;
        // The decimal that was removed, counted from the end (1 the last,
        // 2 the first), or 0.
        int removedDecimal = 0;
    };

    // One typed character with nothing selected.
    Step ApplyCharacter(char32_t character);
    // One-character deletion.
    Step DeleteOne(Direction direction);
    // Whether typing `text` keeps every digit that carries value; tried on a
    // copy.
    bool PasteKeepsTheAmount(std::u32string_view text) const;
    // The separators that a pasted number is read in.
    Separators PasteSeparators() const;
    // Selection deletion without reports; true if the text changed.
    bool DeleteSelection();
    void Notify();

    // The text is before_ followed by afterReversed_ read backwards; the caret
    // sits between the two.
    std::u32string before_;
    std::u32string afterReversed_;
    int anchor_ = 0;
    char32_t separator_;
    ChangeHandler changeHandler_;

    mutable std::u32string cache_;
    mutable bool cacheValid_ = false;
};

}  // namespace zelk
