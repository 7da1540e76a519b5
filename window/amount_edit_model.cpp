#include "window/amount_edit_model.h"

#include "conversion/plain_amount.h"
#include "conversion/separators.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace zelk {

namespace {

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

int Clamp(long long position, int length)
{
    return static_cast<int>(std::clamp<long long>(position, 0, length));
}

// The hyphen-minus and the minus sign of formatted numbers.
bool IsMinusSign(char32_t c)
{
    return c == U'-' || c == U'\u2212';
}

std::string Utf8(std::u32string_view text)
{
    std::string result;
    for (const char32_t c : text)
        result += EncodeUtf8(c);
    return result;
}

// The number in a pasted text that holds a digit: from its first digit to
// its last, with a "." or "," (or the decimal separator in use) just before
// the first digit, so that ",5" is read whole and ".5" under a decimal comma
// is refused rather than read as 5.
std::u32string_view PastedNumber(std::u32string_view text, char32_t decimalSeparator)
{
    const auto first = static_cast<std::size_t>(std::find_if(text.begin(), text.end(), IsDigit) - text.begin());
    const auto last = static_cast<std::size_t>(text.rend() - std::find_if(text.rbegin(), text.rend(), IsDigit));
    std::size_t start = first;
    if (start > 0) {
        const char32_t before = text[start - 1];
        if (before == decimalSeparator || before == U'.' || before == U',')
            --start;
    }
    return text.substr(start, last - start);
}

}  // namespace

bool IsAmountForm(std::u32string_view text, char32_t separator)
{
    if (text.size() < 4 || text[text.size() - 3] != separator)
        return false;
    const auto digits = [](std::u32string_view part) { return std::all_of(part.begin(), part.end(), IsDigit); };
    return digits(text.substr(0, text.size() - 3)) && digits(text.substr(text.size() - 2));
}

std::u32string ZeroAmountText(char32_t separator)
{
    return std::u32string{U'0', separator, U'0', U'0'};
}

AmountEditModel::AmountEditModel(char32_t decimalSeparator) :
    afterReversed_(ZeroAmountText(decimalSeparator)), separator_(decimalSeparator)
{
    std::reverse(afterReversed_.begin(), afterReversed_.end());
}

void AmountEditModel::SetChangeHandler(ChangeHandler handler)
{
    changeHandler_ = std::move(handler);
}

const std::u32string& AmountEditModel::Text() const
{
    if (!cacheValid_) {
        std::u32string text;
        text.reserve(before_.size() + afterReversed_.size());
        text.append(before_);
        text.append(afterReversed_.rbegin(), afterReversed_.rend());
        cache_ = std::move(text);
        cacheValid_ = true;
    }
    return cache_;
}

int AmountEditModel::SelectionStart() const
{
    return std::min(anchor_, Caret());
}

int AmountEditModel::SelectionLength() const
{
    return std::abs(anchor_ - Caret());
}

std::u32string AmountEditModel::SelectedText() const
{
    const int start = SelectionStart();
    const int end = start + SelectionLength();
    std::u32string text;
    text.reserve(static_cast<std::size_t>(end - start));
    for (int index = start; index < end; ++index)
        text.push_back(At(index));
    return text;
}

void AmountEditModel::SetCaret(int position)
{
    Place(Clamp(position, Length()));
}

void AmountEditModel::SetSelection(int start, int length)
{
    const int anchor = Clamp(start, Length());
    MoveSplit(Clamp(static_cast<long long>(start) + length, Length()));
    anchor_ = anchor;
}

void AmountEditModel::SelectAll()
{
    MoveSplit(Length());
    anchor_ = 0;
}

void AmountEditModel::TypeCharacter(char32_t character)
{
    if (character == separator_) {
        ApplyCharacter(character);  // also drops the selection, deleting nothing
        return;
    }
    const bool hadSelection = HasSelection();
    const bool deletionChanged = hadSelection && DeleteSelection();
    const bool stepChanged = !(hadSelection && character == kBackspace) && ApplyCharacter(character).changed;
    if (stepChanged || deletionChanged)
        Notify();
}

void AmountEditModel::DeleteForward()
{
    if (HasSelection()) {
        DeleteSelection();
        Notify();
    } else if (DeleteOne(Direction::kForward).changed) {
        Notify();
    }
}

std::u32string AmountEditModel::Cut(const ClipboardWriter& copyToClipboard)
{
    if (!HasSelection())
        return {};
    std::u32string selected = SelectedText();
    if (copyToClipboard)
        copyToClipboard(selected);
    if (DeleteSelection())
        Notify();
    return selected;
}

bool AmountEditModel::Paste(std::u32string_view text)
{
    // A copy: the view may point into Text(), which the first change replaces.
    const std::u32string pasted(text);
    if (std::any_of(pasted.begin(), pasted.end(), IsMinusSign))
        return false;
    // With a digit, only its number is typed, and only if it reads as an
    // amount: what lies around it (letters, currency signs, spaces, a line
    // break) is dropped. Without one, the text is typed as it is.
    std::u32string_view typed = pasted;
    if (std::any_of(pasted.begin(), pasted.end(), IsDigit)) {
        typed = PastedNumber(pasted, separator_);
        if (!IsPlainAmount(Utf8(typed), PasteSeparators()))
            return false;
    }
    if (!PasteKeepsTheAmount(typed))
        return false;
    const bool deletionChanged = HasSelection() && DeleteSelection();
    bool stepChanged = false;
    for (const char32_t character : typed) {
        if (ApplyCharacter(character).changed) {
            stepChanged = true;
            Notify();
        }
    }
    if (!stepChanged && deletionChanged)
        Notify();
    return true;
}

Separators AmountEditModel::PasteSeparators() const
{
    Separators separators{EncodeUtf8(separator_), CurrentSeparators().thousands};
    if (separators.thousands == separators.decimal)
        separators.thousands = ConventionalThousandsSeparator(separators.decimal);
    return separators;
}

bool AmountEditModel::PasteKeepsTheAmount(std::u32string_view text) const
{
    AmountEditModel trial(separator_);
    trial.before_ = before_;
    trial.afterReversed_ = afterReversed_;
    trial.anchor_ = anchor_;
    if (trial.HasSelection())
        trial.DeleteSelection();

    // Which decimals hold a digit that this paste wrote, counted from the end
    // ([1] the last, [2] the first): a digit written over one of them is a
    // pasted digit lost. Digits in the integer zone are only ever inserted,
    // so nothing else can overwrite a pasted digit.
    std::array<bool, 3> pastedDecimal{};
    for (const char32_t character : text) {
        const int length = trial.Length();
        const Step step = trial.ApplyCharacter(character);
        if (step.lostDigit)
            return false;
        // Writing a decimal keeps the length, so its place from the end is 1 or 2.
        if (step.digitAt >= 0 && step.digitAt >= length - 2) {
            const auto fromEnd = static_cast<std::size_t>(length - step.digitAt);
            if (pastedDecimal[fromEnd])
                return false;
            pastedDecimal[fromEnd] = true;
        }
        // A removed decimal pulls the last one forward and lets a 0 in behind.
        if (step.removedDecimal == 2)
            pastedDecimal[2] = pastedDecimal[1];
        if (step.removedDecimal != 0)
            pastedDecimal[1] = false;
    }
    return true;
}

void AmountEditModel::ResetToZero()
{
    std::u32string zero = ZeroAmountText(separator_);
    if (zero == Text())
        return;
    std::reverse(zero.begin(), zero.end());
    afterReversed_.swap(zero);
    before_.clear();
    anchor_ = 0;
    TextChanged();
    Notify();
}

void AmountEditModel::ReplaceTextDirectly(std::u32string text)
{
    const int end = static_cast<int>(std::min<std::size_t>(text.size(), kMaxLength));
    ReplaceTextDirectly(std::move(text), end, 0);
}

void AmountEditModel::ReplaceTextDirectly(std::u32string text, int selectionStart, int selectionLength)
{
    if (text.size() > static_cast<std::size_t>(kMaxLength))
        throw std::length_error("an amount field's text is too long");
    const bool changed = text != Text();
    if (changed) {
        std::reverse(text.begin(), text.end());
        afterReversed_.swap(text);
        before_.clear();
        anchor_ = 0;
        TextChanged();
    }
    SetSelection(selectionStart, selectionLength);
    if (changed)
        Notify();
}

std::string AmountEditModel::InvariantViolation() const
{
    if (before_.size() + afterReversed_.size() > static_cast<std::size_t>(kMaxLength))
        return "the text is longer than kMaxLength";
    if (anchor_ < 0 || anchor_ > Length())
        return "the anchor " + std::to_string(anchor_) + " lies outside the text of length " +
               std::to_string(Length());
    if (cacheValid_) {
        std::u32string text(before_);
        text.append(afterReversed_.rbegin(), afterReversed_.rend());
        if (text != cache_)
            return "Text() gives a stale text, missing a change made since it was assembled";
    }
    return {};
}

char32_t AmountEditModel::At(int index) const
{
    const auto split = static_cast<int>(before_.size());
    if (index < split)
        return before_[static_cast<std::size_t>(index)];
    return afterReversed_[afterReversed_.size() - 1 - static_cast<std::size_t>(index - split)];
}

void AmountEditModel::SetAt(int index, char32_t character)
{
    const auto split = static_cast<int>(before_.size());
    if (index < split)
        before_[static_cast<std::size_t>(index)] = character;
    else
        afterReversed_[afterReversed_.size() - 1 - static_cast<std::size_t>(index - split)] = character;
    TextChanged();
}

void AmountEditModel::Place(int position)
{
    MoveSplit(position);
    anchor_ = position;
}

void AmountEditModel::MoveSplit(int position)
{
    // Reserving first keeps the moves below from throwing halfway.
    const auto target = static_cast<std::size_t>(position);
    if (target > before_.size()) {
        before_.reserve(target);
        while (before_.size() < target) {
            before_.push_back(afterReversed_.back());
            afterReversed_.pop_back();
        }
    } else if (target < before_.size()) {
        afterReversed_.reserve(afterReversed_.size() + (before_.size() - target));
        while (before_.size() > target) {
            afterReversed_.push_back(before_.back());
            before_.pop_back();
        }
    }
}

AmountEditModel::Step AmountEditModel::ApplyCharacter(char32_t character)
{
    const int length = Length();
    const int caret = Caret();

    if (character == separator_) {
        Place(std::max(length - 2, 0));
        return {};
    }
    if (character == kBackspace)
        return DeleteOne(Direction::kBackward);
    if (!IsDigit(character))
        return {};

    // No 0 in front of the number (it carries no value), and no third decimal.
    if (character == U'0' && caret == 0)
        return {};
    if (caret == length)
        return {.lostDigit = true};
    // A leading 0 is replaced rather than pushed to the right; a 0 typed over
    // it is one more leading zero.
    if (caret <= 1 && At(0) == U'0') {
        const bool changed = character != U'0';
        if (changed)
            SetAt(0, character);
        Place(1);
        return {.changed = changed, .digitAt = changed ? 0 : -1};
    }
    // Integer zone: insert.
    if (caret <= length - 3) {
        if (length == kMaxLength)
            return {.lostDigit = true};
        before_.push_back(character);
        anchor_ = caret + 1;
        TextChanged();
        return {.changed = true, .digitAt = caret};
    }
    // Decimal zone: overwrite the digit after the caret.
    const bool changed = At(caret) != character;
    if (changed)
        SetAt(caret, character);
    Place(caret + 1);
    return {.changed = changed, .digitAt = caret};
}

AmountEditModel::Step AmountEditModel::DeleteOne(Direction direction)
{
    const int length = Length();
    const bool backward = direction == Direction::kBackward;
    const int index = backward ? Caret() - 1 : Caret();
    if (index < 0 || index >= length)
        return {};

    if (index >= length - 2) {
        // A decimal: the digits after it move left and a 0 is appended, so
        // the text changes unless it is all zeros from here on.
        bool changed = false;
        for (int i = index; i < length; ++i)
            changed = changed || At(i) != U'0';
        if (changed) {
            // Append first: if that throws, nothing has been removed yet.
            afterReversed_.insert(afterReversed_.begin(), U'0');
            if (backward)
                before_.pop_back();
            else
                afterReversed_.pop_back();
            TextChanged();
        }
        Place(index);
        return {.changed = changed, .removedDecimal = length - index};
    }
    if (index == length - 3) {
        // The separator stays; the caret steps over it.
        Place(backward ? index : index + 1);
        return {};
    }
    if (length - 3 == 1) {
        // The only integer digit becomes 0.
        const bool changed = At(0) != U'0';
        if (changed)
            SetAt(0, U'0');
        Place(1);
        return {.changed = changed};
    }
    if (backward)
        before_.pop_back();
    else
        afterReversed_.pop_back();
    anchor_ = index;
    TextChanged();
    return {.changed = true};
}

bool AmountEditModel::DeleteSelection()
{
    const int start = SelectionStart();
    const int count = SelectionLength();
    Place(start + count);

    // Steps that keep the length write only to the first position and the
    // two last ones, and a deletion never lengthens the text: comparing these
    // three characters (and the length) tells whether the text changed.
    const int length = Length();
    const std::array<int, 3> watched{0, length - 2, length - 1};
    std::array<char32_t, 3> before{};
    for (std::size_t i = 0; i < watched.size(); ++i)
        before[i] = watched[i] >= 0 && watched[i] < length ? At(watched[i]) : U'\0';

    for (int i = 0; i < count; ++i)
        DeleteOne(Direction::kBackward);

    if (Length() != length)
        return true;
    for (std::size_t i = 0; i < watched.size(); ++i) {
        if (watched[i] >= 0 && watched[i] < length && At(watched[i]) != before[i])
            return true;
    }
    return false;
}

void AmountEditModel::Notify()
{
    if (!changeHandler_)
        return;
    // A copy, so that a handler that replaces itself does not destroy the
    // function that is running.
    const ChangeHandler handler = changeHandler_;
    handler();
}

}  // namespace zelk
