/*
 * Tells the user in a message box why start-up failed, naming the module that contains the given
 * code address. Composing that text can itself throw, so a fixed message stands behind it.
 */
#include "win32/startup_failure.h"

#include "window/error_report.h"
#include "window/startup_failure_text.h"
#include "win32/wide_text.h"

#include <windows.h>

#include <string>

namespace zelk::win32 {

namespace {

std::string ModuleFileName(const void* address)
{
    HMODULE module = nullptr;
    // Finds the module from an address inside it, without taking a reference that would have to be
    // released. If that fails, the null handle makes the next call name the program's own
    // executable.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(address), &module))
        module = nullptr;
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    std::wstring_view name(path, length);
    if (const auto slash = name.find_last_of(L"\\/"); slash != std::wstring_view::npos)
        name.remove_prefix(slash + 1);
    return Utf8FromWide(name);
}

}  // namespace

void ReportStartupFailure(const std::exception& error, const void* address) noexcept
{
    try {
        const std::string text =
            StartupFailureText(ErrorClassName(error), ModuleFileName(address), address, ErrorMessage(error));
        MessageBoxW(nullptr, WideFromUtf8(text).c_str(), L"Application Error", MB_OK | MB_ICONSTOP | MB_TASKMODAL);
    } catch (...) {
        // Uses literals only, so it still works when building the text ran out of memory.
        MessageBoxW(nullptr, L"Zelk could not start.", L"Application Error", MB_OK | MB_ICONSTOP | MB_TASKMODAL);
    }
}

}  // namespace zelk::win32
