#include "conversion/cash_exchange.h"

namespace zelk {

namespace {

// A deadline as published: still to come on the day the facts were read, or
// already past.
constexpr CashExchange Until(int year, int month, int day)
{
    const CalendarDate date = {year, month, day};
    return {date > kCashExchangeFactsDate ? ExchangeStatus::Until : ExchangeStatus::Ended, date};
}

constexpr CashExchange kWithoutTimeLimit = {ExchangeStatus::WithoutTimeLimit, {0, 0, 0}};

}  // namespace

// From the European Central Bank's page "Exchanging national cash" (see
// kCashExchangeSource), as read on 3 January 2027; the page shows no date of
// its own. Bulgaria's row is the Bulgarian National Bank's: leva are
// exchanged without charge or time limit.
const std::array<CashExchangeFacts, 21> CashExchangeTable = {{
    {"ITL", "Banca d'Italia", Until(2011, 12, 6), Until(2011, 12, 6)},
    {"BEF", "Banque nationale de Belgique", kWithoutTimeLimit, Until(2004, 12, 31)},
    {"DEM", "Deutsche Bundesbank", kWithoutTimeLimit, kWithoutTimeLimit},
    {"ESP", "Banco de España", Until(2021, 6, 30), Until(2021, 6, 30)},
    {"FRF", "Banque de France", Until(2012, 2, 17), Until(2005, 2, 17)},
    {"IEP", "Central Bank of Ireland", kWithoutTimeLimit, kWithoutTimeLimit},
    {"LUF", "Banque centrale du Luxembourg", kWithoutTimeLimit, Until(2004, 12, 31)},
    {"NLG", "De Nederlandsche Bank", Until(2032, 1, 1), Until(2007, 1, 1),
     CalendarDate{2002, 1, 27}},
    {"ATS", "Oesterreichische Nationalbank", kWithoutTimeLimit, kWithoutTimeLimit},
    {"PTE", "Banco de Portugal", Until(2022, 2, 28), Until(2002, 12, 31)},
    {"FIM", "Suomen Pankki", Until(2012, 2, 29), Until(2012, 2, 29)},
    {"GRD", "Bank of Greece", Until(2012, 3, 1), Until(2004, 3, 1)},
    {"SIT", "Banka Slovenije", kWithoutTimeLimit, Until(2017, 1, 3)},
    {"CYP", "Central Bank of Cyprus", Until(2017, 12, 31), Until(2009, 12, 31)},
    {"MTL", "Central Bank of Malta", Until(2018, 1, 31), Until(2010, 2, 1)},
    {"SKK", "Národná banka Slovenska", kWithoutTimeLimit, Until(2014, 1, 2)},
    {"EEK", "Eesti Pank", kWithoutTimeLimit, kWithoutTimeLimit},
    {"LVL", "Latvijas Banka", kWithoutTimeLimit, kWithoutTimeLimit},
    {"LTL", "Lietuvos bankas", kWithoutTimeLimit, kWithoutTimeLimit},
    {"HRK", "Hrvatska narodna banka", kWithoutTimeLimit, Until(2025, 12, 31)},
    {"BGN", "Bulgarian National Bank", kWithoutTimeLimit, kWithoutTimeLimit},
}};

const CashExchangeFacts* FindCashExchange(std::string_view code)
{
    for (const CashExchangeFacts& facts : CashExchangeTable)
        if (facts.code == code)
            return &facts;
    return nullptr;
}

}  // namespace zelk
