#pragma once

#include "conversion/decimal_integer.h"
#include "conversion/currency_table.h"
#include "conversion/separators.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zelk {

enum class LegalOutcome {
    Converted,
    // Not an amount (ScanAmountText: Invalid), or one that only the window's
    // lenient reading takes: no digit before or after the decimal separator
    // (".", ".e5"), or an exponent without digits ("1e", "1e+").
    InvalidAmount,
    MalformedGrouping,  // thousands separators out of place
    TooLarge,           // the rounded result needs more than kLegalMaxDigits digits
};

// A result, or the euro amount between two national currencies, may have at
// most this many digits from its first non-zero digit to its last decimal:
// enough for every amount up to 10^15 at 30 decimals, the largest result
// being 10^15 / 0.4293 (MTL) * 1936.27 (ITL) < 4.6 * 10^18, 19 whole digits.
inline constexpr int kLegalMaxDigits = 50;
inline constexpr int kLegalMaxDecimals = 30;
// The euro amount between two national currencies keeps at least three
// decimals (Council Regulation (EC) No 1103/97, article 4(4)).
inline constexpr int kLegalMinEuroDecimals = 3;

// Conversion as Council Regulation (EC) No 1103/97, articles 4 and 5,
// prescribes it, in exact decimal arithmetic: the rate exactly as written,
// national to euro by dividing by it (never by multiplying by an inverse),
// one rounding to the target's unit with an exact half away from zero, and
// between two national currencies through the euro amount, itself rounded
// to `euroDecimals`. Amounts are read with ParseAmount's syntax, grouping
// allowed, but strictly: digits before or after the decimal separator and
// digits in an exponent are required, exactly whatever their length; the work grows with the text's
// length and the exponent (below 5000), never more.
// An official rate as the regulation writes it (six significant figures):
// digits * 10^exponent, digits < 10^7.
struct ExactRate {
    std::uint32_t digits = 1;
    int exponent = 0;
};
ExactRate ExactRateOf(const Currency& currency);

class LegalConverter {
public:
    LegalConverter(const Currency& from, const Currency& to, int decimals, int euroDecimals);

    // `result` gets the rounded amount with exactly `decimals` decimals,
    // grouped in threes with the thousands separator when `grouping`; on any
    // other outcome it is left empty. Zero never carries a minus sign.
    LegalOutcome Convert(std::string_view text, const Separators& separators, bool grouping, std::string& result);

private:
    // value * 10^exponent * rate, rounded to `decimals`, as an integer count
    // of 10^-decimals; false when that needs more than `limit` digits.
    bool MultiplyAndRound(std::int64_t exponent, ExactRate rate, int decimals, std::size_t limit);
    // value * 10^exponent / rate, the same way.
    bool DivideAndRound(std::int64_t exponent, ExactRate rate, int decimals, std::size_t limit);
    void Write(bool negative, const Separators& separators, bool grouping, std::string& result);

    enum class Route { RoundOnly, FromEuro, ToEuro, ThroughEuro };
    Route route_;
    ExactRate fromRate_;
    ExactRate toRate_;
    int decimals_;
    int euroDecimals_;

    // Kept from one amount to the next, so that converting does not
    // allocate once they have grown to the amounts' size.
    DecimalInteger value_;
    std::string digits_;
};

}  // namespace zelk
