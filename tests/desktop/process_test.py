#!/usr/bin/env python3
"""The zelk program as a process: how it starts, fails to start and ends."""

import os
import signal
import subprocess
import sys
import unittest
import warnings

from virtual_display import VirtualDisplay, stop_gently

ZELK = None
TITLE = "\u20ac-Zelk"


def without_display():
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    return env


class StartupFailure(unittest.TestCase):
    def test_no_display_is_a_clear_message_and_exit_code_1(self):
        result = subprocess.run([ZELK], env=without_display(), capture_output=True, timeout=30)
        self.assertEqual(result.returncode, 1)
        lines = result.stderr.decode().splitlines()
        self.assertRegex(lines[-2], r"^Exception EDisplayError in module \S+ at 0x[0-9a-f]+\.$")
        self.assertEqual(lines[-1], "No display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.")

    def test_unreachable_wayland_display_is_a_clear_message_and_exit_code_1(self):
        env = dict(without_display(), WAYLAND_DISPLAY="zelk-no-such-socket")
        result = subprocess.run([ZELK], env=env, capture_output=True, timeout=30)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn(b"Cannot open Wayland display 'zelk-no-such-socket'.", result.stderr)
        self.assertNotIn(b"left to the desktop", result.stderr)
        self.assertNotIn(b"core dumped", result.stderr)

    def test_explicit_platform_wins_over_the_display(self):
        # With an X display reachable Zelk would choose X11; the user's
        # choice of a platform that cannot start here still stands.
        env = dict(without_display(), DISPLAY=":97", QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY="zelk-none")
        result = subprocess.run([ZELK], env=env, capture_output=True, timeout=30)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn(b"Cannot open Wayland display 'zelk-none'.", result.stderr)

    def test_unreachable_display_is_a_clear_message_and_exit_code_1(self):
        env = dict(without_display(), DISPLAY=":97")
        result = subprocess.run([ZELK], env=env, capture_output=True, timeout=30)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn(b"Cannot open display ':97'.", result.stderr)
        self.assertNotIn(b"core dumped", result.stderr)


class Shutdown(unittest.TestCase):
    def test_closing_and_signals_end_with_exit_code_0(self):
        with VirtualDisplay() as display:
            ways = {
                "close box": lambda window, process: display.run("wmctrl", "-i", "-c", window, check=True),
                "Alt+F4": lambda window, process: display.run("xdotool", "windowactivate", "--sync", window,
                                                              "key", "--clearmodifiers", "alt+F4", check=True),
                "SIGTERM": lambda window, process: process.send_signal(signal.SIGTERM),
                "SIGHUP": lambda window, process: process.send_signal(signal.SIGHUP),
            }
            for way, close in ways.items():
                with self.subTest(way=way):
                    process = display.start(ZELK)
                    try:
                        window = display.wait_for_window(TITLE)
                        close(window, process)
                        self.assertEqual(process.wait(15), 0, process.stderr.read())
                    finally:
                        stop_gently(process)

    def test_window_manager_is_told_to_keep_the_window_on_top(self):
        with VirtualDisplay() as display:
            process = display.start(ZELK)
            try:
                window = display.wait_for_window(TITLE)
                state = display.run("xprop", "-id", window, "_NET_WM_STATE", "WM_CLASS").stdout.decode()
                self.assertIn("_NET_WM_STATE_ABOVE", state)
                self.assertIn('"zelk"', state.lower())
            finally:
                self.assertEqual(stop_gently(process), 0)


if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    ZELK = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=1)
