/*
 * Fits the design's lengths, rectangles and fonts to a screen, and picks a zoom for touch. Lengths
 * and font heights all go through MulDivRounded, so they share one rounding rule. TouchZoom stands
 * apart and relies on the caller's measurements.
 */
#include "window/screen_adaptation.h"

#include <algorithm>
#include <cstdlib>

namespace zelk {

int MulDivRounded(int v, int numerator, int denominator)
{
    const long long product = static_cast<long long>(v) * numerator;
    // Doubling both terms adds the half in integers: 5 / 2 gives (10 + 2) / 4 = 3, and -5 / 2
    // gives -3. The denominator must be positive.
    const long long quotient = (std::llabs(product) * 2 + denominator) / (2LL * denominator);
    return static_cast<int>(product < 0 ? -quotient : quotient);
}

int WindowFontPixels(int density)
{
    return MulDivRounded(kDesignWindowFontPixels, density, kDesignDensity);
}

int ScaleLength(int v, int lineHeight)
{
    return MulDivRounded(v, lineHeight, kDesignLineHeight);
}

Rect ScaleRect(const Rect& designRect, int lineHeight)
{
    const int left = ScaleLength(designRect.left, lineHeight);
    const int top = ScaleLength(designRect.top, lineHeight);
    const int right = ScaleLength(designRect.Right(), lineHeight);
    const int bottom = ScaleLength(designRect.Bottom(), lineHeight);
    // Taking differences of scaled edges keeps rectangles that share an edge touching.
    return {left, top, right - left, bottom - top};
}

Size ScaleSize(const Size& designSize, int lineHeight)
{
    return {ScaleLength(designSize.width, lineHeight), ScaleLength(designSize.height, lineHeight)};
}

int ScaleFontPixels(int designPixels, int density, int lineHeight)
{
    const int points = MulDivRounded(designPixels, 72, density);
    const int scaledPoints = MulDivRounded(points, lineHeight, kDesignLineHeight);
    return MulDivRounded(scaledPoints, density, 72);
}

int ControlFontPixels(int designPixels, int density, int lineHeight)
{
    // The round trip through points is not exact: at density 120, 16 pixels become 10 points and
    // then 17 pixels.
    return lineHeight == kDesignLineHeight ? designPixels : ScaleFontPixels(designPixels, density, lineHeight);
}

int AutoSizedFieldHeight(int fontLineHeight)
{
    return fontLineHeight + 8;
}

double TouchZoom(const std::function<int(double zoom)>& windowWidthAt, int room)
{
    const int width = windowWidthAt(1.0);
    if (width <= 0 || room <= width)
        return 1.0;
    // The first guess as if the width grew with the zoom, then down a
    // quarter at a time until it fits.
    for (long long quarters = std::min(static_cast<long long>(room) * 4 / width, 12LL); quarters > 4; --quarters)
        if (const double zoom = static_cast<double>(quarters) / 4.0; windowWidthAt(zoom) <= room)
            return zoom;
    // Also reached without a trial: width 400 in room 480 guesses 4 quarters, so the loop never
    // runs.
    return 1.0;
}

}  // namespace zelk
