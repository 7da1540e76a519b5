#include "cli/batch_converter.h"

#include "cli/amount_messages.h"
#include "cli/console.h"
#include "cli/line_reader.h"
#include "cli/terminal_text.h"
#include "conversion/amount_text.h"
#include "conversion/errors.h"

#include <algorithm>
#include <new>
#include <span>

namespace zelk::cli {

namespace {

// The length of amount above which a route of --all is made anew after it.
constexpr std::size_t kRouteKeepsSpaceUpTo = 1 << 16;

// The start of a field too long to be an amount that its message quotes.
constexpr std::size_t kKeptFieldStart = 256;

std::size_t CharacterCount(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Only spaces count: an empty text is blank, but one holding a tab is not and goes on to be
// converted.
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

void AppendFieldAfter(std::string& out, std::string_view value, char delimiter)
{
    out += delimiter;
    AppendField(out, value, delimiter);
}

}  // namespace

BatchConverter::BatchConverter(const Options& options, const Separators& separators, std::FILE* output,
                               std::FILE* errors)
    : options_(options),
      separators_(separators),
      written_{separators.decimal, options.grouping ? separators.thousands : std::string()},
      equivalents_(separators),
      output_(output),
      errors_(errors),
      lineFields_((options.all ? 4 : 1) + (options.explain ? ConversionExplanation::kFields : 0))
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
    routes_.push_back(MakeRoute(from, to));
}

BatchConverter::Route BatchConverter::MakeRoute(const Currency& from, const Currency& to) const
{
    Route route;
    route.converter = std::make_unique<AmountConverter>(from, to, options_.legal,
                                                        options_.decimalsGiven.value_or(to.unitDecimals),
                                                        options_.euroDecimals, separators_, written_);
    if (options_.explain)
        route.explanation = std::make_unique<ConversionExplanation>(*route.converter, separators_, options_.delimiter);
    return route;
}

bool BatchConverter::ConvertAmount(std::size_t index, const std::string& amount)
{
    if (cutCharacters_ != 0) {
        message_ = TooLongMessage(amount, cutCharacters_);
        return false;
    }
    // Memory is bounded by the longest amount; should it still run out, the
    // amount fails and the rest of the input is converted.
    try {
        return ConvertAmountOrThrow(index, amount);
    } catch (const std::bad_alloc&) {
        message_ = OutOfMemoryMessage(amount);
        return false;
    }
}

bool BatchConverter::ConvertAmountOrThrow(std::size_t index, const std::string& amount)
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
    output_.Write(text);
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
    // In a kept buffer, written with one call: when every line fails, the
    // messages cost about as much as their writes.
    std::string& line = report_;
    line.assign(kProgramName);
    if (lineNumber > 0) {
        line.append(": line ");
        line.append(std::to_string(lineNumber));
    }
    line.append(": ");
    line.append(prefix);
    message_ = WithFullStop(std::move(message_));
    AppendEscapingControlCharacters(message_, line);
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
        } else if (options_.explain) {
            line_.append(ConversionExplanation::kFields, options_.delimiter);
        }
        line_.append(resultLineEnd_);
        Write(line_);
        if (!converted)
            Report(lineNumber);
        return converted;
    }
    // A line for each currency: the amount as given, code, result, rate.
    // An unreadable amount fails alike in every currency and is reported
    // once. Each line is written as it is made, so that a long amount is
    // held once, not once for each currency.
    bool allConverted = true;
    std::vector<std::string> reported;
    for (std::size_t i = 0; i < routes_.size(); ++i) {
        const AmountConverter& converter = *routes_[i].converter;
        line_.clear();
        AppendField(line_, amount, options_.delimiter);
        line_ += options_.delimiter;
        line_.append(converter.To().code == Euro.code ? converter.From().code : converter.To().code);
        line_ += options_.delimiter;
        const bool converted = ConvertAmount(i, amount);
        if (converted)
            AppendField(line_, result_, options_.delimiter);
        line_ += options_.delimiter;
        AppendField(line_, RateShown(converter, separators_), options_.delimiter);
        if (converted && options_.explain) {
            line_.append(explanation_);
        } else if (!converted) {
            if (options_.explain)
                line_.append(ConversionExplanation::kFields, options_.delimiter);
            if (std::find(reported.begin(), reported.end(), message_) == reported.end()) {
                reported.push_back(message_);
                Report(lineNumber);
            }
            allConverted = false;
        }
        line_.append(resultLineEnd_);
        Write(line_);
        // A route keeps its working space for the next amount: that of a
        // long one is given back, so that the routes never hold one each.
        if (amount.size() > kRouteKeepsSpaceUpTo)
            routes_[i] = MakeRoute(converter.From(), converter.To());
    }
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
        cutCharacters_ = reader.CutCharacters();
        if (lineNumber == 1 && options_.header) {
            // Or the start of a header too long to keep.
            AppendColumnNames(line);
            line.append(resultLineEnd_);
            Write(line);
        } else if (IsBlank(line) && (cutCharacters_ == 0 || reader.CutOnlySpaces())) {
            // As many fields as a result's line, all empty.
            line_.assign(lineFields_ - 1, options_.delimiter);
            line_.append(resultLineEnd_);
            Write(line_);
        } else {
            anyFailed |= !Convert(line, lineNumber);
        }
        cutCharacters_ = 0;
    }
    output_.Flush();
    return !anyFailed;
}

bool BatchConverter::ConvertRecords(std::FILE* input)
{
    DelimitedReader reader(input, options_.delimiter, *options_.field);
    DelimitedRecord record;
    long lineNumber = 1;
    long recordLine = 1;
    bool anyFailed = false;
    bool lineEndKnown = false;
    bool first = true;
    for (bool started = false; reader.Next(record); started = true) {
        if (!started) {
            if (reader.SkippedByteOrderMark())
                Write("\xEF\xBB\xBF");
            EncodeOutputAs(reader.Encoding());
        }
        if (record.complete) {
            if (!lineEndKnown && record.lineEnd < record.bytes.size()) {
                lineEnd_ = std::string(record.bytes.substr(record.lineEnd));
                lineEndKnown = true;
            }
            lastHadLineEnd_ = record.lineEnd < record.bytes.size();
            if (first)
                recordFields_ = std::max<std::size_t>(record.fieldCount, 1);
        }
        if (first && options_.header)
            WriteHeaderRecord(record);
        else
            anyFailed |= !ConvertRecord(record, recordLine);
        lineNumber += static_cast<long>(record.lineBreaks);
        if (record.complete) {
            first = false;
            recordLine = lineNumber;
        }
    }
    output_.Flush();
    return !anyFailed;
}

bool BatchConverter::ConvertRecord(const DelimitedRecord& record, long lineNumber)
{
    if (inRecord_ || !record.complete)
        return ConvertRecordPiece(record, lineNumber);
    const std::string_view bytes = record.bytes;
    if (record.lineEnd == 0) {
        WriteWithEmptyExplanation(record, 1);  // an empty line
        return true;
    }
    if (record.unclosedQuote || !record.hasField) {
        WriteWithEmptyExplanation(record, record.fieldCount);
        ReportUnconvertedRecord(record, lineNumber);
        return false;
    }
    line_.assign(bytes.substr(0, record.fieldBegin));
    const bool blank = ConvertField(record);
    line_.append(bytes.substr(record.fieldEnd, record.lineEnd - record.fieldEnd));
    if (options_.explain)
        AppendExplanation(record.fieldCount);
    line_.append(bytes.substr(record.lineEnd));
    Write(line_);
    if (!blank && !recordFieldConverted_)
        Report(lineNumber);
    return blank || recordFieldConverted_;
}

bool BatchConverter::ConvertField(const DelimitedRecord& record)
{
    const std::string_view field =
        std::string_view(record.bytes).substr(record.fieldBegin, record.fieldEnd - record.fieldBegin);
    FieldValue(field, value_);
    cutCharacters_ = record.cutCharacters;
    if (cutCharacters_ == 0 && field.size() > DelimitedReader::kLongestField) {
        // Too long, though it ended before the reader cut it.
        cutCharacters_ = CharacterCount(std::string_view(value_).substr(kKeptFieldStart));
        value_.resize(kKeptFieldStart);
    }
    const bool blank = IsBlank(value_) && cutCharacters_ == 0;
    recordFieldConverted_ = !blank && ConvertAmount(0, value_);
    cutCharacters_ = 0;
    if (recordFieldConverted_)
        AppendField(line_, result_, options_.delimiter);
    return blank;
}

bool BatchConverter::ConvertRecordPiece(const DelimitedRecord& record, long lineNumber)
{
    // The bytes before the field and after it are written as they come;
    // the line end waits for the last piece, where --explain adds its
    // fields. A record that ends without the field, or inside quotes, has
    // been written back as it came but for the field, if it had one.
    const std::string_view bytes = record.bytes;
    if (!inRecord_) {
        recordHadField_ = false;
        recordFieldConverted_ = false;
    }
    inRecord_ = !record.complete;
    line_.clear();
    std::size_t rest = 0;
    bool ok = true;
    if (record.hasField) {
        recordHadField_ = true;
        line_.assign(bytes.substr(0, record.fieldBegin));
        const bool blank = ConvertField(record);
        rest = record.fieldEnd;
        if (!blank && !recordFieldConverted_) {
            Report(lineNumber);
            ok = false;
        }
    }
    line_.append(bytes.substr(rest, record.lineEnd - rest));
    if (!record.complete) {
        Write(line_);
        return ok;
    }
    if (record.unclosedQuote || !recordHadField_) {
        if (options_.explain && !record.unclosedQuote)
            AppendEmptyExplanation(record.fieldCount);
        line_.append(bytes.substr(record.lineEnd));
        Write(line_);
        ReportUnconvertedRecord(record, lineNumber);
        return false;
    }
    if (options_.explain)
        AppendExplanation(record.fieldCount);
    line_.append(bytes.substr(record.lineEnd));
    Write(line_);
    return ok;
}

void BatchConverter::AppendColumnNames(std::string& out) const
{
    if (options_.all) {
        for (const std::string_view name : {"currency", "result", "official rate"})
            AppendFieldAfter(out, name, options_.delimiter);
    }
    if (options_.explain)
        ConversionExplanation::AppendNames(out, options_.delimiter);
}

void BatchConverter::WriteHeaderRecord(const DelimitedRecord& record)
{
    // Names go before the line end of the header's last piece; a header
    // that the input ends inside of a quoted field is left as it is.
    if (!options_.explain || !record.complete || record.unclosedQuote) {
        Write(record.bytes);
        return;
    }
    const std::string_view bytes = record.bytes;
    line_.assign(bytes.substr(0, record.lineEnd));
    AppendColumnNames(line_);
    line_.append(bytes.substr(record.lineEnd));
    Write(line_);
}

void BatchConverter::AppendExplanation(std::size_t fieldCount)
{
    if (!recordFieldConverted_) {
        AppendEmptyExplanation(fieldCount);
        return;
    }
    PadToFirstRecord(fieldCount);
    line_.append(explanation_);
}

void BatchConverter::AppendEmptyExplanation(std::size_t fieldCount)
{
    PadToFirstRecord(fieldCount);
    line_.append(ConversionExplanation::kFields, options_.delimiter);
}

void BatchConverter::PadToFirstRecord(std::size_t fieldCount)
{
    // So that the record's columns stay under the header's names.
    if (fieldCount < recordFields_)
        line_.append(recordFields_ - fieldCount, options_.delimiter);
}

void BatchConverter::WriteWithEmptyExplanation(const DelimitedRecord& record, std::size_t fieldCount)
{
    if (!options_.explain || record.unclosedQuote) {
        Write(record.bytes);
        return;
    }
    const std::string_view bytes = record.bytes;
    line_.assign(bytes.substr(0, record.lineEnd));
    AppendEmptyExplanation(fieldCount);
    line_.append(bytes.substr(record.lineEnd));
    Write(line_);
}

void BatchConverter::ReportUnconvertedRecord(const DelimitedRecord& record, long lineNumber)
{
    if (record.unclosedQuote) {
        message_ = "a quoted field of this record is not closed: the input ended inside it";
    } else {
        message_ = "there is no field " + std::to_string(*options_.field + 1) + ": the line has "
                   + std::to_string(record.fieldCount) + (record.fieldCount == 1 ? " field" : " fields");
    }
    Report(lineNumber);
}

void BatchConverter::AppendTotalRecord(std::string_view name, std::string_view sum)
{
    // The sum under the converted field, the name in the first field (in
    // the second when the first is the converted one), as many fields as
    // the first record and empty ones for --explain.
    const char d = options_.delimiter;
    const std::size_t sumAt = *options_.field;
    const std::size_t nameAt = sumAt == 0 ? 1 : 0;
    const std::size_t fields = std::max({recordFields_, sumAt + 1, nameAt + 1});
    for (std::size_t i = 0; i < fields; ++i) {
        if (i > 0)
            line_ += d;
        if (i == nameAt)
            AppendField(line_, name, d);
        else if (i == sumAt)
            AppendField(line_, sum, d);
    }
    if (options_.explain)
        line_.append(ConversionExplanation::kFields, d);
    line_.append(lineEnd_);
}

bool BatchConverter::Finish()
{
    output_.Flush();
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
    line_.clear();
    if (options_.field) {
        if (!lastHadLineEnd_)
            line_.append(lineEnd_);
        const std::string amountsName = "Amounts' sum (" + std::string(routes_[0].converter->From().code) + ")";
        AppendTotalRecord("Total", results);
        AppendTotalRecord("Amounts' sum converted", converted);
        AppendTotalRecord("Rounding difference", difference);
        AppendTotalRecord(amountsName, amounts);
    } else {
        line_ = "total: amounts " + amounts + "; results " + results + "; the amounts' sum converted "
                + (ok ? converted : "(none)") + "; rounding difference " + (ok ? difference : "(none)") + "\n";
    }
    Write(line_);
    output_.Flush();
    if (!ok) {
        message_ = "the sum of the amounts: " + message_;
        Report(0);
    }
    return ok;
}

}  // namespace zelk::cli
