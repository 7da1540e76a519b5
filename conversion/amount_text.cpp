#include "conversion/amount_text.h"

namespace zelk {

namespace {

// The exponent stops being read at the digit that takes its magnitude to 500
// or more: any further digit is left over and makes the text invalid, and
// 4999 is the largest exponent that can be read.
constexpr int kExponentLimit = 500;

// With kGrouping a whole number may be grouped with the thousands separator.
// One instance for each: ParseAmount's, without the grouping, stays small
// enough to be inlined into it.
template <bool kGrouping>
class AmountScanner {
public:
    AmountScanner(std::string_view text, const Separators& separators) : text_(text), separators_(separators) {}

    // false when the text is no amount; `malformed` tells a grouping that
    // is not in threes, in a text that is otherwise well formed.
    bool Scan(AmountParts& parts, bool& malformed)
    {
        malformed = false;
        SkipSpaces();
        if (Peek() == '+' || Peek() == '-')
            parts.negative = text_[position_++] == '-';

        const std::size_t integerStart = position_;
        SkipDigits(parts.digitsValue);
        // Digits since the start or the last thousands separator.
        std::size_t group = position_ - integerStart;
        // A thousands separator with a digit after it is part of the
        // grouping; any other is left to end the number.
        while (kGrouping && !separators_.thousands.empty() && At(position_, separators_.thousands)
               && IsDigit(CharAt(position_ + separators_.thousands.size()))) {
            malformed |= parts.grouped ? group != 3 : group == 0 || group > 3;
            parts.grouped = true;
            position_ += separators_.thousands.size();
            const std::size_t groupStart = position_;
            SkipDigits(parts.digitsValue);
            group = position_ - groupStart;
        }
        malformed |= parts.grouped && group != 3;
        // Only digits, and separators that a digit follows, were taken.
        parts.integerPart = text_.substr(integerStart, position_ - integerStart);

        bool separator = false;
        if (At(position_, separators_.decimal)) {
            separator = true;
            position_ += separators_.decimal.size();
            const std::size_t fractionStart = position_;
            SkipDigits(parts.digitsValue);
            parts.fractionDigits = text_.substr(fractionStart, position_ - fractionStart);
        }
        if (parts.integerPart.empty() && !separator)
            return false;

        if (Peek() == 'E' || Peek() == 'e') {
            ++position_;
            bool negative = false;
            if (Peek() == '+' || Peek() == '-')
                negative = text_[position_++] == '-';
            int exponent = 0;
            parts.bareExponent = !IsDigit(Peek());
            while (IsDigit(Peek()) && exponent < kExponentLimit)
                exponent = exponent * 10 + (text_[position_++] - '0');
            parts.exponent = negative ? -exponent : exponent;
        }
        SkipSpaces();
        return position_ == text_.size();
    }

private:
    char CharAt(std::size_t position) const { return position < text_.size() ? text_[position] : '\0'; }
    char Peek() const { return CharAt(position_); }
    bool At(std::size_t position, std::string_view what) const
    {
        // Separators are mostly one byte: compared without a call.
        if (what.size() == 1)
            return position < text_.size() && text_[position] == what[0];
        return text_.substr(position < text_.size() ? position : text_.size()).starts_with(what);
    }
    void SkipSpaces()
    {
        while (Peek() == ' ')
            ++position_;
    }
    // The position and the value in locals: the 64-bit store of the value
    // could, for all the compiler knows, change text_ or position_, which
    // it would then read back from memory for every digit.
    void SkipDigits(std::uint64_t& digitsValue)
    {
        std::size_t position = position_;
        std::uint64_t value = digitsValue;
        while (position < text_.size() && IsDigit(text_[position]))
            value = value * 10 + static_cast<unsigned>(text_[position++] - '0');
        position_ = position;
        digitsValue = value;
    }

    std::string_view text_;
    const Separators& separators_;
    std::size_t position_ = 0;
};

std::string Without(std::string_view text, std::string_view separator)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with(separator)) {
            i += separator.size();
        } else {
            result += text[i++];
        }
    }
    return result;
}

}  // namespace

bool ScanAmount(std::string_view text, const Separators& separators, AmountParts& parts)
{
    parts = AmountParts{};
    bool malformed = false;
    return AmountScanner<false>(text, separators).Scan(parts, malformed);
}

AmountTextStatus ScanAmountText(std::string_view text, const Separators& separators, AmountParts& parts)
{
    parts = AmountParts{};
    bool malformed = false;
    if (AmountScanner<true>(text, separators).Scan(parts, malformed))
        return malformed ? AmountTextStatus::MalformedGrouping : AmountTextStatus::Valid;
    // Rare, and only on the way to an error: is it an amount once the
    // separators are out? Then they were misplaced, and the message says so.
    if (separators.thousands.empty() || text.find(separators.thousands) == std::string_view::npos)
        return AmountTextStatus::Invalid;
    const std::string bare = Without(text, separators.thousands);
    AmountParts ignored;
    return ScanAmount(bare, separators, ignored) ? AmountTextStatus::MalformedGrouping : AmountTextStatus::Invalid;
}

std::string WithoutGrouping(std::string_view text, const AmountParts& parts)
{
    std::string result;
    result.reserve(text.size());
    const auto start = static_cast<std::size_t>(parts.integerPart.data() - text.data());
    result.append(text.substr(0, start));
    for (const char c : parts.integerPart)
        if (IsDigit(c))
            result += c;
    result.append(text.substr(start + parts.integerPart.size()));
    return result;
}

void AppendDigits(const AmountParts& parts, std::string& digits)
{
    if (parts.grouped) {
        for (const char c : parts.integerPart)
            if (IsDigit(c))
                digits += c;
    } else {
        digits.append(parts.integerPart);
    }
    digits.append(parts.fractionDigits);
}

}  // namespace zelk
