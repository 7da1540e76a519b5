#pragma once

#include "window/geometry.h"

namespace zelk {

// Where the window's outer top-left corner goes on a screen. The design
// position is kept wherever the whole window (`outerSize`, its frame
// included as far as the front-end knows it) lies inside `available`, the
// screen's area without its panels or task bar. Otherwise the window moves
// the least that brings it inside: along each axis independently, which is
// the shortest move by any measure. Along an axis where the window is larger
// than the area, it goes to the area's start (left or top), so that its title
// bar and its first controls stay in sight.
Point PlaceWindow(Point designPosition, Size outerSize, const Rect& available);

}  // namespace zelk
