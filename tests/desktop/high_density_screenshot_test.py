#!/usr/bin/python3
"""Zelk at device pixel ratio 2 (QT_SCALE_FACTOR=2) on a private X display,
checked on a screenshot of its window taken by the X server: the window is
its ratio-1 layout at twice the pixels, the flags and the euro sign hold
only colours of their pictures (nothing smoothed), and a typed amount
converts.

  high_density_screenshot_test.py ZELK ASSETS_FOLDER [--save PNG]"""

import os
import struct
import subprocess
import sys
import unittest
import warnings

from virtual_display import VirtualDisplay, stop_gently, wait_until

ZELK = None
ASSETS = None
SAVE = None
RATIO = 2


def read_ppm(data):
    """(width, height, rows of (r, g, b)) from 8-bit binary PPM bytes."""
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    position += 1
    magic, width, height, maximum = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
    if magic != b"P6" or maximum != 255:
        raise ValueError("not an 8-bit binary PPM")
    pixels = data[position:position + width * height * 3]
    rows = [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]
    return width, height, rows


def picture_colours(path):
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
    _, _, rows = read_ppm(ppm)
    return {pixel for row in rows for pixel in row}


def scaled(v, line_height):
    """A design length at the window's measured line height (halves away
    from zero), as the window adapts its layout."""
    return (v * line_height * 2 + 29) // 58


def scaled_rect(left, top, width, height, line_height):
    x0, y0 = scaled(left, line_height), scaled(top, line_height)
    return x0, y0, scaled(left + width, line_height) - x0, scaled(top + height, line_height) - y0


def palette_colours(path):
    """The colour table of an indexed PNG: for the euro sign, its sixteen
    shades, every one of which a sign drawn at a higher density may use."""
    with open(path, "rb") as png:
        data = png.read()
    position = 8
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        if kind == b"PLTE":
            body = data[position + 8:position + 8 + length]
            return {tuple(body[i:i + 3]) for i in range(0, length, 3)}
        position += 12 + length
    raise ValueError(f"{path} has no colour table")


def colours_in(rows, rect):
    """The colours of a screenshot's device pixels under a logical rectangle."""
    x, y, w, h = rect
    return {rows[py][px] for py in range(y * RATIO, (y + h) * RATIO) for px in range(x * RATIO, (x + w) * RATIO)}


class AtRatio2(unittest.TestCase):
    def test_screenshot_is_sharp_and_the_layout_logical(self):
        # A screen large enough for the window's fixed logical position at
        # twice the pixels.
        with VirtualDisplay(size="2560x2048x24") as display:
            env = {"QT_SCALE_FACTOR": str(RATIO)}
            ratio_1 = display.start(ZELK, extra_env=dict(env, QT_SCALE_FACTOR="1"))
            try:
                window = display.wait_for_window(ratio_1)
                logical = self.client_size(display, window)
            finally:
                self.assertEqual(stop_gently(ratio_1), 0)

            process = display.start(ZELK, extra_env=env)
            try:
                window = display.wait_for_window(process)
                width, height = self.client_size(display, window)
                self.assertEqual((width, height), (logical[0] * RATIO, logical[1] * RATIO))
                line_height = next(h for h in range(10, 80) if scaled(292, h) == logical[0])

                # Choose the lira and type, so that the picture shows a result.
                display.run("xdotool", "windowactivate", "--sync", window, check=True)
                x, y, w, h = scaled_rect(264, 2, 25, 17, line_height)
                display.run("xdotool", "mousemove", "--window", window, str((x + w // 2) * RATIO),
                            str((y + h // 2) * RATIO), "click", "--delay", "0", "1", check=True)
                display.run("xdotool", "type", "--delay", "30", "1234.5", check=True)
                display.run("xdotool", "mousemove", "0", "0", check=True)

                def converted_amount_shown():
                    ppm = display.run("import", "-window", window, "-depth", "8", "ppm:-", check=True).stdout
                    _, _, rows = read_ppm(ppm)
                    # The result's digits are drawn once "2,390,325.31" is up:
                    # the row band of Label1 holds dark text pixels far left.
                    x0, y0, _, h1 = scaled_rect(40, 59, 150, 29, line_height)
                    band = [rows[y][x] for y in range(y0 * RATIO, (y0 + h1) * RATIO)
                            for x in range(x0 * RATIO, (x0 + 40) * RATIO)]
                    return any(sum(pixel) < 200 for pixel in band) and rows
                rows = wait_until(converted_amount_shown, "the converted amount on the screen")
                if SAVE:
                    display.run("import", "-window", window, SAVE, check=True)

                flags = picture_colours(os.path.join(ASSETS, "flags.png"))
                shown = colours_in(rows, scaled_rect(224, 0, 65, 113, line_height))
                extra = shown - flags
                self.assertFalse(extra, f"{len(extra)} colours in the flags that the picture does not have, "
                                        f"such as {sorted(extra)[:4]}")
                self.assertGreater(len(shown), 10)

                shades = palette_colours(os.path.join(ASSETS, "euro.png"))
                self.assertEqual(len(shades), 16)
                euro_button = scaled_rect(0, 16, 25, 33, line_height)
                shown = colours_in(rows, euro_button)
                extra = shown - (shades | {(192, 220, 192)})
                self.assertFalse(extra, f"{len(extra)} colours in the euro sign that its glyph does not have, "
                                        f"such as {sorted(extra)[:4]}")
                self.assertIn((239, 130, 0), shown)
                # Drawn for the density, not enlarged: in some pair of device
                # columns that one logical column covers, the two differ.
                x, y, w, h = euro_button
                self.assertTrue(any(rows[py][px] != rows[py][px + 1]
                                    for py in range(y * RATIO, (y + h) * RATIO)
                                    for px in range(x * RATIO, (x + w) * RATIO, RATIO)),
                                "the euro sign is an enlargement of its ratio-1 picture")
            finally:
                self.assertEqual(stop_gently(process), 0)

    @staticmethod
    def client_size(display, window):
        said = display.run("xwininfo", "-id", window, check=True).stdout.decode()
        values = dict(line.strip().split(":", 1) for line in said.splitlines() if ":" in line)
        return int(values["Width"]), int(values["Height"])


if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    ZELK = os.path.abspath(sys.argv.pop(1))
    ASSETS = os.path.abspath(sys.argv.pop(1))
    if len(sys.argv) > 2 and sys.argv[1] == "--save":
        SAVE = os.path.abspath(sys.argv[2])
        del sys.argv[1:3]
    unittest.main(verbosity=1)
