// The layout's adaptation to the screen: lengths and edges scaled by the
// measured line height, fonts through points at the screen's density.

#include "window/screen_adaptation.h"
#include "window/window_description.h"

#include <gtest/gtest.h>

#include <functional>

namespace zelk {
namespace {

TEST(ScreenAdaptation, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(MulDivRounded(5, 1, 2), 3);
    EXPECT_EQ(MulDivRounded(-5, 1, 2), -3);
    EXPECT_EQ(MulDivRounded(7, 1, 3), 2);
    // No overflow on the way: the product is taken in 64 bits.
    EXPECT_EQ(MulDivRounded(1 << 30, 29, 29), 1 << 30);
}

// Every control's right and bottom edges are its design edges scaled as
// points, so that neighbours that touch at design touch at every height.
TEST(ScreenAdaptation, EdgesScaleAsPointsAtEveryLineHeight)
{
    for (int lineHeight = 10; lineHeight <= 80; ++lineHeight) {
        for (const ControlDescription& description : Controls()) {
            const Rect scaled = ScaleRect(description.rect, lineHeight);
            SCOPED_TRACE(std::string(description.name) + " at " + std::to_string(lineHeight));
            EXPECT_EQ(scaled.left, ScaleLength(description.rect.left, lineHeight));
            EXPECT_EQ(scaled.top, ScaleLength(description.rect.top, lineHeight));
            EXPECT_EQ(scaled.Right(), ScaleLength(description.rect.Right(), lineHeight));
            EXPECT_EQ(scaled.Bottom(), ScaleLength(description.rect.Bottom(), lineHeight));
        }
    }
}

TEST(ScreenAdaptation, DesignLineHeightChangesNothing)
{
    for (const ControlDescription& description : Controls())
        EXPECT_EQ(ScaleRect(description.rect, kDesignLineHeight), description.rect) << description.name;
    EXPECT_EQ(ScaleSize(kDesignClientSize, kDesignLineHeight), kDesignClientSize);
    // At 144 pixels per inch the round trip through points would give 24.
    EXPECT_EQ(ScaleFontPixels(23, 144, kDesignLineHeight), 24);
    EXPECT_EQ(ControlFontPixels(23, 144, kDesignLineHeight), 23);
}

TEST(ScreenAdaptation, ScalesByTheMeasuredLineHeight)
{
    const struct {
        int lineHeight;
        Rect nEdit1;
        Rect EB5;
        Size client;
    } cases[] = {
        {22, {24, 11, 137, 25}, {170, 68, 19, 12}, {222, 89}},
        {35, {39, 18, 217, 40}, {270, 107, 31, 21}, {352, 141}},
        {58, {64, 30, 360, 66}, {448, 178, 50, 34}, {584, 234}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lineHeight);
        EXPECT_EQ(ScaleRect(DescriptionOf(ControlId::nEdit1).rect, c.lineHeight), c.nEdit1);
        EXPECT_EQ(ScaleRect(DescriptionOf(ControlId::EB5).rect, c.lineHeight), c.EB5);
        EXPECT_EQ(ScaleSize(kDesignClientSize, c.lineHeight), c.client);
    }
}

TEST(ScreenAdaptation, FontsFollowTheDensityAndTheLineHeight)
{
    const struct {
        int density;
        int lineHeight;
        int windowFont;
        int font23;
        int font13;
    } cases[] = {
        {120, 29, 23, 23, 13}, {120, 22, 23, 18, 10}, {96, 21, 18, 16, 9}, {144, 35, 28, 28, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.density) + "/" + std::to_string(c.lineHeight));
        EXPECT_EQ(WindowFontPixels(c.density), c.windowFont);
        EXPECT_EQ(ControlFontPixels(23, c.density, c.lineHeight), c.font23);
        EXPECT_EQ(ControlFontPixels(13, c.density, c.lineHeight), c.font13);
    }
    EXPECT_EQ(AutoSizedFieldHeight(29), 37);
}

TEST(ScreenAdaptation, ATouchScreenDrawsTheWindowAsLargeAsItHasRoomFor)
{
    // 211 wide at 1, growing with the zoom; or 3% faster beyond 1, as where
    // the fonts' line heights round up.
    const auto linear = [](double zoom) { return static_cast<int>(211 * zoom); };
    const auto faster = [](double zoom) { return static_cast<int>(211 * zoom * (zoom > 1.0 ? 1.03 : 1.0)); };
    const struct {
        const char* name;
        std::function<int(double)> width;
        int room;
        double zoom;
    } cases[] = {
        {"a phone held upright", linear, 358, 1.5},
        {"a quarter more would be 422", linear, 421, 1.75},
        {"exactly twice", linear, 422, 2.0},
        {"twice, measured, is 434", faster, 422, 1.75},
        {"narrower than the window: never smaller", linear, 200, 1.0},
        {"as wide as the window", linear, 211, 1.0},
        {"a tablet: at most 3", linear, 2000, 3.0},
        {"nothing laid out yet", [](double) { return 0; }, 358, 1.0},
        {"no step fits", [](double zoom) { return zoom > 1.0 ? 1000 : 211; }, 400, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TouchZoom(c.width, c.room), c.zoom) << c.name;
}

}  // namespace
}  // namespace zelk
