/*
 * Rewrites text so that control bytes, broken UTF-8 and invisible characters show as ASCII
 * escapes. One pass takes printable ASCII by the run, escapes control bytes, and hands any byte
 * from 0x80 up to DecodeUtf8, whose answer decides between copying the sequence and escaping it.
 * Nothing is kept between calls, so a character split over two calls comes out as byte escapes in
 * both.
 */
#include "cli/terminal_text.h"

#include <cstdint>

namespace zelk::cli {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendByteEscape(std::string& out, unsigned char byte)
{
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

void AppendCodePointEscape(std::string& out, std::uint32_t codePoint)
{
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(codePoint >> shift) & 0xF];
}

bool IsInvisibleFormatCharacter(std::uint32_t c)
{
    return (c >= 0x80 && c <= 0x9F)                      // C1 controls (U+009B is a CSI)
           || c == 0x061C                                // Arabic letter mark
           || (c >= 0x200B && c <= 0x200F)               // zero-width characters, LRM, RLM
           || (c >= 0x2028 && c <= 0x202E)               // line and paragraph separators, embeddings, overrides
           || (c >= 0x2060 && c <= 0x2064)               // word joiner, invisible operators
           || (c >= 0x2066 && c <= 0x2069)               // isolates
           || c == 0xFEFF;                               // byte-order mark, zero-width no-break space
}

// The length of the well-formed UTF-8 sequence at text[i] and its code
// point, or 0 when the byte there starts none.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, std::uint32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length;
    std::uint32_t lowest;
    // C0 and C1 could only begin overlong forms of ASCII, and leads above F4 only code points past
    // U+10FFFF, so they start no sequence.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, lowest = 0x80, codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, lowest = 0x800, codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, lowest = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() - i < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The lead byte alone does not rule out overlong forms: E0 80 AF adds up to 0x2F, below the
    // 0x800 that three bytes must reach, and is refused.
    if (codePoint < lowest || codePoint > 0x10FFFF || surrogate)
        return 0;
    return length;
}

}  // namespace

std::string EscapeControlCharacters(std::string_view text)
{
    std::string out;
    AppendEscapingControlCharacters(text, out);
    return out;
}

void AppendEscapingControlCharacters(std::string_view text, std::string& out)
{
    out.reserve(out.size() + text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            // Printable ASCII, most of any message: the whole run at once.
            std::size_t end = i + 1;
            while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x20
                   && static_cast<unsigned char>(text[end]) < 0x7F)
                ++end;
            out.append(text.substr(i, end - i));
            i = end;
        } else if (byte == '\t' || byte == '\n' || byte == '\r') {
            out += '\\';
            out += byte == '\t' ? 't' : byte == '\n' ? 'n' : 'r';
            ++i;
        } else if (byte < 0x80) {
            AppendByteEscape(out, byte);  // C0 and DEL
            ++i;
        } else {
            std::uint32_t codePoint = 0;
            const std::size_t length = DecodeUtf8(text, i, codePoint);
            if (length == 0) {
                // Just one byte is passed over, so that a good character right after a broken
                // sequence survives: E2 followed by 41 gives \xe2 and then A.
                AppendByteEscape(out, byte);
                ++i;
            } else if (IsInvisibleFormatCharacter(codePoint)) {
                AppendCodePointEscape(out, codePoint);
                i += length;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
        }
    }
}

}  // namespace zelk::cli
