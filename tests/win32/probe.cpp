// zelk_win32_probe: reads the windows of another program under the same
// WINEPREFIX (or the same Windows desktop) as a screen reader would, for the
// tests of the Win32 window. One JSON object per line, in UTF-8.
//
//   probe windows [--pid N] [--class NAME] [--title TEXT]
//       Every top-level window of the processes that own a window matching
//       all the given filters (every process when none is given), each
//       followed by all of its child windows, depth first:
//       {"hwnd": 65590, "pid": 32, "owner": 0, "parent": 0, "class": "...",
//        "id": 0, "text": "...", "visible": true, "enabled": true,
//        "topmost": true, "maximized": false, "minimized": false,
//        "rect": [left, top, right, bottom], "client": [width, height],
//        "x11": 16777219}
//       A window's text is read with WM_GETTEXT, which reads an edit
//       control's text across processes (GetWindowText does not); "x11" is
//       the X window that Wine shows it in (null elsewhere). A message box is
//       a window of class "#32770" whose text is in a child "Static".
//   probe end-session --pid N
//       Ends the session for process N as Windows does at log-off: asks each
//       of its top-level windows with WM_QUERYENDSESSION, printing
//       {"hwnd": ..., "agrees": true}, then tells each that the session
//       ends (WM_ENDSESSION), and returns without waiting for the process.
//   probe clipboard
//       The clipboard's text as the programs of the prefix see it:
//       {"text": "..."}, or {"text": null} when it holds none.
//   probe dpi-changed --hwnd H DPI
//       Tells window H, as Windows does when it is dragged onto a monitor of
//       another density, that its density is now DPI (WM_DPICHANGED, with
//       its present rectangle as the suggested one); prints {"sent": true}.
//   probe send --hwnd H MESSAGE [WPARAM [LPARAM]]
//       Sends window H a message that carries no pointer (a control's
//       question, say) and prints its answer: {"result": N}.
//   probe accessible --hwnd H [--press]
//       What a screen reader learns of window H's client area through
//       WM_GETOBJECT (AccessibleObjectFromWindow):
//       {"name": "...", "role": 43, "description": "...", "action": "..."},
//       null for what it does not answer; with --press, then carries out its
//       default action, as a screen reader's command does.
//   probe start [--show N] PROGRAM [ARGUMENT...]
//       Starts PROGRAM, with the start-up show command N when given, prints
//       {"pid": N} and returns PROGRAM's exit code once it has ended.

#include <windows.h>
#include <oleacc.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), length, nullptr,
                        nullptr);
    return result;
}

std::string JsonString(const std::wstring& text)
{
    std::string quoted = "\"";
    for (const char c : Utf8(text)) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

const char* JsonBool(bool value)
{
    return value ? "true" : "false";
}

unsigned long long Handle(HWND window)
{
    return static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(window));
}

std::wstring ClassName(HWND window)
{
    wchar_t name[256] = {};
    const int length = GetClassNameW(window, name, 256);
    return std::wstring(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

// The text through WM_GETTEXT, with a time limit so that a hung program
// cannot hang the probe; "null" when it does not answer.
std::string WindowText(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return "null";
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 5000, &copied))
        return "null";
    text.resize(copied);
    return JsonString(text);
}

DWORD ProcessOf(HWND window)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    return pid;
}

void PrintWindow(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    RECT client{};
    GetClientRect(window, &client);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR extendedStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    const bool child = (style & WS_CHILD) != 0;
    const HANDLE x11 = GetPropW(window, L"__wine_x11_whole_window");
    std::string x11Text = "null";
    if (x11 != nullptr)
        x11Text = std::to_string(reinterpret_cast<std::uintptr_t>(x11));
    std::printf("{\"hwnd\": %llu, \"pid\": %lu, \"owner\": %llu, \"parent\": %llu, \"class\": %s, \"id\": %d, "
                "\"text\": %s, \"visible\": %s, \"enabled\": %s, \"topmost\": %s, \"maximized\": %s, "
                "\"minimized\": %s, \"rect\": [%ld, %ld, %ld, %ld], \"client\": [%ld, %ld], \"x11\": %s}\n",
                Handle(window), ProcessOf(window), Handle(GetWindow(window, GW_OWNER)),
                child ? Handle(GetAncestor(window, GA_PARENT)) : 0ULL, JsonString(ClassName(window)).c_str(),
                child ? GetDlgCtrlID(window) : 0, WindowText(window).c_str(), JsonBool(IsWindowVisible(window)),
                JsonBool(IsWindowEnabled(window)), JsonBool((extendedStyle & WS_EX_TOPMOST) != 0),
                JsonBool(IsZoomed(window)), JsonBool(IsIconic(window)), rect.left, rect.top, rect.right,
                rect.bottom, client.right, client.bottom, x11Text.c_str());
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

int ListWindows(const std::vector<std::wstring>& arguments)
{
    long pid = -1;
    const wchar_t* className = nullptr;
    const wchar_t* title = nullptr;
    for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == L"--pid")
            pid = std::wcstol(arguments[i + 1].c_str(), nullptr, 10);
        else if (arguments[i] == L"--class")
            className = arguments[i + 1].c_str();
        else if (arguments[i] == L"--title")
            title = arguments[i + 1].c_str();
        else
            return 2;
    }
    if (arguments.size() % 2 != 0)
        return 2;

    std::vector<HWND> topLevel;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&topLevel));
    std::set<DWORD> processes;
    for (HWND window : topLevel) {
        if (pid >= 0 && ProcessOf(window) != static_cast<DWORD>(pid))
            continue;
        if (className != nullptr && ClassName(window) != className)
            continue;
        if (title != nullptr) {
            wchar_t text[512] = {};
            DWORD_PTR copied = 0;
            SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                                &copied);
            if (title != std::wstring(text))
                continue;
        }
        processes.insert(ProcessOf(window));
    }
    for (HWND window : topLevel) {
        if (processes.count(ProcessOf(window)) == 0)
            continue;
        PrintWindow(window);
        std::vector<HWND> children;
        EnumChildWindows(window, CollectWindow, reinterpret_cast<LPARAM>(&children));
        for (HWND child : children)
            PrintWindow(child);
    }
    return 0;
}

int EndSession(const std::vector<std::wstring>& arguments)
{
    if (arguments.size() != 2 || arguments[0] != L"--pid")
        return 2;
    const DWORD pid = static_cast<DWORD>(std::wcstoul(arguments[1].c_str(), nullptr, 10));
    std::vector<HWND> topLevel;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&topLevel));
    std::vector<HWND> windows;
    for (HWND window : topLevel)
        if (ProcessOf(window) == pid)
            windows.push_back(window);
    for (HWND window : windows) {
        DWORD_PTR agrees = FALSE;
        SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &agrees);
        std::printf("{\"hwnd\": %llu, \"agrees\": %s}\n", Handle(window), JsonBool(agrees != FALSE));
    }
    // The program may end while it handles any of these: no answer is awaited.
    for (HWND window : windows)
        SendNotifyMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    return 0;
}

int DpiChanged(const std::vector<std::wstring>& arguments)
{
    if (arguments.size() != 3 || arguments[0] != L"--hwnd")
        return 2;
    const auto window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoull(arguments[1].c_str(), nullptr, 10)));
    const auto density = static_cast<WORD>(std::wcstoul(arguments[2].c_str(), nullptr, 10));
    RECT suggested{};
    if (!IsWindow(window) || !GetWindowRect(window, &suggested))
        return 1;
    // The suggested rectangle must be in the window's own process: nothing
    // carries a pointer of this message from one process to another.
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, ProcessOf(window));
    if (process == nullptr)
        return 1;
    void* remote = VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    bool sent = false;
    if (remote != nullptr && WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr)) {
        DWORD_PTR answer = 0;
        sent = SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(density, density),
                                   reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG, 5000, &answer) != 0;
    }
    if (remote != nullptr)
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    std::printf("{\"sent\": %s}\n", JsonBool(sent));
    return sent ? 0 : 1;
}

int Send(const std::vector<std::wstring>& arguments)
{
    if (arguments.size() < 3 || arguments.size() > 5 || arguments[0] != L"--hwnd")
        return 2;
    const auto number = [&](std::size_t i) { return i < arguments.size() ? std::wcstoull(arguments[i].c_str(), nullptr, 0) : 0; };
    const auto window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(number(1)));
    DWORD_PTR answer = 0;
    if (!IsWindow(window) || !SendMessageTimeoutW(window, static_cast<UINT>(number(2)), static_cast<WPARAM>(number(3)),
                                                  static_cast<LPARAM>(number(4)), SMTO_ABORTIFHUNG, 5000, &answer))
        return 1;
    std::printf("{\"result\": %lld}\n", static_cast<long long>(static_cast<LRESULT>(answer)));
    return 0;
}

// A text answer of the accessible object as JSON, null when it has none.
template <class Question>
std::string AccessibleText(Question question)
{
    BSTR text = nullptr;
    const HRESULT result = question(&text);
    std::string json = "null";
    if (result == S_OK && text != nullptr)
        json = JsonString(std::wstring(text, SysStringLen(text)));
    SysFreeString(text);
    return json;
}

int PrintAccessible(const std::vector<std::wstring>& arguments)
{
    const bool press = arguments.size() == 3 && arguments[2] == L"--press";
    if ((arguments.size() != 2 && !press) || arguments[0] != L"--hwnd")
        return 2;
    const auto window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoull(arguments[1].c_str(), nullptr, 10)));
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    IAccessible* accessible = nullptr;
    HRESULT result = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&accessible));
    if (SUCCEEDED(result) && accessible != nullptr) {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        VARIANT role;
        VariantInit(&role);
        const bool hasRole = accessible->get_accRole(self, &role) == S_OK && role.vt == VT_I4;
        std::printf("{\"name\": %s, \"role\": %s, \"description\": %s, \"action\": %s}\n",
                    AccessibleText([&](BSTR* text) { return accessible->get_accName(self, text); }).c_str(),
                    hasRole ? std::to_string(role.lVal).c_str() : "null",
                    AccessibleText([&](BSTR* text) { return accessible->get_accDescription(self, text); }).c_str(),
                    AccessibleText([&](BSTR* text) { return accessible->get_accDefaultAction(self, text); }).c_str());
        VariantClear(&role);
        if (press)
            result = accessible->accDoDefaultAction(self);
        accessible->Release();
    }
    CoUninitialize();
    if (FAILED(result))
        std::fprintf(stderr, "probe: the accessible object answered 0x%08lx\n", static_cast<unsigned long>(result));
    return SUCCEEDED(result) ? 0 : 1;
}

std::wstring QuotedArgument(const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L'"';
}

int Start(const std::vector<std::wstring>& arguments)
{
    std::size_t first = 0;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (arguments.size() >= 2 && arguments[0] == L"--show") {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(std::wcstol(arguments[1].c_str(), nullptr, 10));
        first = 2;
    }
    if (first >= arguments.size())
        return 2;
    std::wstring commandLine;
    for (std::size_t i = first; i < arguments.size(); ++i)
        commandLine += (i > first ? L" " : L"") + QuotedArgument(arguments[i]);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(arguments[first].c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "probe: cannot start the program (error %lu)\n", GetLastError());
        return 125;
    }
    std::printf("{\"pid\": %lu}\n", process.dwProcessId);
    std::fflush(stdout);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 125;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}

int PrintClipboard()
{
    std::string text = "null";
    if (IsClipboardFormatAvailable(CF_UNICODETEXT) && OpenClipboard(nullptr)) {
        if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(memory))) {
                text = JsonString(characters);
                GlobalUnlock(memory);
            }
        }
        CloseClipboard();
    }
    std::printf("{\"text\": %s}\n", text.c_str());
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    // Lines end in LF alone, as the reader expects.
    _setmode(_fileno(stdout), _O_BINARY);
    const std::vector<std::wstring> arguments(argv + std::min(argc, 2), argv + argc);
    const std::wstring command = argc >= 2 ? argv[1] : L"";
    int result = 2;
    if (command == L"windows")
        result = ListWindows(arguments);
    else if (command == L"end-session")
        result = EndSession(arguments);
    else if (command == L"start")
        result = Start(arguments);
    else if (command == L"dpi-changed")
        result = DpiChanged(arguments);
    else if (command == L"send")
        result = Send(arguments);
    else if (command == L"accessible")
        result = PrintAccessible(arguments);
    else if (command == L"clipboard" && arguments.empty())
        result = PrintClipboard();
    if (result == 2)
        std::fputs("usage: probe windows [--pid N] [--class NAME] [--title TEXT]\n"
                   "       probe end-session --pid N\n"
                   "       probe clipboard\n"
                   "       probe dpi-changed --hwnd H DPI\n"
                   "       probe send --hwnd H MESSAGE [WPARAM [LPARAM]]\n"
                   "       probe accessible --hwnd H [--press]\n"
                   "       probe start [--show N] PROGRAM [ARGUMENT...]\n",
                   stderr);
    std::fflush(stdout);
    return result;
}
