#pragma once

#include "conversion/separators.h"
#include "window/translator.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelk {

// The tooltip of a result label, which is also part of its accessible
// description: the same amount converted as Council Regulation (EC)
// No 1103/97 prescribes, exactly as `zelk-convert --legal` gives it, with
// the rate and the rounding in a few words, in the user's language:
//   968 ITL by the regulation (differs): rate 1936,27, rounded to the whole lira
// `row` is the chosen currency (none before the first flag: no tooltip).
// `toNational` is euro entry (Label1: the euro amount `amountText` to the
// currency, rounded to its unit), otherwise national entry (Label4: the
// national amount to the euro, rounded to the cent). `windowResult` is the
// label's caption, the window's 80-bit result: where the two figures differ,
// the tooltip says so. An amount the regulation's reading refuses (an
// emptied field, too many digits) gives no tooltip: it never raises.
std::string ResultTooltip(std::optional<int> row, bool toNational, std::string_view amountText,
                          std::string_view windowResult, const Separators& separators,
                          const Translator& translator);

}  // namespace zelk
