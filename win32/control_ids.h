#pragma once

#include "window/window_description.h"

namespace zelk::win32 {

// Each control's child-window identifier (GetDlgCtrlID): 100 plus its place
// in ControlId, so that a screen reader's or a test's view of the window can
// tell the controls apart.
inline constexpr int kFirstControlId = 100;

constexpr int ControlIdOf(ControlId id)
{
    return kFirstControlId + static_cast<int>(IndexOf(id));
}

}  // namespace zelk::win32
