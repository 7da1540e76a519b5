#include "conversion/extended_internal.h"

#include <cassert>

namespace zelk {

using namespace extended_internal;

Extended ExtendedFromInteger(std::uint64_t value)
{
    if (value == 0)
        return Extended{};
    const int shift = std::countl_zero(value);
    return PackExtended(false, kExtendedBias + 63 - shift, value << shift);
}

std::uint64_t RoundToInteger(Extended value)
{
    assert(!SignOf(value) && BiasedExponentOf(value) < kExtendedBias + 63);
    // value = significand * 2^(e - 63): the integer part is the significand's
    // top e + 1 bits, the fraction the bits below them.
    const int e = BiasedExponentOf(value) - kExtendedBias;
    if (e < -1 || BiasedExponentOf(value) == 0)
        return 0;  // below one half
    // e <= 62 by the precondition, so both shifts below stay under 64.
    const int fractionBits = 63 - e;  // 1..64
    const std::uint64_t integer = fractionBits == 64 ? 0 : value.significand >> fractionBits;
    const std::uint64_t fraction = value.significand << (64 - fractionBits);
    return integer + (RoundsUp(integer, fraction) ? 1 : 0);
}

}  // namespace zelk
