#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zelk {

// A day of the calendar, as the exchange deadlines are published.
struct CalendarDate {
    int year;
    int month;  // 1 to 12
    int day;
    friend constexpr auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

// Whether the national central bank still exchanges a kind of cash, judged
// on the day the facts were read (kCashExchangeFactsDate), never on the
// machine's clock: what is shown changes only with the table.
enum class ExchangeStatus { WithoutTimeLimit, Until, Ended };

struct CashExchange {
    ExchangeStatus status;
    CalendarDate date;  // the last day for Until and Ended; unused otherwise
};

// Where and until when the former notes and coins of a euro-area currency
// are exchanged for euro.
struct CashExchangeFacts {
    std::string_view code;  // as in the currency table
    std::string_view bank;  // the national central bank, in its own name
    CashExchange banknotes;
    CashExchange coins;
    // Cash obtained in trade after this day is not exchanged (the guilders
    // of De Nederlandsche Bank); none for every other currency.
    std::optional<CalendarDate> notObtainedInTradeAfter = std::nullopt;
};

// The source of the facts and the day they were read from it.
inline constexpr std::string_view kCashExchangeSource =
    "European Central Bank, \"Exchanging national cash\", "
    "https://www.ecb.europa.eu/euro/exchange/html/index.en.html";
inline constexpr CalendarDate kCashExchangeFactsDate = {2027, 1, 3};

// One row for every currency of the currency table, in its order.
extern const std::array<CashExchangeFacts, 21> CashExchangeTable;

// The row of the currency with this code; nullptr for any other code.
const CashExchangeFacts* FindCashExchange(std::string_view code);

}  // namespace zelk
