#pragma once

#include "conversion/separators.h"

namespace zelk::win32 {

// The decimal and thousands separators of the user's regional settings
// (LOCALE_SDECIMAL, LOCALE_STHOUSAND of the user's default locale, with the
// user's own changes), each used when it is exactly one character, otherwise
// "." and ",".
Separators RegionalSeparators();

// Reads them into the process-wide setting that every conversion uses: at
// start-up and whenever the system says that settings have changed.
void ReadRegionalSeparators();

}  // namespace zelk::win32
