"""The page as a face for the table of key and mouse sequences
(tests/key_sequences.py): its steps' xdotool keys and typed text become
DevTools key events, clicks become mouse events at the element's box, and
the clipboard is the browser's own, written through its API."""

import json

from chromium import wait_until
from key_sequences import expect_texts

FIELDS = ("nEdit1", "NEdit2")

# Modifier bits of Input.dispatchKeyEvent.
ALT, CTRL, META, SHIFT = 1, 2, 4, 8
MODIFIERS = {"alt": ALT, "ctrl": CTRL, "control": CTRL, "super": META, "shift": SHIFT}

# xdotool key names: (key, code, Windows virtual key code, location).
NAMED_KEYS = {
    "BackSpace": ("Backspace", "Backspace", 8, 0),
    "Tab": ("Tab", "Tab", 9, 0),
    "Return": ("Enter", "Enter", 13, 0),
    "Escape": ("Escape", "Escape", 27, 0),
    "Delete": ("Delete", "Delete", 46, 0),
    "Insert": ("Insert", "Insert", 45, 0),
    "Home": ("Home", "Home", 36, 0),
    "End": ("End", "End", 35, 0),
    "Left": ("ArrowLeft", "ArrowLeft", 37, 0),
    "Up": ("ArrowUp", "ArrowUp", 38, 0),
    "Right": ("ArrowRight", "ArrowRight", 39, 0),
    "Down": ("ArrowDown", "ArrowDown", 40, 0),
    "F6": ("F6", "F6", 117, 0),
    "space": (" ", "Space", 32, 0),
    "KP_Decimal": (".", "NumpadDecimal", 110, 3),
}
# A character's key on a US keyboard: code and virtual key code.
CHARACTER_KEYS = {",": ("Comma", 188), ".": ("Period", 190), " ": ("Space", 32), "-": ("Minus", 189)}


# The field menu's English mnemonics, as the table gives them.
ENGLISH_MNEMONICS = {"u": "Undo", "t": "Cut", "c": "Copy", "p": "Paste", "d": "Delete", "a": "SelectAll"}

# The characters that keys other than printing ones send: a button is
# pressed by Return's keypress, as in a browser window.
KEY_TEXTS = {"Enter": "\r"}


def key_of(name):
    """(key, code, virtual key code, location, text) of an xdotool key name."""
    if name in NAMED_KEYS:
        key, code, vk, location = NAMED_KEYS[name]
        text = key if len(key) == 1 else KEY_TEXTS.get(key, "")
        return key, code, vk, location, text
    if len(name) == 1:
        if name.isdigit():
            return name, f"Digit{name}", ord(name), 0, name
        if name.isalpha():
            return name, f"Key{name.upper()}", ord(name.upper()), 0, name
        if name in CHARACTER_KEYS:
            code, vk = CHARACTER_KEYS[name]
            return name, code, vk, 0, name
    raise ValueError(f"no key for {name!r}")


class WebFace:
    """A page that is ready to type, driven as a person would."""

    def __init__(self, page):
        self.page = page
        self.mouse_time = 0.0

    # --- reading ------------------------------------------------------------

    def text(self, name):
        prop = "value" if name in FIELDS else "textContent"
        return self.page.evaluate(f"document.getElementById({json.dumps(name)}).{prop}")

    def texts(self, names):
        return {name: self.text(name) for name in names}

    def wait_for_text(self, name, text):
        wait_until(lambda: self.text(name) == text, f"{name} showing {text!r}")

    def expect(self, test, expected):
        expect_texts(self, test, expected, wait_until)

    # --- the mouse ----------------------------------------------------------

    def click(self, name, where="middle", button="left"):
        left, top, width, height = self.page.box(name)
        if width <= 0 or height <= 0:
            raise AssertionError(f"#{name} has no box to click: {width} x {height}")
        x = {"middle": left + width / 2, "left": left + 4, "end": left + width - 4}[where]
        y = top + height / 2
        self.page.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind in ("mousePressed", "mouseReleased"):
            self.page.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button, clickCount=1,
                           buttons=1 if kind == "mousePressed" and button == "left" else 0)

    def menu(self, key):
        """Opens the visible field's menu and presses key there: the table's
        keys are the English words' mnemonics, each pressed as the access key
        of the same command in the page's words; a command's name
        (data-command) is pressed the same way."""
        field = "nEdit1" if self.page.evaluate(
            "document.getElementById('nEdit1').checkVisibility()") else "NEdit2"
        self.click(field, button="right")
        self.page.wait_for("(() => { const m = document.getElementById('FieldMenu');"
                           " return m && m.checkVisibility(); })()", "the field's context menu")
        self.press(self.mnemonic(ENGLISH_MNEMONICS.get(key, key)))

    def mnemonic(self, command):
        """The access key of a command of the field's menu, in the page's words."""
        key = self.page.evaluate(f"document.querySelector('#FieldMenu [data-command={command}]')?.dataset.accessKey")
        if not key:
            raise LookupError(f"no access key for the menu's {command}")
        return key

    # --- the keyboard -------------------------------------------------------

    def press(self, combination):
        """One xdotool key combination, "ctrl+shift+Right" say."""
        *modifier_names, name = combination.split("+")
        modifiers = 0
        for modifier in modifier_names:
            modifiers |= MODIFIERS[modifier.lower()]
        key, code, vk, location, text = key_of(name)
        if modifiers & SHIFT and len(key) == 1 and key.isalpha():
            key = text = key.upper()
        if modifiers & (CTRL | ALT | META):
            text = ""  # a shortcut, not a character
        common = dict(modifiers=modifiers, key=key, code=code, windowsVirtualKeyCode=vk,
                      nativeVirtualKeyCode=vk, location=location)
        if text:
            self.page.call("Input.dispatchKeyEvent", type="keyDown", text=text, unmodifiedText=text, **common)
        else:
            self.page.call("Input.dispatchKeyEvent", type="rawKeyDown", **common)
        self.page.call("Input.dispatchKeyEvent", type="keyUp", **common)

    def type(self, text):
        for character in text:
            self.press(" " if character == " " else character)

    def x(self, *command):
        """The table's xdotool commands: typed text and key presses."""
        if command[:2] == ("xdotool", "type"):
            self.type(command[-1])
        elif command[:2] == ("xdotool", "key"):
            arguments = list(command[2:])
            if arguments[:1] == ["--delay"]:
                arguments = arguments[2:]
            for combination in arguments:
                self.press(combination)
        else:
            raise ValueError(f"no web equivalent of {command}")

    # --- the clipboard ------------------------------------------------------

    def set_clipboard(self, text):
        self.page.evaluate(f"navigator.clipboard.writeText({json.dumps(text)})", await_promise=True)
        wait_until(lambda: self.page.evaluate("navigator.clipboard.readText()", await_promise=True) == text,
                   "the clipboard to hold the text")
