#!/usr/bin/env python3
"""Compares two velmora-calc builds over many command lines.

    python3 bench/cli_cmp.py OLD_VELMORA_CALC NEW_VELMORA_CALC [GENERATED_COUNT [SEED]]

The command lines are every golden calculation (as the golden test gives it, and as a report,
boundaries and sweep of the same conditions) and GENERATED_COUNT (default 3000) drawn at random
over the shipped database: gases by name and index, units, items, condition texts (negative,
blank, out of range, not numbers), option order, repeated options and "--". Where the old build
succeeds the new one must print the same bytes with the same exit code; where the old one fails
the new one must fail too and print nothing on standard output. A report's date line is the
clock's, so it is left out of the comparison. Prints every differing case and the totals;
exits 1 when any differed.
"""

import os
import random
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
GOLDEN = os.path.join(ROOT, "tests", "golden", "calc_cases.tsv")
SHIPPED = os.path.join(ROOT, "data", "gasprop.csv")
HEADER = "気体,分子量,σ,ε/k,T0,μ0,d\r\n"


def run(exe, args):
    p = subprocess.run([exe] + args, capture_output=True, timeout=120)
    out = p.stdout
    if "--report" in args and p.returncode == 0:
        lines = out.split(b"\n")
        out = b"\n".join(lines[:1] + lines[2:])  # the date line
    return p.returncode, out, p.stderr


class Compare:
    def __init__(self, old, new):
        self.old, self.new = old, new
        self.cases = self.succeeded = self.differing = 0

    def one(self, args):
        self.cases += 1
        oc, oo, oe = run(self.old, args)
        nc, no, ne = run(self.new, args)
        if oc == 0:
            self.succeeded += 1
            same = nc == 0 and no == oo and ne == oe
        else:
            same = nc != 0 and no == b"" and ne.startswith(b"velmora-calc: ")
        if not same:
            self.differing += 1
            print(f"differs: {args} (exit {oc}, {nc}) new err {ne[:200]!r}")


def f32(hex_bits):
    return "%.9g" % struct.unpack(">f", bytes.fromhex(hex_bits))[0]


def gas_row(field):
    f = field.split("|")
    mass = f[1][2:] if f[1].startswith("n:") else '"' + f[1][2:] + '"'
    return ",".join([f[0], mass] + [f32(h) for h in f[2:7]]) + "\r\n"


def golden(cmp, work):
    with open(GOLDEN, encoding="utf-8") as t:
        rows = [line.rstrip("\n").split("\t") for line in t][1:]
    for i, f in enumerate(rows):
        if f[1] != "1":
            continue
        db = os.path.join(work, f"g{i}.csv")
        with open(db, "w", encoding="utf-8", newline="") as d:
            d.write(HEADER + gas_row(f[10]) + (gas_row(f[11]) if f[11] != "same" else ""))
        args = ["--db", db, "--unit-pressure", ["Pa", "Torr", "atm"][int(f[2])],
                "--unit-temperature", ["K", "C"][int(f[3])], "--gas-index", "0",
                "--gas-b-index", "0" if f[11] == "same" else "1"]
        if f[4] == "1":
            args += ["--knudsen", f[9]]
        if f[5] == "1":
            args.append("--viscosity")
        if f[6] == "1":
            args.append("--diffusion")
        cmp.one(args + ["--", f[7], f[8]])
        cmp.one(args + ["--report", "--", f[7], f[8]])
        if f[4] == "1":
            cmp.one(args + ["--boundaries", "--", f[7], f[8]])
        cmp.one(args + ["--sweep", f"{f[7]}:1e3:3", "--", f[8]])


NAMES = ["N2", "Ar", "He", "H2", "O2", "CO2", "Xe", "空気", "nosuch"]
GOOD = ["1", "300", "0.5", "1e-3", "1e3", "133.322", "-.5", "-100", " 1", "1 ", "5000", "77.5",
        "+1", ".5", "１", "2e5", "-20", "1e-5"]
BAD = ["-1", "", "1e-9", "1e9", "2e6", "abc", "1,5", "0", "-273.15", "-273", "1e39", "1e"]
RANGES = ["1e-3:1e3", "1e3:1e-3", "1:10", "133.322:133.322", "1e-6:1e6", "1e-3:1e7", "0:1",
          "-1:1", "x:1", "0.5:2e3"]


def generated(cmp, count, seed):
    rng = random.Random(seed)
    for _ in range(count):
        opts = [["--db", SHIPPED]]  # both builds read the same database
        r = rng.random()
        if r < 0.4:
            opts.append(["--gas", rng.choice(NAMES[:-1] if rng.random() < 0.9 else NAMES)])
        elif r < 0.6:
            opts.append(["--gas-index", str(rng.randint(-1 if rng.random() < 0.1 else 0, 18))])
        r = rng.random()
        if r < 0.3:
            opts.append(["--gas-b", rng.choice(NAMES[:-1])])
        elif r < 0.4:
            opts.append(["--gas-b-index", str(rng.randint(0, 18))])
        if rng.random() < 0.6:
            opts.append(["--unit-pressure", rng.choice(["Pa", "Torr", "atm"])])
        if rng.random() < 0.5:
            opts.append(["--unit-temperature", rng.choice(["K", "C", "℃"])])
        if rng.random() < 0.5:
            opts.append(["--knudsen", rng.choice(["0.01", "1e-3", "0.5", "1", "-1", "0", "x"]
                                                 if rng.random() < 0.3 else ["0.01", "1e-3", "0.5"])])
        for flag in ["--viscosity", "--diffusion"]:
            if rng.random() < 0.4:
                opts.append([flag])
        def text():
            return rng.choice(GOOD if rng.random() < 0.85 else BAD)

        if rng.random() < 0.1 and opts:
            opts.append(rng.choice(opts))  # an option given twice
        mode = rng.random()
        if mode < 0.25:
            operands = [text()]
            n = rng.choice(["1", "2", "5", "30"])
            opts.append(["--sweep", rng.choice(RANGES) + ":" + n])
        else:
            operands = [text(), text()]
            if mode < 0.4:
                opts.append(["--report"])
            elif mode < 0.5:
                opts.append(["--boundaries"])
            elif mode < 0.52:
                opts = [["--list"]] + opts[:1]
        rng.shuffle(opts)
        args = [a for o in opts for a in o]
        dash = any(t.startswith("-") for t in operands) or rng.random() < 0.2
        if dash:
            args += ["--"] + operands
        elif rng.random() < 0.3:
            cut = rng.randint(0, len(args)) if args else 0
            while cut < len(args) and args[cut - 1:cut] and args[cut - 1] in (
                    "--db", "--gas", "--gas-index", "--gas-b", "--gas-b-index", "--unit-pressure",
                    "--unit-temperature", "--knudsen", "--sweep"):
                cut += 1
            args = args[:cut] + operands + args[cut:]  # operands among the options
        else:
            args += operands
        cmp.one(args)


def main():
    old, new = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 3000
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    cmp = Compare(old, new)
    with tempfile.TemporaryDirectory() as work:
        golden(cmp, work)
        print(f"golden command lines: {cmp.cases}")
        generated(cmp, count, seed)
    print(f"cases {cmp.cases}, old succeeded {cmp.succeeded}, differing {cmp.differing}")
    return 1 if cmp.differing else 0


if __name__ == "__main__":
    sys.exit(main())
