// The Extended arithmetic against the x87: every operation on random operands
// across the whole format gives the hardware's bits and faults. And the
// conversions against a changed control word: the core's results do not
// depend on the hardware's precision or rounding mode.

#include "conversion/conversion.h"
#include "conversion/currency_table.h"
#include "conversion/errors.h"
#include "conversion/extended.h"
#include "extended_operands.h"
#include "native_extended.h"
#include "conversion/powers_of_ten.h"
#include "conversion/real6.h"
#include "x87_oracle.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

namespace zelk {
namespace {

std::string Show(const ExtendedResult& result)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04X:%016" PRIX64 " faults %u", result.value.signAndExponent,
                  result.value.significand, result.faults);
    return text;
}

std::string Show(Extended value)
{
    return Show(ExtendedResult{value, 0});
}

// Rounding of exact results that the random operands rarely reach, checked
// on every processor: ties to even, carries into the next binade, overflow,
// denormals and the way back to the normal range.
TEST(ExtendedArithmetic, RoundsToNearestEven)
{
    const Extended one = PackExtended(false, kExtendedBias, kIntegerBit);
    const Extended two = PackExtended(false, kExtendedBias + 1, kIntegerBit);
    const Extended three = ExtendedFromInteger(3);
    const Extended largest = PackExtended(false, 0x7FFE, ~std::uint64_t{0});
    const Extended smallestNormal = PackExtended(false, 1, kIntegerBit);
    const Extended smallestDenormal = PackExtended(false, 0, 1);

    // (2^64 - 1) * (2^64 + 1)/2^64 ... as sums: 2^64 - 1 is exact, + 1/2
    // ulp (a tie) stays at the even neighbour below, the next odd one goes up.
    EXPECT_EQ(AddMagnitudes(ExtendedFromInteger(~std::uint64_t{0} - 1), Ext(0.5L)).value,
              ExtendedFromInteger(~std::uint64_t{0} - 1));
    EXPECT_EQ(AddMagnitudes(ExtendedFromInteger(~std::uint64_t{0}), one).value, Ext(18446744073709551616.0L));
    EXPECT_EQ(Show(Multiply(largest, two)), Show(ExtendedResult{Ext(INFINITY), kOverflow}));
    EXPECT_EQ(Show(Divide(one, three)), Show(Ext(1.0L / 3.0L)));
    EXPECT_EQ(Show(Divide(smallestNormal, two)), Show(PackExtended(false, 0, kIntegerBit >> 1)));
    // Half the smallest denormal is a tie: to even, which is zero; three
    // halves go up to two.
    EXPECT_EQ(Show(Divide(smallestDenormal, two)), Show(Extended{}));
    EXPECT_EQ(Show(Divide(PackExtended(false, 0, 3), two)), Show(PackExtended(false, 0, 2)));
    // A denormal that rounds up to the smallest normal value.
    EXPECT_EQ(Show(Divide(PackExtended(false, 1, ~std::uint64_t{0}), two)), Show(smallestNormal));
    EXPECT_EQ(Show(Multiply(smallestDenormal, smallestDenormal)), Show(Extended{}));
    EXPECT_EQ(Show(Divide(one, Extended{})), Show(ExtendedResult{Ext(INFINITY), kDivisionByZero}));
    EXPECT_EQ(Divide(Extended{}, Extended{}).faults, kInvalidOperation);
    EXPECT_EQ(Multiply(Ext(INFINITY), Extended{}).faults, kInvalidOperation);
    EXPECT_EQ(RoundToInteger(Ext(2.5L)), 2u);
    EXPECT_EQ(RoundToInteger(Ext(3.5L)), 4u);
    EXPECT_EQ(RoundToInteger(Ext(0.5L)), 0u);
    EXPECT_EQ(RoundToInteger(Ext(0.5000000001L)), 1u);
    EXPECT_EQ(RoundToInteger(Ext(9223372036854775807.5L)), 9223372036854775808u);
}

#if ZELK_X87_ORACLE

class AgainstTheX87 : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = x87::ControlWord();
        x87::SetExtendedNearest();
    }
    void TearDown() override
    {
        x87::SetControlWord(saved_);
        std::feclearexcept(FE_ALL_EXCEPT);
    }

private:
    std::uint16_t saved_ = 0;
};

// A fixed-seed sample in every run; the fuzz target fuzz_extended draws
// millions more.
constexpr std::uint64_t kSeed = 20260101;
// Under wine the hardware side runs about a hundred times slower; the native
// runs carry the full sample.
#ifdef _WIN32
constexpr int kCases = 20000;
#else
constexpr int kCases = 200000;
#endif

TEST_F(AgainstTheX87, MultiplyDivideAndAddGiveTheHardwareBitsAndFaults)
{
    testing::OperandSource source(kSeed);
    int failures = 0;
    for (int i = 0; i < kCases && failures < 20; ++i) {
        Extended a = source.Any();
        Extended b = source.Any();
        if (i % 8 == 0)
            source.TiePair(a, b, BiasedExponentOf(a) == 0 ? 1 : BiasedExponentOf(a) % 0x7FFF,
                           BiasedExponentOf(b) == 0 ? 1 : BiasedExponentOf(b) % 0x7FFF);
        // Equal significands: NaNs that differ only in sign or quietness,
        // and a value with its own negation.
        if (i % 8 == 1)
            b = Negated(a);
        if (i % 8 == 2 && IsNaN(a))
            b = PackExtended(SignOf(b), kExtendedMaxExponent, a.significand ^ (std::uint64_t{1} << 62) ^ 1);
        const auto check = [&](const char* name, const ExtendedResult& ours, const ExtendedResult& theirs) {
            if (Show(ours) != Show(theirs)) {
                ++failures;
                ADD_FAILURE() << name << "(" << Show(a) << ", " << Show(b) << "): " << Show(ours) << ", x87 "
                              << Show(theirs);
            }
        };
        check("Multiply", Multiply(a, b), x87::Multiply(a, b));
        check("Divide", Divide(a, b), x87::Divide(a, b));
        // Same sign: b takes a's.
        const Extended sameSign = SignOf(a) == SignOf(b) ? b : Negated(b);
        check("AddMagnitudes", AddMagnitudes(a, sameSign), x87::Add(a, sameSign));
    }
}

// Every power of ten that reading and formatting can reach, with every
// stored rate: the operands the conversions meet most.
TEST_F(AgainstTheX87, PowersOfTenWithTheStoredRates)
{
#ifdef _WIN32
    constexpr int kStep = 7;
#else
    constexpr int kStep = 1;
#endif
    const Extended one = PackExtended(false, kExtendedBias, kIntegerBit);
    int failures = 0;
    for (int n = -4951; n <= 4932 && failures < 20; n += kStep) {
        const Extended power = ScaleByPowerOfTen(one, n).value;
        for (const Currency& currency : WindowCurrencies()) {
            const Extended rate = WidenRate(*currency.storedRate);
            const auto check = [&](const char* name, const ExtendedResult& ours, const ExtendedResult& theirs) {
                if (Show(ours) != Show(theirs)) {
                    ++failures;
                    ADD_FAILURE() << name << " 10^" << n << " and " << currency.code << ": " << Show(ours) << ", x87 "
                                  << Show(theirs);
                }
            };
            check("Multiply", Multiply(power, rate), x87::Multiply(power, rate));
            check("Divide", Divide(power, rate), x87::Divide(power, rate));
            check("Divide by the power", Divide(rate, power), x87::Divide(rate, power));
        }
    }
}

TEST_F(AgainstTheX87, IntegersConvertAndRoundAsTheHardwareDoes)
{
    testing::OperandSource source(kSeed + 1);
    for (int i = 0; i < kCases; ++i) {
        const std::uint64_t integer = source.Pattern();
        ASSERT_EQ(Show(ExtendedFromInteger(integer)), Show(x87::FromInteger(integer))) << integer;
        // Values in [0, 2^63): exponents up to 62, ties among them.
        Extended value = source.Finite(source.Below(kExtendedBias + 63));
        value = AbsoluteValue(value);
        if (i % 4 == 0)
            value = PackExtended(false, kExtendedBias - 1 + source.Below(63), kIntegerBit | (source.Pattern() >> 1));
        ASSERT_EQ(RoundToInteger(value), x87::RoundToInteger(value)) << Show(value);
    }
}

// The conversions compute in software: another precision and rounding mode
// in the x87 control word (and the SSE one) change none of their results.
TEST_F(AgainstTheX87, ConversionsIgnoreTheControlWord)
{
    const Separators italian{",", "."};
    const char* amounts[] = {"1,00", "0,50", "999999,99", "1234567,891", "0,005", "-12,5", "1E18", "1E4930",
                             "0,000000001", "12345678901234567,89", "1E-4950"};
    std::vector<std::string> expected;
    const auto convertAll = [&] {
        std::vector<std::string> results;
        for (const Currency& currency : WindowCurrencies())
            for (const char* amount : amounts)
                for (const bool toEuro : {false, true}) {
                    try {
                        results.push_back(toEuro ? ConvertToEuro(amount, *currency.storedRate, italian)
                                                 : ConvertToNational(amount, *currency.storedRate, italian));
                    } catch (const Exception& error) {
                        results.push_back(error.Message());
                    }
                }
        return results;
    };
    expected = convertAll();
    for (const std::uint16_t precision : {x87::kPrecision24, x87::kPrecision53}) {
        for (const std::uint16_t rounding : {x87::kRoundDown, x87::kRoundUp, x87::kRoundTowardZero}) {
            std::fesetround(rounding == x87::kRoundDown ? FE_DOWNWARD : rounding == x87::kRoundUp ? FE_UPWARD : FE_TOWARDZERO);
            x87::SetControlWord(x87::kMaskAll | precision | rounding);
            const std::vector<std::string> results = convertAll();
            std::fesetround(FE_TONEAREST);
            x87::SetExtendedNearest();
            EXPECT_EQ(results, expected) << "control word " << std::hex << (x87::kMaskAll | precision | rounding);
        }
    }
    // The same environment shows on the hardware: the oracle is not blind.
    x87::SetControlWord(x87::kMaskAll | x87::kPrecision24 | x87::kRoundUp);
    const ExtendedResult third = x87::Divide(Ext(1.0L), Ext(3.0L));
    x87::SetExtendedNearest();
    EXPECT_NE(Show(third), Show(Divide(Ext(1.0L), Ext(3.0L))));
}

#endif

}  // namespace
}  // namespace zelk
