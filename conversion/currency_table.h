#pragma once

#include "conversion/real6.h"

#include <array>
#include <string_view>

namespace zelk {

struct Currency {
    std::string_view code;          // ISO 4217, as Label3 shows it
    std::string_view country;
    std::string_view officialRate;  // national units per euro, as fixed in law
    Real6 storedRate;               // the Real6 nearest to the official rate
};

inline constexpr int kCurrencyCount = 11;

// Row n belongs to the flag button EBn.
extern const std::array<Currency, kCurrencyCount> CurrencyTable;

}  // namespace zelk
