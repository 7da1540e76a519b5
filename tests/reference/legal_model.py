"""An exact model of zelk-convert --legal, with Python's fractions: the
conversion of Council Regulation (EC) No 1103/97, articles 4 and 5, written
from the rules alone.

  * the official rate is the decimal number as written in law;
  * euro to national multiplies by it, national to euro divides by it;
  * between two national currencies the euro amount is rounded to
    `euro_decimals` (at least three) first;
  * every rounding goes to the nearest multiple of the unit, an exact half
    away from zero;
  * an amount needs a digit before or after the decimal separator, and an
    exponent needs digits;
  * a result of 10^50 units or more (more than 50 digits) is refused.
"""

from __future__ import annotations

import re
import sys
from fractions import Fraction

import grouping_model as grouping

# code: (country, rate as written, decimals of the unit)
CURRENCIES = {
    "ITL": ("Italy", "1936.27", 0), "BEF": ("Belgium", "40.3399", 0), "DEM": ("Germany", "1.95583", 2),
    "ESP": ("Spain", "166.386", 0), "FRF": ("France", "6.55957", 2), "IEP": ("Ireland", "0.787564", 2),
    "LUF": ("Luxembourg", "40.3399", 0), "NLG": ("Netherlands", "2.20371", 2), "ATS": ("Austria", "13.7603", 2),
    "PTE": ("Portugal", "200.482", 0), "FIM": ("Finland", "5.94573", 2), "GRD": ("Greece", "340.750", 0),
    "SIT": ("Slovenia", "239.640", 2), "CYP": ("Cyprus", "0.585274", 2), "MTL": ("Malta", "0.429300", 2),
    "SKK": ("Slovakia", "30.1260", 2), "EEK": ("Estonia", "15.6466", 2), "LVL": ("Latvia", "0.702804", 2),
    "LTL": ("Lithuania", "3.45280", 2), "HRK": ("Croatia", "7.53450", 2), "BGN": ("Bulgaria", "1.95583", 2),
    "EUR": ("", "1", 2),
}
MAX_DIGITS = 50

# Amounts of thousands of digits are read exactly too.
if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)


class Refused(Exception):
    def __init__(self, message: bytes):
        super().__init__(message)
        self.message = message


def rate(code: str) -> Fraction:
    return Fraction(CURRENCIES[code][1])


def read_exact(text: bytes, decimal: str, strict: bool = True) -> Fraction | None:
    """The exact value of an amount without grouping, or None: spaces, a
    sign, digits, the decimal separator and digits, an exponent whose reading
    stops at the digit that makes it 500 or more, spaces. Strictly, digits
    before or after the separator and in the exponent are required; the
    lenient reading (the window's) decides only whether misplaced thousands
    separators are to blame."""
    d = re.escape(decimal.encode())
    match = re.fullmatch(rb" *([+-]?)([0-9]*)(?:(" + d + rb")([0-9]*))?(?:[eE]([+-]?)([0-9]*))? *", text, re.DOTALL)
    if not match:
        return None
    sign, whole, separator, fraction, exponent_sign, exponent_digits = match.groups()
    fraction = fraction or b""
    if not whole and not separator:
        return None
    if strict and ((not whole and not fraction) or exponent_digits == b""):
        return None
    exponent = 0
    used = 0
    for digit in exponent_digits or b"":
        if exponent >= 500:
            break
        exponent = exponent * 10 + digit - ord("0")
        used += 1
    if exponent_digits and used < len(exponent_digits):
        return None
    if exponent_sign == b"-":
        exponent = -exponent
    value = Fraction(int(whole + fraction or b"0")) * Fraction(10) ** (exponent - len(fraction))
    return -value if sign == b"-" else value


def round_half_away(value: Fraction, decimals: int) -> int:
    """value in units of 10^-decimals, to the nearest integer, a half away
    from zero."""
    scaled = abs(value) * 10**decimals
    units = int(scaled)  # floor, scaled >= 0
    if scaled - units >= Fraction(1, 2):
        units += 1
    return -units if value < 0 else units


def written(units: int, decimals: int, decimal: str, thousands: str) -> str:
    digits = str(abs(units)).rjust(decimals + 1, "0")
    whole, fraction = digits[: len(digits) - decimals], digits[len(digits) - decimals:]
    groups = []
    while len(whole) > 3:
        groups.insert(0, whole[-3:])
        whole = whole[:-3]
    groups.insert(0, whole)
    text = ("-" if units < 0 else "") + thousands.join(groups)
    return text + (decimal + fraction if decimals else "")


def units_of(value: Fraction, source: str, target: str, decimals: int, euro_decimals: int) -> int:
    if source == target:
        return round_half_away(value, decimals)
    if source == "EUR":
        return round_half_away(value * rate(target), decimals)
    euro = value / rate(source)
    if target == "EUR":
        return round_half_away(euro, decimals)
    euro = Fraction(round_half_away(euro, euro_decimals), 10**euro_decimals)
    return round_half_away(euro * rate(target), decimals)


def convert(text: bytes, source: str, target: str, decimal: str = ".", thousands: str = ",",
            decimals: int | None = None, euro_decimals: int = 3, grouping_written: bool = True) -> str:
    """The result text, or Refused with zelk-convert's message (without its
    full stop)."""
    read = grouping.with_equivalents_read(text, decimal, thousands)
    kind, readable = grouping.read_grouping(read, thousands, lambda t: read_exact(t, decimal, strict=False) is not None)
    if kind == "malformed":
        raise Refused(grouping.malformed_message(text, thousands, legal=True))
    value = read_exact(readable, decimal)
    if value is None:
        raise Refused(grouping.invalid_message(text, legal=True))
    if decimals is None:
        decimals = CURRENCIES[target][2]
    units = units_of(value, source, target, decimals, euro_decimals)
    if abs(units) >= 10**MAX_DIGITS:
        raise Refused(grouping.quoted(text) + f" is too large: its result at {decimals} decimal{'' if decimals == 1 else 's'}"
                      f" would have more than {MAX_DIGITS} digits".encode())
    return written(units, decimals, decimal, thousands if grouping_written else "")
