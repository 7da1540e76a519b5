#pragma once

#include "conversion/amount_text.h"
#include "conversion/real6.h"
#include "conversion/separators.h"

#include <string>
#include <string_view>

namespace zelk {

// The selected currency's rate, national units per euro; zero until the first
// SelectCurrency. Written only by SelectCurrency.
extern Real6 CurrentRate;

// Stores the rate of the window's row `row` (0..10) in CurrentRate and gives
// its code.
std::string_view SelectCurrency(int row);

// amount * rate and amount / rate, each rounded once to extended, formatted
// for display. The amount text is read first, so an unreadable text fails
// (EConvertError) before the rate is used; a product or quotient that faults
// throws EOverflow, EZeroDivide or EInvalidOp. No state outlives a call.
std::string ConvertToNational(std::string_view amount, const Real6& rate, const Separators& separators);
std::string ConvertToEuro(std::string_view amount, const Real6& rate, const Separators& separators);

// The same for an amount already scanned (see ParseScannedAmount), the
// result's text in `result`, whose space is reused: for a converter of many
// amounts, which scans each once.
void ConvertScannedToNational(const AmountParts& parts, std::string_view amount, const Real6& rate,
                              const Separators& separators, std::string& result);
void ConvertScannedToEuro(const AmountParts& parts, std::string_view amount, const Real6& rate,
                          const Separators& separators, std::string& result);

// The window's conversions: CurrentRate and the current separators.
std::string EuroToNational(std::string_view amount);
std::string NationalToEuro(std::string_view amount);

}  // namespace zelk
