#include "real6.h"

#include <cstring>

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
    // Biased exponent b0 - 129 + 16383, the sign on top: the value is built
    // from its fields, which is exact by construction.
    const std::uint16_t signAndExponent =
        static_cast<std::uint16_t>((b[5] & 0x80 ? 0x8000 : 0) | (b[0] - 129 + 16383));
    Extended value = 0.0L;
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof significand, &signAndExponent,
                sizeof signAndExponent);
    return value;
}

}  // namespace zelk
