/*
 * Keeps an exact decimal sum as two unsigned totals that share one scale. Terms added by either
 * Add go through AddMagnitude, which brings the term and the totals to the same scale before
 * adding. Text then subtracts the smaller total from the larger and places the separators, leaving
 * the sum itself unchanged.
 */
#include "cli/exact_sum.h"

namespace zelk::cli {

void ExactSum::Rescale(std::int64_t scale)
{
    // The scale only grows, so no digit already summed is dropped: 12.5 is held as 125 at scale 1,
    // and adding 0.25 makes it 1250 at scale 2, then 1275.
    if (scale <= scale_)
        return;
    positive_.MultiplyByPowerOfTen(static_cast<std::size_t>(scale - scale_));
    negative_.MultiplyByPowerOfTen(static_cast<std::size_t>(scale - scale_));
    scale_ = scale;
}

void ExactSum::AddMagnitude(DecimalInteger magnitude, std::int64_t scale, bool negative)
{
    Rescale(scale);
    // After Rescale, scale_ is at least scale, so the difference cannot wrap in the cast.
    magnitude.MultiplyByPowerOfTen(static_cast<std::size_t>(scale_ - scale));
    (negative ? negative_ : positive_).Add(magnitude);
}

void ExactSum::Add(const AmountParts& parts)
{
    digits_.clear();
    AppendDigits(parts, digits_);
    DecimalInteger magnitude;
    magnitude.AssignDigits(digits_);
    // The amount is magnitude * 10^exponent; a positive exponent becomes
    // zeros, so that the scale never goes below 0.
    const std::int64_t exponent = parts.exponent - static_cast<std::int64_t>(parts.fractionDigits.size());
    if (exponent > 0)
        magnitude.MultiplyByPowerOfTen(static_cast<std::size_t>(exponent));
    AddMagnitude(std::move(magnitude), exponent > 0 ? 0 : -exponent, parts.negative);
}

void ExactSum::Add(const ExactSum& other, bool subtract)
{
    AddMagnitude(other.positive_, other.scale_, subtract);
    AddMagnitude(other.negative_, other.scale_, !subtract);
}

std::string ExactSum::Text(const Separators& written, int decimals) const
{
    DecimalInteger magnitude = positive_;
    const bool negative = positive_.Compare(negative_) < 0;
    if (negative) {
        magnitude = negative_;
        magnitude.Subtract(positive_);
    } else {
        magnitude.Subtract(negative_);
    }
    std::int64_t shown = scale_;
    if (decimals > shown) {
        magnitude.MultiplyByPowerOfTen(static_cast<std::size_t>(decimals - shown));
        shown = decimals;
    }
    std::string digits;
    // One digit more than the decimals leaves a digit before the separator: 5 with two decimals
    // needs 005 to give 0.05.
    magnitude.AppendDigits(digits, static_cast<std::size_t>(shown) + 1);
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(shown);
    std::string text = negative ? "-" : "";
    for (std::size_t i = 0; i < integerDigits; ++i) {
        text += digits[i];
        // Counted from the right: in 1234567 a separator follows the 1 (6 remaining) and the 4 (3
        // remaining).
        const std::size_t remaining = integerDigits - i - 1;
        if (remaining > 0 && remaining % 3 == 0)
            text += written.thousands;
    }
    if (shown > 0) {
        text += written.decimal;
        text.append(digits, integerDigits, std::string::npos);
    }
    return text;
}

}  // namespace zelk::cli
