// zelk-convert: the converter's exact core as a filter for shells and scripts.

#include "command_line.h"
#include "conversion.h"
#include "currency_table.h"
#include "errors.h"
#include "floating_point.h"
#include "line_reader.h"
#include "locale_separators.h"
#include "terminal_text.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace zelk;
using namespace zelk::cli;

constexpr const char* kProgram = "zelk-convert";

int ReportUsageError(const UsageError& error)
{
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kProgram, error.message.c_str(), kProgram);
    return 2;
}

void PrintList()
{
    for (const Currency& currency : CurrencyTable) {
        const auto& b = currency.storedRate.bytes;
        std::printf("%.*s  %-12.*s %-9.*s %02X %02X %02X %02X %02X %02X\n", static_cast<int>(currency.code.size()),
                    currency.code.data(), static_cast<int>(currency.country.size()), currency.country.data(),
                    static_cast<int>(currency.officialRate.size()), currency.officialRate.data(), b[0], b[1], b[2],
                    b[3], b[4], b[5]);
    }
}

class Converter {
public:
    Converter(const Options& options, const Separators& separators)
        : options_(options), separators_(separators), stderrIsTerminal_(isatty(STDERR_FILENO) == 1)
    {
    }

    // One amount, one output line; false when it failed.
    bool Convert(const std::string& amount, long lineNumber)
    {
        try {
            const std::string result = options_.toEuro ? ConvertToEuro(amount, options_.rate, separators_)
                                                       : ConvertToNational(amount, options_.rate, separators_);
            std::fwrite(result.data(), 1, result.size(), stdout);
            std::fputc('\n', stdout);
            return true;
        } catch (const Exception& error) {
            std::fputc('\n', stdout);
            std::string message = WithFullStop(error.Message());
            if (stderrIsTerminal_)
                message = EscapeControlCharacters(message);
            if (lineNumber > 0)
                std::fprintf(stderr, "%s: line %ld: ", kProgram, lineNumber);
            else
                std::fprintf(stderr, "%s: ", kProgram);
            std::fwrite(message.data(), 1, message.size(), stderr);
            std::fputc('\n', stderr);
            return false;
        }
    }

private:
    const Options& options_;
    const Separators& separators_;
    bool stderrIsTerminal_;
};

int Run(const std::vector<std::string>& arguments)
{
    const auto parsed = ParseCommandLine(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed))
        return ReportUsageError(*error);
    const Options& options = std::get<Options>(parsed);
    if (options.action == Action::Help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (options.action == Action::List) {
        PrintList();
        return 0;
    }
    const auto separators = ResolveSeparators(options, SeparatorsFromEnvironmentLocale());
    if (const auto* error = std::get_if<UsageError>(&separators))
        return ReportUsageError(*error);

    Converter converter(options, std::get<Separators>(separators));
    bool anyFailed = false;
    if (!options.amounts.empty()) {
        for (const std::string& amount : options.amounts)
            anyFailed |= !converter.Convert(amount, 0);
    } else {
        LineReader reader(stdin);
        std::string line;
        long lineNumber = 0;
        while (reader.Next(line))
            anyFailed |= !converter.Convert(line, ++lineNumber);
        if (reader.Failed()) {
            std::fprintf(stderr, "%s: cannot read standard input: %s\n", kProgram, std::strerror(errno));
            return 1;
        }
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "%s: cannot write standard output: %s\n", kProgram, std::strerror(errno));
        return 1;
    }
    return anyFailed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    zelk::InitFloatingPoint();
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    return Run(std::vector<std::string>(argv + 1, argv + argc));
}
