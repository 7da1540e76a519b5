#!/usr/bin/env python3
"""Zelk as a desktop program: the desktop entry, the AppStream metainfo, the
manual page, what an install puts where, and the Debian package.

    package_test.py --source DIR --build DIR --version X.Y.Z --zelk PATH
                    --zelk-convert PATH [--cmake PATH] [--cpack PATH] [--deb FILE]
                    [TestClass ...]

Without --deb, the package test builds a package of its own with cpack from
the build folder, in a temporary folder.
"""

import argparse
import configparser
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import warnings
import xml.etree.ElementTree as ElementTree

APP_ID = "io.github.zelk.Zelk"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
ARGS = None


def packaging(name):
    return os.path.join(ARGS.source, "packaging", name)


def read_desktop_entry():
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    with open(packaging(APP_ID + ".desktop"), encoding="utf-8") as entry:
        parser.read_file(entry)
    return parser["Desktop Entry"]


def read_metainfo():
    return ElementTree.parse(packaging(APP_ID + ".metainfo.xml")).getroot()


def expected_installed_files():
    """Every file an install puts under its prefix."""
    files = {
        "bin/zelk",
        "bin/zelk-convert",
        f"share/applications/{APP_ID}.desktop",
        f"share/metainfo/{APP_ID}.metainfo.xml",
        f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
        "share/man/man1/zelk-convert.1.gz",
        "share/doc/zelk/copyright",
        "share/bash-completion/completions/zelk-convert",
    }
    files.update(f"share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in ICON_SIZES)
    return files


def png_header(data):
    """(width, height, bit depth, colour type) of a PNG file's bytes."""
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise AssertionError("not a PNG file")
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    return width, height, depth, colour


def render_manual_page():
    """The manual page as plain ASCII text, and groff's complaints. As man
    does, the preprocessors run that the page's first line asks for."""
    with open(packaging("zelk-convert.1"), encoding="utf-8") as page:
        first = page.readline()
    hint = re.match(r"'\\\" ([a-z]+)", first)
    options = ["-" + letter for letter in (hint.group(1) if hint else "") if letter in "et"]
    result = subprocess.run(["groff", *options, "-man", "-Tascii", "-ww", "-P-cbou", packaging("zelk-convert.1")],
                            capture_output=True, env=dict(os.environ, LC_ALL="C"), timeout=60)
    return result.stdout.decode("ascii"), result.stderr.decode()


class DesktopEntry(unittest.TestCase):
    def test_passes_desktop_file_validate_without_a_remark(self):
        result = subprocess.run(["desktop-file-validate", packaging(APP_ID + ".desktop")],
                                capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout + result.stderr, b"")

    def test_starts_the_installed_program_under_its_identity(self):
        entry = read_desktop_entry()
        expected = {
            "Type": "Application",
            "Name": "\u20ac-Zelk",
            "Exec": os.path.basename(ARGS.zelk),
            "Icon": APP_ID,
            "Terminal": "false",
            "Categories": "Utility;Calculator;",
            "StartupWMClass": "zelk",
        }
        for key, value in expected.items():
            with self.subTest(key=key):
                self.assertEqual(entry.get(key), value)
        for key in ("GenericName", "Comment"):
            with self.subTest(key=key):
                self.assertTrue(entry.get(key, "").strip())

    def test_is_found_by_every_currency_name(self):
        keywords = read_desktop_entry()["Keywords"]
        self.assertTrue(keywords.endswith(";"), keywords)
        wanted = ["euro", "lira", "mark", "franc", "peseta", "guilder", "schilling", "escudo", "markka", "pound",
                  "currency", "converter"]
        self.assertEqual(keywords.split(";")[:-1], wanted)


class WindowClass(unittest.TestCase):
    """The desktop entry's StartupWMClass is what the running window reports,
    or docks cannot match the window to its launcher."""

    def test_startup_wm_class_is_the_class_of_the_running_window(self):
        sys.path.insert(0, os.path.join(ARGS.source, "tests", "desktop"))
        from virtual_display import VirtualDisplay, stop_gently

        with VirtualDisplay() as display:
            process = display.start(ARGS.zelk)
            try:
                window = display.wait_for_window(process)
                reply = display.run("xprop", "-id", window, "WM_CLASS", check=True).stdout.decode()
            finally:
                # How it ends is the process tests' business.
                stop_gently(process)
                process.stdout.close()
                process.stderr.close()
        match = re.fullmatch(r'WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"\n', reply)
        self.assertIsNotNone(match, reply)
        instance, window_class = match.groups()
        self.assertEqual(window_class, read_desktop_entry()["StartupWMClass"])
        self.assertEqual(instance, os.path.basename(ARGS.zelk))


class Metainfo(unittest.TestCase):
    def test_passes_appstreamcli_validate(self):
        result = subprocess.run(["appstreamcli", "validate", "--no-net", packaging(APP_ID + ".metainfo.xml")],
                                capture_output=True, timeout=60)
        output = (result.stdout + result.stderr).decode()
        self.assertEqual(result.returncode, 0, output)
        self.assertIn("Validation was successful", output)
        self.assertNotRegex(output, r"(?m)^[EW]: ")

    def test_agrees_with_the_desktop_entry_and_the_build(self):
        component = read_metainfo()
        entry = read_desktop_entry()
        self.assertEqual(component.get("type"), "desktop-application")
        self.assertEqual(component.findtext("id"), APP_ID)
        self.assertEqual(component.findtext("name"), entry["Name"])
        self.assertEqual(component.findtext("metadata_license"), "CC0-1.0")
        self.assertEqual(component.findtext("project_license"), "MIT")
        self.assertEqual([(e.get("type"), e.text) for e in component.iter("launchable")],
                         [("desktop-id", APP_ID + ".desktop")])
        self.assertEqual([e.text for e in component.iter("category")], entry["Categories"].split(";")[:-1])
        self.assertEqual(sorted(e.text for e in component.find("provides").iter("binary")),
                         sorted(os.path.basename(p) for p in (ARGS.zelk, ARGS.zelk_convert)))
        self.assertEqual(component.find("content_rating").get("type"), "oars-1.1")
        self.assertGreaterEqual(len(component.findall("description/p")), 2)

    def test_newest_release_is_the_version_being_built(self):
        releases = read_metainfo().findall("releases/release")
        self.assertTrue(releases)
        self.assertEqual(releases[0].get("version"), ARGS.version)
        self.assertRegex(releases[0].get("date"), r"^\d{4}-\d{2}-\d{2}$")
        with open(os.path.join(ARGS.source, "LICENSE"), encoding="utf-8") as licence:
            self.assertTrue(licence.readline().startswith("MIT License"))


class ManualPage(unittest.TestCase):
    def test_renders_without_a_warning_and_names_this_version(self):
        text, complaints = render_manual_page()
        self.assertEqual(complaints, "")
        self.assertRegex(text.rstrip().splitlines()[-1], rf"^Zelk {re.escape(ARGS.version)}\s")

    def test_documents_every_option_of_the_help_text(self):
        help_text = subprocess.run([ARGS.zelk_convert, "--help"], capture_output=True, check=True,
                                   timeout=60).stdout.decode()
        options = re.findall(r"(?m)^  (--[a-z-]*)", help_text)
        self.assertGreaterEqual(len(options), 6, help_text)
        text, _ = render_manual_page()
        options_section = text.split("\nOPTIONS\n")[1].split("\nSEPARATORS AND LOCALE\n")[0]
        for option in options:
            with self.subTest(option=option):
                self.assertRegex(options_section, rf"(?m)^ {{7}}(\S+, )?{re.escape(option)}(\s|,|$)")

    def test_lists_every_currency_with_its_official_rate_unit_and_regulation(self):
        listing = subprocess.run([ARGS.zelk_convert, "--list"], capture_output=True, check=True,
                                 timeout=60).stdout.decode()
        rows = []
        for line in listing.splitlines()[1:]:
            parts = line.split()
            rows.append((parts[0], parts[2], parts[3], line.split("Council Regulation ")[1]))
        self.assertEqual(len(rows), 21, listing)
        text, _ = render_manual_page()
        table = re.findall(r"(?m)^ {7}([A-Z]{3}) {3}[A-Z][a-z]+ [a-z]+ +([0-9.]+) +([02]) +(\(E[CU]\) .*\S)$", text)
        self.assertEqual(table, rows)
        standards = text.split("\nSTANDARDS\n")[1].split("\nFILES\n")[0]
        for _, _, _, regulation in rows:
            with self.subTest(regulation=regulation):
                self.assertIn(re.sub(r"\s+", " ", regulation), re.sub(r"\s+", " ", standards))

    def test_examples_print_what_the_page_shows(self):
        text, _ = render_manual_page()
        examples = text.split("\nEXAMPLES\n")[1].split("\nSTANDARDS\n")[0]
        blocks = re.findall(r"(?m)((?:^ {14}.*\S.*\n|^\n)+)", examples)
        # Each "$ " line starts a command, continued on the next line after a
        # trailing "|" or "\"; the lines up to the next command are what it
        # prints. "$ cat FILE" shows a file that the examples after it read:
        # it is written from what the page shows.
        commands = []
        for block in blocks:
            lines = [line[14:] for line in block.strip("\n").split("\n")]
            if not lines[0].startswith("$ "):
                continue
            for line in lines:
                if line.startswith("$ "):
                    commands.append([line[2:], []])
                elif commands[-1][0].endswith(("|", "\\")) and not commands[-1][1]:
                    commands[-1][0] = commands[-1][0].rstrip("\\").rstrip() + " " + line.strip()
                else:
                    commands[-1][1].append(line)
        folder = tempfile.mkdtemp(prefix="zelk-manual-")
        checked = 0
        try:
            for command, shown_on_page in commands:
                shown_file = re.fullmatch(r"cat ([\w.-]+)", command)
                if shown_file:
                    with open(os.path.join(folder, shown_file.group(1)), "w", encoding="utf-8") as file:
                        file.write("".join(line + "\n" for line in shown_on_page))
                    continue
                if not shown_on_page:
                    continue  # an example that writes a file or needs the reader's own
                with self.subTest(command=command):
                    programs = os.path.dirname(os.path.abspath(ARGS.zelk_convert))
                    env = dict(os.environ, LC_ALL="C", PATH=programs + os.pathsep + os.environ["PATH"])
                    result = subprocess.run(["sh", "-c", command], capture_output=True, env=env, timeout=60,
                                            cwd=folder)
                    shown = result.stdout.decode().splitlines() + result.stderr.decode().splitlines()
                    self.assertEqual(shown, shown_on_page)
                    checked += 1
        finally:
            shutil.rmtree(folder)
        self.assertEqual(checked, 10)


class InstallLayout(unittest.TestCase):
    def test_install_puts_every_file_in_its_place(self):
        with tempfile.TemporaryDirectory(prefix="zelk-install-") as prefix:
            subprocess.run([ARGS.cmake, "--install", ARGS.build, "--prefix", prefix], check=True,
                           capture_output=True, timeout=120)
            installed = set()
            for folder, _, names in os.walk(prefix):
                installed.update(os.path.relpath(os.path.join(folder, name), prefix) for name in names)
            self.assertEqual(installed, expected_installed_files())

            def read(path):
                with open(os.path.join(prefix, path), "rb") as file:
                    return file.read()

            for program in ("bin/zelk", "bin/zelk-convert"):
                with self.subTest(program=program):
                    self.assertTrue(os.access(os.path.join(prefix, program), os.X_OK))
            for size in ICON_SIZES:
                with self.subTest(size=size):
                    data = read(f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
                    # 8-bit RGBA: the icon's corners are transparent.
                    self.assertEqual(png_header(data), (size, size, 8, 6))
            with open(os.path.join(ARGS.source, "ui", "assets", "icon.svg"), "rb") as svg:
                self.assertEqual(read(f"share/icons/hicolor/scalable/apps/{APP_ID}.svg"), svg.read())
            with open(packaging("zelk-convert.1"), "rb") as page:
                self.assertEqual(gzip.decompress(read("share/man/man1/zelk-convert.1.gz")), page.read())
            with open(os.path.join(ARGS.source, "LICENSE"), "rb") as licence:
                self.assertEqual(read("share/doc/zelk/copyright"), licence.read())


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="zelk-deb-")
        if ARGS.deb:
            cls.deb = os.path.abspath(ARGS.deb)
            return
        subprocess.run([ARGS.cpack, "--config", os.path.join(ARGS.build, "CPackConfig.cmake"), "-B", cls.folder],
                       check=True, capture_output=True, timeout=300)
        cls.deb = os.path.join(cls.folder, f"zelk_{ARGS.version}_amd64.deb")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def field(self, name):
        return subprocess.run(["dpkg-deb", "--field", self.deb, name], capture_output=True, check=True,
                              timeout=60).stdout.decode().strip()

    def test_is_named_by_package_version_and_architecture(self):
        self.assertTrue(os.path.isfile(self.deb), self.deb)
        self.assertEqual(os.path.basename(self.deb), f"zelk_{ARGS.version}_amd64.deb")
        expected = {"Package": "zelk", "Version": ARGS.version, "Architecture": "amd64", "Section": "utils",
                    "Priority": "optional", "Homepage": "https://zelk.example.org/"}
        for name, value in expected.items():
            with self.subTest(field=name):
                self.assertEqual(self.field(name), value)
        self.assertRegex(self.field("Maintainer"), r"^[^<>]+ <[^@<>\s]+@[^@<>\s]+>$")
        description = self.field("Description").splitlines()
        self.assertEqual(description[0], "exact converter between the euro and the legacy euro-zone currencies")
        self.assertGreater(len(description), 3)
        self.assertTrue(all(line.startswith(" ") for line in description[1:]), description)

    def test_depends_on_the_libraries_the_programs_load(self):
        depends = {}
        for item in self.field("Depends").split(","):
            match = re.fullmatch(r"\s*([a-z0-9][a-z0-9+.-]+)(?: \((>=|=) ([^)]+)\))?\s*", item)
            self.assertIsNotNone(match, item)
            depends[match.group(1)] = match.group(3)
        # Computed by dpkg-shlibdeps, so each comes with its lowest version.
        for package in ("libc6", "libstdc++6", "libgcc-s1", "libqt6core6", "libqt6gui6", "libqt6widgets6"):
            with self.subTest(package=package):
                self.assertIn(package, depends)
                self.assertRegex(depends[package] or "", r"^[0-9]")
        self.assertIn("fonts-dejavu-core", depends)

    def test_recommends_the_wayland_platform_and_qts_translations(self):
        # Needed only where no X server is reachable, and for Qt's own words
        # in the desktop's language; see the README.
        self.assertEqual(self.field("Recommends"), "qt6-wayland, qt6-translations-l10n")
        self.assertNotIn("qt6-wayland", self.field("Depends"))
        self.assertNotIn("qt6-translations-l10n", self.field("Depends"))

    def test_holds_every_installed_file_under_usr(self):
        listing = subprocess.run(["dpkg-deb", "--contents", self.deb], capture_output=True, check=True,
                                 timeout=60).stdout.decode()
        files = {}
        for line in listing.splitlines():
            mode, owner, _size, _date, _time, path = line.split(None, 5)
            if not mode.startswith("d"):
                files[path] = (mode, owner)
        self.assertEqual(set(files), {"./usr/" + path for path in expected_installed_files()})
        for path, (mode, owner) in files.items():
            with self.subTest(path=path):
                self.assertEqual(owner, "root/root")
                self.assertEqual(mode, "-rwxr-xr-x" if "/bin/" in path else "-rw-r--r--")


if __name__ == "__main__":
    warnings.simplefilter("ignore", ResourceWarning)
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--zelk", required=True)
    parser.add_argument("--zelk-convert", required=True)
    parser.add_argument("--deb")
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--cpack", default="cpack")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
