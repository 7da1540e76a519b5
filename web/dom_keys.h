#pragma once

#include "window/field_key.h"
#include "window/window_commands.h"

#include <optional>
#include <string_view>

namespace zelk::web {

// A DOM key event as the portable code sees it. `key` is KeyboardEvent.key
// (the character typed, or the key's name), `code` KeyboardEvent.code (the
// key's place, which names a letter by its place on a Latin layout).
struct DomKey {
    std::string_view key;
    std::string_view code;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false;
};

FieldKey FieldKeyOf(const DomKey& key);
// The window's key chord of the event, none for a key the window has no
// command on.
std::optional<KeyChord> KeyChordOf(const DomKey& key);
// The text a key types: KeyboardEvent.key when it is one character (not a
// key's name such as "Enter" or "Unidentified").
std::optional<std::string_view> TypedText(const DomKey& key);

}  // namespace zelk::web
