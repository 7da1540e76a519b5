#!/usr/bin/env python3
"""The Windows packages under wine64: the installer runs silently, puts the
programs and a Start menu entry in place, the installed window starts, and
the silent uninstall leaves no file, shortcut or registry entry behind; the
portable zip holds the programs, the README and the licence."""

import os
import shutil
import tempfile
import unittest
import zipfile

from wine_desktop import WineDesktop, parse_arguments, wait_until

ARGUMENTS = None
FOLDER = r"C:\zelk-installer-test"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelk"
FILES = ["LICENSE.txt", "README.txt", "zelk-convert.exe", "zelk.exe"]


class Packages(unittest.TestCase):
    def test_silent_install_start_and_uninstall_leave_nothing_behind(self):
        with WineDesktop(ARGUMENTS) as desktop:
            folder = os.path.join(desktop.prefix, "drive_c", "zelk-installer-test")
            users = os.path.join(desktop.prefix, "drive_c", "users")
            shortcut = os.path.join(users, os.environ.get("USER", "root"), "AppData", "Roaming", "Microsoft",
                                    "Windows", "Start Menu", "Programs", "Zelk.lnk")
            shutil.rmtree(folder, ignore_errors=True)
            try:
                # /D comes last and unquoted, as NSIS wants it.
                code, said = desktop.wine(ARGUMENTS.installer, "/S", "/D=" + FOLDER, timeout=120)
                self.assertEqual(code, 0, said)
                self.assertEqual(sorted(os.listdir(folder)), sorted(FILES + ["uninstall.exe"]))
                self.assertTrue(os.path.isfile(shortcut), f"no Start menu entry at {shortcut}")
                code, said = desktop.wine("reg", "query", UNINSTALL_KEY, "/v", "DisplayVersion")
                self.assertEqual(code, 0, said)
                self.assertIn(ARGUMENTS.version, said)

                process = desktop.start(FOLDER + r"\zelk.exe")
                window = desktop.wait_for_window(
                    lambda w: w["class"] == "ZelkConverterWindow" and w["visible"] and w["x11"] is not None,
                    "the installed program's window")
                desktop.x("wmctrl", "-i", "-c", str(window["x11"]))
                self.assertEqual(desktop.wait_for_exit(process, "the installed program, closed"), 0)
                code, said = desktop.wine(FOLDER + r"\zelk-convert.exe", "--version")
                self.assertEqual(code, 0, said)
                self.assertIn(ARGUMENTS.version, said)

                # The uninstaller copies itself elsewhere and returns at once;
                # the copy removes the files.
                code, said = desktop.wine(FOLDER + r"\uninstall.exe", "/S")
                self.assertEqual(code, 0, said)
                wait_until(lambda: not os.path.exists(folder), f"the uninstaller to remove {folder}", 60)
                self.assertFalse(os.path.exists(shortcut), "the Start menu entry stays")
                code, said = desktop.wine("reg", "query", UNINSTALL_KEY)
                self.assertNotEqual(code, 0, "the uninstall entry stays: " + said)
            finally:
                shutil.rmtree(folder, ignore_errors=True)

    def test_portable_zip_holds_the_programs_readme_and_licence(self):
        with zipfile.ZipFile(ARGUMENTS.zip) as archive:
            top = f"zelk-{ARGUMENTS.version}/"
            self.assertEqual(sorted(archive.namelist()), [top + name for name in FILES])
            for name in ("zelk.exe", "zelk-convert.exe"):
                self.assertEqual(archive.read(top + name)[:2], b"MZ", name)
            self.assertIn(b"\r\n", archive.read(top + "README.txt"), "the README has Windows line ends")
            extracted = tempfile.mkdtemp(prefix="zelk-zip-")
            try:
                archive.extractall(extracted)
                with open(os.path.join(extracted, top, "LICENSE.txt"), "rb") as licence:
                    self.assertTrue(licence.read().startswith(b"MIT License\r\n"))
            finally:
                shutil.rmtree(extracted)


if __name__ == "__main__":
    import argparse
    import sys
    parser = argparse.ArgumentParser()
    parser.add_argument("--installer", required=True)
    parser.add_argument("--zip", required=True)
    parser.add_argument("--version", required=True)
    own, rest = parser.parse_known_args()
    sys.argv[1:] = rest
    ARGUMENTS = parse_arguments()
    for name, value in vars(own).items():
        setattr(ARGUMENTS, name, value)
    unittest.main()
