#pragma once

#include <QRect>

#include <functional>

namespace zelk {

// The window's geometry is designed in pixels of a 120-pixel-per-inch screen
// whose window font ("0" in it) is 29 pixels high. On another screen the
// whole layout follows the measured line height H of that font.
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
QRect ScaleRect(const QRect& designRect, int lineHeight);

// A control's own font: its pixel height in points at density D, those
// points scaled by H / 29, back to pixels at D, each step rounded.
int ScaleFontPixels(int designPixels, int density, int lineHeight);

}  // namespace zelk
