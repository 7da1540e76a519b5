#include "cli/delimited_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zelk::cli {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// Whether any of the eight bytes of `word` is `byte`: (v - 0x01..) & ~v &
// 0x80.. is non-zero exactly when some byte of v is zero, the lowest zero
// byte borrowing first (a wrong flag can only stand above a true one).
bool HoldsByte(std::uint64_t word, char byte)
{
    const std::uint64_t v = word ^ (kOnes * static_cast<unsigned char>(byte));
    return ((v - kOnes) & ~v & kHighBits) != 0;
}

}  // namespace

bool StartsWithByteOrderMark(std::string_view bytes)
{
    return bytes.starts_with("\xEF\xBB\xBF");
}

DelimitedReader::DelimitedReader(std::FILE* stream, char delimiter, std::size_t field, std::size_t bufferSize)
    : stream_(stream), delimiter_(delimiter), field_(field), buffer_(std::max(bufferSize, kSmallestBuffer))
{
    special_[static_cast<unsigned char>(delimiter)] = true;
    special_[static_cast<unsigned char>('\n')] = true;
    special_[static_cast<unsigned char>('"')] = true;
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
    record.storage.clear();
    record.fieldCount = 0;
    record.hasField = false;
    record.fieldBegin = 0;
    record.fieldEnd = 0;
    record.unclosedQuote = false;

    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    State state = State::FieldStart;
    // In locals: a store through the record could, for all the compiler
    // knows, change the reader's own members, which it would then read back
    // for every byte.
    std::size_t lineBreaks = 0;
    std::size_t fieldCount = 0;
    const std::size_t wanted = field_;
    const char delimiter = delimiter_;
    auto endField = [&](std::size_t at) {
        if (fieldCount == wanted) {
            record.fieldEnd = at;
            record.hasField = true;
        }
        ++fieldCount;
    };
    bool any = false;
    for (;;) {
        if (begin_ == end_ && !Fill()) {
            if (!any)
                return false;
            record.unclosedQuote = state == State::Quoted;
            record.bytes = record.storage;
            endField(record.bytes.size());
            record.lineEnd = record.bytes.size();
            record.lineBreaks = lineBreaks;
            record.fieldCount = fieldCount;
            return true;
        }
        any = true;
        const char* const data = buffer_.data();
        const char* const start = data + begin_;
        const char* const end = data + end_;
        // Buffer byte i is record byte offset + i (modulo 2^64).
        const std::size_t offset = record.storage.size() - begin_;
        for (const char* p = start;; ++p) {
            // Ordinary bytes are skipped in a tight loop; they put an
            // unquoted field's state, or that after a closing quote, to
            // Unquoted, and leave a quoted field's as it is.
            const char* const from = p;
            // Eight bytes at a time while none is special, then one by one.
            while (end - p >= 8) {
                std::uint64_t word;
                std::memcpy(&word, p, sizeof word);
                if (HoldsByte(word, delimiter) || HoldsByte(word, '\n') || HoldsByte(word, '"'))
                    break;
                p += 8;
            }
            while (p != end && !special_[static_cast<unsigned char>(*p)])
                ++p;
            if (p != from && state != State::Quoted)
                state = State::Unquoted;
            if (p == end)
                break;
            const char c = *p;
            const auto at = offset + static_cast<std::size_t>(p - data);
            if (state == State::Quoted) {
                if (c == '"')
                    state = State::QuoteInQuoted;
                else if (c == '\n')
                    ++lineBreaks;
            } else if (c == delimiter) {
                endField(at);
                if (fieldCount == wanted)
                    record.fieldBegin = at + 1;
                state = State::FieldStart;
            } else if (c == '\n') {
                // A record within one buffer is not copied.
                const std::string_view rest(start, static_cast<std::size_t>(p + 1 - start));
                if (record.storage.empty()) {
                    record.bytes = rest;
                } else {
                    record.storage.append(rest);
                    record.bytes = record.storage;
                }
                begin_ = static_cast<std::size_t>(p + 1 - data);
                record.lineEnd = at > 0 && record.bytes[at - 1] == '\r' ? at - 1 : at;
                endField(record.lineEnd);
                record.lineBreaks = lineBreaks + 1;
                record.fieldCount = fieldCount;
                return true;
            } else {
                // A quote: an opening one, the second of a doubled one, or
                // an ordinary byte inside an unquoted field.
                state = state == State::Unquoted ? State::Unquoted : State::Quoted;
            }
        }
        record.storage.append(start, static_cast<std::size_t>(end - start));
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
    for (;;) {
        const std::size_t quote = field.find('"', i);
        value.append(field.substr(i, quote - i));
        if (quote == std::string_view::npos)
            return;  // the input ended inside the quotes
        if (quote + 1 < field.size() && field[quote + 1] == '"') {
            value += '"';
            i = quote + 2;
            continue;
        }
        // Bytes after the closing quote belong to the field as they are.
        value.append(field.substr(quote + 1));
        return;
    }
}

void AppendField(std::string& out, std::string_view value, char delimiter)
{
    const bool bare = std::none_of(value.begin(), value.end(), [delimiter](char c) {
        return c == delimiter || c == '"' || c == '\n' || c == '\r';
    });
    if (bare) {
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
