#include "conversion/extended_internal.h"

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
    // value = significand * 2^(e - 63): the integer part is the significand's
    // top e + 1 bits, the fraction the bits below them.
    const int e = BiasedExponentOf(value) - kExtendedBias;
    if (e < -1 || BiasedExponentOf(value) == 0)
        return 0;  // below one half
    const int fractionBits = 63 - e;  // 1..64
    const std::uint64_t integer = fractionBits == 64 ? 0 : value.significand >> fractionBits;
    const std::uint64_t fraction = value.significand << (64 - fractionBits);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    const bool up = fraction > kHalf || (fraction == kHalf && (integer & 1) != 0);
    return integer + (up ? 1 : 0);
}

}  // namespace zelk
