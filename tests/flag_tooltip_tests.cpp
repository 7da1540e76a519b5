// A flag's tooltip: the country and code, the shown euro amount converted by
// the window's own conversion, and the keys; in the user's language.

#include "window/flag_tooltip.h"
#include "window/translator.h"

#include "conversion/separators.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>

namespace zelk {
namespace {

// Compares whole tooltip strings: each case gives a currency row, the euro text and its
// separators, and the test appends the two key lines to the expected first line. A translator
// backed by a map then shows that words and patterns both go through translation, and the
// placeholder filling is tested on its own.
const Separators kItalian{",", "."};
// The group separator is a narrow no-break space, three bytes in UTF-8. Literals with a digit
// after it are split, because the hex escape would swallow the digit.
const Separators kFrench{",", "\xE2\x80\xAF"};

struct TooltipCase {
    const char* name;
    int row;
    std::string euroAmount;
    Separators separators;
    std::string firstLine;
};

void PrintTo(const TooltipCase& c, std::ostream* out)
{
    *out << c.name;
}

class FlagTooltipTest : public ::testing::TestWithParam<TooltipCase> {};

TEST_P(FlagTooltipTest, NamesTheCurrencyAndConvertsTheShownEuroAmount)
{
    const TooltipCase& c = GetParam();
    EXPECT_EQ(FlagTooltip(c.row, c.euroAmount, c.separators, SourceLanguage()),
              c.firstLine + "\nCtrl+Down: next currency\nCtrl+Up: previous currency");
}

// An empty, malformed or overflowing amount leaves the country and code alone, without the colon.
// Otherwise 1234,56 times 1.95583 is 2414,589..., shown as 2.414,59.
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

class FakeTranslator : public Translator {
public:
    // A text without an entry comes back unchanged, so a missed lookup shows up as English in the
    // comparison.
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
    // The pattern without an amount has square brackets here, so the last check can tell which
    // pattern was used.
    french.texts = {{{"Zelk", "Germany"}, "Allemagne"},
                    {{"Zelk", "%1 (%2): %3"}, "%1 (%2)\xC2\xA0: %3"},
                    {{"Zelk", "%1 (%2)"}, "%1 [%2]"},
                    {{"Zelk", "Ctrl+Down: next currency"}, "Ctrl+Bas : devise suivante"},
                    {{"Zelk", "Ctrl+Up: previous currency"}, "Ctrl+Haut : devise pr\xC3\xA9" "c\xC3\xA9" "dente"}};
    EXPECT_EQ(FlagTooltip(2, "1,00", kFrench, french),
              "Allemagne (DEM)\xC2\xA0: 1,96\nCtrl+Bas : devise suivante\nCtrl+Haut : devise pr\xC3\xA9" "c\xC3\xA9"
              "dente");
    EXPECT_EQ(FlagTooltip(2, "", kFrench, french).substr(0, 15), "Allemagne [DEM]");
}

TEST(FillPattern, ReplacesEachPlaceholderOnce)
{
    // The %2 inside the first value stays, since inserted text is not scanned again.
    EXPECT_EQ(FillPattern("%1 (%2): %3", "a%2", "b", "c"), "a%2 (b): c");
    // Placeholders may come in any order; a lone percent sign and %4 are left alone.
    EXPECT_EQ(FillPattern("%3-%1 100% %4", "x", "", "z"), "z-x 100% %4");
}

}  // namespace
}  // namespace zelk
