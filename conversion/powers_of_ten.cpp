#include "powers_of_ten.h"

#include <cassert>

namespace zelk {

namespace {

// 10^n is exact in the 64-bit significand up to n = 27: 10^n = 5^n * 2^n and
// 5^27 < 2^63 < 5^28, so up to there the odd part 5^n needs at most 63 bits.
// Past 10^27 the table holds the nearest values, computed with exact integers.
#include "powers_of_ten_table.inc"

constexpr Extended kOne = kPowersOfTenSmall[0];

}  // namespace

ExtendedResult ScaleByPowerOfTen(Extended value, int m)
{
    ExtendedResult result{value, 0};
    if (m == 0)
        return result;
    if (m <= -5120)
        return {Extended{}, 0};
    assert(m < 5120);
    const unsigned magnitude = m < 0 ? static_cast<unsigned>(-m) : static_cast<unsigned>(m);
    const Extended factors[3] = {
        kPowersOfTenSmall[magnitude % 32],
        kPowersOfTenMedium[(magnitude / 32) % 16],
        kPowersOfTenLarge[magnitude / 512],
    };
    for (const Extended factor : factors) {
        if (factor == kOne)
            continue;
        const ExtendedResult step = m > 0 ? Multiply(result.value, factor) : Divide(result.value, factor);
        result = {step.value, result.faults | step.faults};
    }
    return result;
}

}  // namespace zelk
