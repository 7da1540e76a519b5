#!/usr/bin/env python3
"""The zelk program as a process: how it starts, fails to start and ends."""

import os
import signal
import subprocess
import sys
import tempfile
import unittest
import warnings

from virtual_display import PATIENCE, CARET_COLUMNS, VirtualDisplay, differing_columns, stop_gently, wait_until

ZELK = None


def net_wm_state(display, window):
    return display.run("xprop", "-id", window, "_NET_WM_STATE", check=True).stdout.decode()


def without_display():
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    return env


class StartupFailure(unittest.TestCase):
    def test_no_display_is_a_clear_message_and_exit_code_1(self):
        result = subprocess.run([ZELK], env=without_display(), capture_output=True, timeout=PATIENCE)
        self.assertEqual(result.returncode, 1)
        lines = result.stderr.decode().splitlines()
        self.assertRegex(lines[-2], r"^Exception EDisplayError in module \S+ at 0x[0-9a-f]+\.$")
        self.assertEqual(lines[-1], "No display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.")

    def test_unreachable_wayland_display_is_a_clear_message_and_exit_code_1(self):
        env = dict(without_display(), WAYLAND_DISPLAY="zelk-no-such-socket")
        result = subprocess.run([ZELK], env=env, capture_output=True, timeout=PATIENCE)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn(b"Cannot open Wayland display 'zelk-no-such-socket'.", result.stderr)
        self.assertNotIn(b"left to the desktop", result.stderr)
        self.assertNotIn(b"core dumped", result.stderr)

    def test_explicit_platform_wins_over_the_display(self):
        # With an X display reachable Zelk would choose X11; the user's
        # choice of a platform that cannot start here still stands.
        env = dict(without_display(), DISPLAY=":97", QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY="zelk-none")
        result = subprocess.run([ZELK], env=env, capture_output=True, timeout=PATIENCE)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn(b"Cannot open Wayland display 'zelk-none'.", result.stderr)

    def test_unreachable_display_is_a_clear_message_and_exit_code_1(self):
        env = dict(without_display(), DISPLAY=":97")
        result = subprocess.run([ZELK], env=env, capture_output=True, timeout=PATIENCE)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn(b"Cannot open display ':97'.", result.stderr)
        self.assertNotIn(b"core dumped", result.stderr)


class Shutdown(unittest.TestCase):
    def test_closing_and_signals_end_with_exit_code_0(self):
        with VirtualDisplay() as display:
            # Alt+F4 is the window manager's: openbox closes the active window.
            ways = {
                "close box": lambda window, process: display.run("wmctrl", "-i", "-c", window, check=True),
                "Alt+F4": lambda window, process: display.run(
                    "xdotool", "windowactivate", "--sync", window, "key", "--clearmodifiers", "alt+F4", check=True),
                "SIGTERM": lambda window, process: process.send_signal(signal.SIGTERM),
                "SIGHUP": lambda window, process: process.send_signal(signal.SIGHUP),
            }
            for way, close in ways.items():
                with self.subTest(way=way):
                    process = display.start(ZELK)
                    try:
                        window = display.wait_for_window(process)
                        close(window, process)
                        # The sanitizer build checks for leaks at exit: seconds on a busy machine.
                        try:
                            _, said = process.communicate(timeout=PATIENCE)
                        except subprocess.TimeoutExpired:
                            active = display.run("xprop", "-root", "_NET_ACTIVE_WINDOW").stdout.decode().strip()
                            self.fail(f"still running {PATIENCE} s after {way}; its mapped windows: "
                                      f"{display.windows_of(process)} (window {window}); {active}")
                        self.assertEqual(process.returncode, 0, said)
                    finally:
                        stop_gently(process)

    def test_window_manager_is_told_to_keep_the_window_on_top(self):
        with VirtualDisplay() as display:
            process = display.start(ZELK)
            try:
                window = display.wait_for_window(process)
                state = display.run("xprop", "-id", window, "_NET_WM_STATE", "WM_CLASS").stdout.decode()
                self.assertIn("_NET_WM_STATE_ABOVE", state)
                self.assertIn('"zelk"', state.lower())
                # The title's euro sign arrives whole in every locale (UTF-8 bytes).
                title = display.run("xdotool", "getwindowname", window, check=True).stdout
                self.assertTrue(title.startswith("\u20ac-Zelk ".encode()), title)
            finally:
                self.assertEqual(stop_gently(process), 0)


def client_width(display, window):
    return int(display.run("xdotool", "getwindowgeometry", window).stdout.split()[-1].split(b"x")[0])


def click(display, window, design_x, design_y, repeat=1):
    """A left click at a point given in the window's design units (the window
    is 292 of them wide, whatever its size on this screen)."""
    scale = client_width(display, window) / 292
    display.run("xdotool", "mousemove", "--window", window, str(round(design_x * scale)),
                str(round(design_y * scale)), "click", "--repeat", str(repeat), "--delay", "600", "1", check=True)


def open_error_box(display, process, window):
    """National entry (a click on the still empty currency code at the left
    of the bottom row), then a digit before any currency is chosen: a
    division by the zero rate, reported in the error box."""
    click(display, window, 1, 71)
    display.run("xdotool", "type", "--delay", "20", "5", check=True)
    return wait_until(lambda: [w for w in display.windows_of(process) if w != window], "the error box")[0]


class ErrorBox(unittest.TestCase):
    def test_the_box_lifts_always_on_top_until_ok(self):
        with VirtualDisplay() as display:
            process = display.start(ZELK)
            try:
                window = display.wait_for_window(process)
                self.assertIn("_NET_WM_STATE_ABOVE", net_wm_state(display, window))
                box = open_error_box(display, process, window)
                wait_until(lambda: "_NET_WM_STATE_ABOVE" not in net_wm_state(display, window),
                           "the converter to leave always-on-top while the box is open")
                self.assertEqual(display.run("xdotool", "getwindowname", box).stdout.decode().strip(), "zelk")

                display.run("xdotool", "windowactivate", "--sync", box, "key", "Return", check=True)
                wait_until(lambda: display.windows_of(process) == [window], "the box to close")
                wait_until(lambda: "_NET_WM_STATE_ABOVE" in net_wm_state(display, window),
                           "the converter to stay on top again after OK")
                wait_until(lambda: display.run("xdotool", "getactivewindow").stdout.decode().strip() == window,
                           "the converter to be active again")
            finally:
                self.assertEqual(stop_gently(process), 0)


class CommandLine(unittest.TestCase):
    def looks_when_started_with(self, display, *arguments):
        """Screenshots of the window, started with `arguments`, once the
        contact line shows its address, and of the error box."""
        process = display.start(ZELK, *arguments)
        try:
            window = display.wait_for_window(process)
            started = display.settled_capture(window)
            click(display, window, 40, 100, repeat=2)
            looks = {"window": display.settled_capture(window, unlike=started)}
            looks["error box"] = display.settled_capture(open_error_box(display, process, window))
            return looks
        finally:
            self.assertEqual(stop_gently(process), 0)

    def test_qt_options_on_the_command_line_change_nothing(self):
        """-reverse would mirror the error box, -stylesheet paint everything
        red and -platform take the window off the display: the program must
        look as it does without them, but for a blinking caret (a column or
        two)."""
        with tempfile.NamedTemporaryFile("w", suffix=".qss") as style, VirtualDisplay() as display:
            style.write("* { background-color: rgb(255, 0, 0); color: rgb(0, 0, 255); }\n")
            style.flush()
            plain = self.looks_when_started_with(display)
            for arguments in (["-reverse"], ["-stylesheet", style.name], ["-platform", "offscreen", "--help", "1234"]):
                looks = self.looks_when_started_with(display, *arguments)
                for what, look in looks.items():
                    with self.subTest(arguments=arguments, what=what):
                        changed = differing_columns(plain[what], look)
                        self.assertLessEqual(len(changed), CARET_COLUMNS,
                                             f"{len(changed)} columns differ: {sorted(changed)[:20]}")


if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    ZELK = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=1)
