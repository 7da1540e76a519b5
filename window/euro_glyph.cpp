#include "window/euro_glyph.h"

#include <cassert>
#include <cmath>

namespace zelk {

namespace {

constexpr Colour kEuroOrange{239, 130, 0};

// The sign in scale-1 pixel coordinates (x right, y down, a pixel's square
// spans [x, x + 1)): a C cut off by a vertical line on the right, crossed by
// two bars that stick out on the left. It spans x 7..22 and y 2..24, that is
// columns 7-21 and rows 2-23 at scale 1.
bool InEuroSign(double x, double y)
{
    constexpr double cx = 17.75;
    constexpr double cy = 13.0;
    constexpr double outerRx = 8.5;
    constexpr double outerRy = 11.0;
    constexpr double innerRx = 5.7;
    constexpr double innerRy = 8.5;
    constexpr double cut = 22.0;

    const double ox = (x - cx) / outerRx;
    const double oy = (y - cy) / outerRy;
    const double ix = (x - cx) / innerRx;
    const double iy = (y - cy) / innerRy;
    const bool inC = ox * ox + oy * oy < 1.0 && ix * ix + iy * iy >= 1.0 && x < cut;

    const bool inUpperBar = x >= 7.0 && x < 17.5 && y >= 9.0 && y < 11.0;
    const bool inLowerBar = x >= 7.0 && x < 16.5 && y >= 15.0 && y < 17.0;
    return inC || inUpperBar || inLowerBar;
}

}  // namespace

Colour EuroGlyphShade(int shade)
{
    assert(shade >= 0 && shade < kEuroGlyphShades);
    constexpr int kLast = kEuroGlyphShades - 1;
    const auto mix = [shade](int channel) {
        return static_cast<std::uint8_t>((255 * (kLast - shade) + channel * shade + kLast / 2) / kLast);
    };
    return {mix(kEuroOrange.red), mix(kEuroOrange.green), mix(kEuroOrange.blue)};
}

Size EuroGlyphSize(double scale)
{
    assert(scale > 0.0);
    return {static_cast<int>(std::lround(kEuroGlyphWidth * scale)),
            static_cast<int>(std::lround(kEuroGlyphHeight * scale))};
}

EuroGlyph DrawEuroGlyph(double scale)
{
    constexpr int kSamples = 16;  // per pixel and axis
    constexpr int kAll = kSamples * kSamples;
    EuroGlyph glyph;
    const Size size = EuroGlyphSize(scale);
    glyph.width = size.width;
    glyph.height = size.height;
    glyph.shades.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
    for (int py = 0; py < glyph.height; ++py) {
        for (int px = 0; px < glyph.width; ++px) {
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    covered += InEuroSign((px + (sx + 0.5) / kSamples) / scale, (py + (sy + 0.5) / kSamples) / scale)
                                   ? 1
                                   : 0;
            // The covered share, rounded to the nearest shade.
            const int shade = (covered * (kEuroGlyphShades - 1) * 2 + kAll) / (2 * kAll);
            glyph.shades[static_cast<std::size_t>(py) * static_cast<std::size_t>(glyph.width) +
                         static_cast<std::size_t>(px)] = static_cast<std::uint8_t>(shade);
        }
    }
    return glyph;
}

}  // namespace zelk
