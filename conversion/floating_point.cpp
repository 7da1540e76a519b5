#include "floating_point.h"

#include "errors.h"

#include <cfenv>
#include <fpu_control.h>

namespace zelk {

void InitFloatingPoint()
{
    // x87 control word: all six exceptions masked (0x3F), 64-bit significand
    // (precision control 11), rounding to nearest (rounding control 00).
    fpu_control_t word = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM
                         | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(word);
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

void ThrowOnFault(int flags)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    if (flags & FE_INVALID)
        throw EInvalidOp();
    if (flags & FE_DIVBYZERO)
        throw EZeroDivide();
    if (flags & FE_OVERFLOW)
        throw EOverflow();
}

}  // namespace zelk
