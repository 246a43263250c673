#!/usr/bin/env python3
"""Writes exact_math_tables.h: the constants of exact_math.cpp's fast paths, from exact decimal
arithmetic (80 digits), each double-double the nearest double and the nearest double to the
rest. Standard library only; run it again only to change the tables, then clang-format the
header it writes."""
from decimal import Decimal, getcontext
from pathlib import Path

getcontext().prec = 80
LN2 = Decimal(2).ln()


def dd(d):
    hi = float(d)
    lo = float(d - Decimal(hi))
    return hi, lo


def truncated(d, bits):
    """d cut to its leading `bits` bits (d > 0)."""
    e = 0
    while d >= 1:
        d /= 2
        e += 1
    while d < Decimal("0.5"):
        d *= 2
        e -= 1
    m = int(d * (1 << bits))
    return Decimal(m) / (1 << bits) * Decimal(2) ** e


def rounded(d, bits):
    """d rounded to the nearest number of `bits` bits (d > 0)."""
    e = 0
    while d >= 1:
        d /= 2
        e += 1
    while d < Decimal("0.5"):
        d *= 2
        e -= 1
    m = int((d * (1 << bits)).to_integral_value())
    return Decimal(m) / (1 << bits) * Decimal(2) ** e


def main():
    out = []
    out.append("// The constants of exact_math.cpp's fast paths, written by make_exact_math_tables.py from")
    out.append("// exact decimal arithmetic: each pair is a double-double, the nearest double and the")
    out.append("// nearest double to the rest.")
    out.append("#pragma once")
    out.append("")
    out.append("namespace velmora::exact::table {")
    out.append("")
    c1 = truncated(LN2, 35)
    c2 = float(LN2 - c1)
    c3 = float(LN2 - c1 - Decimal(c2))
    out.append("// ln 2 / 128 in three parts, the first of 35 bits so that k times it is exact for")
    out.append("// |k| < 2^18, and 128 / ln 2.")
    out.append(f"constexpr double kLn2By128[3] = {{{float(c1 / 128).hex()}, {(c2 / 128).hex()},")
    out.append(f"                                 {(c3 / 128).hex()}}};")
    out.append(f"constexpr double k128ByLn2 = {float(128 / LN2).hex()};")
    h, l = dd(LN2)
    out.append(f"constexpr double kLn2[2] = {{{h.hex()}, {l.hex()}}};")
    out.append("")
    out.append("// 2^(j / 128), j = 0 .. 127.")
    out.append("constexpr double kExp2[128][2] = {")
    for j in range(128):
        h, l = dd(Decimal(2) ** (Decimal(j) / 128))
        out.append(f"    {{{h.hex()}, {l.hex()}}},")
    out.append("};")
    out.append("")
    out.append("// For the mantissa m in [1, 2) whose leading 8 bits after the point are j: from j = 106")
    out.append("// on (m above the root of 2) the logarithm takes m / 2 instead. The nearest double to")
    out.append("// the reciprocal of the middle of j's interval (1 at both ends, where the logarithm")
    out.append("// comes near 0), and minus the logarithm of that reciprocal.")
    out.append("constexpr double kLogInv[256] = {")
    invs = []
    for j in range(256):
        c = 1 + (Decimal(j) + Decimal("0.5")) / 256
        if j >= 106:
            c /= 2
        inv = 1.0 if j in (0, 255) else float(1 / c)
        invs.append(inv)
    for j in range(0, 256, 4):
        out.append("    " + " ".join(f"{v.hex()}," for v in invs[j:j + 4]))
    out.append("};")
    out.append("// The logarithms in two parts: the first a multiple of 2^-42, so that its sum with e times")
    out.append("// kLn2Short[0] (a multiple of 2^-42 below 2^11) is exact, the second the nearest double to")
    out.append("// the rest.")
    out.append("constexpr double kLogOfInv[256][2] = {")
    for j in range(256):
        if invs[j] == 1.0:
            h, l = 0.0, 0.0
        else:
            v = -Decimal(invs[j]).ln()
            h = float((v * (1 << 42)).to_integral_value() / (1 << 42))
            l = float(v - Decimal(h))
        out.append(f"    {{{h.hex()}, {l.hex()}}},")
    out.append("};")
    out.append("// ln 2 in two parts, the first of 42 bits: e times it is exact for |e| < 2^11.")
    l2h = rounded(LN2, 42)
    out.append(f"constexpr double kLn2Short[2] = {{{float(l2h).hex()}, {float(LN2 - l2h).hex()}}};")
    out.append("")
    out.append("// For Logf, the same intervals: the reciprocal of the middle rounded to 28 bits, so that")
    out.append("// its product with a float's 24-bit mantissa is exact in double, and minus the")
    out.append("// logarithm of that reciprocal, the nearest double.")
    out.append("constexpr double kLogfInv[256] = {")
    finvs = []
    for j in range(256):
        c = 1 + (Decimal(j) + Decimal("0.5")) / 256
        if j >= 106:
            c /= 2
        finvs.append(Decimal(1) if j in (0, 255) else rounded(1 / c, 28))
    for j in range(0, 256, 4):
        out.append("    " + " ".join(f"{float(v).hex()}," for v in finvs[j:j + 4]))
    out.append("};")
    out.append("constexpr double kLogfLogInv[256] = {")
    lg = [0.0 if v == 1 else float(-v.ln()) for v in finvs]
    for j in range(0, 256, 4):
        out.append("    " + " ".join(f"{v.hex()}," for v in lg[j:j + 4]))
    out.append("};")
    out.append("")
    out.append("}  // namespace velmora::exact::table")
    path = Path(__file__).with_name("exact_math_tables.h")
    path.write_text("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
