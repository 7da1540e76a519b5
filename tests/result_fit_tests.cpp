// The fitting of a result too wide for its room, with no screen: a made-up
// font whose widths grow with the character height in uneven steps, as
// hinted fonts do, measured by counting characters.

#include "window/result_fit.h"

#include "conversion/separators.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace zelk {
namespace {

// Each character `pixels * 7 / 12` wide, rounded up: steps of 0 or 1 pixel
// from one height to the next, never narrower at a greater height.
int CharacterWidth(int pixels)
{
    return (pixels * 7 + 11) / 12;
}

int Measure(int pixels, std::string_view text)
{
    return Utf8Length(text) * CharacterWidth(pixels);
}

// The largest height below `own`, down to a third of it, at which `text`
// fits: every height tried.
int LargestThatFits(std::string_view text, int own, int room)
{
    const int smallest = std::max(1, (own + 2) / 3);
    for (int pixels = own - 1; pixels > smallest; --pixels)
        if (Measure(pixels, text) <= room)
            return pixels;
    return smallest;
}

const std::string kEllipsis = "\xE2\x80\xA6";
const std::string kNarrowSpace = "\xE2\x80\xAF";

TEST(ResultFit, ATextThatFitsStaysWholeAtItsOwnHeight)
{
    const struct {
        const char* text;
        int room;
    } rows[] = {{"0", 100}, {"2.389.357,18", 12 * CharacterWidth(23)}, {"", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FitText(row.text, 23, row.room, Measure),
                  (FittedText{23, row.text, Measure(23, row.text)}));
    }
}

TEST(ResultFit, ATooWideTextTakesTheLargestSmallerHeightThatFits)
{
    const struct {
        const char* name;
        std::string text;
        int own;
        int room;
    } rows[] = {
        {"one pixel too wide", "2.390.455.045,09", 23, 16 * CharacterWidth(23) - 1},
        {"lire at the design density", "2.390.455.045,09", 23, 180},
        {"pesetas at the design density", "2.054.148.129.659.984,46", 23, 180},
        {"at twice the density", "2.054.148.129.659.984,46", 46, 360},
        {"narrow spaces between the thousands", "1" + kNarrowSpace + "234" + kNarrowSpace + "567,89", 23, 60},
        {"just the smallest height", "2.054.148.129.659.984,46", 24, 24 * CharacterWidth(8)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const FittedText fitted = FitText(row.text, row.own, row.room, Measure);
        EXPECT_EQ(fitted.text, row.text);
        EXPECT_EQ(fitted.pixels, LargestThatFits(row.text, row.own, row.room));
        EXPECT_LT(fitted.pixels, row.own);
        EXPECT_EQ(fitted.width, Measure(fitted.pixels, row.text));
        EXPECT_LE(fitted.width, row.room);
    }
}

TEST(ResultFit, MeasuresAFewHeightsNotEveryOne)
{
    int measured = 0;
    const auto counting = [&measured](int pixels, std::string_view text) {
        ++measured;
        return Measure(pixels, text);
    };
    const std::string text = "2.054.148.129.659.984,46";
    const FittedText fitted = FitText(text, 90, 700, counting);
    EXPECT_EQ(fitted.pixels, LargestThatFits(text, 90, 700));
    EXPECT_LE(measured, 6);
}

TEST(ResultFit, ATextTooWideEvenAtAThirdEndsAfterAnEllipsis)
{
    const struct {
        const char* name;
        std::string text;
        int room;
        std::string ending;
    } rows[] = {
        {"sixty eights", std::string(60, '8') + ",25", 100, "88,25"},
        {"narrow spaces", "1" + kNarrowSpace + "234" + kNarrowSpace + "567" + kNarrowSpace + "890,12", 40,
         "890,12"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const FittedText fitted = FitText(row.text, 23, row.room, Measure);
        EXPECT_EQ(fitted.pixels, 8);
        ASSERT_EQ(fitted.text.rfind(kEllipsis, 0), 0u) << fitted.text;
        const std::string kept = fitted.text.substr(kEllipsis.size());
        EXPECT_TRUE(row.text.ends_with(kept));
        EXPECT_TRUE(kept.ends_with(row.ending)) << fitted.text;
        EXPECT_GE(Utf8Length(fitted.text), 0) << "cut inside a character";
        EXPECT_LE(fitted.width, row.room);
        EXPECT_EQ(fitted.width, Measure(8, fitted.text));
        // As few characters as need be are dropped: one more does not fit.
        const int keptCharacters = Utf8Length(kept);
        EXPECT_GT((keptCharacters + 2) * CharacterWidth(8), row.room);
    }
}

TEST(ResultFit, NoRoomAtAllLeavesTheEllipsisAlone)
{
    for (const int room : {0, -5}) {
        const FittedText fitted = FitText("12,50", 23, room, Measure);
        EXPECT_EQ(fitted.text, kEllipsis);
        EXPECT_EQ(fitted.width, 0);
    }
}

TEST(ResultFit, AResultKeepsTheDesignsGapScaledWithTheLayout)
{
    const struct {
        int lineHeight;
        int gap;
    } rows[] = {{29, 7}, {22, 5}, {36, 9}, {58, 14}, {40, 10}};
    for (const auto& row : rows)
        EXPECT_EQ(ResultGap(row.lineHeight), row.gap) << row.lineHeight;
}

// A label's place from its design rectangle {left 100, top 40, 200 × 30},
// at a line height of 29 (a gap of 7), in a font of 23 pixels (13-pixel
// characters) whose line is 27 high.
TEST(LabelPlacement, FollowsTheSizingAndKeepsTheGapFromTheNeighbour)
{
    const Rect design{100, 40, 200, 30};
    const int own = 23;
    const int line = 27;
    const int w = CharacterWidth(own);
    const struct {
        const char* name;
        Sizing sizing;
        std::string caption;
        std::optional<int> neighbourRight;
        Rect rect;
        bool reduced;
    } rows[] = {
        {"fixed, whatever its caption", Sizing::Fixed, std::string(40, '9'), 250, design, false},
        {"auto: its left edge kept", Sizing::Auto, "DEM", std::nullopt, {100, 40, 3 * w, line}, false},
        {"auto, empty: as wide as a space", Sizing::Auto, "", std::nullopt, {100, 40, w, line}, false},
        {"right-justified: its right edge kept", Sizing::AutoRightJustified, "12,50", std::nullopt,
         {300 - 5 * w, 40, 5 * w, line}, false},
        {"with no neighbour, a wide text is never fitted", Sizing::AutoRightJustified, std::string(20, '9'),
         std::nullopt, {300 - 20 * w, 40, 20 * w, line}, false},
        {"exactly as wide as the room left of the gap", Sizing::AutoRightJustified, "12345",
         300 - 5 * w - 7, {300 - 5 * w, 40, 5 * w, line}, false},
        {"a pixel wider", Sizing::AutoRightJustified, "12345", 300 - 5 * w - 6, {}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const LabelPlacement placement =
            PlaceLabel(row.sizing, design, row.caption, own, line, row.neighbourRight, 29, Measure);
        ASSERT_EQ(placement.reduced.has_value(), row.reduced);
        if (!row.reduced) {
            EXPECT_EQ(placement.rect, row.rect);
            continue;
        }
        // Fitted into the room between the gap and the design's right edge,
        // drawn as FitText draws it.
        const int room = design.Right() - (*row.neighbourRight + 7);
        EXPECT_EQ(*placement.reduced, FitText(row.caption, own, room, Measure));
        const int width = placement.reduced->width;
        EXPECT_EQ(placement.rect, (Rect{design.Right() - width, 40, width, line}));
        EXPECT_LE(placement.rect.width, room);
        EXPECT_LT(placement.reduced->pixels, own);
    }
}

}  // namespace
}  // namespace zelk
