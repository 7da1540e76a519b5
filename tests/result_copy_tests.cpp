// What Copy puts on the clipboard for a shown result.

#include "window/result_copy.h"

#include "conversion/separators.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zelk {
namespace {

// Runs ResultForClipboard on one shown text per case, with the separators in force, and compares
// the outcome with the text to be copied. Text passes through unchanged except that a no-break
// space, narrow or ordinary, becomes a plain one, and a bare "0" gains two decimals, as "0,00" or
// "0.00".
struct ResultCopyCase {
    const char* name;
    Separators separators;
    std::string shown;
    std::string copied;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct.
void PrintTo(const ResultCopyCase& c, std::ostream* out)
{
    *out << c.name;
}

class ResultCopyTest : public ::testing::TestWithParam<ResultCopyCase> {};

TEST_P(ResultCopyTest, CopiesTheResultAsShownInPlainSpaces)
{
    const ResultCopyCase& c = GetParam();
    EXPECT_EQ(ResultForClipboard(c.shown, c.separators), c.copied);
}

const Separators kItalian{",", "."};
const Separators kFrench{",", "\xE2\x80\xAF"};       // U+202F
const Separators kNoBreak{",", "\xC2\xA0"};          // U+00A0
const Separators kSwiss{".", "\xE2\x80\x99"};        // U+2019, not a space: kept

// Literals are split after an escape such as \xAF because a hex escape swallows the hex digits
// after it, here "390". Case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Separators, ResultCopyTest,
    ::testing::Values(
        ResultCopyCase{"GroupingKept", kItalian, "2.390.325,31", "2.390.325,31"},
        ResultCopyCase{"StartCaptionIsTheFormattedZero", kItalian, "0", "0,00"},
        ResultCopyCase{"StartCaptionInTheDecimalPointLocale", Separators{}, "0", "0.00"},
        ResultCopyCase{"ZeroAsShown", kItalian, "0,00", "0,00"},
        ResultCopyCase{"NarrowSpaceBecomesASpace", kFrench, "2\xE2\x80\xAF" "390\xE2\x80\xAF" "325,31", "2 390 325,31"},
        ResultCopyCase{"NoBreakSpaceBecomesASpace", kNoBreak, "1\xC2\xA0" "234,50", "1 234,50"},
        ResultCopyCase{"OtherSeparatorsStay", kSwiss, "1\xE2\x80\x99" "234.50", "1\xE2\x80\x99" "234.50"},
        ResultCopyCase{"ScientificFormAsShown", kItalian, "1,93626999999955E18", "1,93626999999955E18"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelk
