#!/usr/bin/env python3
"""Checks the shipped Lennard-Jones data through velmora-calc against reference viscosities.

    python3 data/fit/check_calc.py VELMORA_CALC VISCOSITY_GRID.csv [data/gasprop.csv]

For every gas with reference data it asks velmora-calc for the viscosity at every valid grid
temperature of the fitted range and at temperatures between the grid points (273.15 K among
them), and checks that the shown value is the one lj_viscosity.py computes. The reference at a
temperature off the grid is the published correlation itself where it is written out below
(for these gases also below the first grid row, down to the fitted range's end); for the other
gases the grid interpolated by a cubic in ln T and ln mu through the four nearest valid points
(the correlations are smooth on that scale, so this adds less than 0.01 %). Prints one line per
gas: the deviation of the shown value at 300 K, the largest over the room rows (250-350 K,
273-350 K for H2O and NH3) and the largest over the whole range, grid and between alike, and
which of the fit's goals (0.3 % over the room rows, 0.5 % for H2O and NH3; 3 % over the range)
the gas misses; exits non-zero when velmora-calc and the script disagree.
"""

import math
import subprocess
import sys

from fit_lj import (DEFAULT_RANGE, POLAR, RANGE_GOAL, RANGES, read_grid, room_goal,
                    room_range)
from lj_viscosity import mu_lj


def lemmon_jacobsen(molar_mass, sigma_nm, epsk):
    """Dilute-gas term of Lemmon and Jacobsen, Int. J. Thermophys. 25 (2004) 21."""
    b = (0.431, -0.4623, 0.08406, 0.005341, -0.00331)

    def mu(t):
        x = math.log(t / epsk)
        omega = math.exp(sum(bi * x**i for i, bi in enumerate(b)))
        return 0.0266958 * math.sqrt(molar_mass * t) / (sigma_nm**2 * omega) * 1e-6

    return mu


def iapws_2008(t):
    """Dilute-gas term of IAPWS 2008 (Huber et al., J. Phys. Chem. Ref. Data 38 (2009) 101)."""
    tr = t / 647.096
    h = (1.67752, 2.20462, 0.6366564, -0.241605)
    return 100.0 * math.sqrt(tr) / sum(hi / tr**i for i, hi in enumerate(h)) * 1e-6


def muzny_2013(t):
    """Dilute-gas term of Muzny, Huber and Kazakov, J. Chem. Eng. Data 58 (2013) 969."""
    a = (2.09630e-1, -4.55274e-1, 1.43602e-1, -3.35325e-2, 2.76981e-3)
    x = math.log(t / 30.41)
    s = math.exp(sum(ai * x**i for i, ai in enumerate(a)))
    return 0.021357 * math.sqrt(2.01588 * t) / (0.297**2 * s) * 1e-6


def laesecke_muzny_2017(t):
    """Dilute-gas term of Laesecke and Muzny, J. Phys. Chem. Ref. Data 46 (2017) 013107."""
    a = (1749.354893188350, -369.069300007128, 5423856.34887691, -2.21283852168356,
         -269503.247933569, 73145.021531826, 5.34368649509278)
    t3 = t ** (1 / 3)
    den = (a[0] + a[1] * t ** (1 / 6) + a[2] * math.exp(a[3] * t3)
           + (a[4] + a[5] * t3) / math.exp(t3) + a[6] * math.sqrt(t))
    return 1.0055 * math.sqrt(t) / den * 1e-3


CORRELATIONS = {
    "N2": lemmon_jacobsen(28.01348, 0.3656, 98.94),
    "Ar": lemmon_jacobsen(39.948, 0.335, 143.2),
    "O2": lemmon_jacobsen(31.9988, 0.3428, 118.5),
    "Air": lemmon_jacobsen(28.9586, 0.36, 103.3),
    "H2O": iapws_2008,
    "H2": muzny_2013,
    "CO2": laesecke_muzny_2017,
}
BETWEEN = (212.5, 237.0, 262.5, 273.15, 287.0, 312.5, 337.0, 437.0, 512.5, 587.0, 650.0, 777.0,
           862.5, 990.0)


def interpolated(points, t):
    """Cubic through the four nearest points in ln T and ln mu, or None near an end."""
    ts = [p[0] for p in points]
    i = max(k for k in range(len(ts)) if ts[k] <= t)
    if i < 1 or i + 2 >= len(ts):
        return None
    xs = [math.log(ts[k]) for k in range(i - 1, i + 3)]
    ys = [math.log(points[k][1]) for k in range(i - 1, i + 3)]
    x = math.log(t)
    y = 0.0
    for j in range(4):
        w = 1.0
        for m in range(4):
            if m != j:
                w *= (x - xs[m]) / (xs[j] - xs[m])
        y += w * ys[j]
    return math.exp(y)


def calc_mu(calc, db, name, t):
    out = subprocess.run([calc, "--db", db, "--gas", name, "--viscosity", "1", repr(t)],
                         capture_output=True, text=True, check=True).stdout
    return out.strip().splitlines()[-1].split(": ")[1]


def largest(devs):
    return max(devs, key=lambda d: abs(d[0]))


def main(argv):
    calc, grid_path = argv[1], argv[2]
    db = argv[3] if len(argv) > 3 else "data/gasprop.csv"
    grid = read_grid(grid_path)
    with open(db, encoding="utf-8", newline="") as f:
        rows = [line.split(",") for line in f.read().split("\r\n")[1:] if line]
    mismatches = 0
    print("gas    300 K     room: largest (at K)        range: largest (at K)      goals")
    for items in rows:
        name = items[0]
        key = "Air" if name == "空気" else name
        if key not in grid:
            continue
        m, sigma, epsk = float(items[1]), float(items[2]), float(items[3])
        points = grid[key]
        lo, hi = points[0][0], points[-1][0]
        if key in CORRELATIONS:
            lo = RANGES.get(key, DEFAULT_RANGE)[0]
        checks = list(points)
        for t in BETWEEN:
            if lo < t < hi:
                ref = CORRELATIONS[key](t) if key in CORRELATIONS else interpolated(points, t)
                if ref is not None:
                    checks.append((t, ref))
        devs = []
        for t, ref in sorted(checks):
            shown = calc_mu(calc, db, name, t)
            if shown != f"{mu_lj(m, sigma, epsk, t):.4E}":
                print(f"  {key} at {t} K: velmora-calc shows {shown}, the script computes "
                      f"{mu_lj(m, sigma, epsk, t):.4E}")
                mismatches += 1
            devs.append((float(shown) / ref - 1.0, t))
        room_lo, room_hi = room_range(key)
        at300 = [d for d, t in devs if t == 300.0][0]
        room = largest([d for d in devs if room_lo <= d[1] <= room_hi])
        whole = largest(devs)
        # A polar gas has no goal over the whole range: its residual there is only stated.
        goals = [("room", room[0], room_goal(key))]
        if key not in POLAR:
            goals.append(("range", whole[0], RANGE_GOAL))
        missed = [f"{what} over {100 * goal:.1f} %" for what, dev, goal in goals
                  if abs(dev) > goal]
        print(f"{key:5s} {100 * at300:+6.2f} %   {room_lo:3.0f}-{room_hi:3.0f} K: "
              f"{100 * room[0]:+6.2f} % ({room[1]:6.2f})   {devs[0][1]:4.0f}-{hi:4.0f} K: "
              f"{100 * whole[0]:+6.2f} % ({whole[1]:6.1f})   "
              + ("met" if not missed else ", ".join(missed)))
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
