#!/usr/bin/env python3
"""zelk.exe used as a person would, under wine64 on a private X display:
flags clicked, keys typed, the clipboard and the context menu used through
real X input (xdotool, xclip), every control read back through WM_GETTEXT
(the probe) and the window's pixels read with `import`. Under the Italian
and the English regional settings."""

import json
import os
import sys
import unittest

from wine_desktop import WineDesktop, parse_arguments, wait_until

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "win32"))
from embed_picture import colour_table, decode  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from key_sequences import ROWS, expect_texts, region_text, run_steps  # noqa: E402

ARGUMENTS = None
INTERNATIONAL = r"HKCU\Control Panel\International"
DESKTOP = r"HKCU\Control Panel\Desktop"
ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "ui", "assets")
FLAGS_PNG = os.path.join(ASSETS, "flags.png")
EURO_PNG = os.path.join(ASSETS, "euro.png")
WINDOW_COLOUR = 0xC0DCC0
SIGN_ORANGE = 0xEF8200
WINDOW_COLOUR_RGB = (0xC0, 0xDC, 0xC0)

# The controls in the order of the window description's ControlId; each
# child window's identifier is 100 plus its place here.
CONTROLS = ["nEdit1", "NEdit2", "Label1", "Label2", "Label3", "Label4", "Image1"] + [f"EB{n}" for n in range(12)]
REGIONS = (("Italian", ",", "."), ("English", ".", ","))


def design_length(length, line_height):
    """R(v): v * H / 29, halves away from zero."""
    return (2 * length * line_height + 29) // 58


class Session:
    """One zelk.exe started for one row, and the means to drive and read it."""

    def __init__(self, desktop, env=None):
        self.desktop = desktop
        self.process = desktop.start(ARGUMENTS.zelk, name="zelk", env=env)
        self.window = desktop.wait_for_window(
            lambda w: w["class"] == "ZelkConverterWindow" and w["visible"] and w["x11"] is not None,
            "the converter window")
        self.pid = str(self.window["pid"])
        self.desktop.x("xdotool", "windowactivate", "--sync", str(self.window["x11"]))
        # The first activation puts the focus into nEdit1: typing may begin.
        wait_until(lambda: self.window_is_active(), "the window active")

    def window_is_active(self):
        return self.desktop.active_x_window() == self.window["x11"]

    def close(self):
        self.process.kill()
        self.process.wait()

    def children(self):
        return {CONTROLS[w["id"] - 100]: w for w in self.desktop.windows("--pid", self.pid)
                if w["parent"] == self.window["hwnd"] and 100 <= w["id"] < 100 + len(CONTROLS)}

    def texts(self, names):
        children = self.children()
        return {name: children[name]["text"] for name in names}

    def click(self, name, where="middle"):
        left, top, right, bottom = self.children()[name]["rect"]
        x = {"middle": (left + right) // 2, "left": left + 4, "end": right - 4}[where]
        self.desktop.x("xdotool", "mousemove", str(x), str((top + bottom) // 2), "click", "1")

    def set_clipboard(self, text):
        self.desktop.display.run("sh", "-c", "printf %s \"$0\" | xclip -selection clipboard -i >/dev/null 2>&1",
                                 text, check=True)
        wait_until(lambda: self.clipboard() == text, "the clipboard text in the prefix")

    def clipboard(self):
        code, output = self.desktop.wine(ARGUMENTS.probe, "clipboard")
        lines = [json.loads(line) for line in output.splitlines() if line.startswith("{")]
        return lines[0]["text"] if code == 0 and lines else None

    def menu(self, key):
        def with_fields():
            children = self.children()
            return children if "nEdit1" in children and "NEdit2" in children else None
        children = wait_until(with_fields, "the amount fields among the window's controls")
        field = "nEdit1" if children["nEdit1"]["visible"] else "NEdit2"
        left, top, right, bottom = children[field]["rect"]
        self.desktop.x("xdotool", "mousemove", str((left + right) // 2), str((top + bottom) // 2), "click", "3")
        wait_until(lambda: any(w["class"] == "#32768" and w["visible"]
                               for w in self.desktop.windows("--pid", self.pid)), "the context menu")
        self.desktop.x("xdotool", "key", key)

    def run(self, steps, decimal, thousands):
        run_steps(self, steps, decimal, thousands)

    def wait_for_text(self, name, text):
        wait_until(lambda: self.texts([name])[name] == text, f"{name} showing {text}")

    def x(self, *command):
        self.desktop.x(*command)

    def expect(self, test, expected):
        expect_texts(self, test, expected, wait_until)
        # A result is never drawn over the control left of it, and keeps the
        # design's gap from it (the one between the euro sign and the
        # field, 7 design units), at the window's line height.
        children = self.children()
        width = self.window["client"][0]
        heights = [h for h in range(10, 120) if design_length(292, h) == width]
        test.assertTrue(heights, f"a client area {width} wide is 292 scaled by no line height")
        gap = design_length(7, heights[0])
        for result, neighbour in (("Label1", "Label3"), ("Label4", "EB11")):
            if children[result]["visible"]:
                test.assertGreaterEqual(children[result]["rect"][0], children[neighbour]["rect"][2] + gap, result)


def set_region(desktop, decimal, thousands):
    for value, text in (("sDecimal", decimal), ("sThousand", thousands)):
        code, said = desktop.wine("reg", "add", INTERNATIONAL, "/v", value, "/t", "REG_SZ", "/d", text, "/f")
        assert code == 0, said


def clear_region(desktop):
    for value in ("sDecimal", "sThousand"):
        desktop.wine("reg", "delete", INTERNATIONAL, "/v", value, "/f")


class KeyAndMouseSequences(unittest.TestCase):
    def test_sequences_under_italian_and_english_settings(self):
        with WineDesktop(ARGUMENTS) as desktop:
            try:
                for region, decimal, thousands in REGIONS:
                    set_region(desktop, decimal, thousands)
                    for name, steps, expected in ROWS:
                        with self.subTest(region=region, row=name):
                            session = Session(desktop)
                            try:
                                session.run(steps, decimal, thousands)
                                session.expect(self, {control: region_text(text, decimal, thousands)
                                                      for control, text in expected.items()})
                            finally:
                                session.close()
            finally:
                clear_region(desktop)

    def test_cut_puts_the_amount_on_the_clipboard_and_converts_at_once(self):
        with WineDesktop(ARGUMENTS) as desktop:
            try:
                set_region(desktop, ",", ".")
                session = Session(desktop)
                try:
                    session.run([("flag", "DEM"), ("type", "12"), ("key", "ctrl+a"), ("key", "ctrl+x")], ",", ".")
                    session.expect(self, {"nEdit1": "0,00", "Label1": "0,00"})
                    wait_until(lambda: session.clipboard() == "12,00", "the cut amount on the clipboard")
                finally:
                    session.close()
            finally:
                clear_region(desktop)


    def test_a_long_result_keeps_its_gap_from_the_code_at_96_and_192_dpi(self):
        with WineDesktop(ARGUMENTS) as desktop:
            try:
                set_region(desktop, ",", ".")
                for density in (None, 192):
                    with self.subTest(density=density):
                        if density is not None:
                            code, said = desktop.wine("reg", "add", DESKTOP, "/v", "LogPixels", "/t", "REG_DWORD",
                                                      "/d", str(density), "/f")
                            self.assertEqual(code, 0, said)
                            # The density is read when the prefix's programs start.
                            desktop._wineserver("-k")
                            desktop._wineserver("-w")
                        session = Session(desktop)
                        try:
                            # Italian lire: the longest results; then the
                            # top row, euro from Irish pounds.
                            session.run([("flag", "ITL"), ("type", "1234567890123")], ",", ".")
                            session.expect(self, {"Label1": "2.390.456.768.607.909,32"})
                            session.run([("flag", "IEP"), ("click", "Label3"), ("type", "1234567890123456")],
                                        ",", ".")
                            session.expect(self, {"Label4": "1.567.577.860.495.323,57"})
                        finally:
                            session.close()
            finally:
                desktop.wine("reg", "delete", DESKTOP, "/v", "LogPixels", "/f")
                clear_region(desktop)


class ErrorBox(unittest.TestCase):
    def test_an_amount_before_any_currency_reports_and_the_window_converts_again(self):
        with WineDesktop(ARGUMENTS) as desktop:
            try:
                set_region(desktop, ",", ".")
                session = Session(desktop)
                try:
                    session.run([("click", "Label3"), ("type", "5")], ",", ".")

                    def open_box():
                        windows = desktop.windows("--pid", session.pid)
                        boxes = [w for w in windows if w["class"] == "#32770" and w["visible"]]
                        texts = [w["text"] for w in windows
                                 if boxes and w["parent"] == boxes[0]["hwnd"] and w["class"] == "Static"]
                        return (boxes[0], texts, windows) if boxes else None

                    box, texts, windows = wait_until(open_box, "the error box")
                    self.assertIn("Floating point division by zero.", texts)
                    converter = next(w for w in windows if w["hwnd"] == session.window["hwnd"])
                    # Over the window: the window is neither topmost nor
                    # enabled while the box is open.
                    self.assertFalse(converter["topmost"])
                    self.assertFalse(converter["enabled"])
                    self.assertEqual(session.texts(["NEdit2", "Label4"]), {"NEdit2": "5,00", "Label4": "0"})

                    desktop.x("xdotool", "windowactivate", "--sync", str(box["x11"]))
                    desktop.x("xdotool", "key", "Return")
                    wait_until(lambda: open_box() is None, "the error box closed")
                    wait_until(lambda: next(w for w in desktop.windows("--pid", session.pid)
                                            if w["hwnd"] == session.window["hwnd"])["topmost"],
                               "the window topmost again")

                    session.run([("flag", "DEM"), ("type", "7")], ",", ".")
                    session.expect(self, {"NEdit2": "7,00", "Label4": "3,58", "Label3": "DEM"})
                finally:
                    session.close()
            finally:
                clear_region(desktop)


def line_height(window):
    """H, the line height that the window's layout is scaled by, found from
    the client area's width (Wine may leave the height taller after a change
    of density, its frame staying at the density it started with)."""
    heights = [h for h in range(8, 160) if design_length(292, h) == window["client"][0]]
    assert len(heights) == 1, window["client"]
    return heights[0]


def ink(colour):
    """How much of the sign's orange a pixel holds, from 0 (the window
    colour) to 1, by the distance between the colours. A shaded edge pixel
    counts for the part of it that the sign covers, so the sum over the sign
    grows with the square of its scale, however large a share of its pixels
    the edges are when it is small."""
    def distance(a, b):
        return sum((((a >> shift) & 255) - ((b >> shift) & 255)) ** 2 for shift in (0, 8, 16)) ** 0.5
    return min(1.0, distance(colour, WINDOW_COLOUR) / distance(SIGN_ORANGE, WINDOW_COLOUR))


def window_pixels(desktop, window):
    ppm = desktop.display.run("import", "-window", str(window["x11"]), "-depth", "8", "ppm:-", check=True).stdout
    fields = ppm.split(maxsplit=4)
    return int(fields[1]), fields[4]


class FlagPicture(unittest.TestCase):
    def check_flags(self, desktop, session=None):
        """Checks that the picture, flag buttons included, shows the flags
        stretched to its rectangle, in `session` or a new one; gives its
        size."""
        with open(FLAGS_PNG, "rb") as png:
            width, height, pixels = decode(png.read())
        own_session = session is None
        session = session or Session(desktop)
        try:
            desktop.x("xdotool", "mousemove", "0", "0")
            picture = session.children()["Image1"]
            left, top, right, bottom = picture["rect"]
            # The X window holds the client area only (the window manager
            # draws the frame).
            origin = self.client_origin(desktop, session)
            client_left, client_top = left - origin[0], top - origin[1]
            shown_width, shown_height = right - left, bottom - top
            self.assertGreater(shown_width, 0)

            def mismatches():
                stride, data = window_pixels(desktop, session.window)
                wrong = []
                for y in range(shown_height):
                    for x in range(shown_width):
                        expected = pixels[(y * height // shown_height) * width + x * width // shown_width]
                        at = ((client_top + y) * stride + client_left + x) * 3
                        got = (data[at] << 16) | (data[at + 1] << 8) | data[at + 2]
                        if got != expected:
                            wrong.append((x, y, hex(got), hex(expected)))
                return wrong

            # The picture, once drawn, is the flags; any difference that
            # stays until the wait gives up is reported by pixel.
            try:
                wait_until(lambda: not mismatches(), "the flags drawn")
            except TimeoutError:
                pass
            wrong = mismatches()
            self.assertEqual(wrong[:5], [], f"{len(wrong)} pixels differ")
            return shown_width, shown_height
        finally:
            if own_session:
                session.close()

    def check_euro_sign(self, desktop, session=None):
        """Checks the euro button's sign at rest: drawn in the sixteen shades
        of its picture (its white key in the window colour), never smoothed,
        and as large as the layout's line height H makes it, the sign's 22
        rows and 15 columns of the design times H / 29, give or take the
        shaded edges and the rows that the button's bevel keeps. Gives the
        sign's ink (see `ink`), and H."""
        own_session = session is None
        session = session or Session(desktop)
        try:
            with open(EURO_PNG, "rb") as png:
                shades = set(colour_table(png.read()))
            self.assertEqual(len(shades), 16)
            desktop.x("xdotool", "mousemove", "0", "0")
            height = line_height(session.window)
            left, top, right, bottom = session.children()["EB11"]["rect"]
            origin = self.client_origin(desktop, session)

            def shown():
                stride, data = window_pixels(desktop, session.window)
                x0, y0 = left - origin[0], top - origin[1]
                return [[(data[at] << 16) | (data[at + 1] << 8) | data[at + 2]
                         for at in (((y0 + y) * stride + x0 + x) * 3 for x in range(right - left))]
                        for y in range(bottom - top)]

            # Drawn, and at rest: two captures in a row alike, the sign's
            # orange in them. A capture taken while the button is still
            # being painted (or unpainted after the pointer left it) would
            # compare half a sign.
            captures = [shown()]

            def drawn():
                captures.append(shown())
                latest, before = captures[-1], captures[-2]
                return latest == before and SIGN_ORANGE in {p for row in latest for p in row}
            wait_until(drawn, "the euro sign drawn and at rest")
            rows = captures[-1]
            extra = {p for row in rows for p in row} - shades - {WINDOW_COLOUR}
            self.assertFalse(extra, f"colours that are no shade of the sign: {sorted(map(hex, extra))[:4]}")
            sign_rows = [y for y, row in enumerate(rows) if any(p != WINDOW_COLOUR for p in row)]
            sign_columns = [x for x in range(right - left) if any(row[x] != WINDOW_COLOUR for row in rows)]
            for what, span, design in (("rows", sign_rows, 22), ("columns", sign_columns, 15)):
                self.assertLessEqual(abs(span[-1] - span[0] + 1 - design * height / 29), 2.5,
                                     f"the sign's {span[-1] - span[0] + 1} {what} at a line height of {height}")
            return sum(ink(p) for row in rows for p in row), height
        finally:
            if own_session:
                session.close()

    def client_origin(self, desktop, session):
        # The frame: borders of one width left, right and below, the
        # caption above.
        left, top, right, bottom = session.window["rect"]
        width, height = session.window["client"]
        border = (right - left - width) // 2
        return left + border, bottom - border - height

    def test_a_flag_button_shows_a_raised_bevel_when_hovered_and_a_sunken_one_when_pressed(self):
        with WineDesktop(ARGUMENTS) as desktop:
            session = Session(desktop)
            try:
                button = session.children()["EB3"]
                left, top, right, bottom = button["rect"]
                origin = self.client_origin(desktop, session)

                def corners():
                    stride, data = window_pixels(desktop, session.window)

                    def pixel(x, y):
                        at = ((y - origin[1]) * stride + x - origin[0]) * 3
                        return tuple(data[at:at + 3])
                    return pixel(left, top), pixel(right - 1, bottom - 1)

                at_rest = corners()
                desktop.x("xdotool", "mousemove", str((left + right) // 2), str((top + bottom) // 2))
                raised = wait_until(lambda: corners() if corners() != at_rest else None, "the raised bevel")
                desktop.x("xdotool", "mousedown", "1")
                sunken = wait_until(lambda: corners() if corners() not in (at_rest, raised) else None,
                                    "the sunken bevel")
                # The two colours exchanged.
                self.assertEqual(sunken, (raised[1], raised[0]))
                desktop.x("xdotool", "mouseup", "1")
                wait_until(lambda: session.texts(["Label3"])["Label3"] == "ESP", "the click on release")
                desktop.x("xdotool", "mousemove", "0", "0")
                wait_until(lambda: corners() == at_rest, "the bare flag again")
            finally:
                session.close()

    def set_density(self, desktop, density):
        code, said = desktop.wine("reg", "add", DESKTOP, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(density),
                                  "/f")
        self.assertEqual(code, 0, said)
        # The density is read when the prefix's programs start.
        desktop._wineserver("-k")
        desktop._wineserver("-w")

    def test_flags_and_euro_sign_at_100_150_and_200_percent(self):
        with WineDesktop(ARGUMENTS) as desktop:
            try:
                size_at_one = self.check_flags(desktop)
                sign_at_one, height_at_one = self.check_euro_sign(desktop)
                for density, scale in ((144, 1.5), (192, 2)):
                    with self.subTest(density=density):
                        self.set_density(desktop, density)
                        size = self.check_flags(desktop)
                        self.assertGreater(size[0], size_at_one[0] * (scale - 0.25))
                        # The square of the line heights' ratio times the
                        # ink, give or take the edges' shading.
                        sign, height = self.check_euro_sign(desktop)
                        growth = sign / sign_at_one / (height / height_at_one) ** 2
                        self.assertTrue(0.85 < growth < 1.2, f"the sign's ink grew {growth:.2f} times the expected")
            finally:
                desktop.wine("reg", "delete", DESKTOP, "/v", "LogPixels", "/f")

    def test_the_euro_button_shows_its_bevel_in_its_top_and_bottom_rows(self):
        with WineDesktop(ARGUMENTS) as desktop:
            try:
                for density in (96, 120, 192):
                    with self.subTest(density=density):
                        self.set_density(desktop, density)
                        session = Session(desktop)
                        try:
                            self.check_euro_button_bevel(desktop, session)
                        finally:
                            session.close()
            finally:
                desktop.wine("reg", "delete", DESKTOP, "/v", "LogPixels", "/f")

    def check_euro_button_bevel(self, desktop, session):
        """Hovered, the top row but its rightmost pixel is in one colour and
        the bottom row but its leftmost pixel in another; pressed, the two
        exchanged. The sign, sized with the layout, leaves both rows free."""
        left, top, right, bottom = session.children()["EB11"]["rect"]
        origin = self.client_origin(desktop, session)

        def top_and_bottom():
            stride, data = window_pixels(desktop, session.window)

            def row(y, columns):
                return {tuple(data[at:at + 3]) for at in (((y - origin[1]) * stride + x - origin[0]) * 3
                                                          for x in columns)}
            tops, bottoms = row(top, range(left, right - 1)), row(bottom - 1, range(left + 1, right))
            if len(tops) != 1 or len(bottoms) != 1 or tops == bottoms or WINDOW_COLOUR_RGB in tops | bottoms:
                return None
            return tops.pop(), bottoms.pop()

        desktop.x("xdotool", "mousemove", str((left + right) // 2), str((top + bottom) // 2))
        raised = wait_until(top_and_bottom, "the raised bevel along the top and bottom rows", timeout=20)
        desktop.x("xdotool", "mousedown", "1")
        wait_until(lambda: top_and_bottom() == (raised[1], raised[0]),
                   "the sunken bevel along the top and bottom rows", timeout=20)
        desktop.x("xdotool", "mouseup", "1")
        desktop.x("xdotool", "mousemove", "0", "0")

    def test_a_new_density_draws_the_flags_and_the_sign_anew(self):
        with WineDesktop(ARGUMENTS) as desktop:
            session = Session(desktop)
            try:
                width = session.window["client"][0]
                code, said = desktop.wine(ARGUMENTS.probe, "dpi-changed", "--hwnd", str(session.window["hwnd"]),
                                          "192")
                self.assertEqual(code, 0, said)
                session.window = desktop.wait_for_window(
                    lambda w: w["hwnd"] == session.window["hwnd"] and w["client"][0] > width,
                    "the window at the new density")
                desktop.x("xdotool", "mousemove", "0", "0")
                # No flag of the old layout stays inside a button, and the
                # sign takes the new layout's size, though Wine's own density
                # for the window has not changed.
                with self.subTest("the flags drawn anew"):
                    self.check_flags(desktop, session)
                with self.subTest("the sign at the new size"):
                    self.check_euro_sign(desktop, session)
            finally:
                session.close()

if __name__ == "__main__":
    ARGUMENTS = parse_arguments()
    unittest.main()
