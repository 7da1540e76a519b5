/*
 * Holds the fixed table of national currencies with their legal rates, keeps the euro as a
 * separate entry beside it, and looks up either by code. Callers get pointers into these
 * constants, so a result stays valid and is never freed.
 */
#include "conversion/legal_currencies.h"

namespace zelk {

namespace {

constexpr std::string_view k1998 = "(EC) No 2866/98";

}  // namespace

// Rates stay text so that trailing zeros survive: "340.750" shows six significant figures where a
// number would drop the last. The row count must match kLegalCurrencyCount, since missing rows
// would be filled with empty codes.
const std::array<LegalCurrency, kLegalCurrencyCount> LegalCurrencies = {{
    {"ITL", "Italy", "1936.27", 0, k1998, true},
    {"BEF", "Belgium", "40.3399", 0, k1998, true},
    {"DEM", "Germany", "1.95583", 2, k1998, true},
    {"ESP", "Spain", "166.386", 0, k1998, true},
    {"FRF", "France", "6.55957", 2, k1998, true},
    {"IEP", "Ireland", "0.787564", 2, k1998, true},
    {"LUF", "Luxembourg", "40.3399", 0, k1998, true},
    {"NLG", "Netherlands", "2.20371", 2, k1998, true},
    {"ATS", "Austria", "13.7603", 2, k1998, true},
    {"PTE", "Portugal", "200.482", 0, k1998, true},
    {"FIM", "Finland", "5.94573", 2, k1998, true},
    {"GRD", "Greece", "340.750", 0, "(EC) No 1478/2000", false},
    {"SIT", "Slovenia", "239.640", 2, "(EC) No 1086/2006", false},
    {"CYP", "Cyprus", "0.585274", 2, "(EC) No 1135/2007", false},
    {"MTL", "Malta", "0.429300", 2, "(EC) No 1134/2007", false},
    {"SKK", "Slovakia", "30.1260", 2, "(EC) No 694/2008", false},
    {"EEK", "Estonia", "15.6466", 2, "(EU) No 671/2010", false},
    {"LVL", "Latvia", "0.702804", 2, "(EU) No 870/2013", false},
    {"LTL", "Lithuania", "3.45280", 2, "(EU) No 851/2014", false},
    {"HRK", "Croatia", "7.53450", 2, "(EU) 2022/1208", false},
    {"BGN", "Bulgaria", "1.95583", 2, "(EU) 2025/1409", false},
}};

const LegalCurrency LegalEuro = {"EUR", "", "1", 2, "", true};

const LegalCurrency* FindLegalCurrency(std::string_view code)
{
    // The euro has no row in the table, so the loop below would miss it.
    if (code == LegalEuro.code)
        return &LegalEuro;
    for (const LegalCurrency& currency : LegalCurrencies)
        if (currency.code == code)
            return &currency;
    return nullptr;
}

}  // namespace zelk
