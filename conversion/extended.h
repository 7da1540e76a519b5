#pragma once

#include <cassert>
#include <cstdint>

namespace zelk {

// The working number type: the 80-bit extended format of the x87, computed
// in integer arithmetic so that every processor and compiler gives the same
// bits. Fields as the hardware lays them out:
//   signAndExponent  bit 15 the sign, bits 0-14 the exponent biased by 16383
//   significand      64 bits with an explicit integer bit (bit 63)
// A normal value is significand * 2^(exponent - 16383 - 63) with bit 63 set;
// exponent 0 holds zeros and denormals (bit 63 clear, scale as exponent 1);
// exponent 0x7FFF holds the infinities (significand 2^63) and the NaNs.
// The operations produce only these canonical encodings.
struct Extended {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;

    bool operator==(const Extended&) const = default;
};

inline constexpr int kExtendedBias = 16383;
inline constexpr std::uint16_t kExtendedMaxExponent = 0x7FFF;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

constexpr bool SignOf(Extended x)
{
    return (x.signAndExponent & 0x8000) != 0;
}

constexpr int BiasedExponentOf(Extended x)
{
    return x.signAndExponent & 0x7FFF;
}

// The encoding with these fields, as they are: no rounding and no
// normalisation. Requires 0 <= biasedExponent <= 0x7FFF; a wider exponent
// would spill into the sign bit.
constexpr Extended PackExtended(bool negative, int biasedExponent, std::uint64_t significand)
{
    assert(biasedExponent >= 0 && biasedExponent <= kExtendedMaxExponent);
    return Extended{significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biasedExponent)};
}

constexpr bool IsNaN(Extended x)
{
    return BiasedExponentOf(x) == kExtendedMaxExponent && (x.significand << 1) != 0;
}

constexpr bool IsInfinite(Extended x)
{
    return BiasedExponentOf(x) == kExtendedMaxExponent && (x.significand << 1) == 0;
}

// Zero of either sign or a denormal: below the smallest normal value.
constexpr bool IsBelowNormalRange(Extended x)
{
    return BiasedExponentOf(x) == 0;
}

constexpr Extended AbsoluteValue(Extended x)
{
    return Extended{x.significand, static_cast<std::uint16_t>(x.signAndExponent & 0x7FFF)};
}

constexpr Extended Negated(Extended x)
{
    return Extended{x.significand, static_cast<std::uint16_t>(x.signAndExponent ^ 0x8000)};
}

// The three faults of the arithmetic, sticky: an operation reports the ones
// it raised, and a calculation ORs them together. Underflow and inexact
// results are no faults and are not reported. The values are the x87
// status word's exception bits (IE bit 0, ZE bit 2, OE bit 3), so that a
// fault reads the same here, in the hardware's status word and in the test
// vectors generated from it.
using FaultFlags = unsigned;
inline constexpr FaultFlags kInvalidOperation = 1;
inline constexpr FaultFlags kDivisionByZero = 4;
inline constexpr FaultFlags kOverflow = 8;

struct ExtendedResult {
    Extended value;
    FaultFlags faults = 0;
};

// Every operation below rounds its exact result once to 64 bits, to nearest
// with ties to even, gives denormals for tiny results and the infinity of
// the right sign for an overflow, exactly as the x87 does with its
// exceptions masked and its precision control at 64 bits.

// a * b.
ExtendedResult Multiply(Extended a, Extended b);

// a / b.
ExtendedResult Divide(Extended a, Extended b);

// a + b for two operands of the same sign (a NaN's sign included): the sum
// of their magnitudes, with that sign. Requires SignOf(a) == SignOf(b); the
// difference of magnitudes, which operands of opposite signs would need, is
// not implemented.
ExtendedResult AddMagnitudes(Extended a, Extended b);

// The exact value of an unsigned integer (64 bits always fit).
Extended ExtendedFromInteger(std::uint64_t value);

// value rounded to an integer, ties to even. Requires a non-negative value
// below 2^63 (sign clear, biased exponent at most 16383 + 62), so that the
// integer part and the fraction each fit 64 bits; denormals give 0. The
// result can be 2^63, from a value within one half of it.
std::uint64_t RoundToInteger(Extended value);

}  // namespace zelk
