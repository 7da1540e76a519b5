#pragma once

#include "conversion/cash_exchange.h"
#include "conversion/separators.h"
#include "window/translator.h"

#include <string>
#include <string_view>

namespace zelk {

// The tooltip of the flag of currency row `row` (0 to 10), which is also its
// accessible description, in the user's language:
//   Germany (DEM): 2.414,60
//   Banknotes and coins: exchanged without time limit by Deutsche Bundesbank
//   Ctrl+Down: next currency
//   Ctrl+Up: previous currency
// The amount is `euroAmount`, the euro amount as the window shows it (an
// amount text, or a result with its grouping), converted to that currency by
// the window's own conversion: the same 80-bit product with the currency's
// stored rate and the same display form, so it is what the window would show
// after choosing the flag and typing that amount. An amount that cannot be
// read or converted (an emptied field, an overflow) leaves the first line
// without it ("Germany (DEM)"): a tooltip never raises an error.
// The tooltip's line on exchanging the country's former cash: one status for
// notes and coins alike, or one for each ("Banknotes: exchanged without time
// limit by ...; coins: exchange ended on 31 December 2004"). A deadline after
// the day the facts were read is "until", any other "ended", so the line
// changes only with the table and never with the machine's clock.
std::string CashExchangeLine(const CashExchangeFacts& facts, const Translator& translator);

std::string FlagTooltip(int row, std::string_view euroAmount, const Separators& separators,
                        const Translator& translator);

}  // namespace zelk
