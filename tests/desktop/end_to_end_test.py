#!/usr/bin/env python3
"""Zelk used as a person would: started on a private X display with a window
manager, a flag clicked and digits typed as real input events, the results
read back from outside the process over AT-SPI, the window closed."""

import os
import sys
import unittest
import warnings

from accessible_window import AccessibleWindow
from virtual_display import PATIENCE, VirtualDisplay, stop_gently, wait_until

ZELK = None


class EndToEnd(unittest.TestCase):
    def test_convert_a_typed_amount_and_close(self):
        with VirtualDisplay(accessibility=True) as display:
            os.environ.update({k: display.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
            import gi
            gi.require_version("Atspi", "2.0")
            from gi.repository import Atspi

            process = display.start(ZELK)
            try:
                window = display.wait_for_window(process)
                tree = AccessibleWindow(process.pid)
                euro_field = tree.control("nEdit1")
                result = tree.control("Label1")
                self.assertEqual(tree.text_of(euro_field), "0.00")
                self.assertEqual(result.get_name(), "0")

                self.assertEqual(euro_field.get_name(), "Amount in euro")
                x, y = tree.centre(tree.control("EB0"))
                display.run("xdotool", "mousemove", str(x), str(y), "click", "--delay", "0", "1", check=True)
                code = tree.control("Label3")
                wait_until(lambda: code.get_name() == "ITL", "the currency code")

                display.run("xdotool", "windowactivate", "--sync", window, check=True)
                display.run("xdotool", "type", "--delay", "20", "1234.5", check=True)
                wait_until(lambda: tree.text_of(euro_field) == "1234.50", "the typed amount")
                wait_until(lambda: result.get_name() == "2,390,325.31", "the converted amount")

                # A result too long for its row is read whole, and shown
                # right of the currency code rather than under it.
                display.run("xdotool", "key", "--clearmodifiers", "ctrl+a", check=True)
                display.run("xdotool", "type", "--delay", "20", "1234567890123", check=True)
                wait_until(lambda: result.get_name() == "2,390,456,768,607,909.32", "the long result")
                shown = result.get_extents(Atspi.CoordType.SCREEN)
                beside = code.get_extents(Atspi.CoordType.SCREEN)
                self.assertGreaterEqual(shown.x, beside.x + beside.width)

                display.run("xdotool", "key", "--clearmodifiers", "alt+F4", check=True)
                self.assertEqual(process.wait(PATIENCE), 0)
            finally:
                stop_gently(process)


if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    ZELK = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=1)
