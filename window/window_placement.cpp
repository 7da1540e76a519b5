#include "window/window_placement.h"

#include <algorithm>

namespace zelk {

namespace {

// One axis: the start of a span of `length` within [areaStart, areaStart +
// areaLength), as near to `wanted` as it can be.
int PlaceAlong(int wanted, int length, int areaStart, int areaLength)
{
    if (length >= areaLength)
        return areaStart;
    return std::clamp(wanted, areaStart, areaStart + areaLength - length);
}

}  // namespace

Point PlaceWindow(Point designPosition, Size outerSize, const Rect& available)
{
    return {PlaceAlong(designPosition.x, outerSize.width, available.left, available.width),
            PlaceAlong(designPosition.y, outerSize.height, available.top, available.height)};
}

}  // namespace zelk
