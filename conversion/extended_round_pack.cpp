#include "extended_internal.h"

namespace zelk::extended_internal {

namespace {

constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// Nearest, ties to even: up when the dropped part is above one half, or
// exactly one half with an odd significand.
bool RoundsUp(std::uint64_t significand, std::uint64_t extra)
{
    return extra > kHalf || (extra == kHalf && (significand & 1) != 0);
}

ExtendedResult Overflowed(bool sign)
{
    return {PackExtended(sign, kExtendedMaxExponent, kIntegerBit), kOverflow};
}

}  // namespace

ExtendedResult RoundAndPack(bool sign, int exponent, std::uint64_t significand, std::uint64_t extra)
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

ExtendedResult PropagateNaN(Extended a, Extended b)
{
    const FaultFlags faults = IsSignalingNaN(a) || IsSignalingNaN(b) ? kInvalidOperation : 0;
    Extended result = IsNaN(a) ? a : b;
    if (IsNaN(a) && IsNaN(b)) {
        if (IsSignalingNaN(a) != IsSignalingNaN(b))
            result = IsSignalingNaN(a) ? b : a;  // the quiet one
        else if (a.significand != b.significand)
            result = a.significand > b.significand ? a : b;
        else
            result = SignOf(a) ? b : a;
    }
    result.significand |= kQuietBit;
    return {result, faults};
}

}  // namespace zelk::extended_internal
