/*
 * Picks the NaN that an operation returns and its fault; at least one operand must be a NaN.
 */
#include "conversion/extended_internal.h"

namespace zelk::extended_internal {

ExtendedResult PropagateNaN(Extended a, Extended b)
{
    const FaultFlags faults = IsSignalingNaN(a) || IsSignalingNaN(b) ? kInvalidOperation : 0;
    Extended result = IsNaN(a) ? a : b;
    if (IsNaN(a) && IsNaN(b)) {
        if (IsSignalingNaN(a) != IsSignalingNaN(b))
            result = IsSignalingNaN(a) ? b : a;  // the quiet one
        else if (a.significand != b.significand)
            result = a.significand > b.significand ? a : b;
        else
            result = SignOf(a) ? b : a;
    }
    // Quieting comes last and sets one bit, so the chosen NaN keeps its sign and payload.
    result.significand |= kQuietBit;
    return {result, faults};
}

}  // namespace zelk::extended_internal
