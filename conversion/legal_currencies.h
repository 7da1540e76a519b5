#pragma once

#include <array>
#include <string_view>

namespace zelk {

// A currency of the euro area as the regulations fix its conversion: the
// rate exactly as written in law (units per euro, six significant figures)
// and the unit that a converted amount is rounded to.
struct LegalCurrency {
    std::string_view code;
    std::string_view country;
    std::string_view rate;
    // Decimals of the unit results are rounded to: 0 for whole units, 2 for
    // hundredths (the calculation precision of the spreadsheets' euro
    // conversion).
    int unitDecimals;
    std::string_view regulation;  // the Council Regulation that fixed the rate
    bool inWindow;                // one of the window's eleven, with a stored rate
};

inline constexpr int kLegalCurrencyCount = 21;

// The eleven of 1 January 1999 first, in the window's order, then the later
// adopters by date.
extern const std::array<LegalCurrency, kLegalCurrencyCount> LegalCurrencies;

// The euro itself: a rate of 1, rounded to the cent.
extern const LegalCurrency LegalEuro;

// The currency with this code (upper case), the euro included; nullptr for
// any other code.
const LegalCurrency* FindLegalCurrency(std::string_view code);

}  // namespace zelk
