#pragma once

// The pieces that the operations on Extended share: unpacking, shifts and
// products of wide integers, NaN propagation and the one rounding routine.

#include "conversion/extended.h"

#include <bit>
#include <cstdint>

namespace zelk::extended_internal {

// GCC and Clang on every 64-bit target we build for have a 128-bit integer.
__extension__ using Uint128 = unsigned __int128;

// The x87's default NaN ("real indefinite"), the result of an invalid
// operation on operands that are not NaNs.
inline constexpr Extended kDefaultNaN{0xC000000000000000u, 0xFFFF};
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// A finite nonzero operand as sign, exponent and significand with bit 63
// set: value = significand * 2^(exponent - 16383 - 63). A denormal gets an
// exponent of 1 or less, below the format's range.
struct Unpacked {
    bool sign;
    int exponent;
    std::uint64_t significand;
};

inline Unpacked UnpackFinite(Extended x)
{
    const int exponent = BiasedExponentOf(x);
    if (exponent != 0)
        return {SignOf(x), exponent, x.significand};
    // Denormal (integer bit clear) or pseudo-denormal (set): both scale as
    // exponent 1.
    const int shift = std::countl_zero(x.significand);
    return {SignOf(x), 1 - shift, x.significand << shift};
}

// A normal value (neither zero, denormal, infinite, NaN nor unsupported):
// the common case, which needs none of the special cases.
inline bool IsNormal(Extended x)
{
    return static_cast<unsigned>(BiasedExponentOf(x) - 1) < kExtendedMaxExponent - 1 && (x.significand & kIntegerBit) != 0;
}

inline bool IsZero(Extended x)
{
    return BiasedExponentOf(x) == 0 && x.significand == 0;
}

// An encoding that the x87 rejects as an operand: a nonzero exponent with
// the integer bit clear (an unnormal, a pseudo-infinity, a pseudo-NaN).
inline bool IsUnsupported(Extended x)
{
    return BiasedExponentOf(x) != 0 && (x.significand & kIntegerBit) == 0;
}

inline bool IsSignalingNaN(Extended x)
{
    return IsNaN(x) && (x.significand & kQuietBit) == 0;
}

// The result of an operation with a NaN operand, as the x87 gives it: a
// signaling NaN is quieted and raises the invalid-operation fault; of two
// NaNs the one with the larger significand is returned, and of two with
// equal significands the positive one.
ExtendedResult PropagateNaN(Extended a, Extended b);

// The value (hi + lo / 2^64) shifted right by `count` bits, with every bit
// shifted out ORed into the lowest bit of lo: rounding still sees whether
// anything was lost.
struct Wide {
    std::uint64_t hi;
    std::uint64_t lo;
};

inline Wide ShiftRightJam(Wide x, int count)
{
    if (count <= 0)
        return x;
    if (count < 64)
        return {x.hi >> count, (x.hi << (64 - count)) | (x.lo >> count) | ((x.lo << (64 - count)) != 0)};
    if (count == 64)
        return {0, x.hi | (x.lo != 0)};
    if (count < 128)
        return {0, (x.hi >> (count - 64)) | (((x.hi << (128 - count)) | x.lo) != 0)};
    return {0, (x.hi | x.lo) != 0};
}

inline Wide MultiplyWide(std::uint64_t a, std::uint64_t b)
{
    const Uint128 product = static_cast<Uint128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

// (hi * 2^64 + lo) / divisor and its remainder, for hi < divisor (so that
// the quotient fits 64 bits): one hardware division on x86-64, where the
// compiler would otherwise call its general 128-bit division twice.
struct QuotientRemainder {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

inline QuotientRemainder DivideWide(std::uint64_t hi, std::uint64_t lo, std::uint64_t divisor)
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    std::uint64_t quotient;
    std::uint64_t remainder;
    asm("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(lo), "d"(hi), "rm"(divisor));
    return {quotient, remainder};
#else
    const Uint128 numerator = (static_cast<Uint128>(hi) << 64) | lo;
    const auto quotient = static_cast<std::uint64_t>(numerator / divisor);
    return {quotient, lo - quotient * divisor};
#endif
}

inline constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// Nearest, ties to even: up when the dropped part is above one half, or
// exactly one half with an odd significand.
inline bool RoundsUp(std::uint64_t significand, std::uint64_t extra)
{
    return extra > kHalf || (extra == kHalf && (significand & 1) != 0);
}

inline ExtendedResult Overflowed(bool sign)
{
    return {PackExtended(sign, kExtendedMaxExponent, kIntegerBit), kOverflow};
}

// The one exit of every operation. The exact result is
//   (significand + extra / 2^64) * 2^(exponent - 16383 - 63)
// with bit 63 of significand set (the exponent may lie outside the format's
// range); extra holds the bits below the significand, any lost bit ORed into
// its lowest one. Rounds once to nearest, ties to even: to a denormal when
// the exponent is below 1, to infinity with the overflow fault when the
// rounded value exceeds the largest finite one.
// Inline: every operation ends in it, and the call would cost as much as
// the rounding.
inline ExtendedResult RoundAndPack(bool sign, int exponent, std::uint64_t significand, std::uint64_t extra)
{
    if (exponent >= kExtendedMaxExponent)
        return Overflowed(sign);
    if (exponent <= 0) {
        // Tiny: denormalize first, so that the value is rounded once, on the
        // denormals' grid. Exponent 0 with the integer bit clear scales as 1.
        const Wide shifted = ShiftRightJam({significand, extra}, 1 - exponent);
        std::uint64_t denormal = shifted.hi;
        if (RoundsUp(denormal, shifted.lo))
            ++denormal;
        // Rounding up to 2^63 makes the smallest normal value, exponent 1.
        return {PackExtended(sign, (denormal & kIntegerBit) != 0 ? 1 : 0, denormal), 0};
    }
    if (RoundsUp(significand, extra)) {
        if (++significand == 0) {
            // 2^64: the next binade.
            significand = kIntegerBit;
            if (++exponent == kExtendedMaxExponent)
                return Overflowed(sign);
        }
    }
    return {PackExtended(sign, exponent, significand), 0};
}

}  // namespace zelk::extended_internal
