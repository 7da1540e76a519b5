#include "conversion/extended_internal.h"

namespace zelk {

using namespace extended_internal;

namespace {

// Finite nonzero operands.
ExtendedResult MultiplyFinite(bool sign, Unpacked x, Unpacked y)
{
    // Both significands lie in [2^63, 2^64), so the product lies in
    // [2^126, 2^128): its top bit is bit 127 or bit 126.
    Wide product = MultiplyWide(x.significand, y.significand);
    int exponent = x.exponent + y.exponent - kExtendedBias + 1;
    if ((product.hi & kIntegerBit) == 0) {
        product = {(product.hi << 1) | (product.lo >> 63), product.lo << 1};
        --exponent;
    }
    return RoundAndPack(sign, exponent, product.hi, product.lo);
}

// Kept out of line, so that the common case stays small enough to inline.
[[gnu::noinline]] ExtendedResult MultiplySpecial(Extended a, Extended b)
{
    const bool sign = SignOf(a) != SignOf(b);
    // The x87 rejects an unsupported encoding before it looks for NaNs.
    if (IsUnsupported(a) || IsUnsupported(b))
        return {kDefaultNaN, kInvalidOperation};
    if (IsNaN(a) || IsNaN(b))
        return PropagateNaN(a, b);
    if (IsInfinite(a) || IsInfinite(b)) {
        // Infinity times zero has no value.
        if (IsZero(a) || IsZero(b))
            return {kDefaultNaN, kInvalidOperation};
        return {PackExtended(sign, kExtendedMaxExponent, kIntegerBit), 0};
    }
    if (IsZero(a) || IsZero(b))
        return {PackExtended(sign, 0, 0), 0};
    return MultiplyFinite(sign, UnpackFinite(a), UnpackFinite(b));
}

}  // namespace

ExtendedResult Multiply(Extended a, Extended b)
{
    if (!IsNormal(a) || !IsNormal(b))
        return MultiplySpecial(a, b);
    const Unpacked x{SignOf(a), BiasedExponentOf(a), a.significand};
    const Unpacked y{SignOf(b), BiasedExponentOf(b), b.significand};
    return MultiplyFinite(x.sign != y.sign, x, y);
}

}  // namespace zelk
