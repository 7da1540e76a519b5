#pragma once

// The pieces that the operations on Extended share: unpacking, shifts and
// products of wide integers, NaN propagation and the one rounding routine.

#include "conversion/extended.h"

#include <bit>
#include <cassert>
#include <cstdint>

// The 128-bit products and quotients below take a compiler's 128-bit integer
// where it has one (GCC and Clang on 64-bit targets), and on x86-64 one
// hardware division; any other C++20 compiler, or a build that defines
// ZELK_PORTABLE_ARITHMETIC (the CMake option of that name), gets plain 64-bit
// arithmetic on 32-bit halves. Every path gives the same bits.
#if defined(__SIZEOF_INT128__) && !defined(ZELK_PORTABLE_ARITHMETIC)
#define ZELK_EXTENDED_HAS_INT128 1
#else
#define ZELK_EXTENDED_HAS_INT128 0
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(ZELK_PORTABLE_ARITHMETIC)
#define ZELK_EXTENDED_HAS_DIVQ 1
#else
#define ZELK_EXTENDED_HAS_DIVQ 0
#endif

namespace zelk::extended_internal {

#if ZELK_EXTENDED_HAS_INT128
__extension__ using Uint128 = unsigned __int128;
#endif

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

// a * b as four products of 32-bit halves. The middle column cannot carry
// out: (2^32 - 1) * (2^32 - 1) + 2 * (2^32 - 1) = 2^64 - 1.
inline Wide MultiplyWidePortable(std::uint64_t a, std::uint64_t b)
{
    constexpr std::uint64_t kLow32 = 0xFFFFFFFFu;
    const std::uint64_t low = (a & kLow32) * (b & kLow32);
    const std::uint64_t highLow = (a >> 32) * (b & kLow32);
    const std::uint64_t lowHigh = (a & kLow32) * (b >> 32);
    const std::uint64_t high = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (low >> 32) + (highLow & kLow32) + lowHigh;
    return {high + (highLow >> 32) + (middle >> 32), (middle << 32) | (low & kLow32)};
}

inline Wide MultiplyWide(std::uint64_t a, std::uint64_t b)
{
#if ZELK_EXTENDED_HAS_INT128
    const Uint128 product = static_cast<Uint128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
    return MultiplyWidePortable(a, b);
#endif
}

// (hi * 2^64 + lo) / divisor and its remainder, for hi < divisor (so that
// the quotient fits 64 bits).
struct QuotientRemainder {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// Long division in base 2^32, two quotient digits (Knuth's algorithm D).
// With the divisor shifted until its top bit is set, the estimate of each
// digit from the divisor's upper half is at most two too large, and the loop
// that lowers it stops at the true digit. The partial remainders are below
// the divisor, so computing them modulo 2^64 loses nothing.
inline QuotientRemainder DivideWidePortable(std::uint64_t hi, std::uint64_t lo, std::uint64_t divisor)
{
    assert(hi < divisor);
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const int shift = std::countl_zero(divisor);
    const std::uint64_t d = divisor << shift;
    const std::uint64_t dHigh = d >> 32;
    const std::uint64_t dLow = d & (kBase - 1);
    const std::uint64_t top = shift == 0 ? hi : (hi << shift) | (lo >> (64 - shift));
    const std::uint64_t bottom = lo << shift;
    // One digit of (remainder * 2^32 + next) / d, with the new remainder.
    const auto digit = [&](std::uint64_t remainder, std::uint64_t next) {
        std::uint64_t q = remainder / dHigh;
        std::uint64_t r = remainder - q * dHigh;
        while (q >= kBase || q * dLow > ((r << 32) | next)) {
            --q;
            r += dHigh;
            if (r >= kBase)
                break;
        }
        return QuotientRemainder{q, ((remainder << 32) | next) - q * d};
    };
    const QuotientRemainder upper = digit(top, bottom >> 32);
    const QuotientRemainder lower = digit(upper.remainder, bottom & (kBase - 1));
    return {(upper.quotient << 32) | lower.quotient, lower.remainder >> shift};
}

// On x86-64 one hardware division, where the compiler would otherwise call
// its general 128-bit division twice.
inline QuotientRemainder DivideWide(std::uint64_t hi, std::uint64_t lo, std::uint64_t divisor)
{
#if ZELK_EXTENDED_HAS_DIVQ
    std::uint64_t quotient;
    std::uint64_t remainder;
    asm("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(lo), "d"(hi), "rm"(divisor));
    return {quotient, remainder};
#elif ZELK_EXTENDED_HAS_INT128
    const Uint128 numerator = (static_cast<Uint128>(hi) << 64) | lo;
    const auto quotient = static_cast<std::uint64_t>(numerator / divisor);
    return {quotient, lo - quotient * divisor};
#else
    return DivideWidePortable(hi, lo, divisor);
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
