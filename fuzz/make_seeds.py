#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/corpus/<target>/:
the edge cases of reading, formatting and converting amounts, of editing an
amount field, and of the batch converter's standard input, each laid out as
its target reads its bytes (see the comment at the top of each target).
Run it again after changing a layout; the files it writes are committed."""

import hashlib
import re
import shutil
import struct
from pathlib import Path

CORPUS = Path(__file__).resolve().parent / "corpus"

# Indices into kSeparatorPairs (fuzz_support.h).
DOT, COMMA, COMMA_SPACE, COMMA_NNBSP, COMMA_NBSP, DOT_QUOTE, DOT_APOSTROPHE, ARABIC = range(8)
CURRENCIES = ["ITL", "BEF", "DEM", "ESP", "FRF", "IEP", "LUF", "NLG", "ATS", "PTE", "FIM"]


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    slug = re.sub(r"[^A-Za-z0-9,.+-]+", "_", name)[:40].strip("_") or "empty"
    digest = hashlib.sha1(data).hexdigest()[:8]
    (folder / f"seed-{slug}-{digest}").write_bytes(data)


def amount_seeds():
    def text(separators, currency, amount, label=None):
        if isinstance(amount, str):
            amount = amount.encode()
        write("fuzz_amount", label or amount.decode(errors="replace"),
              bytes([separators, CURRENCIES.index(currency)]) + amount)

    for amount in ["123456,78", "1E4999", "", " ", ",", "0,005", "\t1", "1.000", "1,2,3", "1 000", "  12,5  ",
                   "+3", "-", "+", "5,", ",5", "1E2", "1E", "1e+", "1E-4999", "1E5000", "007", "-0,001",
                   "-0,0009", "516456899089605,72", "516456899089605,73", "1000000000000000,00", "999999,99",
                   "0,50", "1,005", "2,675", "999,995", "0,125", "12345678901234,56", "123456789012345678",
                   "999999999999999999,5", "1E18", "1,5E18", "1,18973149535723E4932", "1,2E4932", "3,6E-4951",
                   "1E-4952", "0," + "0" * 40 + "1", "--1", "1e1e1", "1,,5", " -0", "1E499", "1E0500"]:
        text(COMMA, "ITL", amount)
    text(COMMA, "ITL", "9" * 5000, "nines-5000")
    text(COMMA, "ITL", "9" * 4930, "nines-4930")
    text(COMMA, "ITL", "0" * 5000 + ",5", "zeros-5000")
    text(COMMA, "IEP", "9" * 4931 + ",99", "nines-4931-to-euro-IEP")
    text(COMMA, "ITL", "1" + "0" * 1000 + "E-1000", "long-mantissa-small-exponent")
    # Overflowing digits, then junk: rejected, and the overflow must not stay raised.
    text(COMMA, "ITL", b"9" * 4994 + b"\xbd\xc6" + b"99", "nines-then-junk")
    text(COMMA, "ITL", b"\xff\xfe1,5", "invalid-utf8")
    text(COMMA, "ITL", b"1\x00", "nul-byte")
    text(COMMA, "ITL", b"1\xe2\x80", "cut-multibyte")
    text(DOT, "PTE", "1.00")
    text(DOT, "PTE", "1,00")
    text(DOT, "DEM", "0.01")
    text(COMMA_NNBSP, "FRF", "1\u202f000,5", "nnbsp-grouped")
    text(COMMA_NNBSP, "FRF", "1000,5")
    text(COMMA_SPACE, "BEF", "1 5", "space-grouping")
    text(COMMA_NBSP, "ATS", "500,00")
    text(DOT_QUOTE, "NLG", "1000.5")
    text(DOT_APOSTROPHE, "FIM", "500.00")
    text(ARABIC, "ESP", "2\u066b50", "arabic-decimal")
    text(ARABIC, "ESP", "1\u066c000", "arabic-grouped")
    text(ARABIC, "ESP", b"1\xd9", "arabic-cut")

    # Mode 7: ten bytes of an extended value, significand then sign and exponent.
    def value(separators, significand, sign_exponent, label):
        write("fuzz_amount", label, bytes([separators | 7 << 3, 0]) + struct.pack("<QH", significand, sign_exponent))

    value(COMMA, 1 << 63, 0x3FFF, "raw-one")
    value(COMMA, (1 << 64) - 1, 0x7FFE, "raw-largest")
    value(COMMA, 1, 0, "raw-smallest-denormal")
    value(COMMA, 1 << 63, 1, "raw-smallest-normal")
    value(COMMA, 10**18 << 4, 0x3FFF + 59, "raw-ten-to-18")
    value(COMMA, (10**18 - 1) << 4, 0x3FFF + 59, "raw-below-ten-to-18")
    value(COMMA, 0x8312_6E97_8D4F_DF3B, 0x8000 | (0x3FFF - 10), "raw-minus-0.001")
    value(COMMA, 1 << 63, 0x7FFF, "raw-infinity")
    value(COMMA, 1 << 63, 0xFFFF, "raw-minus-infinity")
    value(COMMA, 3 << 62, 0x7FFF, "raw-nan")


def edit_seeds():
    # Operations (operation byte % 20) and their arguments, as fuzz_edit_model reads them.
    separators = {".": 0, ",": 1, "\u066b": 2}

    def key(c):
        # A byte that CharacterFrom maps to `c`.
        if c.isdigit():
            return int(c)  # kind < 12
        if c == "sep":
            return 12
        if c == "\b":
            return 15
        return 18  # kOtherCharacters[18 % 16] = 'a'

    def typed(keys):
        out = []
        for c in keys:
            out += [0, key(c)]
        return out

    def paste(keys):
        return [9, len(keys)] + [key(c) for c in keys]

    select_all, delete, cut = [8], [4], [12]

    def caret(position):
        return [5, position & 0xFF]

    def selection(start, length):
        return [6, start & 0xFF, length & 0xFF]

    def set_value(index):
        return [13, index]

    seeds = {
        "type-digits-separator-decimals": typed("123") + typed(["sep"]) + typed("456"),
        "backspace-and-delete-everywhere": typed("12345") + caret(0) + delete * 8 + caret(100) + typed("\b" * 8),
        "select-all-type": typed("987") + select_all + typed("5"),
        "select-all-backspace": typed("987") + typed(["sep"]) + typed("65") + select_all + typed("\b"),
        "select-all-delete-zero-text": select_all + delete,
        "select-decimals-delete": typed("1") + typed(["sep"]) + typed("99") + selection(2, 2) + delete,
        "paste-with-separator": paste(["1", "2", "sep", "3", "4", "5"]),
        "paste-over-selection": typed("42") + select_all + paste(["7", "\b", "8"]),
        "paste-own-text": typed("12") + [11, 0] + [11, 0],
        "paste-selected-text": typed("12") + select_all + [11, 1],
        "cut-selection": typed("123") + selection(0, 2) + cut + cut,
        "set-values": sum((set_value(i) for i in range(16)), []),
        "set-value-raw-bits": [14] + list(struct.pack(">d", 1e22)) + [14] + [0x7F, 0xF0, 0, 0, 0, 0, 0, 1],
        "selection-extremes": selection(0x7F, 0x7F) + selection(0x80, 0x80) + selection(-3, 100) + caret(0x80),
        "caret-near-decimals": [7, 0, 0, 1, 7, 2, 0, 1, 7, 3, 0, 1, 7, 4, 0, 1],
        "direct-delete-then-type": typed("5") + select_all + [15] + typed("7") + typed(["sep"]) + typed("1\b"),
        "direct-replace-then-type": [16, 3, 18, 18, 18, 1] + typed("1") + delete + [17, 2, 1, 2, 1, 1] + typed("\b"),
        "handler-throws-in-paste": [18] + paste(["1", "2", "3"]) + [18] + select_all + delete,
        "handler-edits-in-paste": [19, 0] + paste(["1", "2", "3"]) + [19, 3] + typed("4") + [19, 5] + delete,
    }
    for separator, index in separators.items():
        for name, operations in seeds.items():
            write("fuzz_edit_model", f"{name}-{index}", bytes([index] + operations))


def convert_seeds():
    def stdin(separators, currency, data, label, to_euro=False, escape=False):
        row = 11 if currency == "EUR" else CURRENCIES.index(currency)
        write("fuzz_zelk_convert", label,
              bytes([separators | (8 if to_euro else 0) | (16 if escape else 0), row]) + data)

    stdin(COMMA, "ITL", b"1,00\r\n2,00\n\n\t3\n4,00", "crlf-empty-tab-last-line")
    stdin(COMMA, "ITL", b"1,00\r", "lone-carriage-return")
    stdin(COMMA, "ITL", b"", "empty")
    stdin(COMMA, "ITL", b"\n\n\n", "empty-lines")
    stdin(COMMA, "ITL", b"9" * 4930 + b"\n1,00\n", "overflow-then-amount")
    stdin(COMMA, "PTE", b"1000000,00\n0,00\n", "to-euro", to_euro=True)
    stdin(COMMA, "EUR", b"1234567,891\n1E18\n  12,5  \n", "eur-reformats")
    stdin(COMMA, "ITL", bytes(range(256)) * 2, "all-bytes")
    stdin(COMMA, "ITL", bytes(range(256)) * 2, "all-bytes-escaped", escape=True)
    stdin(COMMA, "ITL", b"\x1b]0;title\x07\n\xc2\x9b31m\n", "terminal-controls", escape=True)
    stdin(DOT, "DEM", b"1.00\n1,00\n", "dot")
    stdin(COMMA_NNBSP, "FRF", "999999,99\n1\u202f000\n".encode(), "nnbsp")
    stdin(ARABIC, "ESP", "2\u066b50\n".encode(), "arabic")

    # The options of records (byte 2): --explain 1, --total 2, --all 4,
    # --header 8, --field 16 to 48, and the delimiter ';', tab, ',' or the
    # default (0, 64, 128, 192). A comma delimiter beside a decimal comma,
    # and the default one beside a grouping comma, with quoted amounts.
    def records(separators, currency, options, data, label, to_euro=False):
        row = 11 if currency == "EUR" else CURRENCIES.index(currency)
        write("fuzz_zelk_convert", label,
              bytes([separators | (8 if to_euro else 0) | 16, row, options]) + data)

    records(COMMA, "ITL", 4 | 1 | 128, b"1\n1000\n\nx\n", "all-explain-comma-delimiter")
    records(COMMA, "DEM", 48 | 8 | 128, 'Datum,Text,Betrag (DEM)\n01.03.1998,Miete,"1.250,00"\n'
            '02.03.1998,"Einkauf, Aldi","87,45"\n'.encode(), "comma-file-decimal-comma", to_euro=True)
    records(DOT, "ITL", 48 | 8 | 2 | 1 | 192, b'Date,Text,Amount\r\n2001-01-02,"Rent, May","1,250,000"\r\n'
            b"2001-01-03,Food,1,250\r\n", "default-delimiter-grouping-comma", to_euro=True)


def extended_seeds():
    def value(sign, exponent, significand):
        return struct.pack("<QH", significand, (sign << 15) | exponent)

    top = 1 << 63
    values = {
        "zero": value(0, 0, 0), "-zero": value(1, 0, 0), "one": value(0, 16383, top),
        "ten": value(0, 16386, 0xA << 60), "denormal": value(0, 0, 3), "smallest-normal": value(0, 1, top),
        "largest": value(0, 0x7FFE, 2**64 - 1), "inf": value(0, 0x7FFF, top), "-inf": value(1, 0x7FFF, top),
        "qnan": value(0, 0x7FFF, 0xC000000000000001), "snan": value(1, 0x7FFF, top | 1),
        "near-2000": value(0, 16383 + 10, 0xF206B851EC000000), "unnormal": value(0, 16383, 1 << 62),
    }
    names = list(values)
    for operation, label in enumerate(["mul", "div", "add", "int", "round"]):
        for i, a in enumerate(names):
            b = names[(i * 5 + operation) % len(names)]
            write("fuzz_extended", f"{label}-{a}-{b}", bytes([operation]) + values[a] + values[b])


def delimited_seeds():
    # Byte 0: delimiter (bits 0-2: , ; tab | space : . ') and field (bits 3-5);
    # byte 1: the read buffer's size, 4 + (byte % 32).
    ledger = (b"\xef\xbb\xbfDatum;Text;Betrag\r\n2001-01-02;\"Miete; Januar\";\"1.000,50\"\r\n"
              b"2001-01-03;\"Er sagte \"\"Hallo\"\"\";\"Zeile 1\r\nZeile 2\"\r\n\r\nkurz\r\nRest;x;\"2,5\"")
    cases = [
        ("ledger", 1, 2, 0, ledger),
        ("ledger-big-buffer", 1, 2, 31, ledger),
        ("unclosed", 0, 1, 3, b'a,"b\nc,d\n'),
        ("junk-after-quote", 0, 0, 1, b'"a"b,"c""",d"e\r\r\n'),
        ("tabs", 2, 1, 5, b"a\tb\tc\n\t\t\n"),
        ("empty-lines", 1, 0, 0, b"\n\r\n\n;"),
        ("mark-only", 1, 0, 0, b"\xef\xbb\xbf"),
    ]
    for name, delimiter, field, buffer, data in cases:
        write("fuzz_delimited_reader", name, bytes([delimiter | field << 3, buffer]) + data)


if __name__ == "__main__":
    if CORPUS.exists():
        shutil.rmtree(CORPUS)
    amount_seeds()
    edit_seeds()
    convert_seeds()
    extended_seeds()
    delimited_seeds()
    for folder in sorted(CORPUS.iterdir()):
        print(f"{folder.name}: {len(list(folder.iterdir()))} seeds")
