#include "win32/window_font.h"

#include <stdexcept>

namespace zelk::win32 {

HFONT CreateWindowFont(UINT density)
{
    // MulDiv rounds halves away from zero; a negative height asks for the
    // character height (the em without its internal leading).
    const int pixels = MulDiv(kDesignWindowFontPixels, static_cast<int>(density), kDesignDensity);
    HFONT font = CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, TRUE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
    if (font == nullptr)
        throw std::runtime_error("The window font cannot be created");
    return font;
}

int MeasureWindowLineHeight(UINT density)
{
    HFONT font = CreateWindowFont(density);
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    SIZE extent{};
    const BOOL measured = GetTextExtentPoint32W(screen, L"0", 1, &extent);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    if (!measured || extent.cy <= 0)
        throw std::runtime_error("The window font cannot be measured");
    return extent.cy;
}

int ScaleDesignLength(int designLength, int lineHeight)
{
    return MulDiv(designLength, lineHeight, kDesignLineHeight);
}

}  // namespace zelk::win32
