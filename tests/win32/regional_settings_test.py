#!/usr/bin/env python3
"""The separators that a Win32 program of the shell finds at its start, with
the user's regional settings written to the registry beforehand, as
`reg add` (or an older Control Panel) leaves them."""

import unittest

from wine_desktop import WineDesktop, parse_arguments

ARGUMENTS = None
INTERNATIONAL = r"HKCU\Control Panel\International"


class RegionalSettings(unittest.TestCase):
    def test_italian_and_english_separators_are_read_at_start(self):
        with WineDesktop(ARGUMENTS) as desktop:
            try:
                for name, decimal, thousands in (("Italian", ",", "."), ("English", ".", ","),
                                                 ("a decimal text of two characters", ",,", " ")):
                    with self.subTest(settings=name):
                        for value, text in (("sDecimal", decimal), ("sThousand", thousands)):
                            code, said = desktop.wine("reg", "add", INTERNATIONAL, "/v", value, "/t", "REG_SZ",
                                                      "/d", text, "/f")
                            self.assertEqual(code, 0, said)
                        expected = (decimal if len(decimal) == 1 else ".", thousands)
                        code, said = desktop.wine(
                            ARGUMENTS.unit_tests, "--gtest_filter=RegionalSettingsAtStart.*",
                            env={"ZELK_EXPECTED_DECIMAL": expected[0], "ZELK_EXPECTED_THOUSANDS": expected[1]})
                        self.assertEqual(code, 0, said)
                        self.assertIn("[  PASSED  ] 1 test", said, "the check ran rather than skipped")
            finally:
                for value in ("sDecimal", "sThousand"):
                    desktop.wine("reg", "delete", INTERNATIONAL, "/v", value, "/f")

    def test_a_running_program_reads_them_again_when_told_of_a_change(self):
        with WineDesktop(ARGUMENTS) as desktop:
            code, said = desktop.wine(
                ARGUMENTS.unit_tests,
                "--gtest_filter=RegionalSettings.AreReadAgainWhenTheApplicationWindowHearsOfAChange")
            self.assertEqual(code, 0, said)
            self.assertIn("[  PASSED  ] 1 test", said, "the check ran rather than skipped")


if __name__ == "__main__":
    ARGUMENTS = parse_arguments()
    unittest.main()
