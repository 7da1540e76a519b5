#pragma once

#include "window/colour.h"
#include "window/geometry.h"

#include <cstdint>
#include <vector>

namespace zelk {

// The euro sign on the euro button, drawn from its shape, so that every
// density gets a sign of its own rather than an enlarged bitmap. At scale 1
// it is exactly the committed picture ui/assets/euro.png, which the asset
// generator draws with this same code.
inline constexpr int kEuroGlyphWidth = 28;   // at scale 1
inline constexpr int kEuroGlyphHeight = 29;
inline constexpr int kEuroGlyphShades = 16;  // white (the key colour), fourteen tints, full orange

// Shade 0 is white, shade 15 the sign's orange, and the others the mixes in
// between, rounded to the nearest.
Colour EuroGlyphShade(int shade);

struct EuroGlyph {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> shades;  // rows from the top, one shade per pixel
};

// The size of the sign at `scale` pixels per pixel of the scale-1 sign
// (scale > 0): round(28 * scale) x round(29 * scale), halves away from zero.
Size EuroGlyphSize(double scale);

// The sign at `scale`, EuroGlyphSize(scale) pixels, each the shade nearest to
// the share of it that the shape covers, sampled at 16 x 16 points a pixel.
EuroGlyph DrawEuroGlyph(double scale);

}  // namespace zelk
