#pragma once

#include "conversion/extended.h"

namespace zelk {

// value * 10^m for m >= 0, value / 10^-m for m < 0, applied as up to three
// factors 10^(|m| mod 32), 10^(32 * ((|m| div 32) mod 16)), 10^(512 * (|m| div 512)),
// each the extended value nearest to its power, each step rounded; the faults
// of the steps together. m <= -5120 gives 0; m must stay below 5120.
ExtendedResult ScaleByPowerOfTen(Extended value, int m);

}  // namespace zelk
