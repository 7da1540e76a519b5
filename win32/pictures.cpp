/*
 * Makes, scales, recolours and draws pictures held in memory. The built-in ones are made once, on
 * first use, and returned by reference; the scaling and recolouring functions leave their input
 * alone and return a new Picture. Pixels are 0x00RRGGBB, while ToColorRef gives GDI's 0x00BBGGRR,
 * so the two must not be mixed.
 */
#include "win32/pictures.h"

#include "win32/euro_sign_pixels.h"
#include "win32/flags_pixels.h"
#include "window/euro_glyph.h"

#include <iterator>

namespace zelk::win32 {

const Picture& FlagPicture()
{
    static const Picture picture{kFlagsWidth, kFlagsHeight, {std::begin(kFlagsPixels), std::end(kFlagsPixels)}};
    return picture;
}

const Picture& EuroSignPicture()
{
    static const Picture picture{kEuroSignWidth, kEuroSignHeight,
                                 {std::begin(kEuroSignPixels), std::end(kEuroSignPixels)}};
    return picture;
}

Picture EuroSignAtScale(double scale)
{
    if (scale == 1.0)
        return EuroSignPicture();
    const EuroGlyph glyph = DrawEuroGlyph(scale);
    // The glyph's pixels are shade numbers, used below as indices into this table of packed
    // colours. Red 0x12, green 0x34 and blue 0x56 pack to 0x123456.
    std::uint32_t shades[kEuroGlyphShades] = {};
    for (int shade = 0; shade < kEuroGlyphShades; ++shade) {
        const Colour colour = EuroGlyphShade(shade);
        shades[shade] = (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) | colour.blue;
    }
    Picture picture{glyph.width, glyph.height, std::vector<std::uint32_t>(glyph.shades.size())};
    for (std::size_t i = 0; i < glyph.shades.size(); ++i)
        picture.pixels[i] = shades[glyph.shades[i]];
    return picture;
}

Picture Stretched(const Picture& picture, int width, int height)
{
    Picture result{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        // Multiplying before dividing keeps the proportion in integers: 4 rows stretched to 6 take
        // rows 0, 0, 1, 2, 2, 3. The result stays below picture.height, and a height of 0 never
        // reaches the division.
        const int fromY = y * picture.height / height;
        for (int x = 0; x < width; ++x)
            result.pixels[static_cast<std::size_t>(y) * width + x] =
                picture.pixels[static_cast<std::size_t>(fromY) * picture.width + x * picture.width / width];
    }
    return result;
}

Picture WithKeyColour(const Picture& picture, Colour colour)
{
    Picture result = picture;
    if (result.pixels.empty())
        return result;
    // A copy, not a reference: the loop overwrites the first pixel too, and the key must not
    // change with it.
    const std::uint32_t key = result.pixels.front();
    const std::uint32_t replacement = (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) | colour.blue;
    for (std::uint32_t& pixel : result.pixels)
        if (pixel == key)
            pixel = replacement;
    return result;
}

void DrawPicture(HDC dc, const Picture& picture, int x, int y)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(picture.width), static_cast<DWORD>(picture.height), 0, 0, 0,
                      static_cast<UINT>(picture.height), picture.pixels.data(), &info, DIB_RGB_COLORS);
}

COLORREF ToColorRef(Colour colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

}  // namespace zelk::win32
