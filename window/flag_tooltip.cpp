/*
 * Builds a flag's tooltip: the country and currency code, the shown euro amount converted to that
 * currency where possible, and the two key hints. FlagTooltip asks Converted for the amount and
 * picks the text pattern by whether one came back. An amount that cannot be converted therefore
 * shortens the tooltip instead of failing it.
 */
#include "window/flag_tooltip.h"

#include "conversion/amount_text.h"
#include "conversion/conversion.h"
#include "conversion/currency_table.h"
#include "conversion/errors.h"
#include "window/window_texts.h"

#include <optional>
#include <stdexcept>

namespace zelk {

namespace {

// The shown euro amount in the currency, as the batch converter reads a
// grouped amount; none when the window's conversion would fail.
std::optional<std::string> Converted(std::string_view euroAmount, const Currency& currency,
                                     const Separators& separators)
{
    AmountParts parts;
    if (ScanAmountText(euroAmount, separators, parts) != AmountTextStatus::Valid)
        return std::nullopt;
    try {
        // The scan has filled in parts, which WithoutGrouping uses to take the group separators
        // out; an ungrouped amount goes on unchanged.
        const std::string plain = parts.grouped ? WithoutGrouping(euroAmount, parts) : std::string(euroAmount);
        // The rate comes from the flag's own row, not from the chosen currency, so the selection
        // plays no part. The row must have a stored rate.
        return ConvertToNational(plain, *currency.storedRate, separators);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string FlagTooltip(int row, std::string_view euroAmount, const Separators& separators,
                        const Translator& translator)
{
    // The check has to come before the table is indexed with the row.
    if (row < 0 || row >= kWindowCurrencyCount)
        throw std::out_of_range("currency row out of range");
    const Currency& currency = WindowCurrencies()[static_cast<std::size_t>(row)];
    const std::string country = translator.Translate(kTextContext, currency.country);
    const std::optional<std::string> amount = Converted(euroAmount, currency, separators);
    std::string tooltip = amount ? FillPattern(translator.Translate(kTextContext, kFlagWithAmountText), country,
                                               currency.code, *amount)
                                 : FillPattern(translator.Translate(kTextContext, kFlagText), country, currency.code);
    tooltip += '\n';
    tooltip += translator.Translate(kTextContext, kNextCurrencyKeyText);
    tooltip += '\n';
    tooltip += translator.Translate(kTextContext, kPreviousCurrencyKeyText);
    return tooltip;
}

}  // namespace zelk
