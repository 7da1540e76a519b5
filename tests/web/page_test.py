#!/usr/bin/env python3
"""The page in Debian's Chromium, headless, driven over the DevTools
protocol: the key and mouse sequences that every face follows
(tests/key_sequences.py) under German and American settings, pastes and the
error box, the on-screen keyboard's text input and the browser's own editing,
the field's menu, where the focus goes, a reload with the server gone (the
service worker serves it), the self-contained file opened from disk, no
request to another host, the Content-Security-Policy, forced colours, the
window on top, every canvas sharp at each device pixel ratio, and what a
screen reader is told.

    page_test.py --site build/web/page [unittest arguments]
"""

import argparse
import base64
import contextlib
import json
import os
import shutil
import sys
import tempfile
import unittest
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import png  # noqa: E402
from chromium import Browser, Server  # noqa: E402
from key_sequences import ROWS, region_text, run_steps  # noqa: E402
from web_face import WebFace  # noqa: E402

SITE = None
# The browser's language and the separators that its numbers use.
LOCALES = (("de-DE", ",", "."), ("en-US", ".", ","))
CONTROLS = ("nEdit1", "NEdit2", "Label1", "Label2", "Label3", "Label4", "Image1",
            *(f"EB{i}" for i in range(12)))
CLIPBOARD = ["clipboardReadWrite", "clipboardSanitizedWrite"]


def open_page(browser, url, before=None):
    page = browser.new_page()
    if before:
        page.call("Page.addScriptToEvaluateOnNewDocument", source=before)
    page.navigate(url)
    page.wait_ready()
    return page


def close_page(browser, page):
    browser.call("Target.closeTarget", targetId=page.target)


# Counts the tones that the page starts (its beeps), put in before its own
# scripts run.
COUNT_TONES = """
window.zelkTones = 0;
const startTone = OscillatorNode.prototype.start;
OscillatorNode.prototype.start = function (...when) { window.zelkTones += 1; return startTone.apply(this, when); };
"""


@contextlib.contextmanager
def fresh_page(browser, url, before=None):
    """A new tab on url, ready to type, closed afterwards; `before`, a
    script run in it before the page's own."""
    page = open_page(browser, url, before)
    try:
        yield page
    finally:
        close_page(browser, page)


def expect_focus(test, page, name, what):
    """Waits for the focus to reach the element; on a timeout, names where it is."""
    try:
        page.wait_for(f"document.activeElement?.id === {json.dumps(name)}", what, timeout=20)
    except TimeoutError:
        pass
    test.assertEqual(page.evaluate("document.activeElement?.id"), name, what)


class Sequences(unittest.TestCase):
    """Each row of the table from a fresh page, under each locale."""

    def test_the_table_of_key_and_mouse_sequences(self):
        with Server(SITE) as server:
            for language, decimal, thousands in LOCALES:
                with Browser(language) as browser:
                    browser.call("Browser.grantPermissions", permissions=CLIPBOARD)
                    for name, steps, expected in ROWS:
                        with self.subTest(language=language, row=name):
                            with fresh_page(browser, server.url) as page:
                                face = WebFace(page)
                                run_steps(face, steps, decimal, thousands)
                                face.expect(self, {control: region_text(text, decimal, thousands)
                                                   for control, text in expected.items()})


class ErrorBox(unittest.TestCase):
    def test_an_amount_before_any_currency_reports_and_the_page_converts_again(self):
        with Server(SITE) as server, Browser("en-US") as browser:
            page = open_page(browser, server.url)
            face = WebFace(page)
            run_steps(face, [("click", "Label3"), ("type", "5")], ".", ",")
            page.wait_for("document.getElementById('ErrorBox').open", "the error box")
            self.assertEqual(page.evaluate("document.getElementById('ErrorText').textContent"),
                             "Floating point division by zero.")
            self.assertTrue(page.evaluate("document.getElementById('ErrorBox').matches(':modal')"),
                            "the box is modal")
            self.assertEqual(face.texts(["NEdit2", "Label4"]), {"NEdit2": "5.00", "Label4": "0"})
            # A click on the window behind a modal box reaches nothing.
            before = face.texts(["Label3", "NEdit2", "Label4"])
            face.click("EB2")
            self.assertTrue(page.evaluate("document.getElementById('ErrorBox').open"))
            self.assertEqual(face.texts(before), before)
            face.press("Return")
            page.wait_for("!document.getElementById('ErrorBox').open", "the error box to close")
            expect_focus(self, page, "NEdit2", "the focus back in the field after the box")
            run_steps(face, [("flag", "DEM"), ("type", "7")], ".", ",")
            face.expect(self, {"NEdit2": "7.00", "Label4": "3.58", "Label3": "DEM"})

    def test_the_ok_button_closes_the_box_and_gives_the_focus_back(self):
        # Served, and in the self-contained file opened from disk.
        with Server(SITE) as server, Browser("de-DE") as browser:
            for url in (server.url, "file://" + urllib.parse.quote(os.path.join(SITE, "zelk-standalone.html"))):
                with self.subTest(url=url):
                    with fresh_page(browser, url) as page:
                        face = WebFace(page)
                        run_steps(face, [("click", "Label3"), ("type", "5")], ",", ".")
                        page.wait_for("document.getElementById('ErrorBox').open", "the error box")
                        face.click("ErrorOk")
                        page.wait_for("!document.getElementById('ErrorBox').open", "the error box to close")
                        expect_focus(self, page, "NEdit2", "the focus back in the field after the box")
                        run_steps(face, [("flag", "DEM"), ("type", "7")], ",", ".")
                        face.expect(self, {"NEdit2": "7,00", "Label4": "3,58"})


class Pastes(unittest.TestCase):
    """Pastes beyond the table's: the menu's Paste, a number in a text, and
    an amount in the other convention's separators."""

    def test_pastes(self):
        cases = [
            ("the menu's Paste, by its German mnemonic", "1.234,5", [("menu", "Paste")],
             {"nEdit1": "1234,50", "Label1": "2.414,47"}, 0),
            ("the number is taken from the text around it", "EUR 12,50", [("key", "ctrl+v")],
             {"nEdit1": "12,50", "Label1": "24,45"}, 0),
            ("an amount in other separators is refused whole, with the beep", "12.5",
             [("type", "3"), ("key", "ctrl+v")], {"nEdit1": "3,00", "Label1": "5,87"}, 1),
        ]
        with Server(SITE) as server, Browser("de-DE") as browser:
            browser.call("Browser.grantPermissions", permissions=CLIPBOARD)
            for name, clipboard, steps, expected, beeps in cases:
                with self.subTest(name):
                    with fresh_page(browser, server.url, before=COUNT_TONES) as page:
                        face = WebFace(page)
                        run_steps(face, [("flag", "DEM"), ("clipboard", clipboard), *steps], ",", ".")
                        face.expect(self, expected)
                        self.assertEqual(page.evaluate("window.zelkTones"), beeps, "tones sounded")


class OnScreenKeyboard(unittest.TestCase):
    """Phones' keyboards send text input events (no key codes, or 229)."""

    def test_text_input_types_as_the_keys_do(self):
        with Server(SITE) as server, Browser("de-DE") as browser:
            page = open_page(browser, server.url)
            face = WebFace(page)
            self.assertEqual(page.evaluate("document.getElementById('nEdit1').inputMode"), "decimal",
                             "the field asks for the decimal keypad")
            run_steps(face, [("flag", "DEM")], ",", ".")
            for character in "1234,56":
                page.call("Input.insertText", text=character)
            face.expect(self, {"nEdit1": "1234,56", "Label1": "2.414,59"})
            # A letter, and a composition that commits one, change nothing.
            page.call("Input.insertText", text="x")
            page.call("Input.imeSetComposition", text="y", selectionStart=1, selectionEnd=1)
            page.call("Input.insertText", text="y")
            face.expect(self, {"nEdit1": "1234,56", "Label1": "2.414,59"})
            # The keyboard's Backspace: a key with no code (229), its deletion
            # an input event; the desktop's Backspace rules walk back.
            for _ in range(4):
                for kind in ("rawKeyDown", "keyUp"):
                    page.call("Input.dispatchKeyEvent", type=kind, key="Unidentified", windowsVirtualKeyCode=229,
                              commands=["deleteBackward"] if kind == "rawKeyDown" else [])
            face.expect(self, {"nEdit1": "123,00", "Label1": "240,57"})

    def test_a_composition_commits_through_the_rules(self):
        with Server(SITE) as server, Browser("en-US") as browser:
            page = open_page(browser, server.url)
            face = WebFace(page)
            run_steps(face, [("flag", "DEM")], ".", ",")
            for text in ("1", "12", "12."):
                page.call("Input.imeSetComposition", text=text, selectionStart=len(text), selectionEnd=len(text))
            page.call("Input.insertText", text="12.")
            page.call("Input.insertText", text="5")
            face.expect(self, {"nEdit1": "12.50", "Label1": "24.45"})

    def test_a_drop_does_not_edit_the_field(self):
        with Server(SITE) as server, Browser("en-US") as browser:
            page = open_page(browser, server.url)
            face = WebFace(page)
            run_steps(face, [("flag", "DEM"), ("type", "12")], ".", ",")
            left, top, width, height = page.box("nEdit1")
            data = {"items": [{"mimeType": "text/plain", "data": "999"}], "dragOperationsMask": 1}
            for kind in ("dragEnter", "dragOver", "drop"):
                page.call("Input.dispatchDragEvent", type=kind, x=left + width / 2, y=top + height / 2, data=data)
            face.expect(self, {"nEdit1": "12.00", "Label1": "23.47"})


class Offline(unittest.TestCase):
    def test_a_reload_with_the_server_gone_is_served_by_the_service_worker(self):
        with Server(SITE) as server, Browser("en-US") as browser:
            page = open_page(browser, server.url)
            page.evaluate("navigator.serviceWorker.ready.then(() => true)", await_promise=True)
            server.stop()
            page.reload()
            self.assertTrue(page.evaluate("navigator.serviceWorker.controller !== null"),
                            "the page came from the service worker")
            face = WebFace(page)
            run_steps(face, [("flag", "DEM"), ("type", "100")], ".", ",")
            face.expect(self, {"nEdit1": "100.00", "Label1": "195.58"})

    def test_the_manifest_makes_it_installable(self):
        with Server(SITE) as server, Browser("en-US") as browser:
            page = open_page(browser, server.url)
            href = page.evaluate("document.querySelector('link[rel=manifest]')?.href")
            self.assertTrue(href, "the page links its manifest")
            manifest = page.evaluate(f"fetch({json.dumps(href)}).then(r => r.json())", await_promise=True)
            for key in ("name", "start_url", "display", "icons"):
                self.assertIn(key, manifest)
            self.assertIn(manifest["display"], ("standalone", "minimal-ui", "fullscreen"))


class StandaloneFile(unittest.TestCase):
    def test_the_file_alone_works_from_disk(self):
        with tempfile.TemporaryDirectory() as folder, Browser("de-DE") as browser:
            # Alone in its folder: nothing beside it to load.
            path = shutil.copy(os.path.join(SITE, "zelk-standalone.html"), folder)
            page = open_page(browser, "file://" + urllib.parse.quote(path))
            face = WebFace(page)
            run_steps(face, [("flag", "DEM"), ("type", "1234,56")], ",", ".")
            face.expect(self, {"nEdit1": "1234,56", "Label1": "2.414,59", "Label3": "DEM"})
            urls = [params["request"]["url"] for method, params in page.events
                    if method == "Network.requestWillBeSent"]
            self.assertEqual([u for u in urls if not u.startswith(("file:", "data:", "blob:"))], [])


class Network(unittest.TestCase):
    def test_no_request_leaves_the_site_and_the_policy_is_sent_and_kept(self):
        with Server(SITE) as server, Browser("en-US") as browser:
            page = browser.new_page()
            page.call("Page.addScriptToEvaluateOnNewDocument", source=(
                "window.zelkViolations = [];"
                "document.addEventListener('securitypolicyviolation',"
                " e => window.zelkViolations.push(e.violatedDirective + ' ' + e.blockedURI));"))
            page.navigate(server.url)
            page.wait_ready()
            face = WebFace(page)
            run_steps(face, [("flag", "ITL"), ("type", "1234567890123"), ("click", "Label2")], ".", ",")
            face.expect(self, {"Label1": "2,390,456,768,607,909.32"})
            browser.pump(0.1)
            urls = [params["request"]["url"] for method, params in page.events
                    if method == "Network.requestWillBeSent"]
            self.assertTrue(urls)
            origin = server.url.rstrip("/")
            self.assertEqual([u for u in urls if not (u.startswith(origin + "/") or u.startswith(("data:", "blob:")))],
                             [])
            documents = [params["response"] for method, params in page.events
                         if method == "Network.responseReceived" and params.get("type") == "Document"]
            self.assertTrue(documents)
            headers = {k.lower(): v for k, v in documents[0]["headers"].items()}
            policy = headers.get("content-security-policy", "")
            directives = {d.split()[0]: d.split()[1:] for d in policy.split(";") if d.strip()}
            self.assertIn("default-src", directives, policy)
            self.assertNotIn("*", directives["default-src"], policy)
            scripts = directives.get("script-src", directives["default-src"])
            self.assertNotIn("'unsafe-inline'", scripts, policy)
            self.assertNotIn("'unsafe-eval'", scripts, policy)
            self.assertEqual(page.evaluate("window.zelkViolations"), [], "the page keeps its own policy")


def press_the_on_screen_keyboard(page):
    """An on-screen keyboard's key: no key, the code 229."""
    for kind in ("rawKeyDown", "keyUp"):
        page.call("Input.dispatchKeyEvent", type=kind, key="Unidentified", windowsVirtualKeyCode=229)


def send_before_input(page, kind, data=None):
    page.evaluate("document.getElementById('nEdit1').dispatchEvent(new InputEvent('beforeinput',"
                  f" {{inputType: {json.dumps(kind)}, data: {json.dumps(data)}, bubbles: true, cancelable: true}}))")


class TheBrowsersOwnEditing(unittest.TestCase):
    """What the browser edits by itself reaches the rules or nothing: an
    on-screen keyboard's text and Backspace as input events after key 229,
    a paste event with its own data (the browser's Paste), and the edits
    that the rules have no part in (its undo, a spelling replacement, a
    drop) refused."""

    def test_input_events_reach_the_rules_or_are_refused(self):
        cases = [
            ("text after key 229", "100", lambda page: (press_the_on_screen_keyboard(page),
                                                        page.call("Input.insertText", text="0")),
             {"nEdit1": "1000,00", "Label1": "1.955,83"}),
            ("a deletion after key 229 is Backspace", "100", lambda page: (
                press_the_on_screen_keyboard(page), send_before_input(page, "deleteContentBackward")),
             {"nEdit1": "10,00", "Label1": "19,56"}),
            ("a paste event's own text", "7", lambda page: page.evaluate(
                "(() => { const data = new DataTransfer(); data.setData('text/plain', '2,5');"
                " const field = document.getElementById('nEdit1'); field.select();"
                " field.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true,"
                " cancelable: true})); })()"),
             {"nEdit1": "2,50", "Label1": "4,89"}),
            *((f"{kind} is refused", "100", lambda page, kind=kind: send_before_input(page, kind, "7"),
               {"nEdit1": "100,00", "Label1": "195,58"})
              for kind in ("historyUndo", "insertReplacementText", "insertFromDrop")),
        ]
        with Server(SITE) as server, Browser("de-DE") as browser:
            for name, typed, act, expected in cases:
                with self.subTest(name):
                    with fresh_page(browser, server.url) as page:
                        face = WebFace(page)
                        run_steps(face, [("flag", "DEM"), ("type", typed)], ",", ".")
                        face.expect(self, {"nEdit1": f"{typed},00"})
                        act(page)
                        face.expect(self, expected)


class FieldMenu(unittest.TestCase):
    def test_the_menu_offers_what_applies_and_gives_the_focus_back(self):
        with Server(SITE) as server, Browser("de-DE") as browser:
            page = open_page(browser, server.url)
            face = WebFace(page)
            run_steps(face, [("flag", "DEM"), ("type", "25"), ("key", "ctrl+a")], ",", ".")
            face.click("nEdit1", button="right")
            page.wait_for("document.getElementById('FieldMenu')?.checkVisibility()", "the field's context menu")
            # All selected, an edit to undo: all but Select All apply.
            self.assertEqual(page.evaluate(
                "[...document.querySelectorAll('#FieldMenu [data-command]')]"
                ".map(item => item.dataset.command + (item.disabled ? '-' : '+')).join(' ')"),
                "Undo+ Cut+ Copy+ Paste+ Delete+ SelectAll-")
            self.assertEqual(face.mnemonic("Delete"), "l", "Delete's access key in German (Löschen)")
            face.press("l")
            page.wait_for("document.getElementById('FieldMenu').hidden", "the menu to close")
            face.expect(self, {"nEdit1": "0,00", "Label1": "0,00"})
            expect_focus(self, page, "nEdit1", "the focus back in the field after the menu")


class Keys(unittest.TestCase):
    """Keys whose effect the table does not read: where the focus goes, the
    currency chosen by the keyboard, a copy, and a result drawn smaller."""

    def test_the_focus_follows_the_entry(self):
        with Server(SITE) as server, Browser("de-DE") as browser:
            page = open_page(browser, server.url)
            face = WebFace(page)
            expect_focus(self, page, "nEdit1", "the euro field has the focus at start")
            run_steps(face, [("flag", "DEM"), ("key", "F6")], ",", ".")
            expect_focus(self, page, "NEdit2", "F6 gives the national field the focus")
            run_steps(face, [("key", "F6")], ",", ".")
            expect_focus(self, page, "nEdit1", "and F6 gives it back")

    def test_ctrl_down_chooses_the_next_currency(self):
        with Server(SITE) as server, Browser("de-DE") as browser:
            page = open_page(browser, server.url)
            face = WebFace(page)
            run_steps(face, [("flag", "DEM"), ("key", "ctrl+Down")], ",", ".")
            face.expect(self, {"Label3": "ESP"})

    def test_ctrl_c_copies_the_amount(self):
        with Server(SITE) as server, Browser("de-DE") as browser:
            browser.call("Browser.grantPermissions", permissions=CLIPBOARD)
            page = open_page(browser, server.url)
            face = WebFace(page)
            face.set_clipboard("nothing yet")
            run_steps(face, [("flag", "FRF"), ("type", "3"), ("key", "ctrl+a", "ctrl+c")], ",", ".")
            page.wait_for("navigator.clipboard.readText().then(text => text === '3,00')", "the amount copied",
                          await_promise=True)

    def test_a_long_result_is_drawn_smaller_with_its_caption_whole(self):
        with Server(SITE) as server, Browser("de-DE") as browser:
            page = open_page(browser, server.url)
            face = WebFace(page)
            run_steps(face, [("flag", "DEM"), ("type", "9999999999999")], ",", ".")
            face.expect(self, {"Label1": "19.558.300.000.005,92"})
            self.assertTrue(page.evaluate("document.getElementById('Label1').classList.contains('reduced')"),
                            "drawn smaller")
            run_steps(face, [("key", "ctrl+a", "Delete"), ("type", "5")], ",", ".")
            face.expect(self, {"Label1": "9,78"})
            self.assertFalse(page.evaluate("document.getElementById('Label1').classList.contains('reduced')"),
                             "a short result is drawn at its size again")


# Each canvas of the page against its CSS box: a flat button's states are
# all of the button's box, shown or not; a label's canvas is empty unless
# the label's text is drawn smaller.
CANVAS_SIZES = """(() => {
  const ratio = window.devicePixelRatio;
  return [...document.querySelectorAll('canvas')].map((canvas, index) => {
    const owner = canvas.closest('.flat') || canvas;
    const box = owner.getBoundingClientRect();
    const shown = canvas.closest('.label') ? canvas.width > 0 : true;
    return {name: (canvas.closest('[id]')?.id || '?') + ' ' + (canvas.className || index),
            width: canvas.width, height: canvas.height, shown,
            want: [box.width * ratio, box.height * ratio]};
  });
})()"""
OUTSIDE_THE_WINDOW = """[...document.querySelectorAll('.control')].filter(e => e.checkVisibility()).filter(e => {
  const r = e.getBoundingClientRect();
  return r.left < 0 || r.top < 0 || r.right > innerWidth + 0.01 || r.bottom > innerHeight + 0.01;
}).map(e => e.id)"""


def blurred(canvases):
    """The canvases whose backing store is not one pixel per device pixel."""
    return [f"{c['name']}: {c['width']} x {c['height']} for {c['want'][0]:.2f} x {c['want'][1]:.2f}"
            for c in canvases if c["shown"] and not (
        abs(c["width"] - c["want"][0]) < 0.5 and abs(c["height"] - c["want"][1]) < 0.5)]


class DevicePixelRatio(unittest.TestCase):
    def test_every_canvas_is_one_pixel_per_device_pixel_at_each_ratio(self):
        with Server(SITE) as server, Browser("de-DE") as browser:
            page = open_page(browser, server.url)
            face = WebFace(page)
            # A long result, so that a label's smaller text is drawn too.
            run_steps(face, [("flag", "ITL"), ("type", "1234567890123")], ",", ".")
            face.expect(self, {"Label1": "2.390.456.768.607.909,32"})
            buttons = {}
            for step, ratio in enumerate((1, 1.5, 2, 3)):
                with self.subTest(ratio=ratio):
                    # Media queries follow a second override only if the
                    # width changes with it.
                    page.call("Emulation.setDeviceMetricsOverride", width=480 + step, height=360,
                              deviceScaleFactor=ratio, mobile=False)
                    page.wait_for(f"window.devicePixelRatio === {ratio}", f"the ratio {ratio}")
                    try:
                        page.wait_for(f"(canvases => canvases.length > 0 && canvases.every(c => !c.shown ||"
                                      f" (Math.abs(c.width - c.want[0]) < 0.5 && Math.abs(c.height - c.want[1])"
                                      f" < 0.5)))({CANVAS_SIZES})", f"the canvases redrawn at {ratio}", timeout=20)
                    except TimeoutError:
                        pass
                    canvases = page.evaluate(CANVAS_SIZES)
                    buttons[ratio] = {c["name"]: (c["width"], c["height"]) for c in canvases
                                      if c["name"].startswith("EB")}
                    self.assertEqual(blurred(canvases), [], f"canvases not sharp at {ratio}")
                    self.assertTrue(any(c["name"].startswith("Label1") and c["shown"] for c in canvases),
                                    "the long result drawn smaller")
                    self.assertEqual(page.evaluate(OUTSIDE_THE_WINDOW), [], f"controls outside the window at {ratio}")
            # The flat buttons, the euro sign's among them, drawn again for
            # each ratio: larger at each.
            self.assertIn("EB11 state0", buttons[1])
            for smaller, larger in ((1, 1.5), (1.5, 2), (2, 3)):
                for name, (width, height) in buttons[larger].items():
                    self.assertGreater(width, buttons[smaller][name][0], f"{name} at {larger}")
                    self.assertGreater(height, buttons[smaller][name][1], f"{name} at {larger}")

    def test_a_touch_screen_draws_the_window_as_large_as_the_page_has_room_for_and_as_sharp(self):
        with Server(SITE) as server, Browser("en-US") as browser:
            desktop_width = open_page(browser, server.url).box("Converter")[2]
            page = browser.new_page()
            page.call("Emulation.setDeviceMetricsOverride", width=390, height=844, deviceScaleFactor=3, mobile=True)
            page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
            page.navigate(server.url)
            page.wait_ready()
            self.assertTrue(page.evaluate("matchMedia('(pointer: coarse)').matches"))
            # Upright, 1.5 times (1.75 would be some 380 wide), then turned
            # sideways, 3 times, the most. The widths grow a little faster
            # than the zoom, as the fonts' line heights round up.
            previous = 0
            for width, height, zoom in ((390, 844, 1.5), (844, 390, 3)):
                with self.subTest(width=width):
                    page.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                              deviceScaleFactor=3, mobile=True)
                    # The room inside the page's margins (16 each side) and
                    # the window's border.
                    room = width - 2 * 16 - 2
                    shown = page.wait_for(f"(w => w > {previous} && w <= {room} ? w : 0)"
                                          "(document.getElementById('Converter').getBoundingClientRect().width)",
                                          f"the window laid out again for {width} wide")
                    self.assertTrue(zoom <= shown / desktop_width < zoom * 1.06, f"{shown} for {desktop_width}")
                    self.assertEqual(blurred(page.evaluate(CANVAS_SIZES)), [], "canvases not sharp")
                    self.assertEqual(page.evaluate(OUTSIDE_THE_WINDOW), [], "controls outside the page")
                    previous = shown
            face = WebFace(page)
            run_steps(face, [("flag", "DEM"), ("type", "7")], ".", ",")
            face.expect(self, {"nEdit1": "7.00", "Label1": "13.69", "Label3": "DEM"})


def pixels(page, box):
    left, top, width, height = box
    shot = page.call("Page.captureScreenshot", format="png",
                     clip={"x": left, "y": top, "width": width, "height": height, "scale": 1})
    return png.decode(base64.b64decode(shot["data"]))


def drawn_controls(page):
    """The controls that draw something of their own: hiding one (opacity 0,
    its children too) changes the pixels of its box. A flag button over the
    flag picture draws nothing until it is hovered or pressed."""
    drawn = set()
    for name in CONTROLS:
        box = page.box(name)
        if box[2] < 1 or box[3] < 1:
            continue
        shown = pixels(page, box)
        page.evaluate(f"document.getElementById('{name}').style.setProperty('opacity', '0', 'important')")
        hidden = pixels(page, box)
        page.evaluate(f"document.getElementById('{name}').style.removeProperty('opacity')")
        if shown != hidden:
            drawn.add(name)
    return drawn


class ForcedColours(unittest.TestCase):
    def test_every_control_keeps_a_drawing_of_its_own_in_forced_colours(self):
        with Server(SITE) as server, Browser("en-US") as browser:
            page = open_page(browser, server.url)
            face = WebFace(page)
            run_steps(face, [("flag", "DEM"), ("type", "12")], ".", ",")
            face.expect(self, {"Label1": "23.47"})
            drawn = {}
            for forced in ("none", "active"):
                page.call("Emulation.setEmulatedMedia", features=[{"name": "forced-colors", "value": forced}])
                page.wait_for(f"matchMedia('(forced-colors: {forced})').matches", f"forced colours {forced}")
                drawn[forced] = drawn_controls(page)
            self.assertLessEqual({"nEdit1", "Label1", "Label3", "Image1"}, drawn["none"])
            self.assertEqual(drawn["none"] - drawn["active"], set(), "controls that forced colours hide")
            # With the system's colours every control keeps an edge: the flag
            # buttons too, which the flag picture shows otherwise. A caption
            # with no text (the contact line before a click) has nothing to show.
            showing = {name for name in CONTROLS if page.evaluate(
                f"(e => e.checkVisibility() && (!e.id.startsWith('Label') || e.textContent.trim() !== ''))"
                f"(document.getElementById('{name}'))")}
            self.assertEqual(showing - drawn["active"], set(), "controls that draw nothing in forced colours")


class StayOnTop(unittest.TestCase):
    def test_the_pin_is_offered_exactly_where_the_browser_has_the_window(self):
        with Server(SITE) as server, Browser("en-US") as browser:
            page = open_page(browser, server.url)
            offered = page.evaluate("'documentPictureInPicture' in window")
            shown = page.evaluate("(() => { const b = document.getElementById('PinButton');"
                                  " return !!b && b.checkVisibility(); })()")
            self.assertEqual(shown, offered)
            if shown:
                self.assertTrue(page.evaluate("document.getElementById('PinButton').title"))
                self.assertTrue(page.evaluate(
                    "(b => b.getAttribute('aria-label') || b.textContent.trim())"
                    "(document.getElementById('PinButton'))"))

    def test_the_pin_moves_the_window_on_top_and_back(self):
        with Server(SITE) as server, Browser("de-DE") as browser:
            page = open_page(browser, server.url)
            if not page.evaluate("'documentPictureInPicture' in window"):
                self.fail("this Chromium has no window on top to test")
            face = WebFace(page)
            run_steps(face, [("flag", "DEM"), ("type", "12")], ",", ".")
            face.click("PinButton")
            on_top = "documentPictureInPicture.window?.document"
            page.wait_for(f"!!{on_top}?.getElementById('nEdit1')", "the converter in the window on top")
            self.assertEqual(page.evaluate(f"{on_top}.getElementById('PinButton').getAttribute('aria-pressed')"),
                             "true")
            page.evaluate("documentPictureInPicture.window.close()")
            page.wait_for("document.getElementById('nEdit1') !== null", "the converter back in the page")
            face.expect(self, {"nEdit1": "12,00", "Label1": "23,47"})
            self.assertEqual(page.evaluate("document.getElementById('PinButton').getAttribute('aria-pressed')"),
                             "false")


# What a screen reader is told: the desktop windows' roles, names and
# descriptions (window/accessible_text) in the browser's language.
# (language, decimal, thousands, {control: (role, name, description)}) after
# DEM is chosen and 12 typed. A name of None is the control's caption, read
# from its text; a description of None is none, one ending in "..." the
# start of the tooltip of the moment (a flag's), which it reads out.
ACCESSIBLE = (
    ("en-US", ".", ",", {
        "nEdit1": ("textbox", "Amount in euro", None),
        "Label1": ("generic", None, "Result in national currency"),
        "Label3": ("button", None, "Currency code"),
        "Image1": ("image", "Flags", None),
        "EB2": ("button", "Germany (DEM)", "Germany (DEM): 0.00..."),
        "EB11": ("button", "Euro entry", None),
    }),
    ("de-DE", ",", ".", {
        "nEdit1": ("textbox", "Betrag in Euro", None),
        "Label3": ("button", None, "W\u00e4hrungscode"),
        "EB2": ("button", "Deutschland (DEM)", "Deutschland (DEM): 0,00..."),
        "EB11": ("button", "Euro-Eingabe", None),
    }),
)


def accessible_node(page, element_id):
    document = page.call("DOM.getDocument")
    found = page.call("DOM.querySelector", nodeId=document["root"]["nodeId"], selector=f"#{element_id}")
    [node] = page.call("Accessibility.getPartialAXTree", nodeId=found["nodeId"], fetchRelatives=False)["nodes"]
    return node


def value(node, key):
    return node.get(key, {}).get("value") or None



class Accessibility(unittest.TestCase):
    def test_roles_names_and_descriptions_are_the_desktops(self):
        for language, decimal, thousands, controls in ACCESSIBLE:
            with self.subTest(language=language), Server(SITE) as server, Browser(language) as browser, \
                    fresh_page(browser, server.url) as page:
                face = WebFace(page)
                run_steps(face, [("flag", "DEM"), ("type", "12")], decimal, thousands)
                page.call("Accessibility.enable")
                for control, (role, name, description) in controls.items():
                    with self.subTest(control=control):
                        node = accessible_node(page, control)
                        caption = page.evaluate(f"document.getElementById('{control}').textContent.trim()")
                        self.assertEqual(value(node, "role"), role)
                        if name is None and role == "button":
                            self.assertTrue(caption)
                            self.assertEqual(value(node, "name"), caption)
                        elif name is not None:
                            self.assertEqual(value(node, "name"), name)
                        if description is not None and description.endswith("..."):
                            self.assertTrue(str(value(node, "description")).startswith(description[:-3]),
                                            value(node, "description"))
                        else:
                            self.assertEqual(value(node, "description"), description)

    def test_the_keyboard_alone_converts_and_switches_the_entry(self):
        with Server(SITE) as server, Browser("en-US") as browser, fresh_page(browser, server.url) as page:
            face = WebFace(page)
            self.assertEqual(page.evaluate("document.activeElement.id"), "nEdit1")
            # The window's keys: the next currency, then national entry.
            run_steps(face, [("key", "ctrl+Down"), ("type", "5"), ("key", "F6"), ("type", "7")], ".", ",")
            self.assertEqual(page.evaluate("document.activeElement.id"), "NEdit2")
            face.expect(self, {"Label3": "ITL", "NEdit2": "7.00", "nEdit1": "5.00"})


def main():
    global SITE
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True, help="the built site (build/web/page)")
    arguments, rest = parser.parse_known_args()
    SITE = os.path.abspath(arguments.site)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
