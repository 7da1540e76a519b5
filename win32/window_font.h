#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace zelk::win32 {

// The window's reference font, "MS Sans Serif" italic, at the character
// height of window/screen_adaptation.h for `density` pixels per inch. Its
// line height at the screen's density decides the scale of the whole layout.
// The caller deletes it.
HFONT CreateWindowFont(UINT density);

// H: the line height in pixels of "0" in the window font at `density`.
int MeasureWindowLineHeight(UINT density);

struct FontDeleter {
    void operator()(HFONT font) const noexcept { DeleteObject(font); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// The font of a control's text, `pixels` high (character height). Tahoma:
// a TrueType face on every Windows since 2000, which stays sharp at any
// density, and one that Wine maps to a plain sans-serif of the host.
FontHandle CreateControlFont(int pixels, bool bold, bool italic);

// The line height (ascent plus descent) and the ascent of `font`.
struct FontMetrics {
    int lineHeight = 0;
    int ascent = 0;
};
FontMetrics MeasureFont(HFONT font);

}  // namespace zelk::win32
