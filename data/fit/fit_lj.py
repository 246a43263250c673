#!/usr/bin/env python3
"""Fits the Lennard-Jones sigma and epsilon/k of each shipped gas to reference viscosities.

    python3 data/fit/fit_lj.py VISCOSITY_GRID.csv [data/gasprop.csv] [--write]

VISCOSITY_GRID.csv holds the zero-density reference viscosities (columns gas, T_K, mu_Pas,
valid, source). The fit compares the calculator's own Lennard-Jones viscosity
(lj_viscosity.py) with the valid reference rows over 200-1000 K (water vapour 273-600 K, the
range in which a nonpolar potential can follow it). It minimises the largest relative
deviation over the range while the deviation at 300 K stays within 0.9 %; where no pair keeps
both within 1 % at 300 K and 3 % over the range, it minimises the larger of the two shares of
those goals. Sigma only scales the viscosity, so for each epsilon/k the best sigma follows in
closed form and epsilon/k is searched on a log scale, then in ever finer steps. Then sigma is
rounded to 0.001 angstrom and epsilon/k to the decimals the database shows, and the best
rounded pair is taken from a neighbourhood of the unrounded optimum, every pair evaluated
through the calculator's rounding. D2 takes the parameters of H2 (the same potential).

Prints one line per gas: the new pair, its largest deviation over the range and at 300 K, and
the old pair's largest deviation. With --write the new sigma and epsilon/k replace the old ones
in gasprop.csv; every other item is kept as it is.
"""

import csv
import math
import sys

from lj_viscosity import mu_lj

RANGES = {"H2O": (273.0, 600.0)}
DEFAULT_RANGE = (200.0, 1000.0)
EPSK_DECIMALS = {"He": 2}  # every other gas: one decimal
SAME_POTENTIAL = {"D2": "H2"}  # isotopes share the intermolecular potential


def read_grid(path):
    grid = {}
    with open(path, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            lo, hi = RANGES.get(row["gas"], DEFAULT_RANGE)
            t = float(row["T_K"])
            if row["valid"] == "yes" and lo <= t <= hi:
                grid.setdefault(row["gas"], []).append((t, float(row["mu_Pas"])))
    return grid


def read_db(path):
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\r\n")
    return lines


def max_dev(molar_mass, sigma, epsk, points):
    """Largest relative deviation, signed, of the model from the points."""
    worst = 0.0
    for t, mu in points:
        d = mu_lj(molar_mass, sigma, epsk, t) / mu - 1.0
        if abs(d) > abs(worst):
            worst = d
    return worst


GOAL_300K = 0.01  # within 1 % at 300 K
AT_300K = 0.009  # the same, with room for the reference's own five digits
OVER_RANGE = 0.03  # within 3 % over the range


def scores(devs, dev300):
    """What the fit minimises: the largest deviation over the range while the 300 K deviation
    stays inside its goal; when no pair meets both goals, the larger share of either goal."""
    worst = max(abs(d) for d in devs)
    if abs(dev300) <= AT_300K and worst <= OVER_RANGE:
        return (0, worst)
    return (1, max(worst / OVER_RANGE, abs(dev300) / GOAL_300K))


def best_scale(q, q300):
    """For one epsilon/k: q are model/reference ratios at sigma = 1 angstrom. sigma only scales
    the viscosity (as 1/sigma^2), so the best scale s = 1/sigma^2 is found in closed form."""
    lo, hi = min(q), max(q)
    candidates = [2.0 / (lo + hi), (1 - AT_300K) / q300, (1 + AT_300K) / q300]
    # The normalised objective is best where its two shares meet; try those points too.
    for a in (1.0, -1.0):
        for qq in (lo, hi):
            # a * (s q300 - 1) / GOAL_300K = b * (s qq - 1) / OVER_RANGE
            for b in (1.0, -1.0):
                den = a * q300 / GOAL_300K - b * qq / OVER_RANGE
                if den != 0:
                    s = (a / GOAL_300K - b / OVER_RANGE) / den
                    if s > 0:
                        candidates.append(s)
    return min(candidates, key=lambda s: scores([s * x - 1 for x in q], s * q300 - 1))


def unrounded_fit(molar_mass, points):
    def at(epsk):
        q = [mu_lj(molar_mass, 1.0, epsk, t) / mu for t, mu in points]
        q300 = [mu_lj(molar_mass, 1.0, epsk, t) / mu for t, mu in points if t == 300.0][0]
        s = best_scale(q, q300)
        return scores([s * x - 1 for x in q], s * q300 - 1), 1.0 / math.sqrt(s)

    # Epsilon/k from 5 to 1500 K on a log scale, then ever finer steps around the best.
    epsk = min((5.0 * 1.01**j for j in range(574)), key=lambda e: at(e)[0])
    step = epsk * 0.01
    for _ in range(4):
        epsk = min((epsk + step * k / 10 for k in range(-10, 11)), key=lambda e: at(e)[0])
        step /= 10
    return at(epsk)[1], epsk


def fit(molar_mass, points, epsk_decimals):
    sigma, epsk = unrounded_fit(molar_mass, points)

    def objective(pair):
        devs = [mu_lj(molar_mass, pair[0], pair[1], t) / mu - 1 for t, mu in points]
        dev300 = [d for d, (t, _) in zip(devs, points) if t == 300.0][0]
        return scores(devs, dev300)

    # Rounded pairs around the optimum: the rounding itself moves the deviations.
    ds, de = 0.001, 10.0**-epsk_decimals
    s0, e0 = round(sigma, 3), round(epsk, epsk_decimals)
    candidates = [
        (round(s0 + i * ds, 3), round(e0 + j * de, epsk_decimals))
        for i in range(-4, 5)
        for j in range(-20, 21)
    ]
    return min(candidates, key=objective)


def fmt(v, decimals):
    return f"{v:.{decimals}f}"


def main(argv):
    write = "--write" in argv
    args = [a for a in argv[1:] if a != "--write"]
    grid = read_grid(args[0])
    db_path = args[1] if len(args) > 1 else "data/gasprop.csv"
    lines = read_db(db_path)
    fitted = {}
    out = [lines[0]]
    rows = []
    for line in lines[1:]:
        if not line:
            continue
        items = line.split(",")
        name = items[0]
        key = "Air" if name == "空気" else name
        rows.append((key, items))
    for key, items in rows:
        if key in grid:
            dec = EPSK_DECIMALS.get(key, 1)
            fitted[key] = (fit(float(items[1]), grid[key], dec), dec)
    print("gas    sigma  eps/k   max dev   (old sigma  eps/k  max dev)   dev at 300 K")
    for key, items in rows:
        src = SAME_POTENTIAL.get(key, key)
        (s, e), dec = fitted[src]
        points = grid.get(key, [])
        m = float(items[1])
        if points:
            old = max_dev(m, float(items[2]), float(items[3]), points)
            new = max_dev(m, s, e, points)
            at300 = [mu_lj(m, s, e, t) / mu - 1 for t, mu in points if t == 300.0][0]
            print(
                f"{key:5s} {s:6.3f} {fmt(e, dec):>7s} {100 * new:+7.2f} %"
                f"   ({items[2]:>6s} {items[3]:>6s} {100 * old:+7.2f} %)   {100 * at300:+6.2f} %"
            )
        else:
            print(f"{key:5s} {s:6.3f} {fmt(e, dec):>7s}   (parameters of {src})")
        items[2], items[3] = f"{s:.3f}", fmt(e, dec)
        out.append(",".join(items))
    if write:
        with open(db_path, "w", encoding="utf-8", newline="") as f:
            f.write("\r\n".join(out) + "\r\n")


if __name__ == "__main__":
    main(sys.argv)
