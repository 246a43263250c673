#!/usr/bin/env python3
"""Writes math_cases.tsv: the engine's own exp, log, pow and logf against exact decimal
arithmetic (60 digits) rounded once to the nearest double or float, ties to even. Standard
library only; every value is written as a C hexadecimal float. The cases: a spread of
arguments over the ranges the engine meets, integral and negative bases, values near 1, the
ends of the range, and arguments where glibc rounds the other way (found by comparing it with
the engine's functions over a million random arguments each, then with decimal arithmetic)."""
import math
import random
import struct
from decimal import Decimal, getcontext
from pathlib import Path

getcontext().prec = 60


def nearest_float(d):
    """The float32 nearest the Decimal d, ties to even."""
    x = float(d)
    c = struct.unpack("f", struct.pack("f", x))[0]
    best = None
    for cand in (c, math.nextafter(c, math.inf), math.nextafter(c, -math.inf)):
        f = struct.unpack("f", struct.pack("f", cand))[0]
        dist = abs(Decimal(f) - d)
        even = struct.unpack("I", struct.pack("f", f))[0] % 2 == 0
        key = (dist, not even)
        if best is None or key < best[0]:
            best = (key, f)
    return best[1]


def exp_ref(x):
    return float(Decimal(x).exp())


def log_ref(x):
    return float(Decimal(x).ln())


def pow_ref(b, e):
    if b < 0:
        sign = -1.0 if int(e) % 2 else 1.0
        return sign * float((Decimal(-b).ln() * Decimal(e)).exp())
    return float((Decimal(b).ln() * Decimal(e)).exp())


def logf_ref(x):
    return nearest_float(Decimal(x).ln())


def main():
    rnd = random.Random(24)
    rows = []
    exps = [0.5, 1.0, -1.0, 1e-10, -1e-10, 700.0, -700.0, 0.6931471805599453, 88.7228391]
    exps += [rnd.uniform(-700, 700) for _ in range(150)] + [rnd.uniform(-2, 2) for _ in range(50)]
    exps += [float.fromhex(h) for h in ("-0x1.32a651fa20fb4p+8", "0x1.de4fc15717694p+8",
                                         "0x1.3bccc6ccdb3dap+8", "-0x1.2d498562d8808p+6")]
    for x in exps:
        rows.append(("exp", x.hex(), "", exp_ref(x).hex()))
    logs = [2.0, 10.0, 0.5, 1.0000000000000002, 0.9999999999999999, 1e-300, 1e300, 101325.0]
    logs += [2.0 ** rnd.uniform(-60, 60) for _ in range(150)]
    logs += [1.0 + rnd.uniform(-1e-3, 1e-3) for _ in range(50)]
    logs += [float.fromhex(h) for h in ("0x1.20591b9d7c637p+0", "0x1.50d0c847f3c6fp+5",
                                         "0x1.3433345ab6ee9p-2", "0x1.8c48d6bff6512p-1")]
    for x in logs:
        rows.append(("log", x.hex(), "", log_ref(x).hex()))
    pows = [(2.0, 0.5), (10.0, -3.0), (-2.0, 3.0), (-2.0, -2.0), (300.0, 0.7), (0.3, 1.5),
            (1.2345, 100.0), (77.5, -0.14874)]
    pows += [(rnd.uniform(0.001, 1000), rnd.uniform(-3, 3)) for _ in range(150)]
    pows += [(rnd.uniform(0.1, 10), float(rnd.randint(-20, 20))) for _ in range(30)]
    pows += [(float.fromhex(b), float.fromhex(e)) for b, e in (
        ("0x1.4656e10ef2fcap+9", "0x1.46fe92df4de0ep+1"),
        ("0x1.21b1a5e9edc7cp+9", "-0x1.28853c79255dap+0"),
        ("0x1.013772079a775p+9", "-0x1.75ffd3a680c36p+1"))]
    for b, e in pows:
        rows.append(("pow", b.hex(), e.hex(), pow_ref(b, e).hex()))
    floats = [struct.unpack("f", struct.pack("f", 2.0 ** rnd.uniform(-60, 60)))[0]
              for _ in range(150)]
    floats += [1e-3, 1e3, 1e-6, 1e6, 101325.0, 0.1]
    floats += [float.fromhex(h) for h in ("0x1.f2748ep-1", "0x1.f688fcp-2", "0x1.548244p+0")]
    for x in floats:
        x = struct.unpack("f", struct.pack("f", x))[0]
        rows.append(("logf", x.hex(), "", logf_ref(x).hex()))
    out = Path(__file__).with_name("math_cases.tsv")
    with out.open("w", newline="\n") as f:
        f.write("function\targument\tsecond\tresult\n")
        for r in rows:
            f.write("\t".join(r) + "\n")
    print(f"{out.name}: {len(rows)} cases")


if __name__ == "__main__":
    main()
