#pragma once

#include "window/geometry.h"

#include <vector>

namespace zelk {

// The bevel of a flat button: raised while the pointer is over it, sunken
// while it is pressed. Four one-pixel lines along the edges, each ending a
// pixel short of the next, light at the top and left and dark at the bottom
// and right when raised, the other way round when sunken. A button narrower
// or lower than two pixels has none.
struct BevelLine {
    Rect rect;
    bool light = false;
    friend bool operator==(const BevelLine&, const BevelLine&) = default;
};

std::vector<BevelLine> BevelLines(const Size& button, bool raised);

}  // namespace zelk
