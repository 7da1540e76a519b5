#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// What a division dropped, measured against half of the divisor: enough to
// round half away from zero.
enum class Dropped { Nothing, BelowHalf, Half, AboveHalf };

// A non-negative integer of any size, exact, in base 10^9 so that decimal
// digits are cheap to cut off and to write. Every operation takes time in
// proportion to the number's length; the storage is kept between uses, so a
// number reused for one line after another stops allocating.
class DecimalInteger {
public:
    bool IsZero() const { return limbs_.empty(); }

    // `digits` holds '0'..'9' only, any number of them.
    void AssignDigits(std::string_view digits);
    void Assign(std::uint64_t value);

    void MultiplyBy(std::uint32_t factor);  // factor <= 10^9
    void MultiplyByPowerOfTen(std::size_t exponent);
    // Quotient in place; returns the remainder. 0 < divisor <= 10^9.
    std::uint32_t DivideBy(std::uint32_t divisor);
    // Quotient by 10^exponent in place, truncated.
    Dropped DivideByPowerOfTen(std::size_t exponent);
    void Increment();
    // Sums and differences, for exact totals.
    void Add(const DecimalInteger& other);
    // `other` must not be larger.
    void Subtract(const DecimalInteger& other);
    // Negative, zero or positive as this is below, equal to or above `other`.
    int Compare(const DecimalInteger& other) const;

    // Decimal digits; 0 for zero.
    std::size_t DigitCount() const;
    // Appends the decimal digits, at least `minimumDigits` of them (leading
    // zeros added); zero with a minimum of 0 appends nothing.
    void AppendDigits(std::string& out, std::size_t minimumDigits) const;

private:
    void Trim();

    std::vector<std::uint32_t> limbs_;  // least significant first, no zero limb on top
};

}  // namespace zelk
