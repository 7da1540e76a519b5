#include "conversion/extended_internal.h"

namespace zelk {

using namespace extended_internal;

namespace {

// Finite nonzero operands.
ExtendedResult DivideFinite(bool sign, Unpacked x, Unpacked y)
{
    // q = floor(sx * 2^64 / sy) with both significands in [2^63, 2^64):
    // q lies in (2^63, 2^65). One more quotient bit below q's lowest one
    // gives the rounding bit; a nonzero remainder after it is the sticky bit.
    // For sx >= sy, q = 2^64 + (sx - sy) * 2^64 / sy, the second part below
    // 2^64 since sx - sy < sy.
    const bool twoBits = x.significand >= y.significand;
    const QuotientRemainder q = DivideWide(twoBits ? x.significand - y.significand : x.significand, 0, y.significand);
    // 2r >= sy without overflow: r >= sy - r.
    const bool nextBit = q.remainder >= y.significand - q.remainder;
    const bool sticky = nextBit ? q.remainder != y.significand - q.remainder : q.remainder != 0;
    int exponent = x.exponent - y.exponent + kExtendedBias;
    std::uint64_t significand;
    std::uint64_t extra;
    if (twoBits) {
        // q = 2^64 + low has 65 bits: its lowest one is the rounding bit.
        significand = kIntegerBit | (q.quotient >> 1);
        extra = ((q.quotient & 1) << 63) | (nextBit || sticky ? 1 : 0);
    } else {
        significand = q.quotient;
        extra = (static_cast<std::uint64_t>(nextBit) << 63) | (sticky ? 1 : 0);
        --exponent;
    }
    return RoundAndPack(sign, exponent, significand, extra);
}

// Kept out of line, so that the common case stays small enough to inline.
[[gnu::noinline]] ExtendedResult DivideSpecial(Extended a, Extended b)
{
    const bool sign = SignOf(a) != SignOf(b);
    // The x87 rejects an unsupported encoding before it looks for NaNs.
    if (IsUnsupported(a) || IsUnsupported(b))
        return {kDefaultNaN, kInvalidOperation};
    if (IsNaN(a) || IsNaN(b))
        return PropagateNaN(a, b);
    const Extended infinity = PackExtended(sign, kExtendedMaxExponent, kIntegerBit);
    const Extended zero = PackExtended(sign, 0, 0);
    if (IsInfinite(a))
        return IsInfinite(b) ? ExtendedResult{kDefaultNaN, kInvalidOperation} : ExtendedResult{infinity, 0};
    if (IsInfinite(b))
        return {zero, 0};
    if (IsZero(b))
        return IsZero(a) ? ExtendedResult{kDefaultNaN, kInvalidOperation} : ExtendedResult{infinity, kDivisionByZero};
    if (IsZero(a))
        return {zero, 0};
    return DivideFinite(sign, UnpackFinite(a), UnpackFinite(b));
}

}  // namespace

ExtendedResult Divide(Extended a, Extended b)
{
    if (!IsNormal(a) || !IsNormal(b))
        return DivideSpecial(a, b);
    const Unpacked x{SignOf(a), BiasedExponentOf(a), a.significand};
    const Unpacked y{SignOf(b), BiasedExponentOf(b), b.significand};
    return DivideFinite(x.sign != y.sign, x, y);
}

}  // namespace zelk
