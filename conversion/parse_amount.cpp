#include "conversion/parse_amount.h"

#include "conversion/errors.h"
#include "conversion/powers_of_ten.h"

#include <cstdint>
#include <optional>

namespace zelk {

namespace {

// The exponent stops being read at the digit that takes its magnitude to 500
// or more: any further digit is left over and makes the text invalid, and
// 4999 is the largest exponent that can be read.
constexpr int kExponentLimit = 500;

constexpr Extended kTen{0xA000000000000000, 0x4002};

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
            wide_ = {ExtendedFromInteger(exact_), 0};
            widened_ = true;
        }
        const ExtendedResult product = Multiply(wide_.value, kTen);
        const ExtendedResult sum = AddMagnitudes(product.value, ExtendedFromInteger(digit));
        wide_ = {sum.value, wide_.faults | product.faults | sum.faults};
    }
    ExtendedResult Value() const { return widened_ ? wide_ : ExtendedResult{ExtendedFromInteger(exact_), 0}; }

private:
    std::uint64_t exact_ = 0;
    ExtendedResult wide_;
    bool widened_ = false;
};

class AmountScanner {
public:
    AmountScanner(std::string_view text, const Separators& separators) : text_(text), separators_(separators) {}

    // Nothing when the text is not an amount; otherwise the value with the
    // faults raised while reading it.
    std::optional<ExtendedResult> Scan()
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
            return std::nullopt;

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
            return std::nullopt;

        // exponent < 5000, so the power stays below the 5120 that scaling
        // allows; a very negative one scales to zero. A fraction longer than
        // 10^6 digits scales to zero all the same, and the clamp keeps the
        // int arithmetic defined.
        const int fraction = fractionDigits > 1'000'000 ? 1'000'000 : static_cast<int>(fractionDigits);
        const ExtendedResult read = digits.Value();
        const ExtendedResult scaled = ScaleByPowerOfTen(read.value, exponent - fraction);
        return ExtendedResult{negative ? Negated(scaled.value) : scaled.value, read.faults | scaled.faults};
    }

private:
    char Peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }

    void SkipSpaces()
    {
        while (Peek() == ' ')
            ++position_;
    }

    // The position in a local: the accumulator's 64-bit stores could, for
    // all the compiler knows, change position_, which it would then read
    // back from memory for every digit.
    std::size_t ReadDigits(DigitAccumulator& digits)
    {
        const std::size_t start = position_;
        std::size_t position = start;
        while (position < text_.size() && IsDigit(text_[position]))
            digits.Append(static_cast<unsigned>(text_[position++] - '0'));
        position_ = position;
        return position - start;
    }

    std::string_view text_;
    const Separators& separators_;
    std::size_t position_ = 0;
};

}  // namespace

Extended ParseAmount(std::string_view text, const Separators& separators)
{
    const std::optional<ExtendedResult> read = AmountScanner(text, separators).Scan();
    // An overflow while the digits are accumulated stays a fault of the text
    // even when the scaling ends at a finite value (10^-5120 and below give
    // 0). Only overflow and invalid operation can arise: reading divides
    // by powers of ten, never by zero.
    if (!read || (read->faults & (kOverflow | kInvalidOperation)) != 0)
        throw InvalidAmountError(text);
    return read->value;
}

}  // namespace zelk
