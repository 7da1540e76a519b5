// Writes the Extended arithmetic's test vectors (tests/data/extended_vectors.txt)
// to standard output: operands chosen here, results and faults computed by
// the x87 itself, so that the committed file carries the hardware's bits to
// processors that have no x87. Run through scripts/generate-extended-vectors,
// on x86-64 only; the core computes no expected value here (it only supplies
// operands: the stored rates and the powers of ten).

#include "conversion/extended.h"
#include "extended_operands.h"
#include "x87_oracle.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#if !ZELK_X87_ORACLE
#error "the vectors come from the x87: build this on x86 with long double in the x87 format"
#endif

namespace zelk {
namespace {

// The factors that scaling by a power of ten applies, as the core holds them.
#include "conversion/powers_of_ten_table.inc"

// A fixed seed: the same file every time it is generated.
constexpr std::uint64_t kSeed = 20260418;

constexpr Extended Bits(std::uint16_t signAndExponent, std::uint64_t significand)
{
    return Extended{significand, signAndExponent};
}

void Print(Extended x)
{
    std::printf(" %04X.%016" PRIX64, x.signAndExponent, x.significand);
}

void WriteBinary(const char* operation, Extended a, Extended b, const ExtendedResult& result)
{
    std::printf("%s", operation);
    Print(a);
    Print(b);
    Print(result.value);
    std::printf(" %02X\n", result.faults);
}

void WriteMultiply(Extended a, Extended b)
{
    WriteBinary("mul", a, b, x87::Multiply(a, b));
}

void WriteDivide(Extended a, Extended b)
{
    WriteBinary("div", a, b, x87::Divide(a, b));
}

// AddMagnitudes takes operands of one sign: b gets a's.
void WriteAdd(Extended a, Extended b)
{
    if (SignOf(a) != SignOf(b))
        b = Negated(b);
    WriteBinary("add", a, b, x87::Add(a, b));
}

void WriteAllBinary(Extended a, Extended b)
{
    WriteMultiply(a, b);
    WriteDivide(a, b);
    WriteAdd(a, b);
}

void WriteFromInteger(std::uint64_t n)
{
    std::printf("int %016" PRIX64, n);
    Print(x87::FromInteger(n));
    std::printf(" 00\n");
}

// RoundToInteger's domain: non-negative values below 2^63.
void WriteRound(Extended x)
{
    std::printf("round");
    Print(x);
    std::printf(" %016" PRIX64 " 00\n", x87::RoundToInteger(x));
}

void WriteNegate(Extended x)
{
    std::printf("neg");
    Print(x);
    volatile long double native = x87::ToNative(x);
    volatile long double negated = -native;  // fchs: the sign bit alone, no fault
    Print(x87::FromNative(negated));
    std::printf(" 00\n");
}

void WriteAbsolute(Extended x)
{
    std::printf("abs");
    Print(x);
    volatile long double native = x87::ToNative(x);
    volatile long double magnitude = std::fabs(native);
    Print(x87::FromNative(magnitude));
    std::printf(" 00\n");
}

// value * 10^m or value / 10^-m as its documented steps, each a rounded x87
// product or quotient, the faults of the steps together. 0 < |m| < 5120.
void WriteScale(Extended value, int m)
{
    const bool up = m > 0;
    const unsigned magnitude = up ? static_cast<unsigned>(m) : static_cast<unsigned>(-m);
    ExtendedResult result{value, 0};
    const auto apply = [&](unsigned index, const Extended* factors) {
        if (index == 0)
            return;
        const ExtendedResult step = up ? x87::Multiply(result.value, factors[index])
                                       : x87::Divide(result.value, factors[index]);
        result = {step.value, result.faults | step.faults};
    };
    apply(magnitude % 32, kPowersOfTenSmall);
    apply((magnitude / 32) % 16, kPowersOfTenMedium);
    apply(magnitude / 512, kPowersOfTenLarge);
    std::printf("scale");
    Print(value);
    std::printf(" %d", m);
    Print(result.value);
    std::printf(" %02X\n", result.faults);
}

constexpr std::uint64_t kOnes = ~std::uint64_t{0};

// Zeros, denormals, pseudo-denormals, the ends of the normal range, values
// around one, infinities, quiet and signaling NaNs and the encodings that the
// x87 rejects.
const std::vector<Extended>& SpecialOperands()
{
    static const std::vector<Extended> operands = [] {
        std::vector<Extended> values = {
            Bits(0x0000, 0),                     // +0
            Bits(0x0000, 1),                     // smallest denormal
            Bits(0x0000, 3),
            Bits(0x0000, 0x4000000000000000),    // a denormal of one bit
            Bits(0x0000, 0x7FFFFFFFFFFFFFFF),    // largest denormal
            Bits(0x0000, 0x8000000000000000),    // pseudo-denormal: the smallest normal value
            Bits(0x0000, kOnes),                 // pseudo-denormal
            Bits(0x0001, 0x8000000000000000),    // smallest normal
            Bits(0x0001, kOnes),
            Bits(0x1FFF, 0x8000000000000000),    // 2^-8192: its square is below the normal range
            Bits(0x2000, 0xC000000000000001),
            Bits(0x3FBE, 0x8000000000000000),    // 2^-65: a quarter of the ulp of one
            Bits(0x3FFE, 0x8000000000000000),    // 0.5
            Bits(0x3FFE, kOnes),                 // just below 1
            Bits(0x3FFF, 0x8000000000000000),    // 1
            Bits(0x3FFF, 0x8000000000000001),    // just above 1
            Bits(0x4000, 0xC000000000000000),    // 3
            Bits(0x4002, 0xA000000000000000),    // 10
            Bits(0x403E, kOnes),                 // 2^64 - 1
            Bits(0x5FFE, 0x8000000000000000),    // 2^8191: its square is the largest binade
            Bits(0x5FFF, 0xB504F333F9DE6484),    // about 2^8192 sqrt 2: its square overflows
            Bits(0x7FFE, 0x8000000000000000),
            Bits(0x7FFE, kOnes),                 // largest finite
            Bits(0x7FFF, 0x8000000000000000),    // +infinity
            Bits(0x7FFF, 0xC000000000000000),    // quiet NaN
            Bits(0x7FFF, 0xC000000000000001),    // quiet NaN with a payload
            Bits(0x7FFF, 0x8000000000000001),    // signaling NaN
            Bits(0x7FFF, 0xA000000000000000),    // signaling NaN with another payload
            Bits(0x3FFF, 0x4000000000000000),    // unnormal
            Bits(0x3FFF, 0x0000000000000000),    // pseudo-zero
            Bits(0x7FFF, 0x0000000000000000),    // pseudo-infinity
            Bits(0x7FFF, 0x4000000000000000),    // pseudo-NaN
        };
        for (const Extended x : {Bits(0x0000, 0), Bits(0x0000, 1), Bits(0x3FFF, 0x8000000000000000),
                                 Bits(0x4000, 0xC000000000000000), Bits(0x7FFE, kOnes), Bits(0x7FFF, 0x8000000000000000),
                                 Bits(0x7FFF, 0xC000000000000000), Bits(0x7FFF, 0x8000000000000001)})
            values.push_back(Negated(x));
        return values;
    }();
    return operands;
}

void SpecialCases()
{
    std::printf("# Every pair of special operands.\n");
    for (const Extended a : SpecialOperands())
        for (const Extended b : SpecialOperands()) {
            WriteMultiply(a, b);
            WriteDivide(a, b);
            if (SignOf(a) == SignOf(b))
                WriteAdd(a, b);
        }

    std::printf("# Ties to even, exactly half an ulp: kept when the significand is even,\n");
    std::printf("# rounded up when it is odd, also where rounding up carries or overflows.\n");
    const Extended half = Bits(0x3FFE, 0x8000000000000000);
    WriteAdd(Bits(0x403E, 0xFFFFFFFFFFFFFFFE), half);                          // 2^64 - 2 stays
    WriteAdd(Bits(0x403E, kOnes), half);                                       // 2^64 - 1 goes up to 2^64
    WriteAdd(Bits(0x3FFF, 0x8000000000000000), Bits(0x3FBF, 0x8000000000000000));  // 1 stays
    WriteAdd(Bits(0x3FFF, 0x8000000000000001), Bits(0x3FBF, 0x8000000000000000));  // odd: up
    WriteAdd(Bits(0x3FFF, 0x8000000000000003), Bits(0x3FBF, 0x8000000000000000));
    WriteAdd(Bits(0x7FFE, kOnes), Bits(0x7FBE, 0x8000000000000000));           // odd tie at the top: overflow
    WriteAdd(Bits(0x7FFE, 0xFFFFFFFFFFFFFFFE), Bits(0x7FBE, 0x8000000000000000));  // even tie at the top: stays
    // (1 + 2^-32)^2 = 1 + 2^-31 + 2^-64: an even tie; (1 + 3 * 2^-32)(1 + 2^-32) an odd one.
    WriteMultiply(Bits(0x3FFF, 0x8000000080000000), Bits(0x3FFF, 0x8000000080000000));
    WriteMultiply(Bits(0x3FFF, 0x8000000180000000), Bits(0x3FFF, 0x8000000080000000));
    // Ties among the denormals: half the smallest is 0, three halves are 2.
    const Extended two = Bits(0x4000, 0x8000000000000000);
    for (const std::uint64_t n : {1u, 2u, 3u, 5u, 7u})
        WriteDivide(Bits(0x0000, n), two);
    WriteDivide(Bits(0x0001, kOnes), two);  // rounds up to the smallest normal value
    WriteMultiply(Bits(0x0001, 0x8000000000000001), half);
    WriteMultiply(Bits(0x0001, 0x8000000000000003), half);
    testing::OperandSource source(kSeed);
    for (int i = 0; i < 40; ++i) {
        Extended a;
        Extended b;
        source.TiePair(a, b, kExtendedBias + source.Below(64) - 32, kExtendedBias + source.Below(64) - 32);
        WriteMultiply(a, b);
        // A tie below the normal range, on the denormals' grid.
        source.TiePair(a, b, 0x2000 + source.Below(64), 0x1FC0 - source.Below(64));
        WriteMultiply(a, b);
    }
}

// Random significands at exponents that put the exact result at the edges of
// the format: overflow, the largest binade, the smallest normal one, the
// denormals and below the smallest denormal.
void BoundaryExponents()
{
    std::printf("# Results at the edges of the exponent range.\n");
    testing::OperandSource source(kSeed + 1);
    const int targets[] = {0x8000, 0x7FFF, 0x7FFE, 0x7FFD, 2, 1, 0, -1, -62, -63, -64, -65};
    for (const int target : targets) {
        for (int i = 0; i < 24; ++i) {
            const int ea = 1 + source.Below(kExtendedMaxExponent - 1);
            // The exact product's exponent is ea + eb - bias (or one more);
            // the quotient's is ea - eb + bias (or one less).
            const int ebProduct = target + kExtendedBias - ea;
            const int ebQuotient = ea - target + kExtendedBias;
            const Extended a = source.Finite(ea);
            if (ebProduct >= 1 && ebProduct < kExtendedMaxExponent)
                WriteMultiply(a, source.Finite(ebProduct));
            if (ebQuotient >= 1 && ebQuotient < kExtendedMaxExponent)
                WriteDivide(a, source.Finite(ebQuotient));
            // A sum that carries into the top binade, or lands in the smallest ones.
            if (target == 0x7FFE)
                WriteAdd(source.Finite(0x7FFE - source.Below(2)), source.Finite(0x7FFE - source.Below(3)));
            if (target == 1)
                WriteAdd(source.Finite(source.Below(3)), source.Finite(source.Below(3)));
        }
    }
}

// The operands of the differential test against the hardware, a smaller
// sample from another seed.
void RandomOperands()
{
    std::printf("# Random operands across the whole format.\n");
    testing::OperandSource source(kSeed + 2);
    for (int i = 0; i < 1200; ++i) {
        Extended a = source.Any();
        Extended b = source.Any();
        if (i % 8 == 0)
            source.TiePair(a, b, BiasedExponentOf(a) == 0 ? 1 : BiasedExponentOf(a) % 0x7FFF,
                           BiasedExponentOf(b) == 0 ? 1 : BiasedExponentOf(b) % 0x7FFF);
        if (i % 8 == 1)
            b = Negated(a);
        if (i % 8 == 2 && IsNaN(a))
            b = PackExtended(SignOf(b), kExtendedMaxExponent, a.significand ^ (std::uint64_t{1} << 62) ^ 1);
        WriteAllBinary(a, b);
    }
}

void Integers()
{
    std::printf("# Integers to extended: always exact.\n");
    for (const std::uint64_t n : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3},
                                  std::uint64_t{10}, (std::uint64_t{1} << 53) + 1, std::uint64_t{1} << 63,
                                  (std::uint64_t{1} << 63) + 1, kOnes - 1, kOnes})
        WriteFromInteger(n);
    testing::OperandSource source(kSeed + 3);
    for (int i = 0; i < 300; ++i)
        WriteFromInteger(source.Pattern());

    std::printf("# Rounding to an integer, ties to even, values from 0 to just below 2^63.\n");
    const Extended roundCases[] = {
        Bits(0x0000, 0),                   // 0
        Bits(0x0000, 1),                   // a denormal
        Bits(0x0001, 0x8000000000000000),  // smallest normal
        Bits(0x3FFD, kOnes),               // just below 0.5
        Bits(0x3FFE, 0x8000000000000000),  // 0.5: even tie, 0
        Bits(0x3FFE, 0x8000000000000001),  // just above 0.5
        Bits(0x3FFE, kOnes),               // just below 1
        Bits(0x3FFF, 0x8000000000000000),  // 1
        Bits(0x3FFF, 0xC000000000000000),  // 1.5: odd tie, 2
        Bits(0x4000, 0xA000000000000000),  // 2.5: even tie, 2
        Bits(0x4000, 0xE000000000000000),  // 3.5: odd tie, 4
        Bits(0x403C, 0x8000000000000001),  // 2^61 + 0.5: even tie
        Bits(0x403C, 0x8000000000000003),  // 2^61 + 1.5: odd tie
        Bits(0x403D, 0xFFFFFFFFFFFFFFFE),  // 2^63 - 1, an integer
        Bits(0x403D, kOnes),               // 2^63 - 0.5: odd tie, 2^63
    };
    for (const Extended x : roundCases)
        WriteRound(x);
    for (int i = 0; i < 700; ++i) {
        Extended value = AbsoluteValue(source.Finite(source.Below(kExtendedBias + 63)));
        if (i % 4 == 0)
            value = PackExtended(false, kExtendedBias - 1 + source.Below(63), kIntegerBit | (source.Pattern() >> 1));
        if (i % 4 == 1) {
            // An exact half: an integer part of e + 1 bits, then the bit for
            // one half, nothing below it.
            const int e = source.Below(63);
            const std::uint64_t integer = (source.Bits() >> (63 - e)) | (std::uint64_t{1} << e);
            value = PackExtended(false, kExtendedBias + e, (integer << (63 - e)) | (std::uint64_t{1} << (62 - e)));
        }
        WriteRound(value);
    }
}

void SignChanges()
{
    std::printf("# Negation and absolute value: the sign bit alone, NaNs included.\n");
    for (const Extended x : SpecialOperands()) {
        WriteNegate(x);
        WriteAbsolute(x);
    }
}

void PowersOfTen()
{
    std::printf("# Scaling by powers of ten, 0 < |m| < 5120: one to three rounded steps.\n");
    testing::OperandSource source(kSeed + 4);
    const Extended one = Bits(0x3FFF, 0x8000000000000000);
    std::vector<Extended> values = {
        one,
        x87::Divide(Bits(0x4000, 0xC000000000000000), Bits(0x4001, 0xE000000000000000)).value,  // 3/7
        Bits(0xC000, 0x8000000000000000),  // -2
        Bits(0x7FFE, kOnes),
        Bits(0x0001, 0x8000000000000000),
        Bits(0x0000, 1),
        Bits(0x0000, 0),
        Bits(0x7FFF, 0x8000000000000000),
        Bits(0x7FFF, 0xC000000000000000),
        Bits(0x7FFF, 0x8000000000000001),
    };
    for (const Currency& currency : WindowCurrencies())
        values.push_back(WidenRate(*currency.storedRate));
    const int exponents[] = {1, 2, 17, 18, 19, 27, 28, 31, 32, 33, 63, 64, 511, 512, 513, 545,
                             1000, 4095, 4096, 4931, 4932, 4933, 4951, 4952, 4970, 5119};
    for (const Extended value : values)
        for (const int m : exponents) {
            WriteScale(value, m);
            WriteScale(value, -m);
        }
    for (int i = 0; i < 600; ++i) {
        const Extended value = i % 2 == 0 ? source.Finite(kExtendedBias - 70 + source.Below(140)) : source.Any();
        const int m = 1 + source.Below(5119);
        WriteScale(value, i % 3 == 0 ? m : -m);
    }
}

}  // namespace
}  // namespace zelk

int main()
{
    zelk::x87::SetExtendedNearest();
    std::printf(
        "# The Extended arithmetic's expected results, from the x87 (64-bit precision,\n"
        "# round to nearest, exceptions masked). Generated by scripts/generate-extended-vectors\n"
        "# on x86-64; do not edit. tests/extended_tests.cpp checks every line on every target.\n"
        "#\n"
        "# One case a line, in hex: an extended value as SEEE.MMMMMMMMMMMMMMMM (sign\n"
        "# and biased exponent, then the significand with its integer bit), an integer\n"
        "# as 16 digits, the faults as the x87 status word's bits (01 invalid\n"
        "# operation, 04 division by zero, 08 overflow); the power of ten in decimal.\n"
        "#   mul A B R F      A * B             div A B R F      A / B\n"
        "#   add A B R F      A + B, one sign   int N R F        N as extended\n"
        "#   round A N F      A to an integer   scale A M R F    A * 10^M\n"
        "#   neg A R F        -A                abs A R F        |A|\n");
    zelk::SpecialCases();
    zelk::BoundaryExponents();
    zelk::RandomOperands();
    zelk::Integers();
    zelk::SignChanges();
    zelk::PowersOfTen();
    return 0;
}
