#!/usr/bin/env python3
"""Differential test of zelk-convert against the exact reference model.

First checks the model itself on a fixed table of known conversions, then
generates thousands of amount texts (seeded, reproducible) for every
separator pair, every currency plus EUR and both directions, runs
zelk-convert once per batch with the amounts on standard input, and compares
every output line and every error message with the model's.

    differential_test.py --zelk-convert build/debug/cli/zelk-convert
    differential_test.py --zelk-convert ... --seed 7 --cases 50000

Exit status 0 when everything agrees, 1 on any mismatch, 2 on bad usage.
"""

from __future__ import annotations

import argparse
import os
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from fractions import Fraction
from random import Random

# The model is imported from beside this script; no bytecode cache is left in
# the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import amount_model as model  # noqa: E402
import grouping_model as grouping  # noqa: E402
from amount_model import ITALIAN, US, Separators  # noqa: E402

DEFAULT_SEED = 1999
# About 0.1 s of model time per 100 cases here, and one zelk-convert run per
# batch: the default keeps the whole test well under a minute also when the
# binary is built with the sanitizers.
DEFAULT_CASES = 12000
MISMATCHES_SHOWN = 8

SEPARATOR_PAIRS = [
    Separators(",", "."),
    Separators(".", ","),
    Separators(",", "\u202f"),
    Separators(".", "\u2019"),
    Separators("\u066b", "\u066c"),
]
CURRENCY_CODES = [c.code for c in model.CURRENCIES] + [model.EURO.code]
OFFICIAL_RATES = {c.code: Fraction(c.official_rate) for c in model.CURRENCIES + [model.EURO]}
LARGEST_EXTENDED = Fraction((1 << 64) - 1) * Fraction(2) ** (16383 - 63)
STORED_RATES = {code: model.widen_rate(stored).value() for code, stored in model.RATES.items()}


# ---------------------------------------------------------------------------
# The model's answer for one amount, as zelk-convert writes it
# ---------------------------------------------------------------------------


def with_full_stop(message: bytes) -> bytes:
    """zelk-convert ends a message whose last byte lies above '.' with a full
    stop."""
    return message + b"." if message and message[-1] > ord(".") else message


@dataclass(frozen=True)
class Outcome:
    line: bytes  # the output line, empty for a failed amount
    message: bytes | None  # the error message with its full stop, or None


def is_amount_syntax(text: bytes, separators: Separators) -> bool:
    """Whether ParseAmount reads the text's syntax (an overflow aside)."""
    try:
        model.parse_amount(text, separators)
        return True
    except model.EConvertError:
        # Rejected for its syntax, or only because the value overflowed?
        # The syntax alone: the same text with every digit before the
        # exponent a 0 reads (the exponent's digits are part of its syntax).
        mantissa, exponent = re.fullmatch(rb"([^eE]*)(.*)", text, re.DOTALL).groups()
        try:
            model.parse_amount(re.sub(rb"[0-9]", b"0", mantissa) + exponent, separators)
            return True
        except model.EConvertError:
            return False


def expected_outcome(text: bytes, currency: str, separators: Separators, to_euro: bool) -> Outcome:
    # A blank line of standard input answers with a blank line, and fails nothing.
    if text.strip(b" ") == b"":
        return Outcome(b"", None)
    read = grouping.with_equivalents_read(text, separators.decimal, separators.thousands)
    kind, readable = grouping.read_grouping(read, separators.thousands, lambda t: is_amount_syntax(t, separators))
    if kind == "malformed":
        return Outcome(b"", with_full_stop(grouping.malformed_message(text, separators.thousands)))
    try:
        result = model.convert(readable, model.RATES[currency], separators, to_euro)
        return Outcome(result.encode("utf-8"), None)
    except model.EConvertError:
        # Quoting the amount as it was given, grouping and all.
        return Outcome(b"", with_full_stop(grouping.invalid_message(text)))
    except model.ConversionFailure as failure:
        return Outcome(b"", with_full_stop(failure.message))


# ---------------------------------------------------------------------------
# Self-check of the model on known results
# ---------------------------------------------------------------------------

NOT_VALID = "'{}' is not a valid floating point value"
ZERO_DIVIDE = "Floating point division by zero"
INVALID_OP = "Invalid floating point operation"

# (amount text, currency, to_euro, expected result or error message); Italian
# separators unless stated in the run below.
KNOWN_CONVERSIONS = [
    ("1,00", "ITL", False, "1.936,27"), ("1,00", "ITL", True, "0,00"),
    ("1,00", "BEF", False, "40,34"), ("1,00", "BEF", True, "0,02"),
    ("1,00", "DEM", False, "1,96"), ("1,00", "DEM", True, "0,51"),
    ("1,00", "ESP", False, "166,39"), ("1,00", "ESP", True, "0,01"),
    ("1,00", "FRF", False, "6,56"), ("1,00", "FRF", True, "0,15"),
    ("1,00", "IEP", False, "0,79"), ("1,00", "IEP", True, "1,27"),
    ("1,00", "LUF", False, "40,34"), ("1,00", "LUF", True, "0,02"),
    ("1,00", "NLG", False, "2,20"), ("1,00", "NLG", True, "0,45"),
    ("1,00", "ATS", False, "13,76"), ("1,00", "ATS", True, "0,07"),
    ("1,00", "PTE", False, "200,48"), ("1,00", "PTE", True, "0,00"),
    ("1,00", "FIM", False, "5,95"), ("1,00", "FIM", True, "0,17"),
    ("1000,00", "ITL", True, "0,52"),
    ("1000000,00", "ITL", True, "516,46"),
    ("1000000,00", "PTE", True, "4.987,98"),
    ("0,01", "PTE", False, "2,00"),
    ("999999,99", "ITL", False, "1.936.269.980,64"),
    ("0,00", "ITL", False, "0,00"), ("0,00", "FIM", True, "0,00"),
    # Exact half-cent products follow the stored rate, not the official one.
    ("0,50", "ITL", False, "968,13"),
    ("2,50", "ESP", False, "415,96"),
    ("50,00", "ATS", False, "688,01"),
    ("500,00", "FRF", False, "3.279,78"),
    ("500,00", "FIM", False, "2.972,86"),
    ("50,00", "BEF", False, "2.017,00"),
    ("50,00", "LUF", False, "2.017,00"),
    ("500,00", "DEM", False, "977,92"),
    ("500,00", "NLG", False, "1.101,86"),
    ("2,50", "PTE", False, "501,21"),
    # 17 integer digits: the last decimal lies past the 18th digit.
    ("12345678901234,56", "ITL", False, "23.904.567.686.087.922,50"),
    # Around the switch to the scientific form.
    ("516456899089605,72", "ITL", False, "999.999.999.999.999.993,00"),
    ("516456899089605,73", "ITL", False, "1E18"),
    ("1000000000000000,00", "ITL", False, "1,93626999999955E18"),
    # Reading: blanks, signs, a lone separator, exponents.
    ("  12,5  ", "EUR", False, "12,50"),
    ("+3", "EUR", False, "3,00"),
    (",", "EUR", False, "0,00"),
    ("5,", "EUR", False, "5,00"),
    (",5", "EUR", False, "0,50"),
    ("1E2", "EUR", False, "100,00"),
    ("1E", "EUR", False, "1,00"),
    ("007", "EUR", False, "7,00"),
    ("", "EUR", False, NOT_VALID.format("")),
    ("1.000", "EUR", False, NOT_VALID.format("1.000")),
    ("1,2,3", "EUR", False, NOT_VALID.format("1,2,3")),
    ("1 000", "EUR", False, NOT_VALID.format("1 000")),
    ("\t1", "EUR", False, NOT_VALID.format("\t1")),
]

US_CONVERSIONS = [
    ("1.00", "ITL", False, "1,936.27"),
    ("1,00", "ITL", False, NOT_VALID.format("1,00")),
]

# Values given as the decimal numbers whose nearest extended value is
# formatted, with Italian separators.
KNOWN_FORMATS = [
    ("1.005", "1,01"), ("2.675", "2,68"), ("999.995", "1.000,00"), ("0.125", "0,13"),
    ("0.005", "0,01"), ("0.004999", "0,00"), ("0.0009", "0,00"),
    ("1234567.891", "1.234.567,89"), ("1e18", "1E18"), ("1.5e18", "1,5E18"),
    ("123456789012345678", "123.456.789.012.345.678,00"),
    # A negative value whose digits vanish: "-0,00" from 0.001 on.
    ("-0.004", "-0,00"), ("-0.001", "-0,00"), ("-0.0009", "0,00"), ("-0.005", "-0,01"),
]


def run_self_check() -> list[str]:
    failures = []

    def check(what: str, actual: str, expected: str) -> None:
        if actual != expected:
            failures.append(f"{what}: expected {expected!r}, model gives {actual!r}")

    def conversion(text: str, rate: bytes, separators: Separators, to_euro: bool) -> str:
        try:
            return model.convert(text, rate, separators, to_euro)
        except model.ConversionFailure as failure:
            return failure.message.decode("utf-8")

    for separators, table in ((ITALIAN, KNOWN_CONVERSIONS), (US, US_CONVERSIONS)):
        for text, currency, to_euro, expected in table:
            direction = "to euro" if to_euro else "to national"
            actual = conversion(text, model.RATES[currency], separators, to_euro)
            check(f"{text!r} {currency} {direction} {separators}", actual, expected)
    for number, expected in KNOWN_FORMATS:
        actual = model.format_amount(model.from_fraction(Fraction(number)), ITALIAN)
        check(f"format {number}", actual, expected)

    # No currency chosen yet: a rate of zero.
    check("5,00 euro at rate 0", conversion("5,00", model.ZERO_RATE, ITALIAN, False), "0,00")
    check("5,00 national at rate 0", conversion("5,00", model.ZERO_RATE, ITALIAN, True), ZERO_DIVIDE)
    check("0,00 national at rate 0", conversion("0,00", model.ZERO_RATE, ITALIAN, True), INVALID_OP)

    # The stored rates, widened exactly, and on which side of the official
    # rate they lie.
    for currency in model.CURRENCIES:
        stored = model.widen_rate(currency.stored).value()
        check(f"{currency.code} stored value", str(stored == Fraction(currency.stored_value)), "True")
        below = currency.code in ("ITL", "ESP", "FRF", "ATS", "FIM")
        check(f"{currency.code} below official", str(stored < Fraction(currency.official_rate)), str(below))

    # The edges of the extended format itself.
    flags = model.Flags()
    largest = LARGEST_EXTENDED
    check("largest finite", str(model.from_fraction(largest, flags).value() == largest), "True")
    model.from_fraction(largest + Fraction(2) ** (16383 - 64), flags)  # the tie rounds to even: 2**16384
    check("overflow at the tie above the largest", str(flags.overflow), "True")
    smallest = Fraction(1, 1 << 16445)
    check("smallest denormal", str(model.from_fraction(smallest).value() == smallest), "True")
    check("half the smallest denormal", str(model.from_fraction(smallest / 2).is_zero), "True")
    check("1.5 times the smallest denormal", str(model.from_fraction(smallest * 3 / 2).value() == 2 * smallest), "True")
    check("10^27 exact", str(model.power_of_ten(27).value() == 10**27), "True")
    check("10^28 inexact", str(model.power_of_ten(28).value() == 10**28), "False")
    return failures


# ---------------------------------------------------------------------------
# Amount texts
# ---------------------------------------------------------------------------


def floor_log10(value: Fraction) -> int:
    """floor(log10(value)) for value > 0, from an estimate by bit lengths."""
    t = (value.numerator.bit_length() - value.denominator.bit_length()) * 30103 // 100000
    while Fraction(10) ** t > value:
        t -= 1
    while Fraction(10) ** (t + 1) <= value:
        t += 1
    return t


def exact_places(value: Fraction) -> int:
    """The number of decimals that write a decimal fraction exactly."""
    places = 0
    while (value * 10**places).denominator != 1:
        places += 1
    return places


def fixed_text(value: Fraction, places: int, decimal: str) -> str:
    """value rounded to `places` decimals, written without an exponent."""
    n = round(abs(value) * 10**places)
    sign = "-" if value < 0 else ""
    if places <= 0:
        return sign + str(n * 10**-places)
    digits = str(n).rjust(places + 1, "0")
    return sign + digits[:-places] + decimal + digits[-places:]


def significant_text(value: Fraction, significant: int, decimal: str) -> str:
    """value rounded to `significant` digits, written without an exponent."""
    if value == 0:
        return "0"
    return fixed_text(value, significant - 1 - floor_log10(abs(value)), decimal)


def random_digits(rng: Random, count: int, leading_nonzero: bool = True) -> str:
    if count == 0:
        return ""
    first = rng.choice("123456789") if leading_nonzero else rng.choice("0123456789")
    return first + "".join(rng.choice("0123456789") for _ in range(count - 1))


class CaseGenerator:
    """Amount texts for one batch: one separator pair, one currency, one
    direction. Each generator method gives one text (str or bytes)."""

    def __init__(self, rng: Random, separators: Separators, currency: str, to_euro: bool):
        self.rng = rng
        self.dec = separators.decimal
        self.thou = separators.thousands
        self.currency = currency
        self.to_euro = to_euro
        self.official = OFFICIAL_RATES[currency]
        self.stored = STORED_RATES[currency]
        self.weighted = [
            (self.ordinary, 14),
            (self.half_cent_official, 10),
            (self.near_half_cent_stored, 8),
            (self.significant_17_to_19, 10),
            (self.eighteen_digit_tie, 10),
            (self.near_scientific_switch, 8),
            (self.scientific_rounding, 3),
            (self.near_overflow, 3),
            (self.exponent, 10),
            (self.blanks_and_signs, 8),
            (self.grouped, 4),
            (self.misgrouped, 2),
            (self.short_texts, 4),
            (self.tiny_and_negative, 5),
            (self.junk, 8),
            (self.thousands_of_digits, 0.5),
        ]
        self.generators = [g for g, _ in self.weighted]
        self.weights = [w for _, w in self.weighted]

    def next_text(self) -> bytes:
        generator = self.rng.choices(self.generators, self.weights)[0]
        text = generator()
        if isinstance(text, str):
            text = text.encode("utf-8")
        # A line cannot hold a line feed, and a carriage return before it is
        # taken for a CRLF line end.
        text = text.replace(b"\n", b"\t")
        while text.endswith(b"\r"):
            text = text[:-1]
        return text

    # -- the generators --

    def amount(self, integer_digits: int, fraction_digits: int | None) -> str:
        text = random_digits(self.rng, integer_digits)
        if fraction_digits is not None:
            text += self.dec + random_digits(self.rng, fraction_digits, leading_nonzero=False)
        return text

    def ordinary(self) -> str:
        rng = self.rng
        integer_digits = rng.choice([0, 1, 1, 2, 3, 4, 5, 6, 7, 9, 12])
        fraction_digits = rng.choice([None, 1, 2, 2, 2, 3, 4])
        if integer_digits == 0 and fraction_digits is None:
            integer_digits = 1
        text = self.amount(integer_digits, fraction_digits)
        if rng.random() < 0.1:
            text = "0" * rng.randint(1, 4) + text
        return text

    def half_cent_official(self) -> str:
        """An amount whose exact result at the official rate is a whole
        number of cents and a half."""
        rng = self.rng
        rate = self.official
        if self.currency == "EUR" or self.to_euro:
            # amount = (odd number of half cents) * rate, written exactly.
            half_cents = 2 * rng.randint(0, 10 ** rng.randint(1, 9)) + 1
            amount = Fraction(half_cents, 200) * rate
            return fixed_text(amount, exact_places(amount) + rng.choice([0, 0, 1]), self.dec)
        # amount = whole cents X with X * rate ending in a half cent: X is a
        # multiple of the smallest step that makes X * rate / 100 a multiple
        # of a thousandth; among those multiples look for an odd fifth.
        step = (rate / 100 * 1000).denominator
        for _ in range(200):
            cents = step * rng.randint(1, 10 ** rng.randint(1, 7))
            thousandths = Fraction(cents, 100) * rate * 1000
            if thousandths.denominator == 1 and thousandths.numerator % 10 == 5:
                return fixed_text(Fraction(cents, 100), 2, self.dec)
        return self.ordinary()

    def near_half_cent_stored(self) -> str:
        """An amount whose exact result at the stored rate lies within a
        hair of a half cent, written with 17 to 22 significant digits."""
        rng = self.rng
        target = Fraction(2 * rng.randint(0, 10 ** rng.randint(1, 12)) + 1, 200)
        target += Fraction(rng.randint(-50, 50), 10 ** rng.randint(18, 24))
        amount = target * self.stored if self.to_euro else target / self.stored
        if amount <= 0:
            amount = target
        return significant_text(amount, rng.randint(17, 22), self.dec)

    def significant_17_to_19(self) -> str:
        rng = self.rng
        if rng.random() < 0.2:
            # Around 2**64, where reading the digits stops being exact.
            n = (1 << 64) + rng.randint(-3000, 3000)
            text = str(n)
            if rng.random() < 0.5:
                text += self.dec + random_digits(rng, rng.randint(1, 3), leading_nonzero=False)
            return text
        significant = rng.choice([17, 18, 19, 19, 20])
        digits = random_digits(rng, significant)
        point = rng.randint(0, significant)
        if point == significant:
            return digits
        integer = digits[:point] if point > 0 else rng.choice(["", "0"])
        return integer + self.dec + digits[point:]

    def eighteen_digit_tie(self) -> str:
        """A result whose exact decimal digits put a 5 right after the 18th
        significant digit, so that the last bit of each rounded step (the
        reading, its scaling factors, the product or quotient, the scaling
        in formatting) decides how the 18-digit form and then the two
        decimals or the 15 digits of the scientific form come out."""
        rng = self.rng
        E = rng.choice([rng.randint(-1, 18), rng.randint(-1, 18), rng.randint(19, 400), rng.randint(4000, 4900)])
        # Digits 1..18, then the 5: the kept digits followed by 4999... lie
        # on the fence between rounding down and up.
        kept = min(max(E + 2, 1), 17) if E <= 18 else 15
        if rng.random() < 0.6:
            digits = random_digits(rng, kept) + "4" + "9" * (17 - kept) + "5"
        else:
            digits = random_digits(rng, 18) + "5"
        digits += rng.choice(["", "", "0000", "00000001", "9" * 6])
        result = Fraction(int(digits)) * Fraction(10) ** (E - len(digits))
        if self.currency != "EUR":
            amount = result * self.stored if self.to_euro else result / self.stored
            return significant_text(amount, rng.randint(20, 26), self.dec) if -30 < E < 60 else (
                self.scientific_text(amount, rng.randint(20, 26)))
        shape = rng.randrange(4)
        if shape == 0 and -30 < E < 60:
            return significant_text(result, len(digits), self.dec)
        if shape == 1:
            # The digits as an integer: exact below 2**64, scaled by 10**(E-n).
            return digits + "E" + str(E - len(digits))
        if shape == 2:
            # Trailing zeros make the integer inexact and the scaling take
            # two or three factors.
            zeros = rng.randint(13, 60)
            return digits + "0" * zeros + "E" + str(E - len(digits) - zeros)
        return "0" + self.dec + "0" * rng.randint(0, 40) + digits + "E" + str(E)

    def scientific_text(self, value: Fraction, significant: int) -> str:
        """value rounded to `significant` digits as d.dddE<exponent>."""
        exponent = floor_log10(value)
        n = round(value / Fraction(10) ** (exponent - significant + 1))
        digits = str(n)
        if len(digits) > significant:  # rounded up to the next power of ten
            digits, exponent = digits[:-1], exponent + 1
        return digits[0] + self.dec + digits[1:] + "E" + str(exponent)

    def near_scientific_switch(self) -> str:
        """Amounts whose result lies near 10**18 (the scientific form), or
        near 10**17 and 10**16 (the last decimals past the 18th digit)."""
        rng = self.rng
        if self.currency == "EUR" and rng.random() < 0.5:
            nines = rng.choice([16, 17, 18])
            tails = ["", "5", "49", "5000001", "995", "994999", "9999"]
            return "9" * nines + self.dec + rng.choice(tails)
        power = rng.choice([18, 18, 18, 17, 16])
        target = Fraction(10**power) * (1 + Fraction(rng.randint(-10**5, 10**5), 10 ** rng.randint(15, 22)))
        amount = target * self.stored if self.to_euro else target / self.stored
        return significant_text(amount, rng.randint(15, 22), self.dec)

    def scientific_rounding(self) -> str:
        """Results of 19 digits or more, with the 15-digit rounding and its
        carry, or the 18-digit rounding, close to a tie."""
        rng = self.rng
        mantissa = rng.choice(["9" * 15, "9" * 14 + "8", random_digits(rng, 15)])
        mantissa += rng.choice(["5", "4", "49999", "50000001", "5" + "0" * 5, ""])
        exponent = rng.randint(19, 40) if rng.random() < 0.8 else rng.randint(41, 4900)
        text = mantissa[0] + self.dec + mantissa[1:] + rng.choice("Ee") + str(exponent)
        if self.to_euro and self.currency != "EUR":
            # Aim the quotient, not the amount, at the digit pattern.
            value = Fraction(mantissa[0] + "." + mantissa[1:]) * Fraction(10) ** exponent * self.stored
            return significant_text(value, 22, self.dec) if exponent < 60 else text
        return text

    def exponent(self) -> str:
        rng = self.rng
        mantissa = rng.choice([
            "1", "5", "9", random_digits(rng, rng.randint(1, 4)),
            self.amount(rng.randint(0, 3), rng.randint(0, 4)),
            self.amount(1, rng.randint(15, 20)),
        ])
        shape = rng.random()
        if shape < 0.35:
            exponent = str(rng.randint(0, 30))
        elif shape < 0.55:
            exponent = str(rng.randint(100, 999))
        elif shape < 0.75:
            exponent = str(rng.randint(1000, 9999))
        elif shape < 0.85:
            # The largest and smallest magnitudes: overflow in reading or in
            # the conversion, denormals and underflow to zero.
            exponent = str(rng.choice([4930, 4931, 4932, 4933, 4940, 4950, 4951, 4952, 4960]))
            if rng.random() < 0.5:
                return rng.choice(["", "-"]) + mantissa + "E-" + exponent
        elif shape < 0.92:
            # Where the reading of the exponent stops.
            exponent = rng.choice(["499", "500", "4999", "5000", "0499", "00500", "49999", "0000000007"])
        else:
            exponent = rng.choice(["", "+", "-"])
            return mantissa + rng.choice("Ee") + exponent
        sign = rng.choice(["", "", "+", "-"])
        return mantissa + rng.choice("Ee") + sign + exponent

    def near_overflow(self) -> str:
        """Amounts at the edge of the extended range: the reading itself or
        the product or quotient overflows, or just does not."""
        rng = self.rng
        target = LARGEST_EXTENDED * (1 + Fraction(rng.randint(-10**4, 10**4), 10 ** rng.randint(16, 22)))
        if self.currency != "EUR" and rng.random() < 0.7:
            amount = target * self.stored if self.to_euro else target / self.stored
        else:
            amount = target
        return self.scientific_text(amount, rng.randint(17, 24))

    def blanks_and_signs(self) -> str:
        rng = self.rng
        body = self.amount(rng.randint(0, 5), rng.choice([None, 2]))
        if body == "":
            body = "0"
        sign = rng.choice(["", "", "+", "-", "+-", "--", "-+"])
        pieces = [
            " " * rng.choice([0, 0, 1, 2, 5]),
            sign,
            rng.choice(["", "", "", " "]),  # a blank after the sign
            body,
            " " * rng.choice([0, 0, 1, 3]),
        ]
        shape = rng.random()
        if shape < 0.15:
            pieces.insert(rng.randint(0, len(pieces)), "\t")
        elif shape < 0.25 and len(body) > 1:
            cut = rng.randint(1, len(body) - 1)
            pieces[3] = body[:cut] + rng.choice([" ", "  ", "\t"]) + body[cut:]
        elif shape < 0.3:
            pieces[3] = body + rng.choice(["\xa0", "\u202f", "\r", "\v"])
        return "".join(pieces)

    def grouped(self) -> str:
        """Amounts written with digit grouping, as results are: read as if
        ungrouped."""
        rng = self.rng
        groups = [random_digits(rng, rng.randint(1, 3))] + [
            random_digits(rng, 3, leading_nonzero=False) for _ in range(rng.randint(1, 4))
        ]
        text = self.thou.join(groups)
        if rng.random() < 0.6:
            text += self.dec + random_digits(rng, 2, leading_nonzero=False)
        return text

    def misgrouped(self) -> str:
        """Groups of other sizes than three, anywhere: a malformed grouping."""
        rng = self.rng
        groups = [random_digits(rng, rng.randint(1, 4))] + [
            random_digits(rng, rng.randint(1, 5), leading_nonzero=False) for _ in range(rng.randint(1, 4))
        ]
        text = self.thou.join(groups)
        if rng.random() < 0.5:
            text += self.dec + random_digits(rng, 2, leading_nonzero=False)
        return text

    def short_texts(self) -> str:
        d = self.dec
        return self.rng.choice([
            "", " ", "  ", "+", "-", " - ", d, "+" + d, "-" + d, " " + d + " ", d + d,
            "E", "e5", d + "E5", d + "e-3", "-" + d + "E", "0", "-0", "+0", "00", "0" + d,
            d + "0", "5" + d, d + "5", "1E", "1e+", "1E-", "007", "1" + d + "2" + d + "3",
            self.thou, "0" + self.thou, "1" + self.thou + "5", d + self.thou,
        ])

    def tiny_and_negative(self) -> str:
        """Negative amounts and amounts whose result is below a cent: the
        minus sign before a zero form, and the cut below a thousandth."""
        rng = self.rng
        magnitude = Fraction(rng.randint(1, 10**6), 10 ** rng.randint(3, 12))
        if rng.random() < 0.3:
            magnitude = Fraction(rng.choice([1, 5, 9, 10, 11, 49, 50, 51]), rng.choice([1000, 10000, 100000]))
        amount = magnitude * self.stored if self.to_euro else magnitude / self.stored
        text = significant_text(amount, rng.randint(3, 20), self.dec)
        if rng.random() < 0.2:
            text = self.amount(rng.randint(1, 9), 2)
        return "-" + text if rng.random() < 0.7 else text

    def junk(self) -> bytes:
        """Random bytes and characters, including the separators, pieces of
        multi-byte separators and invalid UTF-8."""
        rng = self.rng
        dec, thou = self.dec.encode(), self.thou.encode()
        alphabet = [
            *[bytes([c]) for c in b"0123456789"], *[bytes([c]) for c in b"0123456789"],
            b"+", b"-", b"E", b"e", b" ", b"\t", b"\r", b"\x00", b"\x1b", b".", b",", b"x", b"$",
            dec, dec, thou, dec[:1], thou[-1:], "\u20ac".encode(), "\xe9".encode(), b"\xff", b"\xc2", b"\x80",
        ]
        return b"".join(rng.choice(alphabet) for _ in range(rng.randint(1, 12)))

    def thousands_of_digits(self) -> str:
        rng = self.rng
        d = self.dec
        shape = rng.randrange(8)
        if shape == 0:
            # Around the largest extended value, 1.19E4932.
            return random_digits(rng, rng.randint(4928, 4936))
        if shape == 1:
            return "0" * rng.randint(1000, 6000) + random_digits(rng, rng.randint(1, 8)) + d + "5"
        if shape == 2:
            return d + "0" * rng.randint(4900, 5200) + random_digits(rng, rng.randint(1, 20))
        if shape == 3:
            return "1" + d + random_digits(rng, rng.randint(1000, 5000), leading_nonzero=False)
        if shape == 4:
            digits = random_digits(rng, rng.randint(2000, 4900))
            return digits + "E-" + str(rng.randint(len(digits) - 20, 4999))
        if shape == 5:
            digits = random_digits(rng, rng.randint(1000, 4900))
            return digits + "E" + str(rng.randint(0, 4950 - len(digits)))
        if shape == 6:
            fraction = "0" * rng.randint(1000, 5100) + random_digits(rng, rng.randint(1, 25))
            return "0" + d + fraction + "E" + str(rng.randint(max(0, len(fraction) - 200), 4999))
        return random_digits(rng, rng.randint(4950, 6000))


# ---------------------------------------------------------------------------
# Running zelk-convert
# ---------------------------------------------------------------------------

ERROR_LINE = re.compile(rb"zelk-convert: line (\d+): (.*)", re.DOTALL)


@dataclass
class BatchResult:
    lines: list[bytes]
    messages: dict[int, bytes]  # by line number, from 1
    stray_errors: list[bytes]  # stderr lines that are no amount's message
    exit_status: int


def run_batch(binary: str, separators: Separators, currency: str, to_euro: bool, texts: list[bytes]) -> BatchResult:
    command = [binary, "--decimal-separator", separators.decimal, "--thousands-separator", separators.thousands]
    if to_euro:
        command.append("--to-euro")
    command.append(currency)
    completed = subprocess.run(command, input=b"".join(t + b"\n" for t in texts), capture_output=True, check=False)
    lines = completed.stdout.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    messages: dict[int, bytes] = {}
    stray: list[bytes] = []
    for line in completed.stderr.split(b"\n")[:-1] if completed.stderr else []:
        match = ERROR_LINE.fullmatch(line)
        if match and int(match.group(1)) not in messages:
            messages[int(match.group(1))] = match.group(2)
        else:
            stray.append(line)
    if completed.stderr and not completed.stderr.endswith(b"\n"):
        stray.append(completed.stderr.rsplit(b"\n", 1)[-1])
    return BatchResult(lines, messages, stray, completed.returncode)


# ---------------------------------------------------------------------------
# Comparison
# ---------------------------------------------------------------------------


@dataclass
class Mismatch:
    text: bytes
    separators: Separators
    currency: str
    to_euro: bool
    line_number: int
    expected: str
    actual: str


def shown(text: bytes, limit: int = 100) -> str:
    """A text as a Python bytes literal, cut in the middle when long."""
    if len(text) <= limit:
        return repr(text)
    return f"{text[: limit // 2]!r}...{text[-limit // 2:]!r} ({len(text)} bytes)"


def describe(outcome: Outcome | None, line: bytes | None = None, message: bytes | None = None) -> str:
    if outcome is not None:
        line, message = outcome.line, outcome.message
    parts = [f"output {shown(line) if line is not None else '(no line)'}"]
    if message is not None:
        parts.append(f"error {shown(message, 160)}")
    return ", ".join(parts)


def compare_batch(texts, expected, result, separators, currency, to_euro) -> list[Mismatch]:
    mismatches = []
    for number, (text, outcome) in enumerate(zip(texts, expected), start=1):
        line = result.lines[number - 1] if number <= len(result.lines) else None
        message = result.messages.get(number)
        # The message as the error stream shows it, control characters escaped.
        if outcome.message is not None:
            outcome = Outcome(outcome.line, grouping.as_shown(outcome.message))
        if line != outcome.line or message != outcome.message:
            mismatches.append(Mismatch(text, separators, currency, to_euro, number,
                                       describe(outcome), describe(None, line, message)))
    context = dict(text=b"", separators=separators, currency=currency, to_euro=to_euro, line_number=0)
    if len(result.lines) > len(texts):
        mismatches.append(Mismatch(**context, expected=f"{len(texts)} output lines",
                                   actual=f"{len(result.lines)} output lines"))
    if result.stray_errors:
        mismatches.append(Mismatch(**context, expected="only amount errors on stderr",
                                   actual=f"stderr lines {[shown(s) for s in result.stray_errors[:3]]}"))
    expected_status = 1 if any(o.message is not None for o in expected) else 0
    if result.exit_status != expected_status:
        mismatches.append(Mismatch(**context, expected=f"exit status {expected_status}",
                                   actual=f"exit status {result.exit_status}"))
    return mismatches


def print_mismatch(m: Mismatch) -> None:
    direction = "to euro" if m.to_euro else "to national"
    print(f"MISMATCH {m.currency} {direction}, decimal {m.separators.decimal!r} thousands {m.separators.thousands!r}"
          + (f", line {m.line_number}" if m.line_number else ""))
    if m.line_number:
        print(f"  input:    {shown(m.text)}")
    print(f"  expected: {m.expected}")
    print(f"  actual:   {m.actual}")


# ---------------------------------------------------------------------------
# Main
# ---------------------------------------------------------------------------


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zelk-convert", required=True, metavar="PATH", help="the zelk-convert binary to test")
    parser.add_argument("--cases", type=int, default=DEFAULT_CASES, help=f"number of amounts (default {DEFAULT_CASES})")
    parser.add_argument("--seed", type=int, default=DEFAULT_SEED, help=f"random seed (default {DEFAULT_SEED})")
    arguments = parser.parse_args()
    started = time.monotonic()

    failures = run_self_check()
    for failure in failures:
        print(f"SELF-CHECK FAILED {failure}")
    if failures:
        print(f"self-check: {len(failures)} known results not reproduced by the model")
        return 1
    print("self-check: the model reproduces every known result")

    batches = [(s, c, d) for s in SEPARATOR_PAIRS for c in CURRENCY_CODES for d in (False, True)]
    print(f"differential: seed {arguments.seed}, {arguments.cases} cases in {len(batches)} batches")
    mismatches: list[Mismatch] = []
    total = 0
    with ThreadPoolExecutor(max_workers=1) as runner:
        for index, (separators, currency, to_euro) in enumerate(batches):
            count = arguments.cases // len(batches) + (1 if index < arguments.cases % len(batches) else 0)
            rng = Random(f"{arguments.seed}/{index}")
            generator = CaseGenerator(rng, separators, currency, to_euro)
            texts = [generator.next_text() for _ in range(count)]
            # zelk-convert runs while the model works out the same batch.
            pending = runner.submit(run_batch, arguments.zelk_convert, separators, currency, to_euro, texts)
            expected = [expected_outcome(t, currency, separators, to_euro) for t in texts]
            try:
                result = pending.result()
            except OSError as error:
                print(f"differential: cannot run {arguments.zelk_convert}: {error}")
                return 2
            mismatches += compare_batch(texts, expected, result, separators, currency, to_euro)
            total += count

    # Wrong amounts first: a wrong exit status or stray output says less.
    mismatches.sort(key=lambda m: m.line_number == 0)
    for m in mismatches[:MISMATCHES_SHOWN]:
        print_mismatch(m)
    if len(mismatches) > MISMATCHES_SHOWN:
        print(f"... and {len(mismatches) - MISMATCHES_SHOWN} more")
    elapsed = time.monotonic() - started
    print(f"differential: {total} cases, {len(mismatches)} mismatches (seed {arguments.seed}, {elapsed:.1f} s)")
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
