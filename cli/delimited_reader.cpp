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

DelimitedReader::DelimitedReader(std::FILE* stream, char delimiter, std::size_t field, std::size_t bufferSize)
    : input_(stream, bufferSize), delimiter_(delimiter), field_(field)
{
    special_[static_cast<unsigned char>(delimiter)] = true;
    special_[static_cast<unsigned char>('\n')] = true;
    special_[static_cast<unsigned char>('"')] = true;
}

namespace {

// The start of a long wanted field that is kept, for the message: more
// than kQuotedCharacters characters of four bytes.
constexpr std::size_t kKeptFieldStart = 256;

std::size_t CountCharacters(std::string_view bytes)
{
    std::size_t characters = 0;
    for (const char c : bytes)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return characters;
}

}  // namespace

void DelimitedReader::EndPiece(DelimitedRecord& record)
{
    // A CR at the end may start the line end: it goes with the next piece.
    std::string_view bytes = record.storage;
    if (bytes.ends_with('\r')) {
        bytes.remove_suffix(1);
        carried_ = "\r";
    }
    record.bytes = bytes;
    record.lineEnd = bytes.size();
    record.complete = false;
}

void DelimitedReader::CutLongField(DelimitedRecord& record)
{
    const std::size_t keep = record.fieldBegin + kKeptFieldStart;
    record.cutCharacters += CountCharacters(std::string_view(record.storage).substr(keep));
    record.storage.resize(keep);
}

bool DelimitedReader::Next(DelimitedRecord& record)
{
    record.storage.swap(carried_);
    carried_.clear();
    record.fieldCount = 0;
    record.hasField = false;
    record.fieldBegin = 0;
    record.fieldEnd = 0;
    record.unclosedQuote = false;
    record.complete = true;
    record.cutCharacters = 0;

    // In locals: a store through the record could, for all the compiler
    // knows, change the reader's own members, which it would then read back
    // for every byte.
    const bool continuing = inRecord_;
    State state = continuing ? state_ : State::FieldStart;
    std::size_t fieldCount = continuing ? fieldCount_ : 0;
    std::size_t lineBreaks = 0;
    const std::size_t wanted = field_;
    const char delimiter = delimiter_;
    auto endField = [&](std::size_t at) {
        if (fieldCount == wanted) {
            record.fieldEnd = at;
            record.hasField = true;
        }
        ++fieldCount;
    };
    auto endRecord = [&] {
        record.lineBreaks = lineBreaks;
        record.fieldCount = fieldCount;
        inRecord_ = false;
        return true;
    };
    bool any = continuing;
    for (;;) {
        if (input_.Unread().empty() && !input_.Fill()) {
            if (!any)
                return false;
            record.unclosedQuote = state == State::Quoted;
            record.bytes = record.storage;
            endField(record.bytes.size());
            record.lineEnd = record.bytes.size();
            return endRecord();
        }
        any = true;
        inRecord_ = true;
        const std::string_view unread = input_.Unread();
        const char* const start = unread.data();
        const char* const end = start + unread.size();
        // The byte at p is record byte offset + (p - start).
        const std::size_t offset = record.storage.size();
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
            const auto at = offset + static_cast<std::size_t>(p - start);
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
                input_.Consume(rest.size());
                record.lineEnd = at > 0 && record.bytes[at - 1] == '\r' ? at - 1 : at;
                endField(record.lineEnd);
                ++lineBreaks;
                return endRecord();
            } else {
                // A quote: an opening one, the second of a doubled one, or
                // an ordinary byte inside an unquoted field.
                state = state == State::Unquoted ? State::Unquoted : State::Quoted;
            }
        }
        record.storage.append(unread);
        input_.Consume(unread.size());
        if (fieldCount == wanted) {
            if (record.storage.size() - record.fieldBegin > kLongestField)
                CutLongField(record);
        } else if (record.storage.size() > kLongestPiece) {
            state_ = state;
            fieldCount_ = fieldCount;
            record.lineBreaks = lineBreaks;
            record.fieldCount = fieldCount;
            EndPiece(record);
            return true;
        }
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
