#pragma once

#include "cli/amount_converter.h"
#include "cli/command_line.h"
#include "cli/conversion_explanation.h"
#include "cli/delimited_reader.h"
#include "cli/exact_sum.h"
#include "cli/output_buffer.h"
#include "conversion/separators.h"
#include "conversion/thousands_equivalents.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace zelk::cli {

// The program name that starts every message on the error stream.
inline constexpr const char* kProgramName = "zelk-convert";

// Converts amounts with the options' route, the window's way or with
// --legal the regulations' way. By default each amount gives exactly one
// line on `output`: its result or, when it fails, an empty line and the
// error message on `errors` ("zelk-convert: line N: ..." for a line of
// input). With --field each record of the input gives itself back with the
// field converted (emptied when it fails); with --all each amount gives a
// line for every currency, which starts with the amount as given. --explain
// follows each result with the record of ConversionExplanation, --total ends
// the output with the sums (Finish): under --field, records with the name
// in the first field and the figure under the converted one. Every line has
// as many fields as the others of its kind, blank and failed ones too: a
// record with --explain as many as the first record (the header) before the
// eleven, and --header adds the names of the columns that it adds.
// Amounts may be grouped with the thousands separator or a character that
// stands for it (see ThousandsEquivalents); messages quote them as they
// were given, a long one shortened (QuotedAmount). A blank amount (empty or
// spaces only) gives an empty result and is no failure. Messages show
// control characters escaped (EscapeControlCharacters). A line of input
// gives its results with its own line end, LF or CR LF; a last line without
// one, the line end of the line before it (the system's when it is the
// only one). Input in UTF-16 gives output in UTF-16, with its byte-order
// mark.
//
// A failed amount costs about as much as a converted one: no exception is
// thrown for an amount that is not one, and each message is written with
// one call (the caller should buffer `errors` when it is no terminal).
class BatchConverter {
public:
    BatchConverter(const Options& options, const Separators& separators, std::FILE* output, std::FILE* errors);
    ~BatchConverter();
    BatchConverter(const BatchConverter&) = delete;
    BatchConverter& operator=(const BatchConverter&) = delete;

    // One amount, its output line(s); false when it failed. A line number of
    // 0 leaves the number out of the message.
    bool Convert(const std::string& amount, long lineNumber);

    // Every line (or with --field every record) of `input`, numbered from 1.
    // Returns false when any amount failed; a read error just ends the
    // input, and std::ferror(input) tells it.
    bool ConvertLines(std::FILE* input);

    // With --total, writes the totals; false when the sum of the amounts
    // cannot be converted. Either way every result has been handed to
    // `output` when it returns.
    bool Finish();

private:
    struct Route {
        std::unique_ptr<AmountConverter> converter;
        std::unique_ptr<ConversionExplanation> explanation;
    };
    void AddRoute(const Currency& from, const Currency& to);
    Route MakeRoute(const Currency& from, const Currency& to) const;
    // The amount through route `index`: its result in result_, its record
    // (with --explain) in explanation_, and with --total its sums added; or
    // false with the message in message_.
    bool ConvertAmount(std::size_t index, const std::string& amount);
    bool ConvertAmountOrThrow(std::size_t index, const std::string& amount);
    bool ConvertRecords(std::FILE* input);
    // A record, or a piece of one (ConvertRecordPiece).
    bool ConvertRecord(const DelimitedRecord& record, long lineNumber);
    bool ConvertRecordPiece(const DelimitedRecord& record, long lineNumber);
    // The record's field converted and appended to line_ (nothing when it
    // fails or is blank): whether it was blank.
    bool ConvertField(const DelimitedRecord& record);
    void ReportUnconvertedRecord(const DelimitedRecord& record, long lineNumber);
    // The names that --header adds to the header line: those of --all's
    // columns and of the record of --explain, each after the delimiter.
    void AppendColumnNames(std::string& out) const;
    void WriteHeaderRecord(const DelimitedRecord& record);
    // To line_, after a record of `fieldCount` fields, with --explain: empty
    // fields up to the first record's width, then the record of the field's
    // result, or eleven empty fields when there is none.
    void AppendExplanation(std::size_t fieldCount);
    void AppendEmptyExplanation(std::size_t fieldCount);
    void PadToFirstRecord(std::size_t fieldCount);
    // A record without a result, with the empty fields of --explain.
    void WriteWithEmptyExplanation(const DelimitedRecord& record, std::size_t fieldCount);
    // A record of the totals under --field, to line_.
    void AppendTotalRecord(std::string_view name, std::string_view sum);
    void Report(long lineNumber, std::string_view prefix = {});
    void Write(std::string_view text);
    // The output in the input's encoding, from its first record on.
    void EncodeOutputAs(TextEncoding encoding);

    // The characters cut from the amount being converted (a line or field
    // too long to be one), or 0.
    std::size_t cutCharacters_ = 0;
    // Where a record that comes in pieces stands.
    bool inRecord_ = false;
    bool recordHadField_ = false;
    bool recordFieldConverted_ = false;

    const Options& options_;
    const Separators& separators_;
    // The separators results are written with: no thousands separator
    // with --no-grouping.
    Separators written_;
    ThousandsEquivalents equivalents_;
    std::vector<Route> routes_;
    // Results go out in blocks: Flush at the end of each path that writes.
    OutputBuffer output_;
    std::FILE* errors_;
    // What ends each line of results: that of the line of input.
    std::string_view resultLineEnd_ = "\n";
    TextEncoding outputEncoding_ = TextEncoding::Utf8;
    std::string encoded_;
    ExactSum amounts_;
    ExactSum results_;
    // The line end of the first record, for the totals under --field, and
    // whether the last record had one.
    std::string lineEnd_ = "\n";
    bool lastHadLineEnd_ = true;
    // The fields of the first record (the header's, with --header): the
    // width that --explain pads records to, and the totals' records have.
    std::size_t recordFields_ = 1;
    // The fields of each line of results in line mode.
    std::size_t lineFields_;
    std::string withSeparatorInUse_;
    std::string value_;
    std::string result_;
    std::string explanation_;
    std::string line_;
    std::string message_;
    std::string report_;
};

}  // namespace zelk::cli
