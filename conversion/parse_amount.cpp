#include "conversion/parse_amount.h"

#include "conversion/amount_text.h"
#include "conversion/errors.h"
#include "conversion/powers_of_ten.h"

#include <cassert>
#include <cstdint>

namespace zelk {

namespace {

constexpr Extended kTen{0xA000000000000000, 0x4002};

// value := value * 10 + digit, each operation rounded to extended. While the
// digits form an integer below 2^64 every step is exact, so that stretch runs
// in integer arithmetic; the step that would reach 2^64 widens the exact
// integer (exactly) and goes on in extended, rounding as the format does.
class DigitAccumulator {
public:
    // `digits` holds '0'..'9' only.
    void Append(std::string_view digits)
    {
        // The value in a local: a store to exact_ could, for all the compiler
        // knows, change the characters, which it would then reload for
        // every digit.
        std::uint64_t exact = exact_;
        std::size_t i = 0;
        if (!widened_) {
            // exact * 10 + digit < 2^64 = 18446744073709551616
            for (; i < digits.size(); ++i) {
                const auto digit = static_cast<unsigned>(digits[i] - '0');
                if (exact > 1844674407370955161u || (exact == 1844674407370955161u && digit > 5))
                    break;
                exact = exact * 10 + digit;
            }
            exact_ = exact;
            if (i == digits.size())
                return;
            wide_ = {ExtendedFromInteger(exact_), 0};
            widened_ = true;
        }
        for (; i < digits.size(); ++i) {
            const ExtendedResult product = Multiply(wide_.value, kTen);
            const ExtendedResult sum = AddMagnitudes(product.value, ExtendedFromInteger(static_cast<unsigned>(digits[i] - '0')));
            wide_ = {sum.value, wide_.faults | product.faults | sum.faults};
        }
    }
    ExtendedResult Value() const { return widened_ ? wide_ : ExtendedResult{ExtendedFromInteger(exact_), 0}; }

private:
    std::uint64_t exact_ = 0;
    ExtendedResult wide_;
    bool widened_ = false;
};

// The integer that the integer and fraction digits form, accumulated.
ExtendedResult DigitsValue(const AmountParts& parts)
{
    // Up to 19 digits every step is exact, and the scan has done them.
    if (parts.integerPart.size() + parts.fractionDigits.size() <= 19)
        return {ExtendedFromInteger(parts.digitsValue), 0};
    DigitAccumulator digits;
    digits.Append(parts.integerPart);
    digits.Append(parts.fractionDigits);
    return digits.Value();
}

// The value of an ungrouped amount with the faults raised while computing it.
ExtendedResult ValueOf(const AmountParts& parts)
{
    assert(!parts.grouped);
    // |exponent| < 5000, so the power stays below the 5120 that scaling
    // allows; a very negative one scales to zero. A fraction longer than
    // 10^6 digits scales to zero all the same, and the clamp keeps the int
    // arithmetic defined.
    const std::size_t fractionDigits = parts.fractionDigits.size();
    const int fraction = fractionDigits > 1'000'000 ? 1'000'000 : static_cast<int>(fractionDigits);
    const ExtendedResult read = DigitsValue(parts);
    const ExtendedResult scaled = ScaleByPowerOfTen(read.value, parts.exponent - fraction);
    return ExtendedResult{parts.negative ? Negated(scaled.value) : scaled.value, read.faults | scaled.faults};
}

}  // namespace

Extended ParseAmount(std::string_view text, const Separators& separators)
{
    AmountParts parts;
    if (!ScanAmount(text, separators, parts))
        throw InvalidAmountError(text);
    return ParseScannedAmount(parts, text);
}

Extended ParseScannedAmount(const AmountParts& parts, std::string_view text)
{
    const ExtendedResult read = ValueOf(parts);
    // An overflow while the digits are accumulated stays a fault of the text
    // even when the scaling ends at a finite value (10^-5120 and below give
    // 0). Only overflow and invalid operation can arise: reading divides
    // by powers of ten, never by zero.
    if ((read.faults & (kOverflow | kInvalidOperation)) != 0)
        throw InvalidAmountError(text);
    return read.value;
}

}  // namespace zelk
