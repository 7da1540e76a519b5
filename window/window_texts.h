#pragma once

#include <array>
#include <string_view>

namespace zelk {

// The window's own words, English sources of the catalogue
// (translations/zelk_*.ts). The window shows no words in its rows: these are
// for its menus and tooltips. The country names are those of the currency
// table (conversion/currency_table.h), translated in the same context.
inline constexpr std::string_view kTextContext = "Zelk";

// The result's one-item context menu.
inline constexpr std::string_view kCopyText = "Copy";
// A flag's tooltip: country, code and the shown euro amount converted.
inline constexpr std::string_view kFlagWithAmountText = "%1 (%2): %3";
// The same when the shown euro amount cannot be converted.
inline constexpr std::string_view kFlagText = "%1 (%2)";
// The keys that choose a currency, on the tooltip's further lines.
inline constexpr std::string_view kNextCurrencyKeyText = "Ctrl+Down: next currency";
inline constexpr std::string_view kPreviousCurrencyKeyText = "Ctrl+Up: previous currency";
// A result's tooltip: the amount by Council Regulation (EC) No 1103/97 with
// its code, the official rate and the rounding; the second when the
// window's result is another figure.
inline constexpr std::string_view kByRegulationText = "%1 by the regulation: rate %2, %3";
inline constexpr std::string_view kByRegulationDiffersText = "%1 by the regulation (differs): rate %2, %3";
// The unit the regulation's result is rounded to.
inline constexpr std::string_view kRoundedToCentText = "rounded to the cent";
inline constexpr std::string_view kRoundedToHundredthText = "rounded to the hundredth";
inline constexpr std::string_view kRoundedToLiraText = "rounded to the whole lira";
inline constexpr std::string_view kRoundedToPesetaText = "rounded to the whole peseta";
inline constexpr std::string_view kRoundedToEscudoText = "rounded to the whole escudo";
inline constexpr std::string_view kRoundedToFrancText = "rounded to the whole franc";

// A flag's tooltip line on exchanging the country's former cash
// (conversion/cash_exchange.h): the kind of cash, then its status.
inline constexpr std::string_view kBanknotesAndCoinsText = "Banknotes and coins: %1";
inline constexpr std::string_view kBanknotesText = "Banknotes: %1";
inline constexpr std::string_view kCoinsText = "coins: %1";
inline constexpr std::string_view kExchangedWithoutTimeLimitText = "exchanged without time limit by %1";
inline constexpr std::string_view kExchangedUntilText = "exchanged until %1 by %2";
inline constexpr std::string_view kExchangeEndedText = "exchange ended on %1";
inline constexpr std::string_view kNotObtainedInTradeText = "not for cash obtained in trade after %1";
// A deadline's date: %1 is the day, %2 the year, one pattern per month.
inline constexpr std::array<std::string_view, 12> kDateTexts = {
    "%1 January %2", "%1 February %2", "%1 March %2", "%1 April %2", "%1 May %2", "%1 June %2",
    "%1 July %2", "%1 August %2", "%1 September %2", "%1 October %2", "%1 November %2", "%1 December %2"};

// The web page's control that moves the converter into a window of its own
// that stays on top of the others, and back: its accessible name and its
// tooltip in each of the two states.
inline constexpr std::string_view kPinText = "Keep on top";
inline constexpr std::string_view kPinTooltipText = "Keep the converter on top of other windows";
inline constexpr std::string_view kUnpinText = "Back into the page";
inline constexpr std::string_view kUnpinTooltipText = "Put the converter back into the page";

// The amount field's context menu, in the context of Qt's line edit: the Qt
// field asks Qt's own translations for "&Undo", "Cu&t", "&Copy", "&Paste",
// "Delete" and "Select All", and the catalogue gives them for the languages
// that Qt has none for. The Windows field uses the catalogue alone, with a
// mnemonic on every item.
inline constexpr std::string_view kFieldMenuContext = "QLineEdit";
inline constexpr std::string_view kUndoText = "&Undo";
inline constexpr std::string_view kCutText = "Cu&t";
inline constexpr std::string_view kCopySelectionText = "&Copy";
inline constexpr std::string_view kPasteText = "&Paste";
inline constexpr std::string_view kDeleteText = "&Delete";
inline constexpr std::string_view kSelectAllText = "Select &All";

// The action a screen reader offers on a button and on a label that runs a
// handler, in the context of Qt's accessibility: the Qt window asks Qt's own
// translations, the catalogue gives it for the languages that Qt has none
// for, and the Windows window speaks it as the default action.
inline constexpr std::string_view kActionContext = "QAccessibleActionInterface";
inline constexpr std::string_view kPressText = "Press";

}  // namespace zelk
