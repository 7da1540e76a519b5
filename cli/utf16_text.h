#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelk::cli {

// Text in UTF-16, as a spreadsheet's "Unicode text" export writes it: the
// input is read as UTF-8 and the output written back in the same encoding.
enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

// The encoding that a stream's first bytes announce with a UTF-16
// byte-order mark, or UTF-8.
TextEncoding EncodingOfByteOrderMark(std::string_view start);

// UTF-16 to UTF-8 a block at a time: a code unit or a surrogate pair cut
// by the end of a block is completed by the next. An unpaired surrogate,
// and an odd byte at the end of the input, become U+FFFD.
class Utf16Decoder {
public:
    explicit Utf16Decoder(bool bigEndian) : bigEndian_(bigEndian) {}

    // Appends to `out` what `bytes` completes; `last` at the end of the
    // input.
    void Decode(std::string_view bytes, bool last, std::string& out);

private:
    bool bigEndian_;
    unsigned char pending_[3] = {};
    std::size_t pendingCount_ = 0;
};

// Appends the UTF-8 `text` to `out` in UTF-16; a byte that is not UTF-8
// becomes U+FFFD.
void AppendAsUtf16(std::string_view text, bool bigEndian, std::string& out);

}  // namespace zelk::cli
