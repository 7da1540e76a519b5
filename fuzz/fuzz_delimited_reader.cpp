// fuzz_delimited_reader: the batch converter's reading of delimited files
// (--field) on arbitrary bytes, with read buffers small enough that records,
// quotes and line ends are cut anywhere.
//
// Input: byte 0 picks the delimiter (bits 0-2), the wanted field (bits 3-5)
// and, with byte 1, the read buffer's size; the rest is the stream.
//
// Checked against a model that splits the whole text at once, by searching
// rather than by a state machine: the records put together give the input
// back (a leading byte-order mark aside); each record's line end, line
// breaks, field count, wanted field and unclosed quote are the model's; a
// field's value, written back with AppendField, reads as the same value.

#include "cli/delimited_reader.h"
#include "fuzz_support.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zelk;
using zelk::fuzz::Printable;

struct ModelRecord {
    std::size_t end = 0;  // past the line end
    std::size_t lineEnd = 0;
    std::vector<std::pair<std::size_t, std::size_t>> fields;
    bool unclosedQuote = false;
};

// The record starting at `start` of `text`.
ModelRecord ModelRecordAt(std::string_view text, std::size_t start, char delimiter)
{
    ModelRecord record;
    const char stops[] = {delimiter, '\n', '\0'};
    std::size_t at = start;
    for (;;) {
        const std::size_t fieldStart = at;
        if (at < text.size() && text[at] == '"') {
            // The closing quote is the first lone one: skip pairs.
            std::size_t quote = at + 1;
            for (;;) {
                quote = text.find('"', quote);
                if (quote == std::string_view::npos || quote + 1 >= text.size() || text[quote + 1] != '"')
                    break;
                quote += 2;
            }
            if (quote == std::string_view::npos) {
                record.unclosedQuote = true;
                record.fields.emplace_back(fieldStart, text.size());
                record.end = record.lineEnd = text.size();
                return record;
            }
            at = quote + 1;
        }
        const std::size_t stop = text.find_first_of(std::string_view(stops, 2), at);
        if (stop == std::string_view::npos) {
            record.fields.emplace_back(fieldStart, text.size());
            record.end = record.lineEnd = text.size();
            return record;
        }
        if (text[stop] == delimiter) {
            record.fields.emplace_back(fieldStart, stop);
            at = stop + 1;
            continue;
        }
        record.lineEnd = stop > start && text[stop - 1] == '\r' ? stop - 1 : stop;
        record.fields.emplace_back(fieldStart, std::max(fieldStart, record.lineEnd));
        record.end = stop + 1;
        return record;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    static constexpr char kDelimiters[] = {',', ';', '\t', '|', ' ', ':', '.', '\''};
    const char delimiter = kDelimiters[data[0] & 7];
    const std::size_t field = (data[0] >> 3) & 7;
    const std::size_t bufferSize = cli::InputBuffer::kSmallestSize + data[1] % 32;
    const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);
    // UTF-16, which the reader gives as UTF-8: not what the model splits.
    if (input.starts_with("\xFF\xFE") || input.starts_with("\xFE\xFF"))
        return 0;

    std::string buffer(input);
    buffer.push_back('\0');
    std::FILE* stream = fmemopen(buffer.data(), input.size(), "r");
    if (stream == nullptr)
        return 0;  // an empty input: nothing to read
    cli::DelimitedReader reader(stream, delimiter, field, bufferSize);
    const bool mark = input.starts_with("\xEF\xBB\xBF");
    const std::string_view text = mark ? input.substr(3) : input;

    std::string joined;
    std::size_t start = 0;
    cli::DelimitedRecord record;
    std::string value;
    std::string written;
    std::string reread;
    while (reader.Next(record)) {
        const std::string where = "the record at " + std::to_string(start) + " '" + Printable(record.bytes) + "'";
        FUZZ_CHECK(start < text.size(), where + ": a record after the end");
        const ModelRecord model = ModelRecordAt(text, start, delimiter);
        FUZZ_CHECK(record.bytes == text.substr(start, model.end - start), where + ": the model's record differs");
        FUZZ_CHECK(record.lineEnd == model.lineEnd - start, where + ": line end at " + std::to_string(record.lineEnd));
        FUZZ_CHECK(record.fieldCount == model.fields.size(), where + ": " + std::to_string(record.fieldCount)
                                                                + " fields, the model has "
                                                                + std::to_string(model.fields.size()));
        FUZZ_CHECK(record.unclosedQuote == model.unclosedQuote, where + ": the unclosed quote");
        std::size_t breaks = 0;
        for (const char c : record.bytes)
            breaks += c == '\n' ? 1 : 0;
        FUZZ_CHECK(record.lineBreaks == breaks, where + ": line breaks");
        FUZZ_CHECK(record.hasField == (field < model.fields.size()), where + ": the wanted field");
        if (record.hasField) {
            FUZZ_CHECK(record.fieldBegin == model.fields[field].first - start
                           && record.fieldEnd == model.fields[field].second - start,
                       where + ": the wanted field's bytes");
            const std::string_view raw =
                std::string_view(record.bytes).substr(record.fieldBegin, record.fieldEnd - record.fieldBegin);
            cli::FieldValue(raw, value);
            written.clear();
            cli::AppendField(written, value, delimiter);
            cli::FieldValue(written, reread);
            FUZZ_CHECK(reread == value, where + ": '" + Printable(value) + "' written as '" + Printable(written)
                                            + "' reads '" + Printable(reread) + "'");
            FUZZ_CHECK(written.find(delimiter) == std::string::npos || written.front() == '"',
                       where + ": the delimiter is written bare");
        }
        joined += record.bytes;
        start = model.end;
    }
    FUZZ_CHECK(std::ferror(stream) == 0, "reading the input failed");
    std::fclose(stream);
    FUZZ_CHECK(reader.SkippedByteOrderMark() == mark, "the byte-order mark");
    FUZZ_CHECK(joined == text, "the records do not give the input back");
    return 0;
}
