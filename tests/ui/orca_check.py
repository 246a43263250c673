#!/usr/bin/python3
"""The core task as a blind user hears it: the program driven by keys alone through the Orca
screen reader, with what Orca says read from its debug log (the SPEECH OUTPUT lines).

tests/ui/orca_check.sh sets up the X server, the window manager, the buses, speech and the
line-buffered copy of Orca's launcher in WORK, then runs this. Prints one line per check and
exits 1 when one failed; with --transcript FILE it also writes, step by step, the keys pressed,
what Orca said and what the focused control showed on the screen.

    orca_check.py WORK PROGRAM_DIR [--transcript FILE]
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

FAILED = []
CHECKED = [0]
STEPS = []  # (what was done, keys, what Orca said, what the screen showed)
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\[?\{.*\}\]?)?\s*$", re.S)


def check(what, ok, seen=""):
    CHECKED[0] += 1
    print(("ok   " if ok else "FAIL ") + what + ("" if ok else "  (heard: %r)" % (seen,)))
    if not ok:
        FAILED.append(what)


class Speech:
    """What Orca says, line by line, from its debug log."""

    def __init__(self, log):
        self.log = log
        self.offset = 0
        self.pending = ""
        self.open_utterance = None

    def new_lines(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                f.seek(self.offset)
                chunk = f.read()
                self.offset = f.tell()
        except FileNotFoundError:
            return []
        self.pending += chunk
        *whole, self.pending = self.pending.split("\n")
        out = []
        for line in whole:
            # An utterance with a line break in it runs over several lines of the log.
            if self.open_utterance is not None:
                self.open_utterance += "\n" + line
                line = self.open_utterance
            m = SPEECH.search(line)
            if m:
                out.append(m.group(1))
                self.open_utterance = None
            elif "SPEECH OUTPUT: '" in line and len(line) < 4000:
                self.open_utterance = line
            else:
                self.open_utterance = None
        return out

    def drain(self):
        self.new_lines()

    def listen(self, until=None, timeout=20.0, quiet=1.2):
        """The lines said from now on: until `until` matches one of them (or, without it, until
        the first line) and then nothing more for `quiet` seconds, or `timeout` in all."""
        heard = []
        end = time.time() + timeout
        last = None
        found = until is None
        while time.time() < end:
            lines = self.new_lines()
            if lines:
                heard += lines
                last = time.time()
                if until is not None and not found:
                    found = any(until(line) for line in heard)
            if last is not None and found and time.time() - last >= quiet:
                break
            time.sleep(0.05)
        return heard


def xdo(*args):
    subprocess.run(["xdotool"] + list(args), check=False)


def focused_text():
    """What the focused control shows: its name and, for a text, its text."""
    desk = pyatspi.Registry.getDesktop(0)
    for i in range(desk.childCount):
        app = desk.getChildAtIndex(i)
        if app is None or app.name != "velmora":
            continue
        found = find_focused(app)
        if found is None:
            return ""
        shown = found.name
        try:
            t = found.queryText()
            text = t.getText(0, t.characterCount)
            if text and text != shown:
                shown = "%s: %s" % (shown, text) if shown else text
        except NotImplementedError:
            pass
        return "%s (%s)" % (shown, found.getRoleName())
    return ""


def find_focused(acc, depth=0):
    if depth > 40:
        return None
    try:
        if acc.getState().contains(pyatspi.STATE_FOCUSED):
            return acc
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                f = find_focused(child, depth + 1)
                if f is not None:
                    return f
    except Exception:
        return None
    return None


class Driver:
    def __init__(self, speech):
        self.speech = speech

    def step(self, what, keys=(), typed=None, until=None, timeout=10.0, quiet=1.0):
        """Presses `keys` (or types `typed`) and returns what Orca said about it."""
        self.speech.drain()
        for k in keys:
            xdo("key", "--clearmodifiers", k)
            time.sleep(0.25)
        if typed is not None:
            xdo("type", "--delay", "60", typed)
        heard = self.speech.listen(until, timeout, quiet)
        shown = focused_text()
        label = " ".join(keys) + (" type %r" % typed if typed is not None else "")
        STEPS.append((what, label, heard, shown))
        return heard


def shot(name):
    """With VELMORA_ORCA_SHOTS=FOLDER, a picture of the screen there, to set beside the words."""
    folder = os.environ.get("VELMORA_ORCA_SHOTS")
    if folder:
        subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")],
                       check=False)


def said_named_dialog(heard):
    """A dialog was announced by a name, not as a bare "dialog"."""
    return any(re.search(r"\S+ dialog", l) for l in heard)


def said(heard, text):
    return any(text in line for line in heard)


def said_as(pattern):
    rx = re.compile(pattern)
    return lambda line: rx.search(line) is not None


def write_transcript(path):
    with open(path, "w", encoding="utf-8") as f:
        f.write("| step | keys | Orca said (SPEECH OUTPUT, in order) | focused control on the"
                " screen afterwards |\n|---|---|---|---|\n")
        for what, keys, heard, shown in STEPS:
            spoken = " / ".join("“%s”" % re.sub(r"\n\s*", " ", h).replace("|", "\\|")
                                for h in heard) or "(nothing)"
            f.write("| %s | %s | %s | %s |\n" % (what, keys.replace("|", "\\|"), spoken,
                                                 shown.replace("|", "\\|")))


def main():
    work, program = sys.argv[1], sys.argv[2]
    transcript = None
    if len(sys.argv) > 4 and sys.argv[3] == "--transcript":
        transcript = sys.argv[4]
    folder = tempfile.mkdtemp(prefix="velmora-orca-")
    for name in os.listdir(program):
        if name in ("velmora", "gasprop.csv", "qtrhelp.htm") or name.endswith(".so"):
            shutil.copy2(os.path.join(program, name), folder)
    with open(os.path.join(folder, "qtr.ini"), "wb") as f:
        f.write(b"[QTR]\r\nUnitPressure=1\r\n")
    log = os.path.join(work, "orca.log")
    orca = subprocess.Popen(["/usr/bin/python3", os.path.join(work, "orca"), "--debug",
                             "--debug-file=" + log],
                            stdout=open(os.path.join(work, "orca.out"), "w"),
                            stderr=subprocess.STDOUT)
    speech = Speech(log)
    proc = None
    try:
        started = speech.listen(lambda line: "Screen reader on" in line, 60.0, 0.5)
        check("Orca starts and speaks", said(started, "Screen reader on"), started)
        if FAILED:
            return 1
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1")
        proc = subprocess.Popen([os.path.join(folder, "velmora")], env=env, cwd=folder)
        run(Driver(speech), speech, folder)
    finally:
        if proc is not None:
            proc.terminate()
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()
        # Orca 43 ignores SIGTERM.
        orca.send_signal(signal.SIGKILL)
        orca.wait(10)
        shutil.rmtree(folder, ignore_errors=True)
        if transcript:
            write_transcript(transcript)
    print("%d passed, %d failed" % (CHECKED[0] - len(FAILED), len(FAILED)))
    return 1 if FAILED else 0


def run(d, speech, folder):
    first = speech.listen(lambda line: "Velmora - 空気" in line, 60.0)
    STEPS.append(("the program starts", "", first, focused_text()))
    check("the window is announced by its title", said(first, "Velmora - 空気"), first)

    heard = d.step("gas A: the next gas", ["Down"], until=lambda l: "N2" in l)
    check("Down in the gas list says the new gas", said(heard, "N2"), heard)
    heard = d.step("gas A: the next gas again", ["Down"], until=lambda l: "O2" in l)
    check("Down again says the next gas", said(heard, "O2"), heard)
    if os.environ.get("VELMORA_ORCA_UPTO") == "lists":
        return

    for what, caption in (("Knudsen item", "クヌーセン数"), ("viscosity item", "粘性係数"),
                          ("diffusion item", "拡散係数")):
        d.step("Tab to the " + what, ["Tab"], until=lambda l, c=caption: c in l)
        d.step("switch the " + what + " on", ["space"], until=lambda l: "checked" in l)

    heard = d.step("Tab to the pressure box", ["Tab"], until=lambda l: "圧力" in l)
    check("the pressure box is named with its unit", said(heard, "圧力 (Torr)"), heard)
    d.step("type the pressure", typed="1", until=lambda l: "1" in l)
    heard = d.step("Tab to the temperature box", ["Tab"], until=lambda l: "温度" in l)
    check("the temperature box is named with its unit", said(heard, "温度 (K)"), heard)
    d.step("type the temperature", typed="300", until=lambda l: "0" in l)
    heard = d.step("Tab to the length box", ["Tab"], until=lambda l: "代表寸法" in l)
    d.step("type the length", typed="0.01", until=lambda l: "1" in l)
    heard = d.step("Tab to gas B", ["Tab"], until=lambda l: "気体B" in l)
    heard = d.step("gas B: the next gas", ["Down"], until=lambda l: "N2" in l)
    check("Down in gas B says the new gas", said(heard, "N2"), heard)
    heard = d.step("back to the temperature box", ["shift+Tab", "shift+Tab"],
                   until=lambda l: "温度" in l)
    check("a box's number is read whole on focus", said(heard, "300"), heard)
    check("and not one character short", not any(re.search(r"(^|\D)30(\D|$)", l)
                                                   for l in heard), heard)
    d.step("Tab to the length box", ["Tab"], until=lambda l: "代表寸法" in l)
    d.step("Tab to gas B", ["Tab"], until=lambda l: "気体B" in l)
    d.step("Tab to Calculate", ["Tab"], until=lambda l: "計" in l)
    heard = d.step("Calculate", ["Return"], until=lambda l: "平均自由行程" in l)
    shot("calculated")
    check("Calculate is announced with the mean free path and its unit",
          any(re.search(r"平均自由行程 \S*\d\.\d{4}E[-+]\d\d m", l) for l in heard), heard)
    check("the announcement names the regime when the Knudsen item is on",
          said(heard, "流れの領域"), heard)
    d.step("Tab to Clear", ["Tab"], until=lambda l: "クリア" in l)
    results = []
    for name, unit in (("平均自由行程", "m"), ("平均自由時間", "s"), ("平均分子速度", "m/s"),
                       ("衝突周波数", "1/s"), ("クヌーセン数", None), ("粘性係数", "Pa･s"),
                       ("拡散係数", "m2/s")):
        heard = d.step("Tab to the result " + name, ["Tab"], until=lambda l, n=name: n in l)
        results.append((name, unit, heard))
    for name, unit, heard in results:
        if unit is not None:
            check("the result %s is named with its unit" % name,
                  said(heard, "%s (%s)" % (name, unit)), heard)
        check("the result %s is read whole on focus, never a digit short" % name,
              any(re.search(r"\d\.\d{4}E[-+]\d\d", l) for l in heard) and
              not any(re.search(r"\d\.\d{4}E[-+]\d(?!\d)", l) for l in heard), heard)
    kn = results[4][2]
    check("the flow regime is spoken with the Knudsen number", said(kn, "流れの領域 - "), kn)
    dif = results[6][2]
    check("the diffusion result is spoken by its shown caption", said(dif, "相互拡散係数"), dif)

    # A bad value and its message.
    d.step("back to the pressure box by Shift+Tab", ["shift+Tab"] * 12,
           until=lambda l: "圧力" in l, quiet=1.5)
    d.step("type a pressure out of range over the selected one", typed="0",
           until=lambda l: "0" in l)
    heard = d.step("Calculate by Ctrl+E", ["ctrl+e"], until=lambda l: "入力エラー" in l)
    shot("input-error")
    check("a refused value brings its message, spoken", said(heard, "入力エラー"), heard)
    d.step("close the message", ["Return"], until=None, timeout=8)
    d.step("select the pressure again", ["ctrl+a"], until=None, timeout=4)
    d.step("type the pressure again", typed="1", until=lambda l: "1" in l)
    heard = d.step("Calculate again", ["ctrl+e"], until=lambda l: "平均自由行程" in l)

    # Options.
    heard = d.step("Options by Ctrl+R", ["ctrl+r"], until=lambda l: "オプション" in l)
    shot("options")
    check("the Options dialog is named by its title", said(heard, "オプション"), heard)
    check("the Options dialog's note is spoken", said(heard, "再起動後に有効です"), heard)
    for _ in range(8):
        heard = d.step("Tab in Options", ["Tab"], until=None, timeout=6)
        if said(heard, "気体のデフォルト設定 combo box"):
            heard = d.step("the default gas: the next gas", ["Down"], until=lambda l: "N2" in l)
            check("Down in the default gas list says the new gas", said(heard, "N2"), heard)
        if said(heard, "キャンセル"):
            break
    d.step("close Options by キャンセル", ["space"], until=lambda l: "Velmora" in l or "計" in l)
    heard = d.step("Calculate after Options", ["ctrl+e"], until=lambda l: "平均自由行程" in l)

    # The About box.
    for _ in range(3):
        if said(d.step("the help menu", ["alt+h"], until=lambda l: "ヘルプ" in l), "ヘルプ"):
            break
        d.step("close what opened instead", ["Escape"], until=None, timeout=3)
    heard = d.step("バージョン情報", ["a"], until=lambda l: "バージョン情報" in l)
    check("the About box is named by its title", said(heard, "Velmora のバージョン情報 dialog"),
          heard)
    check("the About box's version is spoken", any(re.search(r"Version \d+\.\d+", l)
                                                    for l in heard), heard)
    d.step("close the About box", ["Return"], until=lambda l: "Velmora - " in l)

    # Save.
    # A menu that a loaded machine opens late may have missed the key: it is asked for again.
    for _ in range(3):
        if said(d.step("Save: the file menu", ["alt+f"], until=lambda l: "保存" in l), "保存"):
            break
        d.step("close what opened instead", ["Escape"], until=None, timeout=3)
    heard = d.step("Save: its item", ["Return"], until=lambda l: "保存" in l)
    check("the Save dialog is named by its title", said_named_dialog(heard), heard)
    shot("save-dialog")
    report = os.path.join(folder, "report.txt")
    d.step("type the file name", ["ctrl+a"], typed=report, until=None, timeout=6)
    d.step("save", ["Return"], until=None, timeout=8)
    check("the report was written", os.path.exists(report), os.listdir(folder))

    # The plot.
    heard = d.step("the plot by Ctrl+G", ["ctrl+g"], until=lambda l: "グラフ" in l)
    check("the plot window is announced by its title", said(heard, "グラフ"), heard)
    shot("plot")
    walk = list(heard)
    for _ in range(12):
        heard = d.step("Tab", ["Tab"], until=None, timeout=8)
        walk += heard
        if said(heard, "グラフ") and not said(heard, "Velmora"):
            break
    check("a range box is spoken by its own name and unit", said(walk, "圧力の下限 (Torr)"),
          walk)
    check("the upper end too", said(walk, "圧力の上限 (Torr)"), walk)
    for n in range(3):
        heard = d.step("cursor step %d" % (n + 1), ["Right"], until=lambda l: "圧力" in l)
    shot("plot-cursor")
    check("a cursor step reads the point", any(re.search(r"圧力 \S+ Torr", l) for l in heard),
          heard)
    heard = d.step("the cursor to the far end", ["End"], until=lambda l: "圧力" in l)

    # An export of the picture.
    for _ in range(10):
        if said(d.step("Tab on to 画像の保存", ["Tab"], until=None, timeout=6), "画像の保存"):
            break
    heard = d.step("open the picture's Save dialog", ["space"], until=lambda l: "dialog" in l)
    check("the export dialog is named by its title", said_named_dialog(heard), heard)
    check("the suggested file name is read whole", said(heard, ".png selected"), heard)
    shot("export-dialog")
    picture = os.path.join(folder, "plot.png")
    d.step("type the picture's name", ["ctrl+a"], typed=picture, until=None, timeout=6)
    d.step("save the picture", ["Return"], until=None, timeout=8)
    check("the picture was written", os.path.exists(picture), os.listdir(folder))
    d.step("close the plot", ["alt+F4"], until=lambda l: "Velmora - " in l)

    # Clear, then the database changed on disk: the lock, and a command it refuses.
    heard = d.step("Clear by Ctrl+D", ["ctrl+d"], until=lambda l: "消去しました" in l)
    check("Clear is announced", said(heard, "計算結果を消去しました"), heard)
    db = os.path.join(folder, "gasprop.csv")
    later = time.time() + 60
    os.utime(db, (later, later))
    heard = d.step("Calculate after the database changed", ["ctrl+e"],
                   until=lambda l: "再起動" in l)
    check("the lock's message is spoken", said(heard, "データベースが更新されました"), heard)
    d.step("close the message", ["Return"], until=None, timeout=8)
    heard = d.step("Calculate while locked", ["ctrl+e"], until=lambda l: "この操作はできません" in l)
    shot("locked")
    check("a command refused by the lock is announced", said(heard, "この操作はできません"), heard)


if __name__ == "__main__":
    sys.exit(main())
