#include "app/floating_point.h"

#include <cfenv>
#if defined(__i386__) || defined(__x86_64__)
#include <fpu_control.h>
#endif

namespace zelk {

void InitFloatingPoint()
{
#if defined(__i386__) || defined(__x86_64__)
    // x87 control word: all six exceptions masked (0x3F), 64-bit significand
    // (precision control 11), rounding to nearest (rounding control 00).
    fpu_control_t word = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM
                         | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(word);
#endif
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace zelk
