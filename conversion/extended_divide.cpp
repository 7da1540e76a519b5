#include "extended_internal.h"

namespace zelk {

using namespace extended_internal;

ExtendedResult Divide(Extended a, Extended b)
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

    const Unpacked x = UnpackFinite(a);
    const Unpacked y = UnpackFinite(b);
    // q = floor(sx * 2^64 / sy) with both significands in [2^63, 2^64):
    // q lies in (2^63, 2^65). One more quotient bit below q's lowest one
    // gives the rounding bit; a nonzero remainder after it is the sticky bit.
    const Uint128 numerator = static_cast<Uint128>(x.significand) << 64;
    const Uint128 quotient = numerator / y.significand;
    const Uint128 remainder = numerator % y.significand;
    const Uint128 twiceRemainder = remainder << 1;
    const bool nextBit = twiceRemainder >= y.significand;
    const bool sticky = twiceRemainder != (nextBit ? static_cast<Uint128>(y.significand) : 0);
    int exponent = x.exponent - y.exponent + kExtendedBias;
    std::uint64_t significand;
    std::uint64_t extra;
    if ((quotient >> 64) != 0) {
        // sx >= sy: q has 65 bits, its lowest one is the rounding bit.
        significand = static_cast<std::uint64_t>(quotient >> 1);
        extra = (static_cast<std::uint64_t>(quotient & 1) << 63) | (nextBit || sticky ? 1 : 0);
    } else {
        significand = static_cast<std::uint64_t>(quotient);
        extra = (static_cast<std::uint64_t>(nextBit) << 63) | (sticky ? 1 : 0);
        --exponent;
    }
    return RoundAndPack(sign, exponent, significand, extra);
}

}  // namespace zelk
