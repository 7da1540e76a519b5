#include "real6.h"

#include <cmath>

namespace zelk {

Extended WidenRate(const Real6& rate)
{
    const auto& b = rate.bytes;
    if (b[0] == 0)
        return 0.0L;
    const std::uint64_t fraction = (std::uint64_t{b[5] & 0x7Fu} << 32) | (std::uint64_t{b[4]} << 24)
                                   | (std::uint64_t{b[3]} << 16) | (std::uint64_t{b[2]} << 8) | b[1];
    // Significand: the explicit integer bit, the 39 fraction bits, 24 zeros.
    const std::uint64_t significand = (std::uint64_t{1} << 63) | (fraction << 24);
    const Extended magnitude = std::ldexp(static_cast<Extended>(significand), int{b[0]} - 129 - 63);
    return (b[5] & 0x80) ? -magnitude : magnitude;
}

}  // namespace zelk
