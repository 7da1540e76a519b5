#pragma once

#include "conversion/extended.h"
#include "conversion/separators.h"

#include <string>

namespace zelk {

// The display form of the pattern "#,0.00": digit grouping and exactly two
// decimals, taken from the value's 18 significant digits and rounded half away
// from zero; values of 10^18 and more (after that rounding) in the scientific
// form "1,93626999999955E18" with up to 15 significant digits. Never throws
// and raises no fault flag. The conversions never pass an infinity or a NaN;
// should anything else, they show as "INF", "-INF" and "NAN".
std::string FormatAmount(Extended value, const Separators& separators);

// The same text appended to `out`: a caller that formats many amounts keeps
// one buffer for them all.
void AppendFormattedAmount(Extended value, const Separators& separators, std::string& out);

}  // namespace zelk
