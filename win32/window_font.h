#pragma once

#include <windows.h>

namespace zelk::win32 {

// The window's reference font, "MS Sans Serif" italic, whose character height
// is 23 pixels at the design density of 120 pixels per inch. Its line height
// at the screen's density decides the scale of the whole layout.
inline constexpr int kDesignDensity = 120;
inline constexpr int kDesignLineHeight = 29;
inline constexpr int kDesignWindowFontPixels = 23;

// The window font at `density` pixels per inch: 23 * density / 120 pixels,
// rounded. The caller deletes it.
HFONT CreateWindowFont(UINT density);

// H: the line height in pixels of "0" in the window font at `density`.
int MeasureWindowLineHeight(UINT density);

// R(v) = v * H / 29, rounded to the nearest integer, halves away from zero.
int ScaleDesignLength(int designLength, int lineHeight);

}  // namespace zelk::win32
