#pragma once

#include "extended.h"
#include "separators.h"

#include <string_view>

namespace zelk {

// Reads an amount text: leading spaces, an optional sign, integer digits,
// optionally the decimal separator and fraction digits, an optional exponent
// ("E" or "e", optional sign, digits), trailing spaces. Throws EConvertError
// ("'<text>' is not a valid floating point value") for anything else, and for
// a value that overflows or is an invalid operation. Leaves no fault flag
// raised that was not raised before.
Extended ParseAmount(std::string_view text, const Separators& separators);
Extended ParseAmount(std::string_view text);

// The same for a caller that has made sure no overflow or invalid flag is
// raised; saves testing the flags twice.
Extended ParseAmountWithCleanFlags(std::string_view text, const Separators& separators);

// The reading alone: false for a text that is no amount. An overflow or an
// invalid operation on the way shows only in the status flags, and leaves a
// value that is not finite (an overflow rounds to infinity, and nothing after
// it can make that finite again); the caller tests the flags.
bool ReadAmount(std::string_view text, const Separators& separators, Extended& value);

}  // namespace zelk
