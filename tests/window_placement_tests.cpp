// Where the window opens: at its design position where the screen shows it
// whole, else moved the least that does, towards the top left when it is
// larger than the screen.

#include "window/window_placement.h"
#include "window/window_description.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zelk {

void PrintTo(const Point& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

namespace {

// The client area at scale 1 with a window manager's frame: a 24-pixel
// title bar and one-pixel borders.
constexpr Size kFramed{292 + 2, 117 + 24 + 1};

struct PlacementCase {
    const char* name;
    Size outer;
    Rect available;
    Point expected;
};

void PrintTo(const PlacementCase& c, std::ostream* out)
{
    *out << c.name;
}

class WindowPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacement, KeepsTheDesignPositionOrMovesTheLeastToShowTheWholeWindow)
{
    const PlacementCase& c = GetParam();
    const Point placed = PlaceWindow(kDesignWindowPosition, c.outer, c.available);
    EXPECT_EQ(placed, c.expected);
    // Whatever fits is wholly inside.
    if (c.outer.width <= c.available.width) {
        EXPECT_GE(placed.x, c.available.left);
        EXPECT_LE(placed.x + c.outer.width, c.available.Right());
    }
    if (c.outer.height <= c.available.height) {
        EXPECT_GE(placed.y, c.available.top);
        EXPECT_LE(placed.y + c.outer.height, c.available.Bottom());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacement,
    ::testing::Values(
        PlacementCase{"fits_on_1280x1024", kFramed, {0, 0, 1280, 1024}, {419, 577}},
        PlacementCase{"fits_beside_a_bottom_panel", kFramed, {0, 0, 1280, 990}, {419, 577}},
        PlacementCase{"ends_exactly_at_the_bottom", kFramed, {0, 0, 1280, 577 + 142}, {419, 577}},
        // 1024 x 600 at scale 1: only the height is short, by 119.
        PlacementCase{"1024x600_at_scale_1", kFramed, {0, 0, 1024, 600}, {419, 458}},
        PlacementCase{"1024x600_without_frame", {292, 117}, {0, 0, 1024, 600}, {419, 483}},
        // 1280 x 1024 at scale 2: 640 x 512 logical pixels, too small both ways.
        PlacementCase{"1280x1024_at_scale_2", kFramed, {0, 0, 640, 512}, {346, 370}},
        PlacementCase{"1366x768_at_1.25", kFramed, {0, 0, 1093, 614}, {419, 472}},
        PlacementCase{"a_panel_on_the_left_pushes_right", kFramed, {500, 0, 780, 1024}, {500, 577}},
        PlacementCase{"a_screen_left_of_the_primary", kFramed, {-1280, 0, 1280, 1024}, {-294, 577}},
        PlacementCase{"larger_than_the_area_goes_to_its_top_left", kFramed, {10, 20, 200, 100}, {10, 20}},
        PlacementCase{"wider_only_goes_left_but_keeps_its_height", kFramed, {30, 0, 250, 1024}, {30, 577}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == '.')
                c = '_';
        return name;
    });

}  // namespace
}  // namespace zelk
