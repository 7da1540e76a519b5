#include "cli/delimited_reader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace zelk::cli {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

constexpr std::uint64_t kLowBits = ~kHighBits;

// The high bit of each byte of `word` that is not zero: adding 0x7F to the
// low seven bits carries into the high bit unless they are all clear, so no
// byte disturbs another.
std::uint64_t NonZeroBytes(std::uint64_t word)
{
    return (((word & kLowBits) + kLowBits) | word) & kHighBits;
}

// The high bit of each byte of `word` that is the delimiter, "\n" or '"'.
std::uint64_t SpecialBytes(std::uint64_t word, char delimiter)
{
    const std::uint64_t delimiters = NonZeroBytes(word ^ (kOnes * static_cast<unsigned char>(delimiter)));
    const std::uint64_t lineFeeds = NonZeroBytes(word ^ (kOnes * '\n'));
    const std::uint64_t quotes = NonZeroBytes(word ^ (kOnes * '"'));
    return (delimiters & lineFeeds & quotes) ^ kHighBits;
}

#ifdef __SSE2__
// The same for sixteen bytes, a bit for each (bit i for byte i).
class SpecialBytesFinder {
public:
    explicit SpecialBytesFinder(char delimiter)
        : delimiter_(_mm_set1_epi8(delimiter)), lineFeed_(_mm_set1_epi8('\n')), quote_(_mm_set1_epi8('"'))
    {
    }
    unsigned In(const char* bytes) const
    {
        __m128i block;
        std::memcpy(&block, bytes, sizeof block);
        const __m128i delimiters = _mm_cmpeq_epi8(block, delimiter_);
        const __m128i lineFeeds = _mm_cmpeq_epi8(block, lineFeed_);
        const __m128i special = _mm_or_si128(_mm_or_si128(delimiters, lineFeeds), _mm_cmpeq_epi8(block, quote_));
        return static_cast<unsigned>(_mm_movemask_epi8(special));
    }

private:
    __m128i delimiter_;
    __m128i lineFeed_;
    __m128i quote_;
};
#endif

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
    // Mostly nothing is carried: then no swap of the two strings.
    if (carried_.empty()) {
        record.storage.clear();
    } else {
        record.storage.swap(carried_);
        carried_.clear();
    }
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
        // The byte after the last special one: ordinary bytes before a
        // special one (or the end of the block) put an unquoted field's
        // state, or that after a closing quote, to Unquoted, and leave a
        // quoted field's as it is.
        const char* next = start;
        // One special byte; true when it ends the record.
        auto special = [&](const char* p) {
            if (p != next && state != State::Quoted)
                state = State::Unquoted;
            next = p + 1;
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
                return true;
            } else {
                // A quote: an opening one, the second of a doubled one, or
                // an ordinary byte inside an unquoted field.
                state = state == State::Unquoted ? State::Unquoted : State::Quoted;
            }
            return false;
        };
        const char* p = start;
#ifdef __SSE2__
        // Sixteen bytes at a time: the special ones found together, then
        // taken in order, the lowest first.
        const SpecialBytesFinder finder(delimiter);
        for (; end - p >= 16; p += 16) {
            for (unsigned found = finder.In(p); found != 0; found &= found - 1) {
                if (special(p + std::countr_zero(found)))
                    return endRecord();
            }
        }
#endif
        if constexpr (std::endian::native == std::endian::little) {
            // Eight bytes at a time: the special ones found together, then
            // taken in order, the lowest byte first.
            for (; end - p >= 8; p += 8) {
                std::uint64_t word;
                std::memcpy(&word, p, sizeof word);
                for (std::uint64_t found = SpecialBytes(word, delimiter); found != 0; found &= found - 1) {
                    if (special(p + std::countr_zero(found) / 8))
                        return endRecord();
                }
            }
        }
        for (; p != end; ++p) {
            if (special_[static_cast<unsigned char>(*p)] && special(p))
                return endRecord();
        }
        if (end != next && state != State::Quoted)
            state = State::Unquoted;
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
    // Cleared and appended rather than assigned: the general assignment,
    // which allows for a source inside the string itself, costs more.
    value.clear();
    if (field.empty() || field.front() != '"') {
        value.append(field);
        return;
    }
    // Most quoted fields hold no quote: their value at once.
    if (field.size() >= 2 && field.back() == '"' && field.find('"', 1) == field.size() - 1) {
        value.append(field.substr(1, field.size() - 2));
        return;
    }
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

namespace {

// Whether `value` holds the delimiter, a quote or a line break: eight bytes
// at a time while they last.
bool NeedsQuotes(std::string_view value, char delimiter)
{
    std::size_t i = 0;
    for (; value.size() - i >= 8; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, value.data() + i, sizeof word);
        const std::uint64_t carriageReturns = NonZeroBytes(word ^ (kOnes * '\r'));
        if ((SpecialBytes(word, delimiter) | (carriageReturns ^ kHighBits)) != 0)
            return true;
    }
    return std::any_of(value.begin() + static_cast<std::ptrdiff_t>(i), value.end(), [delimiter](char c) {
        return c == delimiter || c == '"' || c == '\n' || c == '\r';
    });
}

}  // namespace

void AppendField(std::string& out, std::string_view value, char delimiter)
{
    const bool bare = !NeedsQuotes(value, delimiter);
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
