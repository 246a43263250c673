#!/usr/bin/env python3
"""Fits the Lennard-Jones sigma and epsilon/k of each shipped gas to reference viscosities.

    python3 data/fit/fit_lj.py VISCOSITY_GRID.csv [data/gasprop.csv] [--write]

VISCOSITY_GRID.csv holds the zero-density reference viscosities (columns gas, T_K, mu_Pas,
valid, source). The fit compares the calculator's own Lennard-Jones viscosity
(lj_viscosity.py) with the valid reference rows over 200-1000 K (water vapour 273-600 K, the
range in which a nonpolar potential can follow it).

Most calculations are made near room temperature, so the rows of 250-350 K (273-350 K for the
polar H2O and NH3) weigh more than the rest: the fit minimises the larger of two shares, the
largest deviation over the room rows divided by its goal (0.3 %; 0.5 % for H2O and NH3) and
the largest over the whole range divided by its goal (3 %), so that a room row counts ten
times (six times for H2O and NH3) as much as a row outside. The room deviation is held within
its goal less 0.02 % (left for the reference's five digits and the temperatures between the
grid points); where that costs the range its goal, the room constraint wins and the range
deviation is the smallest the constraint allows. Sigma only scales the viscosity, so for each
epsilon/k the best sigma follows in closed form and epsilon/k is searched on a log scale, then
in ever finer steps. Then sigma is rounded to 0.001 angstrom and epsilon/k to the decimals the
database shows, and the best rounded pair is taken from a neighbourhood of the unrounded
optimum, every pair evaluated through the calculator's rounding. D2 takes the parameters of H2
(the same potential).

Prints one line per gas: the new pair, its deviation at 300 K, its largest deviations over the
room rows and over the range, and the old pair's. With --write the new sigma and epsilon/k
replace the old ones in gasprop.csv; every other item is kept as it is.
"""

import csv
import math
import sys

from lj_viscosity import mu_lj

RANGES = {"H2O": (273.0, 600.0)}
DEFAULT_RANGE = (200.0, 1000.0)
POLAR = ("H2O", "NH3")
ROOM = {"polar": (273.0, 350.0), "nonpolar": (250.0, 350.0)}
ROOM_GOAL = {"polar": 0.005, "nonpolar": 0.003}
RANGE_GOAL = 0.03
MARGIN = 0.0002  # kept free below the room goal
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


def kind(key):
    return "polar" if key in POLAR else "nonpolar"


def room_range(key):
    return ROOM[kind(key)]


def room_goal(key):
    return ROOM_GOAL[kind(key)]


def read_db(path):
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\r\n")
    return lines


def deviations(molar_mass, sigma, epsk, points):
    """Relative deviations of the model from the points, signed, in the points' order."""
    return [mu_lj(molar_mass, sigma, epsk, t) / mu - 1.0 for t, mu in points]


def summary(molar_mass, sigma, epsk, points, key):
    """The deviation at 300 K, the largest over the room rows and the largest over the range,
    each as (signed deviation, temperature)."""
    lo, hi = room_range(key)
    devs = list(zip(deviations(molar_mass, sigma, epsk, points), (t for t, _ in points)))
    room = [d for d in devs if lo <= d[1] <= hi]
    return ([d for d in devs if d[1] == 300.0][0], max(room, key=lambda d: abs(d[0])),
            max(devs, key=lambda d: abs(d[0])))


def scores(room_dev, range_dev, goal):
    """What the fit minimises: with the room deviation inside its limit, the larger share of
    the two goals; a pair outside the limit ranks behind every pair inside it."""
    if room_dev <= goal - MARGIN:
        return (0, max(room_dev / goal, range_dev / RANGE_GOAL))
    return (1, room_dev)


def best_scale(q, in_room, goal):
    """For one epsilon/k: q are model/reference ratios at sigma = 1 angstrom, in_room marks the
    room rows. sigma only scales the viscosity (as 1/sigma^2), and each share is a largest of
    lines in the scale s = 1/sigma^2, so the best s is where two of those lines cross or at an
    end of the interval the room limit leaves."""
    qr = [x for x, r in zip(q, in_room) if r]
    lo_r, hi_r = min(qr), max(qr)
    lo_a, hi_a = min(q), max(q)

    def score(s):
        room = max(abs(s * lo_r - 1), abs(s * hi_r - 1))
        rng = max(abs(s * lo_a - 1), abs(s * hi_a - 1))
        return scores(room, rng, goal)

    limit = goal - MARGIN
    candidates = [2.0 / (lo_r + hi_r), 2.0 / (lo_a + hi_a), (1 - limit) / lo_r,
                  (1 + limit) / hi_r]
    # A rising line (s * hi - 1) / g meets a falling one (1 - s * lo) / h.
    for hi, g in ((hi_r, goal), (hi_a, RANGE_GOAL)):
        for lo, h in ((lo_r, goal), (lo_a, RANGE_GOAL)):
            candidates.append((1 / g + 1 / h) / (hi / g + lo / h))
    return min(candidates, key=score), score


def unrounded_fit(molar_mass, points, key):
    lo, hi = room_range(key)
    in_room = [lo <= t <= hi for t, _ in points]
    goal = room_goal(key)

    def at(epsk):
        q = [mu_lj(molar_mass, 1.0, epsk, t) / mu for t, mu in points]
        s, score = best_scale(q, in_room, goal)
        return score(s), 1.0 / math.sqrt(s)

    # Epsilon/k from 5 to 1500 K on a log scale, then ever finer steps around the best.
    epsk = min((5.0 * 1.01**j for j in range(574)), key=lambda e: at(e)[0])
    step = epsk * 0.01
    for _ in range(4):
        epsk = min((epsk + step * k / 10 for k in range(-10, 11)), key=lambda e: at(e)[0])
        step /= 10
    return at(epsk)[1], epsk


def fit(molar_mass, points, key, epsk_decimals):
    sigma, epsk = unrounded_fit(molar_mass, points, key)
    lo, hi = room_range(key)
    goal = room_goal(key)

    def objective(pair):
        devs = deviations(molar_mass, pair[0], pair[1], points)
        room = max(abs(d) for d, (t, _) in zip(devs, points) if lo <= t <= hi)
        return scores(room, max(abs(d) for d in devs), goal)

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


def pct(d):
    return f"{100 * d[0]:+6.2f} % ({d[1]:4.0f})"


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
            fitted[key] = (fit(float(items[1]), grid[key], key, dec), dec)
    print("gas    sigma   eps/k   300 K       room: largest       range: largest"
          "      (old sigma  eps/k   300 K  room  range)")
    for key, items in rows:
        src = SAME_POTENTIAL.get(key, key)
        (s, e), dec = fitted[src]
        points = grid.get(key, [])
        m = float(items[1])
        if points:
            new = summary(m, s, e, points, key)
            old = summary(m, float(items[2]), float(items[3]), points, key)
            print(f"{key:5s} {s:6.3f} {fmt(e, dec):>7s}   {100 * new[0][0]:+6.2f} %   "
                  f"{pct(new[1])}   {pct(new[2])}      ({items[2]:>6s} {items[3]:>6s} "
                  + " ".join(f"{100 * d[0]:+5.2f}" for d in old) + ")")
        else:
            print(f"{key:5s} {s:6.3f} {fmt(e, dec):>7s}   (parameters of {src})")
        items[2], items[3] = f"{s:.3f}", fmt(e, dec)
        out.append(",".join(items))
    if write:
        with open(db_path, "w", encoding="utf-8", newline="") as f:
            f.write("\r\n".join(out) + "\r\n")


if __name__ == "__main__":
    main(sys.argv)
