"""How zelk-convert reads an amount that carries the thousands separator,
written from the rule alone: the separator may stand only in the whole
number, between groups of exactly three digits after a first group of one
to three, and is then read as if it were absent. Any other use of it is a
malformed grouping when the text would be an amount without the
separators, and an ordinary unreadable text otherwise."""

from __future__ import annotations

import re
from typing import Callable

GROUPING_MESSAGE = b"' may only stand between groups of three digits of the whole number"


def read_grouping(text: bytes, thousands: str, accepts: Callable[[bytes], bool]) -> tuple[str, bytes]:
    """("plain", text) for a text without the separator, ("grouped",
    text without the grouping) for a well-formed grouping that leaves an
    amount, ("malformed", text) and ("invalid", text) otherwise. `accepts`
    tells whether a text without grouping is an amount."""
    separator = thousands.encode()
    if separator not in text:
        return "plain", text
    t = re.escape(separator)
    well_formed = re.fullmatch(rb"( *[+-]?)([0-9]{1,3}(?:" + t + rb"[0-9]{3})+)(?![0-9])(?!" + t + rb"[0-9])(.*)",
                               text, re.DOTALL)
    if well_formed:
        head, digits, rest = well_formed.groups()
        ungrouped = head + digits.replace(separator, b"") + rest
        if accepts(ungrouped):
            return "grouped", ungrouped
    if accepts(text.replace(separator, b"")):
        return "malformed", text
    return "invalid", text


QUOTED_CHARACTERS = 40


def quoted(text: bytes) -> bytes:
    """An amount as zelk-convert's messages quote it: whole, or when it has
    more than 40 characters (UTF-8 sequences, or stray bytes, counting as
    one each) its first 40, "..." and its length."""
    starts = [i for i, byte in enumerate(text) if byte & 0xC0 != 0x80]
    if len(starts) <= QUOTED_CHARACTERS:
        return b"'" + text + b"'"
    return b"'" + text[:starts[QUOTED_CHARACTERS]] + b"...' (" + str(len(starts)).encode() + b" characters)"


# Characters that zelk-convert's messages show as \uNNNN: the C1 controls and
# the invisible ones that format text.
INVISIBLE = {*range(0x80, 0xA0), 0x061C, *range(0x200B, 0x2010), *range(0x2028, 0x202F), *range(0x2060, 0x2065),
             *range(0x2066, 0x206A), 0xFEFF}


def as_shown(message: bytes) -> bytes:
    """A message as zelk-convert writes it, whatever its error stream: the
    tab, line feed and carriage return as \\t, \\n and \\r, other C0
    controls, DEL and bytes that are not UTF-8 as \\xNN, and INVISIBLE as
    \\uNNNN."""
    shown = []
    for character in message.decode("utf-8", "surrogateescape"):
        code = ord(character)
        if character in "\t\n\r":
            shown.append({"\t": "\\t", "\n": "\\n", "\r": "\\r"}[character])
        elif code < 0x20 or code == 0x7F:
            shown.append(f"\\x{code:02x}")
        elif 0xDC80 <= code <= 0xDCFF:  # a byte that is not UTF-8
            shown.append(f"\\x{code - 0xDC00:02x}")
        elif code in INVISIBLE:
            shown.append(f"\\u{code:04x}")
        else:
            shown.append(character)
    return "".join(shown).encode("utf-8", "surrogateescape")


def invalid_message(text: bytes, legal: bool = False) -> bytes:
    return quoted(text) + (b" is not a valid amount" if legal else b" is not a valid floating point value")


def malformed_message(text: bytes, thousands: str, legal: bool = False) -> bytes:
    return invalid_message(text, legal) + b": the thousands separator '" + thousands.encode() + GROUPING_MESSAGE


# Characters read for one another as the thousands separator: the spaces, and
# the apostrophes. Between two digits, a member of the family of the separator
# in use stands for it; the decimal separator is never taken for one.
EQUIVALENT_FAMILIES = ((" ", "\u00a0", "\u202f"), ("'", "\u2019"))


def with_equivalents_read(text: bytes, decimal: str, thousands: str) -> bytes:
    family = next((f for f in EQUIVALENT_FAMILIES if thousands in f), ())
    used = thousands.encode("utf-8")
    for other in family:
        encoded = other.encode("utf-8")
        if other == thousands or other == decimal:
            continue
        text = re.sub(rb"(?<=[0-9])" + re.escape(encoded) + rb"(?=[0-9])", lambda _: used, text)
    return text
