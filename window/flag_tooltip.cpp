/*
 * Builds the text shown for one currency row, line by line: country and code with the converted
 * amount if there is one, the cash exchange line if the table has an entry, then two key hints.
 * Each wording is translated as a pattern first and filled afterwards, so a translation may place
 * the values where its grammar needs them. Nothing is kept between calls.
 */
#include "window/flag_tooltip.h"

#include "conversion/amount_text.h"
#include "conversion/cash_exchange.h"
#include "conversion/conversion.h"
#include "conversion/currency_table.h"
#include "conversion/errors.h"
#include "window/window_texts.h"

#include <optional>
#include <string>
#include <stdexcept>

namespace zelk {

namespace {

// The shown euro amount in the currency, as the batch converter reads a
// grouped amount; none when the window's conversion would fail.
std::optional<std::string> Converted(std::string_view euroAmount, const Currency& currency,
                                     const Separators& separators)
{
    // The scan fills this, and it is read only once the scan has returned Valid.
    AmountParts parts;
    if (ScanAmountText(euroAmount, separators, parts) != AmountTextStatus::Valid)
        return std::nullopt;
    try {
        // The separators that group digits are taken out before converting: 2.414,60 goes on as
        // 2414,60.
        const std::string plain = parts.grouped ? WithoutGrouping(euroAmount, parts) : std::string(euroAmount);
        // The stored rate is dereferenced without a test, so the currency passed in must have one.
        return ConvertToNational(plain, *currency.storedRate, separators);
    } catch (const Exception&) {
        // Only this exception type turns into a missing amount; others pass on to the caller.
        return std::nullopt;
    }
}

// A deadline in the user's language: "6 December 2011".
std::string DateText(const CalendarDate& date, const Translator& translator)
{
    // Months count from 1 and the table from 0, so December (12) reads entry 11. Each month has
    // its own pattern, which leaves only day and year to fill in.
    const std::string_view pattern = kDateTexts[static_cast<std::size_t>(date.month - 1)];
    return FillPattern(translator.Translate(kTextContext, pattern), std::to_string(date.day), std::to_string(date.year));
}

std::string StatusText(const CashExchange& exchange, std::string_view bank, const Translator& translator)
{
    switch (exchange.status) {
    case ExchangeStatus::WithoutTimeLimit:
        return FillPattern(translator.Translate(kTextContext, kExchangedWithoutTimeLimitText), bank);
    case ExchangeStatus::Until:
        return FillPattern(translator.Translate(kTextContext, kExchangedUntilText), DateText(exchange.date, translator),
                           bank);
    case ExchangeStatus::Ended:
        // The ended wording stands after the switch, so that every path returns a text.
        break;
    }
    return FillPattern(translator.Translate(kTextContext, kExchangeEndedText), DateText(exchange.date, translator));
}

}  // namespace

std::string CashExchangeLine(const CashExchangeFacts& facts, const Translator& translator)
{
    const std::string banknotes = StatusText(facts.banknotes, facts.bank, translator);
    const std::string coins = StatusText(facts.coins, facts.bank, translator);
    // The finished texts are compared, not the statuses: two deadlines with different dates still
    // get a part each.
    std::string line = banknotes == coins
                           ? FillPattern(translator.Translate(kTextContext, kBanknotesAndCoinsText), banknotes)
                           : FillPattern(translator.Translate(kTextContext, kBanknotesText), banknotes) + "; " +
                                 FillPattern(translator.Translate(kTextContext, kCoinsText), coins);
    if (facts.notObtainedInTradeAfter)
        line += "; " + FillPattern(translator.Translate(kTextContext, kNotObtainedInTradeText),
                                   DateText(*facts.notObtainedInTradeAfter, translator));
    return line;
}

std::string FlagTooltip(int row, std::string_view euroAmount, const Separators& separators,
                        const Translator& translator)
{
    // Must come before the table is indexed; a bad row throws instead of giving an empty tooltip.
    if (row < 0 || row >= kWindowCurrencyCount)
        throw std::out_of_range("currency row out of range");
    const Currency& currency = WindowCurrencies()[static_cast<std::size_t>(row)];
    const std::string country = translator.Translate(kTextContext, currency.country);
    const std::optional<std::string> amount = Converted(euroAmount, currency, separators);
    std::string tooltip = amount ? FillPattern(translator.Translate(kTextContext, kFlagWithAmountText), country,
                                               currency.code, *amount)
                                 : FillPattern(translator.Translate(kTextContext, kFlagText), country, currency.code);
    if (const CashExchangeFacts* exchange = FindCashExchange(currency.code)) {
        tooltip += '\n';
        tooltip += CashExchangeLine(*exchange, translator);
    }
    // The newline goes before each added line, so the tooltip never ends in one.
    tooltip += '\n';
    tooltip += translator.Translate(kTextContext, kNextCurrencyKeyText);
    tooltip += '\n';
    tooltip += translator.Translate(kTextContext, kPreviousCurrencyKeyText);
    return tooltip;
}

}  // namespace zelk
