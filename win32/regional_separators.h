#pragma once

#include "conversion/separators.h"

namespace zelk::win32 {

// The decimal and thousands separators of the user's regional settings
// (LOCALE_SDECIMAL, LOCALE_STHOUSAND and LOCALE_SMONTHOUSANDSEP of the user's
// default locale, with the user's own changes), under the rule that every
// face uses (SeparatorsFromLocaleTexts).
Separators RegionalSeparators();

// Reads them into the process-wide setting that every conversion uses: at
// start-up and whenever the system says that settings have changed.
void ReadRegionalSeparators();

}  // namespace zelk::win32
