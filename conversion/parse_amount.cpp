#include "parse_amount.h"

#include "errors.h"
#include "powers_of_ten.h"

#include <cfenv>

namespace zelk {

namespace {

// The exponent stops being read at the digit that takes its magnitude to 500
// or more: any further digit is left over and makes the text invalid, and
// 4999 is the largest exponent that can be read.
constexpr int kExponentLimit = 500;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

class AmountScanner {
public:
    AmountScanner(std::string_view text, const Separators& separators) : text_(text), separators_(separators) {}

    // false when the text is not an amount; `value` then is meaningless.
    bool Scan(Extended& value)
    {
        SkipSpaces();
        bool negative = false;
        if (Peek() == '+' || Peek() == '-')
            negative = text_[position_++] == '-';

        Extended accumulated = 0.0L;
        const bool integerDigits = ReadDigits(accumulated);
        int fractionDigits = 0;
        bool separator = false;
        if (text_.substr(position_).starts_with(separators_.decimal)) {
            separator = true;
            position_ += separators_.decimal.size();
            const std::size_t start = position_;
            ReadDigits(accumulated);
            fractionDigits = CountSince(start);
        }
        if (!integerDigits && !separator)
            return false;

        int exponent = 0;
        if (Peek() == 'E' || Peek() == 'e') {
            ++position_;
            bool exponentNegative = false;
            if (Peek() == '+' || Peek() == '-')
                exponentNegative = text_[position_++] == '-';
            while (IsDigit(Peek()) && exponent < kExponentLimit)
                exponent = exponent * 10 + (text_[position_++] - '0');
            if (exponentNegative)
                exponent = -exponent;
        }

        SkipSpaces();
        if (position_ != text_.size())
            return false;

        // exponent < 5000 and fractionDigits >= 0, so the power stays below
        // the 5120 that scaling allows; a very negative one scales to zero.
        accumulated = ScaleByPowerOfTen(accumulated, exponent - fractionDigits);
        value = negative ? -accumulated : accumulated;
        return true;
    }

private:
    char Peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }

    void SkipSpaces()
    {
        while (Peek() == ' ')
            ++position_;
    }

    // value := value * 10 + digit, each operation rounded to extended: exact
    // while the digits form an integer below 2^64.
    bool ReadDigits(Extended& value)
    {
        const std::size_t start = position_;
        while (IsDigit(Peek())) {
            value = value * 10.0L + static_cast<Extended>(text_[position_] - '0');
            ++position_;
        }
        return position_ != start;
    }

    int CountSince(std::size_t start) const
    {
        // A fraction of more digits than an int counts would already have
        // overflowed the value; the clamp only keeps the arithmetic defined.
        const std::size_t count = position_ - start;
        return count > 1'000'000 ? 1'000'000 : static_cast<int>(count);
    }

    std::string_view text_;
    const Separators& separators_;
    std::size_t position_ = 0;
};

}  // namespace

Extended ParseAmount(std::string_view text, const Separators& separators)
{
    std::fexcept_t callerFlags;
    std::fegetexceptflag(&callerFlags, FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);

    Extended value = 0.0L;
    const bool scanned = AmountScanner(text, separators).Scan(value);
    // The volatile store orders the arithmetic before the flags are read.
    volatile Extended settled = value;
    const bool faulted = std::fetestexcept(FE_OVERFLOW | FE_INVALID) != 0;

    std::fesetexceptflag(&callerFlags, FE_ALL_EXCEPT);
    if (!scanned || faulted)
        throw InvalidAmountError(text);
    return settled;
}

Extended ParseAmount(std::string_view text)
{
    return ParseAmount(text, CurrentSeparators());
}

}  // namespace zelk
