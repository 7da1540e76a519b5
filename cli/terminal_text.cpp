/*
 * Copies text byte by byte, replacing control characters with visible hexadecimal escapes and
 * leaving other bytes, including the rest of UTF-8, as they are.
 */
#include "cli/terminal_text.h"

namespace zelk::cli {

namespace {

void AppendEscaped(std::string& out, unsigned char byte)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

}  // namespace

std::string EscapeControlCharacters(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because where char is signed, bytes from 0x80 up would be negative and count
        // as below 0x20.
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool c0 = byte < 0x20 && byte != '\t';
        // U+0080..U+009F are C2 80..C2 9F in UTF-8; U+009B is a CSI.
        const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80
                        && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (c0 || byte == 0x7F) {
            AppendEscaped(out, byte);
        } else if (c1) {
            AppendEscaped(out, byte);
            // Takes the second byte too, so C2 9B becomes \xc2\x9b.
            AppendEscaped(out, static_cast<unsigned char>(text[++i]));
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

}  // namespace zelk::cli
