// The exact decimal arithmetic under --legal, the quick scan of amount texts
// and the legal conversion, at the core's level; tests/reference/legal_test.py
// checks the whole program against an independent model.

#include "conversion/amount_text.h"
#include "conversion/decimal_integer.h"
#include "conversion/legal_conversion.h"
#include "conversion/currency_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace zelk;

// The decimal separator comes first and the grouping separator second, so "1,000" is a thousand
// with kUs and "1.234.567,89" is a grouped amount with kItalian.
const Separators kUs{".", ","};
const Separators kItalian{",", "."};

// The minimum of one digit makes zero read "0" instead of an empty text, which the tables below
// rely on.
std::string Digits(const DecimalInteger& value)
{
    std::string text;
    value.AppendDigits(text, 1);
    return text;
}

// The division truncates and reports the dropped part separately, so that the caller can round:
// 12355 / 10 leaves 1235 and Half, 12356 / 10 leaves 1235 and AboveHalf. A single nonzero digit
// far below the cut has to turn Half into AboveHalf, even when it lies in another limb than the 5.
TEST(DecimalInteger, DividingByPowersOfTenTellsWhatWasDroppedAgainstHalf)
{
    struct {
        const char* digits;
        std::size_t exponent;
        const char* quotient;
        Dropped dropped;
    } cases[] = {
        {"12345", 0, "12345", Dropped::Nothing},
        {"12344", 1, "1234", Dropped::BelowHalf},
        {"12355", 1, "1235", Dropped::Half},
        {"12356", 1, "1235", Dropped::AboveHalf},
        {"12300", 2, "123", Dropped::Nothing},
        // Cuts on and beside the nine-digit limbs.
        {"7500000000", 9, "7", Dropped::Half},
        {"7500000001", 9, "7", Dropped::AboveHalf},
        {"7499999999", 9, "7", Dropped::BelowHalf},
        {"7000000000", 9, "7", Dropped::Nothing},
        {"1500000000000000000", 18, "1", Dropped::Half},
        {"1500000000000000001", 18, "1", Dropped::AboveHalf},
        {"1050000000000000000", 18, "1", Dropped::BelowHalf},
        {"35000000000", 10, "3", Dropped::Half},
        {"35000000001", 10, "3", Dropped::AboveHalf},
        {"30000000001", 10, "3", Dropped::BelowHalf},
        // All of it dropped: below half unless it reaches 5 * 10^(exponent-1).
        {"5", 1, "0", Dropped::Half},
        {"4", 1, "0", Dropped::BelowHalf},
        {"5", 2, "0", Dropped::BelowHalf},
        {"999", 1000000, "0", Dropped::BelowHalf},
        {"0", 5, "0", Dropped::Nothing},
    };
    for (const auto& c : cases) {
        DecimalInteger value;
        value.AssignDigits(c.digits);
        // Divides value in place, so the quotient can be read only after this line.
        EXPECT_EQ(value.DivideByPowerOfTen(c.exponent), c.dropped) << c.digits << " / 10^" << c.exponent;
        EXPECT_EQ(Digits(value), c.quotient) << c.digits << " / 10^" << c.exponent;
    }
}

// The rows force carries and borrows through full limbs: 999999999 + 1 needs a second limb, and
// 10^18 - 1 borrows through two limbs of zeros and gives up the third.
TEST(DecimalInteger, SumsAndDifferencesCarryAcrossLimbs)
{
    struct {
        const char* a;
        const char* b;
        const char* sum;
        const char* difference;  // a - b, with a >= b
        // Compared exactly, and negated for the swapped operands, so Compare() has to return -1, 0
        // or 1 and not just a value of the right sign.
        int comparison;
    } cases[] = {
        {"0", "0", "0", "0", 0},
        {"999999999", "1", "1000000000", "999999998", 1},
        {"1000000000000000000", "1", "1000000000000000001", "999999999999999999", 1},
        {"999999999999999999999999999", "999999999999999999999999999", "1999999999999999999999999998", "0", 0},
        {"123456789012345678901234567890", "987654321", "123456789012345678902222222211",
         "123456789012345678900246913569", 1},
    };
    for (const auto& c : cases) {
        DecimalInteger a;
        DecimalInteger b;
        a.AssignDigits(c.a);
        b.AssignDigits(c.b);
        EXPECT_EQ(a.Compare(b), c.comparison) << c.a << " vs " << c.b;
        EXPECT_EQ(b.Compare(a), -c.comparison) << c.b << " vs " << c.a;
        // Add() and Subtract() change their object, so each works on a copy and a keeps its value
        // for both.
        DecimalInteger sum = a;
        sum.Add(b);
        EXPECT_EQ(Digits(sum), c.sum) << c.a << " + " << c.b;
        DecimalInteger difference = a;
        difference.Subtract(b);
        EXPECT_EQ(Digits(difference), c.difference) << c.a << " - " << c.b;
        // Equal operands must leave a proper zero, whatever number of limbs they had.
        EXPECT_TRUE(difference.IsZero() == (c.comparison == 0));
    }
}

// One value runs through all the steps, so each result is the input of the next and a wrong step
// also upsets those after it.
TEST(DecimalInteger, ArithmeticAcrossLimbs)
{
    DecimalInteger value;
    value.AssignDigits("000999999999999999999");
    // Leading zeros do not count: 21 characters give 18 digits.
    EXPECT_EQ(value.DigitCount(), 18u);
    value.Increment();
    EXPECT_EQ(Digits(value), "1000000000000000000");
    value.MultiplyBy(193627);
    EXPECT_EQ(Digits(value), "193627000000000000000000");
    // DivideBy() returns the remainder and leaves the quotient in value: 193630291714959154 *
    // 999983 + 305618 is the product checked above.
    EXPECT_EQ(value.DivideBy(999983), 305618u);
    EXPECT_EQ(Digits(value), "193630291714959154");
    value.Assign(3);
    value.MultiplyByPowerOfTen(25);
    EXPECT_EQ(Digits(value), "30000000000000000000000000");
    std::string padded;
    value.Assign(5);
    // The second argument is a minimum width filled up with zeros, not a limit; Digits() passes 1
    // and still gets long numbers in full.
    value.AppendDigits(padded, 4);
    EXPECT_EQ(padded, "0005");
}

// A well-formed amount has one to three digits before the first grouping separator and exactly
// three after each one, all in the integer part. A separator among the decimals or in the exponent
// makes the grouping malformed, while a stray character such as the "a" in "1,a" makes the text
// invalid instead.
TEST(AmountText, GroupingIsReadOnlyWhenWellFormed)
{
    struct {
        const char* text;
        const Separators* separators;
        AmountTextStatus status;
        // Null for rejected texts and also for "1000", which is valid but has no grouping to
        // remove.
        const char* ungrouped;  // for a valid grouped text
    } cases[] = {
        {"1,000", &kUs, AmountTextStatus::Valid, "1000"},
        {" -12,345,678.9E2 ", &kUs, AmountTextStatus::Valid, " -12345678.9E2 "},
        {"999,999", &kUs, AmountTextStatus::Valid, "999999"},
        {"1.234.567,89", &kItalian, AmountTextStatus::Valid, "1234567,89"},
        {"1000", &kUs, AmountTextStatus::Valid, nullptr},
        {"1,5", &kUs, AmountTextStatus::MalformedGrouping, nullptr},
        {"1,0000", &kUs, AmountTextStatus::MalformedGrouping, nullptr},
        {"1234,567", &kUs, AmountTextStatus::MalformedGrouping, nullptr},
        {",123", &kUs, AmountTextStatus::MalformedGrouping, nullptr},
        {"1,,000", &kUs, AmountTextStatus::MalformedGrouping, nullptr},
        {"1.5,3", &kUs, AmountTextStatus::MalformedGrouping, nullptr},
        {"1,000E3,000", &kUs, AmountTextStatus::MalformedGrouping, nullptr},
        {"1,", &kUs, AmountTextStatus::MalformedGrouping, nullptr},
        {"1,a", &kUs, AmountTextStatus::Invalid, nullptr},
        {"", &kUs, AmountTextStatus::Invalid, nullptr},
        {"1E5000", &kUs, AmountTextStatus::Invalid, nullptr},
        {"1E500", &kUs, AmountTextStatus::Valid, nullptr},
        {"\t1", &kUs, AmountTextStatus::Invalid, nullptr},
    };
    for (const auto& c : cases) {
        AmountParts parts;
        EXPECT_EQ(ScanAmountText(c.text, *c.separators, parts), c.status) << "'" << c.text << "'";
        if (c.ungrouped != nullptr) {
            EXPECT_TRUE(parts.grouped) << c.text;
            // Uses the parts that the scan above filled in for the same text. Only the grouping
            // separators go; spaces, sign and exponent stay as they were.
            EXPECT_EQ(WithoutGrouping(c.text, parts), c.ungrouped);
        }
    }
}

TEST(LegalConversion, RoutesRoundingAndLimits)
{
    const auto& euro = Euro;
    // FindCurrency() returns a pointer that is dereferenced at once, so the codes used here have
    // to be in the table.
    const auto& lira = *FindCurrency("ITL");
    const auto& mark = *FindCurrency("DEM");
    const auto& franc = *FindCurrency("FRF");
    const auto& maltese = *FindCurrency("MTL");
    // 50 digits fit, 51 do not.
    std::string fiftyDigits = "100";
    // "100" and fifteen groups make 48 integer digits, which is 1E47; the two decimals added below
    // bring it to 50.
    for (int i = 0; i < 15; ++i)
        fiftyDigits += ",000";
    fiftyDigits += ".00";
    // Has 48 integer digits, but rounding to two decimals carries through all the nines to 10^48,
    // with 49 integer digits and so 51 in all. The limit therefore applies to the rounded result.
    const std::string roundsToFiftyOne = std::string(48, '9') + ".995";
    // This and the two strings above are finished before the table is built, since the table keeps
    // their c_str() pointers.
    const std::string overflowingDigits = "." + std::string(4933, '9') + "E-4999";
    // Halves round away from zero: 50 euro are 96,813.5 lire and give 96,814, and -0.00977915 mark
    // are exactly -0.005 euro and give -0.01. A negative amount that rounds to zero loses its
    // sign, as -0.004 does.
    struct {
        const Currency* from;
        const Currency* to;
        int decimals;
        // Decimals kept in the euro amount between two national currencies. 0.000977915 mark are
        // 0.0005 euro: with three decimals that becomes 0.001 and then 0.0066 francs, shown as
        // 0.01; with six it stays 0.0005 and gives 0.0033 francs, shown as 0.00.
        int euroDecimals;
        const char* amount;
        LegalOutcome outcome;
        const char* result;
    } cases[] = {
        {&euro, &lira, 0, 3, "50", LegalOutcome::Converted, "96,814"},
        {&euro, &lira, 2, 3, "0.5", LegalOutcome::Converted, "968.14"},
        {&mark, &euro, 2, 3, "-0.00977915", LegalOutcome::Converted, "-0.01"},
        {&mark, &franc, 2, 3, "0.000977915", LegalOutcome::Converted, "0.01"},
        {&mark, &franc, 2, 6, "0.000977915", LegalOutcome::Converted, "0.00"},
        {&euro, &euro, 2, 3, "-0.004", LegalOutcome::Converted, "0.00"},
        {&euro, &euro, 2, 3, "1E47", LegalOutcome::Converted, fiftyDigits.c_str()},
        {&euro, &euro, 2, 3, roundsToFiftyOne.c_str(), LegalOutcome::TooLarge, ""},
        // Any number of decimals for amounts up to 10^15, on the route with
        // the largest results (the smallest rate to the largest).
        {&maltese, &lira, 30, 30, "-1E15", LegalOutcome::Converted,
         "-4,510,295,830,421,616,585.138597717214069415327276962371"},
        {&euro, &lira, 30, 3, "1E15", LegalOutcome::Converted,
         "1,936,270,000,000,000,000.000000000000000000000000000000"},
        {&euro, &lira, 0, 3, "1E4999", LegalOutcome::TooLarge, ""},
        {&lira, &mark, 2, 30, "1E4999", LegalOutcome::TooLarge, ""},
        {&euro, &lira, 0, 3, "1E-4999", LegalOutcome::Converted, "0"},
        // The amount whose digits overflow the extended format: exactly a
        // tiny amount.
        {&euro, &lira, 0, 3, overflowingDigits.c_str(), LegalOutcome::Converted, "0"},
        {&euro, &lira, 0, 3, "1,5", LegalOutcome::MalformedGrouping, ""},
        {&euro, &lira, 0, 3, "x", LegalOutcome::InvalidAmount, ""},
        // What the window's reading takes and the legal mode does not: no
        // digit around the decimal separator, an exponent without digits.
        {&euro, &mark, 2, 3, ".", LegalOutcome::InvalidAmount, ""},
        {&euro, &mark, 2, 3, ".e5", LegalOutcome::InvalidAmount, ""},
        {&euro, &mark, 2, 3, "-.", LegalOutcome::InvalidAmount, ""},
        {&euro, &mark, 2, 3, "1e", LegalOutcome::InvalidAmount, ""},
        {&euro, &mark, 2, 3, "1E+", LegalOutcome::InvalidAmount, ""},
        {&euro, &mark, 2, 3, "1,000e-", LegalOutcome::InvalidAmount, ""},
        {&euro, &mark, 2, 3, "5.", LegalOutcome::Converted, "9.78"},
        {&euro, &mark, 2, 3, " .5e0 ", LegalOutcome::Converted, "0.98"},
    };
    for (const auto& c : cases) {
        LegalConverter converter(*c.from, *c.to, c.decimals, c.euroDecimals);
        // Starts with a text that no row expects, so the rows with an empty result prove that
        // Convert() clears it when it fails.
        std::string result = "stale";
        EXPECT_EQ(converter.Convert(c.amount, kUs, true, result), c.outcome) << c.amount;
        EXPECT_EQ(result, c.result) << c.amount;
    }
}

}  // namespace
