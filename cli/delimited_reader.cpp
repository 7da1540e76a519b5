#include "cli/delimited_reader.h"

#include <algorithm>

namespace zelk::cli {

bool StartsWithByteOrderMark(std::string_view bytes)
{
    return bytes.starts_with("\xEF\xBB\xBF");
}

DelimitedReader::DelimitedReader(std::FILE* stream, char delimiter, std::size_t field, std::size_t bufferSize)
    : stream_(stream), delimiter_(delimiter), field_(field), buffer_(std::max(bufferSize, kSmallestBuffer))
{
}

bool DelimitedReader::Fill()
{
    if (atEnd_)
        return false;
    begin_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), stream_);
    if (end_ == 0)
        atEnd_ = true;
    if (!started_) {
        // fread returns short only at the end of the input or on an error,
        // so a mark at the start of the stream is whole in the first fill
        // (of at least kSmallestBuffer bytes).
        started_ = true;
        if (StartsWithByteOrderMark(std::string_view(buffer_.data(), end_))) {
            begin_ = kByteOrderMarkSize;
            skippedByteOrderMark_ = true;
        }
    }
    return begin_ != end_;
}

bool DelimitedReader::Next(DelimitedRecord& record)
{
    record.bytes.clear();
    record.lineBreaks = 0;
    record.fieldCount = 0;
    record.hasField = false;
    record.fieldBegin = 0;
    record.fieldEnd = 0;
    record.unclosedQuote = false;

    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    State state = State::FieldStart;
    auto endField = [&](std::size_t at) {
        if (record.fieldCount == field_) {
            record.fieldEnd = at;
            record.hasField = true;
        }
        ++record.fieldCount;
    };
    bool any = false;
    for (;;) {
        if (begin_ == end_ && !Fill()) {
            if (!any)
                return false;
            record.unclosedQuote = state == State::Quoted;
            endField(record.bytes.size());
            record.lineEnd = record.bytes.size();
            return true;
        }
        any = true;
        const std::size_t start = begin_;
        const char* data = buffer_.data();
        // Buffer byte i is record byte offset + i (modulo 2^64).
        const std::size_t offset = record.bytes.size() - start;
        for (std::size_t i = start; i < end_; ++i) {
            const char c = data[i];
            if (state == State::Quoted) {
                if (c == '"')
                    state = State::QuoteInQuoted;
                else if (c == '\n')
                    ++record.lineBreaks;
                continue;
            }
            if (c == delimiter_) {
                endField(offset + i);
                if (record.fieldCount == field_)
                    record.fieldBegin = offset + i + 1;
                state = State::FieldStart;
            } else if (c == '\n') {
                ++record.lineBreaks;
                record.bytes.append(data + start, i + 1 - start);
                begin_ = i + 1;
                const std::size_t at = offset + i;
                record.lineEnd = at > 0 && record.bytes[at - 1] == '\r' ? at - 1 : at;
                endField(record.lineEnd);
                return true;
            } else if (c == '"' && (state == State::FieldStart || state == State::QuoteInQuoted)) {
                // An opening quote, or the second of a doubled one.
                state = State::Quoted;
            } else {
                state = State::Unquoted;
            }
        }
        record.bytes.append(data + start, end_ - start);
        begin_ = end_;
    }
}

void FieldValue(std::string_view field, std::string& value)
{
    if (field.empty() || field.front() != '"') {
        value.assign(field);
        return;
    }
    value.clear();
    std::size_t i = 1;
    for (; i < field.size(); ++i) {
        if (field[i] == '"') {
            if (i + 1 < field.size() && field[i + 1] == '"') {
                value += '"';
                ++i;
                continue;
            }
            ++i;
            break;
        }
        value += field[i];
    }
    value.append(field.substr(i));
}

void AppendField(std::string& out, std::string_view value, char delimiter)
{
    const char special[] = {delimiter, '"', '\n', '\r', '\0'};
    if (value.find_first_of(std::string_view(special, 4)) == std::string_view::npos) {
        out.append(value);
        return;
    }
    out += '"';
    for (const char c : value) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace zelk::cli
