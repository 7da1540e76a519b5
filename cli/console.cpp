#include "cli/console.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdlib>
#else
#include <unistd.h>
#endif

namespace zelk::cli {

#ifdef _WIN32

namespace {

UINT g_consoleOutputCodePage = 0;
UINT g_consoleInputCodePage = 0;

void RestoreConsoleCodePages()
{
    if (g_consoleOutputCodePage != 0)
        SetConsoleOutputCP(g_consoleOutputCodePage);
    if (g_consoleInputCodePage != 0)
        SetConsoleCP(g_consoleInputCodePage);
}

}  // namespace

void PrepareStandardStreams()
{
    // Binary input: text mode would end the input at a Ctrl-Z byte and drop
    // CRs; the line reader takes CR LF itself. Output stays in text mode,
    // which writes each "\n" as CR LF.
    _setmode(_fileno(stdin), _O_BINARY);
    if (IsTerminal(stdout) || IsTerminal(stderr)) {
        g_consoleOutputCodePage = GetConsoleOutputCP();
        g_consoleInputCodePage = GetConsoleCP();
        SetConsoleOutputCP(CP_UTF8);
        SetConsoleCP(CP_UTF8);
        std::atexit(RestoreConsoleCodePages);
    }
}

bool IsTerminal(std::FILE* stream)
{
    return _isatty(_fileno(stream)) != 0;
}

void KeepLineEndsAsWritten(std::FILE* stream)
{
    std::fflush(stream);
    _setmode(_fileno(stream), _O_BINARY);
}

std::vector<std::string> Utf8Arguments(int count, wchar_t** arguments)
{
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i) {
        // An unpaired surrogate becomes U+FFFD.
        const int size = WideCharToMultiByte(CP_UTF8, 0, arguments[i], -1, nullptr, 0, nullptr, nullptr);
        std::string text(size > 0 ? static_cast<std::size_t>(size) : 1, '\0');
        if (size > 0)
            WideCharToMultiByte(CP_UTF8, 0, arguments[i], -1, text.data(), size, nullptr, nullptr);
        text.pop_back();  // the terminating NUL
        result.push_back(std::move(text));
    }
    return result;
}

#else

void PrepareStandardStreams() {}

void KeepLineEndsAsWritten(std::FILE*) {}

bool IsTerminal(std::FILE* stream)
{
    return isatty(fileno(stream)) == 1;
}

#endif

}  // namespace zelk::cli
