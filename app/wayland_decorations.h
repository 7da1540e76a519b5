#pragma once

namespace zelk {

// Qt 6.4's Wayland platform loads its GL buffer integration, and with it the
// system's GL driver (Mesa's llvmpipe: 48 MB more memory for this window),
// only to ask it whether it may draw window decorations, although the window
// draws in software. Where the compositor decorates windows itself (it offers
// xdg-decoration, as sway and KWin do), Qt takes those decorations and draws
// none, so the question need not be asked: this says so to Qt before its
// first window, and the driver is never loaded. Under a compositor that
// leaves decorations to the client (GNOME's mutter, weston), Qt draws them,
// loading the driver as before; without it Qt 6.4 would draw none.
//
// To be called before the application object exists, on Wayland only. A
// choice the user made (QT_WAYLAND_DISABLE_WINDOWDECORATION) stands, and a
// socket handed over in WAYLAND_SOCKET is left to Qt, for whom it is meant.
void LeaveDecorationsToTheCompositorWhereItDrawsThem();

}  // namespace zelk
