#pragma once

#include "conversion/amount_text.h"
#include "conversion/extended.h"
#include "conversion/separators.h"

#include <string_view>

namespace zelk {

// Reads an amount text in ScanAmount's syntax: leading spaces, an optional
// sign, integer digits, optionally the decimal separator and fraction digits,
// an optional exponent ("E" or "e", optional sign, digits), trailing spaces.
// The digits are accumulated as value * 10 + digit, each step rounded to
// extended, and the result scaled once by the power of ten that the fraction
// and the exponent give. Throws EConvertError
// ("'<text>' is not a valid floating point value") for anything else, and for
// a text whose reading overflows or is an invalid operation anywhere on the
// way (more than about 4930 digits, an exponent past the range), even where
// a later scaling would bring the value back into range. Underflow only
// makes the value small or zero.
Extended ParseAmount(std::string_view text, const Separators& separators);

// The same reading of a text already scanned, from its parts: ScanAmount's,
// or ScanAmountText's for a Valid text that is not grouped. `text` is the
// scanned text, for the error. For a reader that scans every amount anyway
// (and would otherwise scan it twice).
Extended ParseScannedAmount(const AmountParts& parts, std::string_view text);

}  // namespace zelk
