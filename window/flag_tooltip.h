#pragma once

#include "conversion/separators.h"
#include "window/translator.h"

#include <string>
#include <string_view>

namespace zelk {

// The tooltip of the flag of currency row `row` (0 to 10), which is also its
// accessible description, in the user's language:
//   Germany (DEM): 2.414,60
//   Ctrl+Down: next currency
//   Ctrl+Up: previous currency
// The amount is `euroAmount`, the euro amount as the window shows it (an
// amount text, or a result with its grouping), converted to that currency by
// the window's own conversion: the same 80-bit product with the currency's
// stored rate and the same display form, so it is what the window would show
// after choosing the flag and typing that amount. An amount that cannot be
// read or converted (an emptied field, an overflow) leaves the first line
// without it ("Germany (DEM)"): a tooltip never raises an error.
std::string FlagTooltip(int row, std::string_view euroAmount, const Separators& separators,
                        const Translator& translator);

}  // namespace zelk
