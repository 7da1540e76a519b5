#pragma once

#include "window/geometry.h"

namespace zelk {

// Where a flat button draws its glyph: centred, each difference halved and
// truncated towards zero (a glyph three columns wider than the button starts
// at -1, one column wider at 0); pressed, one pixel further right and down.
// The button clips what lies outside it.
Point GlyphOrigin(const Size& button, const Size& glyph, bool pressed);

// The scale (window/euro_glyph.h) at which the euro button shows the euro
// sign on a layout adapted to the line height `lineHeight`
// (window/screen_adaptation.h): the layout's own factor H / 29, so that the
// sign grows and shrinks with the button, but never so tall that it leaves
// the button fewer rows than the design does, 33 - 29 = 4. The sign's
// rectangle covers the bevel in every row that it spans, and the bevel must
// show in the button's top and bottom rows, hovered and pressed (one row
// lower) alike. The button's height is its own rounded scaling, which can be
// a row short of 33 H / 29: at H = 21 it is 23 rows, and the sign 19 rather
// than 21. At the design's line height the scale is 1.
double EuroSignScale(int lineHeight);

}  // namespace zelk
