#pragma once

#include "extended.h"
#include "separators.h"

#include <string_view>

namespace zelk {

// Reads an amount text: leading spaces, an optional sign, integer digits,
// optionally the decimal separator and fraction digits, an optional exponent
// ("E" or "e", optional sign, digits), trailing spaces. Throws EConvertError
// ("'<text>' is not a valid floating point value") for anything else, and for
// a value that overflows or is an invalid operation. The caller's
// floating-point status flags are left as they were.
Extended ParseAmount(std::string_view text, const Separators& separators);
Extended ParseAmount(std::string_view text);

}  // namespace zelk
