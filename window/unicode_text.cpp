/*
 * Converts text between UTF-8 and code points and translates positions between characters and
 * UTF-16 units. Both conversions put U+FFFD in place of what is not a valid character, and both
 * position functions walk from the start, adding up Utf16Units.
 */
#include "window/unicode_text.h"

#include "conversion/separators.h"

namespace zelk {

std::u32string Utf32FromUtf8(std::string_view text)
{
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (lead >= 0xC0 && lead < 0xE0)
            length = 2;
        else if (lead >= 0xE0 && lead < 0xF0)
            length = 3;
        else if (lead >= 0xF0 && lead < 0xF8)
            length = 4;
        // Utf8Length checks the continuation bytes, overlong forms and the
        // range; whatever it refuses is one replacement character per byte.
        if (lead >= 0x80 && (i + length > text.size() || Utf8Length(text.substr(i, length)) != 1)) {
            // Only one byte is skipped, so a valid character right after a truncated sequence is
            // still decoded.
            result.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: for E2 82 AC, length 3 gives 0x0F, so code
        // is 2, then 0x82, then 0x20AC.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        result.push_back(code);
        i += length;
    }
    return result;
}

std::string Utf8FromUtf32(std::u32string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char32_t character : text) {
        // Surrogates and values above 0x10FFFF have no UTF-8 form, so they are replaced before
        // encoding.
        const bool valid = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
        result += EncodeUtf8(valid ? character : U'\uFFFD');
    }
    return result;
}

namespace {

int Utf16Units(char32_t character)
{
    return character > 0xFFFF ? 2 : 1;
}

}  // namespace

int Utf16Offset(std::u32string_view text, int characters)
{
    int units = 0;
    for (int i = 0; i < characters && i < static_cast<int>(text.size()); ++i)
        units += Utf16Units(text[static_cast<std::size_t>(i)]);
    return units;
}

int CharacterOffset(std::u32string_view text, int utf16Units)
{
    int position = 0;
    // Stops after the character that reaches the offset: with U+1F600 alone, offset 1 gives
    // position 1. Zero or less gives 0.
    for (int units = 0; units < utf16Units && position < static_cast<int>(text.size()); ++position)
        units += Utf16Units(text[static_cast<std::size_t>(position)]);
    return position;
}

}  // namespace zelk
