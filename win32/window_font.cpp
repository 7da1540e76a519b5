/*
 * Creates the fonts of the window and its controls and measures them in pixels. To measure, a font
 * is selected into the screen's device context, which gets its previous font back before it is
 * released. A font that cannot be created or measured raises std::runtime_error.
 */
#include "win32/window_font.h"

#include "window/screen_adaptation.h"

#include <stdexcept>

namespace zelk::win32 {

HFONT CreateWindowFont(UINT density)
{
    // A negative height asks for the character height (the em without its
    // internal leading).
    const int pixels = WindowFontPixels(static_cast<int>(density));
    HFONT font = CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, TRUE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
    if (font == nullptr)
        throw std::runtime_error("The window font cannot be created");
    return font;
}

int MeasureWindowLineHeight(UINT density)
{
    // Created before the device context is taken, so a throw here leaves nothing to release.
    HFONT font = CreateWindowFont(density);
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    SIZE extent{};
    const BOOL measured = GetTextExtentPoint32W(screen, L"0", 1, &extent);
    // The font must leave the device context before it is deleted. All of the clean-up comes
    // before the check below, so that its throw leaks nothing.
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    if (!measured || extent.cy <= 0)
        throw std::runtime_error("The window font cannot be measured");
    return extent.cy;
}

FontHandle CreateControlFont(int pixels, bool bold, bool italic)
{
    // The minus sign asks for the character height, as in CreateWindowFont: 12 gives an em of 12
    // pixels, not a line of 12.
    HFONT font = CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                             L"Tahoma");
    if (font == nullptr)
        throw std::runtime_error("A control's font cannot be created");
    return FontHandle(font);
}

FontMetrics MeasureFont(HFONT font)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    const BOOL measured = GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    if (!measured)
        throw std::runtime_error("A control's font cannot be measured");
    // tmHeight is already ascent plus descent and leaves out the external leading. The font still
    // belongs to the caller.
    return {metrics.tmHeight, metrics.tmAscent};
}

}  // namespace zelk::win32
