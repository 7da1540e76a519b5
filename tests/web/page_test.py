#!/usr/bin/env python3
"""The page in Debian's Chromium, headless, driven over the DevTools
protocol: the key and mouse sequences that every face follows
(tests/key_sequences.py) under German and American settings, pastes and the
error box, the on-screen keyboard's text input, a reload with the server gone
(the service worker serves it), the self-contained file opened from disk, no
request to another host, the Content-Security-Policy, and forced colours.

    page_test.py --site build/web/page [unittest arguments]
"""

import argparse
import base64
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


def open_page(browser, url):
    page = browser.new_page()
    page.navigate(url)
    page.wait_ready()
    return page


def close_page(browser, page):
    browser.call("Target.closeTarget", targetId=page.target)


class Sequences(unittest.TestCase):
    """Each row of the table from a fresh page, under each locale."""

    def test_the_table_of_key_and_mouse_sequences(self):
        with Server(SITE) as server:
            for language, decimal, thousands in LOCALES:
                with Browser(language) as browser:
                    browser.call("Browser.grantPermissions", permissions=CLIPBOARD)
                    for name, steps, expected in ROWS:
                        with self.subTest(language=language, row=name):
                            page = open_page(browser, server.url)
                            try:
                                face = WebFace(page)
                                run_steps(face, steps, decimal, thousands)
                                face.expect(self, {control: region_text(text, decimal, thousands)
                                                   for control, text in expected.items()})
                            finally:
                                close_page(browser, page)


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
            run_steps(face, [("flag", "DEM"), ("type", "7")], ".", ",")
            face.expect(self, {"NEdit2": "7.00", "Label4": "3.58", "Label3": "DEM"})

    def test_the_ok_button_closes_the_box(self):
        with Server(SITE) as server, Browser("de-DE") as browser:
            page = open_page(browser, server.url)
            face = WebFace(page)
            run_steps(face, [("click", "Label3"), ("type", "5")], ",", ".")
            page.wait_for("document.getElementById('ErrorBox').open", "the error box")
            face.click("ErrorOk")
            page.wait_for("!document.getElementById('ErrorBox').open", "the error box to close")
            run_steps(face, [("flag", "DEM"), ("type", "7")], ",", ".")
            face.expect(self, {"NEdit2": "7,00", "Label4": "3,58"})


class Pastes(unittest.TestCase):
    """Pastes beyond the table's: the menu's Paste, a number in a text, and
    an amount in the other convention's separators."""

    def test_pastes(self):
        cases = [
            ("the menu's Paste, by its German mnemonic", "1.234,5", [("menu", "Paste")],
             {"nEdit1": "1234,50", "Label1": "2.414,47"}),
            ("the number is taken from the text around it", "EUR 12,50", [("key", "ctrl+v")],
             {"nEdit1": "12,50", "Label1": "24,45"}),
            ("an amount in other separators is refused whole", "12.5", [("type", "3"), ("key", "ctrl+v")],
             {"nEdit1": "3,00", "Label1": "5,87"}),
        ]
        with Server(SITE) as server, Browser("de-DE") as browser:
            browser.call("Browser.grantPermissions", permissions=CLIPBOARD)
            for name, clipboard, steps, expected in cases:
                with self.subTest(name):
                    page = open_page(browser, server.url)
                    try:
                        face = WebFace(page)
                        run_steps(face, [("flag", "DEM"), ("clipboard", clipboard), *steps], ",", ".")
                        face.expect(self, expected)
                    finally:
                        close_page(browser, page)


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


def main():
    global SITE
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True, help="the built site (build/web/page)")
    arguments, rest = parser.parse_known_args()
    SITE = os.path.abspath(arguments.site)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
