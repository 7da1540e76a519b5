#include "win32/startup_failure.h"

#include "conversion/errors.h"
#include "win32/wide_text.h"

#include <windows.h>

#include <cstdio>

namespace zelk::win32 {

namespace {

std::string ModuleFileName(const void* address)
{
    HMODULE module = nullptr;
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

std::string StartupFailureText(const std::string& className, const std::string& module, const void* address,
                               const std::string& message)
{
    char head[512];
    std::snprintf(head, sizeof head, "Exception %s in module %s at %p.", className.c_str(), module.c_str(), address);
    std::string text = head;
    text += '\n';
    text += message;
    // Unlike the error box's rule, only a full stop itself is not repeated.
    if (!message.empty() && message.back() != '.')
        text += '.';
    return text;
}

void ReportStartupFailure(const std::exception& error, const void* address) noexcept
{
    try {
        const auto* ours = dynamic_cast<const Exception*>(&error);
        const std::string text = StartupFailureText(ours != nullptr ? ours->ClassName() : "Exception",
                                                    ModuleFileName(address), address,
                                                    ours != nullptr ? ours->Message() : error.what());
        MessageBoxW(nullptr, WideFromUtf8(text).c_str(), L"Application Error", MB_OK | MB_ICONSTOP | MB_TASKMODAL);
    } catch (...) {
        MessageBoxW(nullptr, L"Zelk could not start.", L"Application Error", MB_OK | MB_ICONSTOP | MB_TASKMODAL);
    }
}

}  // namespace zelk::win32
