#pragma once

#include "conversion/separators.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zelk {

// An ASCII digit; the amount syntax knows no other.
constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An amount text taken apart without any arithmetic. The scan below is the
// only reading of the syntax: ParseAmount computes an extended value from
// these parts, and the legal conversion an exact decimal one.
struct AmountParts {
    bool negative = false;
    // The whole number's digits, with the thousands separators of a
    // well-formed grouping between them (every other byte is a digit).
    std::string_view integerPart;
    std::string_view fractionDigits;
    // Reading stops at the digit that takes the magnitude to 500 or more, so
    // |exponent| < 5000.
    int exponent = 0;
    // An "E" or "e" (and its sign) with no digit after it, which reads as
    // exponent 0.
    bool bareExponent = false;
    bool grouped = false;
    // The integer that all the digits form, integer part then fraction, as
    // the scan goes by: exact while there are at most 19 of them (below
    // 10^19 < 2^64), only modulo 2^64 beyond.
    std::uint64_t digitsValue = 0;
};

// ParseAmount's syntax: leading spaces, an optional sign, integer digits,
// optionally the decimal separator and fraction digits (digits on at least
// one side), an optional exponent ("E" or "e", optional sign, digits),
// trailing spaces. False when the text is anything else.
bool ScanAmount(std::string_view text, const Separators& separators, AmountParts& parts);

enum class AmountTextStatus {
    Valid,
    // Not an amount, and not one either without the thousands separators.
    Invalid,
    // An amount once the thousands separators are taken out, but they stand
    // elsewhere than between groups of three digits of the whole number:
    // "1,5" or "1.5,3" when "," groups.
    MalformedGrouping,
};

// The same syntax with the whole number optionally grouped in threes with
// the thousands separator, as the display form writes it: a text that is
// Valid here and not grouped is one that ScanAmount accepts, and one that is
// Invalid is one that it refuses.
AmountTextStatus ScanAmountText(std::string_view text, const Separators& separators, AmountParts& parts);

// A Valid text with the grouping's separators taken out, for ParseAmount.
std::string WithoutGrouping(std::string_view text, const AmountParts& parts);

// The integer digits then the fraction digits of a Valid text, the
// grouping's separators left out.
void AppendDigits(const AmountParts& parts, std::string& digits);

}  // namespace zelk
