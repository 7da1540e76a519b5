// The Extended arithmetic against golden vectors that the x87 computed
// (data/extended_vectors.txt), on every target: the same bits where no x87
// exists. On x86 also against the hardware itself, on many more random
// operands. And the portable 128-bit helpers against the compiler's own.

#include "conversion/currency_table.h"
#include "conversion/extended.h"
#include "conversion/extended_internal.h"
#include "extended_operands.h"
#include "native_extended.h"
#include "conversion/powers_of_ten.h"
#include "conversion/real6.h"
#include "x87_oracle.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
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

    // Integers near 2^64 have an ulp of 1: + 1/2 is a tie. 2^64 - 2 (even)
    // stays; 2^64 - 1 (odd) goes up, carrying into the next binade.
    EXPECT_EQ(AddMagnitudes(ExtendedFromInteger(~std::uint64_t{0} - 1), Ext(0.5L)).value,
              ExtendedFromInteger(~std::uint64_t{0} - 1));
    EXPECT_EQ(AddMagnitudes(ExtendedFromInteger(~std::uint64_t{0}), Ext(0.5L)).value, Ext(18446744073709551616.0L));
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

// --- Golden vectors: data/extended_vectors.txt ------------------------------

// "SEEE.MMMMMMMMMMMMMMMM": sign and biased exponent, then the significand.
std::optional<Extended> ParseExtended(std::string_view text)
{
    Extended value;
    if (text.size() != 21 || text[4] != '.')
        return std::nullopt;
    const auto head = std::from_chars(text.data(), text.data() + 4, value.signAndExponent, 16);
    const auto tail = std::from_chars(text.data() + 5, text.data() + 21, value.significand, 16);
    if (head.ptr != text.data() + 4 || tail.ptr != text.data() + 21)
        return std::nullopt;
    return value;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text, int base)
{
    Number number{};
    const auto read = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (text.empty() || read.ptr != text.data() + text.size())
        return std::nullopt;
    return number;
}

// A result in the file's notation, with its faults.
std::string Notation(const ExtendedResult& result)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04X.%016" PRIX64 " %02X", result.value.signAndExponent, result.value.significand,
                  result.faults);
    return text;
}

std::string Notation(std::uint64_t integer)
{
    char text[48];
    std::snprintf(text, sizeof text, "%016" PRIX64 " 00", integer);
    return text;
}

// One case: the operation's name, its operands and the expected result and
// faults. What the core computes, in the same notation, or nothing for a
// line that cannot be read.
std::optional<std::string> Compute(const std::vector<std::string>& fields)
{
    const std::string& operation = fields[0];
    const auto extended = [&](std::size_t i) { return ParseExtended(fields[i]); };
    if (operation == "mul" || operation == "div" || operation == "add") {
        const std::optional<Extended> a = extended(1);
        const std::optional<Extended> b = extended(2);
        if (fields.size() != 5 || !a || !b)
            return std::nullopt;
        if (operation == "add" && SignOf(*a) != SignOf(*b))
            return std::nullopt;  // outside AddMagnitudes' domain
        return Notation(operation == "mul"   ? Multiply(*a, *b)
                        : operation == "div" ? Divide(*a, *b)
                                             : AddMagnitudes(*a, *b));
    }
    if (operation == "neg" || operation == "abs") {
        const std::optional<Extended> a = extended(1);
        if (fields.size() != 4 || !a)
            return std::nullopt;
        return Notation(ExtendedResult{operation == "neg" ? Negated(*a) : AbsoluteValue(*a), 0});
    }
    if (operation == "int") {
        const std::optional<std::uint64_t> n = fields.size() == 4 ? ParseNumber<std::uint64_t>(fields[1], 16) : std::nullopt;
        if (!n)
            return std::nullopt;
        return Notation(ExtendedResult{ExtendedFromInteger(*n), 0});
    }
    if (operation == "round") {
        const std::optional<Extended> a = extended(1);
        if (fields.size() != 4 || !a || SignOf(*a) || BiasedExponentOf(*a) >= kExtendedBias + 63)
            return std::nullopt;
        return Notation(RoundToInteger(*a));
    }
    if (operation == "scale") {
        const std::optional<Extended> a = extended(1);
        const std::optional<int> m = fields.size() == 5 ? ParseNumber<int>(fields[2], 10) : std::nullopt;
        if (!a || !m || *m <= -5120 || *m >= 5120)
            return std::nullopt;
        return Notation(ScaleByPowerOfTen(*a, *m));
    }
    return std::nullopt;
}

TEST(ExtendedVectors, EveryLineGivesTheX87Result)
{
    const std::string path = std::string(ZELK_TEST_DATA_DIR) + "/extended_vectors.txt";
    std::ifstream in(path);
    ASSERT_TRUE(in) << "cannot open " << path;
    std::map<std::string, int> cases;
    int failures = 0;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();  // a checkout with Windows line ends
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;)
            fields.push_back(word);
        const std::optional<std::string> ours = fields.size() >= 4 ? Compute(fields) : std::nullopt;
        if (!ours) {
            ADD_FAILURE_AT(path.c_str(), number) << "cannot read \"" << line << "\"";
            continue;
        }
        ++cases[fields[0]];
        // The expected result and faults: the last two fields.
        const std::string expected = fields[fields.size() - 2] + " " + fields.back();
        if (*ours != expected && ++failures <= 40)
            ADD_FAILURE_AT(path.c_str(), number) << line << "\n  gave " << *ours << ", expected " << expected;
    }
    EXPECT_EQ(failures, 0) << "cases that differ from the x87's results";
    // Every operation is in the file, and none of it went missing.
    for (const char* operation : {"mul", "div", "add", "int", "round", "scale", "neg", "abs"})
        EXPECT_GE(cases[operation], 30) << operation;
    int total = 0;
    for (const auto& [operation, count] : cases)
        total += count;
    EXPECT_GE(total, 9000);
}

// --- The portable 128-bit helpers ------------------------------------------

#if defined(__SIZEOF_INT128__)

// What the portable build uses, against the compiler's 128-bit integer,
// wherever it has one: on the divisors the arithmetic passes (top bit set)
// and on any other, with the numerator's high part just below the divisor.
TEST(ExtendedArithmetic, PortableWideArithmeticMatchesTheCompilers)
{
    __extension__ using Uint128 = unsigned __int128;
    testing::OperandSource source(7);
    int failures = 0;
    for (int i = 0; i < 200000 && failures < 20; ++i) {
        const std::uint64_t a = source.Pattern();
        std::uint64_t b = source.Pattern();
        const Uint128 product = static_cast<Uint128>(a) * b;
        const extended_internal::Wide wide = extended_internal::MultiplyWidePortable(a, b);
        if (wide.hi != static_cast<std::uint64_t>(product >> 64) || wide.lo != static_cast<std::uint64_t>(product)) {
            ++failures;
            ADD_FAILURE() << std::hex << a << " * " << b;
        }
        if (i % 2 == 0)
            b |= kIntegerBit;
        if (b == 0)
            continue;
        std::uint64_t hi = source.Pattern() % b;
        if (i % 5 == 0)
            hi = b - 1;
        const std::uint64_t lo = source.Pattern();
        const Uint128 numerator = (static_cast<Uint128>(hi) << 64) | lo;
        const extended_internal::QuotientRemainder q = extended_internal::DivideWidePortable(hi, lo, b);
        if (q.quotient != static_cast<std::uint64_t>(numerator / b) || q.remainder != static_cast<std::uint64_t>(numerator % b)) {
            ++failures;
            ADD_FAILURE() << std::hex << "(" << hi << ":" << lo << ") / " << b << " gave " << q.quotient << " rest "
                          << q.remainder;
        }
    }
}

#endif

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

#endif

}  // namespace
}  // namespace zelk
