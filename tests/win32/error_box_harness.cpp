// zelk_win32_error_box_harness: the real shell of zelk.exe (application
// window, converter window, event loop, error box) in which an event fails,
// as a handler of the window fails on an amount it cannot convert: first
// with an unreadable amount, then, once that box is dismissed, with a
// division by zero. The program then goes on until its window is closed.

#include "win32/application.h"
#include "win32/converter_window.h"
#include "window/error_report.h"
#include "conversion/errors.h"

#include <windows.h>

namespace {

using namespace zelk;
using namespace zelk::win32;

int g_failures = 0;

void CALLBACK FailingEvent(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    const int failure = ++g_failures;
    RunGuarded([failure] {
        if (failure == 1)
            throw InvalidAmountError("12a");
        throw EZeroDivide();
    });
    if (failure == 1)
        SetTimer(nullptr, 0, 0, FailingEvent);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    Application application(instance);
    ConverterWindow window(application);
    SetTimer(nullptr, 0, 0, FailingEvent);
    return application.Run(window.Handle(), StartupShow::Normal);
}
