#pragma once

#include "conversion/real6.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace zelk {

// A currency of the euro area as the regulations fix its conversion.
struct Currency {
    std::string_view code;     // ISO 4217, as the window's code label shows it
    std::string_view country;
    std::string_view rate;     // national units per euro exactly as written in law
    // Decimals of the unit results are rounded to (Regulation 1103/97,
    // article 5): 2 for the sub-unit, 0 where national law or practice
    // rounded to the whole unit (the peseta by Ley 46/1998, article 11; the
    // francs of Belgium and Luxembourg, the lira, the escudo and the drachma
    // in practice).
    int unitDecimals;
    std::string_view regulation;  // the Council Regulation that fixed the rate
    // The 6-byte real nearest to `rate`, which every conversion of the window
    // uses; only the window's eleven (and the euro) have one.
    std::optional<Real6> storedRate;
};

inline constexpr int kWindowCurrencyCount = 11;

// The eleven of 1 January 1999 first, in the window's order (row n belongs
// to the flag button EBn), then the later adopters by date.
extern const std::array<Currency, 21> CurrencyTable;

// The window's eleven: the rows with a stored rate.
inline std::span<const Currency, kWindowCurrencyCount> WindowCurrencies()
{
    return std::span(CurrencyTable).first<kWindowCurrencyCount>();
}

// The euro itself: a rate of 1, stored exactly, rounded to the cent.
extern const Currency Euro;

// The currency with this code (upper case), the euro included; nullptr for
// any other code.
const Currency* FindCurrency(std::string_view code);

}  // namespace zelk
