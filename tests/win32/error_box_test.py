#!/usr/bin/env python3
"""The error box of the Win32 shell, under wine64 on a private X display:
the real application and converter windows, with an event that fails twice
in a row (tests/win32/error_box_harness.cpp)."""

import unittest

from wine_desktop import WineDesktop, parse_arguments, wait_until

ARGUMENTS = None
# The application title: the harness's file name up to its first full stop.
CAPTION = "zelk_win32_error_box_harness"


class ErrorBox(unittest.TestCase):
    def test_box_shows_each_error_over_the_window_and_the_program_goes_on(self):
        with WineDesktop(ARGUMENTS) as desktop:
            process = desktop.start(ARGUMENTS.harness)
            for message in ("'12a' is not a valid floating point value.", "Floating point division by zero."):
                with self.subTest(message=message):
                    def open_box():
                        windows = desktop.windows("--class", "ZelkConverterWindow")
                        boxes = [w for w in windows if w["class"] == "#32770" and w["visible"]]
                        texts = [w["text"] for w in windows
                                 if boxes and w["parent"] == boxes[0]["hwnd"] and w["class"] == "Static"]
                        return (boxes[0], texts, windows) if boxes and message in texts else None

                    box, texts, windows = wait_until(open_box, f"the error box saying {message}")
                    window = next(w for w in windows if w["class"] == "ZelkConverterWindow")
                    owner = next(w for w in windows if w["class"] == "ZelkApplication")
                    self.assertEqual(box["text"], CAPTION)
                    self.assertEqual(box["owner"], owner["hwnd"])
                    self.assertFalse(window["enabled"], "the window takes no clicks while the box is open")
                    self.assertFalse(window["topmost"], "the window cannot cover the box")
                    wait_until(lambda: "_NET_WM_STATE_ABOVE" not in desktop.net_wm_state(window),
                               "the window to leave always-on-top while the box is open")

                    desktop.x("xdotool", "windowactivate", "--sync", str(box["x11"]), "key", "Return")
                    wait_until(lambda: not [w for w in desktop.windows("--class", "ZelkConverterWindow")
                                            if w["hwnd"] == box["hwnd"] and w["visible"]], "the box to close")

            window = desktop.wait_for_window(lambda w: w["class"] == "ZelkConverterWindow" and w["enabled"]
                                             and w["topmost"], "the window enabled and topmost again",
                                             "--class", "ZelkConverterWindow")
            wait_until(lambda: "_NET_WM_STATE_ABOVE" in desktop.net_wm_state(window),
                       "the window to stay on top again after OK")
            wait_until(lambda: desktop.active_x_window() == window["x11"], "the window to be active again")
            desktop.x("xdotool", "key", "--clearmodifiers", "alt+F4")
            self.assertEqual(desktop.wait_for_exit(process, "Alt+F4 after the boxes"), 0)


if __name__ == "__main__":
    ARGUMENTS = parse_arguments()
    unittest.main()
