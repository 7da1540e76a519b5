#!/usr/bin/env python3
"""Zelk on an Italian desktop, used as a person would with the keyboard and
the mouse beyond typing: the amount field's own menu in Italian, the result
copied with Ctrl+Shift+C and with the result's menu and read back from the X
clipboard with xclip, a flag's description read over AT-SPI and matched with
zelk-convert's conversion of the same amount, the result's with
zelk-convert --legal's, Ctrl+Down eleven times round
the currencies, F6 between the rows, the controls named in Italian and found
by their designer names, and both entry modes chosen by a screen reader's
Press.

    shortcuts_test.py ZELK ZELK_CONVERT"""

import os
import subprocess
import sys
import unittest
import warnings

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import locales  # noqa: E402  (tests/locales.py: compiled once per machine)
from accessible_window import AccessibleWindow  # noqa: E402
from virtual_display import PATIENCE, VirtualDisplay, stop_gently, wait_until  # noqa: E402

ZELK = None
ZELK_CONVERT = None
ITALIAN = "it_IT.UTF-8"
CODES = ["ITL", "BEF", "DEM", "ESP", "FRF", "IEP", "LUF", "NLG", "ATS", "PTE", "FIM"]


def italian_env():
    return {"LOCPATH": locales.folder(ITALIAN), "LC_ALL": ITALIAN, "LANG": ITALIAN, "LANGUAGE": ""}


class Shortcuts(unittest.TestCase):
    def test_on_an_italian_desktop(self):
        with VirtualDisplay(accessibility=True) as display:
            os.environ.update({k: display.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
            process = display.start(ZELK, extra_env=italian_env())
            try:
                window = display.wait_for_window(process)
                tree = AccessibleWindow(process.pid)
                euro_field = tree.control("nEdit1")
                result = tree.control("Label1")
                code = tree.control("Label3")
                # A screen reader speaks Italian, as the tooltips and menus do.
                self.assertEqual(
                    {name: (tree.control(name).get_name(), tree.control(name).get_description())
                     for name in ("nEdit1", "NEdit2", "Label1", "Label3", "Image1", "EB11")},
                    {"nEdit1": ("Importo in euro", ""), "NEdit2": ("Importo in valuta nazionale", ""),
                     "Label1": ("0", "Risultato in valuta nazionale"), "Label3": ("", "Codice valuta"),
                     "Image1": ("Bandiere", ""), "EB11": ("Inserimento in euro", "")})

                def key(*keys):
                    display.run("xdotool", "key", "--clearmodifiers", *keys, check=True)

                def click(node, button="1"):
                    x, y = tree.centre(node)
                    display.run("xdotool", "mousemove", str(x), str(y), "click", "--delay", "0", button, check=True)

                def clipboard():
                    return display.run("xclip", "-o", "-selection", "clipboard").stdout.decode()

                tree.watch_menus()

                # Before any currency, the copied result is the zero in Italian separators.
                display.run("xdotool", "windowactivate", "--sync", window, check=True)
                key("ctrl+shift+c")
                wait_until(lambda: clipboard() == "0,00", "0,00 on the clipboard")

                # The field's own menu speaks Italian (Qt's translations).
                click(euro_field, "3")
                items = list(tree.menu_items(tree.next_menu("the field's menu")))
                self.assertEqual(items[:4], ["Annulla", "Taglia", "Copia", "Incolla"])
                key("Escape")

                click(tree.control("EB0"))
                wait_until(lambda: code.get_name() == "ITL", "the currency code")
                display.run("xdotool", "windowactivate", "--sync", window, check=True)
                display.run("xdotool", "type", "--delay", "20", "1234,5", check=True)
                wait_until(lambda: result.get_name() == "2.390.325,31", "the converted amount")

                # Ctrl+Shift+C; Ctrl+C still copies the field's selection;
                # then the result's one-item menu.
                key("ctrl+shift+c")
                wait_until(lambda: clipboard() == "2.390.325,31", "the result on the clipboard by the key")
                key("ctrl+a")
                key("ctrl+c")
                wait_until(lambda: clipboard() == "1234,50", "the field's selection on the clipboard")
                click(result, "3")
                items = tree.menu_items(tree.next_menu("the result's menu"))
                self.assertEqual(list(items), ["Copia"])
                click(items["Copia"])
                wait_until(lambda: clipboard() == "2.390.325,31", "the result on the clipboard by the menu")
                self.assertEqual(tree.text_of(euro_field), "1234,50")
                # The window's own paste reads the copied result back.
                display.run("xdotool", "windowactivate", "--sync", window, check=True)
                key("ctrl+a")
                key("ctrl+v")
                wait_until(lambda: tree.text_of(euro_field) == "2390325,31", "the pasted result")
                key("ctrl+a")
                display.run("xdotool", "type", "--delay", "20", "1234,5", check=True)
                wait_until(lambda: tree.text_of(euro_field) == "1234,50", "the amount typed again")

                # Each flag describes the typed euros in its currency, as zelk-convert converts them.
                for button, currency, country in (("EB2", "DEM", "Germania"), ("EB5", "IEP", "Irlanda")):
                    converted = subprocess.run([ZELK_CONVERT, currency, "1234,50"], capture_output=True,
                                               env=dict(os.environ, **italian_env()), check=True).stdout.decode()
                    flag = tree.control(button)
                    self.assertEqual(flag.get_name(), f"{country} ({currency})")
                    description = flag.get_description()
                    self.assertEqual(description.split("\n")[0], f"{country} ({currency}): {converted.strip()}")
                    self.assertIn("Ctrl+Giù", description)

                # Pointing at a flag shows the same text as its tooltip.
                flag = tree.control("EB2")
                x, y = tree.centre(flag)
                display.run("xdotool", "mousemove", str(x - 2), str(y), "mousemove", str(x), str(y), check=True)

                def tooltip():
                    tree.application.clear_cache()
                    return [node.get_name() for node in tree.nodes() if node.get_role() == tree.atspi.Role.TOOL_TIP]
                wait_until(lambda: flag.get_description() in tooltip(), "the flag's tooltip")

                # The result describes its figure by the regulation, as zelk-convert --legal gives it,
                # and shows it when pointed at.
                legal = subprocess.run([ZELK_CONVERT, "--legal", "ITL", "1234,50"], capture_output=True,
                                       env=dict(os.environ, **italian_env()), check=True).stdout.decode().strip()
                by_regulation = (f"{legal} ITL secondo il regolamento (diverso): tasso 1936,27, "
                                 "arrotondato alla lira intera")
                result.clear_cache()  # its description was read before any currency
                self.assertEqual(result.get_description(), "Risultato in valuta nazionale\n" + by_regulation)
                x, y = tree.centre(result)
                display.run("xdotool", "mousemove", str(x - 2), str(y), "mousemove", str(x), str(y), check=True)
                wait_until(lambda: by_regulation in tooltip(), "the result's tooltip")

                # Ctrl+Down eleven times: round the table and back to Italy, each step a click.
                codes = []
                for _ in range(11):
                    before = code.get_name()
                    key("ctrl+Down")
                    wait_until(lambda: code.get_name() != before, "the next currency")
                    codes.append(code.get_name())
                self.assertEqual(codes, CODES[1:] + CODES[:1])
                self.assertEqual(tree.text_of(euro_field), "0,00")
                self.assertEqual(result.get_name(), "0,00")
                self.assertTrue(tree.is_focused(euro_field))
                key("ctrl+Up")
                wait_until(lambda: code.get_name() == "FIM", "the previous currency, Finland")

                # Without a pointer: Press on the currency code chooses
                # national entry, Press on the euro sign euro entry again.
                national_field = tree.control("NEdit2")
                tree.press(code)
                wait_until(lambda: tree.is_focused(national_field), "national entry by Press on the code")
                display.run("xdotool", "windowactivate", "--sync", window, check=True)
                display.run("xdotool", "type", "--delay", "20", "7", check=True)
                wait_until(lambda: tree.text_of(national_field) == "7,00", "the national amount typed")
                tree.press(tree.control("EB11"))
                wait_until(lambda: tree.is_focused(euro_field), "euro entry by Press on the euro sign")
                self.assertEqual(tree.text_of(euro_field), "0,00")
                # F6: national entry and back from the keyboard alone, each
                # time with the new row's amount all selected.
                key("F6")
                wait_until(lambda: tree.is_focused(national_field), "the national field focused by F6")
                display.run("xdotool", "type", "--delay", "20", "100", check=True)
                wait_until(lambda: tree.text_of(national_field) == "100,00", "the national amount typed")
                key("F6")
                wait_until(lambda: tree.is_focused(euro_field), "the euro field focused by F6 again")
                display.run("xdotool", "type", "--delay", "20", "2", check=True)
                wait_until(lambda: tree.text_of(euro_field) == "2,00", "a new euro amount over the selection")
                self.assertEqual(tree.text_of(national_field), "100,00")

                key("alt+F4")
                self.assertEqual(process.wait(PATIENCE), 0)
            finally:
                stop_gently(process)


if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    ZELK_CONVERT = os.path.abspath(sys.argv.pop(2))
    ZELK = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=1)
