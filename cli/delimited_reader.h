#pragma once

#include "cli/input_buffer.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace zelk::cli {

// One record of a delimited file, as read, and where its wanted field lies;
// or a piece of a long one (see DelimitedReader).
struct DelimitedRecord {
    // The record as read, its line end included: in the reader's buffer or
    // in `storage`, valid until the next record is read.
    std::string_view bytes;
    std::string storage;
    std::size_t lineEnd = 0;     // where "\n" or "\r\n" starts; bytes.size() when the input ended first
    std::size_t lineBreaks = 0;  // line feeds in `bytes`, the line end's included
    std::size_t fieldCount = 0;  // in the record so far
    bool hasField = false;       // the wanted field is in `bytes`, at [fieldBegin, fieldEnd)
    std::size_t fieldBegin = 0;  // the field's bytes, its quotes included
    std::size_t fieldEnd = 0;
    bool unclosedQuote = false;  // the input ended inside a quoted field
    // False for a piece that the rest of its record follows.
    bool complete = true;
    // The characters cut from the middle of a wanted field longer than
    // kLongestField bytes, which keeps its start and its end.
    std::size_t cutCharacters = 0;
};

// Splits a stream into records of fields (RFC 4180): fields end at the
// delimiter and records at "\n" or "\r\n", except inside a field that
// starts with a double quote, which runs to the next quote that is not
// doubled and may hold delimiters, doubled quotes and line breaks. Bytes
// after a field's closing quote belong to the field, and a quote inside an
// unquoted field is an ordinary byte, so that every input splits somehow.
// A UTF-8 byte-order mark at the start of the stream is taken off the first
// record (SkippedByteOrderMark tells it). Memory holds one read buffer and
// at most about kLongestPiece bytes of a record: a longer record comes in
// pieces, cut outside the wanted field (never between the CR and LF of the
// line end), and of a wanted field longer than kLongestField only its start
// and its end are kept.
class DelimitedReader {
public:
    static constexpr std::size_t kLongestPiece = std::size_t{1} << 20;
    static constexpr std::size_t kLongestField = std::size_t{5} << 20;

    // `field` counts from 0. The read buffer holds `bufferSize` bytes, at
    // least InputBuffer::kSmallestSize (a test may take a small one to cut
    // records anywhere).
    DelimitedReader(std::FILE* stream, char delimiter, std::size_t field, std::size_t bufferSize = 1 << 16);

    // The next record or piece of one: false at the end of the input, or on
    // a read error (which the caller tells by std::ferror on the stream).
    bool Next(DelimitedRecord& record);
    bool SkippedByteOrderMark() const { return input_.SkippedByteOrderMark(); }
    TextEncoding Encoding() const { return input_.Encoding(); }

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    // A piece ends: the bytes so far but a last CR.
    void EndPiece(DelimitedRecord& record);
    void CutLongField(DelimitedRecord& record);

    InputBuffer input_;
    char delimiter_;
    std::size_t field_;
    // Where the record stands when a piece of it ends.
    State state_ = State::FieldStart;
    std::size_t fieldCount_ = 0;
    bool inRecord_ = false;
    std::string carried_;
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
