#pragma once

#include "window/translator.h"
#include "window/window_description.h"

#include <string>
#include <string_view>

namespace zelk {

// What a screen reader says of a control, in the user's language: the
// English texts of the window's description (accessibleName,
// accessibleDescription) through the catalogue. A flag button is named after
// its country and code ("Germania (DEM)" in Italian), with the pattern and
// the country names of its tooltip (window/flag_tooltip.h), so that its name
// and its description speak one language.
//
// An empty name means the control's visible text (a label's caption);
// an empty description, none, or one made when asked (a flag's tooltip).
std::string AccessibleName(ControlId id, const Translator& translator);
std::string AccessibleDescription(ControlId id, const Translator& translator);

// A control's description as read out with its tooltip of the moment (a
// result's or a flag's, made when asked): the description, then the tooltip
// on its own line; either alone when the other is empty.
std::string DescriptionWithTooltip(std::string_view description, std::string_view tooltip);

}  // namespace zelk
