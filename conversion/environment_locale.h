#pragma once

#include "conversion/separators.h"

namespace zelk {

// The separators of the C library's locale as the environment names it
// (LC_ALL, LC_NUMERIC and LC_MONETARY, LANG), under SeparatorsFromLocaleTexts:
// the same reading for the Linux window and for zelk-convert, so that both
// show one desktop's amounts alike.
struct EnvironmentLocaleSeparators {
    Separators separators;
    // False when the locale that the environment names for numbers cannot
    // be loaded (glibc has not generated it, say): the numeric texts are
    // then those of the locale the process had, the C locale's at start.
    bool numericLocaleLoaded = true;
};

// Reads LC_NUMERIC's decimal and thousands separators and LC_MONETARY's
// thousands separator, converted from the encoding of LC_CTYPE to UTF-8.
// The three categories are set from the environment only while they are
// read and then given back their previous settings, whatever those were
// (QApplication sets them from the environment at start; zelk-convert keeps
// the C locale so that nothing else of the C library follows the user's).
// Not thread-safe, as setlocale is not: call it where no other thread uses
// the C library's locale.
EnvironmentLocaleSeparators ReadEnvironmentLocaleSeparators();

}  // namespace zelk
