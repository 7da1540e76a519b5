// zelk-convert: the converter's exact core as a filter for shells and scripts.

#include "cli/batch_converter.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/locale_separators.h"
#include "cli/terminal_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

using namespace zelk;
using namespace zelk::cli;

int ReportUsageError(const UsageError& error)
{
    // The message may quote an argument.
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kProgramName,
                 EscapeControlCharacters(error.message).c_str(), kProgramName);
    return 2;
}

// Every path that writes ends here: what could not be written is a failure.
int FinishOutput(int status)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "%s: cannot write standard output: %s\n", kProgramName, std::strerror(errno));
        return 1;
    }
    return status;
}

int Run(const std::vector<std::string>& arguments)
{
    auto parsed = ParseCommandLine(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed))
        return ReportUsageError(*error);
    Options& options = std::get<Options>(parsed);
    if (options.action == Action::Help) {
        std::fputs(UsageText().c_str(), stdout);
        return FinishOutput(0);
    }
    if (options.action == Action::Version) {
        std::fputs(VersionText().c_str(), stdout);
        return FinishOutput(0);
    }
    const LocaleSeparators locale = SeparatorsFromEnvironmentLocale();
    const auto separators = ResolveSeparators(options, locale.separators);
    if (const auto* error = std::get_if<UsageError>(&separators))
        return ReportUsageError(*error);
    if (options.action == Action::List) {
        std::fputs(CurrencyListText(std::get<Separators>(separators)).c_str(), stdout);
        return FinishOutput(0);
    }
    ResolveDelimiter(options, std::get<Separators>(separators));
    // Standard input comes back with its own line ends.
    if (options.field || options.amounts.empty())
        KeepLineEndsAsWritten(stdout);
    // Said once, before any result, and only when the locale still decides
    // a separator.
    const bool localeDecides = !options.decimalSeparator || !options.thousandsSeparator;
    if (!locale.unloadableLocale.empty() && localeDecides) {
        // The locale's name comes from the environment.
        const std::string warning = UnloadableLocaleWarning(locale, std::get<Separators>(separators));
        std::fprintf(stderr, "%s: %s.\n", kProgramName, EscapeControlCharacters(warning).c_str());
    }

    BatchConverter converter(options, std::get<Separators>(separators), stdout, stderr);
    bool anyFailed = false;
    if (!options.amounts.empty()) {
        for (const std::string& amount : options.amounts)
            anyFailed |= !converter.Convert(amount, 0);
    } else {
        anyFailed = !converter.ConvertLines(stdin);
        if (std::ferror(stdin) != 0) {
            std::fprintf(stderr, "%s: cannot read standard input: %s\n", kProgramName, std::strerror(errno));
            return 1;
        }
    }
    anyFailed |= !converter.Finish();
    return FinishOutput(anyFailed ? 1 : 0);
}

int Main(const std::vector<std::string>& arguments)
{
    PrepareStandardStreams();
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    // Standard error is unbuffered by default: a write for every piece of
    // every message, which made a million failed lines take fifty times as
    // long as a million good ones. Line buffered, each message goes out
    // whole as it ends, wherever standard error goes, so that a converter
    // that is stopped or killed has said everything up to that point.
    static char errorBuffer[1 << 12];
    std::setvbuf(stderr, errorBuffer, _IOLBF, sizeof errorBuffer);
    try {
        return Run(arguments);
    } catch (const std::exception& error) {
        // Running out of memory, say: a message and a failure status rather
        // than std::terminate.
        std::fflush(stdout);
        std::fprintf(stderr, "%s: %s\n", kProgramName, error.what());
        return 1;
    }
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv)
{
    return Main(zelk::cli::Utf8Arguments(argc, argv));
}
#else
int main(int argc, char** argv)
{
    return Main(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
