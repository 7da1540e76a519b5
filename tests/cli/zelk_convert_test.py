#!/usr/bin/env python3
"""zelk-convert as a shell user meets it: arguments and standard input,
exit codes, error lines, and input that is huge or not text at all."""

import ast
import csv
import io
import os
import re
import resource
import shlex
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import locales  # noqa: E402  (tests/locales.py: compiled once per machine)

BINARY = None
COMPLETION = None
VERSION = None
CURRENCIES = ["ITL", "BEF", "DEM", "ESP", "FRF", "IEP", "LUF", "NLG", "ATS", "PTE", "FIM",
              "GRD", "SIT", "CYP", "MTL", "SKK", "EEK", "LVL", "LTL", "HRK", "BGN"]
ITALIAN = ["--decimal-separator", ",", "--thousands-separator", "."]


def run(*arguments, stdin=b"", env=None, stdout=subprocess.PIPE):
    """Runs the program in the C locale, or with `env` on top (None removes
    a variable)."""
    return subprocess.run([BINARY, *arguments], input=stdin, stdout=stdout, stderr=subprocess.PIPE,
                          env=program_environment(env), timeout=120)


def program_environment(env=None):
    environment = dict(os.environ, LC_ALL="C")
    for name in ("LANG", "LC_NUMERIC", "LC_CTYPE", "LOCPATH"):
        environment.pop(name, None)
    for name, value in (env or {}).items():
        if value is None:
            environment.pop(name, None)
        else:
            environment[name] = value
    return environment


def in_locale(name):
    """The environment of a locale from locale_folder(), or of the C locale."""
    if name == "C":
        return {}
    return {"LOCPATH": locales.folder(name), "LC_ALL": name}


class Arguments(unittest.TestCase):
    def test_each_amount_gets_its_line_and_failures_leave_theirs_empty(self):
        result = run(*ITALIAN, "itl", "1,00", "12a", "0,50")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"1.936,27\n\n968,13\n")
        self.assertEqual(result.stderr, b"zelk-convert: '12a' is not a valid floating point value.\n")

    def test_all_converted_exits_zero(self):
        result = run(*ITALIAN, "--to-euro", "PTE", "1000000,00")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"4.987,98\n", b""))

    def test_eur_only_reformats(self):
        result = run(*ITALIAN, "EUR", "1234567,891", "1E18", "  12,5  ")
        self.assertEqual(result.stdout, b"1.234.567,89\n1E18\n12,50\n")

    def test_double_dash_lets_an_amount_start_with_a_minus(self):
        result = run(*ITALIAN, "EUR", "--", "-1,5", "--to-euro")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"-1,50\n\n")
        self.assertIn(b"'--to-euro' is not a valid", result.stderr)

    def test_options_take_both_spellings(self):
        result = run("--decimal-separator=,", "--thousands-separator=.", "ITL", "0,50")
        self.assertEqual(result.stdout, b"968,13\n")

    def test_c_locale_defaults_and_the_swap_of_a_single_separator(self):
        self.assertEqual(run("ITL", "1.00").stdout, b"1,936.27\n")
        # In the C locale "," is the grouping; making it the decimal
        # separator alone takes "." for the grouping.
        self.assertEqual(run("--decimal-separator", ",", "ITL", "1,00").stdout, b"1.936,27\n")

    def test_multibyte_separators(self):
        result = run("--decimal-separator", ",", "--thousands-separator", "\u202f", "ITL", "999999,99")
        self.assertEqual(result.stdout, "1\u202f936\u202f269\u202f980,64\n".encode())

    def test_separators_come_from_the_locale(self):
        cases = [
            ("it_IT", "1000,5", "1.937.238,13", "1.000,5"),
            ("fr_FR", "1000,5", "1\u202f937\u202f238,13", "1\u202f000,5"),
            ("de_CH", "1000.5", "1\u2019937\u2019238.13", "1\u2019000.5"),
            ("en_US", "1000.5", "1,937,238.13", "1,000.5"),
            # No numeric grouping at all: the locale's grouping of money.
            ("pt_PT", "1000,5", "1.937.238,13", "1.000,5"),
            ("bg_BG", "1000,5", "1\u202f937\u202f238,13", "1\u202f000,5"),
        ]
        for name, amount, expected, grouped in cases:
            with self.subTest(locale=name):
                env = in_locale(f"{name}.UTF-8")
                result = run("ITL", amount, grouped, env=env)
                self.assertEqual(result.stdout.decode(), (expected + "\n") * 2)
                self.assertEqual(result.stderr, b"")
                # 1937238.135 lire, rounded to the lira by the regulation.
                legal = run("--legal", "ITL", grouped, env=env)
                self.assertEqual(legal.stdout.decode(), expected.rsplit(expected[-3], 1)[0] + "\n")


class UnloadableLocale(unittest.TestCase):
    """A locale that glibc has not generated: the C locale's separators, and
    one warning that says how to choose others."""

    # Locales that no machine has, whatever it installs: their language and
    # country codes are the private-use ones of ISO 639 and ISO 3166, so that
    # none of glibc's fallbacks (the territory or codeset dropped) finds one.
    # A real name such as it_IT.UTF-8 loads from /usr/lib/locale on a machine
    # with every locale installed, LOCPATH or not.
    ITALIAN_NOWHERE, FRENCH_NOWHERE, SWISS_NOWHERE = "qx_QX.UTF-8", "qy_QY.UTF-8", "qz_QZ.UTF-8"

    def unloadable(self, **variables):
        return {"LC_ALL": None, **variables}

    def test_says_once_which_locale_failed_and_how_to_choose_the_separators(self):
        cases = [
            ({"LANG": self.ITALIAN_NOWHERE}, self.ITALIAN_NOWHERE, "LANG"),
            ({"LANG": "C", "LC_NUMERIC": self.FRENCH_NOWHERE}, self.FRENCH_NOWHERE, "LC_NUMERIC"),
            ({"LANG": self.ITALIAN_NOWHERE, "LC_NUMERIC": self.SWISS_NOWHERE}, self.SWISS_NOWHERE, "LC_NUMERIC"),
            ({"LANG": "C", "LC_ALL": self.SWISS_NOWHERE}, self.SWISS_NOWHERE, "LC_ALL"),
        ]
        for variables, name, variable in cases:
            with self.subTest(variables=variables):
                env = self.unloadable(**variables)
                result = run("ITL", stdin=b"1.00\n1,000.00\n", env=env)
                self.assertEqual((result.returncode, result.stdout), (0, b"1,936.27\n1,936,270.00\n"))
                lines = result.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith("zelk-convert: "), lines)
                for part in (f"'{name}'", variable, "'.'", "','", "--decimal-separator", "--thousands-separator"):
                    self.assertIn(part, lines[0])
                # Failed amounts keep their messages after the warning.
                failed = run("ITL", "1.00", "x", env=env)
                self.assertEqual((failed.returncode, failed.stdout), (1, b"1,936.27\n\n"))
                self.assertEqual(failed.stderr.decode().splitlines()[1:],
                                 ["zelk-convert: 'x' is not a valid floating point value."])
                self.assertEqual(failed.stderr.decode().splitlines()[0], lines[0])

    def test_the_warning_names_the_separators_in_use(self):
        result = run("--decimal-separator", ",", "ITL", "1.000,00", env=self.unloadable(LANG=self.ITALIAN_NOWHERE))
        self.assertEqual(result.stdout, b"1.936.270,00\n")
        self.assertIn("the decimal separator ',' and the thousands separator '.'", result.stderr.decode())

    def test_no_warning_where_the_locale_does_not_decide_or_loads(self):
        unloadable = self.unloadable(LANG=self.ITALIAN_NOWHERE)
        cases = [
            ("both separators given", unloadable, [*ITALIAN, "ITL", "1,00"], b"1.936,27\n"),
            ("only --help", unloadable, ["--help"], None),
            ("only --list", unloadable, ["--list"], None),
            ("the C locale", {"LC_ALL": "C"}, ["ITL", "1.00"], b"1,936.27\n"),
            ("the POSIX locale", {"LC_ALL": None, "LANG": "POSIX"}, ["ITL", "1.00"], b"1,936.27\n"),
            ("no locale named", {"LC_ALL": None}, ["ITL", "1.00"], b"1,936.27\n"),
            ("a locale that loads", {**in_locale("it_IT.UTF-8"), "LC_ALL": None, "LANG": "it_IT.UTF-8"},
             ["ITL", "1,00"], b"1.936,27\n"),
        ]
        for name, env, arguments, expected in cases:
            with self.subTest(name):
                result = run(*arguments, env=env)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                if expected is not None:
                    self.assertEqual(result.stdout, expected)


class EquivalentGroupingCharacters(unittest.TestCase):
    """A plain space, U+00A0 and U+202F read as one another where one of them
    is the thousands separator, and so do ' and U+2019; results are written
    with the separator in use."""

    def test_equivalent_characters_read_as_the_separator_in_use(self):
        space, nbsp, narrow, apostrophe, quote = " ", "\u00a0", "\u202f", "'", "\u2019"
        cases = [
            # (environment, separator options, amounts typed, result written)
            ("C", [",", narrow], ["1{}234,5".format(c) for c in (space, nbsp, narrow)], f"1{narrow}234,50"),
            ("C", [",", nbsp], ["1{}234,5".format(c) for c in (space, nbsp, narrow)], f"1{nbsp}234,50"),
            ("C", [",", space], ["1{}234,5".format(c) for c in (space, nbsp, narrow)], f"1{space}234,50"),
            ("C", [".", quote], ["1{}234.5".format(c) for c in (apostrophe, quote)], f"1{quote}234.50"),
            ("C", [".", apostrophe], ["1{}234.5".format(c) for c in (apostrophe, quote)], f"1{apostrophe}234.50"),
            ("C", [",", narrow], [f"  1{space}234{nbsp}567,5  ", f"1{narrow}234{space}567,5E0"],
             f"1{narrow}234{narrow}567,50"),
            ("C", [",", narrow], [f"-1{nbsp}234,5", f"-1{space}234,5"], f"-1{narrow}234,50"),
            ("fr_FR.UTF-8", [], ["1{}234,5".format(c) for c in (space, nbsp, narrow)], f"1{narrow}234,50"),
            ("de_CH.UTF-8", [], ["1{}234.5".format(c) for c in (apostrophe, quote)], f"1{quote}234.50"),
        ]
        for locale, separators, amounts, written in cases:
            with self.subTest(locale=locale, separators=separators, written=written):
                options = ["--decimal-separator", separators[0], "--thousands-separator", separators[1]] \
                    if separators else []
                result = run(*options, "EUR", "--", *amounts, env=in_locale(locale))
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout.decode(), f"{written}\n" * len(amounts))

    def test_both_modes_read_them_from_standard_input(self):
        typed = "1 000,00\n1\u00a0000,00\n".encode()
        for legal in ([], ["--legal", "--decimals", "2"]):
            with self.subTest(legal=legal):
                result = run("--decimal-separator", ",", "--thousands-separator", "\u202f", *legal, "ITL",
                             stdin=typed)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout.decode(), "1\u202f936\u202f270,00\n" * 2)

    def test_other_separators_and_misplaced_ones_are_read_as_before(self):
        narrow = ["--decimal-separator", ",", "--thousands-separator", "\u202f"]
        cases = [
            # No equivalents of "," or ".": a space still ends the amount.
            ([], "1 234.5", "'1 234.5' is not a valid floating point value."),
            (ITALIAN, "1'234,5", "'1'234,5' is not a valid floating point value."),
            (ITALIAN, "1\u2019234,5", "'1\u2019234,5' is not a valid floating point value."),
            # The message quotes the amount as typed and names the separator in use.
            (narrow, "12 34,5", "'12 34,5' is not a valid floating point value: the thousands separator "
                                "'\u202f' may only stand between groups of three digits of the whole number."),
            # The decimal separator is never taken for a grouping.
            (["--decimal-separator", "'", "--thousands-separator", "\u2019"], "1'2345",
             None),
        ]
        for options, amount, message in cases:
            with self.subTest(options=options, amount=amount):
                result = run(*options, "EUR", "--", amount)
                if message is None:
                    self.assertEqual((result.returncode, result.stdout), (0, "1'23\n".encode()))
                    continue
                self.assertEqual((result.returncode, result.stdout), (1, b"\n"))
                self.assertEqual(result.stderr.decode(), f"zelk-convert: {message}\n")


class UsageErrors(unittest.TestCase):
    def assertUsageError(self, *arguments):
        result = run(*arguments)
        self.assertEqual(result.returncode, 2, arguments)
        self.assertEqual(result.stdout, b"")
        lines = result.stderr.decode(errors="replace").splitlines()
        self.assertEqual(len(lines), 2, result.stderr)
        self.assertTrue(lines[0].startswith("zelk-convert: "))
        self.assertIn("--help", lines[1])

    def test_usage_errors(self):
        cases = [
            (),
            ("XYZ", "1"),
            ("--bogus", "ITL"),
            ("ITL", "-5"),
            ("--decimal-separator",),
            ("--decimal-separator", ",,", "ITL"),
            ("--decimal-separator", "", "ITL"),
            ("--decimal-separator", "5", "ITL"),
            ("--decimal-separator", "-", "ITL"),
            ("--thousands-separator", "e", "ITL"),
            ("--thousands-separator", "E", "ITL"),
            ("--decimal-separator", ",", "--thousands-separator", ",", "ITL"),
            ("--decimal-separator", b"\xff", "ITL"),  # not UTF-8
        ]
        for arguments in cases:
            with self.subTest(arguments=arguments):
                self.assertUsageError(*arguments)

    def test_legal_usage_errors(self):
        cases = [
            ("SIT", "1"),  # a later adopter has no stored rate
            ("--from", "DEM", "FRF"),
            ("--decimals", "3", "ITL"),
            ("--euro-decimals", "4", "ITL"),
            ("--legal", "XYZ"),
            ("--legal", "--from", "XYZ", "ITL"),
            ("--legal", "--from", "DEM", "--to-euro", "FRF"),
            ("--legal", "--decimals", "31", "ITL"),
            ("--legal", "--decimals", "-1", "ITL"),
            ("--legal", "--decimals", "two", "ITL"),
            ("--legal", "--euro-decimals", "2", "--from", "DEM", "FRF"),
            ("--legal", "--decimals"),
            ("--legal=yes", "ITL"),
        ]
        for arguments in cases:
            with self.subTest(arguments=arguments):
                self.assertUsageError(*arguments)
        self.assertIn(b"SIT is converted only with --legal", run("SIT").stderr)

    def test_help_version_and_list(self):
        help_text = run("--help")
        self.assertEqual(help_text.returncode, 0)
        self.assertIn(b"Usage: zelk-convert", help_text.stdout)
        for option in (b"--legal", b"--from", b"--decimals", b"--euro-decimals", b"--no-grouping", b"--version"):
            self.assertIn(option, help_text.stdout)
        for code in CURRENCIES + ["EUR"]:
            self.assertIn(code.encode(), help_text.stdout)
        version = run("--version", "ITL", "--bogus")
        self.assertEqual((version.returncode, version.stdout), (0, f"zelk-convert (Zelk) {VERSION}\n".encode()))
        listing = run("--list")
        self.assertEqual(listing.returncode, 0)
        lines = listing.stdout.decode().splitlines()
        self.assertEqual(lines[0].split()[:7], ["CODE", "COUNTRY", "RATE", "LEGAL", "DECIMALS", "WINDOW", "DECIMALS"])
        self.assertEqual([line.split()[0] for line in lines[1:]], CURRENCIES)
        self.assertEqual(lines[1].split(), ["ITL", "Italy", "1936.27", "0", "2", "8B", "0A", "D7", "A3", "08", "72",
                                            "ended", "2011-12-06", "ended", "2011-12-06",
                                            "Council", "Regulation", "(EC)", "No", "2866/98"])
        self.assertEqual(lines[-1].split(), ["BGN", "Bulgaria", "1.95583", "2", "-", "-", "unlimited", "unlimited",
                                             "Council", "Regulation", "(EU)", "2025/1409"])

    def test_list_gives_the_exchange_table_of_the_manual(self):
        """The notes' and coins' columns of --list are the manual's table of
        exchange, row for row, each deadline judged on the day the facts were
        read and so the same on any day the test runs."""
        lines = run("--list").stdout.decode().splitlines()
        header = lines[0]
        start, end = header.index("BANKNOTES"), header.index("REGULATION")
        listed = [(line[:4].strip(), *(column.strip() for column in (line[start:header.index("COINS")],
                                                                     line[header.index("COINS"):end])))
                  for line in lines[1:]]
        page = (Path(__file__).resolve().parents[2] / "packaging" / "zelk-convert.1").read_text(encoding="utf-8")
        section = page.split(".SH EXCHANGE OF NOTES AND COINS\n")[1].split("\n.SH ")[0]
        rows = section.split("\n.TS\n")[1].split("\n.TE\n")[0].splitlines()
        self.assertEqual(rows[:2], ["tab(|);", "lB2 l2 l2 l."])
        self.assertEqual(rows[2], "CODE|BANKNOTES|COINS|CENTRAL BANK")
        manual = [tuple(row.split("|")[:3]) for row in rows[3:]]
        self.assertEqual(manual, listed)
        self.assertEqual([code for code, _, _ in listed], CURRENCIES)
        status = re.compile(r"unlimited|(until|ended) (\d{4}-\d{2}-\d{2})")
        for code, banknotes, coins in listed:
            for column in (banknotes, coins):
                with self.subTest(code=code, column=column):
                    match = status.fullmatch(column)
                    self.assertIsNotNone(match)
                    if match.group(1):
                        self.assertEqual(match.group(1) == "until", match.group(2) > "2027-01-03")
        # The source and the day it was read, as the manual gives them.
        self.assertIn("https://www.ecb.europa.eu/euro/exchange/html/index.en.html", section)
        self.assertIn("as read on 3 January 2027", section)
        self.assertIn("facts as published then", section)


class Grouping(unittest.TestCase):
    """zelk-convert reads what it writes."""

    def test_reads_its_own_output_in_both_modes(self):
        for legal in ([], ["--legal", "--decimals", "2"]):
            with self.subTest(legal=legal):
                lire = run(*ITALIAN, *legal, "ITL", "1000,00", "999999,99").stdout
                self.assertEqual(lire, b"1.936.270,00\n1.936.269.980,64\n")
                back = run(*ITALIAN, *legal, "--to-euro", "ITL", stdin=lire)
                self.assertEqual((back.returncode, back.stdout, back.stderr), (0, b"1.000,00\n999.999,99\n", b""))

    def test_well_formed_and_malformed_groupings(self):
        result = run("EUR", "--", "1,000", "12,345,678.9", "-1,000E3", " 999,999 ", "1,5", "1,0000", "1.5,3", ",123",
                     "1,,000", "1,000,00", "12,3456,789", "a,bc")
        self.assertEqual(result.stdout, b"1,000.00\n12,345,678.90\n-1,000,000.00\n999,999.00\n" + b"\n" * 8)
        errors = result.stderr.decode().splitlines()
        malformed = "' is not a valid floating point value: the thousands separator ',' may only stand between " \
                    "groups of three digits of the whole number."
        for line, text in zip(errors, ["1,5", "1,0000", "1.5,3", ",123", "1,,000", "1,000,00", "12,3456,789"]):
            with self.subTest(text=text):
                self.assertEqual(line, f"zelk-convert: '{text}{malformed}")
        self.assertEqual(errors[-1], "zelk-convert: 'a,bc' is not a valid floating point value.")

    def test_no_grouping_writes_plain_results(self):
        self.assertEqual(run("--no-grouping", *ITALIAN, "ITL", "999999,99", "1.000").stdout,
                         b"1936269980,64\n1936270,00\n")
        self.assertEqual(run("--no-grouping", "--legal", "ITL", "1,000,000").stdout, b"1936270000\n")

    def test_an_amount_whose_digits_overflow_before_scaling_to_zero_is_unreadable(self):
        amount = "," + "9" * 4933 + "E-4999"
        result = run(*ITALIAN, "ITL", amount)
        self.assertEqual(result.stdout, b"\n")
        self.assertEqual(result.stderr, f"zelk-convert: '{amount[:40]}...' (4940 characters) is not a valid floating "
                                        "point value.\n".encode())
        # Exactly, it is a tiny amount: no lire at all.
        self.assertEqual(run(*ITALIAN, "--legal", "ITL", amount).stdout, b"0\n")


class RoughEdges(unittest.TestCase):
    """What an audit of --legal found, mended; the window's way is kept."""

    def test_legal_refuses_what_only_the_window_reads(self):
        amounts = [".", ".e5", "1e", "1e+", "-,E-3"]
        legal = run("--legal", "DEM", "--", *amounts)
        self.assertEqual((legal.returncode, legal.stdout), (1, b"\n" * 5))
        self.assertEqual(legal.stderr.decode().splitlines(),
                         [f"zelk-convert: '{a}' is not a valid amount." for a in amounts])
        # Digits on one side of the separator are enough.
        self.assertEqual(run("--legal", "DEM", "5.", ".5", "5e0").stdout, b"9.78\n0.98\n9.78\n")
        window = run("DEM", "--", ".", ".e5", "1e", "1e+")
        self.assertEqual((window.returncode, window.stdout), (0, b"0.00\n0.00\n1.96\n1.96\n"))

    def test_any_decimals_for_amounts_up_to_ten_to_the_fifteenth(self):
        # From the smallest rate to the largest: the longest results there are.
        for route in (["ITL"], ["--from", "MTL", "ITL"], ["--from", "MTL", "--euro-decimals", "30", "ITL"],
                      ["--to-euro", "MTL"]):
            for decimals in (0, 1, 17, 30):
                with self.subTest(route=route, decimals=decimals):
                    result = run("--legal", "--no-grouping", "--decimals", str(decimals), *route, "--", "1e15",
                                 "-1000000000000000", "1")
                    self.assertEqual((result.returncode, result.stderr), (0, b""))
                    for line in result.stdout.decode().splitlines():
                        self.assertEqual(len(line.partition(".")[2]), decimals, line)
        self.assertIn(b"more than 50 digits", run("--legal", "--decimals", "30", "ITL", "1e20").stderr)

    def test_messages_say_what_to_do(self):
        cases = [
            (["ITL", "-5"], "unknown option '-5': to convert a negative amount, put '--' before it, as in "
                            "'zelk-convert ITL -- -5'"),
            (["GRD", "1"], "GRD is converted only with --legal: the window holds only the eleven currencies of 1999"),
            (["--legal", "--euro-decimals", "4", "ITL", "1"], "--euro-decimals needs --from with two different "
                                                              "national currencies"),
            (["--legal", "--euro-decimals", "4", "--from", "EUR", "ITL"], "--euro-decimals needs --from"),
            (["--legal", "--euro-decimals", "4", "--from", "ITL", "ITL"], "--euro-decimals needs --from"),
            (["--field", "0", "ITL"], "--field takes a field number from 1 to"),
            (["--delimiter", '"', "--field", "1", "ITL"], "--delimiter takes one ASCII character"),
            (["--delimiter", "ab", "--field", "1", "ITL"], "--delimiter takes one ASCII character"),
            (["--delimiter", ";", "--field", "1", "ITL", "1"], "--field reads standard input"),
            (["--all", "--total", "1"], "--total cannot be combined with --all"),
            (["--all", "ITL", "1"], "--all converts into every currency: give no CURRENCY"),
        ]
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                result = run(*arguments)
                self.assertEqual((result.returncode, result.stdout), (2, b""))
                self.assertTrue(result.stderr.decode().startswith(f"zelk-convert: {message}"), result.stderr)

    def test_a_long_amount_is_quoted_by_its_start_and_length(self):
        digits = "7" * 200_000
        accented = "\u00e9" * 41
        cases = [
            ([], digits, f"'{digits[:40]}...' (200000 characters) is not a valid floating point value."),
            (["--legal"], digits + "x", f"'{digits[:40]}...' (200001 characters) is not a valid amount."),
            (["--legal"], digits, f"'{digits[:40]}...' (200000 characters) is too large: its result at 0 decimals "
                                  "would have more than 50 digits."),
            ([], accented, f"'{accented[:40]}...' (41 characters) is not a valid floating point value."),
            ([], accented[:40], f"'{accented[:40]}' is not a valid floating point value."),
        ]
        for options, amount, message in cases:
            with self.subTest(options=options, amount=amount[:42]):
                result = run(*options, "ITL", stdin=amount.encode() + b"\n")
                self.assertEqual(result.stderr.decode(), f"zelk-convert: line 1: {message}\n")

    def test_a_byte_order_mark_is_skipped(self):
        for legal in ([], ["--legal", "--decimals", "2"]):
            with self.subTest(legal=legal):
                result = run(*legal, "ITL", stdin=b"\xef\xbb\xbf1.00\r\n2\r\n")
                self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"1,936.27\r\n3,872.54\r\n", b""))


LEDGER = (b"\xef\xbb\xbfDatum;Text;Betrag;Konto\r\n"
          b'2001-01-02;"Miete; Januar";"1.000,50";4711\r\n'
          b'2001-01-03;"Er sagte ""Hallo""";-0,01;"Zeile 1\r\nZeile 2"\r\n'
          b"2001-01-04;Kasse;12a;4712\r\n"
          b"2001-01-05;leer;;4713\r\n"
          b"\r\n"
          b"2001-01-06;kurz\r\n"
          b'2001-01-07;Rest;"2,5"')
GERMAN_LEDGER = ["--legal", *ITALIAN, "--delimiter", ";", "--field", "3"]


class DelimitedFiles(unittest.TestCase):
    def test_converts_one_field_and_keeps_every_other_byte(self):
        result = run(*GERMAN_LEDGER, "--header", "--to-euro", "DEM", stdin=LEDGER)
        self.assertEqual(result.stdout, b"\xef\xbb\xbfDatum;Text;Betrag;Konto\r\n"
                                        b'2001-01-02;"Miete; Januar";511,55;4711\r\n'
                                        b'2001-01-03;"Er sagte ""Hallo""";-0,01;"Zeile 1\r\nZeile 2"\r\n'
                                        b"2001-01-04;Kasse;;4712\r\n"
                                        b"2001-01-05;leer;;4713\r\n"
                                        b"\r\n"
                                        b"2001-01-06;kurz\r\n"
                                        b"2001-01-07;Rest;1,28")
        # Line numbers count the lines of the file, a quoted line break too.
        self.assertEqual(result.stderr.decode().splitlines(),
                         ["zelk-convert: line 5: '12a' is not a valid amount.",
                          "zelk-convert: line 8: there is no field 3: the line has 2 fields."])
        self.assertEqual(result.returncode, 1)

    def test_records(self):
        cases = [
            # (options, input, output, messages)
            ([], b"1,00;x\n", b"1.936,27;x\n", []),
            (["--field", "1"], b"1,00\n\n2,00", b"1.936,27\n\n3.872,54", []),
            (["--field", "2"], b'a;" 1,00 ";b\n', b"a;1.936,27;b\n", []),
            (["--field", "2"], b'a;"1,0""0";b\n', b"a;;b\n", ["line 1: '1,0\"0' is not a valid floating point value."]),
            (["--field", "2"], b"a;;b\na;  ;b\n", b"a;;b\na;;b\n", []),
            # The header is the first record, line breaks and all.
            (["--field", "2", "--header"], b'"a\nb";c\nx;1\n', b'"a\nb";c\nx;1.936,27\n', []),
            (["--field", "2"], b'x;"1\n', b'x;"1\n', ["line 1: a quoted field of this record is not closed: the "
                                                   "input ended inside it."]),
            (["--field", "2", "--delimiter", r"\t"], b"a\t1\tb\n", b"a\t1.936,27\tb\n", []),
            (["--field", "2", "--delimiter", "\t"], b"a\t1\tb\n", b"a\t1.936,27\tb\n", []),
            # A quote inside an unquoted field is an ordinary character.
            (["--field", "3"], b'a"b;c;1\n', b'a"b;c;1.936,27\n', []),
        ]
        for options, given, expected, messages in cases:
            with self.subTest(options=options, given=given):
                arguments = [*ITALIAN, "--delimiter", ";", "--field", "1", *options, "ITL"]
                result = run(*arguments, stdin=given)
                self.assertEqual(result.stdout, expected)
                self.assertEqual(result.stderr.decode().splitlines(), [f"zelk-convert: {m}" for m in messages])
                self.assertEqual(result.returncode, 1 if messages else 0)

    def test_a_header_passes_through_without_fields_too(self):
        result = run("--header", "ITL", stdin=b"Betrag \xe2\x82\xac\r\n1.00\r\n")
        self.assertEqual((result.returncode, result.stdout), (0, "Betrag \u20ac\r\n1,936.27\r\n".encode()))

    def test_fields_holding_the_delimiter_are_quoted(self):
        # The explanation's texts hold spaces (see QuotedFields for the rest).
        result = run("--legal", "--delimiter", " ", "--field", "1", "--explain", "EUR", stdin=b"1\n")
        self.assertEqual(result.stdout, b'1.00 legal "EUR to EUR"  round 1    0.01 "a half away from zero" '
                                        b'"Regulation (EC) No 1103/97 art. 5"\n')


def record(fields, delimiter):
    """A record as RFC 4180 writes it: a field that holds the delimiter, a
    quote or a line break in quotes, its quotes doubled."""
    def field(text):
        if any(c in text for c in (delimiter, '"', "\n", "\r")):
            return '"' + text.replace('"', '""') + '"'
        return text
    return delimiter.join(field(text) for text in fields)


def records(output, delimiter):
    """The records of `output`, read as RFC 4180 says."""
    return list(csv.reader(io.StringIO(output.decode(), newline=""), delimiter=delimiter, strict=True))


# The locales that choose the default delimiter, each with it, a thousand
# euros in lire and the lira's rate in its separators.
DELIMITER_LOCALES = [
    ("C", ",", "1,936,270.00", "1936.27"),
    ("en_US.UTF-8", ",", "1,936,270.00", "1936.27"),
    ("de_DE.UTF-8", ";", "1.936.270,00", "1936,27"),
    ("it_IT.UTF-8", ";", "1.936.270,00", "1936,27"),
    ("fr_FR.UTF-8", ";", "1\u202f936\u202f270,00", "1936,27"),
    ("pt_PT.UTF-8", ";", "1.936.270,00", "1936,27"),
    ("de_CH.UTF-8", ",", "1\u2019936\u2019270.00", "1936.27"),
]


class DefaultDelimiter(unittest.TestCase):
    """Without --delimiter, the delimiter is the list separator that
    spreadsheets choose beside the separators in use: ';' where the decimal
    separator is ',', ',' elsewhere, even where ',' groups the digits."""

    def test_every_option_of_records_works_in_every_locale_without_options(self):
        for locale, delimiter, lire, rate in DELIMITER_LOCALES:
            with self.subTest(locale=locale):
                env = in_locale(locale)
                every = run("--all", "1000", env=env)
                self.assertEqual((every.returncode, every.stderr), (0, b""))
                lines = every.stdout.decode().splitlines()
                self.assertEqual(lines[0], record(["1000", "ITL", lire, rate], delimiter))
                self.assertEqual([len(row) for row in records(every.stdout, delimiter)], [4] * 11)
                explained = run("--explain", "ITL", "1000", env=env)
                self.assertEqual((explained.returncode, explained.stderr), (0, b""))
                [row] = records(explained.stdout, delimiter)
                self.assertEqual((len(row), row[0], row[1], row[2]), (12, lire, "window", "EUR to ITL"))
                self.assertTrue(row[3].startswith(rate[:-1] + "69999"), row[3])  # the stored rate
                grouped = f"1{lire[1]}000"  # a thousand, grouped as the locale groups
                given = record(["x", grouped, "y"], delimiter) + "\r\n"
                fields = run("--field", "2", "--total", "ITL", stdin=given.encode(), env=env)
                self.assertEqual((fields.returncode, fields.stderr), (0, b""))
                rows = records(fields.stdout, delimiter)
                self.assertEqual(rows[0], ["x", lire, "y"])
                self.assertEqual(fields.stdout.decode().split("\r\n")[0], record(["x", lire, "y"], delimiter))
                self.assertEqual(rows[-4], ["Total", lire, ""])

    def test_the_separators_in_use_choose_it_and_delimiter_still_chooses_any(self):
        cases = [
            # (locale, options, the first line of --all 1000)
            ("C", ["--decimal-separator", ","], '1000;ITL;1.936.270,00;1936,27'),
            ("C", ["--thousands-separator", "."], '1000;ITL;1.936.270,00;1936,27'),
            ("it_IT.UTF-8", ["--decimal-separator", "."], '1000,ITL,"1,936,270.00",1936.27'),
            ("de_CH.UTF-8", ["--decimal-separator", ",", "--thousands-separator", "."],
             '1000;ITL;1.936.270,00;1936,27'),
            # Another decimal separator than ',' or '.': a comma.
            ("C", ["--decimal-separator", "\u066b", "--thousands-separator", "\u066c"],
             '1000,ITL,1\u066c936\u066c270\u066b00,1936\u066b27'),
            ("C", ["--delimiter", "|"], "1000|ITL|1,936,270.00|1936.27"),
            ("it_IT.UTF-8", ["--delimiter", ","], '1000,ITL,"1.936.270,00","1936,27"'),
            ("C", ["--delimiter", "\\t"], "1000\tITL\t1,936,270.00\t1936.27"),
        ]
        for locale, options, expected in cases:
            with self.subTest(locale=locale, options=options):
                result = run(*options, "--all", "1000", env=in_locale(locale))
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout.decode().splitlines()[0], expected)


class QuotedFields(unittest.TestCase):
    """A field that holds the delimiter, a quote or a line break is quoted
    when written, in every record; a quoted field is read whole, whatever
    separator the delimiter also is."""

    GERMAN = ("Datum,Text,Betrag (DEM)\n"
              '01.03.1998,Miete,"1.250,00"\n'
              '02.03.1998,"Einkauf, Aldi","87,45"\n')
    GERMAN_IN_EURO = ("Datum,Text,Betrag (DEM)\n"
                      '01.03.1998,Miete,"639,11"\n'
                      '02.03.1998,"Einkauf, Aldi","44,71"\n')

    def test_a_comma_file_with_decimal_comma_amounts_converts(self):
        cases = [
            ("C", ITALIAN),
            ("de_DE.UTF-8", []),
            ("de_DE.UTF-8", ITALIAN),
        ]
        for locale, separators in cases:
            for legal in ([], ["--legal"]):
                with self.subTest(locale=locale, separators=separators, legal=legal):
                    result = run("--delimiter", ",", *separators, *legal, "--field", "3", "--header", "--to-euro",
                                 "DEM", stdin=self.GERMAN.encode(), env=in_locale(locale))
                    self.assertEqual((result.returncode, result.stderr), (0, b""))
                    self.assertEqual(result.stdout.decode(), self.GERMAN_IN_EURO)

    def test_an_english_ledger_with_grouped_amounts_converts_with_the_default(self):
        ledger = b'Date,Text,Amount (ITL)\r\n2001-01-02,"Rent, May","1,250,000"\r\n2001-01-03,Food,"12,500.50"\r\n'
        for locale in C_AND_UTF8:
            with self.subTest(locale=locale):
                result = run("--legal", "--field", "3", "--header", "--to-euro", "ITL", stdin=ledger,
                             env=in_locale(locale))
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout, b'Date,Text,Amount (ITL)\r\n2001-01-02,"Rent, May",645.57\r\n'
                                                b'2001-01-03,Food,6.46\r\n')
                back = run("--legal", "--field", "3", "--header", "ITL", stdin=result.stdout, env=in_locale(locale))
                self.assertEqual(back.stdout, b'Date,Text,Amount (ITL)\r\n2001-01-02,"Rent, May","1,249,998"\r\n'
                                              b'2001-01-03,Food,"12,508"\r\n')

    def test_an_unquoted_amount_that_holds_the_delimiter_is_two_fields(self):
        cases = [
            # (field, record, converted)
            ("3", b"2001-01-02,Rent,1,250\n", b'2001-01-02,Rent,"1,936.27",250\n'),
            ("4", b"2001-01-02,Rent,1,250\n", b'2001-01-02,Rent,1,"484,067.50"\n'),
            ("3", b'2001-01-02,Rent,"1,250"\n', b'2001-01-02,Rent,"2,420,337.50"\n'),
        ]
        for field, given, expected in cases:
            with self.subTest(field=field, given=given):
                result = run("--field", field, "ITL", stdin=given)
                self.assertEqual((result.returncode, result.stdout, result.stderr), (0, expected, b""))

    def test_every_record_quotes_what_needs_it(self):
        comma = ["--delimiter", ","]
        cases = [
            # (options, standard input, output: with --all, its first line)
            ([*comma, *ITALIAN, "--all", "1"], b"", '1,ITL,"1.936,27","1936,27"\n'),
            ([*comma, *ITALIAN, "--legal", "--all", "--explain", "--to-euro", "--", "1000"], b"",
             '1000,ITL,"0,52","1936,27",legal,ITL to EUR,"1936,27",divide,"0,51645...",,,,"0,01",a half away from '
             'zero,Regulation (EC) No 1103/97 art. 4(3) and 5 - ITL rate: Regulation (EC) No 2866/98\n'),
            ([*comma, *ITALIAN, "--legal", "--explain", "ITL", "0,5"], b"",
             '968,legal,EUR to ITL,"1936,27",multiply,"968,135",,,,1,a half away from zero,'
             'Regulation (EC) No 1103/97 art. 4(3) and 5 - ITL rate: Regulation (EC) No 2866/98\n'),
            ([*comma, *ITALIAN, "--field", "2", "ITL"], b'a,"1,5",b\n', 'a,"2.904,40",b\n'),
            (["--delimiter", ".", "--field", "1", "ITL"], b'"1.5".x\n', '"2,904.40".x\n'),
            (["--delimiter", " ", *ITALIAN[:2], "--thousands-separator", " ", "--field", "1", "ITL"], b'"1 000" x\n',
             '"1 936 270,00" x\n'),
            # A quote, or a line break, as the thousands separator.
            (["--thousands-separator", '"', "--delimiter", ";", "--field", "2", "ITL"], b"x;1000\n",
             'x;"1""936""270.00"\n'),
            (["--thousands-separator", '"', "--delimiter", ";", "--field", "2", "--to-euro", "ITL"],
             b'x;"1""936""270.00"\n', 'x;"1""000.00"\n'),
            (["--thousands-separator", "\n", "--delimiter", ";", "--field", "2", "ITL"], b"x;1000;y\n",
             'x;"1\n936\n270.00";y\n'),
        ]
        for options, given, expected in cases:
            with self.subTest(options=options, given=given):
                result = run(*options, stdin=given)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                output = result.stdout.decode()
                if "--all" in options:
                    output = output.split("\n")[0] + "\n"  # the first currency's line
                self.assertEqual(output, expected)

    def test_the_totals_of_a_file_quote_their_sums(self):
        result = run("--delimiter", ",", "--legal", "--field", "2", "--total", "--to-euro", "ITL",
                     stdin=b'a,"1,000"\nb,"2,000"\n')
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        rows = records(result.stdout, ",")
        self.assertEqual(rows[:2], [["a", "0.52"], ["b", "1.03"]])
        self.assertIn("3,000", rows[-1])
        self.assertIn(b'"3,000"', result.stdout.splitlines()[-1])

    def test_a_delimiter_that_is_a_separator_is_no_usage_error(self):
        cases = [
            (["--field", "2", "ITL"], b'x,"1,000"\n', b'x,"1,936,270.00"\n'),
            ([*ITALIAN, "--explain", "--delimiter", ",", "ITL"], b"1\n", None),
        ]
        for options, given, expected in cases:
            with self.subTest(options=options):
                result = run(*options, stdin=given)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                if expected is not None:
                    self.assertEqual(result.stdout, expected)
                else:
                    self.assertEqual(len(records(result.stdout, ",")[0]), 12)


class Explain(unittest.TestCase):
    BASIS = "Regulation (EC) No 1103/97 art. "
    RATE = " rate: Regulation (EC) No 2866/98"

    def test_the_record_of_each_route(self):
        window_rule = ("80-bit extended with ties to even, then two decimals from 18 significant digits, a half away "
                       "from zero;the window's 80-bit computation with the rate it stores")
        cases = [
            (["--legal", "ITL", "0.50"],
             f"968;legal;EUR to ITL;1936.27;multiply;968.135;;;;1;a half away from zero;{self.BASIS}4(3) and 5 - "
             f"ITL{self.RATE}"),
            (["--legal", "--to-euro", "DEM", "100"],
             f"51.13;legal;DEM to EUR;1.95583;divide;51.12918...;;;;0.01;a half away from zero;{self.BASIS}4(3) and "
             f"5 - DEM{self.RATE}"),
            (["--legal", "--from", "DEM", "FRF", "--", "-100"],
             f"-335.38;legal;DEM to EUR to FRF;1.95583;divide;-51.129188...;-51.129;6.55957;-335.38425...;0.01;a half "
             f"away from zero;{self.BASIS}4(4) and 5 - DEM{self.RATE} - FRF{self.RATE}"),
            # The francs at par, and yet half a franc is no franc.
            (["--legal", "--from", "BEF", "LUF", "0.5"],
             f"0;legal;BEF to EUR to LUF;40.3399;divide;0.012394...;0.012;40.3399;0.484...;1;a half away from zero;"
             f"{self.BASIS}4(4) and 5 - BEF{self.RATE} - LUF{self.RATE}"),
            (["--legal", "--decimals", "1", "EUR", "1.05"],
             f"1.1;legal;EUR to EUR;;round;1.05;;;;0.1;a half away from zero;{self.BASIS}5"),
            (["ITL", "0.50"], f"968.13;window;EUR to ITL;1936.2699999995529651641845703125;multiply;;;;;0.01;{window_rule}"),
            (["--to-euro", "DEM", "1"],
             f"0.51;window;DEM to EUR;1.955830000000787549652159214019775390625;divide;;;;;0.01;{window_rule}"),
        ]
        for arguments, expected in cases:
            with self.subTest(arguments=arguments):
                result = run("--explain", "--delimiter", ";", *arguments)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout.decode(), expected + "\n")

    def test_records_go_after_the_last_field_and_keep_the_columns(self):
        result = run(*ITALIAN, "--legal", "--explain", "--delimiter", ";", "--field", "2", "ITL",
                     stdin=b"a;0,5;b\r\na;x;b\r\n")
        lines = result.stdout.decode().split("\r\n")
        self.assertEqual(lines[0], f"a;968;b;legal;EUR to ITL;1936,27;multiply;968,135;;;;1;a half away from zero;"
                                   f"{self.BASIS}4(3) and 5 - ITL{self.RATE}")
        self.assertEqual(lines[1:], ["a;;b" + ";" * 11, ""])
        self.assertEqual(result.returncode, 1)


class Totals(unittest.TestCase):
    def test_sums_the_amounts_and_results_exactly_and_shows_the_rounding_difference(self):
        cases = [
            (["--legal", "EUR"], b"1.005\n-2\n1e2\nabc\n\n0.001\n",
             b"1.01\n-2.00\n100.00\n\n\n0.00\n"
             b"total: amounts 99.006; results 99.01; the amounts' sum converted 99.01; rounding difference 0.00\n"),
            (["ITL"], b"0.50\n0.50\n",
             b"968.13\n968.13\ntotal: amounts 1.00; results 1,936.26; the amounts' sum converted 1,936.27; "
             b"rounding difference -0.01\n"),
            (["--legal", "--to-euro", "ITL"], b"1,000\n1,000\n1,000\n",
             b"0.52\n0.52\n0.52\ntotal: amounts 3,000; results 1.56; the amounts' sum converted 1.55; "
             b"rounding difference 0.01\n"),
            (["--legal", "ITL"], b"", b"total: amounts 0; results 0; the amounts' sum converted 0; "
                                      b"rounding difference 0\n"),
            # Under --field a record; a last line without its line end gets one.
            (["--legal", "--decimal-separator", ",", "--to-euro", "--decimals", "3", "--delimiter", ";", "--field",
              "1", "ITL"], b"10;x\r\n-3,5;y",
             b"0,005;x\r\n-0,002;y\r\n0,003;Total\r\n0,003;Amounts' sum converted\r\n0,000;Rounding difference\r\n"
             b"6,5;Amounts' sum (ITL)\r\n"),
        ]
        for arguments, given, expected in cases:
            with self.subTest(arguments=arguments, given=given):
                result = run("--total", *arguments, stdin=given)
                self.assertEqual(result.stdout, expected)


class AllCurrencies(unittest.TestCase):
    def test_one_amount_in_every_currency(self):
        window = run("--all", "--delimiter", ";", "100").stdout.decode().splitlines()
        self.assertEqual([line.split(";")[1] for line in window], CURRENCIES[:11])
        self.assertEqual(window[0], "100;ITL;193,627.00;1936.27")
        legal = run("--legal", "--all", "--delimiter", ";", "--to-euro", "--", "1000", "-1").stdout.decode().splitlines()
        self.assertEqual([line.split(";")[1] for line in legal], CURRENCIES * 2)
        self.assertEqual((legal[0], legal[2], legal[20], legal[23]),
                         ("1000;ITL;0.52;1936.27", "1000;DEM;511.29;1.95583", "1000;BGN;511.29;1.95583",
                          "-1;DEM;-0.51;1.95583"))
        through = run("--legal", "--all", "--delimiter", ";", "--from", "DEM", "100").stdout.decode().splitlines()
        self.assertEqual((through[0], through[2]), ("100;ITL;99,000;1936.27", "100;DEM;100.00;1.95583"))

    def test_a_failure_is_reported_once_and_leaves_every_result_empty(self):
        result = run("--legal", "--all", "--delimiter", ";", stdin=b"x\n\n1e48\n")
        lines = result.stdout.decode().splitlines()
        self.assertEqual([line.split(";")[2] for line in lines[:21]], [""] * 21)
        self.assertEqual(lines[21], ";;;")
        # 10^48 euros are too many lire, but not too many Belgian francs or
        # Irish pounds: 50 digits each.
        fitting = [line.split(";")[1] for line in lines[22:] if line.split(";")[2]]
        self.assertEqual(fitting, ["BEF", "IEP", "LUF", "CYP", "MTL", "LVL"])
        self.assertEqual(lines[22 + 5], "1e48;IEP;787,564" + ",000" * 14 + ".00;0.787564")
        self.assertEqual(result.stderr.decode().splitlines(),
                         ["zelk-convert: line 1: 'x' is not a valid amount.",
                          "zelk-convert: line 3: '1e48' is too large: its result at 0 decimals would have more than "
                          "50 digits.",
                          "zelk-convert: line 3: '1e48' is too large: its result at 2 decimals would have more than "
                          "50 digits."])


def records(output, delimiter=";"):
    """The fields of each record of a delimited output, as a spreadsheet
    reads them (quoted fields whole)."""
    csv.field_size_limit(1 << 30)
    return list(csv.reader(io.StringIO(output.decode(), newline=""), delimiter=delimiter))


def manual_section(name):
    page = (Path(__file__).resolve().parents[2] / "packaging" / "zelk-convert.1").read_text(encoding="utf-8")
    return page.split(f".SH {name}\n")[1].split("\n.SH ")[0]


class SpreadsheetRecords(unittest.TestCase):
    """What a spreadsheet shows of the records: named columns, as many fields
    on every line, the totals under the field they sum."""

    # The names of the record's fields, as the manual's AUDIT RECORD gives
    # them ("rate\~2" is "rate 2").
    NAMES = [name.replace("\\~", " ") for name in re.findall(r"(?m)^\.TP\n\.I (.+)$", manual_section("AUDIT RECORD"))]

    def test_the_manual_names_eleven_fields(self):
        self.assertEqual(self.NAMES, ["method", "route", "rate", "operation", "exact", "euro", "rate 2", "exact 2",
                                      "unit", "rounding", "basis"])

    def test_the_header_names_every_column_and_every_line_has_as_many_fields(self):
        all_names = ["currency", "result", "official rate"]
        cases = [
            # arguments, input, the header's fields, how many lines
            (["--explain", "ITL"], b"Betrag\n1\n\n  \nabc\n", ["Betrag", *self.NAMES], 5),
            (["--legal", "--explain", "--from", "DEM", "FRF"], b"DM\r\n1\r\n\r\nx\r\n", ["DM", *self.NAMES], 4),
            (["--all", "--explain"], b"Betrag\n1\n\nx\n", ["Betrag", *all_names, *self.NAMES], 1 + 11 + 1 + 11),
            (["--all"], b"Betrag\n1\n\n", ["Betrag", *all_names], 1 + 11 + 1),
            # A short record gets the header's width, an empty line too; a
            # header field holding the delimiter stays one field.
            (["--field", "2", "--explain", "ITL"], b'a;"b;c";d\n1;2;3\n\n;x;\n4;\n5\n;;6;7\nz;1\n',
             ["a", "b;c", "d", *self.NAMES], 8),
            # Records long enough to come in pieces, with and without the
            # field.
            (["--field", "2", "--explain", "ITL"], b"a;b;c\n" + b"x" * (1 << 21) + b"\n" + b"y" * (1 << 21) + b";1\n",
             ["a", "b", "c", *self.NAMES], 3),
            (["--field", "3", "--explain", "--total", "--legal", "--to-euro", "ITL"], b"a;b;c\r\n1;2;3\r\n;;",
             ["a", "b", "c", *self.NAMES], 3 + 4),
        ]
        for arguments, given, header, count in cases:
            with self.subTest(arguments=arguments, given=given):
                result = run("--delimiter", ";", "--header", *arguments, stdin=given)
                lines = records(result.stdout)
                self.assertEqual(len(lines), count, result.stdout)
                self.assertEqual(lines[0], header)
                # The record with more fields than the header keeps them.
                widths = [len(line) for line in lines if line[:4] != ["", "", "6", "7"]]
                self.assertEqual(widths, [len(header)] * len(widths), result.stdout)

    def test_without_header_the_first_record_sets_the_width(self):
        result = run("--delimiter", ";", "--field", "1", "--explain", "ITL", stdin=b"1;a;b\n\n2\nx;y\n")
        self.assertEqual([len(line) for line in records(result.stdout)], [3 + 11] * 4)
        self.assertEqual(result.stdout.split(b"\n")[1], b";" * (2 + 11))
        # Without --explain every record comes back as it was.
        self.assertEqual(run("--delimiter", ";", "--field", "1", "ITL", stdin=b"1;a;b\n\n2\n").stdout,
                         b"1,936.27;a;b\n\n3,872.54\n")

    def test_the_totals_sit_under_the_field_they_sum_with_its_decimals(self):
        italian = [*ITALIAN, "--delimiter", ";"]
        ledger = b"Data;Descrizione;Importo\n01.03;Affitto;1.250.000\n02.03;Spesa;87.450,5\n03.03;x;abc\n"
        cases = [
            # Lire into euros: the sums of the euros, the lire's sum last,
            # with the decimal its amounts have.
            ([*italian, "--field", "3", "--header", "--legal", "--to-euro", "ITL"], ledger,
             [["Total", "", "690,73"], ["Amounts' sum converted", "", "690,74"], ["Rounding difference", "", "-0,01"],
              ["Amounts' sum (ITL)", "", "1.337.450,5"]]),
            # The window writes two decimals in every currency, lire too.
            ([*italian, "--field", "2", "ITL"], b"a;0,50\nb;0,50\n",
             [["Total", "1.936,26"], ["Amounts' sum converted", "1.936,27"], ["Rounding difference", "-0,01"],
              ["Amounts' sum (EUR)", "1,00"]]),
            # --legal rounds lire to whole ones: no decimals in their sums.
            ([*italian, "--field", "2", "--legal", "ITL"], b"a;0,5\nb;1,25\n",
             [["Total", "3.388"], ["Amounts' sum converted", "3.388"], ["Rounding difference", "0"],
              ["Amounts' sum (EUR)", "1,75"]]),
            # The converted field first: the name in the second; beyond the
            # first record's fields: as many as it needs.
            ([*italian, "--field", "1", "--to-euro", "DEM"], b"1,95583;x;y\n",
             [["1,00", "Total", ""], ["1,00", "Amounts' sum converted", ""], ["0,00", "Rounding difference", ""],
              ["1,95583", "Amounts' sum (DEM)", ""]]),
            ([*italian, "--field", "4", "--to-euro", "DEM"], b"a;b\nc;d;e;1,95583\n",
             [["Total", "", "", "1,00"], ["Amounts' sum converted", "", "", "1,00"],
              ["Rounding difference", "", "", "0,00"], ["Amounts' sum (DEM)", "", "", "1,95583"]]),
            # The name is written as a field: quoted where it holds the
            # delimiter.
            (["--delimiter", "'", "--field", "2", "ITL"], b"a'1\n",
             [["Total", "1,936.27"], ["Amounts' sum converted", "1,936.27"], ["Rounding difference", "0.00"],
              ["Amounts' sum (EUR)", "1"]]),
        ]
        for arguments, given, expected in cases:
            with self.subTest(arguments=arguments):
                result = run("--total", *arguments, stdin=given)
                delimiter = arguments[arguments.index("--delimiter") + 1]
                self.assertEqual(records(result.stdout, delimiter)[-4:], expected, result.stdout)

    def test_the_locale_gives_the_same_records_as_its_separators(self):
        ledger = b"Data;Descrizione;Importo\r\n01.03;Affitto;1.250.000\r\n;;\r\n02.03;Spesa;87.450,5\r\n"
        arguments = ["--delimiter", ";", "--field", "3", "--header", "--explain", "--total", "--legal", "--to-euro",
                     "ITL"]
        given = run(*ITALIAN, *arguments, stdin=ledger)
        for locale in ("it_IT.UTF-8", "de_DE.UTF-8"):
            with self.subTest(locale=locale):
                result = run(*arguments, stdin=ledger, env=in_locale(locale))
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertEqual(result.stdout, given.stdout)
        lines = records(given.stdout)
        self.assertEqual([len(line) for line in lines], [3 + 11] * 8)
        self.assertEqual([line[:3] for line in lines[-4:]],
                         [["Total", "", "690,73"], ["Amounts' sum converted", "", "690,74"],
                          ["Rounding difference", "", "-0,01"], ["Amounts' sum (ITL)", "", "1.337.450,5"]])

    def test_each_line_of_all_starts_with_its_amount(self):
        result = run(*ITALIAN, "--all", "--delimiter", ";", "--", "100", "-2,5", "a;b")
        lines = records(result.stdout)
        self.assertEqual(len(lines), 3 * 11)
        self.assertEqual([line[0] for line in lines], ["100"] * 11 + ["-2,5"] * 11 + ["a;b"] * 11)
        self.assertEqual([line[1] for line in lines], CURRENCIES[:11] * 3)
        self.assertEqual((lines[0], lines[11 + 2], lines[22]),
                         (["100", "ITL", "193.627,00", "1936,27"], ["-2,5", "DEM", "-4,89", "1,95583"],
                          ["a;b", "ITL", "", "1936,27"]))
        self.assertEqual(result.stdout.split(b"\n")[22], b'"a;b";ITL;;1936,27')
        # From standard input, each line's amount as it was read.
        self.assertEqual(records(run("--all", "--delimiter", ";", stdin=b"1\r\n 2\r\n").stdout)[11][:2], [" 2", "ITL"])

    def test_list_writes_the_rates_in_the_separators_in_use_and_the_decimals_of_each_mode(self):
        cases = [
            ("C", [], "."),
            ("C", ["--decimal-separator", ","], ","),
            ("it_IT.UTF-8", [], ","),
            ("de_DE.UTF-8", [], ","),
            ("de_DE.UTF-8", ["--decimal-separator", "\u00b7"], "\u00b7"),
            # The French thousands separator is U+202F, of three bytes.
            ("fr_FR.UTF-8", [], ","),
            ("de_CH.UTF-8", [], "."),
        ]
        for locale, arguments, decimal in cases:
            with self.subTest(locale=locale, arguments=arguments):
                env = in_locale(locale)
                result = run("--list", *arguments, env=env)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                lines = result.stdout.decode().splitlines()
                header = lines[0]
                self.assertTrue(header.startswith("CODE COUNTRY      RATE      LEGAL DECIMALS  WINDOW DECIMALS  "))
                # The columns stand where the header's names do, whatever
                # the bytes of the separator.
                for line in lines[1:]:
                    self.assertEqual(line[header.index("BANKNOTES") - 1:header.index("BANKNOTES")], " ", line)
                    self.assertNotEqual(line[header.index("BANKNOTES")], " ", line)
                rates = {line.split()[0]: line.split()[2] for line in lines[1:]}
                self.assertEqual((rates["ITL"], rates["IEP"], rates["ESP"]),
                                 (f"1936{decimal}27", f"0{decimal}787564", f"166{decimal}386"))
                # The rates are those that --all writes.
                shown = records(run("--legal", "--all", "--delimiter", ";", *arguments, "1", env=env).stdout)
                self.assertEqual({line[1]: line[3] for line in shown}, rates)

    def test_list_gives_the_decimals_that_each_mode_writes(self):
        lines = run("--list").stdout.decode().splitlines()
        header = lines[0]
        legal_at, window_at = header.index("LEGAL DECIMALS"), header.index("WINDOW DECIMALS")
        for line in lines[1:]:
            code, legal, window = line[:4].strip(), line[legal_at:window_at].strip(), line[window_at:].split()[0]
            with self.subTest(code=code):
                result = run("--legal", "--no-grouping", code, "1").stdout.decode().strip()
                self.assertEqual(legal, str(len(result.partition(".")[2])))
                if code in CURRENCIES[:11]:
                    result = run("--no-grouping", code, "1").stdout.decode().strip()
                    self.assertEqual(window, str(len(result.partition(".")[2])))
                else:
                    self.assertEqual(window, "-")


class Completion(unittest.TestCase):
    def complete(self, *words):
        script = (f"source {COMPLETION}\n"
                  "COMP_WORDS=(\"$@\"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _zelk_convert\n"
                  "printf '%s\\n' \"${COMPREPLY[@]}\"\n")
        result = subprocess.run(["bash", "-c", script, "bash", "zelk-convert", *words], capture_output=True,
                                timeout=60, check=True)
        return [w for w in result.stdout.decode().split("\n") if w]

    def test_offers_every_option_of_the_help_and_the_currencies_of_each_mode(self):
        help_text = run("--help").stdout.decode()
        options = set(re.findall(r"(?m)^  (--[a-z-]+)", help_text)) - {"--"}
        self.assertEqual(set(self.complete("--")), options)
        self.assertEqual(self.complete(""), CURRENCIES[:11] + ["EUR"])
        self.assertEqual(self.complete("--legal", ""), CURRENCIES[:11] + ["EUR"] + CURRENCIES[11:])
        self.assertEqual(self.complete("--legal", "--from", "d"), ["DEM"])
        self.assertEqual(self.complete("ITL", ""), [])
        self.assertEqual(self.complete("--all", ""), [])
        self.assertEqual(self.complete("--delimiter", ""), ["\\;", ",", "\\\\t", "\\|"])


class StandardInput(unittest.TestCase):
    def test_lines_end_at_lf_or_crlf_and_a_last_line_needs_no_break(self):
        result = run(*ITALIAN, "ITL", stdin=b"1,00\r\n2,00\n\t3\n4,00")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"1.936,27\r\n3.872,54\n\n7.745,08\n")
        self.assertEqual(result.stderr, b"zelk-convert: line 3: '\\t3' is not a valid floating point value.\n")

    def test_a_blank_line_gives_a_blank_line_and_no_failure(self):
        lines = b"\n1,00\n\n   \r\n \n2,00\n\t\n  "
        window, legal = b"not a valid floating point value", b"not a valid amount"
        cases = [
            ("C", [*ITALIAN, "ITL"], b"\n1.936,27\n\n\r\n\n3.872,54\n\n\n", window),
            ("C", [*ITALIAN, "--legal", "ITL"], b"\n1.936\n\n\r\n\n3.873\n\n\n", legal),
            ("it_IT.UTF-8", ["ITL"], b"\n1.936,27\n\n\r\n\n3.872,54\n\n\n", window),
            ("fr_FR.UTF-8", ["--to-euro", "FRF"], b"\n0,15\n\n\r\n\n0,30\n\n\n", window),
        ]
        for locale, arguments, expected, not_valid in cases:
            with self.subTest(locale=locale, arguments=arguments):
                result = run(*arguments, stdin=lines, env=in_locale(locale))
                self.assertEqual(result.stdout, expected)
                # A tab is no blank: line 7 fails, and only it.
                self.assertEqual(result.stderr, b"zelk-convert: line 7: '\\t' is " + not_valid + b".\n")
                self.assertEqual(result.returncode, 1)
                blank_only = run(*arguments, stdin=b"\n \n\r\n", env=in_locale(locale))
                self.assertEqual((blank_only.returncode, blank_only.stdout, blank_only.stderr), (0, b"\n\n\r\n", b""))

    def test_a_lone_carriage_return_belongs_to_the_amount(self):
        result = run(*ITALIAN, "ITL", stdin=b"1,00\r")
        self.assertEqual(result.stdout, b"\n")
        self.assertEqual(result.stderr, b"zelk-convert: line 1: '1,00\\r' is not a valid floating point value.\n")

    def test_empty_input_gives_nothing(self):
        result = run(*ITALIAN, "ITL")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"", b""))

    def test_division_errors_cannot_happen_with_a_chosen_rate_but_overflow_can(self):
        result = run(*ITALIAN, "ITL", stdin=b"9" * 4930 + b"\n1,00\n")
        self.assertEqual(result.stdout, b"\n1.936,27\n")
        self.assertEqual(result.stderr, b"zelk-convert: line 1: Floating point overflow.\n")

    def test_megabyte_lines_of_digits_and_junk(self):
        zeros = b"0" * (4 << 20) + b",50"
        digits = b"7" * (4 << 20)
        junk = bytes(range(256)) * 4096
        junk = junk.replace(b"\n", b"")
        result = run(*ITALIAN, "ITL", stdin=zeros + b"\n" + digits + b"\n" + junk + b"\n0,50\n")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"968,13\n\n\n968,13\n")
        errors = result.stderr.split(b"\nzelk-convert: ")
        self.assertEqual(len(errors), 2)
        self.assertTrue(errors[0].startswith(b"zelk-convert: line 2: '7777"))
        self.assertTrue(errors[1].startswith(b"line 3: '\\x00\\x01"))  # escaped in a pipe too

    def test_memory_does_not_grow_with_the_number_of_lines(self):
        lines = b"123456,78\n" * 2_000_000
        before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        result = run(*ITALIAN, "ITL", stdin=lines)
        peak_kib = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout.count(b"\n"), 2_000_000)
        self.assertEqual(result.stdout[:19], b"239.045.659,41\n239.")
        # 20 MB of input: the converter holds one line and its buffers.
        if peak_kib > before:
            self.assertLess(peak_kib, 64 * 1024, "resident memory grew with the input")

# The locales that the robustness checks run under: the C locale and a UTF-8
# one with the same separators.
C_AND_UTF8 = ("C", "en_US.UTF-8")


class FailedWrites(unittest.TestCase):
    def test_every_path_that_writes_reports_a_failed_write(self):
        cases = [
            (["--help"], b""),
            (["--version"], b""),
            (["--list"], b""),
            (["ITL", "1"], b""),
            (["ITL"], b"1\n2\n"),
            (["--all", "--delimiter", ";", "1"], b""),
            (["--explain", "--delimiter", ";", "ITL", "1"], b""),
            (["--field", "1", "--delimiter", ";", "ITL"], b"1;a\n"),
            (["--field", "1", "--delimiter", ";", "--total", "ITL"], b""),
            (["--total", "ITL"], b""),
        ]
        for locale in C_AND_UTF8:
            for arguments, stdin in cases:
                with self.subTest(locale=locale, arguments=arguments), open("/dev/full", "wb") as full:
                    result = run(*arguments, stdin=stdin, stdout=full, env=in_locale(locale))
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stderr, b"zelk-convert: cannot write standard output: "
                                                    b"No space left on device\n")


class MessagesShowControlCharacters(unittest.TestCase):
    """Whether standard error is a terminal or not, bad input reaches it
    escaped: a CR cannot overwrite the message, an escape sequence cannot
    recolour the terminal, U+202E cannot turn the text around."""

    def test_each_kind_is_shown_escaped(self):
        cases = [
            (b"1\r2", "'1\\r2'"),
            (b"\t3", "'\\t3'"),
            (b"1\x002", "'1\\x002'"),
            (b"\x1b[2J\x1b]0;title\x07", "'\\x1b[2J\\x1b]0;title\\x07'"),
            (b"x\x7f", "'x\\x7f'"),
            ("1\u202e2".encode(), "'1\\u202e2'"),
            ("\u200f\u2028\u2066\ufeff1".encode(), "'\\u200f\\u2028\\u2066\\ufeff1'"),
            ("1\u009b2".encode(), "'1\\u009b2'"),
            (b"1\xff\xc3", "'1\\xff\\xc3'"),
            ("\u00e9\u202f\u20ac\\".encode(), "'\u00e9\u202f\u20ac\\'"),  # printable: unchanged
        ]
        for locale in C_AND_UTF8:
            for line, quoted in cases:
                with self.subTest(locale=locale, line=line):
                    result = run("ITL", stdin=line + b"\n", env=in_locale(locale))
                    self.assertEqual(result.stderr.decode(),
                                     f"zelk-convert: line 1: {quoted} is not a valid floating point value.\n")
                    self.assertEqual(result.stdout, b"\n")

    def test_arguments_records_and_usage_errors_too(self):
        self.assertEqual(run("ITL", "1\r").stderr, b"zelk-convert: '1\\r' is not a valid floating point value.\n")
        fields = run("--field", "2", "--delimiter", ";", "ITL", stdin=b'a;"1\r\n\x1b"\n')
        self.assertEqual(fields.stderr, b"zelk-convert: line 1: '1\\r\\n\\x1b' is not a valid floating point value.\n")
        usage = run("IT\x1bL")
        self.assertTrue(usage.stderr.startswith(b"zelk-convert: unknown currency 'IT\\x1bL'\n"), usage.stderr)
        warning = run("ITL", "1", env={"LC_ALL": "xx_\x1bYY.UTF-8"})
        self.assertIn(b"xx_\\x1bYY.UTF-8", warning.stderr)
        self.assertNotIn(b"\x1b", warning.stderr)


class MessagesAreWrittenAsTheyHappen(unittest.TestCase):
    """A converter that is stopped or killed has said everything up to
    that point."""

    MESSAGE = b"zelk-convert: line 1: 'abc' is not a valid floating point value.\n"

    def wait_for_message(self, errors, seconds=20):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            errors.seek(0)
            if errors.read() == self.MESSAGE:
                return
            time.sleep(0.02)

    def test_a_converter_killed_after_a_failed_line_has_said_it(self):
        for locale in C_AND_UTF8:
            with self.subTest(locale=locale), tempfile.TemporaryFile() as errors:
                process = subprocess.Popen([BINARY, "ITL"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                           stderr=errors, env=program_environment(in_locale(locale)))
                # More than a block of input, which is then read while the
                # converter waits for the rest.
                process.stdin.write(b"abc\n" + b"1\n" * 100_000)
                process.stdin.flush()
                self.wait_for_message(errors)
                process.terminate()
                process.wait(timeout=20)
                process.stdin.close()
                errors.seek(0)
                self.assertEqual(errors.read(), self.MESSAGE)

    def test_a_converter_whose_output_is_closed_has_said_it(self):
        # As in (echo abc; seq 1 1000000) | zelk-convert ITL 2>e | head -3.
        lines = b"abc\n" + b"".join(b"%d\n" % i for i in range(1, 1_000_001))
        with tempfile.TemporaryFile() as errors:
            process = subprocess.Popen([BINARY, "ITL"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       stderr=errors, env=program_environment())
            head = subprocess.Popen(["head", "-3"], stdin=process.stdout, stdout=subprocess.PIPE)
            process.stdout.close()
            try:
                process.stdin.write(lines)
            except BrokenPipeError:
                pass
            process.stdin.close()
            self.assertEqual(head.communicate(timeout=60)[0], b"\n1,936.27\n3,872.54\n")
            process.wait(timeout=60)
            errors.seek(0)
            self.assertEqual(errors.read(), self.MESSAGE)


def utf16(text, big_endian=False):
    return ("\ufeff" + text).encode("utf-16-be" if big_endian else "utf-16-le")


class Utf16Input(unittest.TestCase):
    """What a spreadsheet's "Unicode text" export writes: UTF-16 with a
    byte-order mark, tabs between fields, CR LF."""

    def test_lines_and_records_come_back_in_utf16(self):
        sheet = "Data\tDescrizione\tImporto\r\n1998-03-01\tAffitto \U0001F3E0\t1.250,00\r\n1998-03-02\tSpesa\t12a\r\n"
        converted = ("Data\tDescrizione\tImporto\r\n1998-03-01\tAffitto \U0001F3E0\t2.420.337,50\r\n"
                     "1998-03-02\tSpesa\t\r\n")
        for locale in C_AND_UTF8:
            for big_endian in (False, True):
                with self.subTest(locale=locale, big_endian=big_endian):
                    result = run(*ITALIAN, "--delimiter", "\\t", "--field", "3", "--header", "ITL",
                                 stdin=utf16(sheet, big_endian), env=in_locale(locale))
                    self.assertEqual(result.stdout, utf16(converted, big_endian))
                    self.assertEqual(result.stderr, b"zelk-convert: line 3: '12a' is not a valid floating point "
                                                    b"value.\n")
                    lines = run(*ITALIAN, "ITL", stdin=utf16("1,00\r\n\u00e9\r\n0,50", big_endian),
                                env=in_locale(locale))
                    self.assertEqual(lines.stdout, utf16("1.936,27\r\n\r\n968,13\r\n", big_endian))
                    self.assertEqual(lines.stderr.decode(), "zelk-convert: line 2: '\u00e9' is not a valid floating "
                                                            "point value.\n")

    def test_a_character_cut_by_the_end_of_a_block_comes_back_whole(self):
        # Pairs of surrogates across the end of the first 64 KiB, lone
        # code units across later ones.
        text = "\U0001F600" * 20_000 + "\u00e9" * 70_000
        result = run("--field", "2", "--delimiter", ";", "ITL", stdin=utf16(f"{text};1\r\n"))
        self.assertEqual((result.returncode, result.stdout), (0, utf16(f"{text};1,936.27\r\n")))

    def test_broken_utf16_is_read_as_replacement_characters(self):
        # An unpaired surrogate, and an odd byte at the end.
        result = run("ITL", stdin=b"\xff\xfe1\x00\n\x00\x00\xd8x\x00\n\x00\x31")
        self.assertEqual(result.stdout, utf16("1,936.27\n\n\n"))
        self.assertEqual(result.stderr.decode().splitlines(),
                         ["zelk-convert: line 2: '\ufffdx' is not a valid floating point value.",
                          "zelk-convert: line 3: '\ufffd' is not a valid floating point value."])


class LineEnds(unittest.TestCase):
    def test_results_end_as_their_lines_of_input(self):
        cases = [
            (["ITL"], b"1\r\n2\n\r\nx\r\n3", b"1,936.27\r\n3,872.54\n\r\n\r\n5,808.81\r\n"),
            (["--header", "ITL"], b"EUR\r\n1\r\n", b"EUR\r\n1,936.27\r\n"),
            (["ITL"], b"1", b"1,936.27\n"),
            (["--all", "--delimiter", ";", "ITL"][:-1], b"1\r\n", None),
            (["--explain", "--delimiter", ";", "ITL"], b"1\r\n2\r\n", None),
        ]
        for locale in C_AND_UTF8:
            for arguments, stdin, expected in cases:
                with self.subTest(locale=locale, arguments=arguments, stdin=stdin):
                    result = run(*arguments, stdin=stdin, env=in_locale(locale))
                    if expected is not None:
                        self.assertEqual(result.stdout, expected)
                    else:
                        lines = result.stdout.split(b"\n")
                        self.assertGreater(len(lines), 2)
                        self.assertEqual(lines[-1], b"")
                        self.assertTrue(all(line.endswith(b"\r") for line in lines[:-1]), result.stdout)


# Runs a shell pipeline whose last command is the converter, and gives its
# exit status, the size, start and end of its output, its error stream and
# the peak resident memory of the largest process (KiB): in a process of its
# own, whose only children these are.
PEAK_MEMORY = r"""
import resource, subprocess, sys
process = subprocess.Popen(["sh", "-c", sys.argv[1]], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
size, head, tail = 0, b"", b""
while chunk := process.stdout.read(1 << 20):
    head += chunk[:max(0, 256 - len(head))]
    tail = (tail + chunk)[-256:]
    size += len(chunk)
errors = process.stderr.read()
process.wait()
print(repr((process.returncode, size, head, tail, errors, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)))
"""
LONGEST_AMOUNT = 5 << 20  # bytes, as the manual says
HUGE = 300_000_000


def run_pipeline(pipeline, *arguments):
    command = f"{pipeline} | {shlex.quote(BINARY)} {' '.join(shlex.quote(a) for a in arguments)}"
    # A sanitized build keeps what is freed a while, to catch its use: not
    # here, where what is measured is what the converter holds.
    asan = os.environ.get("ASAN_OPTIONS")
    environment = program_environment({"ASAN_OPTIONS": f"{asan + ':' if asan else ''}quarantine_size_mb=0"})
    result = subprocess.run([sys.executable, "-c", PEAK_MEMORY, command], capture_output=True, check=True,
                            env=environment, timeout=300)
    return ast.literal_eval(result.stdout.decode())


def repeated(byte, count):
    """A shell command writing `count` copies of the character `byte`."""
    return f"head -c {count} /dev/zero | tr '\\0' {shlex.quote(byte)}"


class BoundedMemory(unittest.TestCase):
    """Memory stays bounded whatever the input, and nothing but an amount
    too long to be one is lost."""

    def assertBounded(self, peak_kib):
        self.assertLess(peak_kib, 64 * 1024, "resident memory grew with the input")

    def test_a_line_too_long_to_be_an_amount(self):
        status, size, head, tail, errors, peak = run_pipeline(
            f"{{ printf '1\\r\\n'; {repeated('7', HUGE)}; printf '\\r\\n2\\r\\n'; }}", "ITL")
        self.assertBounded(peak)
        self.assertEqual((status, head), (1, b"1,936.27\r\n\r\n3,872.54\r\n"))
        self.assertEqual(errors, b"zelk-convert: line 2: '" + b"7" * 40 + b"...' (300000000 characters) is too long "
                                 b"to be an amount.\n")

    def test_a_long_other_field_is_streamed_through_whole(self):
        status, size, head, tail, errors, peak = run_pipeline(
            f"{{ printf 'x;'; {repeated('a', HUGE)}; printf ';1\\r\\nb;c;2\\r\\n'; }}",
            "--field", "3", "--delimiter", ";", "--explain", "ITL")
        self.assertEqual((status, errors), (0, b""))
        self.assertEqual(head, b"x;" + b"a" * 254)
        record = b";1,936.27;window;EUR to ITL;"
        self.assertIn(b"a" * 8 + record, run("--delimiter", ";", "--field", "3", "--explain", "ITL",
                                              stdin=b"x;" + b"a" * 8 + b";1\r\n").stdout)
        lines = tail.split(b"\r\n")
        self.assertEqual((lines[-1], lines[-2][:16]), (b"", b"b;c;3,872.54;win"))
        first = run("--delimiter", ";", "--field", "3", "--explain", "ITL", stdin=b"x;a;1\r\nb;c;2\r\n").stdout
        self.assertEqual(size, len(first) + HUGE - 1)
        self.assertBounded(peak)

    def test_running_out_of_memory_fails_one_amount_and_converts_the_rest(self):
        if b"__asan_init" in Path(BINARY).read_bytes():
            self.skipTest("a sanitized build reserves more address space than the limit")
        amount = b"0." + b"0" * (LONGEST_AMOUNT - 3) + b"5"
        limit = 40 << 20
        result = subprocess.run([BINARY, "--legal", "--from", "DEM", "--explain", "--delimiter", ";", "FRF"],
                                input=b"1\n" + amount + b"\n2\n", capture_output=True, env=program_environment(),
                                timeout=120, preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit)))
        lines = result.stdout.split(b"\n")
        self.assertEqual(result.returncode, 1)
        self.assertEqual([line[:5] for line in lines], [b"3.35;", b";" * 5, b"6.71;", b""])
        self.assertEqual(result.stderr, b"zelk-convert: line 2: there is not enough memory to convert '0."
                                        + b"0" * 38 + b"...' (5242880 characters)\n")

    def test_a_record_cut_into_pieces_keeps_its_line_end_whole(self):
        # The CR of the line end is the last byte of the block after which
        # the record is first cut (17 blocks of 64 KiB, past 1 MiB).
        cr_at = 17 * 65536 - 1
        text = b"a" * (cr_at - 2)
        result = run("--field", "1", "--delimiter", ";", "--explain", "ITL", stdin=b"1;" + text + b"\r\n2;b\r\n")
        first, second, rest = result.stdout.split(b"\r\n")
        self.assertTrue(first.startswith(b"1,936.27;" + text + b";window;EUR to ITL;"), first[-100:])
        self.assertNotIn(b"\r", first)
        self.assertTrue(second.startswith(b"3,872.54;b;window;"))
        self.assertEqual((result.returncode, rest), (0, b""))

    def test_a_wanted_field_too_long_to_be_an_amount_is_left_empty(self):
        # Quoted, with line breaks inside: the next record's line number.
        status, size, head, tail, errors, peak = run_pipeline(
            f"{{ printf 'x;\"'; {repeated('7', HUGE)}; printf '\\n\";1\\r\\nb;2;c\\r\\n'; }}",
            "--field", "2", "--delimiter", ";", "--explain", "ITL")
        self.assertEqual(status, 1)
        self.assertTrue(head.startswith(b"x;;1" + b";" * 11 + b"\r\nb;3,872.54;c;window;"), head)
        self.assertTrue(tail.endswith(b"\r\n"))
        self.assertEqual(errors, b"zelk-convert: line 1: '" + b"7" * 40 + b"...' (300000001 characters) is too "
                                 b"long to be an amount.\n")
        self.assertBounded(peak)
        self.assertEqual(run("--field", "2", "--delimiter", ";", "ITL", stdin=b'a;"1";\n').stdout, b"a;1,936.27;\n")

    def test_the_longest_amount_converts_and_every_route_gives_its_space_back(self):
        zeros = "0" * (LONGEST_AMOUNT - 3)
        for arguments in (["ITL"], ["--legal", "ITL"], ["--field", "1", "--delimiter", ";", "ITL"]):
            with self.subTest(arguments=arguments):
                longest = run(*arguments, stdin=f"{zeros}.50\n{zeros}0.50\n".encode())
                self.assertEqual(longest.stdout, b"968.13\n\n" if "--legal" not in arguments else b"968\n\n")
                self.assertEqual(longest.stderr, f"zelk-convert: line 2: '{'0' * 40}...' ({LONGEST_AMOUNT + 1} "
                                                 "characters) is too long to be an amount.\n".encode())
        status, size, head, tail, errors, peak = run_pipeline(
            f"{{ printf '0.'; {repeated('0', LONGEST_AMOUNT - 3)}; printf '5\\n'; }}",
            "--legal", "--from", "DEM", "--all", "--explain", "--delimiter", ";")
        self.assertEqual((status, errors, head[:6]), (0, b"", b"0.0000"))
        self.assertBounded(peak)


if __name__ == "__main__":
    BINARY = sys.argv.pop(1)
    COMPLETION = sys.argv.pop(1)
    VERSION = sys.argv.pop(1)
    unittest.main(verbosity=1)
