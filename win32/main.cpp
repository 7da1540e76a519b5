// zelk.exe: the converter window, native on Windows.

#include "win32/application.h"
#include "win32/converter_window.h"
#include "win32/floating_point.h"
#include "win32/regional_separators.h"
#include "win32/show_state.h"
#include "win32/startup_failure.h"

#include <windows.h>

#include <exception>

namespace {

const void* ThisModule()
{
    return reinterpret_cast<const void*>(&ThisModule);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    using namespace zelk::win32;
    // What the program relies on before any window exists: the floating-point
    // unit, the regional separators and how it was asked to show itself.
    InitFloatingPoint();
    ReadRegionalSeparators();
    const StartupShow show = StartupShowFromCommand(RequestedShowCommand());
    try {
        Application application(instance);
        ConverterWindow window(application);
        return application.Run(window.Handle(), show, window.Accelerators());
    } catch (const std::exception& error) {
        ReportStartupFailure(error, ThisModule());
        return 1;
    }
}
