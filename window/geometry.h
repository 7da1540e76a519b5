#pragma once

namespace zelk {

// Positions and sizes in whole pixels, x to the right and y downwards. Each
// front-end converts these to its toolkit's own types at its edge.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Left, top, width × height. The right edge is left + width: the first
// column outside the rectangle, so that a scaled edge is a scaled point.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return left + width; }
    constexpr int Bottom() const { return top + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace zelk
