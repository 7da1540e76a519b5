/*
 * Settles which decimal and thousands separators apply, starting from the texts a locale supplies,
 * and holds the pair in use for the whole process. A candidate is accepted by counting its
 * characters with a strict UTF-8 decoder, so malformed bytes fail the same test as an empty or
 * longer text. The decimal is settled first, because the thousands candidates are compared with
 * it. Putting the resulting pair in use is a separate step, left to the caller.
 */
#include "conversion/separators.h"

namespace zelk {

namespace {

Separators g_current;

}  // namespace

int Utf8Length(std::string_view text)
{
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length;
        char32_t minimum;
        if (lead < 0x80) {
            length = 1;
            minimum = 0;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            minimum = 0x10000;
        } else {
            // A continuation byte (80..BF) or F8..FF cannot start a character.
            return -1;
        }
        // Must come before the loop below, which reads length - 1 bytes after the lead.
        if (i + length > text.size())
            return -1;
        // The shifted mask keeps the lead byte's payload bits: for E2 80 AF it is 0x7F >> 3 =
        // 0x0F, so code goes 0x2, 0x80, 0x202F.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return -1;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return -1;
        i += length;
    }
    return count;
}

std::string EncodeUtf8(char32_t character)
{
    std::string text;
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (character >> 18));
        text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
    return text;
}

Separators SeparatorsFromLocaleTexts(std::string_view decimal, std::string_view thousands,
                                     std::string_view monetaryThousands)
{
    Separators result;
    if (Utf8Length(decimal) == 1)
        result.decimal = decimal;
    // Reads the decimal settled above: if that is ",", a "," offered for thousands is refused and
    // the next candidate gets its turn.
    const auto usable = [&result](std::string_view separator) {
        return Utf8Length(separator) == 1 && separator != result.decimal;
    };
    if (usable(thousands))
        result.thousands = thousands;
    else if (usable(monetaryThousands))
        result.thousands = monetaryThousands;
    else
        result.thousands = ConventionalThousandsSeparator(result.decimal);
    return result;
}

std::string ConventionalThousandsSeparator(std::string_view decimal)
{
    // The result differs from `decimal` whatever that is, so the fallback needs no usable() test.
    return decimal == "," ? "." : ",";
}

const Separators& CurrentSeparators()
{
    // The reference is to the shared object itself, so a caller that keeps it sees later
    // replacements.
    return g_current;
}

void SetCurrentSeparators(const Separators& separators)
{
    g_current = separators;
}

}  // namespace zelk
