// The flat button's bevel: which pixel of the edge is light and which dark,
// raised and sunken, and no bevel on a button too small to hold one.

#include "window/bevel.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelk {
namespace {

// Each pixel's shade: 'L' light, 'D' dark, '.' no line; every pixel at most
// once.
std::vector<std::string> Paint(Size button, bool raised)
{
    std::vector<std::string> rows(static_cast<std::size_t>(button.height), std::string(button.width, '.'));
    for (const BevelLine& line : BevelLines(button, raised))
        for (int y = line.rect.top; y < line.rect.Bottom(); ++y)
            for (int x = line.rect.left; x < line.rect.Right(); ++x) {
                char& pixel = rows.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x));
                EXPECT_EQ(pixel, '.') << "pixel " << x << "," << y << " painted twice";
                pixel = line.light ? 'L' : 'D';
            }
    return rows;
}

TEST(Bevel, RaisedIsLightAtTopAndLeftWithTheOtherTwoCornersDark)
{
    EXPECT_EQ(Paint({4, 3}, true), (std::vector<std::string>{"LLLD", "L..D", "LDDD"}));
}

TEST(Bevel, SunkenSwapsTheShades)
{
    EXPECT_EQ(Paint({4, 3}, false), (std::vector<std::string>{"DDDL", "D..L", "DLLL"}));
}

TEST(Bevel, NoneOnAButtonNarrowerOrLowerThanTwoPixels)
{
    EXPECT_TRUE(BevelLines({1, 10}, true).empty());
    EXPECT_TRUE(BevelLines({10, 1}, false).empty());
    EXPECT_EQ(Paint({2, 2}, true), (std::vector<std::string>{"LD", "LD"}));
}

}  // namespace
}  // namespace zelk
