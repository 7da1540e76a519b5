#pragma once

#include <cstdint>

namespace zelk {

// A colour on the screen, 8 bits a channel.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// The WCAG 2 contrast ratio of two colours, from 1 (the same) to 21 (black
// on white).
double ContrastRatio(Colour a, Colour b);

// The text colour for captions on `background`: the desktop's own text
// colour, unless a dark theme makes it too light to read there (below the
// WCAG ratio of 4.5 : 1), and then black.
Colour ReadableTextColour(Colour desktopText, Colour background);

}  // namespace zelk
