#include "conversion/powers_of_ten.h"

#include <cassert>

namespace zelk {

namespace {

// 10^n is exact in the 64-bit significand up to n = 27: 10^n = 5^n * 2^n and
// 5^27 < 2^63 < 5^28, so up to there the odd part 5^n needs at most 63 bits.
// Past 10^27 the table holds the nearest values, computed with exact integers.
#include "conversion/powers_of_ten_table.inc"

// value * 10^magnitude or value / 10^magnitude in up to three steps.
// Kept out of line: the reading and the formatting of amounts need only the
// single step, and this part would otherwise weigh down their every call.
[[gnu::noinline]] ExtendedResult ScaleInSteps(Extended value, bool up, unsigned magnitude)
{
    ExtendedResult result{value, 0};
    // The factors in this order, each step rounded; a factor of 1 is no step.
    const auto apply = [&](const Extended& factor) {
        const ExtendedResult step = up ? Multiply(result.value, factor) : Divide(result.value, factor);
        result = {step.value, result.faults | step.faults};
    };
    if (const unsigned small = magnitude % 32; small != 0)
        apply(kPowersOfTenSmall[small]);
    if (const unsigned medium = (magnitude / 32) % 16; medium != 0)
        apply(kPowersOfTenMedium[medium]);
    if (const unsigned large = magnitude / 512; large != 0)
        apply(kPowersOfTenLarge[large]);
    return result;
}

}  // namespace

ExtendedResult ScaleByPowerOfTen(Extended value, int m)
{
    if (m == 0)
        return {value, 0};
    if (m <= -5120)
        return {Extended{}, 0};
    assert(m < 5120);
    const bool up = m > 0;
    const unsigned magnitude = up ? static_cast<unsigned>(m) : static_cast<unsigned>(-m);
    // Below 32 the medium and large factors are both 1, so the small factor
    // is the only step and its faults are all the faults: reading "7,35"
    // (m = -2) is 735 / 100, formatting 63.76 (m = 16) is 63.76 * 10^16.
    if (magnitude < 32)
        return up ? Multiply(value, kPowersOfTenSmall[magnitude]) : Divide(value, kPowersOfTenSmall[magnitude]);
    return ScaleInSteps(value, up, magnitude);
}

}  // namespace zelk
