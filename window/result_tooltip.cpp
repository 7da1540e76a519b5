#include "window/result_tooltip.h"

#include "conversion/currency_table.h"
#include "conversion/legal_conversion.h"
#include "window/window_texts.h"

#include <exception>

namespace zelk {

namespace {

// The unit a result is rounded to, by the currency and its decimals
// (conversion/currency_table.h: unitDecimals).
std::string_view RoundingRule(const Currency& target)
{
    if (&target == &Euro)
        return kRoundedToCentText;
    if (target.unitDecimals == 2)
        return kRoundedToHundredthText;
    if (target.code == "ITL")
        return kRoundedToLiraText;
    if (target.code == "ESP")
        return kRoundedToPesetaText;
    if (target.code == "PTE")
        return kRoundedToEscudoText;
    return kRoundedToFrancText;  // BEF, LUF
}

// The official rate as written in law, with the user's decimal separator.
std::string RateText(const Currency& currency, const Separators& separators)
{
    std::string rate;
    for (const char c : currency.rate) {
        if (c == '.')
            rate += separators.decimal;
        else
            rate += c;
    }
    return rate;
}

// Whether the regulation's figure is the window's: the same digits, a whole
// unit read as its two zero decimals, and so the label's start caption "0".
bool SameFigure(std::string legal, int decimals, std::string_view windowResult, const Separators& separators)
{
    const std::string zeroDecimals = separators.decimal + "00";
    if (decimals == 0)
        legal += zeroDecimals;
    std::string shown(windowResult);
    if (shown == "0")
        shown += zeroDecimals;
    return legal == shown;
}

}  // namespace

std::string ResultTooltip(std::optional<int> row, bool toNational, std::string_view amountText,
                          std::string_view windowResult, const Separators& separators,
                          const Translator& translator)
{
    if (!row || *row < 0 || *row >= kWindowCurrencyCount)
        return {};
    try {
        const Currency& currency = WindowCurrencies()[static_cast<std::size_t>(*row)];
        const Currency& from = toNational ? Euro : currency;
        const Currency& to = toNational ? currency : Euro;
        LegalConverter converter(from, to, to.unitDecimals, kLegalMinEuroDecimals);
        std::string figure;
        if (converter.Convert(amountText, separators, true, figure) != LegalOutcome::Converted)
            return {};
        const bool same = SameFigure(figure, to.unitDecimals, windowResult, separators);
        const std::string amount = figure + ' ' + std::string(to.code);
        return FillPattern(translator.Translate(kTextContext, same ? kByRegulationText : kByRegulationDiffersText),
                           amount, RateText(currency, separators),
                           translator.Translate(kTextContext, RoundingRule(to)));
    } catch (const std::exception&) {
        return {};  // a tooltip is no place for an error
    }
}

}  // namespace zelk
