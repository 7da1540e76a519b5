"""Key and mouse sequences that every face of the window must follow alike,
from a fresh start: the Windows window runs them under Wine
(tests/win32/converter_test.py), the Qt window on a virtual display
(tests/desktop/key_sequences_test.py). Each row is a name, its steps and the
texts that controls must show afterwards, by their designer names."""

FLAG_BUTTON = {"ITL": "EB0", "BEF": "EB1", "DEM": "EB2", "ESP": "EB3", "FRF": "EB4", "IEP": "EB5",
               "LUF": "EB6", "NLG": "EB7", "ATS": "EB8", "PTE": "EB9", "FIM": "EB10"}

# Key and mouse sequences from a fresh start, and the texts that must
# follow. {d} and {t} stand for the decimal and thousands separators of the
# regional settings. Steps:
#   ("flag", code)      click that currency's flag button
#   ("click", name)     click the middle of a control
#   ("click-left", name) click a control just inside its left edge
#   ("wait", name, text) wait until a control shows the text
#   ("click-end", name) click an amount field just inside its right edge
#   ("type", text)      type the characters
#   ("key", keys...)    press keys (xdotool names)
#   ("paste", text)     put text on the clipboard, then Ctrl+V
#   ("clipboard", text) put text on the clipboard only
#   ("menu", key)       right-click the visible amount field, then the menu key
# DEM: 1.95583 marks to the euro.
ROWS = [
    ("a typed amount converts as it is typed",
     [("flag", "DEM"), ("type", "1234{d}56")],
     {"nEdit1": "1234{d}56", "Label1": "2{t}414{d}59", "Label3": "DEM"}),
    ("a third decimal is discarded",
     [("flag", "DEM"), ("type", "5{d}126")],
     {"nEdit1": "5{d}12", "Label1": "10{d}01"}),
    ("national entry converts into euros",
     [("flag", "DEM"), ("click", "Label3"), ("type", "100")],
     {"NEdit2": "100{d}00", "Label4": "51{d}13", "nEdit1": "0{d}00"}),
    ("the euro button returns to euro entry with the field all selected",
     [("flag", "DEM"), ("click", "Label3"), ("type", "7"), ("click", "EB11"), ("type", "5")],
     {"nEdit1": "5{d}00", "Label1": "9{d}78", "NEdit2": "7{d}00", "Label4": "3{d}58"}),
    ("select all and Escape leave the zero text",
     [("flag", "DEM"), ("type", "12"), ("key", "ctrl+a"), ("key", "Escape")],
     {"nEdit1": "0{d}00", "Label1": "0{d}00"}),
    ("a grouped amount pastes whole",
     [("flag", "DEM"), ("paste", "1{t}234{d}56")],
     {"nEdit1": "1234{d}56", "Label1": "2{t}414{d}59"}),
    ("Shift+Insert pastes too",
     [("flag", "DEM"), ("clipboard", "12"), ("key", "shift+Insert")],
     {"nEdit1": "12{d}00", "Label1": "23{d}47"}),
    ("a negative amount is refused whole",
     [("flag", "DEM"), ("type", "12"), ("paste", "-5")],
     {"nEdit1": "12{d}00", "Label1": "23{d}47"}),
    ("the menu's Delete is the Delete key",
     [("flag", "DEM"), ("type", "12"), ("key", "ctrl+a"), ("menu", "d")],
     {"nEdit1": "0{d}00", "Label1": "0{d}00"}),
    ("Backspace walks back over the decimals and the separator",
     [("flag", "DEM"), ("type", "123{d}45"), ("key", "BackSpace", "BackSpace", "BackSpace", "BackSpace")],
     {"nEdit1": "12{d}00", "Label1": "23{d}47"}),
    ("a selection made with Shift and the arrows is deleted by Backspace",
     [("flag", "DEM"), ("type", "312{d}5"), ("key", "Home", "Right", "shift+Right", "shift+Right", "BackSpace")],
     {"nEdit1": "3{d}50", "Label1": "6{d}85"}),
    ("a click at the right end puts the caret after the last decimal",
     [("flag", "DEM"), ("click-end", "nEdit1"), ("type", "5")],
     {"nEdit1": "0{d}00", "Label1": "0"}),
    ("a result too long for its row is read whole",
     [("flag", "ITL"), ("type", "1234567890123")],
     {"nEdit1": "1234567890123{d}00", "Label1": "2{t}390{t}456{t}768{t}607{t}909{d}32"}),
    ("F6 switches to national entry and back, the field all selected each time",
     [("flag", "DEM"), ("type", "2"), ("key", "F6"), ("type", "7"), ("key", "F6"), ("type", "5")],
     {"nEdit1": "5{d}00", "Label1": "9{d}78", "NEdit2": "7{d}00", "Label4": "3{d}58"}),
    ("Shift+F6 does not switch back",
     [("flag", "DEM"), ("key", "F6"), ("key", "shift+F6"), ("type", "5")],
     {"nEdit1": "0{d}00", "NEdit2": "5{d}00", "Label4": "2{d}56"}),
    ("a flag click clears the typed amount",
     [("flag", "DEM"), ("type", "100"), ("flag", "ITL")],
     {"nEdit1": "0{d}00", "Label1": "0{d}00", "Label3": "ITL"}),
    ("Ctrl+Z is no undo",
     [("flag", "DEM"), ("type", "57"), ("key", "ctrl+z")],
     {"nEdit1": "57{d}00", "Label1": "111{d}48"}),
    ("nothing can be undone across a flag click",
     [("flag", "DEM"), ("type", "57"), ("flag", "ITL"), ("menu", "u")],
     {"nEdit1": "0{d}00", "Label1": "0{d}00"}),
    ("the keypad's decimal key types the decimal separator in use",
     [("flag", "DEM"), ("type", "12"), ("key", "KP_Decimal"), ("type", "5")],
     {"nEdit1": "12{d}50", "Label1": "24{d}45"}),
    ("the contact line shows the address on every second click",
     [("click", "Label2"), ("wait", "Label2", " "), ("click-left", "Label2")],
     {"Label2": "zelk-authors@example.org "}),
]


def region_text(text, decimal, thousands):
    return text.replace("{d}", decimal).replace("{t}", thousands)


def run_steps(face, steps, decimal, thousands):
    """Runs a row's steps on a face: an object with click(name, where) (where
    "middle", "left" or "end": just inside the left or right edge),
    wait_for_text(name, text), x(*command) for xdotool on its display,
    set_clipboard(text) and menu(key)."""
    for step, *values in steps:
        if step == "flag":
            face.click(FLAG_BUTTON[values[0]], "middle")
        elif step == "click":
            face.click(values[0], "middle")
        elif step == "click-left":
            # Away from the last click: not the second press of a double
            # click, which counts as none.
            face.click(values[0], "left")
        elif step == "click-end":
            face.click(values[0], "end")
        elif step == "wait":
            face.wait_for_text(values[0], values[1])
        elif step == "type":
            face.x("xdotool", "type", "--delay", "20", region_text(values[0], decimal, thousands))
        elif step == "key":
            face.x("xdotool", "key", "--delay", "20", *values)
        elif step == "paste":
            face.set_clipboard(region_text(values[0], decimal, thousands))
            face.x("xdotool", "key", "ctrl+v")
        elif step == "clipboard":
            face.set_clipboard(region_text(values[0], decimal, thousands))
        elif step == "menu":
            face.menu(values[0])
        else:
            raise ValueError(step)


def expect_texts(face, test, expected, wait_until):
    """Waits (by the face's own wait_until) until the controls show the
    expected texts, read by face.texts(names); then compares what is shown,
    so that a failure names every text that differs. A read that fails
    while waiting ends the wait: the comparison reads again and decides."""
    try:
        wait_until(lambda: face.texts(expected) == expected, "the expected texts", timeout=20)
    except Exception:
        pass
    test.assertEqual(face.texts(expected), expected)
