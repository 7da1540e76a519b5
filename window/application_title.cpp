/*
 * Cuts an executable's path down to a bare name, then rebuilds that name one character at a time.
 * ApplicationTitleFromPath advances by the byte count DecodeUtf8 reports, which is at least 1, so
 * the loop ends on malformed input too. Case mapping therefore sees whole code points, not bytes.
 */
#include "window/application_title.h"

#include "conversion/separators.h"

#include <cstddef>

namespace zelk {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The character that begins at `text[i]`, and how many bytes it takes; an
// invalid, overlong or truncated sequence is one U+FFFD for its first byte.
char32_t DecodeUtf8(std::string_view text, std::size_t i, std::size_t& length)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    length = 1;
    if (lead < 0x80)
        return lead;
    std::size_t count = 0;
    char32_t character = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        count = 1;
        character = lead & 0x1Fu;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 2;
        character = lead & 0x0Fu;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 3;
        character = lead & 0x07u;
        least = 0x10000;
    } else {
        return kReplacement;
    }
    // The last continuation byte sits at i + count, so this keeps the loop below inside the text:
    // lead byte 0xE2 at index 3 of a 5-byte name needs index 5 and is refused.
    if (i + count >= text.size())
        return kReplacement;
    for (std::size_t k = 1; k <= count; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return kReplacement;
        character = (character << 6) | (byte(i + k) & 0x3F);
    }
    // The least value catches overlong forms: C0 AF decodes to 0x2F, below 0x80.
    if (character < least || character > 0x10FFFF || (character >= 0xD800 && character < 0xE000))
        return kReplacement;
    length = count + 1;
    return character;
}

}  // namespace

std::string ApplicationTitleFromPath(std::string_view path, PathSyntax syntax, const LowerCase& lowerCase)
{
    const std::string_view separators = syntax == PathSyntax::Windows ? std::string_view("\\/") : std::string_view("/");
    std::string_view name = path;
    if (const auto slash = name.find_last_of(separators); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    // Directories go first, so a full stop in a folder name cannot end the title. A name that
    // begins with a full stop gives an empty title.
    if (const auto stop = name.find('.'); stop != std::string_view::npos)
        name = name.substr(0, stop);

    std::string title;
    title.reserve(name.size());
    for (std::size_t i = 0, length = 0; i < name.size(); i += length) {
        const char32_t character = DecodeUtf8(name, i, length);
        title += EncodeUtf8(i == 0 ? character : lowerCase(character));
    }
    return title;
}

}  // namespace zelk
