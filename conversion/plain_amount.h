#pragma once

#include "conversion/separators.h"

#include <string_view>

namespace zelk {

// True when zelk-convert reads `number`, in `separators`, as an amount with
// no sign, no exponent and no spaces around it: digits, grouped in threes of
// the whole number with the thousands separator (or a look-alike of it, see
// ThousandsEquivalents) or not grouped, and optionally the decimal separator,
// with digits on at least one side of it. So under French settings (",",
// U+202F) "1 234,56" and ",5" are plain amounts, and "12.5", "1 23,4",
// "1e3", "+5" and "1,2,3" are not. The window pastes only such a number.
bool IsPlainAmount(std::string_view number, const Separators& separators);

}  // namespace zelk
