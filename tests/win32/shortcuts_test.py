#!/usr/bin/env python3
"""zelk.exe under wine64, used as a person would beyond typing: the result
copied with Ctrl+Shift+C and with the result's menu and read back from the
clipboard, a flag's tooltip read through WM_GETTEXT and matched with
zelk-convert.exe's conversion of the same amount, Ctrl+Down eleven times
round the currencies, a flag as a screen reader finds it (a push button
whose description is its tooltip and whose Press chooses it), the other
controls as it finds them (named fields, labels as static text, the result
described by the regulation as zelk-convert.exe --legal gives it and shown as
its tooltip, Press on the
currency code and on the euro sign choosing the entry modes), and the words,
the controls' names among them, in Italian when Windows' display language is
Italian. Controls are found by their identifiers, whatever the language."""

import json
import os
import sys
import unittest

import converter_test
from converter_test import Session, clear_region, set_region
from wine_desktop import WineDesktop, parse_arguments, wait_until

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import locales  # noqa: E402  (tests/locales.py: compiled once per machine)

ARGUMENTS = None
CODES = ["ITL", "BEF", "DEM", "ESP", "FRF", "IEP", "LUF", "NLG", "ATS", "PTE", "FIM"]
ITALIAN = "it_IT.UTF-8"
PUSH_BUTTON = 43  # ROLE_SYSTEM_PUSHBUTTON
STATIC_TEXT = 41  # ROLE_SYSTEM_STATICTEXT
TEXT = 42  # ROLE_SYSTEM_TEXT
GRAPHIC = 40  # ROLE_SYSTEM_GRAPHIC


def italian_display_language():
    return {"LOCPATH": locales.folder(ITALIAN), "LC_ALL": ITALIAN, "LANG": ITALIAN}


class Shortcuts(unittest.TestCase):
    def converted(self, desktop, currency, amount):
        code, output = desktop.wine(ARGUMENTS.zelk_convert, "--decimal-separator", ",", "--thousands-separator", ".",
                                    currency, amount)
        self.assertEqual(code, 0, output)
        return output.strip()

    def tooltip(self, session, button):
        """Points at a control and reads the tooltip that shows."""
        left, top, right, bottom = session.children()[button]["rect"]
        x, y = (left + right) // 2, (top + bottom) // 2
        session.desktop.x("xdotool", "mousemove", str(x - 2), str(y))
        session.desktop.x("xdotool", "mousemove", str(x), str(y))

        def shown():
            tips = [w for w in session.desktop.windows("--pid", session.pid)
                    if w["class"] == "tooltips_class32" and w["visible"] and w["text"]]
            return tips[0]["text"] if tips else None
        return wait_until(shown, f"the tooltip of {button}")

    def test_copy_keys_and_tooltips(self):
        with WineDesktop(ARGUMENTS) as desktop:
            try:
                set_region(desktop, ",", ".")
                session = Session(desktop)
                try:
                    # Before any currency: the zero in the regional separators.
                    session.run([("key", "ctrl+shift+c")], ",", ".")
                    wait_until(lambda: session.clipboard() == "0,00", "0,00 on the clipboard")

                    session.run([("flag", "ITL"), ("type", "1234,5"), ("key", "ctrl+shift+c")], ",", ".")
                    session.expect(self, {"Label1": "2.390.325,31"})
                    wait_until(lambda: session.clipboard() == "2.390.325,31", "the result copied by the key")
                    # Ctrl+C stays the field's; the result's menu copies the result.
                    session.run([("key", "ctrl+a"), ("key", "ctrl+c")], ",", ".")
                    wait_until(lambda: session.clipboard() == "1234,50", "the field's selection copied")
                    left, top, right, bottom = session.children()["Label1"]["rect"]
                    desktop.x("xdotool", "mousemove", str((left + right) // 2), str((top + bottom) // 2), "click", "3")
                    wait_until(lambda: any(w["class"] == "#32768" and w["visible"]
                                           for w in desktop.windows("--pid", session.pid)), "the result's menu")
                    desktop.x("xdotool", "key", "Down", "Return")
                    wait_until(lambda: session.clipboard() == "2.390.325,31", "the result copied by the menu")
                    # The copied result pastes back whole.
                    session.run([("key", "ctrl+a"), ("key", "ctrl+v")], ",", ".")
                    session.expect(self, {"nEdit1": "2390325,31"})
                    session.run([("key", "ctrl+a"), ("type", "1234,5")], ",", ".")
                    session.expect(self, {"nEdit1": "1234,50"})

                    for button, currency, country, bank in (("EB2", "DEM", "Germany", "Deutsche Bundesbank"),
                                                            ("EB5", "IEP", "Ireland", "Central Bank of Ireland")):
                        lines = self.tooltip(session, button).split("\n")
                        self.assertEqual(lines, [f"{country} ({currency}): {self.converted(desktop, currency, '1234,50')}",
                                                 f"Banknotes and coins: exchanged without time limit by {bank}",
                                                 "Ctrl+Down: next currency", "Ctrl+Up: previous currency"])

                    codes = []
                    for _ in range(11):
                        before = session.texts(["Label3"])["Label3"]
                        session.run([("key", "ctrl+Down")], ",", ".")
                        wait_until(lambda: session.texts(["Label3"])["Label3"] != before, "the next currency")
                        codes.append(session.texts(["Label3"])["Label3"])
                    self.assertEqual(codes, CODES[1:] + CODES[:1])
                    session.expect(self, {"nEdit1": "0,00", "Label1": "0,00"})
                    session.run([("key", "ctrl+Up")], ",", ".")
                    session.expect(self, {"Label3": "FIM"})
                finally:
                    session.close()
            finally:
                clear_region(desktop)

    def test_a_shown_tooltip_follows_the_amount(self):
        with WineDesktop(ARGUMENTS) as desktop:
            try:
                set_region(desktop, ",", ".")
                session = Session(desktop)
                try:
                    self.assertTrue(self.tooltip(session, "EB2").startswith("Germany (DEM): 0,00\n"))

                    def shown_first_line():
                        tips = [w for w in desktop.windows("--pid", session.pid)
                                if w["class"] == "tooltips_class32" and w["visible"]]
                        return tips[0]["text"].split("\n")[0] if tips else None

                    # Typed while the pointer rests on the flag, and then the
                    # fields reset by Ctrl+Down: the shown tooltip follows.
                    for steps, amount in (([("type", "5")], "5,00"), ([("key", "ctrl+Down")], "0,00")):
                        session.run(steps, ",", ".")
                        expected = f"Germany (DEM): {self.converted(desktop, 'DEM', amount)}"
                        wait_until(lambda: shown_first_line() == expected, f"the shown tooltip at {amount}")
                finally:
                    session.close()
            finally:
                clear_region(desktop)

    def legal(self, desktop, *arguments):
        code, output = desktop.wine(ARGUMENTS.zelk_convert, "--decimal-separator", ",", "--thousands-separator", ".",
                                    "--legal", *arguments)
        self.assertEqual(code, 0, output)
        return output.strip()

    def test_a_result_by_the_regulation(self):
        with WineDesktop(ARGUMENTS) as desktop:
            try:
                set_region(desktop, ",", ".")
                session = Session(desktop)
                try:
                    # Before any currency the result has no tooltip.
                    self.assertEqual(self.accessible(session, "Label1")["description"], "Result in national currency")
                    session.run([("flag", "ITL"), ("type", "0,5")], ",", ".")
                    session.expect(self, {"Label1": "968,13"})
                    rule = "rate 1936,27, rounded to the whole lira"
                    self.assertEqual(self.tooltip(session, "Label1"),
                                     f"{self.legal(desktop, 'ITL', '0,50')} ITL by the regulation (differs): {rule}")

                    def shown():
                        tips = [w for w in desktop.windows("--pid", session.pid)
                                if w["class"] == "tooltips_class32" and w["visible"]]
                        return tips[0]["text"] if tips else None

                    # The shown tooltip follows the amount: an exact half lira goes up.
                    session.run([("key", "ctrl+a"), ("type", "50")], ",", ".")
                    expected = f"{self.legal(desktop, 'ITL', '50,00')} ITL by the regulation (differs): {rule}"
                    wait_until(lambda: shown() == expected, "the shown tooltip at 50,00")
                    self.assertEqual(self.accessible(session, "Label1")["description"],
                                     "Result in national currency\n" + expected)
                    # National entry: the euro amount to the cent.
                    self.accessible(session, "Label3", "--press")
                    wait_until(lambda: session.children()["NEdit2"]["visible"], "national entry by Press")
                    session.run([("type", "1000")], ",", ".")
                    session.expect(self, {"Label4": "0,52"})
                    self.assertEqual(self.accessible(session, "Label4")["description"],
                                     f"Result in euro\n{self.legal(desktop, '--to-euro', 'ITL', '1000,00')} EUR "
                                     "by the regulation: rate 1936,27, rounded to the cent")
                finally:
                    session.close()
            finally:
                clear_region(desktop)

    def accessible(self, session, button, *options):
        """What a screen reader learns of a control, from the probe."""
        hwnd = str(session.children()[button]["hwnd"])
        code, output = session.desktop.wine(ARGUMENTS.probe, "accessible", "--hwnd", hwnd, *options)
        self.assertEqual(code, 0, output)
        return json.loads(output.splitlines()[0])

    def test_a_flag_to_a_screen_reader(self):
        with WineDesktop(ARGUMENTS) as desktop:
            try:
                set_region(desktop, ",", ".")
                session = Session(desktop)
                try:
                    session.run([("flag", "ITL"), ("type", "1234,5")], ",", ".")
                    session.expect(self, {"Label1": "2.390.325,31"})
                    for button, currency, country, exchange in (
                            ("EB2", "DEM", "Germany", "exchanged without time limit by Deutsche Bundesbank"),
                            ("EB10", "FIM", "Finland", "exchange ended on 29 February 2012")):
                        self.assertEqual(self.accessible(session, button), {
                            "name": f"{country} ({currency})", "role": PUSH_BUTTON, "action": "Press",
                            "description": f"{country} ({currency}): {self.converted(desktop, currency, '1234,50')}"
                                           f"\nBanknotes and coins: {exchange}"
                                           "\nCtrl+Down: next currency\nCtrl+Up: previous currency"})
                    # The euro sign's button has a name and no description.
                    euro = self.accessible(session, "EB11")
                    self.assertEqual((euro["role"], euro["description"], euro["action"]), (PUSH_BUTTON, None, "Press"))
                    # Press is a click on the flag: both amounts start again.
                    self.accessible(session, "EB2", "--press")
                    wait_until(lambda: session.texts(["Label3"])["Label3"] == "DEM", "DEM chosen by Press")
                    session.expect(self, {"nEdit1": "0,00", "Label1": "0,00"})
                    self.assertIn("Germany (DEM): 0,00\n", self.accessible(session, "EB2")["description"])
                finally:
                    session.close()
            finally:
                clear_region(desktop)

    def screen_reader_view(self, session):
        return {name: self.accessible(session, name)
                for name in ("nEdit1", "NEdit2", "Label1", "Label2", "Label3", "Label4", "Image1")}

    def test_the_other_controls_to_a_screen_reader(self):
        with WineDesktop(ARGUMENTS) as desktop:
            try:
                set_region(desktop, ",", ".")
                session = Session(desktop)
                try:
                    session.run([("flag", "DEM")], ",", ".")
                    session.expect(self, {"Label3": "DEM"})
                    self.assertEqual(self.screen_reader_view(session), {
                        "nEdit1": {"name": "Amount in euro", "role": TEXT, "description": None, "action": None},
                        "NEdit2": {"name": "Amount in national currency", "role": TEXT, "description": None,
                                   "action": None},
                        "Label1": {"name": "0", "role": STATIC_TEXT, "action": None,
                                   "description": "Result in national currency\n"
                                                  "0,00 DEM by the regulation: rate 1,95583, rounded to the hundredth"},
                        "Label2": {"name": None, "role": STATIC_TEXT, "description": "Contact", "action": "Press"},
                        "Label3": {"name": "DEM", "role": STATIC_TEXT, "description": "Currency code",
                                   "action": "Press"},
                        "Label4": {"name": "0", "role": STATIC_TEXT, "action": None,
                                   "description": "Result in euro\n"
                                                  "0,00 EUR by the regulation: rate 1,95583, rounded to the cent"},
                        "Image1": {"name": "Flags", "role": GRAPHIC, "description": None, "action": None}})
                    # Without a pointer: Press on the code is national entry,
                    # Press on the euro sign euro entry, each with its field
                    # focused and all selected.
                    session.run([("type", "5")], ",", ".")
                    self.accessible(session, "Label3", "--press")
                    wait_until(lambda: session.children()["NEdit2"]["visible"], "national entry by Press")
                    session.run([("type", "100")], ",", ".")
                    session.expect(self, {"NEdit2": "100,00", "Label4": "51,13", "nEdit1": "5,00"})
                    self.accessible(session, "EB11", "--press")
                    wait_until(lambda: session.children()["nEdit1"]["visible"], "euro entry by Press")
                    session.run([("type", "7")], ",", ".")
                    session.expect(self, {"nEdit1": "7,00", "Label1": "13,69", "NEdit2": "100,00"})
                finally:
                    session.close()
            finally:
                clear_region(desktop)

    def test_a_buttons_accessible_object_in_process(self):
        with WineDesktop(ARGUMENTS) as desktop:
            code, said = desktop.wine(ARGUMENTS.unit_tests, "--gtest_filter=ButtonAccessibleTest.*")
            self.assertEqual(code, 0, said)
            self.assertIn("[  PASSED  ] 2 tests", said, "the checks ran rather than skipped")

    def test_italian_display_language(self):
        with WineDesktop(ARGUMENTS) as desktop:
            try:
                set_region(desktop, ",", ".")
                session = Session(desktop, env=italian_display_language())
                try:
                    session.run([("flag", "DEM"), ("type", "1")], ",", ".")
                    # Wine takes the separators of the Italian locale it
                    # starts in; the tooltip uses the window's own.
                    decimal = session.texts(["nEdit1"])["nEdit1"][1]
                    # A screen reader speaks Italian too.
                    self.assertEqual({name: (view["name"], view["description"])
                                      for name, view in self.screen_reader_view(session).items()}, {
                        "nEdit1": ("Importo in euro", None), "NEdit2": ("Importo in valuta nazionale", None),
                        "Label1": (f"1{decimal}96", "Risultato in valuta nazionale\n"
                                   f"1{decimal}96 DEM secondo il regolamento: tasso 1{decimal}95583, "
                                   "arrotondato al centesimo"),
                        "Label2": (None, "Contatto"), "Label3": ("DEM", "Codice valuta"),
                        "Label4": ("0", "Risultato in euro\n"
                                   f"0{decimal}00 EUR secondo il regolamento: tasso 1{decimal}95583, "
                                   "arrotondato al centesimo di euro"),
                        "Image1": ("Bandiere", None)})
                    views = [self.accessible(session, control) for control in ("EB2", "EB11", "Label3")]
                    self.assertEqual([(view["name"], view["action"]) for view in views],
                                     [("Germania (DEM)", "Premi"), ("Inserimento in euro", "Premi"), ("DEM", "Premi")])
                    self.assertEqual(self.tooltip(session, "EB2").split("\n"),
                                     [f"Germania (DEM): 1{decimal}96",
                                      "Banconote e monete: convertibili senza limiti di tempo presso Deutsche "
                                      "Bundesbank", "Ctrl+Giù: valuta successiva", "Ctrl+Su: valuta precedente"])
                    # The field's menu in Italian: "&Incolla" pastes, "&Elimina" deletes.
                    session.run([("clipboard", "12"), ("key", "ctrl+a"), ("menu", "i")], ",", ".")
                    session.expect(self, {"nEdit1": f"12{decimal}00"})
                    session.run([("key", "ctrl+a"), ("menu", "e")], ",", ".")
                    session.expect(self, {"nEdit1": f"0{decimal}00"})
                finally:
                    session.close()
            finally:
                clear_region(desktop)


if __name__ == "__main__":
    ARGUMENTS = parse_arguments()
    converter_test.ARGUMENTS = ARGUMENTS
    unittest.main(verbosity=1)
