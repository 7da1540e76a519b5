#include "cli/batch_converter.h"

#include "conversion/amount_text.h"
#include "conversion/conversion.h"
#include "conversion/errors.h"
#include "cli/line_reader.h"
#include "cli/terminal_text.h"

namespace zelk::cli {

std::string MalformedGroupingMessage(std::string_view amount, const Separators& separators)
{
    std::string message = InvalidAmountError(amount).Message();
    message.append(": the thousands separator '");
    message.append(separators.thousands);
    message.append("' may only stand between groups of three digits of the whole number");
    return message;
}

std::string TooLargeMessage(std::string_view amount)
{
    std::string message = "'";
    message.append(amount);
    message.append("' is too large: its exact result would need more than ");
    message.append(std::to_string(kLegalMaxDigits));
    message.append(" significant digits");
    return message;
}

BatchConverter::BatchConverter(const Options& options, const Separators& separators, std::FILE* output,
                               std::FILE* errors, bool escapeMessages)
    : options_(options),
      separators_(separators),
      written_{separators.decimal, options.grouping ? separators.thousands : std::string()},
      equivalents_(separators),
      output_(output),
      errors_(errors),
      escapeMessages_(escapeMessages)
{
    if (options.legal)
        legal_.emplace(*options.legalFrom, *options.legalTo, options.decimals, options.euroDecimals);
}

bool BatchConverter::ConvertAsWindow(const std::string& text, const std::string& amount)
{
    AmountParts parts;
    switch (ScanAmountText(text, separators_, parts)) {
    case AmountTextStatus::Valid:
        break;
    case AmountTextStatus::Invalid:
        message_ = InvalidAmountError(amount).Message();
        return false;
    case AmountTextStatus::MalformedGrouping:
        message_ = MalformedGroupingMessage(amount, separators_);
        return false;
    }
    // Only an amount whose digits overflow, or a product or quotient that
    // does, still throws here: rare enough.
    try {
        const std::string ungrouped = parts.grouped ? WithoutGrouping(text, parts) : std::string();
        const std::string& plain = parts.grouped ? ungrouped : text;
        result_ = options_.toEuro ? ConvertToEuro(plain, options_.rate, written_)
                                  : ConvertToNational(plain, options_.rate, written_);
        return true;
    } catch (const EConvertError&) {
        message_ = InvalidAmountError(amount).Message();
    } catch (const Exception& error) {
        message_ = error.Message();
    }
    return false;
}

bool BatchConverter::ConvertLegally(const std::string& text, const std::string& amount)
{
    switch (legal_->Convert(text, separators_, options_.grouping, result_)) {
    case LegalOutcome::Converted:
        return true;
    case LegalOutcome::InvalidAmount:
        message_ = InvalidAmountError(amount).Message();
        break;
    case LegalOutcome::MalformedGrouping:
        message_ = MalformedGroupingMessage(amount, separators_);
        break;
    case LegalOutcome::TooLarge:
        message_ = TooLargeMessage(amount);
        break;
    }
    return false;
}

void BatchConverter::Report(long lineNumber)
{
    std::string line = kProgramName;
    if (lineNumber > 0) {
        line.append(": line ");
        line.append(std::to_string(lineNumber));
    }
    line.append(": ");
    message_ = WithFullStop(std::move(message_));
    line.append(escapeMessages_ ? EscapeControlCharacters(message_) : message_);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), errors_);
}

bool BatchConverter::Convert(const std::string& amount, long lineNumber)
{
    const std::string& text = equivalents_.InUse(amount, withSeparatorInUse_);
    const bool converted = legal_ ? ConvertLegally(text, amount) : ConvertAsWindow(text, amount);
    if (converted) {
        result_ += '\n';
        std::fwrite(result_.data(), 1, result_.size(), output_);
        return true;
    }
    std::fputc('\n', output_);
    Report(lineNumber);
    return false;
}

bool BatchConverter::ConvertLines(std::FILE* input)
{
    LineReader reader(input);
    std::string line;
    long lineNumber = 0;
    bool anyFailed = false;
    while (reader.Next(line)) {
        ++lineNumber;
        if (line.find_first_not_of(' ') == std::string::npos)
            std::fputc('\n', output_);
        else
            anyFailed |= !Convert(line, lineNumber);
    }
    return !anyFailed;
}

}  // namespace zelk::cli
