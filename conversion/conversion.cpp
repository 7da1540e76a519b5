/*
 * Turns an amount text into converted text: the amount is read to extended, the rate widened to
 * the same format, one product or quotient formed, its faults thrown and the value formatted. The
 * one-argument conversions share CurrentRate, so SelectCurrency has to run before them, and they
 * use whichever row it stored last.
 */
#include "conversion/conversion.h"

#include "conversion/currency_table.h"
#include "conversion/errors.h"
#include "conversion/format_amount.h"
#include "conversion/parse_amount.h"

#include <stdexcept>

namespace zelk {

Real6 CurrentRate;

std::string_view SelectCurrency(int row)
{
    // Checked before the cast, since a negative row would become a huge index. A refused row
    // leaves CurrentRate as it was.
    if (row < 0 || row >= kWindowCurrencyCount)
        throw std::out_of_range("currency row out of range");
    const Currency& currency = WindowCurrencies()[static_cast<std::size_t>(row)];
    // The range check also makes this dereference valid: rows 0 to 10 hold a stored rate, the
    // later ones std::nullopt.
    CurrentRate = *currency.storedRate;
    return currency.code;
}

namespace {

enum class Operation { Multiply, Divide };

std::string Convert(std::string_view amount, const Real6& rate, const Separators& separators, Operation operation)
{
    // The reading's own faults make the text unreadable (EConvertError);
    // only the operation's count as arithmetic faults.
    const Extended x = ParseAmount(amount, separators);
    const Extended r = WidenRate(rate);
    const ExtendedResult y = operation == Operation::Multiply ? Multiply(x, r) : Divide(x, r);
    // Has to come before formatting: a faulted operation still returns a value, such as an
    // infinity for a division by zero.
    ThrowOnFault(y.faults);
    return FormatAmount(y.value, separators);
}

}  // namespace

std::string ConvertToNational(std::string_view amount, const Real6& rate, const Separators& separators)
{
    return Convert(amount, rate, separators, Operation::Multiply);
}

std::string ConvertToEuro(std::string_view amount, const Real6& rate, const Separators& separators)
{
    return Convert(amount, rate, separators, Operation::Divide);
}

std::string EuroToNational(std::string_view amount)
{
    return ConvertToNational(amount, CurrentRate, CurrentSeparators());
}

std::string NationalToEuro(std::string_view amount)
{
    return ConvertToEuro(amount, CurrentRate, CurrentSeparators());
}

}  // namespace zelk
