#pragma once

class QWidget;

namespace zelk {

// A window with a thin fixed frame: title, menu, minimise, maximise and
// close, but no resize handles. Qt has no flag for that combination, so on
// X11 the window's Motif hints are written here after Qt writes its own (when
// the window is mapped and whenever its flags change); elsewhere this does
// nothing. The window itself keeps its size (see TForm1::resizeEvent).
void KeepFrameFixed(QWidget* window);

// Writes the hints again at once, after a change of the window's flags; does
// nothing to a window whose frame is not kept fixed.
void RefreshFixedFrame(QWidget* window);

// Whether the window manager has certainly taken the window in, and with it
// made its decisions about the window's placement. On X11: once it has put
// the window into a frame of its own. A manager that draws no frames (the X11
// side of wlroots compositors such as sway, dwm, xmonad) never counts: there
// a client cannot tell when the decision falls, and such managers offer no
// maximising anyway. Elsewhere (Wayland) a window is activated only after the
// compositor has mapped it, so this is true.
bool TakenInByWindowManager(QWidget* window);

}  // namespace zelk
