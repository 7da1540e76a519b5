#!/usr/bin/env python3
"""zelk.exe under wine64 on a private X display with openbox: its window,
its taskbar title, how it is asked to show itself and how it ends."""

import json
import os
import shutil
import tempfile
import unittest

from wine_desktop import WineDesktop, parse_arguments, wait_until

ARGUMENTS = None
TITLE = "\u20ac-Zelk             by the Zelk developers"
WINDOW_COLOUR = bytes((192, 220, 192))
TTM_GETMAXTIPWIDTH = 0x400 + 25  # WM_USER + 25
SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED, SW_SHOWMINNOACTIVE = 2, 3, 7


def converter(window):
    return window["class"] == "ZelkConverterWindow"


def application_window(window):
    return window["class"] == "ZelkApplication"


def shown_converter(window):
    return converter(window) and window["visible"] and window["x11"] is not None


def design_length(length, line_height):
    """R(v): v * H / 29, halves away from zero."""
    return (2 * length * line_height + 29) // 58


def client_pixel(desktop, window, x, y):
    ppm = desktop.display.run("import", "-window", str(window["x11"]), "-depth", "8", "ppm:-", check=True).stdout
    fields = ppm.split(maxsplit=4)
    width = int(fields[1])
    offset = (y * width + x) * 3
    return fields[4][offset:offset + 3]


class Window(unittest.TestCase):
    def test_is_on_top_with_its_title_colour_icon_and_design_size(self):
        with WineDesktop(ARGUMENTS) as desktop:
            process = desktop.start(ARGUMENTS.zelk)
            window = desktop.wait_for_window(shown_converter, "the converter window")
            self.assertEqual(desktop.x("xdotool", "getwindowname", str(window["x11"])).rstrip("\n"), TITLE)
            self.assertEqual(window["text"], TITLE)
            self.assertTrue(window["topmost"])
            wait_until(lambda: "_NET_WM_STATE_ABOVE" in desktop.net_wm_state(window), "_NET_WM_STATE_ABOVE")
            # The main icon, at the title bar's and the task switcher's sizes.
            icons = desktop.x("xprop", "-id", str(window["x11"]), "-notype", "_NET_WM_ICON")
            self.assertIn("Icon (16 x 16)", icons)
            self.assertIn("Icon (32 x 32)", icons)

            # The client area is 292 x 117 design units at some line height
            # of the window font: both sides scaled by one and the same H.
            width, height = window["client"]
            self.assertTrue([h for h in range(10, 120)
                             if (design_length(292, h), design_length(117, h)) == (width, height)],
                            f"{width} x {height} is not 292 x 117 scaled by one line height")
            self.assertEqual(window["rect"][:2], [419, 577], "the outer top-left corner is never scaled")
            wait_until(lambda: client_pixel(desktop, window, width // 2, height // 2) == WINDOW_COLOUR,
                       "the window colour in the middle of the client area")
            wait_until(lambda: client_pixel(desktop, window, width - 1, height - 1) == WINDOW_COLOUR,
                       "the window colour in the bottom-right corner")

            # Its owner carries the taskbar entry; the window itself has none.
            owner = next(w for w in desktop.windows("--class", "ZelkConverterWindow") if w["hwnd"] == window["owner"])
            self.assertTrue(application_window(owner))
            self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", desktop.net_wm_state(window))

            desktop.x("xdotool", "windowactivate", "--sync", str(window["x11"]), "key", "--clearmodifiers", "alt+F4")
            self.assertEqual(desktop.wait_for_exit(process, "Alt+F4"), 0)

    def test_a_new_density_lays_the_window_out_again(self):
        with WineDesktop(ARGUMENTS) as desktop:
            process = desktop.start(ARGUMENTS.zelk)
            window = desktop.wait_for_window(shown_converter, "the converter window")
            width, height = window["client"]
            code, said = desktop.wine(ARGUMENTS.probe, "dpi-changed", "--hwnd", str(window["hwnd"]), "192")
            self.assertEqual(code, 0, said)
            window = desktop.wait_for_window(lambda w: shown_converter(w) and w["client"][0] > width,
                                             "the window at the new density")
            # The same design at a line height of the window font at 192
            # dots per inch, about twice the one at 96. The outer size is
            # measured with the frame at 192 dots per inch, as Windows draws
            # it there; Wine's frame stays at the density it started with,
            # so the client area may be taller by the difference.
            new_width, new_height = window["client"]
            heights = [h for h in range(10, 120)
                       if design_length(292, h) == new_width and design_length(117, h) <= new_height]
            self.assertTrue(heights, f"{new_width} x {new_height} is not 292 x 117 scaled by one line height")
            self.assertGreater(new_width, width * 3 // 2)
            self.assertEqual(window["rect"][:2], [419, 577], "where Windows suggested, its present place")
            # Every control inside the new client area.
            for child in desktop.windows("--pid", str(window["pid"])):
                if child["parent"] == window["hwnd"] and child["visible"]:
                    left, top, right, bottom = child["rect"]
                    self.assertLessEqual(right - window["rect"][0], window["rect"][2] - window["rect"][0], child)
            wait_until(lambda: client_pixel(desktop, window, new_width - 1, new_height - 1) == WINDOW_COLOUR,
                       "the window colour in the new bottom-right corner")
            # The flags' tooltip breaks its lines at 600 pixels at 96 dots
            # per inch, so at twice that here.
            tooltip = next(w for w in desktop.windows("--pid", str(window["pid"]))
                           if w["class"] == "tooltips_class32")
            code, said = desktop.wine(ARGUMENTS.probe, "send", "--hwnd", str(tooltip["hwnd"]), str(TTM_GETMAXTIPWIDTH))
            self.assertEqual((code, json.loads(said.splitlines()[0])), (0, {"result": 1200}), said)
            desktop.x("xdotool", "windowactivate", "--sync", str(window["x11"]), "key", "--clearmodifiers", "alt+F4")
            self.assertEqual(desktop.wait_for_exit(process, "Alt+F4"), 0)

    def test_taskbar_title_follows_the_executables_name(self):
        folder = tempfile.mkdtemp(prefix="zelk-names-")
        try:
            with WineDesktop(ARGUMENTS) as desktop:
                for name, title in (("zelk.exe", "zelk"), ("CONVERT.EXE", "Convert"), ("conv.beta.exe", "conv")):
                    with self.subTest(name=name):
                        program = os.path.join(folder, name)
                        shutil.copyfile(ARGUMENTS.zelk, program)
                        process = desktop.start(program)
                        window = desktop.wait_for_window(shown_converter, f"the window of {name}")
                        owner = desktop.wait_for_window(lambda w: w["hwnd"] == window["owner"], "its owner",
                                                        "--class", "ZelkConverterWindow")
                        self.assertEqual(owner["text"], title)
                        self.assertEqual(window["text"], TITLE, "the window's own title stays")
                        desktop.x("wmctrl", "-i", "-c", str(window["x11"]))
                        self.assertEqual(desktop.wait_for_exit(process, "the close box"), 0)
        finally:
            shutil.rmtree(folder)

    def test_log_off_ends_it_with_exit_code_0(self):
        with WineDesktop(ARGUMENTS) as desktop:
            process = desktop.start(ARGUMENTS.zelk)
            window = desktop.wait_for_window(shown_converter, "the converter window")
            # As Windows does at log-off: WM_QUERYENDSESSION to every top-level
            # window of the program, then WM_ENDSESSION; nothing stops it
            # afterwards (Wine's own end of session would).
            code, said = desktop.wine(ARGUMENTS.probe, "end-session", "--pid", str(window["pid"]))
            self.assertEqual(code, 0, said)
            answers = [json.loads(line) for line in said.splitlines() if line.startswith("{")]
            self.assertTrue(answers and all(answer["agrees"] for answer in answers), said)
            self.assertEqual(desktop.wait_for_exit(process, "the end of the session"), 0)

    def test_start_up_show_request(self):
        with WineDesktop(ARGUMENTS) as desktop:
            def start(show):
                return desktop.start(ARGUMENTS.probe, "start", "--show", str(show), ARGUMENTS.zelk,
                                     name=f"show-{show}")

            def close(starter, window):
                desktop.x("wmctrl", "-i", "-c", str(window["x11"]))
                self.assertEqual(desktop.wait_for_exit(starter, "the close box"), 0)

            with self.subTest(show="maximised"):
                starter = start(SW_SHOWMAXIMIZED)
                window = desktop.wait_for_window(lambda w: shown_converter(w) and w["maximized"],
                                                 "a maximised window")
                self.assertTrue(window["topmost"])
                close(starter, window)

            with self.subTest(show="minimised without activating"):
                starter = start(SW_SHOWMINNOACTIVE)
                owner = desktop.wait_for_window(lambda w: application_window(w) and w["minimized"],
                                                "the taskbar entry, minimised", "--class", "ZelkApplication")
                window = next(w for w in desktop.windows("--class", "ZelkApplication") if converter(w))
                self.assertFalse(window["visible"], "only the taskbar entry is shown")
                # Restored from the taskbar, the window comes back, normal.
                desktop.x("xdotool", "windowactivate", str(owner["x11"]))
                window = desktop.wait_for_window(shown_converter, "the restored window")
                self.assertFalse(window["maximized"] or window["minimized"])
                close(starter, window)

            with self.subTest(show="minimised"):
                # Only "minimised without activating" minimises; this one shows it.
                starter = start(SW_SHOWMINIMIZED)
                window = desktop.wait_for_window(shown_converter, "a window shown normally")
                self.assertFalse(window["maximized"] or window["minimized"])
                close(starter, window)


if __name__ == "__main__":
    ARGUMENTS = parse_arguments()
    unittest.main()
