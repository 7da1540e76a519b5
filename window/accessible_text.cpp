/*
 * Builds the translated names and descriptions of the controls. A flag control's name is a pattern
 * filled with its translated country and its currency code; other names, and all descriptions,
 * come from DescriptionOf.
 */
#include "window/accessible_text.h"

#include "conversion/currency_table.h"
#include "window/window_texts.h"

namespace zelk {

namespace {

std::string Translated(std::string_view source, const Translator& translator)
{
    return source.empty() ? std::string() : translator.Translate(kTextContext, source);
}

}  // namespace

std::string AccessibleName(ControlId id, const Translator& translator)
{
    if (const std::optional<int> row = FlagRowOf(id)) {
        // The row is used as an index without a check, so FlagRowOf must stay within
        // WindowCurrencies.
        const Currency& currency = WindowCurrencies()[static_cast<std::size_t>(*row)];
        return FillPattern(translator.Translate(kTextContext, kFlagText),
                           translator.Translate(kTextContext, currency.country), currency.code);
    }
    return Translated(DescriptionOf(id).accessibleName, translator);
}

std::string AccessibleDescription(ControlId id, const Translator& translator)
{
    return Translated(DescriptionOf(id).accessibleDescription, translator);
}

std::string DescriptionWithTooltip(std::string_view description, std::string_view tooltip)
{
    if (tooltip.empty())
        return std::string(description);
    if (description.empty())
        return std::string(tooltip);
    // The line break is added only when both parts have text.
    std::string text(description);
    text += '\n';
    text += tooltip;
    return text;
}

}  // namespace zelk
