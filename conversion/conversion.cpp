/*
 * Turns an amount text into its counterpart in the other currency: the text is read to extended,
 * multiplied or divided by the widened rate, and written with the same separators. Plain and
 * already scanned amounts meet in Apply, where the rate is used and a fault becomes an exception.
 * Only CurrentRate outlasts a call, and the two conversions without a rate parameter depend on
 * SelectCurrency having set it.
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
    if (row < 0 || row >= kWindowCurrencyCount)
        throw std::out_of_range("currency row out of range");
    const Currency& currency = WindowCurrencies()[static_cast<std::size_t>(row)];
    // The range check also protects this dereference: row 11, GRD, has no stored rate. A refused
    // row leaves the earlier rate selected.
    CurrentRate = *currency.storedRate;
    return currency.code;
}

namespace {

enum class Operation { Multiply, Divide };

// The reading's own faults make the text unreadable (EConvertError); only
// the operation's count as arithmetic faults.
Extended Apply(Extended x, const Real6& rate, Operation operation)
{
    const Extended r = WidenRate(rate);
    const ExtendedResult y = operation == Operation::Multiply ? Multiply(x, r) : Divide(x, r);
    // Throwing here keeps a faulted operation's infinity or NaN from being formatted.
    ThrowOnFault(y.faults);
    return y.value;
}

std::string Convert(std::string_view amount, const Real6& rate, const Separators& separators, Operation operation)
{
    return FormatAmount(Apply(ParseAmount(amount, separators), rate, operation), separators);
}

void ConvertScanned(const AmountParts& parts, std::string_view amount, const Real6& rate,
                    const Separators& separators, Operation operation, std::string& result)
{
    // Computed before the clear, so a throw leaves the caller's previous text in result.
    const Extended y = Apply(ParseScannedAmount(parts, amount), rate, operation);
    result.clear();
    AppendFormattedAmount(y, separators, result);
}

}  // namespace

std::string ConvertToNational(std::string_view amount, const Real6& rate, const Separators& separators)
{
    return Convert(amount, rate, separators, Operation::Multiply);
}

std::string ConvertToEuro(std::string_view amount, const Real6& rate, const Separators& separators)
{
    // Dividing directly rounds once; multiplying by a rounded inverse would round twice.
    return Convert(amount, rate, separators, Operation::Divide);
}

void ConvertScannedToNational(const AmountParts& parts, std::string_view amount, const Real6& rate,
                              const Separators& separators, std::string& result)
{
    ConvertScanned(parts, amount, rate, separators, Operation::Multiply, result);
}

void ConvertScannedToEuro(const AmountParts& parts, std::string_view amount, const Real6& rate,
                          const Separators& separators, std::string& result)
{
    ConvertScanned(parts, amount, rate, separators, Operation::Divide, result);
}

std::string EuroToNational(std::string_view amount)
{
    return ConvertToNational(amount, CurrentRate, CurrentSeparators());
}

std::string NationalToEuro(std::string_view amount)
{
    // While CurrentRate is still zero, "5" throws EZeroDivide and "0" EInvalidOp.
    return ConvertToEuro(amount, CurrentRate, CurrentSeparators());
}

}  // namespace zelk
