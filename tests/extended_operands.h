#pragma once

// Operands for testing the Extended arithmetic across the whole format: zeros,
// denormals, the smallest and largest normal values, infinities, quiet and
// signaling NaNs, values near one, the stored rates, powers of ten, and pairs
// whose exact product is a tie between two neighbours.

#include "conversion/currency_table.h"
#include "conversion/extended.h"
#include "conversion/powers_of_ten.h"
#include "conversion/real6.h"

#include <cstdint>
#include <random>

namespace zelk::testing {

class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Bits() { return random_(); }
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

    // A significand pattern: random, or with few set bits, or all ones, so
    // that carries and exact results are common.
    std::uint64_t Pattern()
    {
        switch (Below(6)) {
        case 0:
            return ~std::uint64_t{0} << Below(64);
        case 1:
            return std::uint64_t{1} << Below(64);
        case 2:
            return Bits() << Below(64);  // trailing zeros: exact products
        case 3:
            return Bits() >> Below(64);
        default:
            return Bits();
        }
    }

    Extended Finite(int exponent)
    {
        const bool negative = (Bits() & 1) != 0;
        if (exponent == 0)
            return PackExtended(negative, 0, Pattern() & ~kIntegerBit);
        return PackExtended(negative, exponent, Pattern() | kIntegerBit);
    }

    Extended Any()
    {
        const bool negative = (Bits() & 1) != 0;
        switch (Below(16)) {
        case 0:
            return PackExtended(negative, 0, 0);
        case 1:
            return Finite(0);  // denormal (or zero)
        case 2:
            return Finite(1 + Below(70));  // the smallest normal values
        case 3:
            return Finite(kExtendedMaxExponent - 1 - Below(70));  // the largest
        case 4:
            return PackExtended(negative, kExtendedMaxExponent, kIntegerBit);
        case 5: {
            // A NaN, quiet or signaling, with some payload below the quiet bit.
            constexpr std::uint64_t kQuiet = std::uint64_t{1} << 62;
            std::uint64_t payload = Pattern() & (kQuiet - 1);
            const bool quiet = (Bits() & 1) != 0;
            if (!quiet && payload == 0)
                payload = 1;
            return PackExtended(negative, kExtendedMaxExponent, kIntegerBit | (quiet ? kQuiet : 0) | payload);
        }
        case 6: {
            const Extended rate = WidenRate(*WindowCurrencies()[static_cast<std::size_t>(Below(kWindowCurrencyCount))].storedRate);
            return negative ? Negated(rate) : rate;
        }
        case 7: {
            const Extended power = ScaleByPowerOfTen(PackExtended(false, kExtendedBias, kIntegerBit), Below(9883) - 4951).value;
            return negative ? Negated(power) : power;
        }
        case 8:
        case 9:
            return Finite(kExtendedBias - 70 + Below(140));  // near one
        default:
            return Finite(1 + Below(kExtendedMaxExponent - 1));
        }
    }

    // Two values whose exact product has 65 significant bits with the last
    // one set: exactly halfway between two neighbours (when normal).
    void TiePair(Extended& a, Extended& b, int exponentA, int exponentB)
    {
        const std::uint64_t odd33 = (Bits() & 0xFFFFFFFFu) | (std::uint64_t{1} << 32) | 1;
        const std::uint64_t odd32 = (Bits() & 0xFFFFFFFFu) | (std::uint64_t{1} << 31) | 1;
        a = PackExtended((Bits() & 1) != 0, exponentA, odd33 << 31);
        b = PackExtended((Bits() & 1) != 0, exponentB, odd32 << 32);
    }

private:
    std::mt19937_64 random_;
};

}  // namespace zelk::testing
