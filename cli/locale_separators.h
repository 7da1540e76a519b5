#pragma once

#include "conversion/separators.h"

namespace zelk::cli {

// The separators of the user's locale (LC_NUMERIC, read in the encoding of
// LC_CTYPE; on Windows the user's regional settings), under the
// one-character rule.
Separators SeparatorsFromEnvironmentLocale();

}  // namespace zelk::cli
