#!/usr/bin/env python3
"""velmora-calc as a script sees it: the built program run with its standard output on a full
device, closed, a pipe without a reader (SIGPIPE ignored) or a full file system, and with
command lines it refuses.

    calc_process.py VELMORA_CALC writes|refused|full-fs

Exits 0 when every case holds, 1 otherwise, 77 (skipped) when full-fs cannot mount a small
file system.
"""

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
    (["--sweep", "1:10:1", "300"], 1, "入力エラー: 範囲を越えています。 (点数)"),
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


mode = sys.argv[2]
code = {"writes": writes, "refused": refused, "full-fs": full_fs}[mode]()
sys.exit(code or (1 if failures else 0))
