/*
 * Reads the show command from the process's start-up information and maps it to the state in which
 * the window first appears.
 */
#include "win32/show_state.h"

#include <windows.h>

namespace zelk::win32 {

int RequestedShowCommand()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    // wShowWindow holds a meaningful value only when this flag is set.
    return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWDEFAULT;
}

StartupShow StartupShowFromCommand(int showCommand)
{
    switch (showCommand) {
    case SW_SHOWMAXIMIZED:
        return StartupShow::Maximized;
    case SW_SHOWMINNOACTIVE:
        return StartupShow::Minimized;
    default:
        return StartupShow::Normal;
    }
}

}  // namespace zelk::win32
