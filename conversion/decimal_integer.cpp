/*
 * Arithmetic on non-negative integers of any length, held as base 10^9 limbs with the least
 * significant first. Zero is the empty vector, and the operations leave no zero limb on top;
 * IsZero, Compare and DigitCount read size straight from the limb count and so depend on that.
 * Powers of ten are split into whole limbs, which are inserted or erased, and a rest below 10^9
 * handled by MultiplyBy or DivideBy.
 */
#include "conversion/decimal_integer.h"

#include <algorithm>
#include <cassert>

namespace zelk {

namespace {

constexpr std::uint32_t kBase = 1'000'000'000;
constexpr int kLimbDigits = 9;
constexpr std::uint32_t kPowersOfTen[kLimbDigits + 1] = {
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000,
};

// Takes at most nine digits, so the value stays below 10^9; ten digits could overflow 32 bits. An
// empty view gives 0.
std::uint32_t LimbOf(std::string_view digits)
{
    std::uint32_t value = 0;
    for (const char c : digits)
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    return value;
}

// Gives 1 for a limb of 0, which does not matter for a top limb, as that is never zero.
std::size_t DigitsOf(std::uint32_t limb)
{
    std::size_t count = 1;
    while (count < kLimbDigits && limb >= kPowersOfTen[count])
        ++count;
    return count;
}

}  // namespace

void DecimalInteger::Trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

void DecimalInteger::AssignDigits(std::string_view digits)
{
    limbs_.clear();
    std::size_t end = digits.size();
    // Groups of nine are cut from the right end: "1234567890" gives the limbs 234567890 and 1.
    // Leading zeros in the text can leave zero limbs on top, hence the Trim.
    while (end > 0) {
        const std::size_t start = end > kLimbDigits ? end - kLimbDigits : 0;
        limbs_.push_back(LimbOf(digits.substr(start, end - start)));
        end = start;
    }
    Trim();
}

void DecimalInteger::Assign(std::uint64_t value)
{
    limbs_.clear();
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
        value /= kBase;
    }
}

void DecimalInteger::MultiplyBy(std::uint32_t factor)
{
    assert(factor <= kBase);
    // Multiplying through by 0 would leave zero limbs behind, and the number would no longer count
    // as zero.
    if (factor == 0) {
        limbs_.clear();
        return;
    }
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        // The carry stays below 10^9, so the product stays below 10^18 and fits 64 bits.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % kBase);
        carry = product / kBase;
    }
    while (carry != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
        carry /= kBase;
    }
}

void DecimalInteger::MultiplyByPowerOfTen(std::size_t exponent)
{
    // Inserting limbs into an empty vector would make a zero that IsZero denies.
    if (IsZero())
        return;
    // For 10^20, two zero limbs go in below and the rest is multiplied by 10^2.
    limbs_.insert(limbs_.begin(), exponent / kLimbDigits, 0);
    MultiplyBy(kPowersOfTen[exponent % kLimbDigits]);
}

std::uint32_t DecimalInteger::DivideBy(std::uint32_t divisor)
{
    assert(divisor != 0 && divisor <= kBase);
    std::uint64_t remainder = 0;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
        // The remainder is below the divisor, so current is below divisor * 10^9 and the quotient
        // fits one limb.
        const std::uint64_t current = remainder * kBase + *limb;
        *limb = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
}

Dropped DecimalInteger::DivideByPowerOfTen(std::size_t exponent)
{
    if (exponent == 0 || IsZero())
        return Dropped::Nothing;
    // Fewer digits than the divisor has zeros: all of it goes, and it is
    // below 10^(exponent-1), half of the divisor being 5 * 10^(exponent-1).
    if (DigitCount() < exponent) {
        limbs_.clear();
        return Dropped::BelowHalf;
    }
    // The digit count is now at least the exponent, so wholeLimbs limbs exist to be read and
    // erased. Example: 1250000000001 by 10^11 has the limbs 1 and 1250; the low limb is dropped
    // whole, and 1250 / 100 leaves 12 with remainder 50. That is exactly half, but the dropped 1
    // makes it AboveHalf.
    const std::size_t wholeLimbs = exponent / kLimbDigits;
    const std::size_t partDigits = exponent % kLimbDigits;
    // The dropped part is (remainder of the last partial division) followed
    // by the whole limbs; the limb just below the cut decides against half.
    bool lowerNonZero = false;
    std::uint32_t topWhole = 0;
    for (std::size_t i = 0; i < wholeLimbs; ++i) {
        if (i + 1 < wholeLimbs)
            lowerNonZero |= limbs_[i] != 0;
        else
            topWhole = limbs_[i];
    }
    limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(wholeLimbs));
    // With no partial division, the highest dropped limb itself is measured against half a limb,
    // 500000000.
    if (partDigits == 0) {
        Trim();
        constexpr std::uint32_t kHalfLimb = kBase / 2;
        if (topWhole == kHalfLimb)
            return lowerNonZero ? Dropped::AboveHalf : Dropped::Half;
        if (topWhole > kHalfLimb)
            return Dropped::AboveHalf;
        return topWhole == 0 && !lowerNonZero ? Dropped::Nothing : Dropped::BelowHalf;
    }
    const std::uint32_t remainder = DivideBy(kPowersOfTen[partDigits]);
    const bool belowNonZero = lowerNonZero || topWhole != 0;
    const std::uint32_t half = kPowersOfTen[partDigits] / 2;
    if (remainder == half)
        return belowNonZero ? Dropped::AboveHalf : Dropped::Half;
    if (remainder > half)
        return Dropped::AboveHalf;
    return remainder == 0 && !belowNonZero ? Dropped::Nothing : Dropped::BelowHalf;
}

void DecimalInteger::Add(const DecimalInteger& other)
{
    if (limbs_.size() < other.limbs_.size())
        limbs_.resize(other.limbs_.size(), 0);
    std::uint32_t carry = 0;
    // Past the end of the shorter number the loop runs on only while there is a carry.
    for (std::size_t i = 0; i < limbs_.size() && (carry != 0 || i < other.limbs_.size()); ++i) {
        // Below 2 * 10^9 + 1 < 2^32: no overflow.
        std::uint32_t sum = limbs_[i] + carry + (i < other.limbs_.size() ? other.limbs_[i] : 0);
        carry = sum >= kBase ? 1 : 0;
        limbs_[i] = sum - carry * kBase;
    }
    if (carry != 0)
        limbs_.push_back(carry);
}

void DecimalInteger::Subtract(const DecimalInteger& other)
{
    assert(Compare(other) >= 0);
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size() && (borrow != 0 || i < other.limbs_.size()); ++i) {
        const std::uint32_t taken = borrow + (i < other.limbs_.size() ? other.limbs_[i] : 0);
        borrow = limbs_[i] < taken ? 1 : 0;
        // The borrowed 10^9 is added before the subtraction, so the result cannot go below zero;
        // the sum stays under 2 * 10^9 and fits 32 bits.
        limbs_[i] = limbs_[i] + borrow * kBase - taken;
    }
    // The top can cancel out: 10^9 - 1 leaves the limbs 999999999 and 0.
    Trim();
}

int DecimalInteger::Compare(const DecimalInteger& other) const
{
    // With no zero limb on top, the number with more limbs is the larger one.
    if (limbs_.size() != other.limbs_.size())
        return limbs_.size() < other.limbs_.size() ? -1 : 1;
    for (std::size_t i = limbs_.size(); i-- > 0;)
        if (limbs_[i] != other.limbs_[i])
            return limbs_[i] < other.limbs_[i] ? -1 : 1;
    return 0;
}

void DecimalInteger::Increment()
{
    // A limb of 999999999 rolls over to 0 and passes the one upwards. Zero has no limbs, so it
    // goes straight to the push_back and becomes 1.
    for (std::uint32_t& limb : limbs_) {
        if (++limb < kBase)
            return;
        limb = 0;
    }
    limbs_.push_back(1);
}

std::size_t DecimalInteger::DigitCount() const
{
    if (limbs_.empty())
        return 0;
    return (limbs_.size() - 1) * kLimbDigits + DigitsOf(limbs_.back());
}

void DecimalInteger::AppendDigits(std::string& out, std::size_t minimumDigits) const
{
    const std::size_t count = DigitCount();
    if (minimumDigits > count)
        out.append(minimumDigits - count, '0');
    if (limbs_.empty())
        return;
    char buffer[kLimbDigits];
    // The top limb without its leading zeros, every other one with all nine.
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        std::uint32_t limb = limbs_[i];
        // Filled from the right, so inner limbs keep their zeros: 1000000005 is written as "1" and
        // then "000000005".
        for (int k = kLimbDigits - 1; k >= 0; --k) {
            buffer[k] = static_cast<char>('0' + limb % 10);
            limb /= 10;
        }
        const std::size_t skip = i + 1 == limbs_.size() ? kLimbDigits - DigitsOf(limbs_[i]) : 0;
        out.append(buffer + skip, kLimbDigits - skip);
    }
}

}  // namespace zelk
