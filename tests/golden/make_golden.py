#!/usr/bin/env python3
"""Writes calc_cases.tsv and format_cases.tsv beside this file from the reference model.

Run: python3 tests/golden/make_golden.py [--coverage]   (standard library only)
With --coverage it also prints, for every knob of the model, how many table cases show it.
"""

import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reference as R  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
N2 = R.Gas("N2", ("num", 28.0), 3.8, 70.0)
HE = R.Gas("He", ("num", 4.0), d=2.6)
AIR = R.Gas("air", ("num", 28.96), t0=300.0, mu0=1.8e-5)
ALL = R.Gas("all", ("num", 28.0), 3.8, 70.0, 300.0, 1.8e-5, 3.7)
SIGMA_REF = R.Gas("sigma+ref", ("num", 28.0), sigma=3.8, t0=273.0, mu0=1.66e-5)
EPS_HS = R.Gas("epsk+hs", ("num", 40.0), epsk=120.0, d=3.4)
T0_HS = R.Gas("t0+hs", ("num", 40.0), t0=300.0, d=3.4)
MU0_ONLY = R.Gas("mu0", ("num", 40.0), mu0=2e-5)
NONE = R.Gas("none", ("num", 10.0))
KNOBS = (
    ["round:" + n for n in "Rs omega mu-lj mu-ref d-hs mu-hs q d-eff lambda c tau nu kn m-self "
     "d-ab m-ab D P T t-low".split()]
    + ["double:" + n for n in "R gram pi half-pi k na 3k gram-hs k-hs pi-na angstrom neufeld-A "
       "neufeld-B neufeld-C neufeld-D neufeld-E neufeld-F gram-m prs-factor tmp-offset p-low "
       "l-low regime-1 regime-2".split()]
    + ["three-k", "float:chapman-enskog", "text-via-double", "le:regime-1", "le:regime-2",
       "gt:regime-3", "swap-check-order"]
)


class Case:
    def __init__(self, name, gases, b, texts, up=0, ut=0, kn=False, vis=True, dif=False, cli=True):
        self.name, self.gases, self.b, self.texts = name, gases, b, texts
        self.up, self.ut, self.kn, self.vis, self.dif, self.cli = up, ut, kn, vis, dif, cli
        if not kn:
            self.texts = [texts[0], texts[1], texts[2] if len(texts) > 2 else ""]

    def run(self, knobs=None):
        return R.calculate(self.gases, 0, self.b, self.texts, self.up, self.ut, self.kn, self.dif,
                           knobs)


def seen(outcome, case):
    """What the user sees of an outcome, bit for bit."""
    if outcome[0] == "fail":
        return outcome
    _, cond, res, regime, caption = outcome
    keys = ["path", "mft", "mspd", "colfrq", "vis"] + (["kn"] if case.kn else []) + (
        ["dif"] if case.dif else [])
    stored = lambda x: R.bits(x) if abs(x) <= R.FLT_MAX else x  # noqa: E731
    return (tuple(stored(c) for c in cond[: 3 if case.kn else 2]),
            tuple(stored(res[k]) for k in keys), regime, caption)


def gas_field(g):
    kind, v = g.mol
    mol = "n:" + repr(v) if kind == "num" else "t:" + v
    return "|".join([g.name, mol] + ["%08x" % R.bits(x) for x in (g.sigma, g.epsk, g.t0, g.mu0, g.d)])


def row(c):
    out = c.run()
    head = [c.name, "1" if c.cli else "0", str(c.up), str(c.ut), str(int(c.kn)), str(int(c.vis)),
            str(int(c.dif))] + list(c.texts) + [gas_field(c.gases[0]),
                                                 "same" if c.b == 0 else gas_field(c.gases[1])]
    if out[0] == "fail":
        return head + ["fail", out[1], out[2], out[3], str(out[4])]
    _, cond, res, regime, caption = out
    keys = ["path", "mft", "mspd", "colfrq", "kn", "vis", "dif"]
    hexes = ["%08x" % R.bits(res[k]) if res[k] is not None else "-" for k in keys]
    shown = [R.format_result(res[k]) if res[k] is not None else "-" for k in keys]
    cap = R.REGIME[regime] if regime else R.REGIME_NONE
    return head + ["ok"] + ["%08x" % R.bits(x) for x in cond] + hexes + shown + [cap, caption or "-"]


def f32_text(x):
    return "%.9g" % x


def next_up(x):
    return R.from_bits(R.bits(x) + 1) if x > 0 else R.from_bits(R.bits(x) - 1)


def next_down(x):
    return R.from_bits(R.bits(x) - 1) if x > 0 else R.from_bits(R.bits(x) + 1)


def model_cases():
    cs = []
    base = ["1", "300", "0.01"]
    for g in (N2, HE, AIR, ALL, SIGMA_REF, EPS_HS, T0_HS):
        for t in ("300", "77.5", "1200", "0.0001", "1e6"):
            cs.append(Case("model %s T=%s" % (g.name, t), [g], 0, ["1", t, "0.01"], up=1,
                           kn=True, dif=True))
    for ga in (N2, HE, AIR):
        for gb in (N2, HE, AIR, ALL, EPS_HS):
            cs.append(Case("mutual %s with %s" % (ga.name, gb.name), [ga, gb], 1, base, up=1,
                           kn=True, dif=True))
    twin = R.Gas("N2 twin", ("num", 28.0), 3.8, 70.0)
    cs.append(Case("identical rows give mutual diffusion", [N2, twin], 1, base, up=1, dif=True))
    cs.append(Case("two rows of one name give mutual diffusion", [N2, R.Gas("N2", ("num", 4.0), d=2.6)],
                   1, base, up=1, dif=True))
    for g, note in ((R.Gas("neg sigma", ("num", 28.0), -3.8, 70.0), "negative sigma is present"),
                    (R.Gas("tiny epsk", ("num", 28.0), 3.8, 1e-30), "tiny epsilon/k is present"),
                    (R.Gas("neg d", ("num", 4.0), d=-2.6), "negative d is present"),
                    (R.Gas("tiny t0", ("num", 4.0), t0=1e-30, mu0=1e-20), "tiny T0 is present")):
        cs.append(Case(note, [g], 0, base, kn=True, dif=True))
    for up in range(3):
        for ut in range(2):
            for p in ("1", "0.5", "760", "1e-3"):
                cs.append(Case("units %d %d P=%s" % (up, ut, p), [N2, HE], 1, [p, "25", "1e-3"],
                               up=up, ut=ut, kn=True, dif=True))
    for kn in (False, True):
        for vis in (False, True):
            for dif in (False, True):
                cs.append(Case("items kn=%d vis=%d dif=%d" % (kn, vis, dif), [N2], 0,
                               ["1", "300", "0.01"], up=1, kn=kn, vis=vis, dif=dif))
    cs.append(Case("knudsen off: the length text is not read", [N2], 0, ["1", "300", "abc"]))
    cs.append(Case("gas B without data without diffusion", [N2, NONE], 1, base, dif=False))
    cs += text_mass_cases(base)
    return cs


def text_mass_cases(base):
    """Molar masses held as texts, chosen so that taking one as a float would show."""
    cs = []
    masses = ["28", " 28.0134 ", "２８．０１３４"] + ["%.4f" % (2 + 0.37 * i) for i in range(200)]
    kept = {"a": 0, "b": 0}
    for text in masses:
        as_float = ("num", R.f32(float(R.number_of_text(text))))
        for side in ("a", "b"):
            def gases(mol):
                if side == "a":
                    return [R.Gas("t", mol, 3.8, 70.0), HE]
                return [N2, R.Gas("t", mol, d=3.0)]
            c = Case("molar mass of %s held as the numeric text %r" % (side.upper(), text),
                     gases(("text", text)), 1, base, dif=True)
            shows = seen(c.run(), c) != seen(Case("", gases(as_float), 1, base, dif=True).run(), c)
            if text in masses[:3] or (shows and kept[side] < 2):
                kept[side] += shows
                cs.append(c)
    return cs


def check_cases():
    cs = []
    inputs = [("", "300", ""), (" ", "300", ""), ("abc", "300", ""), ("1x", "300", ""),
              ("1e", "300", ""), ("1", "", ""), ("1", " ", ""), ("1", "K", ""),
              ("1", "300", ""), ("1", "300", " "), ("1", "300", "m"), ("", "abc", "abc"),
              ("1e39", "300", "1"), ("-1e39", "300", "1"), ("1", "1e39", "1"), ("1", "300", "1e39"),
              ("abc", "1e39", "1"), ("0", "", "1"), ("1", "-1", "1"), ("1", "300", "0"),
              (" 1 ", " 300 ", " 0.01 "), ("+1", "+300", "+.01"), ("1.", "3e2", "1E-2"),
              ("１", "３００", "０．０１"), ("1e-50", "300", "1"), ("1", "300", "1e-50")]
    for p, t, l in inputs:
        cs.append(Case("input %r %r %r" % (p, t, l), [N2], 0, [p, t, l], kn=True))
    for p, t in (("1", "1e39"), ("abc", "300"), ("1", "abc")):
        cs.append(Case("knudsen off %r %r" % (p, t), [N2], 0, [p, t, "junk"]))
    # Every range end as a 32-bit float, in the unit as entered.
    ends = {0: (R.f32(1e-6), R.f32(1e6)), 2: (R.f32(1e-9), R.f32(1e6))}
    for box, (lo, hi) in ends.items():
        for v in (next_down(lo), lo, next_up(lo), next_down(hi), hi, next_up(hi)):
            for up in (range(3) if box == 0 else [0]):
                texts = ["1", "300", "0.01"]
                texts[box] = f32_text(v)
                cs.append(Case("range box %d %s unit %d" % (box, texts[box], up), [N2], 0, texts,
                               up=up, kn=True))
    for ut in range(2):
        lo = R.f32(0.0001 - R.f32(R.TMP_OFFSET[ut]))
        for v in (next_down(lo), lo, next_up(lo), next_down(R.f32(1e6)), R.f32(1e6),
                  next_up(R.f32(1e6))):
            cs.append(Case("range T %s unit %d" % (f32_text(v), ut), [N2], 0,
                           ["1", f32_text(v), "0.01"], ut=ut, kn=True))
    for p in ("1e-6", "9.9e-7", "1000000", "1000000.01", "1000000.1", "1e6", "0.000001"):
        for up in range(3):
            cs.append(Case("pressure %s unit %d" % (p, up), [N2], 0, [p, "300"], up=up))
    for t, ut in (("0.0001", 0), ("0", 0), ("-10", 0), ("-10", 1), ("-273.1499", 1),
                  ("-273.15", 1), ("-273.14999", 1), ("-273.149", 1), ("1000000", 1)):
        cs.append(Case("temperature %s unit %d" % (t, ut), [N2], 0, ["1", t], ut=ut))
    for l in ("1e-9", "9.99e-10", "0", "1e6", "1000000.1", "-1"):
        cs.append(Case("length %s" % l, [N2], 0, ["1", "300", l], kn=True))
    for up, ut in ((3, 0), (-1, 0), (0, 2), (0, -1), (3, 2)):
        cs.append(Case("unit index %d %d" % (up, ut), [N2], 0, ["1", "300"], up=up, ut=ut,
                       cli=False))
    cs.append(Case("unit index with an input error", [N2], 0, ["", "300"], up=3, cli=False))
    cs.append(Case("unit index with a temperature error", [N2], 0, ["1", ""], up=3, cli=False))
    cs.append(Case("unit index with a length error", [N2], 0, ["1", "300", "0"], up=-1, kn=True,
                   cli=False))
    return cs


def failure_cases():
    cs = []
    base = ["1", "300", "0.01"]
    txt = lambda name, mol, **kw: R.Gas(name, ("text", mol), **kw)  # noqa: E731
    rows = [
        ("no data for A", [NONE], 0, True),
        ("no data for A, mu0 only", [MU0_ONLY], 0, True),
        ("no data for B", [N2, NONE], 1, True),
        ("no data for B as the same index is A", [NONE], 0, True),
        ("molar mass text for A", [txt("a", "abc", sigma=3.8, epsk=70.0)], 0, False),
        ("molar mass text for B (LJ)", [N2, txt("b", "abc", sigma=3.8, epsk=70.0)], 1, True),
        ("molar mass text for B (HS)", [N2, txt("b", "abc", d=2.6)], 1, True),
        ("molar mass text for B without data", [N2, txt("b", "abc")], 1, True),
        ("molar mass text for B without diffusion", [N2, txt("b", "abc")], 1, False),
        ("molar mass 0 for A", [R.Gas("z", ("num", 0.0), 3.8, 70.0)], 0, False),
        ("molar mass 0 for A without data", [R.Gas("z", ("num", 0.0))], 0, False),
        ("molar mass 0 for B (HS)", [N2, R.Gas("z", ("num", 0.0), d=2.6)], 1, True),
        ("M_A + M_B = 0", [N2, R.Gas("m", ("num", -28.0), d=2.6)], 1, True),
        ("negative molar mass for A", [R.Gas("m", ("num", -28.0), 3.8, 70.0)], 0, False),
        ("negative molar mass for A (HS)", [R.Gas("m", ("num", -4.0), d=2.6)], 0, False),
        ("negative epsilon/k", [R.Gas("e", ("num", 28.0), 3.8, -70.0)], 0, False),
        ("negative T0", [R.Gas("t", ("num", 28.0), t0=-300.0, mu0=1.8e-5)], 0, False),
        ("negative mu0", [R.Gas("u", ("num", 28.0), t0=300.0, mu0=-1.8e-5)], 0, False),
        ("tiny d overflows mu", [R.Gas("d", ("num", 4.0), d=1e-30)], 0, False),
        ("d below one float after scaling", [R.Gas("d", ("num", 4.0), d=1e-38)], 0, False),
        ("tiny d for B overflows D", [N2, R.Gas("d", ("num", 4.0), d=1e-30)], 1, True),
        ("huge molar mass", [R.Gas("h", ("num", 1e300), 3.8, 70.0)], 0, False),
        ("tiny mu0 overflows q", [R.Gas("u", ("num", 28.0), t0=300.0, mu0=1e-45)], 0, False),
    ]
    for name, gases, b, dif in rows:
        cs.append(Case(name, gases, b, base, kn=True, dif=dif))
    return cs


def knudsen_cases():
    cs = []
    for bound in (0.01, 0.1, 10.0):
        target = R.f32(bound)
        for want in (next_down(target), target, next_up(target)):
            found = None
            for p in ("1", "2", "3", "5", "7", "11", "13"):
                # L near lambda / Kn so that the rounded quotient hits the wanted float.
                lam = Case("", [N2], 0, [p, "300"], up=1).run()[2]["path"]
                l = R.f32(lam / want)
                for step in range(-8, 9):
                    cand = R.from_bits(R.bits(l) + step)
                    if R.f32(lam / cand) == want:
                        found = (p, cand)
                        break
                if found:
                    break
            if not found:
                raise SystemExit("no length gives Kn %r" % want)
            p, cand = found
            cs.append(Case("Kn %s L=%s" % (f32_text(want), f32_text(cand)), [N2], 0,
                           [p, "300", f32_text(cand)], up=1, kn=True))
    return cs


def via_double_cases():
    """Texts that land on another float when taken through a double first."""
    cs = []
    from fractions import Fraction
    for box, x in ((0, 1.0), (0, 4.0), (1, 300.0), (2, 0.5)):
        up = R.from_bits(R.bits(x) + 1)
        if R.bits(x) % 2:
            x, up = up, R.from_bits(R.bits(up) + 1)
        mid = (Fraction(x) + Fraction(up)) / 2
        text = str(mid.numerator * 10 ** 40 // mid.denominator)
        text = text[: len(text) - 40] + "." + text[len(text) - 40:] + "001"
        texts = ["1", "300", "0.01"]
        texts[box] = text
        cs.append(Case("text straight to float, box %d" % box, [N2], 0, texts, kn=True))
    return cs


def random_gas(rng, name):
    m = rng.choice(["lj", "ref", "hs"])
    mol = ("num", rng.choice([rng.uniform(2, 300), float(rng.randint(2, 300))]))
    if m == "lj":
        return R.Gas(name, mol, rng.uniform(2, 6), rng.uniform(10, 600))
    if m == "ref":
        return R.Gas(name, mol, t0=rng.uniform(100, 600), mu0=rng.uniform(5e-6, 5e-5))
    return R.Gas(name, mol, d=rng.uniform(2, 6))


def random_case(rng, i):
    gases = [random_gas(rng, "A"), random_gas(rng, "B")]
    b = rng.choice([0, 1])
    p = "%.6g" % 10 ** rng.uniform(-5, 5)
    t = "%.5g" % rng.uniform(20, 2000)
    l = "%.4g" % 10 ** rng.uniform(-8, 1)
    return Case("search %d" % i, gases, b, [p, t, l], up=rng.randrange(3), ut=rng.randrange(2),
                kn=True, dif=True)


def differs(c, knob):
    try:
        return seen(c.run(R.Knobs([knob])), c) != seen(c.run(), c)
    except R.Failure:
        return True


def search_cases(cases):
    """For every knob, keep table cases until at least two show it."""
    rng = random.Random(11)
    added = []
    for knob in KNOBS:
        have = sum(differs(c, knob) for c in cases + added)
        tries = 0
        while have < 2 and tries < 4000:
            c = random_case(rng, len(added))
            tries += 1
            if c.run()[0] == "ok" and differs(c, knob):
                c.name = "shows %s" % knob
                added.append(c)
                have += 1
    return added


def format_cases():
    from fractions import Fraction
    vals = [0.0, -0.0, 1.0, -1.0, 100005.0, 100015.0, 1.03125, -1.03125, 99999.5, 9.99995,
            123456.0, 1234.5625, 4.9794e-05, 9565095.0, R.FLT_MAX, R.from_bits(1),
            R.from_bits(0x00800000), 1e-10, 1e10, 1e38, 1e-38, 0.5, 2.0 ** -20]
    for tie in ("1.23455", "9.99995", "1.00005", "4.97945", "2.00015", "6.02215e23",
                "1.38065e-23", "3.14165", "5.55555e-5"):
        v = R.fraction_to_f32(Fraction(tie))
        vals += [v, next_down(v), next_up(v)]
    for x in (100005.0, 1.03125, 1234.5625, 99999.5):
        vals += [next_down(x), next_up(x)]
    out, seen_bits = [], set()
    for v in vals:
        for x in (v, R.f32(v)):
            b = R.bits(x)
            if b not in seen_bits:
                seen_bits.add(b)
                out.append("%08x\t%s" % (b, R.format_result(R.from_bits(b))))
    return out


def main():
    cases = model_cases() + check_cases() + failure_cases() + knudsen_cases() + via_double_cases()
    cases += search_cases(cases)
    header = ("name\tcli\tunit_prs\tunit_tmp\tknudsen\tviscosity\tdiffusion\tpressure\t"
              "temperature\tlength\tgas_a\tgas_b\toutcome\t...")
    with open(os.path.join(HERE, "calc_cases.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write(header + "\n")
        for c in cases:
            f.write("\t".join(row(c)) + "\n")
    with open(os.path.join(HERE, "format_cases.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("bits\tdisplay\n" + "\n".join(format_cases()) + "\n")
    print("%d calculation cases, written to %s" % (len(cases), HERE))
    if "--coverage" in sys.argv:
        for knob in KNOBS:
            print("%-26s %d" % (knob, sum(differs(c, knob) for c in cases)))


if __name__ == "__main__":
    main()
