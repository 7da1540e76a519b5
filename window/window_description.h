#pragma once

#include "window/colour.h"
#include "window/geometry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace zelk {

// The converter window as data: what each front-end builds, control by
// control, before anything runs. Rectangles are in design units (pixels of a
// 120-pixel-per-inch screen, from the client area's top-left corner); the
// front-end adapts them to its screen (window/screen_adaptation.h) and turns
// each row into a control of its toolkit.

// The nineteen controls, by their designer names.
enum class ControlId {
    nEdit1,
    NEdit2,
    Label1,
    Label2,
    Label3,
    Label4,
    Image1,
    EB0,
    EB1,
    EB2,
    EB3,
    EB4,
    EB5,
    EB6,
    EB7,
    EB8,
    EB9,
    EB10,
    EB11,
};
inline constexpr std::size_t kControlCount = 19;

constexpr std::size_t IndexOf(ControlId id) { return static_cast<std::size_t>(id); }

// The flag button of currency row `row` (0 to 10), and back.
constexpr ControlId FlagButton(int row) { return static_cast<ControlId>(IndexOf(ControlId::EB0) + row); }
constexpr std::optional<int> FlagRowOf(ControlId id)
{
    if (id < ControlId::EB0 || id > ControlId::EB10)
        return std::nullopt;
    return static_cast<int>(IndexOf(id) - IndexOf(ControlId::EB0));
}

enum class ControlKind {
    AmountField,  // an amount field: holds an amount text, takes the focus, reports changes
    Label,        // a caption, opaque in the window colour, on one line
    Picture,      // a picture stretched into the rectangle without smoothing
    FlatButton,   // a flat button with a bevel on hover and press; never takes the focus
};

// The handler that an event of the control runs: its change (amount fields)
// or its click (labels and buttons).
enum class HandlerId {
    None,
    nEdit1Change,
    NEdit2Change,
    Label3Click,
    Label2Click,
    EB0Click,
    EB1Click,
    EB2Click,
    EB3Click,
    EB4Click,
    EB5Click,
    EB6Click,
    EB7Click,
    EB8Click,
    EB9Click,
    EB10Click,
    EB11Click,
};

enum class CursorKind { Arrow, PointingHand, IBeam };

// How a control takes its size.
enum class Sizing {
    Fixed,               // the rectangle's size, always
    Auto,                // a label: its text's width and line height, left edge kept;
                         // an amount field: AutoSizedFieldHeight of its font's line height
    AutoRightJustified,  // a label: its text's size, right edge kept
};

// The picture a control shows, from the program's assets.
enum class PictureId { None, Flags, EuroSign };

struct FontDescription {
    int pixels = 0;  // character height in design pixels; 0: no font of its own
    bool bold = false;
    bool italic = false;
};

struct ControlDescription {
    ControlId id;
    std::string_view name;  // the designer name
    ControlKind kind;
    Rect rect;
    FontDescription font;
    std::optional<Colour> textColour;  // none: the desktop's text colour (ReadableTextColour)
    std::string_view text;             // a label's caption at start; an amount field holds the zero text
    bool visible;
    Sizing sizing;
    CursorKind cursor;
    HandlerId handler;
    PictureId picture;
    bool transparent;  // a flat button that draws nothing at rest, showing what lies beneath
    // A right-justified label never reaches left of this control's right edge.
    std::optional<ControlId> keptRightOf;
    std::string_view accessibleName;  // empty: the control's visible text
    std::string_view accessibleDescription;
};

// Every control, in painting order: the labels and the picture lie under the
// fields and the buttons, and among themselves each covers the ones before it.
std::span<const ControlDescription> Controls();

// A control's row of Controls().
const ControlDescription& DescriptionOf(ControlId id);

// The window itself. Its font is the reference that the layout is adapted
// by; no visible text uses it.
// UTF-8: the euro sign, "-Zelk", 13 spaces and the author credit.
inline constexpr std::string_view kWindowTitle = "\xE2\x82\xAC-Zelk             by the Zelk developers";
inline constexpr Colour kWindowColour{192, 220, 192};
inline constexpr Size kDesignClientSize{292, 117};
// The frame's outer top-left corner, in screen pixels; never scaled
// (window/window_placement.h keeps the whole window on the screen).
inline constexpr Point kDesignWindowPosition{419, 577};
inline constexpr FontDescription kWindowFont{23, false, true};

// The amount fields in tab order; the first visible one gets the focus when
// the window is first activated.
inline constexpr std::array<ControlId, 2> kTabOrder{ControlId::nEdit1, ControlId::NEdit2};

// The author's address, which every second click on the contact line shows
// (window/converter_handlers.h).
inline constexpr std::string_view kContactAddress = "zelk-authors@example.org";

}  // namespace zelk
