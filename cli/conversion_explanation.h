#pragma once

#include "cli/amount_converter.h"
#include "conversion/amount_text.h"
#include "conversion/decimal_integer.h"
#include "conversion/legal_conversion.h"
#include "conversion/separators.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zelk::cli {

// A rate as the regulation writes it (all its digits, trailing zeros
// included), with `decimalSeparator` for its decimal point.
std::string RateAsWritten(const Currency& currency, std::string_view decimalSeparator);

// The record of how a result was reached, for --explain: eleven fields,
// each written after the delimiter (quoted where it holds it), numbers
// without grouping and with the decimal separator in use:
//
//   method     "legal" or "window"
//   route      "EUR to ITL", "ITL to EUR" or "DEM to EUR to FRF"
//   rate       legal: the (first) rate as the regulation writes it;
//              window: the exact value of the rate the window stores
//   operation  "multiply", "divide" or, from a currency to itself, "round"
//   exact      legal: the exact product or quotient, to three decimals more
//              than its rounding keeps, then "..." when it goes on
//   euro       between two national currencies: the euro amount, rounded
//   rate 2     between two national currencies: the target's rate
//   exact 2    between two national currencies: the euro amount times it
//   unit       what the result is rounded to: 1, 0.01, ...
//   rounding   the rounding rule
//   basis      the legal basis of the conversion and of the rate(s), or,
//              for the window, what it computes with
class ConversionExplanation {
public:
    static constexpr std::size_t kFields = 11;

    // Appends the fields' names, as above, each after the delimiter: what
    // --header adds to the header line.
    static void AppendNames(std::string& out, char delimiter);

    ConversionExplanation(const AmountConverter& converter, const Separators& separators, char delimiter);

    // Appends the record for `text`, a Valid amount with the thousands
    // separator in use, that `converter` converted.
    void Append(const std::string& text, std::string& out);

private:
    // Appends the field of amount * rate or amount / rate (the amount being
    // digits * 10^exponent), exactly, with up to `decimals` decimals and
    // "..." when it does not end there.
    void AppendExact(std::string_view digits, std::int64_t exponent, bool negative, ExactRate rate, bool divide,
                     int decimals, std::string& out);

    const AmountConverter& converter_;
    const Separators& separators_;
    char delimiter_;
    bool throughEuro_ = false;
    bool divide_ = false;
    ExactRate firstRate_;
    ExactRate secondRate_;
    // The constant fields: before "exact", between "euro" and "exact 2",
    // and after it.
    std::string head_;
    std::string middle_;
    std::string tail_;
    // Between two national currencies, the euro amount as the conversion
    // rounds it.
    std::optional<LegalConverter> toEuro_;
    // Kept from one amount to the next, so that explaining does not
    // allocate once they have grown to the amounts' size.
    DecimalInteger work_;
    std::string amountDigits_;
    std::string digits_;
    std::string number_;
    std::string euro_;
};

}  // namespace zelk::cli
