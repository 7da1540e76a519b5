// A flag's tooltip: the country and code, the shown euro amount converted by
// the window's own conversion, and the keys; in the user's language.

#include "window/flag_tooltip.h"
#include "window/translator.h"

#include "conversion/cash_exchange.h"
#include "conversion/currency_table.h"
#include "conversion/separators.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <utility>

namespace zelk {
namespace {

// These tests build whole tooltips with FlagTooltip and pick out one part each: the currency line
// up to the first newline, the exchange line between the first two newlines, and the two key lines
// at the end. SourceLanguage() gives the English wording, while FakeTranslator supplies other
// wording and so shows which texts go through the catalogue. The last tests go below the tooltip,
// to the table of exchange facts and to FillPattern, which replaces numbered placeholders.
const Separators kItalian{",", "."};
const Separators kFrench{",", "\xE2\x80\xAF"};

struct TooltipCase {
    const char* name;
    int row;
    std::string euroAmount;
    Separators separators;
    std::string firstLine;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TooltipCase. A failing case is then listed by its name instead of a dump of the struct's bytes.
void PrintTo(const TooltipCase& c, std::ostream* out)
{
    *out << c.name;
}

class FlagTooltipTest : public ::testing::TestWithParam<TooltipCase> {};

TEST_P(FlagTooltipTest, NamesTheCurrencyAndConvertsTheShownEuroAmount)
{
    const TooltipCase& c = GetParam();
    const std::string tooltip = FlagTooltip(c.row, c.euroAmount, c.separators, SourceLanguage());
    EXPECT_EQ(tooltip.substr(0, tooltip.find('\n')), c.firstLine);
    // The leading newline is part of the check: the key lines must start on a line of their own,
    // also when the first line shows no amount.
    EXPECT_TRUE(tooltip.ends_with("\nCtrl+Down: next currency\nCtrl+Up: previous currency")) << tooltip;
}

// An amount converts at the row's rate: 1234,56 at 1.95583 marks gives 2414.589..., shown as
// 2.414,59. Where no result can be shown (an empty field, a group of one digit as in 1.5,00, or
// 9E4931 times about 1936, beyond the extended range), the line ends after the code, without a
// colon.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FlagTooltipTest,
    ::testing::Values(
        TooltipCase{"TypedAmount", 2, "1234,56", kItalian, "Germany (DEM): 2.414,59"},
        TooltipCase{"GroupedResult", 2, "1.234,56", kItalian, "Germany (DEM): 2.414,59"},
        TooltipCase{"StartCaption", 0, "0", kItalian, "Italy (ITL): 0,00"},
        TooltipCase{"DecimalPoint", 10, "100.00", Separators{}, "Finland (FIM): 594.57"},
        TooltipCase{"NarrowSpaceGrouping", 4, "1\xE2\x80\xAF" "000,00", kFrench,
                    "France (FRF): 6\xE2\x80\xAF" "559,57"},
        TooltipCase{"ScientificResult", 5, "1,93626999999955E18", kItalian, "Ireland (IEP): 1,52493654628004E18"},
        // The last cent of a large amount: the stored rate, not the official one.
        TooltipCase{"StoredRate", 0, "100000000,00", kItalian, "Italy (ITL): 193.626.999.999,96"},
        TooltipCase{"EmptiedField", 6, "", kItalian, "Luxembourg (LUF)"},
        TooltipCase{"MalformedGrouping", 6, "1.5,00", kItalian, "Luxembourg (LUF)"},
        TooltipCase{"Overflow", 0, "9E4931", kItalian, "Italy (ITL)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Looks a text up by context and source together, and returns the source itself when there is no
// entry. A text asked for under another context therefore shows up in English and fails the
// comparison.
class FakeTranslator : public Translator {
public:
    std::string Translate(std::string_view context, std::string_view source) const override
    {
        const auto found = texts.find({std::string(context), std::string(source)});
        return found != texts.end() ? found->second : std::string(source);
    }
    std::map<std::pair<std::string, std::string>, std::string> texts;
};

TEST(FlagTooltip, EveryWordComesFromTheCatalogue)
{
    FakeTranslator french;
    // The patterns are translated whole, so a language can change the punctuation. The pattern
    // without an amount gets square brackets here to tell it apart from the one with an amount.
    french.texts = {{{"Zelk", "Germany"}, "Allemagne"},
                    {{"Zelk", "%1 (%2): %3"}, "%1 (%2)\xC2\xA0: %3"},
                    {{"Zelk", "%1 (%2)"}, "%1 [%2]"},
                    {{"Zelk", "Ctrl+Down: next currency"}, "Ctrl+Bas : devise suivante"},
                    {{"Zelk", "Ctrl+Up: previous currency"}, "Ctrl+Haut : devise pr\xC3\xA9" "c\xC3\xA9" "dente"}};
    // The literals are split after an escape because \x takes every hex digit that follows: the c
    // and e of "ces" would otherwise become part of the escape.
    french.texts[{"Zelk", "Banknotes and coins: %1"}] = "Billets et pi\xC3\xA8" "ces : %1";
    french.texts[{"Zelk", "exchanged without time limit by %1"}] = "\xC3\xA9" "chang\xC3\xA9" "s sans limite par %1";
    EXPECT_EQ(FlagTooltip(2, "1,00", kFrench, french),
              "Allemagne (DEM)\xC2\xA0: 1,96\nBillets et pi\xC3\xA8" "ces : \xC3\xA9" "chang\xC3\xA9"
              "s sans limite par Deutsche Bundesbank\nCtrl+Bas : devise suivante\nCtrl+Haut : devise pr\xC3\xA9"
              "c\xC3\xA9" "dente");
    // "Allemagne [DEM]" is 15 bytes long, so the cut ends exactly where the first line should.
    EXPECT_EQ(FlagTooltip(2, "", kFrench, french).substr(0, 15), "Allemagne [DEM]");
}

// The line on exchanging the former cash, for each of the window's rows, as
// the central banks published it: "until" for a deadline after the day the
// facts were read, "ended" for one before it.
TEST(FlagTooltip, SaysWhetherAndWhereTheNotesAndCoinsAreStillExchanged)
{
    // Indexed by window row, so the order has to match the window's currencies. Notes and coins
    // with the same status and date share one phrase, and otherwise each gets its own, as in the
    // second entry.
    const std::array<std::string, kWindowCurrencyCount> expected = {
        "Banknotes and coins: exchange ended on 6 December 2011",
        "Banknotes: exchanged without time limit by Banque nationale de Belgique; coins: exchange ended on 31 "
        "December 2004",
        "Banknotes and coins: exchanged without time limit by Deutsche Bundesbank",
        "Banknotes and coins: exchange ended on 30 June 2021",
        "Banknotes: exchange ended on 17 February 2012; coins: exchange ended on 17 February 2005",
        "Banknotes and coins: exchanged without time limit by Central Bank of Ireland",
        "Banknotes: exchanged without time limit by Banque centrale du Luxembourg; coins: exchange ended on 31 "
        "December 2004",
        "Banknotes: exchanged until 1 January 2032 by De Nederlandsche Bank; coins: exchange ended on 1 January "
        "2007; not for cash obtained in trade after 27 January 2002",
        "Banknotes and coins: exchanged without time limit by Oesterreichische Nationalbank",
        "Banknotes: exchange ended on 28 February 2022; coins: exchange ended on 31 December 2002",
        "Banknotes and coins: exchange ended on 29 February 2012",
    };
    for (int row = 0; row < kWindowCurrencyCount; ++row) {
        SCOPED_TRACE(row);
        const std::string tooltip = FlagTooltip(row, "1", Separators{}, SourceLanguage());
        // The second line starts one past the first newline, and the next line cuts it at the
        // following newline.
        const std::size_t first = tooltip.find('\n') + 1;
        EXPECT_EQ(tooltip.substr(first, tooltip.find('\n', first) - first), expected[static_cast<std::size_t>(row)]);
    }
}

TEST(FlagTooltip, DatesAndStatusesComeFromTheCatalogue)
{
    FakeTranslator german;
    // The month is part of the date pattern, with the day and year as arguments. January is enough
    // here because all three dates in the guilder's line fall in that month.
    german.texts = {{{"Zelk", "Banknotes: %1"}, "Banknoten: %1"},
                    {{"Zelk", "coins: %1"}, "M\xC3\xBCnzen: %1"},
                    {{"Zelk", "exchanged until %1 by %2"}, "umtauschbar bis %1 bei %2"},
                    {{"Zelk", "exchange ended on %1"}, "Umtausch endete am %1"},
                    {{"Zelk", "not for cash obtained in trade after %1"}, "nicht nach dem %1 im Handel erworben"},
                    {{"Zelk", "%1 January %2"}, "%1. Januar %2"}};
    EXPECT_EQ(CashExchangeLine(*FindCashExchange("NLG"), german),
              "Banknoten: umtauschbar bis 1. Januar 2032 bei De Nederlandsche Bank; M\xC3\xBCnzen: Umtausch endete am "
              "1. Januar 2007; nicht nach dem 27. Januar 2002 im Handel erworben");
}

// One row for every currency, in the currency table's order, each deadline
// judged on the day the facts were read.
TEST(CashExchangeTable, HasARowForEveryCurrencyJudgedOnTheFactsDate)
{
    // An assertion that stops the test, because the loop reads both tables with one index.
    ASSERT_EQ(CashExchangeTable.size(), CurrencyTable.size());
    for (std::size_t i = 0; i < CurrencyTable.size(); ++i) {
        const CashExchangeFacts& facts = CashExchangeTable[i];
        SCOPED_TRACE(facts.code);
        EXPECT_EQ(facts.code, CurrencyTable[i].code);
        // Comparing addresses also rules out duplicates: two rows with the same code could not
        // both be the one found.
        EXPECT_EQ(FindCashExchange(facts.code), &facts);
        EXPECT_FALSE(facts.bank.empty());
        for (const CashExchange& exchange : {facts.banknotes, facts.coins}) {
            if (exchange.status == ExchangeStatus::WithoutTimeLimit)
                continue;
            EXPECT_GE(exchange.date.month, 1);
            EXPECT_LE(exchange.date.month, 12);
            // The status must agree with the date in both directions. A deadline that falls on the
            // facts date itself counts as ended, so moving that date forward can require a new
            // status in the table.
            EXPECT_EQ(exchange.status == ExchangeStatus::Until, exchange.date > kCashExchangeFactsDate);
        }
    }
    EXPECT_EQ(FindCashExchange("EUR"), nullptr);
    // The kuna is not among the window's rows, yet the table has to cover it.
    EXPECT_EQ(FindCashExchange("HRK")->coins.status, ExchangeStatus::Ended);
    EXPECT_EQ(FindCashExchange("NLG")->banknotes.status, ExchangeStatus::Until);
}

TEST(FillPattern, ReplacesEachPlaceholderOnce)
{
    // The %2 that arrives inside the first argument stays as it is. Replacing one placeholder
    // after another over the whole text would give "ab (b): c".
    EXPECT_EQ(FillPattern("%1 (%2): %3", "a%2", "b", "c"), "a%2 (b): c");
    // An argument without a placeholder is dropped, while a lone percent sign and a number beyond
    // the arguments stay in the text.
    EXPECT_EQ(FillPattern("%3-%1 100% %4", "x", "", "z"), "z-x 100% %4");
}

}  // namespace
}  // namespace zelk
