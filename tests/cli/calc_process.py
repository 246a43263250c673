#!/usr/bin/env python3
"""velmora-calc as a script sees it: the built program run with its standard output on a full
device, closed, a pipe without a reader (SIGPIPE ignored) or a full file system, and with
command lines it refuses.

    calc_process.py VELMORA_CALC writes|refused|full-fs|scripts

scripts: the records of --format=json and tsv read by Python's own readers and held against the
default output's lines; the dilute-limit warning; a --plot name that is not UTF-8; the commands
that start without Qt, and those that load it for what they need (a report, a CP932 database).

Exits 0 when every case holds, 1 otherwise, 77 (skipped) when full-fs cannot mount a small
file system.
"""

import csv
import io
import json
import os
import subprocess
import sys
import tempfile

CALC = sys.argv[1]
BIG_SWEEP = ["--sweep", "1e-3:1e3:1000000000000", "300"]  # 10^12 rows: it must stop early
COMMANDS = {
    "sweep": BIG_SWEEP,
    "single": ["--knudsen", "0.01", "--viscosity", "1", "300"],
    "report": ["--report", "1", "300"],
    "boundaries": ["--knudsen", "0.01", "--boundaries", "1", "300"],
    "help": ["--help"],
}
failures = []


def check(name, ok, detail):
    print(("ok   " if ok else "FAIL ") + name + ("" if ok else ": " + detail))
    if not ok:
        failures.append(name)


def run(args, stdout, **kw):
    # Python itself ignores SIGPIPE; restore_signals=False leaves it ignored in the child. A
    # program still running after 20 s did not stop at the failed write (a 10^12-row sweep
    # runs for days): it is a failure, with exit code None.
    try:
        return subprocess.run([CALC] + args, stdout=stdout, stderr=subprocess.PIPE, timeout=20,
                              restore_signals=False, **kw)
    except subprocess.TimeoutExpired as e:
        return subprocess.CompletedProcess(e.cmd, None, e.stdout or b"", e.stderr or b"")


def expect_failure(name, p, reason):
    err = p.stderr.decode("utf-8", "replace")
    check(name, p.returncode == 1 and err == "velmora-calc: " + reason + "\n",
          f"exit {p.returncode}, stderr {err!r}")


def writes():
    for what, args in COMMANDS.items():
        with open("/dev/full", "wb") as full:
            expect_failure(f"{what} >/dev/full", run(args, full), "No space left on device")
        expect_failure(f"{what} >&-", run(args, None, preexec_fn=lambda: os.close(1)),
                       "Bad file descriptor")
        r, w = os.pipe()
        os.close(r)
        try:
            expect_failure(f"{what} into a pipe without a reader", run(args, w), "Broken pipe")
        finally:
            os.close(w)


def full_fs():
    mount = tempfile.mkdtemp()
    try:
        done = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", mount],
                              capture_output=True)
        if done.returncode != 0:
            print("skipped: cannot mount a small tmpfs here: " + done.stderr.decode().strip())
            return 77
        try:
            # A sweep fills the file system itself and stops at the first write refused.
            with open(os.path.join(mount, "sweep.csv"), "wb") as f:
                expect_failure("sweep into a file system it fills", run(BIG_SWEEP, f),
                               "No space left on device")
            # The rest find it full already.
            with open(os.path.join(mount, "filler"), "wb", buffering=0) as f:
                try:
                    while True:
                        f.write(b"x" * 4096)
                except OSError:
                    pass
            for what, args in COMMANDS.items():
                with open(os.path.join(mount, what + ".txt"), "wb") as f:
                    expect_failure(f"{what} into a full file system", run(args, f),
                                   "No space left on device")
        finally:
            subprocess.run(["umount", mount])
    finally:
        os.rmdir(mount)
    return 0


REFUSED = [
    (["--sweep", "1:10:3", "nan"], 1, "入力エラー: 数値を入力してください。 (温度)"),
    (["--sweep", "1e-3:1e7:3", "300"], 1, "入力エラー: 範囲を越えています。 (圧力の上限)"),
    (["--sweep", "1e7:1:3", "300"], 1, "入力エラー: 範囲を越えています。 (圧力の下限)"),
    (["--unit-pressure", "atm", "--sweep", "1e5:1e7:50", "300"], 1,
     "入力エラー: 範囲を越えています。 (圧力の上限)"),
    (["--sweep", "1:10:1", "300"], 2,
     "--sweep 1:10:1: N is from 2 to 9223372036854775807; see velmora-calc --help"),
    (["--knudsen", "0", "--sweep", "1:10:3", "300"], 1, "入力エラー: 範囲を越えています。 (代表寸法)"),
    (["--sweep", "0:10:3", "300"], 1, "入力エラー: 範囲を越えています。 (圧力の下限)"),
    (["--report", "1", "-300"], 1, "入力エラー: 範囲を越えています。 (温度)"),
    (["--knudsen", "0.01", "--boundaries", "1e9", "300"], 1, "入力エラー: 範囲を越えています。 (圧力)"),
    (["--db", "/nonexistent.csv", "--sweep", "1:10:3", "300"], 1,
     "リードエラー: データベース'/nonexistent.csv'がないか、あるいは不正です。"),
    (["--gas", "N2", "--gas-index", "3", "1", "300"], 2,
     "--gas excludes --gas-index; see velmora-calc --help"),
    (["--gas-b=Ar", "--gas-b-index=3", "--diffusion", "1", "300"], 2,
     "--gas-b excludes --gas-b-index; see velmora-calc --help"),
    (["--bogus", "1", "300"], 2, "unknown option: --bogus; see velmora-calc --help"),
    (["-x", "1", "300"], 2, "unknown option: -x; see velmora-calc --help"),
    (["1", "300", "--knudsen"], 2,
     "--knudsen: 1 required LENGTH missing; see velmora-calc --help"),
    (["--unit-pressure", "bar", "1", "300"], 2,
     "--unit-pressure: bar is no pressure unit (Pa, Torr, atm); see velmora-calc --help"),
    (["1"], 2, "PRESSURE and TEMPERATURE are needed; see velmora-calc --help"),
    (["--gas", "Og", "1", "300"], 2, "no gas named Og; see velmora-calc --list"),
]


def refused():
    for args, code, message in REFUSED:
        p = run(args, subprocess.PIPE)
        err = p.stderr.decode("utf-8", "replace")
        check(" ".join(args), p.returncode == code and p.stdout == b"" and
              err == "velmora-calc: " + message + "\n",
              f"exit {p.returncode}, stdout {p.stdout[:80]!r}, stderr {err!r}")
    # The usage goes to standard output only when asked for.
    for args in (["-h"], ["--help"], ["--gas", "N2", "-h", "1"]):
        p = run(args, subprocess.PIPE)
        check(" ".join(args), p.returncode == 0 and p.stderr == b"" and
              p.stdout.startswith(b"velmora-calc: ") and b"\nUsage: velmora-calc " in p.stdout,
              f"exit {p.returncode}, stderr {p.stderr!r}")


def lines_of(args):
    p = run(args, subprocess.PIPE)
    return p.returncode, p.stdout.decode("utf-8"), p.stderr.decode("utf-8")


def scripts():
    # A single result: every value of the default output's lines, under its ASCII key.
    args = ["--gas", "N2", "--unit-pressure", "Torr", "--knudsen", "0.01", "--viscosity",
            "--diffusion", "--gas-b", "Ar", "1", "300"]
    code, text, _ = lines_of(args)
    jcode, jtext, jerr = lines_of(["--format=json"] + args)
    record = json.loads(jtext)
    shown = [line.split(": ")[1] for line in text.splitlines() if ": " in line]
    keys = ["mean_free_path_m", "mean_free_time_s", "mean_molecular_speed_m_per_s",
            "collision_frequency_per_s", "knudsen_number", "viscosity_Pa_s",
            "diffusion_coefficient_m2_per_s"]
    check("json single", code == 0 and jcode == 0 and jerr == "" and
          [record[k] for k in keys] == [float(v) for v in shown] and
          record["regime"] == "continuum" and record["outside_dilute_limit"] is False and
          record["gas"] == "N2" and record["gas_b"] == "Ar" and record["diffusion"] == "mutual" and
          abs(record["pressure_Pa"] - 133.322) < 1e-4 and all(k.isascii() for k in record),
          f"{text!r} {jtext!r}")
    tcode, ttext, _ = lines_of(["--format=tsv"] + args)
    rows = list(csv.DictReader(io.StringIO(ttext), delimiter="\t"))
    check("tsv single", tcode == 0 and len(rows) == 1 and
          [float(rows[0][k]) for k in keys] == [float(v) for v in shown], ttext)

    # The boundaries, in the unit asked for and in pascals.
    args = ["--gas", "N2", "--unit-pressure", "Torr", "--knudsen", "0.01", "--boundaries", "1",
            "300"]
    code, text, _ = lines_of(args)
    jcode, jtext, _ = lines_of(["--format", "json"] + args)
    b = json.loads(jtext)["boundaries"]
    check("json boundaries", code == 0 and jcode == 0 and
          [x["pressure"] for x in b] == [float(line.split(": ")[1]) for line in text.splitlines()]
          and [(x["denser"], x["thinner"]) for x in b] ==
          [("continuum", "slip"), ("slip", "transition"), ("transition", "free_molecular")] and
          all(abs(x["pressure_Pa"] / x["pressure"] - 133.322) < 0.01 for x in b), jtext)

    # The list: every line of the default output, and no header there.
    code, text, _ = lines_of(["--list"])
    jcode, jtext, _ = lines_of(["--list", "--format=json"])
    gases = json.loads(jtext)["gases"]
    plain = [line.split("\t") for line in text.splitlines()]
    check("json list", code == 0 and jcode == 0 and plain[0][0] == "0" and
          [[str(g["index"]), g["name"], g["model"]] for g in gases] ==
          [[p[0], p[1], p[3]] for p in plain] and
          [g["molar_mass_g_per_mol"] for g in gases] == [float(p[2]) for p in plain], jtext)

    # Outside the dilute-gas limit: one warning line, the same output, exit 0; none inside.
    for args, warned in ((["--gas", "N2", "--unit-pressure", "atm", "--knudsen", "1e-9", "1000",
                           "300"], True),
                         (["--unit-temperature", "C", "1", "-273.1499"], True),
                         (["--unit-pressure", "Torr", "1", "300"], False)):
        code, text, err = lines_of(args)
        check(" ".join(args), code == 0 and text.startswith("平均自由行程(m): ") and
              (err.startswith("velmora-calc: 警告: 希薄気体モデルの適用外: ") and
               err.count("\n") == 1 if warned else err == ""), err)

    # A name that is not UTF-8 is refused, naming it; the file a lossy conversion would name
    # keeps its bytes, and nothing new appears.
    with tempfile.TemporaryDirectory() as d:
        lossy = os.path.join(d.encode(), "\ufffd.png".encode())
        with open(lossy, "wb") as f:
            f.write(b"keep")
        p = subprocess.run([os.fsencode(CALC), b"--plot", os.path.join(d.encode(), b"\xfe.png"),
                            b"1", b"300"], capture_output=True, timeout=60)
        with open(lossy, "rb") as f:
            kept = f.read() == b"keep"
        check("--plot \\xfe.png", p.returncode == 2 and kept and os.listdir(d.encode()) ==
              ["\ufffd.png".encode()] and b"\\xfe.png: the file name is not UTF-8" in p.stderr,
              repr(p.stderr))

        # A picture that cannot be written: the window's title, the file, the reason, on one line.
        missing = os.path.join(d, "no", "x.png")
        p = run(["--plot", missing, "1", "300"], subprocess.PIPE)
        err = p.stderr.decode("utf-8", "replace")
        check("--plot into a missing folder", p.returncode == 1 and p.stdout == b"" and
              err.startswith("velmora-calc: エラー: " + missing + ": ") and err.count("\n") == 1,
              err)


    # The libraries each command maps, as the dynamic loader reports them.
    def loaded(args, db=None):
        env = dict(os.environ, LD_DEBUG="files")
        p = subprocess.run([CALC] + args, capture_output=True, timeout=60, env=env)
        names = {line.split("file=")[1].split()[0] for line in
                 p.stderr.decode("utf-8", "replace").splitlines() if "file=" in line}
        return p.returncode, names, p.stdout

    for args in (["1", "300"], ["--sweep", "1:10:5", "300"],
                 ["--knudsen", "0.01", "--boundaries", "1", "300"], ["--list"],
                 ["--format=json", "--list"]):
        code, names, _ = loaded(args)
        qt = sorted(n for n in names if "Qt" in n or "icu" in n)
        check("no Qt: " + " ".join(args), code == 0 and names and not qt, repr(qt))
    code, names, report = loaded(["--report", "1", "300"])
    check("--report loads Qt", code == 0 and any("Qt6Core" in n for n in names) and
          report.startswith(b"Velmora  Version "), repr(report[:40]))
    # A CP932 database reads as its UTF-8 twin, its converter loaded for it alone.
    shipped = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data",
                           "gasprop.csv")
    with open(shipped, encoding="utf-8") as f:
        text = f.read().replace("Å", "A")  # the header's U+00C5 has no CP932 form
    with tempfile.TemporaryDirectory() as d:
        twins = {}
        for codec in ("utf-8", "cp932"):
            path = os.path.join(d, codec + ".csv")
            with open(path, "w", encoding=codec, newline="") as f:
                f.write(text)
            twins[codec] = loaded(["--db", path, "--list"])
        check("a CP932 database", twins["cp932"][0] == 0 and
              twins["cp932"][2] == twins["utf-8"][2] and "空気".encode() in twins["cp932"][2] and
              any("Qt6Core" in n for n in twins["cp932"][1]) and
              not any("Qt6Core" in n for n in twins["utf-8"][1]), repr(twins["cp932"][2][:60]))


mode = sys.argv[2]
code = {"writes": writes, "refused": refused, "full-fs": full_fs, "scripts": scripts}[mode]()
sys.exit(code or (1 if failures else 0))
