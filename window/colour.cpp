/*
 * Computes the contrast of two colours and, from that, whether the desktop's text colour can stay
 * on a background or gives way to black.
 */
#include "window/colour.h"

#include <algorithm>
#include <cmath>

namespace zelk {

namespace {

// WCAG 2 relative luminance.
double Luminance(Colour colour)
{
    auto channel = [](std::uint8_t value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red) + 0.7152 * channel(colour.green) + 0.0722 * channel(colour.blue);
}

}  // namespace

double ContrastRatio(Colour a, Colour b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Taking the larger luminance first makes the argument order irrelevant. Black and white give
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour ReadableTextColour(Colour desktopText, Colour background)
{
    constexpr double kReadableContrast = 4.5;
    // A ratio of exactly 4.5 keeps the desktop colour.
    return ContrastRatio(desktopText, background) < kReadableContrast ? Colour{0, 0, 0} : desktopText;
}

}  // namespace zelk
