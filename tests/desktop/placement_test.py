#!/usr/bin/env python3
"""Where Zelk opens, on a private X display with a window manager that draws
frames (openbox), on screens of several sizes and scales: at its design
position where the whole framed window fits on the screen, and otherwise
wholly in sight, moved the least, its frame included."""

import os
import sys
import unittest
import warnings

from virtual_display import VirtualDisplay, stop_gently, wait_until

ZELK = None
DESIGN_POSITION = (419, 577)


def framed_geometry(display, window):
    """The window's outer rectangle on the screen: its client area and the
    window manager's frame around it (_NET_FRAME_EXTENTS), or None while the
    frame is not yet known."""
    said = display.run("xwininfo", "-id", window).stdout.decode()
    values = dict(line.strip().split(":", 1) for line in said.splitlines() if ":" in line)
    extents = display.run("xprop", "-id", window, "_NET_FRAME_EXTENTS").stdout.decode()
    if "=" not in extents:
        return None
    left, right, top, bottom = (int(v) for v in extents.split("=", 1)[1].split(","))
    x = int(values["Absolute upper-left X"]) - left
    y = int(values["Absolute upper-left Y"]) - top
    return x, y, int(values["Width"]) + left + right, int(values["Height"]) + top + bottom


class Placement(unittest.TestCase):
    def opened_at(self, size, scale):
        """The framed window's rectangle in device pixels, once the window
        and its frame have settled (two equal reads in a row)."""
        with VirtualDisplay(size=f"{size[0]}x{size[1]}x24") as display:
            process = display.start(ZELK, extra_env={"QT_SCALE_FACTOR": str(scale)})
            try:
                window = display.wait_for_window(process, timeout=60)
                last = [None]

                def settled():
                    now = framed_geometry(display, window)
                    stable = now is not None and now == last[0]
                    last[0] = now
                    return now if stable else None
                return wait_until(settled, "the window to settle in its frame", timeout=30)
            finally:
                self.assertEqual(stop_gently(process), 0)

    def assert_wholly_in_sight(self, rect, size):
        x, y, width, height = rect
        self.assertGreaterEqual(x, 0, rect)
        self.assertGreaterEqual(y, 0, rect)
        self.assertLessEqual(x + width, size[0], rect)
        self.assertLessEqual(y + height, size[1], rect)

    def test_keeps_the_design_position_where_it_fits(self):
        rect = self.opened_at((1280, 1024), 1)
        self.assertEqual(rect[:2], DESIGN_POSITION)
        self.assert_wholly_in_sight(rect, (1280, 1024))

    def test_moves_up_into_sight_on_1024x600(self):
        rect = self.opened_at((1024, 600), 1)
        self.assert_wholly_in_sight(rect, (1024, 600))
        # Only as far as needed: the left stays, the bottom touches the edge.
        self.assertEqual(rect[0], DESIGN_POSITION[0])
        self.assertEqual(rect[1] + rect[3], 600)

    def test_moves_into_sight_at_scale_2_on_1280x1024(self):
        rect = self.opened_at((1280, 1024), 2)
        self.assert_wholly_in_sight(rect, (1280, 1024))
        self.assertEqual(rect[1] + rect[3], 1024)


if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    ZELK = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=1)
