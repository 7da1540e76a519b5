#pragma once

#include <cfloat>

namespace zelk {

// The working number type: 80-bit extended, 64-bit significand. Results are
// defined bit for bit against this format, so a platform whose long double is
// anything else (a double on AArch64, a binary128 elsewhere) must not build
// until a portable software type takes its place.
using Extended = long double;
static_assert(LDBL_MANT_DIG == 64, "the conversion core needs the x87 80-bit extended long double");

}  // namespace zelk
