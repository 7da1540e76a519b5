#pragma once

#include "conversion/separators.h"

#include <string>
#include <string_view>

namespace zelk {

// An amount text taken apart without any arithmetic: ParseAmount's syntax
// (leading spaces, a sign, digits with the decimal separator, an exponent,
// trailing spaces), and besides a whole number grouped with the thousands
// separator, as the display form writes it.
struct AmountParts {
    bool negative = false;
    // The whole number's digits, with the thousands separators of a
    // well-formed grouping between them (every other byte is a digit).
    std::string_view integerPart;
    std::string_view fractionDigits;
    // As ParseAmount reads it: reading stops at the digit that takes the
    // magnitude to 500 or more, so |exponent| < 5000.
    int exponent = 0;
    bool grouped = false;
};

enum class AmountTextStatus {
    Valid,
    // Not an amount, and not one either without the thousands separators.
    Invalid,
    // An amount once the thousands separators are taken out, but they stand
    // elsewhere than between groups of three digits of the whole number:
    // "1,5" or "1.5,3" when "," groups.
    MalformedGrouping,
};

// A text that is Valid here and not grouped is one that ParseAmount reads
// (or rejects only for an overflow), and one that is Invalid is one that it
// rejects: the two agree on the syntax.
AmountTextStatus ScanAmountText(std::string_view text, const Separators& separators, AmountParts& parts);

// A Valid text with the grouping's separators taken out, for ParseAmount.
std::string WithoutGrouping(std::string_view text, const AmountParts& parts);

}  // namespace zelk
