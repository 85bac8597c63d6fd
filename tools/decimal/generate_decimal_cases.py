#!/usr/bin/env python3
"""Generates the pinned expectation table of the decimal arithmetic tests.

The expected results are computed with Python's exact rational numbers
(fractions.Fraction), independently of the C++ code, by the OLE Automation rules:

  * the exact result is kept at its natural scale when it fits: max(sa, sb) for a
    sum, sa + sb for a product, and for a quotient the smallest scale at least
    max(0, sa - sb) at which it is an integer;
  * otherwise (natural scale above 28, none at all as for 1/3, or more than 96 bits)
    it is rounded half to even at the largest scale <= 28 whose rounded magnitude
    fits in 96 bits; when none does, the operation overflows (DISP_E_OVERFLOW);
  * a zero divisor gives DISP_E_DIVBYZERO; zero results are positive.

Usage: generate_decimal_cases.py > tests/platform/decimal/DecimalPinnedCases.inc
"""

import random
from fractions import Fraction

MAX_SCALE = 28
LIMIT = 1 << 96
S_OK = 0
DISP_E_OVERFLOW = 0x8002000A
DISP_E_DIVBYZERO = 0x80020012
SEED = 20240521
RANDOM_CASES = 250


def value_of(operand):
    magnitude, scale, negative = operand
    v = Fraction(magnitude, 10 ** scale)
    return -v if negative else v


def round_half_even(x):
    """x >= 0 rounded to the nearest integer, ties to even."""
    floor = x.numerator // x.denominator
    rest = x - floor
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and floor % 2 == 1):
        floor += 1
    return floor


def to_decimal(value, natural_scale):
    """(hresult, (magnitude, scale, negative)) for an exact value."""
    negative = value < 0
    if natural_scale is not None and natural_scale <= MAX_SCALE:
        m = abs(value) * 10 ** natural_scale
        if m.denominator == 1 and m.numerator < LIMIT:
            return S_OK, (m.numerator, natural_scale, negative and m.numerator != 0)
    for t in range(MAX_SCALE, -1, -1):
        m = round_half_even(abs(value) * 10 ** t)
        if m < LIMIT:
            return S_OK, (m, t, negative and m != 0)
    return DISP_E_OVERFLOW, None


def add(a, b):
    return to_decimal(value_of(a) + value_of(b), max(a[1], b[1]))


def mul(a, b):
    return to_decimal(value_of(a) * value_of(b), a[1] + b[1])


def div(a, b):
    if b[0] == 0:
        return DISP_E_DIVBYZERO, None
    q = value_of(a) / value_of(b)
    natural = None
    for t in range(max(0, a[1] - b[1]), MAX_SCALE + 1):
        if (q * 10 ** t).denominator == 1:
            natural = t
            break
    return to_decimal(q, natural)


def cmp(a, b):
    va, vb = value_of(a), value_of(b)
    return 0 if va < vb else 1 if va == vb else 2


def edge_magnitudes():
    return [0, 1, 2, 3, 5, 7, 10, 15, 25, 99, 1000, 12345, 0xFFFFFFFF, 1 << 32,
            10 ** 9, 10 ** 18, 0xFFFFFFFFFFFFFFFF, 1 << 64, 10 ** 28, 3 * 10 ** 27,
            LIMIT // 2, LIMIT - 2, LIMIT - 1, 7922816251426433759354395033]


def random_magnitude(rng):
    kind = rng.randrange(6)
    if kind == 0:
        return rng.randrange(1, 1000)
    if kind == 1:
        return rng.getrandbits(32)
    if kind == 2:
        return rng.getrandbits(64)
    if kind == 3:
        return rng.getrandbits(96)
    if kind == 4:
        return 10 ** rng.randrange(29) * rng.randrange(1, 10)
    return rng.getrandbits(rng.randrange(1, 97))


def operands():
    rng = random.Random(SEED)
    edges = edge_magnitudes()
    scales = [0, 1, 2, 5, 14, 27, 28]
    pairs = []
    # Edge magnitudes against each other at a spread of scales.
    for i, ma in enumerate(edges):
        for mb in edges[i % 3::3]:
            sa = scales[(i + len(pairs)) % len(scales)]
            sb = scales[(i * 3 + len(pairs)) % len(scales)]
            pairs.append(((ma, sa, False), (mb, sb, len(pairs) % 4 == 1)))
    # Hand-picked rounding and overflow cases.
    pairs += [
        ((1, 0, False), (3, 0, False)),
        ((2, 0, False), (3, 0, False)),
        ((LIMIT - 1, 0, False), (5, 1, False)),
        ((LIMIT - 2, 0, False), (5, 1, False)),
        ((LIMIT - 1, 0, False), (2, 0, False)),
        ((LIMIT - 1, 0, True), (LIMIT - 1, 0, True)),
        ((1, 28, False), (1, 28, False)),
        ((5, 28, False), (1, 1, False)),
        ((15, 28, False), (1, 1, False)),
        ((25, 28, False), (1, 1, False)),
        ((10, 0, False), (LIMIT - 1, 0, False)),
        ((1, 0, False), (LIMIT - 1, 0, False)),
        ((100, 2, False), (1, 0, False)),
        ((1, 0, False), (8, 0, False)),
        ((1, 0, False), (0, 5, True)),
        ((0, 3, True), (0, 7, False)),
        ((0, 0, False), (7, 2, True)),
        ((LIMIT - 1, 28, False), (LIMIT - 1, 28, False)),
        ((LIMIT - 1, 0, False), (1, 28, False)),
    ]
    for _ in range(RANDOM_CASES):
        a = (random_magnitude(rng), rng.randrange(29), rng.random() < 0.5)
        b = (random_magnitude(rng), rng.randrange(29), rng.random() < 0.5)
        if rng.random() < 0.2 and b[0] != 0:
            product = b[0] * rng.randrange(1, 1000)
            if product < LIMIT:
                a = (product, a[1], a[2])
        pairs.append((a, b))
    return pairs


def c_operand(operand):
    magnitude, scale, negative = operand
    return "{0x%08X, 0x%016Xull, %d, %s}" % (
        magnitude >> 64, magnitude & 0xFFFFFFFFFFFFFFFF, scale, "true" if negative else "false")


def c_result(outcome):
    hr, value = outcome
    if value is None:
        return "0x%08X, {}" % hr
    return "0x%08X, %s" % (hr, c_operand(value))


def main():
    print("// Generated by tools/decimal/generate_decimal_cases.py (Python fractions, seed %d)." % SEED)
    print("// Regenerate: python3 tools/decimal/generate_decimal_cases.py >"
          " tests/platform/decimal/DecimalPinnedCases.inc")
    print("// {left, right, add, multiply, divide, compare}: each operand {Hi32, Lo64, scale, negative},")
    print("// each result {HRESULT, value}.")
    for a, b in operands():
        print("{%s, %s, {%s}, {%s}, {%s}, %d}," % (
            c_operand(a), c_operand(b), c_result(add(a, b)), c_result(mul(a, b)),
            c_result(div(a, b)), cmp(a, b)))


if __name__ == "__main__":
    main()
