#include "batch_converter.h"

#include "conversion.h"
#include "errors.h"
#include "line_reader.h"
#include "terminal_text.h"

namespace zelk::cli {

BatchConverter::BatchConverter(const Options& options, const Separators& separators, std::FILE* output,
                               std::FILE* errors, bool escapeMessages)
    : options_(options), separators_(separators), output_(output), errors_(errors), escapeMessages_(escapeMessages)
{
}

bool BatchConverter::Convert(const std::string& amount, long lineNumber)
{
    try {
        const std::string result = options_.toEuro ? ConvertToEuro(amount, options_.rate, separators_)
                                                   : ConvertToNational(amount, options_.rate, separators_);
        std::fwrite(result.data(), 1, result.size(), output_);
        std::fputc('\n', output_);
        return true;
    } catch (const Exception& error) {
        std::fputc('\n', output_);
        std::string message = WithFullStop(error.Message());
        if (escapeMessages_)
            message = EscapeControlCharacters(message);
        if (lineNumber > 0)
            std::fprintf(errors_, "%s: line %ld: ", kProgramName, lineNumber);
        else
            std::fprintf(errors_, "%s: ", kProgramName);
        std::fwrite(message.data(), 1, message.size(), errors_);
        std::fputc('\n', errors_);
        return false;
    }
}

bool BatchConverter::ConvertLines(std::FILE* input)
{
    LineReader reader(input);
    std::string line;
    long lineNumber = 0;
    bool anyFailed = false;
    while (reader.Next(line))
        anyFailed |= !Convert(line, ++lineNumber);
    return !anyFailed;
}

}  // namespace zelk::cli
