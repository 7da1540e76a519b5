#include "conversion/real6.h"

namespace zelk {

Extended WidenRate(const Real6& rate)
{
    const auto& b = rate.bytes;
    if (b[0] == 0)
        return Extended{};
    const std::uint64_t fraction = (std::uint64_t{b[5] & 0x7Fu} << 32) | (std::uint64_t{b[4]} << 24)
                                   | (std::uint64_t{b[3]} << 16) | (std::uint64_t{b[2]} << 8) | b[1];
    // Significand: the explicit integer bit, the 39 fraction bits, 24 zeros;
    // biased exponent b0 - 129 + 16383.
    return PackExtended((b[5] & 0x80) != 0, b[0] - 129 + kExtendedBias, kIntegerBit | (fraction << 24));
}

}  // namespace zelk
