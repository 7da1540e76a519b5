// fuzz_zelk_convert: the batch converter's line processing on arbitrary
// standard input, in process, through the same command-line handling as the
// program.
//
// Input: byte 0 picks the separator pair (bits 0-2), the direction (bit 3),
// the options of records (bit 4, below), --legal (bit 5),
// --no-grouping (bit 6) and, with --legal, a conversion --from a second
// currency (bit 7); byte 1 the currency, or EUR (and the second one); the
// rest is the standard input.
//
// Checked: one output line for every input line (a UTF-8 byte-order mark
// at the start skipped); a blank line (empty or
// spaces) gives an empty line and no message; each other output line is the
// conversion of its input line, read with the characters that stand for the
// thousands separator as that separator, or empty with the matching message
// (quoting the line as it was) on the error stream when that conversion
// fails; each ends as its input line does; results are in the display form
// and read back as amounts; messages hold no control character. Each line's verdict and
// parts from the amount scanner match those of a model of the syntax written
// another way (split at the exponent, the decimal separator and the thousands
// separators), and ParseAmount, which reads the same scan, refuses exactly the
// texts that the model's ungrouped syntax refuses.
//
// With bit 4 of byte 0, byte 2 adds the options of records: --explain (bit
// 0), --total (bit 1), --all (bit 2), --header (bit 3), --field 1 to 3 (bits
// 4-5, none for 0) and the delimiter (bits 6-7: ';', tab, ',' or none, the
// default of the separators); the standard input is the rest, UTF-16 too.
// Checked there: the converter says that something failed exactly when it
// wrote a message; every message is one line of the program's, with no
// control character; with --all, every blank line gives one line and every
// other one a line for each currency, each a record of as many fields as
// the rule says.

#include "conversion/amount_text.h"
#include "cli/amount_messages.h"
#include "cli/batch_converter.h"
#include "cli/command_line.h"
#include "conversion/conversion.h"
#include "conversion/currency_table.h"
#include "conversion/errors.h"
#include "fuzz_support.h"
#include "conversion/legal_conversion.h"
#include "conversion/parse_amount.h"
#include "cli/terminal_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace zelk;
using zelk::fuzz::Printable;

// A growing in-memory stream, closed (and so complete) by Take().
class MemoryStream {
public:
    MemoryStream() : stream_(open_memstream(&buffer_, &size_)) { FUZZ_CHECK(stream_ != nullptr, "open_memstream"); }
    ~MemoryStream()
    {
        if (stream_ != nullptr)
            std::fclose(stream_);
        std::free(buffer_);
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    std::FILE* Stream() const { return stream_; }
    std::string Take()
    {
        std::fclose(stream_);
        stream_ = nullptr;
        return std::string(buffer_, size_);
    }

private:
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* stream_;
};

// The input lines as the converter must see them: split at "\n", one "\r"
// before it dropped, a last line without a break counted when not empty;
// and whether the results of each end in CR LF: those of a line that does,
// and of a last line without a break after one that does.
std::vector<std::string> SplitLines(std::string_view input, std::vector<bool>& crlf)
{
    std::vector<std::string> lines;
    crlf.clear();
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        std::string line(input.substr(0, end));
        bool endsInCrlf = !crlf.empty() && crlf.back();
        if (end != std::string_view::npos) {
            endsInCrlf = !line.empty() && line.back() == '\r';
            if (endsInCrlf)
                line.pop_back();
        }
        lines.push_back(std::move(line));
        crlf.push_back(endsInCrlf);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    return lines;
}

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The line as the converter must read it: each character of the thousands
// separator's family (a space, U+00A0 and U+202F; or ' and U+2019) that is
// not the decimal separator, replaced by the one in use where a digit stands
// on each side.
std::string WithThousandsSeparatorInUse(std::string line, const Separators& separators)
{
    const std::vector<std::vector<std::string>> families = {{" ", "\u00A0", "\u202F"}, {"'", "\u2019"}};
    for (const auto& family : families) {
        if (std::find(family.begin(), family.end(), separators.thousands) == family.end())
            continue;
        for (const std::string& lookalike : family) {
            if (lookalike == separators.thousands || lookalike == separators.decimal)
                continue;
            for (std::size_t at = line.find(lookalike); at != std::string::npos; at = line.find(lookalike, at + 1)) {
                const std::size_t after = at + lookalike.size();
                if (at > 0 && IsAsciiDigit(line[at - 1]) && after < line.size() && IsAsciiDigit(line[after]))
                    line.replace(at, lookalike.size(), separators.thousands);
            }
        }
    }
    return line;
}

// C0 controls, DEL, and C1 controls in UTF-8 (C2 80..C2 9F).
bool HasControlCharacter(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F)
            return true;
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IsDigit);
}

std::string Without(std::string_view text, std::string_view separator)
{
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with(separator)) {
            i += separator.size();
        } else {
            result += text[i++];
        }
    }
    return result;
}

// The amount syntax again, by splitting rather than scanning: what the text
// holds once the spaces around it are trimmed, or nothing when it is no
// amount. A grouping, when allowed, is checked for its threes separately.
struct ModelAmount {
    bool negative = false;
    std::string_view integerPart;
    std::string_view fractionDigits;
    int exponent = 0;
    bool grouped = false;
    bool groupedInThrees = true;
};

std::optional<ModelAmount> ReadModel(std::string_view text, const Separators& separators, bool grouping)
{
    ModelAmount amount;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        amount.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t e = text.find_first_of("Ee");
    if (e != std::string_view::npos) {
        std::string_view exponent = text.substr(e + 1);
        text = text.substr(0, e);
        const bool negative = !exponent.empty() && exponent.front() == '-';
        if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-'))
            exponent.remove_prefix(1);
        if (!AllDigits(exponent))
            return std::nullopt;
        // Digits are read while the magnitude is below 500: every one but the
        // last must leave it there.
        int magnitude = 0;
        for (std::size_t i = 0; i < exponent.size(); ++i) {
            if (i + 1 < exponent.size() && magnitude * 10 + (exponent[i] - '0') >= 500)
                return std::nullopt;
            magnitude = magnitude * 10 + (exponent[i] - '0');
        }
        amount.exponent = negative ? -magnitude : magnitude;
    }
    const std::size_t decimal = text.find(separators.decimal);
    amount.integerPart = text.substr(0, decimal);
    if (decimal != std::string_view::npos) {
        amount.fractionDigits = text.substr(decimal + separators.decimal.size());
        if (!AllDigits(amount.fractionDigits))
            return std::nullopt;
    } else if (amount.integerPart.empty()) {
        return std::nullopt;
    }
    if (AllDigits(amount.integerPart))
        return amount;
    if (!grouping || separators.thousands.empty())
        return std::nullopt;
    amount.grouped = true;
    std::string_view rest = amount.integerPart;
    for (bool first = true;; first = false) {
        const std::size_t end = rest.find(separators.thousands);
        const std::string_view group = rest.substr(0, end);
        // Each separator needs a digit after it; a group before the first
        // may be empty or too long, which only spoils the threes.
        if (!AllDigits(group) || (!first && group.empty()))
            return std::nullopt;
        amount.groupedInThrees &= first ? !group.empty() && group.size() <= 3 : group.size() == 3;
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + separators.thousands.size());
    }
    return amount;
}

AmountTextStatus ModelStatus(std::string_view text, const Separators& separators)
{
    const std::optional<ModelAmount> grouped = ReadModel(text, separators, true);
    if (grouped)
        return grouped->groupedInThrees ? AmountTextStatus::Valid : AmountTextStatus::MalformedGrouping;
    if (!separators.thousands.empty() && ReadModel(Without(text, separators.thousands), separators, false))
        return AmountTextStatus::MalformedGrouping;
    return AmountTextStatus::Invalid;
}

const char* StatusName(AmountTextStatus status)
{
    switch (status) {
    case AmountTextStatus::Valid:
        return "valid";
    case AmountTextStatus::Invalid:
        return "invalid";
    case AmountTextStatus::MalformedGrouping:
        return "malformed grouping";
    }
    return "?";
}

// The scanner's verdict and parts against the model's; ParseAmount against
// the model's ungrouped syntax.
void CheckScan(std::string_view amount, const Separators& separators, const std::string& where)
{
    AmountParts parts;
    const AmountTextStatus status = ScanAmountText(amount, separators, parts);
    const AmountTextStatus expected = ModelStatus(amount, separators);
    FUZZ_CHECK(status == expected, where + ": the scanner says " + StatusName(status) + ", the model "
                                       + StatusName(expected));
    if (status == AmountTextStatus::Valid) {
        const ModelAmount model = *ReadModel(amount, separators, true);
        FUZZ_CHECK(parts.negative == model.negative && parts.integerPart == model.integerPart
                       && parts.fractionDigits == model.fractionDigits && parts.exponent == model.exponent
                       && parts.grouped == model.grouped,
                   where + ": the scanner's parts are '" + Printable(parts.integerPart) + "' '"
                       + Printable(parts.fractionDigits) + "' E" + std::to_string(parts.exponent)
                       + (parts.negative ? " negative" : "") + (parts.grouped ? " grouped" : ""));
    }

    const std::optional<ModelAmount> plain = ReadModel(amount, separators, false);
    bool read = true;
    try {
        ParseAmount(amount, separators);
    } catch (const EConvertError&) {
        read = false;
    }
    if (!plain) {
        FUZZ_CHECK(!read, where + ": ParseAmount reads what the model refuses");
    } else {
        // Far below 10^4932 as the digits are accumulated and once scaled.
        const std::size_t digits = plain->integerPart.size() + plain->fractionDigits.size();
        if (digits < 4900 && static_cast<long>(plain->integerPart.size()) + plain->exponent < 4900)
            FUZZ_CHECK(read, where + ": ParseAmount refuses what the model reads");
    }
}

std::vector<std::string> OutputLines(const std::string& output, const char* name)
{
    FUZZ_CHECK(output.empty() || output.back() == '\n', std::string(name) + " does not end with a line break");
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = output.find('\n'); end != std::string::npos; end = output.find('\n', start)) {
        lines.push_back(output.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The fields of a record, as RFC 4180 reads them: a field that starts
// with a quote runs to the next quote that is not doubled.
std::size_t FieldCount(std::string_view record, char delimiter)
{
    std::size_t fields = 1;
    bool quoted = false;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (quoted) {
            if (c == '"' && i + 1 < record.size() && record[i + 1] == '"')
                ++i;
            else if (c == '"')
                quoted = false;
        } else if (c == delimiter) {
            ++fields;
        } else if (c == '"' && (i == 0 || record[i - 1] == delimiter)) {
            quoted = true;
        }
    }
    return fields;
}

}  // namespace

// The options of records (bit 4 of byte 0): see the top of this file.
int FuzzRecordOptions(const std::uint8_t* data, std::size_t size, const std::vector<std::string>& common,
                      const std::string& code, bool legal)
{
    if (size < 3)
        return 0;
    const std::uint8_t choice = data[2];
    const bool all = (choice & 0x04) != 0;
    const std::size_t field = all ? 0 : (choice >> 4) & 3;
    // The comma is the thousands or the decimal separator of most pairs, as
    // is the default delimiter (nullptr) of some.
    static constexpr const char* kDelimiters[] = {";", "\\t", ",", nullptr};
    std::vector<std::string> arguments = common;
    if (const char* delimiter = kDelimiters[choice >> 6]) {
        arguments.push_back("--delimiter");
        arguments.push_back(delimiter);
    }
    if ((choice & 0x01) != 0)
        arguments.push_back("--explain");
    if ((choice & 0x02) != 0 && !all)
        arguments.push_back("--total");
    if ((choice & 0x08) != 0)
        arguments.push_back("--header");
    if (field != 0) {
        arguments.push_back("--field");
        arguments.push_back(std::to_string(field));
    }
    if (all)
        arguments.push_back("--all");
    else
        arguments.push_back(code);
    const auto parsed = cli::ParseCommandLine(arguments);
    FUZZ_CHECK(std::holds_alternative<cli::Options>(parsed), "the command line is refused");
    cli::Options options = std::get<cli::Options>(parsed);
    const auto resolved = cli::ResolveSeparators(options, Separators{});
    FUZZ_CHECK(std::holds_alternative<Separators>(resolved), "the separators are refused");
    const Separators& separators = std::get<Separators>(resolved);
    cli::ResolveDelimiter(options, separators);

    const std::string_view input(reinterpret_cast<const char*>(data + 3), size - 3);
    std::string buffer(input);
    buffer.push_back('\0');
    std::FILE* stream = fmemopen(buffer.data(), input.size(), "r");
    if (stream == nullptr)
        return 0;
    MemoryStream output;
    MemoryStream errors;
    bool allConverted = true;
    {
        cli::BatchConverter converter(options, separators, output.Stream(), errors.Stream());
        allConverted = converter.ConvertLines(stream);
        FUZZ_CHECK(std::ferror(stream) == 0, "reading the input failed");
        allConverted &= converter.Finish();
    }
    std::fclose(stream);
    const std::string written = output.Take();
    const std::vector<std::string> errorLines = OutputLines(errors.Take(), "the error stream");
    FUZZ_CHECK(allConverted == errorLines.empty(), std::to_string(errorLines.size())
                                                      + " messages, and the converter says all converted: "
                                                      + (allConverted ? "yes" : "no"));
    const std::string prefix = std::string(cli::kProgramName) + ": ";
    for (const std::string& line : errorLines) {
        FUZZ_CHECK(line.starts_with(prefix), "the message '" + Printable(line) + "' is not the program's");
        FUZZ_CHECK(!HasControlCharacter(line), "a control character reaches the error stream: " + Printable(line));
    }
    const bool utf16 = input.starts_with("\xFF\xFE") || input.starts_with("\xFE\xFF");
    if (all && !utf16) {
        const std::string_view text = input.starts_with("\xEF\xBB\xBF") ? input.substr(3) : input;
        std::vector<bool> crlf;
        const std::vector<std::string> lines = SplitLines(text, crlf);
        const std::size_t routes = legal ? CurrencyTable.size() : kWindowCurrencyCount;
        std::size_t expected = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool header = i == 0 && options.header;
            expected += header || lines[i].find_first_not_of(' ') == std::string::npos ? 1 : routes;
        }
        const std::vector<std::string> outputLines = OutputLines(written, "the output");
        FUZZ_CHECK(outputLines.size() == expected, std::to_string(lines.size()) + " input lines gave "
                                                       + std::to_string(outputLines.size()) + " output lines, not "
                                                       + std::to_string(expected));
        // Each currency's line is a record of its code, result and rate (and
        // with --explain, when it converted, the eleven fields of its
        // record), whatever separators the delimiter is: every field that
        // holds it is quoted.
        std::size_t at = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool header = i == 0 && options.header;
            if (header || lines[i].find_first_not_of(' ') == std::string::npos) {
                ++at;
                continue;
            }
            for (std::size_t route = 0; route < routes; ++route, ++at) {
                std::string_view line = outputLines[at];
                if (line.ends_with('\r'))
                    line.remove_suffix(1);
                const std::size_t fields = FieldCount(line, options.delimiter);
                // The amount, the currency, the result and the rate.
                FUZZ_CHECK(fields == 4 || (options.explain && fields == 4 + cli::ConversionExplanation::kFields),
                           "the line '" + Printable(line) + "' has " + std::to_string(fields) + " fields");
            }
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const Separators& pair = fuzz::SeparatorsFromByte(data[0]);
    const bool toEuro = (data[0] & 0x08) != 0;
    const bool legal = (data[0] & 0x20) != 0;
    const bool grouping = (data[0] & 0x40) == 0;
    const bool from = legal && (data[0] & 0x80) != 0;
    std::string code;
    std::string source;
    if (legal) {
        constexpr std::size_t kCodes = CurrencyTable.size() + 1;
        const std::size_t row = data[1] % kCodes;
        const std::size_t sourceRow = (data[1] / kCodes) % kCodes;
        code = row < CurrencyTable.size() ? std::string(CurrencyTable[row].code) : "EUR";
        source = sourceRow < CurrencyTable.size() ? std::string(CurrencyTable[sourceRow].code) : "EUR";
    } else {
        const std::size_t row = data[1] % (kWindowCurrencyCount + 1);
        code = row < kWindowCurrencyCount ? std::string(WindowCurrencies()[row].code) : "EUR";
    }

    std::vector<std::string> arguments = {"--decimal-separator", pair.decimal, "--thousands-separator", pair.thousands};
    if (legal)
        arguments.push_back("--legal");
    if (!grouping)
        arguments.push_back("--no-grouping");
    if (from) {
        arguments.push_back("--from");
        arguments.push_back(source);
    } else if (toEuro) {
        arguments.push_back("--to-euro");
    }
    if ((data[0] & 0x10) != 0)
        return FuzzRecordOptions(data, size, arguments, code, legal);
    // UTF-16 input, which the lines below do not model.
    if (size >= 4 && (data[2] == 0xFF || data[2] == 0xFE) && (data[3] == 0xFF || data[3] == 0xFE) && data[2] != data[3])
        return 0;
    arguments.push_back(code);
    const auto parsed = cli::ParseCommandLine(arguments);
    FUZZ_CHECK(std::holds_alternative<cli::Options>(parsed), "the command line is refused");
    const cli::Options& options = std::get<cli::Options>(parsed);
    const auto resolved = cli::ResolveSeparators(options, Separators{});
    FUZZ_CHECK(std::holds_alternative<Separators>(resolved), "the separators are refused");
    const Separators& separators = std::get<Separators>(resolved);
    FUZZ_CHECK(separators == pair, "the separators are not the ones given");
    const Separators written{separators.decimal, grouping ? separators.thousands : std::string()};
    std::optional<LegalConverter> legalConverter;
    if (legal)
        legalConverter.emplace(*options.legalFrom, *options.legalTo, options.decimals, options.euroDecimals);

    const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);
    // fmemopen needs a writable buffer of at least one byte; the stream still
    // ends after `input.size()` bytes.
    std::string buffer(input);
    buffer.push_back('\0');
    std::FILE* stream = fmemopen(buffer.data(), input.size(), "r");
    FUZZ_CHECK(stream != nullptr || input.empty(), "fmemopen");
    MemoryStream output;
    MemoryStream errors;
    bool allConverted = true;
    if (stream != nullptr) {
        cli::BatchConverter converter(options, separators, output.Stream(), errors.Stream());
        allConverted = converter.ConvertLines(stream);
        FUZZ_CHECK(std::ferror(stream) == 0, "reading the input failed");
        std::fclose(stream);
    }

    // A byte-order mark at the start is no part of the first line.
    const std::string_view text = input.starts_with("\xEF\xBB\xBF") ? input.substr(3) : input;
    std::vector<bool> crlf;
    const std::vector<std::string> inputLines = SplitLines(text, crlf);
    const std::vector<std::string> outputLines = OutputLines(output.Take(), "the output");
    const std::vector<std::string> errorLines = OutputLines(errors.Take(), "the error stream");
    FUZZ_CHECK(outputLines.size() == inputLines.size(), std::to_string(inputLines.size()) + " input lines gave " +
                                                            std::to_string(outputLines.size()) + " output lines");

    std::size_t failures = 0;
    for (std::size_t i = 0; i < inputLines.size(); ++i) {
        const std::string& amount = inputLines[i];
        const std::string where = "line " + std::to_string(i + 1) + " '" + Printable(amount) + "'";
        const std::string lineEnd = crlf[i] ? "\r" : "";
        if (amount.find_first_not_of(' ') == std::string::npos) {
            FUZZ_CHECK(outputLines[i] == lineEnd, where + ": a blank line gave '" + Printable(outputLines[i]) + "'");
            continue;
        }
        const std::string text = WithThousandsSeparatorInUse(amount, separators);
        std::string expected;
        std::string message;
        CheckScan(amount, separators, where);
        AmountParts parts;
        const AmountTextStatus status = ScanAmountText(text, separators, parts);
        if (legal) {
            switch (legalConverter->Convert(text, separators, grouping, expected)) {
            case LegalOutcome::Converted:
                break;
            case LegalOutcome::InvalidAmount:
                message = cli::InvalidAmountMessage(amount, true);
                break;
            case LegalOutcome::MalformedGrouping:
                message = cli::MalformedGroupingMessage(amount, separators, true);
                break;
            case LegalOutcome::TooLarge:
                message = cli::TooLargeMessage(amount, options.decimals);
                break;
            }
        } else if (status == AmountTextStatus::MalformedGrouping) {
            message = cli::MalformedGroupingMessage(amount, separators, false);
        } else {
            try {
                const std::string plain = parts.grouped ? WithoutGrouping(text, parts) : text;
                expected = toEuro ? ConvertToEuro(plain, options.rate, written)
                                  : ConvertToNational(plain, options.rate, written);
            } catch (const EConvertError&) {
                message = cli::InvalidAmountMessage(amount, false);
            } catch (const Exception& error) {
                message = error.Message();
            }
        }
        if (!message.empty()) {
            message = WithFullStop(message);
            message = cli::EscapeControlCharacters(message);
            message = std::string(cli::kProgramName) + ": line " + std::to_string(i + 1) + ": " + message;
        }
        FUZZ_CHECK(outputLines[i] == expected + lineEnd,
                   where + " gave '" + Printable(outputLines[i]) + "', expected '" + Printable(expected) + "'");
        if (message.empty()) {
            if (!legal && grouping)
                FUZZ_CHECK(fuzz::IsDisplayForm(expected, separators), where + " gave '" + Printable(expected) + "'");
            if (!grouping)
                FUZZ_CHECK(expected.find(separators.thousands) == std::string::npos, where + ": grouped anyway");
            AmountParts readBack;
            FUZZ_CHECK(ScanAmountText(expected, separators, readBack) == AmountTextStatus::Valid,
                       where + ": the result '" + Printable(expected) + "' does not read back");
            if (legal) {
                const std::size_t decimal = expected.find(separators.decimal);
                FUZZ_CHECK(options.decimals == 0 ? decimal == std::string::npos
                                                 : decimal != std::string::npos
                                                       && expected.size() - decimal - separators.decimal.size()
                                                              == static_cast<std::size_t>(options.decimals),
                           where + ": not " + std::to_string(options.decimals) + " decimals in '" + Printable(expected) + "'");
            }
            continue;
        }
        FUZZ_CHECK(failures < errorLines.size() && errorLines[failures] == message,
                   where + ": expected the message '" + Printable(message) + "'");
        FUZZ_CHECK(!HasControlCharacter(message), where + ": a control character reaches the error stream");
        ++failures;
    }
    FUZZ_CHECK(failures == errorLines.size(), std::to_string(errorLines.size()) + " messages for " +
                                                  std::to_string(failures) + " failed lines");
    FUZZ_CHECK(allConverted == (failures == 0), "the result does not tell whether a line failed");
    return 0;
}
