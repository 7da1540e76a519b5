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
// raised (the conversions do); saves testing the flags twice.
Extended ParseAmountWithCleanFlags(std::string_view text, const Separators& separators);

}  // namespace zelk
