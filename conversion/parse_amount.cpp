#include "parse_amount.h"

#include "errors.h"
#include "powers_of_ten.h"

#include <cfenv>
#include <cmath>
#include <cstdint>

namespace zelk {

namespace {

// The exponent stops being read at the digit that takes its magnitude to 500
// or more: any further digit is left over and makes the text invalid, and
// 4999 is the largest exponent that can be read.
constexpr int kExponentLimit = 500;

// Reading rejects a text whose value overflows or is an invalid operation
// (more than about 4930 integer digits, an exponent past the range);
// underflow only makes the value small or zero.
constexpr int kParseFaults = FE_OVERFLOW | FE_INVALID;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// value := value * 10 + digit, each operation rounded to extended. While the
// digits form an integer below 2^64 every step is exact, so that stretch runs
// in integer arithmetic; the step that would reach 2^64 widens the exact
// integer (exactly) and goes on in extended, rounding as the format does.
class DigitAccumulator {
public:
    void Append(unsigned digit)
    {
        if (!widened_) {
            // exact * 10 + digit < 2^64 = 18446744073709551616
            if (exact_ < 1844674407370955161u || (exact_ == 1844674407370955161u && digit <= 5)) {
                exact_ = exact_ * 10 + digit;
                return;
            }
            wide_ = static_cast<Extended>(exact_);
            widened_ = true;
        }
        wide_ = wide_ * 10.0L + static_cast<Extended>(digit);
    }
    Extended Value() const { return widened_ ? wide_ : static_cast<Extended>(exact_); }

private:
    std::uint64_t exact_ = 0;
    Extended wide_ = 0.0L;
    bool widened_ = false;
};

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

        DigitAccumulator digits;
        const bool integerDigits = ReadDigits(digits) > 0;
        std::size_t fractionDigits = 0;
        bool separator = false;
        if (text_.substr(position_).starts_with(separators_.decimal)) {
            separator = true;
            position_ += separators_.decimal.size();
            fractionDigits = ReadDigits(digits);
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
        // Digits that overflowed are no amount, even when the scale below
        // would take the infinity to zero (10^-5120 and less scale to 0).
        if (!std::isfinite(digits.Value()))
            return false;

        // exponent < 5000, so the power stays below the 5120 that scaling
        // allows; a very negative one scales to zero. A fraction longer than
        // 10^6 digits scales to zero all the same, and the clamp keeps the
        // int arithmetic defined.
        const int fraction = fractionDigits > 1'000'000 ? 1'000'000 : static_cast<int>(fractionDigits);
        const Extended scaled = ScaleByPowerOfTen(digits.Value(), exponent - fraction);
        value = negative ? -scaled : scaled;
        return true;
    }

private:
    char Peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }

    void SkipSpaces()
    {
        while (Peek() == ' ')
            ++position_;
    }

    std::size_t ReadDigits(DigitAccumulator& digits)
    {
        const std::size_t start = position_;
        while (IsDigit(Peek()))
            digits.Append(static_cast<unsigned>(text_[position_++] - '0'));
        return position_ - start;
    }

    std::string_view text_;
    const Separators& separators_;
    std::size_t position_ = 0;
};

}  // namespace

bool ReadAmount(std::string_view text, const Separators& separators, Extended& value)
{
    return AmountScanner(text, separators).Scan(value);
}

Extended ParseAmountWithCleanFlags(std::string_view text, const Separators& separators)
{
    Extended value = 0.0L;
    const bool scanned = ReadAmount(text, separators, value);
    // The volatile store orders the arithmetic before the flags are read.
    volatile Extended settled = value;
    if (const int raised = std::fetestexcept(kParseFaults)) {
        std::feclearexcept(raised);
        throw InvalidAmountError(text);
    }
    if (!scanned)
        throw InvalidAmountError(text);
    return settled;
}

Extended ParseAmount(std::string_view text, const Separators& separators)
{
    // Only the faults that this call raises count, and only those are
    // cleared again: a flag the caller had pending stays. Inexact and
    // underflow are no faults and stay raised, as after any arithmetic.
    const int pending = std::fetestexcept(kParseFaults);
    if (pending == 0)
        return ParseAmountWithCleanFlags(text, separators);
    std::feclearexcept(pending);
    try {
        const Extended value = ParseAmountWithCleanFlags(text, separators);
        std::feraiseexcept(pending);
        return value;
    } catch (...) {
        std::feraiseexcept(pending);
        throw;
    }
}

Extended ParseAmount(std::string_view text)
{
    return ParseAmount(text, CurrentSeparators());
}

}  // namespace zelk
