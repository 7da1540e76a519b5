#pragma once

#include <string>

namespace zelk {

// What start-up knows about the session before any window system is opened.
struct PlatformEnvironment {
    std::string qtPlatform;      // QT_QPA_PLATFORM as the user set it
    std::string x11Display;      // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    bool waylandPluginInstalled = false;
};

enum class PlatformKind {
    UserChoice,  // QT_QPA_PLATFORM was set: Qt gets it unchanged
    X11,         // an X server (Xwayland too): the window keeps itself on top
    Wayland,     // Wayland only: staying on top is the desktop's business
    None,        // nothing to show the window on
};

struct PlatformChoice {
    PlatformKind kind = PlatformKind::None;
    // The platform plug-in to ask Qt for; empty: leave QT_QPA_PLATFORM alone.
    std::string qtPlatform;
    // With Wayland, the line for standard error; with None, what is missing.
    std::string message;
};

// Chooses Qt's platform before the application object exists. An X server
// wins over Wayland because on Wayland no client may keep itself above the
// others or choose its position, while through Xwayland both work.
PlatformChoice ChoosePlatform(const PlatformEnvironment& environment);

// The session as this process sees it: the environment variables and
// whether Qt's Wayland plug-in can be found where Qt looks for plug-ins.
PlatformEnvironment CurrentPlatformEnvironment();

}  // namespace zelk
