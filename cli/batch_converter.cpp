#include "cli/batch_converter.h"

#include "cli/amount_messages.h"
#include "cli/console.h"
#include "cli/line_reader.h"
#include "cli/terminal_text.h"
#include "conversion/amount_text.h"
#include "conversion/errors.h"

#include <algorithm>
#include <array>
#include <span>

namespace zelk::cli {

namespace {

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The rate that --all shows beside a result: the national currency's, as
// written in law.
std::string RateShown(const AmountConverter& converter, const Separators& separators)
{
    return RateAsWritten(converter.To().code == Euro.code ? converter.From() : converter.To(), separators.decimal);
}

}  // namespace

BatchConverter::BatchConverter(const Options& options, const Separators& separators, std::FILE* output,
                               std::FILE* errors)
    : options_(options),
      separators_(separators),
      written_{separators.decimal, options.grouping ? separators.thousands : std::string()},
      equivalents_(separators),
      output_(output),
      errors_(errors)
{
    if (options.all) {
        const std::span<const Currency> currencies =
            options.legal ? std::span<const Currency>(CurrencyTable) : std::span<const Currency>(WindowCurrencies());
        const bool fromSource = options.legal && options.legalFrom != &Euro;
        for (const Currency& currency : currencies) {
            if (fromSource)
                AddRoute(*options.legalFrom, currency);
            else if (options.toEuro)
                AddRoute(currency, Euro);
            else
                AddRoute(Euro, currency);
        }
    } else if (options.legal) {
        AddRoute(*options.legalFrom, *options.legalTo);
    } else {
        const Currency& currency = *FindCurrency(options.currency);
        if (options.toEuro)
            AddRoute(currency, Euro);
        else
            AddRoute(Euro, currency);
    }
}

BatchConverter::~BatchConverter() = default;

void BatchConverter::AddRoute(const Currency& from, const Currency& to)
{
    Route route;
    route.converter = std::make_unique<AmountConverter>(from, to, options_.legal,
                                                        options_.decimalsGiven.value_or(to.unitDecimals),
                                                        options_.euroDecimals, separators_, written_);
    if (options_.explain)
        route.explanation = std::make_unique<ConversionExplanation>(*route.converter, separators_, options_.delimiter);
    routes_.push_back(std::move(route));
}

bool BatchConverter::ConvertAmount(std::size_t index, const std::string& amount)
{
    Route& route = routes_[index];
    const std::string& text = equivalents_.InUse(amount, withSeparatorInUse_);
    if (!route.converter->Convert(text, amount, result_, message_))
        return false;
    if (options_.explain) {
        explanation_.clear();
        route.explanation->Append(text, explanation_);
    }
    if (options_.total) {
        AmountParts parts;
        ScanAmountText(text, separators_, parts);
        amounts_.Add(parts);
        ScanAmountText(result_, separators_, parts);
        results_.Add(parts);
    }
    return true;
}

void BatchConverter::Write(std::string_view text)
{
    if (outputEncoding_ != TextEncoding::Utf8) {
        encoded_.clear();
        AppendAsUtf16(text, outputEncoding_ == TextEncoding::Utf16BigEndian, encoded_);
        text = encoded_;
    }
    std::fwrite(text.data(), 1, text.size(), output_);
}

void BatchConverter::EncodeOutputAs(TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return;
    outputEncoding_ = encoding;
    Write("\uFEFF");
}

void BatchConverter::Report(long lineNumber, std::string_view prefix)
{
    std::string line = kProgramName;
    if (lineNumber > 0) {
        line.append(": line ");
        line.append(std::to_string(lineNumber));
    }
    line.append(": ");
    line.append(prefix);
    message_ = WithFullStop(std::move(message_));
    line.append(EscapeControlCharacters(message_));
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), errors_);
}

bool BatchConverter::Convert(const std::string& amount, long lineNumber)
{
    line_.clear();
    if (!options_.all) {
        const bool converted = ConvertAmount(0, amount);
        if (converted && options_.explain) {
            AppendField(line_, result_, options_.delimiter);
            line_.append(explanation_);
        } else if (converted) {
            line_.append(result_);
        }
        line_.append(resultLineEnd_);
        Write(line_);
        if (!converted)
            Report(lineNumber);
        return converted;
    }
    // A line for each currency: code, result, rate. An unreadable amount
    // fails alike in every currency and is reported once.
    bool allConverted = true;
    std::vector<std::string> reported;
    for (std::size_t i = 0; i < routes_.size(); ++i) {
        const AmountConverter& converter = *routes_[i].converter;
        line_.append(converter.To().code == Euro.code ? converter.From().code : converter.To().code);
        line_ += options_.delimiter;
        const bool converted = ConvertAmount(i, amount);
        if (converted)
            AppendField(line_, result_, options_.delimiter);
        line_ += options_.delimiter;
        line_.append(RateShown(converter, separators_));
        if (converted && options_.explain) {
            line_.append(explanation_);
        } else if (!converted) {
            if (std::find(reported.begin(), reported.end(), message_) == reported.end()) {
                reported.push_back(message_);
                Report(lineNumber);
            }
            allConverted = false;
        }
        line_.append(resultLineEnd_);
    }
    Write(line_);
    return allConverted;
}

bool BatchConverter::ConvertLines(std::FILE* input)
{
    if (options_.field)
        return ConvertRecords(input);
    LineReader reader(input);
    std::string line;
    long lineNumber = 0;
    bool anyFailed = false;
    resultLineEnd_ = kSystemLineEnd;
    while (reader.Next(line)) {
        ++lineNumber;
        if (lineNumber == 1)
            EncodeOutputAs(reader.Encoding());
        if (!reader.LineEnd().empty())
            resultLineEnd_ = reader.LineEnd();
        if (lineNumber == 1 && options_.header) {
            line.append(resultLineEnd_);
            Write(line);
        } else if (IsBlank(line)) {
            Write(resultLineEnd_);
        } else {
            anyFailed |= !Convert(line, lineNumber);
        }
    }
    return !anyFailed;
}

bool BatchConverter::ConvertRecords(std::FILE* input)
{
    DelimitedReader reader(input, options_.delimiter, *options_.field);
    DelimitedRecord record;
    long lineNumber = 1;
    bool anyFailed = false;
    bool lineEndKnown = false;
    for (bool first = true; reader.Next(record); first = false) {
        if (first && reader.SkippedByteOrderMark())
            Write("\xEF\xBB\xBF");
        if (first)
            EncodeOutputAs(reader.Encoding());
        if (!lineEndKnown && record.lineEnd < record.bytes.size()) {
            lineEnd_ = std::string(record.bytes.substr(record.lineEnd));
            lineEndKnown = true;
        }
        lastHadLineEnd_ = record.lineEnd < record.bytes.size();
        if (first && options_.header)
            Write(record.bytes);
        else
            anyFailed |= !ConvertRecord(record, lineNumber);
        lineNumber += static_cast<long>(record.lineBreaks);
    }
    return !anyFailed;
}

bool BatchConverter::ConvertRecord(const DelimitedRecord& record, long lineNumber)
{
    const std::string_view bytes = record.bytes;
    if (record.lineEnd == 0) {
        Write(bytes);  // an empty line
        return true;
    }
    if (record.unclosedQuote || !record.hasField) {
        Write(bytes);
        if (record.unclosedQuote) {
            message_ = "a quoted field of this record is not closed: the input ended inside it";
        } else {
            message_ = "there is no field " + std::to_string(*options_.field + 1) + ": the line has "
                       + std::to_string(record.fieldCount) + (record.fieldCount == 1 ? " field" : " fields");
        }
        Report(lineNumber);
        return false;
    }
    FieldValue(std::string_view(bytes).substr(record.fieldBegin, record.fieldEnd - record.fieldBegin), value_);
    line_.assign(bytes.substr(0, record.fieldBegin));
    const bool blank = IsBlank(value_);
    const bool converted = !blank && ConvertAmount(0, value_);
    if (converted)
        AppendField(line_, result_, options_.delimiter);
    line_.append(bytes.substr(record.fieldEnd, record.lineEnd - record.fieldEnd));
    // The record after the last field; empty fields for no result, so that
    // every line has as many.
    if (options_.explain && converted)
        line_.append(explanation_);
    else if (options_.explain)
        line_.append(ConversionExplanation::kFields, options_.delimiter);
    line_.append(bytes.substr(record.lineEnd));
    Write(line_);
    if (!blank && !converted)
        Report(lineNumber);
    return blank || converted;
}

bool BatchConverter::Finish()
{
    if (!options_.total)
        return true;
    const int decimals = routes_[0].converter->Decimals();
    const std::string amounts = amounts_.Text(written_, 0);
    const std::string results = results_.Text(written_, decimals);
    // The sum converted as one amount, and how far the sum of the results
    // is from it.
    const std::string plain = amounts_.Text(Separators{separators_.decimal, std::string()}, 0);
    std::string converted;
    std::string difference;
    const bool ok = routes_[0].converter->Convert(plain, plain, result_, message_);
    if (ok) {
        converted = result_;
        ExactSum sum;
        AmountParts parts;
        ScanAmountText(result_, separators_, parts);
        sum.Add(parts);
        ExactSum gap = results_;
        gap.Add(sum, true);
        difference = gap.Text(written_, decimals);
    }
    const char d = options_.delimiter;
    line_.clear();
    if (options_.field) {
        if (!lastHadLineEnd_)
            line_.append(lineEnd_);
        line_.append("total");
        const std::array<const std::string*, 4> fields = {&amounts, &results, &converted, &difference};
        for (const std::string* field : fields) {
            line_ += d;
            AppendField(line_, *field, d);
        }
        line_.append(lineEnd_);
    } else {
        line_ = "total: amounts " + amounts + "; results " + results + "; the amounts' sum converted "
                + (ok ? converted : "(none)") + "; rounding difference " + (ok ? difference : "(none)") + "\n";
    }
    Write(line_);
    if (!ok) {
        message_ = "the sum of the amounts: " + message_;
        Report(0);
    }
    return ok;
}

}  // namespace zelk::cli
