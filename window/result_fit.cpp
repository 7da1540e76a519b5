#include "window/result_fit.h"

#include "window/screen_adaptation.h"
#include "window/window_description.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace zelk {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026

// Where each character of a UTF-8 text begins; a byte that continues a
// sequence begins none.
std::vector<std::size_t> CharacterStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    return starts;
}

}  // namespace

FittedText FitText(std::string_view text, int ownPixels, int room, const TextMeasure& measure)
{
    room = std::max(room, 0);
    const int fullWidth = measure(ownPixels, text);
    if (fullWidth <= room)
        return {ownPixels, std::string(text), fullWidth};

    // Widths grow with the height, though hinting makes them grow unevenly:
    // start from the proportional guess and step to the largest that fits.
    const int smallest = std::max(1, (ownPixels + 2) / 3);
    int pixels = std::clamp(ownPixels * room / std::max(1, fullWidth), smallest, std::max(smallest, ownPixels - 1));
    while (pixels > smallest && measure(pixels, text) > room)
        --pixels;
    while (pixels + 1 < ownPixels && measure(pixels + 1, text) <= room)
        ++pixels;
    const int width = measure(pixels, text);
    if (width <= room)
        return {pixels, std::string(text), width};

    // The fewest leading characters dropped that let the rest fit after the
    // ellipsis: dropping more never widens it, so halve the range.
    const std::vector<std::size_t> starts = CharacterStarts(text);
    auto shown = [&](std::size_t dropped) {
        return std::string(kEllipsis) + std::string(text.substr(dropped < starts.size() ? starts[dropped] : text.size()));
    };
    std::size_t low = 1;
    std::size_t high = starts.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (measure(pixels, shown(middle)) <= room)
            high = middle;
        else
            low = middle + 1;
    }
    std::string elided = shown(low);
    const int elidedWidth = std::min(room, measure(pixels, elided));
    return {pixels, std::move(elided), elidedWidth};
}

int ResultGap(int lineHeight)
{
    const int designGap = DescriptionOf(ControlId::nEdit1).rect.left - DescriptionOf(ControlId::EB11).rect.Right();
    return ScaleLength(designGap, lineHeight);
}

LabelPlacement PlaceLabel(Sizing sizing, const Rect& design, std::string_view caption, int ownPixels, int textHeight,
                          std::optional<int> neighbourRight, int lineHeight, const TextMeasure& measure)
{
    if (sizing == Sizing::Fixed)
        return {design, std::nullopt};
    const std::string_view measured = caption.empty() ? std::string_view(" ") : caption;
    const bool right = sizing == Sizing::AutoRightJustified;
    LabelPlacement placement;
    int width = measure(ownPixels, measured);
    if (right && neighbourRight) {
        const int room = design.Right() - (*neighbourRight + ResultGap(lineHeight));
        if (width > room) {
            placement.reduced = FitText(measured, ownPixels, room, measure);
            width = placement.reduced->width;
        }
    }
    placement.rect = {right ? design.Right() - width : design.left, design.top, width, textHeight};
    return placement;
}

}  // namespace zelk
