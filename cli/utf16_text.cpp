/*
 * Converts UTF-16 of either byte order to UTF-8 and back, and recognises the UTF-16 byte-order
 * marks. Decode takes a stream in blocks: bytes that one call cannot finish wait in pending_ and
 * are read ahead of the next block, so the calls must follow the stream's order and the final one
 * must set `last`. AppendAsUtf16 keeps nothing between calls and needs whole characters in each.
 */
#include "cli/utf16_text.h"

#include <cstdint>

namespace zelk::cli {

namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

void AppendUtf8(std::uint32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC.
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendUnit(std::uint32_t unit, bool bigEndian, std::string& out)
{
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

bool IsHighSurrogate(std::uint32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(std::uint32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

TextEncoding EncodingOfByteOrderMark(std::string_view start)
{
    if (start.starts_with("\xFF\xFE"))
        return TextEncoding::Utf16LittleEndian;
    if (start.starts_with("\xFE\xFF"))
        return TextEncoding::Utf16BigEndian;
    return TextEncoding::Utf8;
}

void Utf16Decoder::Decode(std::string_view bytes, bool last, std::string& out)
{
    std::size_t i = 0;
    // Positions run over the kept bytes and then the block as if they were one text, so a unit cut
    // between blocks needs no case of its own.
    auto byteAt = [&](std::size_t k) {
        return k < pendingCount_ ? pending_[k] : static_cast<unsigned char>(bytes[k - pendingCount_]);
    };
    const std::size_t total = pendingCount_ + bytes.size();
    auto unitAt = [&](std::size_t k) -> std::uint32_t {
        const std::uint32_t first = byteAt(k);
        const std::uint32_t second = byteAt(k + 1);
        return bigEndian_ ? first << 8 | second : second << 8 | first;
    };
    while (total - i >= 2) {
        const std::uint32_t unit = unitAt(i);
        if (IsHighSurrogate(unit)) {
            if (total - i < 4 && !last)
                break;  // its pair may come with the next block
            if (total - i >= 4 && IsLowSurrogate(unitAt(i + 2))) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
                AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00), out);
                i += 4;
                continue;
            }
            // Only this unit is used up; the one after it is decoded on its own.
            AppendUtf8(kReplacement, out);
        } else if (IsLowSurrogate(unit)) {
            AppendUtf8(kReplacement, out);
        } else {
            AppendUtf8(unit, out);
        }
        i += 2;
    }
    // At most three bytes remain: a high surrogate and half of the next unit. They are gathered
    // before pendingCount_ changes, because byteAt depends on it.
    unsigned char rest[3];
    const std::size_t restCount = total - i;
    for (std::size_t k = 0; k < restCount; ++k)
        rest[k] = byteAt(i + k);
    pendingCount_ = restCount;
    for (std::size_t k = 0; k < restCount; ++k)
        pending_[k] = rest[k];
    // With `last` set the loop leaves at most one byte, so one replacement covers it.
    if (last && pendingCount_ > 0) {
        AppendUtf8(kReplacement, out);
        pendingCount_ = 0;
    }
}

void AppendAsUtf16(std::string_view text, bool bigEndian, std::string& out)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4                  ? 4
                                                                             : 0;
        std::uint32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length != 0 && text.size() - i >= length;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = c << 6 | (next & 0x3F);
        }
        // The lowest code point for each length, to refuse overlong forms; length 0 is already
        // invalid and never looked up.
        static constexpr std::uint32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && c >= kLowest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        if (!valid) {
            c = kReplacement;
            // Each bad byte is replaced separately: a three-byte character cut after its second
            // byte gives two U+FFFD.
            length = 1;
        }
        if (c >= 0x10000) {
            // The reverse of the sum in Decode: U+1F600 leaves 0xF600, which splits into D83D and
            // DE00.
            AppendUnit(0xD800 + ((c - 0x10000) >> 10), bigEndian, out);
            AppendUnit(0xDC00 + ((c - 0x10000) & 0x3FF), bigEndian, out);
        } else {
            AppendUnit(c, bigEndian, out);
        }
        i += length;
    }
}

}  // namespace zelk::cli
