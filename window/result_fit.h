#pragma once

#include "window/geometry.h"
#include "window/window_description.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zelk {

// How a result label shows a result too wide for the room left of it: in a
// smaller size of its own font, the largest that fits. Below a third of its
// own size digits are hard to tell apart, so a text that does not fit even
// then shows its end (the decimals) after an ellipsis. The label's caption,
// and so what a screen reader reads, stays whole; only the drawing changes.
//
// The front-end measures: `measure(pixels, text)` is the width in whole
// pixels, rounded up, of `text` (UTF-8) in the label's font at a character
// height of `pixels`.
using TextMeasure = std::function<int(int pixels, std::string_view text)>;

struct FittedText {
    int pixels = 0;    // the character height to draw at; the label's own when it fits
    std::string text;  // what to draw: the text whole, or its end after U+2026
    int width = 0;     // its width at that height: at most the room, unless it fits at its own
    friend bool operator==(const FittedText&, const FittedText&) = default;
};

// `text` at `ownPixels` when it is no wider than `room`, else the largest
// smaller height that fits (measuring a few heights, not every one), else
// the smallest height, a third of the own, with as few leading characters
// as need be dropped behind an ellipsis.
FittedText FitText(std::string_view text, int ownPixels, int room, const TextMeasure& measure);

// The gap a result keeps from the control at the left of its row (the
// euro-sign button, the currency code), however long it grows: the design's
// gap between the euro-sign button and the amount field, scaled with the
// layout (window/screen_adaptation.h).
int ResultGap(int lineHeight);

// Where a label stands, and how it draws a caption too wide for its room.
// Fixed, it has the design's rectangle `design`. Auto-sized, it is as wide
// as its caption (as a space, when empty, so that it keeps its line) and as
// high as its font's line `textHeight`, at the design's top and left edge,
// or at its right edge when right-justified. A right-justified label kept
// right of a control whose right edge is `neighbourRight` keeps ResultGap
// from it: a wider caption is fitted into the room left (FitText), and
// `reduced` says how to draw it. `ownPixels` is the label font's character
// height; `lineHeight` the layout's.
struct LabelPlacement {
    Rect rect;
    std::optional<FittedText> reduced;
};
LabelPlacement PlaceLabel(Sizing sizing, const Rect& design, std::string_view caption, int ownPixels, int textHeight,
                          std::optional<int> neighbourRight, int lineHeight, const TextMeasure& measure);

}  // namespace zelk
