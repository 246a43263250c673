"""An independent model of Velmora's arithmetic, written from the formulas and rules alone.

Every stored value is a 32-bit float: `f32` rounds a double to the nearest one. Arithmetic is
done in Python floats (IEEE doubles, the platform libm for sqrt, exp and pow) and rounded to 32
bits exactly where the system rounds. Texts become floats through exact rational arithmetic,
never through a double. `Knobs` switch single rounding points, constant precisions and the
conversion path off, so that the table generator can look for cases where each one shows.
"""

import math
import struct
from fractions import Fraction

# The system's own texts.
TITLE_ERROR = "エラー"
TITLE_INPUT = "入力エラー"
TITLE_READ = "リードエラー"
OUT_OF_RANGE = "範囲を越えています。"
ENTER_VALUE = "値を入力してください。"
ENTER_NUMBER = "数値を入力してください。"
NO_MOLECULAR_DATA = "データベース'gasprop.csv'に分子データが登録されていません。"
DIVISION_BY_ZERO = "0 で除算しました。"
OVERFLOW = "オーバーフローしました。"
ROOT_OF_NEGATIVE = "負の数の平方根は計算できません。"
POWER_OF_NEGATIVE = "負の数の非整数乗は計算できません。"
INDEX_OUT_OF_RANGE = "インデックスが有効範囲にありません。"
MOLAR_MASS_NOT_NUMBER = "分子量が数値ではありません。"

REGIME_NONE = "流れの領域 -"
REGIME = {
    "continuum": "流れの領域 - 連続流",
    "slip": "流れの領域 - 滑り流",
    "transition": "流れの領域 - 遷移流",
    "free": "流れの領域 - 自由分子流",
}
SELF_DIFFUSION = "自己拡散係数："
MUTUAL_DIFFUSION = "相互拡散係数："


class Failure(Exception):
    """An arithmetic or lookup failure, shown under エラー with its description."""

    def __init__(self, description):
        super().__init__(description)
        self.description = description


class NoData(Exception):
    """The failure no molecular data."""


def f32(x):
    """The nearest 32-bit float of a double, as a double; beyond the float range: overflow."""
    if math.isnan(x) or math.isinf(x):
        raise Failure(OVERFLOW)
    try:
        return struct.unpack("<f", struct.pack("<f", x))[0]
    except OverflowError:
        raise Failure(OVERFLOW) from None


def bits(x):
    return struct.unpack("<I", struct.pack("<f", x))[0]


def from_bits(b):
    return struct.unpack("<f", struct.pack("<I", b))[0]


FLT_MAX = from_bits(0x7F7FFFFF)


def fraction_to_f32(q):
    """Exact rational to the nearest 32-bit float, ties to even; None beyond the float range."""
    if q == 0:
        return 0.0
    sign = -1.0 if q < 0 else 1.0
    a = abs(q)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    while Fraction(2) ** (e + 1) <= a:
        e += 1
    quantum_exp = max(e, -126) - 23
    scaled = a / (Fraction(2) ** quantum_exp)
    n = scaled.numerator // scaled.denominator
    rest = scaled - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2 == 1):
        n += 1
    value = Fraction(n) * Fraction(2) ** quantum_exp
    if value > Fraction(FLT_MAX):
        return None
    return sign * float(value)


FULL_WIDTH = {chr(0xFF10 + i): str(i) for i in range(10)}
FULL_WIDTH.update({"＋": "+", "－": "-", "．": ".", "Ｅ": "E", "ｅ": "e", "\u3000": " "})


def number_of_text(text):
    """The exact value of a numeric text, or None: blanks, a sign, digits with an optional
    point, an optional exponent, blanks. Full-width forms count as their ASCII ones."""
    t = "".join(FULL_WIDTH.get(c, c) for c in text).strip(" \t")
    i = 0
    sign = 1
    if i < len(t) and t[i] in "+-":
        sign = -1 if t[i] == "-" else 1
        i += 1
    digits = ""
    frac = ""
    while i < len(t) and t[i].isdigit() and t[i].isascii():
        digits += t[i]
        i += 1
    if i < len(t) and t[i] == ".":
        i += 1
        while i < len(t) and t[i].isdigit() and t[i].isascii():
            frac += t[i]
            i += 1
    if not digits and not frac:
        return None
    exp = 0
    if i < len(t) and t[i] in "eE":
        i += 1
        esign = 1
        if i < len(t) and t[i] in "+-":
            esign = -1 if t[i] == "-" else 1
            i += 1
        ed = ""
        while i < len(t) and t[i].isdigit() and t[i].isascii():
            ed += t[i]
            i += 1
        if not ed:
            return None
        exp = esign * int(ed)
    if i != len(t):
        return None
    mant = Fraction(int(digits + frac or "0"), 10 ** len(frac))
    return sign * mant * Fraction(10) ** exp


class Knobs:
    """What the model leaves out: rounding points ("round:NAME"), 32-bit constants taken at
    double precision ("double:NAME") and the conversion path ("text-via-double")."""

    def __init__(self, off=()):
        self.off = set(off)

    def r(self, name, x):
        if "round:" + name in self.off:
            if math.isinf(x) or math.isnan(x):
                raise Failure(OVERFLOW)
            return x
        return f32(x)

    def c(self, name, decimal):
        return decimal if "double:" + name in self.off else f32(decimal)


def text_to_f32(text, knobs):
    """A numeric text as the nearest 32-bit float; None when not numeric; overflow failure."""
    q = number_of_text(text)
    if q is None:
        return None
    if "text-via-double" in knobs.off:
        try:
            return f32(float(q))
        except OverflowError:
            raise Failure(OVERFLOW) from None
    v = fraction_to_f32(q)
    if v is None:
        raise Failure(OVERFLOW)
    return v


# Guarded double arithmetic.
def div(a, b):
    if b == 0:
        raise Failure(DIVISION_BY_ZERO)
    return fin(a / b)


def fin(x):
    if math.isinf(x) or math.isnan(x):
        raise Failure(OVERFLOW)
    return x


def mul(a, b):
    return fin(a * b)


def sqrt(x):
    if x < 0:
        raise Failure(ROOT_OF_NEGATIVE)
    return math.sqrt(x)


def exp(x):
    try:
        return fin(math.exp(x))
    except OverflowError:
        raise Failure(OVERFLOW) from None


def power(a, b):
    if a < 0 and b != int(b):
        raise Failure(POWER_OF_NEGATIVE)
    if a == 0 and b < 0:
        raise Failure(DIVISION_BY_ZERO)
    try:
        return fin(math.pow(a, b))
    except OverflowError:
        raise Failure(OVERFLOW) from None


PRS_FACTOR = [1.0, 133.322, 101325.0]
TMP_OFFSET = [0.0, 273.15]


def check_cndt(texts, enabled, unit_tmp, knobs):
    """None when accepted, else (title, message, box)."""
    if not 0 <= unit_tmp < len(TMP_OFFSET):
        return (TITLE_ERROR, INDEX_OUT_OF_RANGE, 0)
    offset = knobs.c("tmp-offset", TMP_OFFSET[unit_tmp])
    t_low = 0.0001 - offset
    if "round:t-low" not in knobs.off:
        t_low = f32(t_low)
    bounds = [
        (knobs.c("p-low", 1e-6), knobs.c("p-high", 1e6)),
        (t_low, knobs.c("t-high", 1e6)),
        (knobs.c("l-low", 1e-9), knobs.c("l-high", 1e6)),
    ]
    order = [1, 0, 2] if "swap-check-order" in knobs.off else [0, 1, 2]
    for box in order:
        if not enabled[box]:
            continue
        text = texts[box]
        try:
            v = text_to_f32(text, knobs)
        except Failure as f:
            return (TITLE_ERROR, f.description, box)
        if v is not None:
            low, high = bounds[box]
            if v < low or v > high:
                return (TITLE_INPUT, OUT_OF_RANGE, box)
        else:
            return (TITLE_INPUT, ENTER_VALUE if text == "" else ENTER_NUMBER, box)
    return None


def to_condition(texts, unit_prs, unit_tmp, kn_on, knobs):
    """(P, T, L) in SI as 32-bit floats; a unit outside its table is a failure."""
    if not 0 <= unit_prs < len(PRS_FACTOR):
        raise Failure(INDEX_OUT_OF_RANGE)
    if not 0 <= unit_tmp < len(TMP_OFFSET):
        raise Failure(INDEX_OUT_OF_RANGE)
    p = knobs.r("P", text_to_f32(texts[0], knobs) * knobs.c("prs-factor", PRS_FACTOR[unit_prs]))
    t = knobs.r("T", text_to_f32(texts[1], knobs) + knobs.c("tmp-offset", TMP_OFFSET[unit_tmp]))
    length = text_to_f32(texts[2], knobs) if kn_on else 0.0
    return p, t, length


class Gas:
    """One row of the gas table: molar mass ("num", value) or ("text", str), five floats."""

    def __init__(self, name, mol, sigma=0.0, epsk=0.0, t0=0.0, mu0=0.0, d=0.0):
        self.name = name
        self.mol = mol
        self.sigma, self.epsk, self.t0, self.mu0, self.d = (f32(v) for v in (sigma, epsk, t0, mu0, d))

    def molar_mass(self):
        kind, value = self.mol
        if kind == "num":
            return value
        q = number_of_text(value)
        if q is None:
            raise Failure(MOLAR_MASS_NOT_NUMBER)
        return float(q)

    def model(self):
        if self.sigma != 0 and self.epsk != 0:
            return "lj"
        if self.t0 != 0 and self.mu0 != 0:
            return "ref"
        if self.d != 0:
            return "hs"
        return None


NEUFELD = {"A": 1.16145, "B": 0.14874, "C": 0.52487, "D": 0.77320, "E": 2.16178, "F": 2.43787}


def calc_vis_lj(gas, T, knobs):
    k = {name: knobs.c("neufeld-" + name, v) for name, v in NEUFELD.items()}
    ts = div(T, gas.epsk)
    omega = (
        mul(k["A"], power(ts, -k["B"]))
        + mul(k["C"], exp(mul(-k["D"], ts)))
        + mul(k["E"], exp(mul(-k["F"], ts)))
    )
    omega = knobs.r("omega", fin(omega))
    cee = f32(2.669e-6) if "float:chapman-enskog" in knobs.off else 2.669e-6
    M = gas.molar_mass()
    return knobs.r("mu-lj", div(mul(cee, sqrt(mul(M, T))), mul(mul(gas.sigma, gas.sigma), omega)))


def mass_factor(M, T, knobs):
    """sqrt(0.001 M k T) / sqrt(pi N_A)."""
    g = knobs.c("gram-hs", 0.001)
    k = knobs.c("k-hs", 1.380658e-23)
    pna = knobs.c("pi-na", 1.89191e24)
    return sqrt(mul(mul(mul(g, M), k), T)), sqrt(pna)


def equivalent_diameter(gas, mu, T, knobs):
    num, den = mass_factor(gas.molar_mass(), T, knobs)
    q = knobs.r("q", div(mul(div(5.0, mul(16.0, mu)), num), den))
    return knobs.r("d-eff", sqrt(q))


def calc_vis_dia(gas, T, want_viscosity, knobs):
    """(mu, d_eff); raises NoData or Failure."""
    m = gas.model()
    if m == "lj":
        mu = calc_vis_lj(gas, T, knobs)
        return mu, equivalent_diameter(gas, mu, T, knobs)
    if m == "ref":
        mu = knobs.r("mu-ref", mul(gas.mu0, sqrt(div(T, gas.t0))))
        return mu, equivalent_diameter(gas, mu, T, knobs)
    if m == "hs":
        d_eff = knobs.r("d-hs", mul(gas.d, knobs.c("angstrom", 1e-10)))
        if not want_viscosity:
            return 0.0, d_eff
        num, den = mass_factor(gas.molar_mass(), T, knobs)
        mu = knobs.r("mu-hs", div(mul(div(5.0, mul(mul(16.0, d_eff), d_eff)), num), den))
        return mu, d_eff
    raise NoData()


def regime_of(kn, knobs):
    b1, b2, b3 = (knobs.c("regime-" + n, v) for n, v in (("1", 0.01), ("2", 0.1), ("3", 10.0)))
    if ("le:regime-1" in knobs.off and kn <= b1) or ("le:regime-1" not in knobs.off and kn < b1):
        return "continuum"
    if ("le:regime-2" in knobs.off and kn <= b2) or ("le:regime-2" not in knobs.off and kn < b2):
        return "slip"
    if ("gt:regime-3" in knobs.off and kn > b3) or ("gt:regime-3" not in knobs.off and kn >= b3):
        return "free"
    return "transition"


def calc_rslt(gases, a, b, P, T, L, kn_on, dif_on, knobs):
    """A dict of the seven results (None for one not computed) and the regime."""
    ga = gases[a]
    MA = ga.molar_mass()
    gram = knobs.c("gram", 0.001)
    Rs = knobs.r("Rs", div(knobs.c("R", 8.314511), mul(gram, MA)))
    mu, dA = calc_vis_dia(ga, T, True, knobs)
    pi = knobs.c("pi", 3.1415927)
    half_pi = math.pi / 2 if "double:half-pi" in knobs.off else pi / 2
    lam = knobs.r("lambda", div(mul(mu, sqrt(mul(mul(Rs, half_pi), T))), P))
    c = knobs.r("c", sqrt(div(mul(mul(Rs, 8.0), T), pi)))
    tau = knobs.r("tau", div(lam, c))
    nu = knobs.r("nu", div(1.0, tau))
    res = {"path": lam, "mft": tau, "mspd": c, "colfrq": nu, "kn": None, "vis": mu, "dif": None}
    regime = None
    if kn_on:
        res["kn"] = knobs.r("kn", div(lam, L))
        regime = regime_of(res["kn"], knobs)
    if dif_on:
        if a == b:
            dAB = dA
            mAB = knobs.r("m-self", mul(mul(0.5, MA), knobs.c("gram-m", 0.001)))
        else:
            gb = gases[b]
            _, dB = calc_vis_dia(gb, T, False, knobs)
            dAB = knobs.r("d-ab", mul(dB + dA, 0.5))
            MB = gb.molar_mass()
            mAB = knobs.r("m-ab", mul(div(mul(MA, MB), MA + MB), knobs.c("gram-m", 0.001)))
        k = knobs.c("k", 1.380658e-23)
        k3 = 3 * k if "three-k" in knobs.off else knobs.c("3k", 4.141974e-23)
        na = knobs.c("na", 6.0221367e23)
        first = div(mul(T, k3), mul(mul(mul(P, 16.0), dAB), dAB))
        res["dif"] = knobs.r(
            "D", div(mul(first, sqrt(mul(mul(mul(2.0, T), k), na))), sqrt(mul(mAB, pi)))
        )
    return res, regime


def format_result(x):
    """The pattern 0.0000E+00 from the exact binary value, a halfway value away from zero."""
    if x == 0:
        return "0.0000E+00"
    v = Fraction(x)
    sign = "-" if v < 0 else ""
    v = abs(v)
    e = 0
    while v >= 10 * Fraction(10) ** e:
        e += 1
    while v < Fraction(10) ** e:
        e -= 1
    scaled = v / Fraction(10) ** (e - 4)
    n = scaled.numerator // scaled.denominator
    if scaled - n >= Fraction(1, 2):
        n += 1
    if n == 100000:
        n = 10000
        e += 1
    return "%s%d.%04dE%s%02d" % (sign, n // 10000, n % 10000, "+" if e >= 0 else "-", abs(e))


def calculate(gases, a, b, texts, unit_prs, unit_tmp, kn_on, dif_on, knobs=None):
    """The whole road of one calculation: ("ok", cond, results, regime, caption) or
    ("fail", stage, title, message, box)."""
    knobs = knobs or Knobs()
    enabled = [True, True, kn_on]
    rejected = check_cndt(texts, enabled, unit_tmp, knobs)
    if rejected:
        return ("fail", "check") + rejected
    try:
        P, T, L = to_condition(texts, unit_prs, unit_tmp, kn_on, knobs)
    except Failure as f:
        return ("fail", "convert", TITLE_ERROR, f.description, -1)
    try:
        res, regime = calc_rslt(gases, a, b, P, T, L, kn_on, dif_on, knobs)
    except NoData:
        return ("fail", "calc", TITLE_READ, NO_MOLECULAR_DATA, -1)
    except Failure as f:
        return ("fail", "calc", TITLE_ERROR, f.description, -1)
    caption = (SELF_DIFFUSION if a == b else MUTUAL_DIFFUSION) if dif_on else ""
    return ("ok", (P, T, L), res, regime, caption)
