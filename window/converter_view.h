#pragma once

#include "window/window_description.h"

#include <string>
#include <string_view>

namespace zelk {

// What the window's handlers need of the controls on a screen, and all they
// may change there: captions, visibility, the amount fields' texts and the
// keyboard focus. Each front-end's window implements it over its own
// controls; texts are UTF-8.
class ConverterView {
public:
    virtual ~ConverterView() = default;

    // A label's caption (Label1 to Label4).
    virtual std::string Caption(ControlId label) const = 0;
    // Sets a label's caption; an auto-sized label refits, and it repaints.
    virtual void SetCaption(ControlId label, std::string_view caption) = 0;

    // Shows or hides a control. A hidden control is not drawn, takes no
    // clicks and cannot hold the focus.
    virtual void SetVisible(ControlId control, bool visible) = 0;
    // Whether a control is shown (as the last SetVisible, or the
    // description at start, made it).
    virtual bool IsVisible(ControlId control) const = 0;

    // Gives an amount field the keyboard focus, as an entering that is not a
    // click: the field then selects its whole text. A field that has the
    // focus already keeps its caret and selection.
    virtual void Focus(ControlId field) = 0;

    // An amount field's text.
    virtual std::string AmountText(ControlId field) const = 0;

    // Puts the zero text into an amount field, unless it holds it already;
    // a replaced text leaves the caret at the start with nothing selected.
    // A replaced text is a change: the field's change handler runs before
    // this returns, and an error it raises propagates out of this call.
    virtual void ResetAmount(ControlId field) = 0;
};

}  // namespace zelk
