#pragma once

#include "conversion/separators.h"

#include <string>

namespace zelk::cli {

struct LocaleSeparators {
    Separators separators;
    // When the locale that the environment names for numbers cannot be
    // loaded (glibc has not generated it, say), its name and the variable
    // that names it (LC_ALL, LC_NUMERIC or LANG); the separators are then
    // the C locale's. Empty otherwise.
    std::string unloadableLocale;
    std::string namingVariable;
};

// The separators of the user's locale (LC_NUMERIC and LC_MONETARY, read in
// the encoding of LC_CTYPE; on Windows the user's regional settings), under
// the rule that every face uses (SeparatorsFromLocaleTexts).
LocaleSeparators SeparatorsFromEnvironmentLocale();

// The warning for a locale that cannot be loaded: which one, the separators
// used instead, and the options that choose them.
std::string UnloadableLocaleWarning(const LocaleSeparators& locale, const Separators& inUse);

}  // namespace zelk::cli
