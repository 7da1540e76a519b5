#pragma once

#include "cli/input_buffer.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace zelk::cli {

// One record of a delimited file, as read, and where its wanted field lies.
struct DelimitedRecord {
    // The record as read, its line end included: in the reader's buffer or
    // in `storage`, valid until the next record is read.
    std::string_view bytes;
    std::string storage;
    std::size_t lineEnd = 0;     // where "\n" or "\r\n" starts; bytes.size() when the input ended first
    std::size_t lineBreaks = 0;  // line feeds in `bytes`, the line end's included
    std::size_t fieldCount = 0;
    bool hasField = false;       // the record has the wanted field, at [fieldBegin, fieldEnd)
    std::size_t fieldBegin = 0;  // the field's bytes, its quotes included
    std::size_t fieldEnd = 0;
    bool unclosedQuote = false;  // the input ended inside a quoted field
};

// Splits a stream into records of fields (RFC 4180): fields end at the
// delimiter and records at "\n" or "\r\n", except inside a field that
// starts with a double quote, which runs to the next quote that is not
// doubled and may hold delimiters, doubled quotes and line breaks. Bytes
// after a field's closing quote belong to the field, and a quote inside an
// unquoted field is an ordinary byte, so that every input splits somehow.
// A UTF-8 byte-order mark at the start of the stream is taken off the first
// record (SkippedByteOrderMark tells it). Memory holds one record and one
// read buffer.
class DelimitedReader {
public:
    // `field` counts from 0. The read buffer holds `bufferSize` bytes, at
    // least InputBuffer::kSmallestSize (a test may take a small one to cut
    // records anywhere).
    DelimitedReader(std::FILE* stream, char delimiter, std::size_t field, std::size_t bufferSize = 1 << 16);

    // false at the end of the input, or on a read error (which the caller
    // tells by std::ferror on the stream).
    bool Next(DelimitedRecord& record);
    bool SkippedByteOrderMark() const { return input_.SkippedByteOrderMark(); }
    TextEncoding Encoding() const { return input_.Encoding(); }

private:
    InputBuffer input_;
    char delimiter_;
    std::size_t field_;
    // The bytes that can change the state: the delimiter, "\n" and '"'.
    std::array<bool, 256> special_{};
};

// The value of a field given as it was read: without its quotes, a doubled
// quote made single.
void FieldValue(std::string_view field, std::string& value);

// Appends `value` as a field: bare, or in quotes (doubled inside) when it
// holds the delimiter, a quote or a line break.
void AppendField(std::string& out, std::string_view value, char delimiter);

}  // namespace zelk::cli
