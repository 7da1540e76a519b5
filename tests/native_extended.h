#pragma once

// The tests' bridge between the core's Extended and the compiler's long
// double, which gives C's literals, strtold and printf to the tests. On
// x86-64 (Linux and Windows) long double is the x87 format itself; on
// AArch64 Linux it is binary128, which holds every Extended exactly, and a
// value from it is rounded once to 64 bits.

#include "conversion/extended.h"
#include "conversion/extended_internal.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>

static_assert(LDBL_MANT_DIG >= 64, "the core's tests need a long double of at least 64 significant bits");

namespace zelk {

inline Extended Ext(long double value)
{
    const bool negative = std::signbit(value);
    if (std::isnan(value))
        return PackExtended(negative, kExtendedMaxExponent, 0xC000000000000000u);
    if (std::isinf(value))
        return PackExtended(negative, kExtendedMaxExponent, kIntegerBit);
    if (value == 0)
        return PackExtended(negative, 0, 0);
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
    const long double scaled = std::ldexp(fraction, 64);                   // in [2^63, 2^64)
    const auto significand = static_cast<std::uint64_t>(scaled);
    // What lies below the 64 bits (nothing for the x87 format), as a 64-bit
    // fraction for the rounding routine; exact, since fewer than 64 bits remain.
    const auto extra = static_cast<std::uint64_t>(std::ldexp(scaled - static_cast<long double>(significand), 64));
    // value = significand * 2^(exponent - 64) = significand * 2^(biased - 16383 - 63)
    return extended_internal::RoundAndPack(negative, exponent - 1 + kExtendedBias, significand, extra).value;
}

inline long double Native(Extended value)
{
    const bool negative = SignOf(value);
    if (IsNaN(value))
        return negative ? -NAN : NAN;
    if (IsInfinite(value))
        return negative ? -INFINITY : INFINITY;
    const int exponent = BiasedExponentOf(value) == 0 ? 1 : BiasedExponentOf(value);
    const long double magnitude = std::ldexp(static_cast<long double>(value.significand), exponent - kExtendedBias - 63);
    return negative ? -magnitude : magnitude;
}

inline void PrintTo(const Extended& value, std::ostream* out)
{
    char text[80];
    std::snprintf(text, sizeof text, "%.21Lg [%04X %016llX]", Native(value), value.signAndExponent,
                  static_cast<unsigned long long>(value.significand));
    *out << text;
}

}  // namespace zelk
