#include "conversion/plain_amount.h"

#include "conversion/amount_text.h"
#include "conversion/thousands_equivalents.h"

#include <string>

namespace zelk {

bool IsPlainAmount(std::string_view number, const Separators& separators)
{
    // Starting and ending with a digit or the decimal separator leaves no
    // room for a sign or a space around the number.
    const auto edge = [&](bool front) {
        if (number.empty())
            return false;
        return IsDigit(front ? number.front() : number.back())
               || (front ? number.starts_with(separators.decimal) : number.ends_with(separators.decimal));
    };
    if (!edge(true) || !edge(false))
        return false;
    const std::string text(number);
    std::string buffer;
    const std::string& inUse = ThousandsEquivalents(separators).InUse(text, buffer);
    AmountParts parts;
    if (ScanAmountText(inUse, separators, parts) != AmountTextStatus::Valid)
        return false;
    // In an amount that scans, an "E" or "e" can only mark the exponent.
    return inUse.find_first_of("Ee") == std::string::npos;
}

}  // namespace zelk
