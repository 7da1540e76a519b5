#pragma once

#include "conversion/extended.h"
#include "conversion/separators.h"

#include <string_view>

namespace zelk {

// Reads an amount text: leading spaces, an optional sign, integer digits,
// optionally the decimal separator and fraction digits, an optional exponent
// ("E" or "e", optional sign, digits), trailing spaces. Throws EConvertError
// ("'<text>' is not a valid floating point value") for anything else, and for
// a text whose reading overflows or is an invalid operation anywhere on the
// way (more than about 4930 digits, an exponent past the range), even where
// a later scaling would bring the value back into range. Underflow only
// makes the value small or zero.
Extended ParseAmount(std::string_view text, const Separators& separators);

}  // namespace zelk
