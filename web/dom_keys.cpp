/*
 * Translates a browser key event into what the portable code understands: an editing key for a
 * field, a command chord for the window, or typed text. The three functions are independent and
 * keep no state, so one event can be put to each of them. Letters are recognised by the key's
 * place, the other keys mostly by name.
 */
#include "web/dom_keys.h"

#include "window/unicode_text.h"

#include <array>
#include <utility>

namespace zelk::web {

namespace {

using Code = FieldKey::Code;

// Named keys by KeyboardEvent.key; Enter and the keypad's Enter alike.
constexpr std::array<std::pair<std::string_view, Code>, 16> kNamedKeys{{
    {"Backspace", Code::Backspace},
    {"Delete", Code::Delete},
    {"Insert", Code::Insert},
    {"Enter", Code::Return},
    {"Escape", Code::Escape},
    {"Tab", Code::Tab},
    {"ArrowLeft", Code::Left},
    {"ArrowRight", Code::Right},
    {"ArrowUp", Code::Up},
    {"ArrowDown", Code::Down},
    {"Home", Code::Home},
    {"End", Code::End},
    {"Copy", Code::Copy},
    {"Cut", Code::Cut},
    {"Paste", Code::Paste},
    {"Clear", Code::Other},
}};

// The length is tested first, which makes reading code[3] valid.
bool IsLetterCode(std::string_view code)
{
    return code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z';
}

}  // namespace

// The first match wins: keypad decimal, then named key, then letter. A Cyrillic "с" typed on KeyC
// gives Letter with 'C', so letter shortcuts do not depend on the layout. A key that matches
// nothing keeps the default code but carries its modifiers.
FieldKey FieldKeyOf(const DomKey& key)
{
    FieldKey field;
    field.shift = key.shift;
    field.control = key.control;
    field.alt = key.alt || key.meta;
    // The keypad's decimal key by its place, whatever character the layout
    // gives it; with Num Lock off it is Delete, which its key name says.
    if ((key.code == "NumpadDecimal" || key.code == "NumpadComma") && key.key != "Delete") {
        field.code = Code::KeypadDecimal;
        return field;
    }
    for (const auto& [name, code] : kNamedKeys)
        if (key.key == name) {
            field.code = code;
            return field;
        }
    if (IsLetterCode(key.code)) {
        field.code = Code::Letter;
        field.letter = key.code[3];
    }
    return field;
}

std::optional<KeyChord> KeyChordOf(const DomKey& key)
{
    std::optional<Key> which;
    if (key.code == "KeyC")
        which = Key::C;
    else if (key.key == "ArrowDown")
        which = Key::Down;
    else if (key.key == "ArrowUp")
        which = Key::Up;
    else if (key.key == "F6")
        which = Key::F6;
    if (!which)
        return std::nullopt;
    // Alt and Meta set the same bit, so Ctrl+Meta+C equals Ctrl+Alt+C.
    unsigned modifiers = kNoModifiers;
    if (key.shift)
        modifiers |= kShift;
    if (key.control)
        modifiers |= kControl;
    if (key.alt || key.meta)
        modifiers |= kAlt;
    return KeyChord{*which, modifiers};
}

std::optional<std::string_view> TypedText(const DomKey& key)
{
    // Counts code points, not bytes: "é" is two bytes yet one character. The result is a view into
    // the event's own string and must not outlive it.
    if (key.key.empty() || Utf32FromUtf8(key.key).size() != 1)
        return std::nullopt;
    return key.key;
}

}  // namespace zelk::web
