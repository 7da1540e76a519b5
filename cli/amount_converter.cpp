/*
 * Turns one amount text into a result text or a message, in one of two ways fixed at construction:
 * through the legal converter when there is one, otherwise with a single stored rate applied to or
 * from the euro. Convert picks the way and returns false with the message set on failure.
 * Currencies and separators are held by reference, so they must outlive the object.
 */
#include "cli/amount_converter.h"

#include "cli/amount_messages.h"
#include "conversion/amount_text.h"
#include "conversion/conversion.h"
#include "conversion/errors.h"

#include <cassert>

namespace zelk::cli {

AmountConverter::AmountConverter(const Currency& from, const Currency& to, bool legal, int decimals,
                                 int euroDecimals, const Separators& separators, const Separators& written)
    : from_(from),
      to_(to),
      decimals_(legal ? decimals : 2),
      euroDecimals_(euroDecimals),
      separators_(separators),
      written_(written)
{
    if (legal) {
        legal_.emplace(from, to, decimals, euroDecimals);
        return;
    }
    // Euro to euro leaves this false, so the national currency below is then the euro itself.
    // Whichever is chosen must have a stored rate, as it is dereferenced next.
    toEuro_ = to.code == Euro.code && from.code != Euro.code;
    const Currency& national = toEuro_ ? from : to;
    assert(national.storedRate.has_value());
    rate_ = *national.storedRate;
}

bool AmountConverter::ConvertAsWindow(const std::string& text, std::string_view amount, std::string& result,
                                      std::string& message)
{
    AmountParts parts;
    // Scanning first turns unreadable text into a message without the cost of an exception.
    switch (ScanAmountText(text, separators_, parts)) {
    case AmountTextStatus::Valid:
        break;
    case AmountTextStatus::Invalid:
        message = InvalidAmountMessage(amount, false);
        return false;
    case AmountTextStatus::MalformedGrouping:
        message = MalformedGroupingMessage(amount, separators_, false);
        return false;
    }
    // Only an amount whose digits overflow, or a product or quotient that
    // does, still throws here: rare enough.
    try {
        if (!parts.grouped) {
            // The common case: read from the parts already scanned.
            if (toEuro_)
                ConvertScannedToEuro(parts, text, rate_, written_, result);
            else
                ConvertScannedToNational(parts, text, rate_, written_, result);
            return true;
        }
        // Grouped text goes through a copy without its separators, which the string overloads then
        // read afresh.
        const std::string plain = WithoutGrouping(text, parts);
        result = toEuro_ ? ConvertToEuro(plain, rate_, written_) : ConvertToNational(plain, rate_, written_);
        return true;
    } catch (const EConvertError&) {
        // Handlers are tried in order, so this one stays ahead of the general one to give an
        // overflow the invalid amount wording.
        message = InvalidAmountMessage(amount, false);
    } catch (const Exception& error) {
        message = error.Message();
    }
    return false;
}

bool AmountConverter::Convert(const std::string& text, std::string_view amount, std::string& result,
                              std::string& message)
{
    if (!legal_)
        return ConvertAsWindow(text, amount, result, message);
    // An empty thousands separator in written_ is what turns grouping off in the legal result.
    switch (legal_->Convert(text, separators_, !written_.thousands.empty(), result)) {
    case LegalOutcome::Converted:
        return true;
    case LegalOutcome::InvalidAmount:
        message = InvalidAmountMessage(amount, true);
        break;
    case LegalOutcome::MalformedGrouping:
        message = MalformedGroupingMessage(amount, separators_, true);
        break;
    case LegalOutcome::TooLarge:
        message = TooLargeMessage(amount, decimals_);
        break;
    }
    return false;
}

}  // namespace zelk::cli
