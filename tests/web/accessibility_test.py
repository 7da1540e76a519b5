#!/usr/bin/env python3
"""What a screen reader is told of the page, from Chromium's accessibility
tree over the DevTools protocol: each control's role, name and description
are the desktop windows' (the words of window/accessible_text in the
browser's language), a label whose click runs a handler is pressed as a
button, and the page can be worked from the keyboard alone.

    accessibility_test.py --site build/web/page [unittest arguments]
"""

import argparse
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

from chromium import Browser, Server  # noqa: E402
from key_sequences import run_steps  # noqa: E402
from web_face import WebFace  # noqa: E402

SITE = None

# (language, decimal, thousands, {control: (role, name, description)}) after
# DEM is chosen and 12 typed. A name of None is the control's caption, read
# from its text; a description of None is none, one ending in "..." the
# start of the tooltip of the moment (a flag's), which it reads out.
EXPECTED = (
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
        for language, decimal, thousands, controls in EXPECTED:
            with self.subTest(language=language), Server(SITE) as server, Browser(language) as browser:
                page = browser.new_page()
                page.navigate(server.url)
                page.wait_ready()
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
        with Server(SITE) as server, Browser("en-US") as browser:
            page = browser.new_page()
            page.navigate(server.url)
            page.wait_ready()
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
