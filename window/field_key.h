#pragma once

#include <string>

namespace zelk {

// A key press as the amount field sees it, the same on every platform: each
// face turns its own key event (a Qt::Key, a virtual-key code, a DOM key)
// into one of these, and the field's controller decides what it means.
struct FieldKey {
    enum class Code {
        Other,  // any key that is none of those below: it types its text, if any
        Backspace,
        Delete,
        Insert,
        Return,  // Enter, on the main block or the keypad
        Escape,
        Tab,
        Left,
        Right,
        Up,
        Down,
        Home,
        End,
        Copy,  // the keyboards' own Copy, Cut and Paste keys
        Cut,
        Paste,
        KeypadDecimal,  // the keypad's decimal key, whatever character the layout gives it
        Letter,         // a letter key A to Z, by its position on a Latin layout: see `letter`
    };

    Code code = Code::Other;
    // 'A' to 'Z' for Code::Letter.
    char letter = 0;
    bool shift = false;
    bool control = false;
    // Alt or Meta. Together with Ctrl it is AltGr on some systems, which
    // types characters.
    bool alt = false;
};

}  // namespace zelk
