#include "window/bevel.h"

namespace zelk {

std::vector<BevelLine> BevelLines(const Size& button, bool raised)
{
    const int w = button.width;
    const int h = button.height;
    if (w < 2 || h < 2)
        return {};
    const bool topLeftLight = raised;
    return {
        {{0, 1, 1, h - 1}, topLeftLight},       // left column but its top pixel
        {{0, 0, w - 1, 1}, topLeftLight},       // top row but its rightmost pixel
        {{w - 1, 0, 1, h - 1}, !topLeftLight},  // right column but its bottom pixel
        {{1, h - 1, w - 1, 1}, !topLeftLight},  // bottom row but its leftmost pixel
    };
}

}  // namespace zelk
