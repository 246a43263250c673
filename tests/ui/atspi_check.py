#!/usr/bin/python3
"""The two windows as a screen reader finds them and as a person drives them with keys.

Runs the real program over a program folder of its own on the X server of DISPLAY, with an
AT-SPI bus on the session bus (tests/ui/atspi_check.sh sets both up), reads names, roles,
states and texts through AT-SPI (pyatspi), and presses keys and moves the pointer with xdotool.
Prints one line per check and exits 1 when one failed.

    atspi_check.py PROGRAM_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

FAILED = []


def check(what, ok, seen=""):
    print(("ok   " if ok else "FAIL ") + what + ("" if ok else "  (seen: %r)" % (seen,)))
    if not ok:
        FAILED.append(what)


def wait_for(find, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    return None


def eventually(cond, timeout=10.0):
    return bool(wait_for(cond, timeout))


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def app_named(name):
    desk = pyatspi.Registry.getDesktop(0)
    for i in range(desk.childCount):
        app = desk.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def find(root, role, name=None, start=None):
    for acc in walk(root):
        if acc.getRoleName() != role:
            continue
        if name is not None and acc.name != name:
            continue
        if start is not None and not acc.name.startswith(start):
            continue
        return acc
    return None


def window(app, role, name):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.getRoleName() == role and w.name == name:
            return w
    return None


def states(acc):
    return set(pyatspi.stateToString(s) for s in acc.getState().getStates())


def actions(acc):
    try:
        a = acc.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def labels(acc):
    out = []
    for r in acc.getRelationSet():
        if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            out += [r.getTarget(i).name for i in range(r.getNTargets())]
    return out


def focused(app):
    for acc in walk(app):
        if "focused" in states(acc):
            return acc
    return None


def focus_other_than(app, name):
    """The focused control once it is another than the one named `name` (each control of the
    Tab walk is named otherwise than the one before it)."""
    f = focused(app)
    return f if f is not None and f.name != name else None


def xdo(*args):
    subprocess.run(["xdotool"] + list(args), check=False)


def key(*names):
    for n in names:
        xdo("key", "--clearmodifiers", n)
        time.sleep(0.15)


def type_text(text):
    xdo("type", "--delay", "30", text)
    time.sleep(0.2)


def focus_x_window(title):
    ids = subprocess.run(["xdotool", "search", "--name", title], capture_output=True,
                         text=True).stdout.split()
    for wid in ids:
        xdo("windowfocus", "--sync", wid)
    time.sleep(0.3)


def centre(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2


def main():
    program = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="velmora-atspi-")
    for name in ("velmora", "velmora_plot.so", "gasprop.csv", "qtrhelp.htm"):
        shutil.copy2(os.path.join(program, name), folder)
    with open(os.path.join(folder, "qtr.ini"), "wb") as f:
        f.write(b"[QTR]\r\nCalcKnudsenNumber=1\r\nUnitPressure=1\r\n")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    proc = subprocess.Popen([os.path.join(folder, "velmora")], env=env)
    try:
        run(folder)
    finally:
        proc.terminate()
        proc.wait(10)
        shutil.rmtree(folder, ignore_errors=True)
    print("%d failed" % len(FAILED))
    return 1 if FAILED else 0


def run(folder):
    app = wait_for(lambda: app_named("velmora"), 30.0)
    check("the program is on the AT-SPI bus", app is not None)
    if app is None:
        return
    main_window = wait_for(lambda: window(app, "frame", "Velmora - 空気"))
    check("the main window is a frame with its title", main_window is not None)
    if main_window is None:
        return

    # The main window to a screen reader.
    for caption in ("気体A", "気体B"):
        lst = find(main_window, "combo box", caption)
        check("a gas list is named " + caption, lst is not None)
        if lst is not None:
            check(caption + " shows its gas as its text", text_of(lst) == "空気", text_of(lst))
            check(caption + " is labelled by its caption", caption in labels(lst), labels(lst))
    for name in ("平均自由行程", "クヌーセン数", "拡散係数"):
        box = find(main_window, "text", start=name + " ") or find(main_window, "text", name)
        s = states(box)
        check("the result box %s is read-only, not editable" % name,
              "read only" in s and "editable" not in s, s)
    cond = find(main_window, "text", "圧力 (Torr)")
    check("the pressure box is editable", "editable" in states(cond), states(cond))
    for name in ("平均自由行程", "平均自由時間", "平均分子速度", "衝突周波数"):
        item = find(main_window, "check box", name)
        s = states(item)
        check("the always-on item %s is checked, not mixed, nothing to toggle" % name,
              "checked" in s and "indeterminate" not in s and "Toggle" not in actions(item),
              (s, actions(item)))
    item = find(main_window, "check box", "粘性係数")
    check("an optional item toggles", "Toggle" in actions(item), actions(item))

    # The Tab order of the rules, by keys, as the reader hears each control.
    focus_x_window("Velmora - 空気")
    find(main_window, "combo box", "気体A").queryComponent().grabFocus()
    time.sleep(0.3)
    heard = [focused(app).name]
    for _ in range(7):
        key("Tab")
        f = wait_for(lambda: focus_other_than(app, heard[-1]))
        heard.append(f.name if f is not None else None)
    check("Tab walks the rules' order", heard == [
        "気体A", "クヌーセン数", "粘性係数", "拡散係数", "圧力 (Torr)", "温度 (K)", "代表寸法 (m)",
        "計\u3000算"],
        heard)

    # A calculation by keys, then the plot by Ctrl+G.
    cond.queryComponent().grabFocus()
    time.sleep(0.2)
    type_text("1")
    key("Return")
    type_text("300")
    key("Return")
    type_text("0.01")
    key("ctrl+e")
    plot = wait_for(lambda: (key("ctrl+g"), window(app, "frame", "Velmora - グラフ - 空気"))[1])
    check("the plot is a window with its title", plot is not None)
    if plot is None:
        return
    # A reader says a box's label instead of its name: the labels beside the range boxes
    # ("圧力の範囲", "～") would hide which end and which unit.
    for name in ("圧力の下限 (Torr)", "圧力の上限 (Torr)", "点数"):
        box = find(plot, "text", name)
        check("the range box %s is there" % name, box is not None)
        if box is not None:
            check("%s is spoken by its own name, no label for it" % name, labels(box) == [],
                  labels(box))
    chart = find(plot, "chart", "グラフ")
    check("the chart is a chart named グラフ", chart is not None)
    if chart is None:
        return
    check("the reading reads 圧力 - after the first drawing", text_of(chart) == "圧力 -",
          text_of(chart))

    # The keyboard cursor.
    focus_x_window("Velmora - グラフ")
    chart.queryComponent().grabFocus()
    time.sleep(0.3)
    check("the chart takes the focus", "focused" in states(chart), states(chart))
    for k, start in (("Right", "圧力 1.0000E+00 Torr"), ("Right", "圧力 1.2589E+00 Torr"),
                     ("Left", "圧力 1.0000E+00 Torr"), ("Page_Up", "圧力 1.0000E+01 Torr"),
                     ("Home", "圧力 1.0000E-06 Torr"), ("End", "圧力 1.0000E+06 Torr")):
        key(k)
        check("%s: the reading reads %s..." % (k, start),
              eventually(lambda: text_of(chart).startswith(start)), text_of(chart))
    # The pointer over the plot, then away from it.
    x, y = centre(chart)
    xdo("mousemove", str(x), str(y))
    check("the pointer over the plot reads a point",
          eventually(lambda: text_of(chart).startswith("圧力 ") and
                     text_of(chart) != "圧力 -"), text_of(chart))
    xdo("mousemove", "1", "1")
    check("the pointer gone, the read-out reads 圧力 -",
          eventually(lambda: text_of(chart) == "圧力 -"), text_of(chart))
    key("Right")
    check("a key reads again", eventually(lambda: text_of(chart) != "圧力 -"),
          text_of(chart))
    find(plot, "push button", "描画").queryAction().doAction(0)
    check("after a redraw the read-out reads 圧力 -",
          eventually(lambda: text_of(chart) == "圧力 -"), text_of(chart))

    # Equal ends are refused, the focus on the second end.
    upper = find(plot, "text", "圧力の上限 (Torr)")
    lower = find(plot, "text", "圧力の下限 (Torr)")
    upper.queryComponent().grabFocus()
    time.sleep(0.2)
    key("ctrl+a")
    type_text(text_of(lower))
    key("Return")
    alert = wait_for(lambda: window(app, "alert", "入力エラー") or window(app, "dialog", "入力エラー"))
    check("equal ends bring 入力エラー", alert is not None)
    if alert is not None:
        said = [a.name for a in walk(alert) if a.getRoleName() == "label"]
        check("the message names 圧力の上限", "範囲を越えています。 (圧力の上限)" in said, said)
        key("Return")
        time.sleep(0.4)
    # Without a window manager nothing gives the plot window the X focus back after the
    # message; a window manager would.
    focus_x_window("Velmora - グラフ")
    check("the focus is on the second end", eventually(lambda: "focused" in states(upper)),
          states(upper))

    # A typed range stays over a recalculation.
    for box, text in ((lower, "1e-3"), (upper, "10"), (find(plot, "text", "点数"), "41")):
        box.queryComponent().grabFocus()
        time.sleep(0.2)
        key("ctrl+a")
        type_text(text)
    key("Return")
    time.sleep(0.3)
    path = find(main_window, "text", "平均自由行程 (m)")
    before = text_of(path)
    focus_x_window("Velmora - 空気")
    cond.queryComponent().grabFocus()
    time.sleep(0.2)
    key("ctrl+a")
    type_text("0.5")
    key("ctrl+e")
    check("the recalculation was made", eventually(lambda: text_of(path) != before),
          text_of(path))
    kept = [text_of(lower), text_of(upper), text_of(find(plot, "text", "点数"))]
    check("after a recalculation the typed range is kept", kept == ["1e-3", "10", "41"], kept)
    check("and the read-out reads 圧力 -", text_of(chart) == "圧力 -", text_of(chart))

    # A changed database: 描画 locks the main window and the plot goes.
    db = os.path.join(folder, "gasprop.csv")
    later = os.stat(db).st_mtime + 10
    os.utime(db, (later, later))
    find(plot, "push button", "描画").queryAction().doAction(0)
    alert = wait_for(lambda: window(app, "alert", "QTRの再起動") or window(app, "dialog", "QTRの再起動"))
    check("描画 after the change brings the restart message", alert is not None)
    if alert is not None:
        focus_x_window("QTRの再起動")
        key("Return")
    gone = wait_for(lambda: window(app, "frame", "Velmora - グラフ - 空気") is None)
    check("the plot has closed", bool(gone))
    calc = find(main_window, "push button", "計\u3000算")
    check("the main window is locked", eventually(lambda: "enabled" not in states(calc)),
          states(calc))


if __name__ == "__main__":
    sys.exit(main())
