#pragma once

// The x87 itself as the oracle for the core's Extended arithmetic: the same
// operation on the compiler's long double, which on x86 is the x87 format,
// with the status flags read afterwards. Only the tests, the fuzz targets and
// the generator of data/extended_vectors.txt use it; ZELK_X87_ORACLE is 0
// where long double is anything else, and there the vectors stand in for it.

#include "conversion/extended.h"

#include <cfloat>

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define ZELK_X87_ORACLE 1
#else
#define ZELK_X87_ORACLE 0
#endif

#if ZELK_X87_ORACLE

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zelk::x87 {

// Control word fields: precision control (bits 8-9) and rounding control
// (bits 10-11), the six exception masks (bits 0-5).
inline constexpr std::uint16_t kMaskAll = 0x003F;
inline constexpr std::uint16_t kPrecision24 = 0x0000;
inline constexpr std::uint16_t kPrecision53 = 0x0200;
inline constexpr std::uint16_t kPrecision64 = 0x0300;
inline constexpr std::uint16_t kRoundNearest = 0x0000;
inline constexpr std::uint16_t kRoundDown = 0x0400;
inline constexpr std::uint16_t kRoundUp = 0x0800;
inline constexpr std::uint16_t kRoundTowardZero = 0x0C00;

inline std::uint16_t ControlWord()
{
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

inline void SetControlWord(std::uint16_t word)
{
    asm volatile("fldcw %0" : : "m"(word));
}

// The state the oracle needs: 64-bit precision, nearest, all masked.
inline void SetExtendedNearest()
{
    SetControlWord(kMaskAll | kPrecision64 | kRoundNearest);
    std::feclearexcept(FE_ALL_EXCEPT);
}

inline long double ToNative(Extended value)
{
    long double native = 0.0L;
    std::memcpy(&native, &value.significand, sizeof value.significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&native) + 8, &value.signAndExponent, sizeof value.signAndExponent);
    return native;
}

inline Extended FromNative(long double native)
{
    Extended value;
    std::memcpy(&value.significand, &native, sizeof value.significand);
    std::memcpy(&value.signAndExponent, reinterpret_cast<const unsigned char*>(&native) + 8,
                sizeof value.signAndExponent);
    return value;
}

// The faults raised since the flags were last cleared; clears them.
inline FaultFlags TakeFaults()
{
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    std::feclearexcept(FE_ALL_EXCEPT);
    return ((raised & FE_INVALID) != 0 ? kInvalidOperation : 0) | ((raised & FE_DIVBYZERO) != 0 ? kDivisionByZero : 0)
           | ((raised & FE_OVERFLOW) != 0 ? kOverflow : 0);
}

// The operands and result pass through volatile objects so that the
// operation happens between clearing and reading the flags, at run time.
inline ExtendedResult Multiply(Extended a, Extended b)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double x = ToNative(a);
    volatile long double y = ToNative(b);
    volatile long double z = x * y;
    const FaultFlags faults = TakeFaults();
    return {FromNative(z), faults};
}

inline ExtendedResult Divide(Extended a, Extended b)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double x = ToNative(a);
    volatile long double y = ToNative(b);
    volatile long double z = x / y;
    const FaultFlags faults = TakeFaults();
    return {FromNative(z), faults};
}

// Two values of the same sign: their sum is |a| + |b| with that sign.
inline ExtendedResult Add(Extended a, Extended b)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double x = ToNative(a);
    volatile long double y = ToNative(b);
    volatile long double z = x + y;
    const FaultFlags faults = TakeFaults();
    return {FromNative(z), faults};
}

inline Extended FromInteger(std::uint64_t value)
{
    volatile std::uint64_t input = value;
    volatile long double z = static_cast<long double>(input);
    return FromNative(z);
}

// Nearest integer, ties to even, in the current (nearest) mode.
inline std::uint64_t RoundToInteger(Extended value)
{
    volatile long double x = ToNative(value);
    volatile long double z = std::nearbyint(x);
    return static_cast<std::uint64_t>(z);
}

}  // namespace zelk::x87

#endif
