#pragma once

namespace zelk::win32 {

// How the converter window first appears.
enum class StartupShow { Normal, Maximized, Minimized };

// The start-up show request: the show command that whoever started the
// program gave in its start-up information (a shortcut's "Run: Maximised"
// gives SW_SHOWMAXIMIZED), SW_SHOWDEFAULT when none was given.
int RequestedShowCommand();

// SW_SHOWMAXIMIZED (3) maximises and SW_SHOWMINNOACTIVE (7) minimises the
// application; every other command, SW_SHOWMINIMIZED (2) and SW_MINIMIZE (6)
// among them, shows the window normally.
StartupShow StartupShowFromCommand(int showCommand);

}  // namespace zelk::win32
