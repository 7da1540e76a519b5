#pragma once

#include "window/geometry.h"

#include <functional>

namespace zelk {

// The window's geometry is designed in pixels of a 120-pixel-per-inch screen
// whose window font ("0" in it) is 29 pixels high. On another screen the
// whole layout follows the measured line height H of that font: the front-end
// measures H in the window font at WindowFontPixels(density), and scales with
// it.
inline constexpr int kDesignDensity = 120;
inline constexpr int kDesignLineHeight = 29;
inline constexpr int kDesignWindowFontPixels = 23;

// v * numerator / denominator rounded to the nearest integer, halves away
// from zero.
int MulDivRounded(int v, int numerator, int denominator);

// The window font's character height on a screen of density `density`.
int WindowFontPixels(int density);

// R(v) = v * H / 29, rounded.
int ScaleLength(int v, int lineHeight);

// A rectangle scaled as two points: left and top by R, width and height so
// that the right and bottom edges are R of the design's edges.
Rect ScaleRect(const Rect& designRect, int lineHeight);

// A size scaled by R in each direction (the client area).
Size ScaleSize(const Size& designSize, int lineHeight);

// A control's own font: its pixel height in points at density D, those
// points scaled by H / 29, back to pixels at D, each step rounded.
int ScaleFontPixels(int designPixels, int density, int lineHeight);

// The pixel height of a control's own font on the adapted window: the design
// height where the line height is the design's (nothing is rescaled then),
// ScaleFontPixels otherwise.
int ControlFontPixels(int designPixels, int density, int lineHeight);

// An amount field that sizes itself is its font's line height plus 8 high
// (the two-pixel sunken border and the text's margins, top and bottom).
int AutoSizedFieldHeight(int fontLineHeight);

// How many times larger than on a desktop the window is drawn on a touch
// screen, where a fingertip, not a pointer, presses its flags: the largest
// step of a quarter, up to 3, at which its width `windowWidthAt(zoom)` fits
// the width `room` that the screen leaves it; 1 where none larger fits. The
// width grows a little faster than the zoom where the fonts' line heights
// round up, so each step is measured.
double TouchZoom(const std::function<int(double zoom)>& windowWidthAt, int room);

}  // namespace zelk
