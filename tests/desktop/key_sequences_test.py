#!/usr/bin/env python3
"""The key and mouse sequences that every face follows alike
(tests/key_sequences.py), on the Qt window: each row from a fresh start on a
private X display with a window manager, driven by real input (xdotool,
xclip), every control read back over AT-SPI. Under the Italian settings and
under C.UTF-8, as the Windows window runs them under the Italian and the
English regional settings."""

import os
import subprocess
import sys
import unittest
import warnings

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import locales  # noqa: E402  (tests/locales.py: compiled once per machine)
from key_sequences import ROWS, expect_texts, region_text, run_steps  # noqa: E402
from accessible_window import AccessibleWindow  # noqa: E402
from virtual_display import PATIENCE, VirtualDisplay, stop_gently, wait_until  # noqa: E402

ZELK = None
ITALIAN = "it_IT.UTF-8"
# The environment of each region, and its decimal and thousands separators.
REGIONS = (
    # Italian numbers, English words: the menu keys of the table are the
    # English mnemonics, as under Wine's English display language.
    ("Italian", lambda: {"LOCPATH": locales.folder(ITALIAN), "LC_ALL": ITALIAN, "LANG": ITALIAN, "LANGUAGE": "en"},
     ",", "."),
    ("C.UTF-8", lambda: {"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8", "LANGUAGE": ""}, ".", ","),
)
FIELDS = ("nEdit1", "NEdit2")


class Session:
    """One Zelk started for one row, and the means to drive and read it."""

    def __init__(self, display, env):
        self.display = display
        self.process = display.start(ZELK, extra_env=env, output=subprocess.DEVNULL)
        self.window = display.wait_for_window(self.process)
        self.tree = AccessibleWindow(self.process.pid)
        self.tree.watch_menus()
        self.x("xdotool", "windowactivate", "--sync", self.window)
        euro_field = self.tree.control("nEdit1")
        wait_until(lambda: self.tree.is_focused(euro_field), "the euro field focused at start")

    def x(self, *command):
        self.display.run(*command, check=True)

    def text(self, name):
        node = self.tree.control(name)
        return self.tree.text_of(node) if name in FIELDS else node.get_name()

    def texts(self, names):
        return {name: self.text(name) for name in names}

    def extents(self, name):
        return self.tree.control(name).get_extents(self.tree.atspi.CoordType.SCREEN)

    def click(self, name, where="middle", button="1"):
        box = self.extents(name)
        x = {"middle": box.x + box.width // 2, "left": box.x + 4, "end": box.x + box.width - 4}[where]
        self.x("xdotool", "mousemove", str(x), str(box.y + box.height // 2), "click", button)

    def set_clipboard(self, text):
        self.x("sh", "-c", "printf %s \"$0\" | xclip -selection clipboard -i >/dev/null 2>&1", text)

    def menu(self, key):
        field = "nEdit1" if self.tree.control("nEdit1").get_state_set().contains(
            self.tree.atspi.StateType.SHOWING) else "NEdit2"
        self.click(field, button="3")
        self.tree.next_menu("the amount field's context menu")
        self.x("xdotool", "key", key)

    def wait_for_text(self, name, text):
        wait_until(lambda: self.text(name) == text, f"{name} showing {text!r}")

    def expect(self, test, expected):
        expect_texts(self, test, expected, wait_until)

    def close(self):
        stop_gently(self.process, PATIENCE)


class KeyAndMouseSequences(unittest.TestCase):
    def test_sequences_under_italian_settings_and_c_utf8(self):
        with VirtualDisplay(accessibility=True) as display:
            os.environ.update({k: display.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
            for region, env, decimal, thousands in REGIONS:
                for name, steps, expected in ROWS:
                    with self.subTest(region=region, row=name):
                        session = Session(display, env())
                        try:
                            run_steps(session, steps, decimal, thousands)
                            session.expect(self, {control: region_text(text, decimal, thousands)
                                                  for control, text in expected.items()})
                        finally:
                            session.close()


if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    ZELK = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=1)
