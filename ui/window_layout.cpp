/*
 * Scales design lengths, rectangles and font sizes in integers, all through MulDivRounded.
 */
#include "ui/window_layout.h"

#include <cstdlib>

namespace zelk {

int MulDivRounded(int v, int numerator, int denominator)
{
    const long long product = static_cast<long long>(v) * numerator;
    // Rounds halves away from zero, for a positive denominator: 5 * 1 / 2 gives (10 + 2) / 4 = 3,
    // and -5 gives -3.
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

QRect ScaleRect(const QRect& designRect, int lineHeight)
{
    // Scales edges rather than sizes, so that rectangles sharing an edge still share it: at 3/2, x
    // 1 and width 1 become x 2 and width 1.
    const int left = ScaleLength(designRect.x(), lineHeight);
    const int top = ScaleLength(designRect.y(), lineHeight);
    const int right = ScaleLength(designRect.x() + designRect.width(), lineHeight);
    const int bottom = ScaleLength(designRect.y() + designRect.height(), lineHeight);
    return QRect(left, top, right - left, bottom - top);
}

int ScaleFontPixels(int designPixels, int density, int lineHeight)
{
    // Rounds to whole points at each step: at density 96, 11 pixels give 8 points; a doubled line
    // height makes that 16 points, or 21 pixels, not 22.
    const int points = MulDivRounded(designPixels, 72, density);
    const int scaledPoints = MulDivRounded(points, lineHeight, kDesignLineHeight);
    return MulDivRounded(scaledPoints, density, 72);
}

}  // namespace zelk
