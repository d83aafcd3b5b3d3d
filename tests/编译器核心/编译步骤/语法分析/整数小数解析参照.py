#!/usr/bin/env python3
"""The numeral fold done independently with Python's floats (IEEE doubles, no fused
operations): one line per text, "text<TAB>int<TAB>value" or
"text<TAB>dec<TAB>hex value<TAB>integer digits<TAB>fraction digits".

Every fraction of one to four digits after "0.", the same after an integer part and in
Chinese digits for a sample, and integer texts around 2^63 and 2^64, alone and before a point.
"""
import itertools

CHINESE = "零一二三四五六七八九"


def wrap(n):
    n %= 1 << 64
    return n - (1 << 64) if n >= 1 << 63 else n


def fraction(digits):
    acc = 0.0
    for d in reversed(digits):
        acc = acc * 0.1 + float(d) * 0.1
    return acc


def decimal(text, int_digits, frac_digits):
    value = float(wrap(int(int_digits or "0"))) + fraction([int(d) for d in frac_digits])
    return f"{text}\tdec\t{value.hex()}\t{int_digits}\t{frac_digits}"


def chinese(digits):
    return "".join(CHINESE[int(d)] for d in digits)


lines = []
for n in range(1, 5):
    for t in itertools.product("0123456789", repeat=n):
        frac = "".join(t)
        lines.append(decimal("0." + frac, "0", frac))
        if int(frac) % 97 == 0:
            lines.append(decimal("12345." + frac, "12345", frac))
            lines.append(decimal(chinese("7") + "点" + chinese(frac), "7", frac))

edges = [(1 << 63) + k for k in range(-3, 4)] + [(1 << 64) + k for k in range(-2, 3)]
edges += [10**19, 10**20, 18446744073709551616 * 3 + 5]
for e in edges:
    lines.append(f"{e}\tint\t{wrap(e)}")
    lines.append(decimal(f"{e}.5", str(e), "5"))

print("\n".join(lines))
