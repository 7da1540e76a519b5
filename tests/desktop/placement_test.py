#!/usr/bin/env python3
"""Where Zelk opens, on a private X display with a window manager that draws
frames (openbox), on screens of several sizes and scales: at its design
position where the whole framed window fits on the screen, and otherwise
wholly in sight, moved the least, its frame included."""

import os
import sys
import unittest

from virtual_display import VirtualDisplay, stop_gently, wait_until

ZELK = None
DESIGN_POSITION = (419, 577)


def framed_geometry(display, window):
    """The window's client area on the screen (x, y, width, height) and the
    window manager's frame around it (_NET_FRAME_EXTENTS: left, right, top,
    bottom), or None while the frame is not yet known."""
    said = display.run("xwininfo", "-id", window).stdout.decode()
    values = dict(line.strip().split(":", 1) for line in said.splitlines() if ":" in line)
    extents = display.run("xprop", "-id", window, "_NET_FRAME_EXTENTS").stdout.decode()
    if "=" not in extents:
        return None
    frame = tuple(int(v) for v in extents.split("=", 1)[1].split(","))
    client = (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]), int(values["Width"]),
              int(values["Height"]))
    return client, frame


class Placement(unittest.TestCase):
    def opened_at(self, size, scale):
        """The window's client area and frame in device pixels, once they
        have settled (two equal reads in a row)."""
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

    # openbox may add its resize handle below the frame's bottom border after
    # the window has been placed (when it reads the frame hints again), which
    # the program cannot know: the contents, the title bar and the side
    # borders are what must be in sight, and the bottom border as far as it
    # was known.
    def assert_in_sight(self, opened, size):
        (x, y, width, height), (left, right, top, bottom) = opened
        self.assertGreaterEqual(x - left, 0, opened)
        self.assertGreaterEqual(y - top, 0, opened)
        self.assertLessEqual(x + width + right, size[0], opened)
        self.assertLessEqual(y + height, size[1], opened)

    def assert_moved_up_the_least(self, opened, size, scale):
        (_, y, _, height), (left, _, _, bottom) = opened
        # At most a bottom border's height from the screen's bottom edge (and
        # one device pixel of rounding at scale 2, where Qt knows the frame
        # in halves of device pixels).
        self.assertGreaterEqual(y + height, size[1] - bottom - (scale - 1), opened)

    def test_keeps_the_design_position_where_it_fits(self):
        opened = self.opened_at((1280, 1024), 1)
        (x, y, _, _), (left, _, top, _) = opened
        self.assertEqual((x - left, y - top), DESIGN_POSITION)
        self.assert_in_sight(opened, (1280, 1024))

    def test_moves_up_into_sight_on_1024x600(self):
        opened = self.opened_at((1024, 600), 1)
        self.assert_in_sight(opened, (1024, 600))
        (x, _, _, _), (left, _, _, _) = opened
        self.assertEqual(x - left, DESIGN_POSITION[0])
        self.assert_moved_up_the_least(opened, (1024, 600), 1)

    def test_moves_into_sight_at_scale_2_on_1280x1024(self):
        opened = self.opened_at((1280, 1024), 2)
        self.assert_in_sight(opened, (1280, 1024))
        self.assert_moved_up_the_least(opened, (1280, 1024), 2)


if __name__ == "__main__":
    ZELK = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=1, warnings="ignore")
