#include "window/amount_edit_model.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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

std::u32string FormatValueText(double value, char32_t separator)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("an amount field's value must be finite");

    // The largest double has 309 integer digits.
    std::array<char, 400> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::fixed, 2);
    if (error != std::errc{})
        throw std::invalid_argument("an amount field's value could not be formatted");

    std::u32string text;
    const std::string_view digits(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const bool zero = digits.find_first_not_of("0.") == std::string_view::npos;
    if (std::signbit(value) && !zero)
        text.push_back(U'-');
    for (const char c : digits)
        text.push_back(c == '.' ? separator : static_cast<char32_t>(c));
    return text;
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
    const bool stepChanged = !(hadSelection && character == kBackspace) && ApplyCharacter(character);
    if (stepChanged || deletionChanged)
        Notify();
}

void AmountEditModel::DeleteForward()
{
    if (HasSelection()) {
        DeleteSelection();
        Notify();
    } else if (DeleteOne(Direction::kForward)) {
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

void AmountEditModel::Paste(std::u32string_view text)
{
    // A copy: the view may point into Text(), which the first change replaces.
    const std::u32string characters(text);
    const bool deletionChanged = HasSelection() && DeleteSelection();
    bool stepChanged = false;
    for (const char32_t character : characters) {
        if (ApplyCharacter(character)) {
            stepChanged = true;
            Notify();
        }
    }
    if (!stepChanged && deletionChanged)
        Notify();
}

void AmountEditModel::SetValue(double value)
{
    std::u32string text = FormatValueText(value, separator_);
    if (text == Text())
        return;
    std::u32string reversed(text.rbegin(), text.rend());
    afterReversed_.swap(reversed);
    before_.clear();
    anchor_ = 0;
    TextChanged();
    Notify();
}

void AmountEditModel::DeleteSelectionDirectly()
{
    if (!HasSelection())
        return;
    const int start = SelectionStart();
    MoveSplit(start + SelectionLength());
    before_.resize(static_cast<std::size_t>(start));
    anchor_ = start;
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

bool AmountEditModel::ApplyCharacter(char32_t character)
{
    const int length = Length();
    const int caret = Caret();

    if (character == separator_) {
        Place(std::max(length - 2, 0));
        return false;
    }
    if (character == kBackspace)
        return DeleteOne(Direction::kBackward);
    if (!IsDigit(character))
        return false;

    // No third decimal, and no 0 in front of the number.
    if (caret == length || (character == U'0' && caret == 0))
        return false;
    // A leading 0 is replaced rather than pushed to the right.
    if (caret <= 1 && At(0) == U'0') {
        const bool changed = character != U'0';
        if (changed)
            SetAt(0, character);
        Place(1);
        return changed;
    }
    // Integer zone: insert.
    if (caret <= length - 3) {
        if (length == kMaxLength)
            return false;
        before_.push_back(character);
        anchor_ = caret + 1;
        TextChanged();
        return true;
    }
    // Decimal zone: overwrite the digit after the caret.
    const bool changed = At(caret) != character;
    if (changed)
        SetAt(caret, character);
    Place(caret + 1);
    return changed;
}

bool AmountEditModel::DeleteOne(Direction direction)
{
    const int length = Length();
    const bool backward = direction == Direction::kBackward;
    const int index = backward ? Caret() - 1 : Caret();
    if (index < 0 || index >= length)
        return false;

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
        return changed;
    }
    if (index == length - 3) {
        // The separator stays; the caret steps over it.
        Place(backward ? index : index + 1);
        return false;
    }
    if (length - 3 == 1) {
        // The only integer digit becomes 0.
        const bool changed = At(0) != U'0';
        if (changed)
            SetAt(0, U'0');
        Place(1);
        return changed;
    }
    if (backward)
        before_.pop_back();
    else
        afterReversed_.pop_back();
    anchor_ = index;
    TextChanged();
    return true;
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
