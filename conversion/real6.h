#pragma once

#include "conversion/extended.h"

#include <array>
#include <cstdint>

namespace zelk {

// The 6-byte real in which every rate is stored, b0 first:
//   b0            exponent biased by 129; 0 means the value is zero
//   b1..b4, b5&7F 39-bit fraction, least significant byte first
//   b5&80         sign
// value = (-1)^sign * (1 + fraction / 2^39) * 2^(b0 - 129)
struct Real6 {
    std::array<std::uint8_t, 6> bytes{};

    bool operator==(const Real6&) const = default;
};

// Exact: 40 significant bits always fit the 64-bit significand, and the
// exponent range 2^-128 .. 2^126 lies well inside the extended one.
Extended WidenRate(const Real6& rate);

}  // namespace zelk
