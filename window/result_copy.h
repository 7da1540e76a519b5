#pragma once

#include "conversion/separators.h"

#include <string>
#include <string_view>

namespace zelk {

// What Copy puts on the clipboard for a result as the window shows it: the
// caption with its grouping, except that a thousands separator that is a
// narrow or a non-breaking space (U+202F, U+00A0: glibc's French and some
// other locales) goes as a plain space, which every program reads as a
// space, and which the amount field's paste drops like any other. The start
// caption "0", shown before any conversion has run, is the zero amount: the
// formatted zero in the given separators ("0,00"), as every later zero shows.
std::string ResultForClipboard(std::string_view shownResult, const Separators& separators);

}  // namespace zelk
