// The euro button's sign on every adapted layout: its size follows the
// layout's line height, and it never covers the bevel's top and bottom rows,
// whether the button is hovered or pressed.

#include "window/euro_glyph.h"
#include "window/glyph_placement.h"
#include "window/screen_adaptation.h"
#include "window/window_description.h"

#include <gtest/gtest.h>

#include <string>

namespace zelk {
namespace {

Size EuroButtonSize(int lineHeight)
{
    const Rect rect = ScaleRect(DescriptionOf(ControlId::EB11).rect, lineHeight);
    return {rect.width, rect.height};
}

TEST(GlyphPlacement, CentresTruncatingTowardsZeroAndMovesOneRightAndDownWhenPressed)
{
    // The design: a 28 x 29 sign on the 25 x 33 button.
    EXPECT_EQ(GlyphOrigin({25, 33}, {28, 29}, false), (Point{-1, 2}));
    EXPECT_EQ(GlyphOrigin({25, 33}, {28, 29}, true), (Point{0, 3}));
    EXPECT_EQ(GlyphOrigin({25, 33}, {26, 29}, false), (Point{0, 2}));
    EXPECT_EQ(GlyphOrigin({10, 10}, {4, 5}, false), (Point{3, 2}));
}

TEST(GlyphPlacement, TheDesignLineHeightShowsTheSignAtItsNaturalSize)
{
    EXPECT_EQ(EuroSignScale(kDesignLineHeight), 1.0);
    EXPECT_EQ(EuroGlyphSize(EuroSignScale(kDesignLineHeight)), (Size{kEuroGlyphWidth, kEuroGlyphHeight}));
}

// The line heights that Wine's and Qt's fonts give at 72, 96, 120, 144 and
// 192 pixels per inch, and the design's.
TEST(GlyphPlacement, TheSignFollowsTheLineHeightWhereTheButtonLeavesItRoom)
{
    const struct {
        int lineHeight;
        Size button;
        Size sign;
    } cases[] = {
        {16, {14, 18}, {14, 14}},  // the button leaves 14 rows
        {21, {18, 23}, {18, 19}},  // and 19 here
        {26, {22, 30}, {25, 26}},
        {29, {25, 33}, {28, 29}},
        {33, {28, 38}, {32, 33}},
        {43, {37, 49}, {42, 43}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lineHeight);
        EXPECT_EQ(EuroButtonSize(c.lineHeight), c.button);
        EXPECT_EQ(EuroGlyphSize(EuroSignScale(c.lineHeight)), c.sign);
    }
}

TEST(GlyphPlacement, TheBevelShowsInTheTopAndBottomRowsAtEveryLineHeight)
{
    int previousHeight = 0;
    for (int lineHeight = 8; lineHeight <= 120; ++lineHeight) {
        SCOPED_TRACE("line height " + std::to_string(lineHeight));
        const Size button = EuroButtonSize(lineHeight);
        const Size sign = EuroGlyphSize(EuroSignScale(lineHeight));
        for (const bool pressed : {false, true}) {
            SCOPED_TRACE(pressed ? "pressed" : "hovered");
            const Point origin = GlyphOrigin(button, sign, pressed);
            EXPECT_GE(origin.y, 1) << "the sign covers the top row";
            EXPECT_LE(origin.y + sign.height, button.height - 1) << "the sign covers the bottom row";
        }
        // The layout's own factor wherever the button leaves the design's
        // four rows beside it, never more, and never shrinking as the
        // layout grows.
        if (button.height - 4 >= lineHeight) {
            EXPECT_EQ(sign.height, lineHeight);
        }
        EXPECT_LE(sign.height, lineHeight);
        EXPECT_GE(sign.height, previousHeight);
        previousHeight = sign.height;
    }
}

}  // namespace
}  // namespace zelk
