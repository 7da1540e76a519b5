#include "win32/floating_point.h"

#include <cfenv>

namespace zelk::win32 {

void InitFloatingPoint()
{
    // 0x037F: all six exceptions masked (0x3F), precision control 11 (64-bit
    // significand), rounding control 00 (nearest), the reserved bit 6 set.
    const unsigned short controlWord = 0x037F;
    asm volatile("fninit\n\tfldcw %0" : : "m"(controlWord));
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace zelk::win32
