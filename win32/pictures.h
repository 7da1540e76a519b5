#pragma once

#include "window/colour.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace zelk::win32 {

// A picture in memory: rows from the top, each pixel 0x00RRGGBB, which is the
// byte order of a 32-bit device-independent bitmap.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The program's pictures, built into the executable from ui/assets.
const Picture& FlagPicture();
const Picture& EuroSignPicture();

// The euro sign at `scale` (window/glyph_placement.h): the built-in picture
// at 1, otherwise drawn from its shape at that size, so that it stays sharp.
Picture EuroSignAtScale(double scale);

// `picture` stretched to width x height without smoothing: each pixel takes
// the picture pixel at (x * W / width, y * H / height), so whole rows and
// columns are dropped or repeated and every flag stays sharp at any scale.
Picture Stretched(const Picture& picture, int width, int height);

// `picture` with every pixel of the colour of its top-left pixel (its key
// colour) replaced by `colour`.
Picture WithKeyColour(const Picture& picture, Colour colour);

// Copies the picture 1:1 to (x, y) of `dc`; the device context clips it.
void DrawPicture(HDC dc, const Picture& picture, int x, int y);

COLORREF ToColorRef(Colour colour);

}  // namespace zelk::win32
