#!/usr/bin/env python3
"""zelk-convert --legal against the exact model of legal_model.py.

First a table of known conversions (tests/data/legal_conversions.tsv) that
both the model and the program must give; then random amounts (seeded, the
seed printed) over every pair of currencies, the euro included, with ties
in every direction built on purpose, negative amounts, exponents, grouping,
other numbers of decimals and amounts near the 50-digit limit, each
compared line by line and message by message.

    legal_test.py --zelk-convert build/debug/cli/zelk-convert [--seed N] [--cases N]
"""

from __future__ import annotations

import argparse
import os
import subprocess
import sys
from fractions import Fraction
from random import Random

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import legal_model as model  # noqa: E402
import grouping_model as grouping  # noqa: E402

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "legal_conversions.tsv")
CODES = list(model.CURRENCIES)
SEPARATOR_PAIRS = [(".", ","), (",", "."), (",", "\u202f"), ("\u066b", "\u066c")]
# Nothing may depend on the locale: the batches alternate between these.
LOCALES = ["C", "C.UTF-8"]


def run(binary: str, arguments: list[str], amounts: list[bytes], locale: str = "C") -> tuple[list[bytes], dict[int, bytes], int]:
    environment = dict(os.environ, LC_ALL=locale)
    environment.pop("LANG", None)
    completed = subprocess.run([binary, "--legal", *arguments], input=b"".join(a + b"\n" for a in amounts),
                               capture_output=True, env=environment, timeout=300)
    lines = completed.stdout.split(b"\n")
    assert lines[-1] == b"", completed.stdout[-100:]
    messages = {}
    for line in completed.stderr.splitlines():
        prefix, _, message = line.partition(b": line ")
        number, _, message = message.partition(b": ")
        assert prefix == b"zelk-convert", line
        messages[int(number)] = message
    return lines[:-1], messages, completed.returncode


def expected_line(outcome: str | bytes) -> tuple[bytes, bytes | None]:
    if isinstance(outcome, bytes):  # a message
        return b"", grouping.as_shown(outcome + (b"." if outcome[-1:] > b"." else b""))
    return outcome.encode(), None


def model_outcome(amount: bytes, source: str, target: str, decimal: str, thousands: str, decimals, euro_decimals,
                  grouping: bool) -> str | bytes:
    # A blank line of standard input answers with a blank line, and fails nothing.
    if amount.strip(b" ") == b"":
        return ""
    try:
        return model.convert(amount, source, target, decimal, thousands, decimals, euro_decimals, grouping)
    except model.Refused as refused:
        return refused.message


def route_arguments(source: str, target: str, decimals, euro_decimals, grouping: bool, decimal: str,
                    thousands: str) -> list[str]:
    arguments = ["--decimal-separator", decimal, "--thousands-separator", thousands, "--from", source]
    if decimals is not None:
        arguments += ["--decimals", str(decimals)]
    if euro_decimals != 3:
        arguments += ["--euro-decimals", str(euro_decimals)]
    if not grouping:
        arguments.append("--no-grouping")
    return arguments + ["--", target]


def compare(binary, arguments, amounts, expected, locale, what) -> list[str]:
    lines, messages, status = run(binary, arguments, amounts, locale)
    failures = []
    if len(lines) != len(amounts):
        return [f"{what}: {len(amounts)} amounts gave {len(lines)} lines"]
    for number, (amount, outcome) in enumerate(zip(amounts, expected), start=1):
        line, message = expected_line(outcome)
        if lines[number - 1] != line or messages.get(number) != message:
            failures.append(f"{what}: {amount[:80]!r}: expected {line!r} {message!r}, "
                            f"got {lines[number - 1]!r} {messages.get(number)!r}")
    should_fail = any(isinstance(o, bytes) for o in expected)
    if status != (1 if should_fail else 0):
        failures.append(f"{what}: exit status {status}")
    return failures


# ---------------------------------------------------------------------------
# The table
# ---------------------------------------------------------------------------


def table_failures(binary: str) -> list[str]:
    failures = []
    groups: dict[str, list[tuple[bytes, str | bytes]]] = {}
    with open(TABLE, encoding="utf-8") as table:
        for row in table:
            if row.startswith("#") or not row.strip():
                continue
            options, amount, expected = row.rstrip("\n").split("\t")
            outcome = expected[1:].encode() if expected.startswith("!") else expected
            groups.setdefault(options, []).append((amount.encode(), outcome))
    for options, rows in groups.items():
        arguments = options.split()
        source, target, decimals, euro_decimals, grouping = parse_route(arguments)
        for amount, outcome in rows:
            modelled = model_outcome(amount, source, target, ".", ",", decimals, euro_decimals, grouping)
            if modelled != outcome:
                failures.append(f"table, model: {options} {amount!r}: {modelled!r}, the table says {outcome!r}")
        for locale in LOCALES:
            failures += compare(binary, ["--decimal-separator", ".", "--thousands-separator", ",", *arguments],
                                [a for a, _ in rows], [o for _, o in rows], locale, f"table {options} ({locale})")
    # The C locale's own separators are "." and none, so "," by default.
    failures += compare(binary, ["ITL"], [b"1,000.5"], ["1,937,238"], "C", "C locale defaults")
    return failures


def parse_route(arguments: list[str]):
    decimals, euro_decimals, source, target, to_euro, grouping = None, 3, None, None, False, True
    i = 0
    while i < len(arguments):
        name = arguments[i]
        if name in ("--decimals", "--euro-decimals", "--from"):
            value = arguments[i + 1]
            i += 2
            if name == "--decimals":
                decimals = int(value)
            elif name == "--euro-decimals":
                euro_decimals = int(value)
            else:
                source = value
            continue
        if name == "--to-euro":
            to_euro = True
        elif name == "--no-grouping":
            grouping = False
        else:
            target = name
        i += 1
    if source is None:
        source, target = (target, "EUR") if to_euro else ("EUR", target)
    return source, target, decimals, euro_decimals, grouping


# ---------------------------------------------------------------------------
# Random amounts
# ---------------------------------------------------------------------------


def decimal_text(value: Fraction, places: int) -> str:
    """value, a multiple of 10^-places, written exactly."""
    units = value * 10**places
    assert units.denominator == 1
    digits = str(abs(units.numerator)).rjust(places + 1, "0")
    text = digits[: len(digits) - places] + ("." + digits[len(digits) - places:] if places else "")
    return ("-" if units < 0 else "") + text


def places_of(value: Fraction) -> int:
    places = 0
    while (value * 10**places).denominator != 1:
        places += 1
    return places


def tie_into(rng: Random, target_rate: Fraction, decimals: int) -> Fraction | None:
    """An amount a * 10^-n whose product with the rate is an exact half of
    the unit 10^-decimals, when the rate's digits allow one."""
    numerator, denominator = target_rate.numerator, target_rate.denominator
    if numerator % 2 == 0 or numerator % 5 == 0:
        return None
    # amount * rate * 10^decimals = a * numerator / (10^n * denominator) * 10^decimals
    # has the fraction 1/2 when a * numerator = 5 * 10^(N-1) modulo 10^N,
    # N = n - decimals + log10(denominator).
    shift = len(str(denominator)) - 1
    n = rng.randint(max(decimals - shift + 1, 0), decimals + 6)
    big = n - decimals + shift
    if big < 1:
        return None
    modulus = 10**big
    a = (5 * 10 ** (big - 1) * pow(numerator, -1, modulus)) % modulus + modulus * rng.randint(0, 10**6)
    return Fraction(a, 10**n)


class Amounts:
    def __init__(self, rng: Random, source: str, target: str, decimals: int, euro_decimals: int):
        self.rng, self.source, self.target = rng, source, target
        self.decimals, self.euro_decimals = decimals, euro_decimals

    def value(self) -> Fraction:
        rng = self.rng
        kind = rng.choice(["ordinary", "ordinary", "tie", "tie", "near limit", "tiny"])
        source_rate, target_rate = model.rate(self.source), model.rate(self.target)
        if kind == "tie":
            if self.source == "EUR" or self.source == self.target:
                tie = tie_into(rng, target_rate if self.source == "EUR" else Fraction(1), self.decimals)
                if tie is not None:
                    return tie
            elif self.target == "EUR":
                # amount / rate = (k + 1/2) 10^-decimals
                return source_rate * Fraction(2 * rng.randint(0, 10**7) + 1, 2 * 10**self.decimals)
            else:
                if rng.random() < 0.5:  # a tie in the euro amount
                    return source_rate * Fraction(2 * rng.randint(0, 10**7) + 1, 2 * 10**self.euro_decimals)
                euro = tie_into(rng, target_rate, self.decimals)
                if euro is not None and places_of(euro) <= self.euro_decimals:
                    return source_rate * euro
        if kind == "near limit":
            digits = rng.randint(model.MAX_DIGITS - 6, model.MAX_DIGITS + 3)
            return Fraction(rng.randint(10 ** (digits - 1), 10**digits - 1), 10 ** rng.randint(0, 6))
        if kind == "tiny":
            return Fraction(rng.randint(1, 10**6), 10 ** rng.randint(4, 14))
        return Fraction(rng.randint(0, 10 ** rng.randint(1, 12)), 10 ** rng.randint(0, 4))

    def text(self, decimal: str, thousands: str) -> bytes:
        rng = self.rng
        if rng.random() < 0.04:
            return rng.choice([b"", b"-", b"abc", b"1e5000", b"1" + thousands.encode() + b"5", b"\t1",
                               ("1" + thousands + "0000" + thousands + "000").encode(), b"1 2",
                               b"2" + decimal.encode() * 2, b"99" * 3000, b"0" * 5000 + b"1E-4999"])
        value = self.value()
        if rng.random() < 0.3:
            value = -value
        text = decimal_text(value, places_of(value))
        if rng.random() < 0.15:  # written with an exponent
            shift = rng.randint(-6, 6)
            text = decimal_text(value * Fraction(10) ** -shift, places_of(value * Fraction(10) ** -shift)) + f"E{shift}"
        whole, dot, rest = text.partition(".")
        if rng.random() < 0.3 and "E" not in text:  # grouped, as results are written
            sign = "-" if whole.startswith("-") else ""
            digits = whole.lstrip("-")
            groups = []
            while len(digits) > 3:
                groups.insert(0, digits[-3:])
                digits = digits[:-3]
            whole = sign + thousands.join([digits] + groups)
        text = whole + (decimal if dot else "") + rest
        if rng.random() < 0.05:
            text = "  " + text + " "
        return text.encode()


def random_failures(binary: str, seed: int, cases: int) -> list[str]:
    rng = Random(seed)
    failures = []
    per_batch = 100
    for batch in range(max(1, cases // per_batch)):
        source, target = rng.choice(CODES), rng.choice(CODES)
        decimals = rng.choice([None, None, None, 0, 1, 2, 3, 4, 6, 9])
        # Only a conversion between two national currencies takes them.
        through_euro = "EUR" not in (source, target) and source != target
        euro_decimals = rng.choice([3, 3, 3, 4, 5, 6, 9]) if through_euro else 3
        grouping = rng.random() < 0.8
        decimal, thousands = rng.choice(SEPARATOR_PAIRS)
        effective = model.CURRENCIES[target][2] if decimals is None else decimals
        generator = Amounts(rng, source, target, effective, euro_decimals)
        amounts = [generator.text(decimal, thousands) for _ in range(per_batch)]
        expected = [model_outcome(a, source, target, decimal, thousands, decimals, euro_decimals, grouping)
                    for a in amounts]
        arguments = route_arguments(source, target, decimals, euro_decimals, grouping, decimal, thousands)
        failures += compare(binary, arguments, amounts, expected, LOCALES[batch % 2],
                            f"{source}->{target} decimals {decimals} euro {euro_decimals} {decimal!r}{thousands!r}")
    return failures


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--zelk-convert", required=True)
    parser.add_argument("--seed", type=int, default=2002)
    parser.add_argument("--cases", type=int, default=6000)
    arguments = parser.parse_args()
    failures = table_failures(arguments.zelk_convert)
    print(f"legal: table checked, {len(failures)} failures")
    print(f"legal: random amounts, seed {arguments.seed}, {arguments.cases} cases")
    failures += random_failures(arguments.zelk_convert, arguments.seed, arguments.cases)
    for failure in failures[:12]:
        print("MISMATCH", failure)
    print(f"legal: {len(failures)} mismatches")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
