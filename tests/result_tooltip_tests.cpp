// A result's tooltip: the amount by the regulation, exactly as the core's
// legal conversion (zelk-convert --legal) gives it, with the rate and the
// rounding unit, and a word where the window's 80-bit result differs.

#include "window/result_tooltip.h"
#include "window/translator.h"

#include "conversion/conversion.h"
#include "conversion/currency_table.h"
#include "conversion/legal_conversion.h"
#include "conversion/separators.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace zelk {
namespace {

const Separators kItalian{",", "."};

struct ResultCase {
    const char* name;
    int row;
    bool toNational;
    std::string amount;
    std::string tooltip;
};

void PrintTo(const ResultCase& c, std::ostream* out)
{
    *out << c.name;
}

// The window's own result for the amount, as the label shows it.
std::string WindowResult(const ResultCase& c)
{
    const Real6 rate = *WindowCurrencies()[static_cast<std::size_t>(c.row)].storedRate;
    return c.toNational ? ConvertToNational(c.amount, rate, kItalian) : ConvertToEuro(c.amount, rate, kItalian);
}

class ResultTooltipTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ResultTooltipTest, GivesTheRegulationsFigureWithItsRule)
{
    const ResultCase& c = GetParam();
    EXPECT_EQ(ResultTooltip(c.row, c.toNational, c.amount, WindowResult(c), kItalian, SourceLanguage()), c.tooltip);
}

// The figure is the core's legal conversion's, to the target's unit.
TEST_P(ResultTooltipTest, TakesItsFigureFromTheLegalConversion)
{
    const ResultCase& c = GetParam();
    const Currency& currency = WindowCurrencies()[static_cast<std::size_t>(c.row)];
    const Currency& to = c.toNational ? currency : Euro;
    LegalConverter converter(c.toNational ? Euro : currency, to, to.unitDecimals, kLegalMinEuroDecimals);
    std::string figure;
    ASSERT_EQ(converter.Convert(c.amount, kItalian, true, figure), LegalOutcome::Converted);
    EXPECT_EQ(c.tooltip.substr(0, figure.size() + 4), figure + " " + std::string(to.code));
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, ResultTooltipTest,
    ::testing::Values(
        // Whole units: the lira, the francs of Belgium and Luxembourg, the
        // peseta and the escudo; an exact half goes up.
        ResultCase{"LiraBelowHalf", 0, true, "0,50",
                   "968 ITL by the regulation (differs): rate 1936,27, rounded to the whole lira"},
        ResultCase{"LiraHalf", 0, true, "50,00",
                   "96.814 ITL by the regulation (differs): rate 1936,27, rounded to the whole lira"},
        ResultCase{"LiraLarge", 0, true, "100000000,00",
                   "193.627.000.000 ITL by the regulation (differs): rate 1936,27, rounded to the whole lira"},
        ResultCase{"BelgianFrancHalf", 1, true, "5000,00",
                   "201.700 BEF by the regulation (differs): rate 40,3399, rounded to the whole franc"},
        ResultCase{"LuxembourgFrancHalf", 6, true, "5000,00",
                   "201.700 LUF by the regulation (differs): rate 40,3399, rounded to the whole franc"},
        ResultCase{"PesetaHalf", 3, true, "250,00",
                   "41.597 ESP by the regulation (differs): rate 166,386, rounded to the whole peseta"},
        ResultCase{"EscudoHalf", 9, true, "250,00",
                   "50.121 PTE by the regulation (differs): rate 200,482, rounded to the whole escudo"},
        ResultCase{"EscudoZero", 9, true, "0,00",
                   "0 PTE by the regulation: rate 200,482, rounded to the whole escudo"},
        // Hundredths: an exact half goes up, whichever side the stored rate
        // lies on.
        ResultCase{"MarkHalfSame", 2, true, "500,00",
                   "977,92 DEM by the regulation: rate 1,95583, rounded to the hundredth"},
        ResultCase{"FrenchFrancHalf", 4, true, "500,00",
                   "3.279,79 FRF by the regulation (differs): rate 6,55957, rounded to the hundredth"},
        ResultCase{"MarkkaHalf", 10, true, "500,00",
                   "2.972,87 FIM by the regulation (differs): rate 5,94573, rounded to the hundredth"},
        ResultCase{"PoundOrdinary", 5, true, "10,00",
                   "7,88 IEP by the regulation: rate 0,787564, rounded to the hundredth"},
        // National entry: the euro amount to the cent, by dividing.
        ResultCase{"LireToEuro", 0, false, "1000,00",
                   "0,52 EUR by the regulation: rate 1936,27, rounded to the cent"},
        ResultCase{"PoundsToEuro", 5, false, "10000,00",
                   "12.697,38 EUR by the regulation: rate 0,787564, rounded to the cent"},
        ResultCase{"EscudosToEuro", 9, false, "1000000,00",
                   "4.987,98 EUR by the regulation: rate 200,482, rounded to the cent"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultTooltip, SaysNothingBeforeAnyCurrency)
{
    EXPECT_EQ(ResultTooltip(std::nullopt, true, "5,00", "0,00", kItalian, SourceLanguage()), "");
    EXPECT_EQ(ResultTooltip(std::nullopt, false, "5,00", "0", kItalian, SourceLanguage()), "");
}

// Texts the regulation's strict reading refuses give no tooltip, never an
// error: an emptied field, too many digits.
TEST(ResultTooltip, SaysNothingForAnAmountItCannotConvert)
{
    EXPECT_EQ(ResultTooltip(0, true, "", "0,00", kItalian, SourceLanguage()), "");
    EXPECT_EQ(ResultTooltip(0, true, std::string(60, '9') + ",00", "1E63", kItalian, SourceLanguage()), "");
    EXPECT_EQ(ResultTooltip(0, false, "9E4931", "0", kItalian, SourceLanguage()), "");
}

// The label's start caption, before its first conversion, is the zero.
TEST(ResultTooltip, TakesTheStartCaptionForZero)
{
    EXPECT_EQ(ResultTooltip(2, true, "0,00", "0", kItalian, SourceLanguage()),
              "0,00 DEM by the regulation: rate 1,95583, rounded to the hundredth");
    EXPECT_EQ(ResultTooltip(0, false, "0,00", "0", kItalian, SourceLanguage()),
              "0,00 EUR by the regulation: rate 1936,27, rounded to the cent");
}

TEST(ResultTooltip, WritesTheRateWithTheDecimalSeparator)
{
    EXPECT_EQ(ResultTooltip(4, true, "1.00", "6.56", Separators{}, SourceLanguage()),
              "6.56 FRF by the regulation: rate 6.55957, rounded to the hundredth");
}

}  // namespace
}  // namespace zelk
