#include "conversion/currency_table.h"

namespace zelk {

namespace {

constexpr std::string_view k1998 = "(EC) No 2866/98";

}  // namespace

// Belgium and Luxembourg share one official rate and so one stored value.
// Every conversion of the window uses the stored value, which lies a little
// below the official rate for ITL, ESP, FRF, ATS and FIM and a little above it
// for the others: that decides which way an exact half cent goes.
const std::array<Currency, 21> CurrencyTable = {{
    {"ITL", "Italy", "1936.27", 0, k1998, Real6{{0x8B, 0x0A, 0xD7, 0xA3, 0x08, 0x72}}},
    {"BEF", "Belgium", "40.3399", 0, k1998, Real6{{0x86, 0xE0, 0xBE, 0x0E, 0x5C, 0x21}}},
    {"DEM", "Germany", "1.95583", 2, k1998, Real6{{0x81, 0x45, 0x2F, 0xA3, 0x58, 0x7A}}},
    {"ESP", "Spain", "166.386", 0, k1998, Real6{{0x88, 0x60, 0xE5, 0xD0, 0x62, 0x26}}},
    {"FRF", "France", "6.55957", 2, k1998, Real6{{0x83, 0x3A, 0x58, 0xFF, 0xE7, 0x51}}},
    {"IEP", "Ireland", "0.787564", 2, k1998, Real6{{0x80, 0x82, 0x57, 0xCB, 0x9D, 0x49}}},
    {"LUF", "Luxembourg", "40.3399", 0, k1998, Real6{{0x86, 0xE0, 0xBE, 0x0E, 0x5C, 0x21}}},
    {"NLG", "Netherlands", "2.20371", 2, k1998, Real6{{0x82, 0xF8, 0xAA, 0x95, 0x09, 0x0D}}},
    {"ATS", "Austria", "13.7603", 2, k1998, Real6{{0x84, 0x32, 0x55, 0x30, 0x2A, 0x5C}}},
    {"PTE", "Portugal", "200.482", 0, k1998, Real6{{0x88, 0x1D, 0x5A, 0x64, 0x7B, 0x48}}},
    {"FIM", "Finland", "5.94573", 2, k1998, Real6{{0x83, 0x9B, 0x8F, 0x6B, 0x43, 0x3E}}},
    {"GRD", "Greece", "340.750", 0, "(EC) No 1478/2000", std::nullopt},
    {"SIT", "Slovenia", "239.640", 2, "(EC) No 1086/2006", std::nullopt},
    {"CYP", "Cyprus", "0.585274", 2, "(EC) No 1135/2007", std::nullopt},
    {"MTL", "Malta", "0.429300", 2, "(EC) No 1134/2007", std::nullopt},
    {"SKK", "Slovakia", "30.1260", 2, "(EC) No 694/2008", std::nullopt},
    {"EEK", "Estonia", "15.6466", 2, "(EU) No 671/2010", std::nullopt},
    {"LVL", "Latvia", "0.702804", 2, "(EU) No 870/2013", std::nullopt},
    {"LTL", "Lithuania", "3.45280", 2, "(EU) No 851/2014", std::nullopt},
    {"HRK", "Croatia", "7.53450", 2, "(EU) 2022/1208", std::nullopt},
    {"BGN", "Bulgaria", "1.95583", 2, "(EU) 2025/1409", std::nullopt},
}};

// A rate of exactly one: b0 = 129 is 2^0, with an empty fraction.
const Currency Euro = {"EUR", "", "1", 2, "", Real6{{0x81, 0, 0, 0, 0, 0}}};

const Currency* FindCurrency(std::string_view code)
{
    if (code == Euro.code)
        return &Euro;
    for (const Currency& currency : CurrencyTable)
        if (currency.code == code)
            return &currency;
    return nullptr;
}

}  // namespace zelk
