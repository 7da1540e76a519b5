"""An exact reference model of how Zelk reads, converts and shows amounts.

Written from the description of the algorithms alone, with Python integers
only, so that it can judge the C++ core instead of repeating it:

  * every arithmetic step is rounded to the 80-bit extended format (64-bit
    significand with an explicit integer bit, 15-bit exponent, gradual
    underflow to denormals) by one rounding routine, to nearest, ties to even;
  * overflow, invalid operation and division by zero are sticky flags of an
    `Flags` object; the conversion turns them into the user-visible errors;
  * ParseAmount, the three-factor scaling by powers of ten and FormatAmount
    follow their step lists literally.

Texts are byte strings (UTF-8), since an amount may hold any bytes; the
separators are Unicode characters, possibly several bytes long in UTF-8.
"""

from __future__ import annotations

from dataclasses import dataclass, field
from fractions import Fraction

# ---------------------------------------------------------------------------
# The extended format
# ---------------------------------------------------------------------------

SIGNIFICAND_BITS = 64
EXPONENT_BIAS = 16383
# A normal number has 2**-16382 <= |x| < 2**16384.
MIN_NORMAL_EXPONENT = 1 - EXPONENT_BIAS
OVERFLOW_EXPONENT = EXPONENT_BIAS + 1
# Weight of the last significand bit of the smallest numbers, normal or not:
# the denormals are multiples of 2**-16445, and so is everything rounding
# can produce below 2**-16382.
MIN_QUANTUM_EXPONENT = MIN_NORMAL_EXPONENT - (SIGNIFICAND_BITS - 1)


@dataclass
class Flags:
    """Sticky status flags, set by the operations that raise them."""

    overflow: bool = False
    invalid: bool = False
    zero_divide: bool = False


@dataclass(frozen=True)
class Extended:
    """One extended value: (-1)**negative * significand * 2**exponent for a
    finite value, with 0 <= significand < 2**64; or an infinity or a NaN."""

    negative: bool
    significand: int = 0
    exponent: int = 0
    kind: str = "finite"  # "finite", "infinity" or "nan"

    @property
    def is_finite(self) -> bool:
        return self.kind == "finite"

    @property
    def is_zero(self) -> bool:
        return self.is_finite and self.significand == 0

    def magnitude(self) -> Fraction:
        """The exact absolute value of a finite value."""
        assert self.is_finite
        if self.exponent >= 0:
            return Fraction(self.significand << self.exponent)
        return Fraction(self.significand, 1 << -self.exponent)

    def value(self) -> Fraction:
        return -self.magnitude() if self.negative else self.magnitude()

    def biased_exponent(self) -> int:
        """The 15-bit exponent field: 0 for zero and the denormals."""
        if not self.is_finite:
            return 0x7FFF
        if self.significand < 1 << (SIGNIFICAND_BITS - 1):
            return 0
        return self.exponent + (SIGNIFICAND_BITS - 1) + EXPONENT_BIAS

    def negated(self) -> Extended:
        return Extended(not self.negative, self.significand, self.exponent, self.kind)

    def absolute(self) -> Extended:
        return Extended(False, self.significand, self.exponent, self.kind)


def zero(negative: bool = False) -> Extended:
    return Extended(negative)


def infinity(negative: bool = False) -> Extended:
    return Extended(negative, kind="infinity")


NAN = Extended(False, kind="nan")


def floor_log2(numerator: int, denominator: int) -> int:
    """floor(log2(numerator / denominator)) for positive integers."""
    t = numerator.bit_length() - denominator.bit_length()
    # 2**(t-1) < n/d < 2**(t+1); one comparison settles which side of 2**t.
    if t >= 0:
        below = numerator < denominator << t
    else:
        below = numerator << -t < denominator
    return t - 1 if below else t


def round_to_extended(negative: bool, numerator: int, denominator: int, flags: Flags, scale: int = 0) -> Extended:
    """The extended value nearest to +-(numerator / denominator) * 2**scale,
    ties to even; +-infinity with the overflow flag when the rounded
    magnitude reaches 2**16384; gradual underflow down to 0."""
    assert numerator >= 0 and denominator > 0
    if numerator == 0:
        return zero(negative)
    e = floor_log2(numerator, denominator) + scale
    # The result is a multiple of 2**quantum: 64 significant bits for a
    # normal result, fewer below 2**-16382.
    quantum = max(e - (SIGNIFICAND_BITS - 1), MIN_QUANTUM_EXPONENT)
    shift = scale - quantum
    if shift >= 0:
        q, r = divmod(numerator << shift, denominator)
        twice_r, d = r << 1, denominator
    else:
        d = denominator << -shift
        q, r = divmod(numerator, d)
        twice_r = r << 1
    if twice_r > d or (twice_r == d and q & 1):
        q += 1
    if q == 1 << SIGNIFICAND_BITS:  # rounded up to the next power of two
        q >>= 1
        quantum += 1
    if q == 0:
        return zero(negative)
    if q.bit_length() + quantum > OVERFLOW_EXPONENT:
        flags.overflow = True
        return infinity(negative)
    return Extended(negative, q, quantum)


def from_fraction(value: Fraction | int, flags: Flags | None = None) -> Extended:
    value = Fraction(value)
    return round_to_extended(value < 0, abs(value.numerator), value.denominator, flags or Flags())


def multiply(a: Extended, b: Extended, flags: Flags) -> Extended:
    negative = a.negative != b.negative
    if a.kind == "nan" or b.kind == "nan":
        return NAN
    if a.kind == "infinity" or b.kind == "infinity":
        if a.is_zero or b.is_zero:
            flags.invalid = True
            return NAN
        return infinity(negative)
    return round_to_extended(negative, a.significand * b.significand, 1, flags, a.exponent + b.exponent)


def divide(a: Extended, b: Extended, flags: Flags) -> Extended:
    negative = a.negative != b.negative
    if a.kind == "nan" or b.kind == "nan":
        return NAN
    if a.kind == "infinity":
        if b.kind == "infinity":
            flags.invalid = True
            return NAN
        return infinity(negative)
    if b.kind == "infinity":
        return zero(negative)
    if b.is_zero:
        if a.is_zero:
            flags.invalid = True
            return NAN
        flags.zero_divide = True
        return infinity(negative)
    return round_to_extended(negative, a.significand, b.significand, flags, a.exponent - b.exponent)


def add(a: Extended, b: Extended, flags: Flags) -> Extended:
    if a.kind == "nan" or b.kind == "nan":
        return NAN
    if a.kind == "infinity" or b.kind == "infinity":
        if a.kind == b.kind and a.negative != b.negative:
            flags.invalid = True
            return NAN
        return a if a.kind == "infinity" else b
    if a.is_zero and b.is_zero:
        return zero(a.negative and b.negative)
    low = min(a.exponent, b.exponent)
    total = (-1 if a.negative else 1) * (a.significand << (a.exponent - low)) + (-1 if b.negative else 1) * (
        b.significand << (b.exponent - low)
    )
    return round_to_extended(total < 0, abs(total), 1, flags, low)


def from_int(n: int) -> Extended:
    return round_to_extended(n < 0, abs(n), 1, Flags())


def round_to_integer(x: Extended) -> int:
    """The integer nearest to a finite x, ties to even."""
    if x.exponent >= 0:
        n = x.significand << x.exponent
    else:
        n, r = divmod(x.significand, 1 << -x.exponent)
        half = 1 << (-x.exponent - 1)
        if r > half or (r == half and n & 1):
            n += 1
    return -n if x.negative else n


# ---------------------------------------------------------------------------
# Powers of ten
# ---------------------------------------------------------------------------

_power_cache: dict[int, Extended] = {}


def power_of_ten(n: int) -> Extended:
    """The extended value nearest to 10**n, n >= 0 (exact up to 10**27,
    whose odd part 5**27 still fits in 64 bits)."""
    if n not in _power_cache:
        _power_cache[n] = from_int(10**n)
    return _power_cache[n]


def power_of_ten_factors(magnitude: int) -> list[int]:
    """The exponents of the factors that make up 10**magnitude, in the order
    they are applied: 10**(m mod 32), 10**(32 * ((m div 32) mod 16)),
    10**(512 * (m div 512)); factors equal to 1 are left out."""
    exponents = [magnitude % 32, 32 * ((magnitude // 32) % 16), 512 * (magnitude // 512)]
    return [n for n in exponents if n != 0]


def scale_by_power_of_ten(x: Extended, m: int, flags: Flags) -> Extended:
    """x * 10**m, one rounded step per factor: multiplications for m > 0,
    divisions for m < 0; m <= -5120 gives 0."""
    if m == 0:
        return x
    if m <= -5120:
        return zero()
    assert m < 5120, "no text can ask for 10**5120 or more"
    for n in power_of_ten_factors(abs(m)):
        factor = power_of_ten(n)
        x = multiply(x, factor, flags) if m > 0 else divide(x, factor, flags)
    return x


# ---------------------------------------------------------------------------
# Errors
# ---------------------------------------------------------------------------


class ConversionFailure(Exception):
    """A failure of a conversion. `message` is bytes: a rejected text is
    quoted byte for byte, whatever it holds."""

    def __init__(self, message: bytes):
        super().__init__(message)
        self.message = message


class EConvertError(ConversionFailure):
    def __init__(self, text: bytes):
        super().__init__(b"'" + text + b"' is not a valid floating point value")


class EZeroDivide(ConversionFailure):
    def __init__(self) -> None:
        super().__init__(b"Floating point division by zero")


class EInvalidOp(ConversionFailure):
    def __init__(self) -> None:
        super().__init__(b"Invalid floating point operation")


class EOverflow(ConversionFailure):
    def __init__(self) -> None:
        super().__init__(b"Floating point overflow")


# ---------------------------------------------------------------------------
# Separators
# ---------------------------------------------------------------------------


@dataclass(frozen=True)
class Separators:
    decimal: str = "."
    thousands: str = ","

    def __post_init__(self) -> None:
        assert len(self.decimal) == 1 and len(self.thousands) == 1


ITALIAN = Separators(",", ".")
US = Separators(".", ",")

# ---------------------------------------------------------------------------
# ParseAmount
# ---------------------------------------------------------------------------

_DIGITS = b"0123456789"
_TEN = from_int(10)
_DIGIT_VALUES = [from_int(d) for d in range(10)]
EXPONENT_STOP = 500


def _is_digit(text: bytes, i: int) -> bool:
    return i < len(text) and text[i] in _DIGITS


def _read_digits(text: bytes, i: int, value: Extended, flags: Flags) -> tuple[int, int, Extended]:
    """Reads the digits from text[i] on: value := value * 10 + digit, both
    operations rounded. Gives the index after them, their count, the value."""
    count = 0
    while _is_digit(text, i):
        value = add(multiply(value, _TEN, flags), _DIGIT_VALUES[text[i] - 0x30], flags)
        i += 1
        count += 1
    return i, count, value


def parse_amount(text: bytes | str, separators: Separators) -> Extended:
    """ParseAmount: the extended value of an amount text, or EConvertError."""
    if isinstance(text, str):
        text = text.encode("utf-8")
    decimal = separators.decimal.encode("utf-8")
    flags = Flags()  # all traps disabled: faults only set flags
    i = 0
    # 1. Leading blanks: the space character only.
    while i < len(text) and text[i] == 0x20:
        i += 1
    # 2. One optional sign.
    negative = False
    if i < len(text) and text[i] in b"+-":
        negative = text[i] == ord("-")
        i += 1
    # 3. Integer digits.
    i, integer_digits, value = _read_digits(text, i, zero(), flags)
    # 4. Decimal separator and fraction digits, counted as k.
    k = 0
    separator_read = False
    if text.startswith(decimal, i):
        separator_read = True
        i, k, value = _read_digits(text, i + len(decimal), value, flags)
    # 5. Something must have been read after the sign.
    if integer_digits == 0 and not separator_read:
        raise EConvertError(text)
    # 6. Optional exponent; reading stops once its magnitude reaches 500.
    exponent = 0
    if i < len(text) and text[i] in b"Ee":
        i += 1
        exponent_negative = False
        if i < len(text) and text[i] in b"+-":
            exponent_negative = text[i] == ord("-")
            i += 1
        while _is_digit(text, i):
            exponent = exponent * 10 + (text[i] - 0x30)
            i += 1
            if exponent >= EXPONENT_STOP:
                break
        if exponent_negative:
            exponent = -exponent
    # 7. Trailing spaces, then the end of the text.
    while i < len(text) and text[i] == 0x20:
        i += 1
    if i != len(text):
        raise EConvertError(text)
    # 8. Scale.
    value = scale_by_power_of_ten(value, exponent - k, flags)
    # 9. Sign.
    if negative:
        value = value.negated()
    # 10. Any overflow or invalid operation rejects the text.
    if flags.overflow or flags.invalid:
        raise EConvertError(text)
    return value


# ---------------------------------------------------------------------------
# FormatAmount
# ---------------------------------------------------------------------------

SIGNIFICANT_DIGITS = 18
SCIENTIFIC_DIGITS = 15


def _round_digits_half_up(digits: str, count: int, E: int) -> tuple[str, int]:
    """Keeps the first `count` digits of `digits`, rounding half away from
    zero on the next digit. A carry out of the kept digits (none kept, or all
    nines) leaves the single digit "1" one decimal place higher."""
    kept = digits[:count]
    if digits[count] < "5":
        return kept, E
    if count == 0 or kept == "9" * count:
        return "1", E + 1
    return str(int(kept) + 1).zfill(count), E


def _zero_form(separators: Separators) -> str:
    return "0" + separators.decimal + "00"


def format_amount(v: Extended, separators: Separators) -> str:
    """FormatAmount: the display text of a finite extended value."""
    assert v.is_finite, "a fault is raised before anything is formatted"
    # 1. Zero and the denormals.
    if v.is_zero or v.biased_exponent() == 0:
        return _zero_form(separators)
    # 2. Eighteen significant digits, |v| ~ 0.d1..d18 * 10**E.
    b = v.significand.bit_length() - 1 + v.exponent  # 2**b <= |v| < 2**(b+1)
    E = (b * 19728) // 65536 + 1  # Python's // floors toward minus infinity
    flags = Flags()
    s = round_to_integer(scale_by_power_of_ten(v.absolute(), SIGNIFICANT_DIGITS - E, flags))
    if s >= 10**SIGNIFICANT_DIGITS:
        s = round_to_integer(divide(from_int(s), _TEN, flags))
        E += 1
    assert not (flags.overflow or flags.invalid or flags.zero_divide)
    digits = str(s).zfill(SIGNIFICANT_DIGITS)
    assert len(digits) == SIGNIFICANT_DIGITS, digits
    digits_E = E
    # 3. Two decimals.
    p = E + 2
    if p < 0:
        return _zero_form(separators)
    if p >= SIGNIFICANT_DIGITS:
        kept = digits
    else:
        kept, E = _round_digits_half_up(digits, p, E)
    sign = "-" if v.negative else ""
    # 4. and 6. The scientific form, from the 18 digits of step 2.
    if E > SIGNIFICANT_DIGITS:
        kept, E = _round_digits_half_up(digits, SCIENTIFIC_DIGITS, digits_E)
        kept = kept.rstrip("0")
        text = sign + kept[0]
        if len(kept) > 1:
            text += separators.decimal + kept[1:]
        return text + "E" + str(E - 1)

    # 5. The fixed form.
    def digit_at(position: int) -> str:
        return kept[position - 1] if 1 <= position <= len(kept) else "0"

    integer_part = ""
    if E <= 0:
        integer_part = "0"
    else:
        for j in range(1, E + 1):
            integer_part += digit_at(j)
            remaining = E - j + 1
            if remaining > 1 and remaining % 3 == 1:
                integer_part += separators.thousands
    return sign + integer_part + separators.decimal + digit_at(E + 1) + digit_at(E + 2)


# ---------------------------------------------------------------------------
# Rates and conversions
# ---------------------------------------------------------------------------


def widen_rate(stored: bytes) -> Extended:
    """The exact extended value of a six-byte Real6 rate."""
    assert len(stored) == 6
    b0 = stored[0]
    if b0 == 0:
        return zero()
    fraction = ((stored[5] & 0x7F) << 32) | int.from_bytes(stored[1:5], "little")
    significand = ((1 << 39) | fraction) << 24
    return Extended(bool(stored[5] & 0x80), significand, b0 - 129 - 63)


@dataclass(frozen=True)
class Currency:
    code: str
    official_rate: str
    stored: bytes
    stored_value: str = field(repr=False)


CURRENCIES = [
    Currency("ITL", "1936.27", bytes.fromhex("8B0AD7A30872"), "1936.2699999995529651641845703125"),
    Currency("BEF", "40.3399", bytes.fromhex("86E0BE0E5C21"), "40.33990000002086162567138671875"),
    Currency("DEM", "1.95583", bytes.fromhex("81452FA3587A"), "1.955830000000787549652159214019775390625"),
    Currency("ESP", "166.386", bytes.fromhex("8860E5D06226"), "166.385999999940395355224609375"),
    Currency("FRF", "6.55957", bytes.fromhex("833A58FFE751"), "6.559569999997620470821857452392578125"),
    Currency("IEP", "0.787564", bytes.fromhex("808257CB9D49"), "0.787564000000202213414013385772705078125"),
    Currency("LUF", "40.3399", bytes.fromhex("86E0BE0E5C21"), "40.33990000002086162567138671875"),
    Currency("NLG", "2.20371", bytes.fromhex("82F8AA95090D"), "2.20371000000159256160259246826171875"),
    Currency("ATS", "13.7603", bytes.fromhex("843255302A5C"), "13.76029999999445863068103790283203125"),
    Currency("PTE", "200.482", bytes.fromhex("881D5A647B48"), "200.48200000007636845111846923828125"),
    Currency("FIM", "5.94573", bytes.fromhex("839B8F6B433E"), "5.9457299999994575046002864837646484375"),
]
# Reading and reformatting only: a rate of exactly one.
EURO = Currency("EUR", "1", bytes.fromhex("810000000000"), "1")
ZERO_RATE = bytes(6)

RATES = {c.code: c.stored for c in CURRENCIES + [EURO]}


def convert(text: bytes | str, stored_rate: bytes, separators: Separators, to_euro: bool) -> str:
    """EuroToNational (amount * rate) or, with to_euro, NationalToEuro
    (amount / rate): the text is read first, the one operation is rounded
    once, and a fault raises before anything is formatted."""
    x = parse_amount(text, separators)
    r = widen_rate(stored_rate)
    flags = Flags()
    y = divide(x, r, flags) if to_euro else multiply(x, r, flags)
    if flags.invalid:
        raise EInvalidOp()
    if flags.zero_divide:
        raise EZeroDivide()
    if flags.overflow:
        raise EOverflow()
    return format_amount(y, separators)


def euro_to_national(text: bytes | str, stored_rate: bytes, separators: Separators) -> str:
    return convert(text, stored_rate, separators, to_euro=False)


def national_to_euro(text: bytes | str, stored_rate: bytes, separators: Separators) -> str:
    return convert(text, stored_rate, separators, to_euro=True)
