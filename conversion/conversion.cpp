#include "conversion.h"

#include "currency_table.h"
#include "errors.h"
#include "floating_point.h"
#include "format_amount.h"
#include "parse_amount.h"

#include <cfenv>
#include <cmath>
#include <stdexcept>

namespace zelk {

Real6 CurrentRate;

std::string_view SelectCurrency(int row)
{
    if (row < 0 || row >= kCurrencyCount)
        throw std::out_of_range("currency row out of range");
    const Currency& currency = CurrencyTable[static_cast<std::size_t>(row)];
    CurrentRate = currency.storedRate;
    return currency.code;
}

namespace {

enum class Operation { Multiply, Divide };

constexpr int kConversionFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

std::string Convert(std::string_view amount, const Real6& rate, const Separators& separators, Operation operation)
{
    // A fault flag left by code outside the core would be taken for ours.
    // Testing is cheap, clearing is not (it rewrites the whole environment),
    // so clear only when something is pending.
    if (const int stale = std::fetestexcept(kConversionFaults))
        std::feclearexcept(stale);
    Extended read = 0.0L;
    if (!ReadAmount(amount, separators, read)) {
        // Digits read before the text turned out to be no amount may have
        // overflowed: that fault is the text's, and goes with it.
        if (const int flags = std::fetestexcept(kConversionFaults))
            std::feclearexcept(flags);
        throw InvalidAmountError(amount);
    }
    // The operands pass through volatile objects so that the operation cannot
    // move across the reading of the status flags.
    volatile Extended x = read;
    volatile Extended r = WidenRate(rate);
    volatile Extended y = operation == Operation::Multiply ? x * r : x / r;
    // One test covers the reading and the operation: a fault while reading
    // left x infinite, which makes it the text's fault, not the operation's.
    if (const int flags = std::fetestexcept(kConversionFaults)) {
        if (!std::isfinite(x)) {
            std::feclearexcept(flags);
            throw InvalidAmountError(amount);
        }
        ThrowOnFault(flags);
    }
    return FormatAmount(y, separators);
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
