/*
 * Centres a glyph in its button and derives the euro sign's scale from the line height, counting
 * in whole rows until the final division.
 */
#include "window/glyph_placement.h"

#include "window/euro_glyph.h"
#include "window/screen_adaptation.h"
#include "window/window_description.h"

#include <algorithm>

namespace zelk {

Point GlyphOrigin(const Size& button, const Size& glyph, bool pressed)
{
    const int shift = pressed ? 1 : 0;
    return {(button.width - glyph.width) / 2 + shift, (button.height - glyph.height) / 2 + shift};
}

double EuroSignScale(int lineHeight)
{
    const Rect& design = DescriptionOf(ControlId::EB11).rect;
    const int freeRows = design.height - kEuroGlyphHeight;
    const int buttonHeight = ScaleRect(design, lineHeight).height;
    // A sign `rows` high: the line height, or what the button leaves it.
    const int rows = std::max(1, std::min(lineHeight, buttonHeight - freeRows));
    return static_cast<double>(rows) / kEuroGlyphHeight;
}

}  // namespace zelk
