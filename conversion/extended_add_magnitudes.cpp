#include "conversion/extended_internal.h"

#include <cassert>
#include <utility>

namespace zelk {

using namespace extended_internal;

ExtendedResult AddMagnitudes(Extended a, Extended b)
{
    assert(SignOf(a) == SignOf(b));
    const bool sign = SignOf(a);
    // The x87 rejects an unsupported encoding before it looks for NaNs.
    if (IsUnsupported(a) || IsUnsupported(b))
        return {kDefaultNaN, kInvalidOperation};
    if (IsNaN(a) || IsNaN(b))
        return PropagateNaN(a, b);
    if (IsInfinite(a) || IsInfinite(b))
        return {PackExtended(sign, kExtendedMaxExponent, kIntegerBit), 0};
    if (IsZero(a) && IsZero(b))
        return {a, 0};
    // Adding zero still goes through the rounding routine, which gives the
    // canonical encoding: a pseudo-denormal comes out as the normal value it
    // is, as on the x87.
    if (IsZero(b) || IsZero(a)) {
        const Unpacked x = UnpackFinite(IsZero(b) ? a : b);
        return RoundAndPack(sign, x.exponent, x.significand, 0);
    }

    Unpacked x = UnpackFinite(a);
    Unpacked y = UnpackFinite(b);
    if (x.exponent < y.exponent)
        std::swap(x, y);
    // The smaller operand aligned to the larger one's scale, the bits that
    // fall below the larger significand kept in extra.
    const Wide aligned = ShiftRightJam({y.significand, 0}, x.exponent - y.exponent);
    std::uint64_t significand = x.significand + aligned.hi;
    std::uint64_t extra = aligned.lo;
    int exponent = x.exponent;
    if (significand < x.significand) {
        // Carried into bit 64: halve, keeping the bit shifted out.
        extra = (significand << 63) | (extra >> 1) | (extra & 1);
        significand = (significand >> 1) | kIntegerBit;
        ++exponent;
    }
    return RoundAndPack(sign, exponent, significand, extra);
}

}  // namespace zelk
