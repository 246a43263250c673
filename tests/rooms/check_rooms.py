#!/usr/bin/env python3
"""The rooms' includes against the room table of docs/HACKING.md.

    check_rooms.py SOURCE_DIR          every tracked room's sources against the guide's table
    check_rooms.py --self-test         the check itself, on small trees it makes

A row of the table is `| `ROOM/` | holds | may include |`; a source file belongs to the room of
the longest folder that holds it. An include "X/Y.h" is allowed when it is the file's own room,
or a token of its row's "may include" allows it: `FOLDER/` the folder and all below it,
`engine/*.h` the files directly in engine/, any other token that one file. Includes without a
folder (generated headers, the room's own local ones) and angle includes are not rooms'.
Exits 1 and names every include against the table, or a room in the tree the table lacks.
"""

import os
import re
import sys
import tempfile

ROOMS_OF_THE_TREE = ("app", "cli", "engine", "gasdb", "platform", "plot", "report", "settings",
                     "shell", "ui")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
CODE = re.compile(r"`([^`]+)`")


def read_table(guide):
    """{room folder: [tokens]} from the guide's room table."""
    rows = {}
    in_table = False
    for line in open(guide, encoding="utf-8"):
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if line.startswith("| room |"):
            in_table = True
            continue
        if not in_table:
            continue
        if not line.startswith("|"):
            break
        if set(line.strip()) <= set("|-"):
            continue
        room = CODE.findall(cells[0])
        if len(cells) < 3 or len(room) != 1 or not room[0].endswith("/"):
            raise SystemExit("check_rooms: a row of the room table without one `ROOM/`: " + line)
        rows[room[0].rstrip("/")] = CODE.findall(cells[-1])
    if not rows:
        raise SystemExit("check_rooms: no room table in " + guide)
    return rows


def room_of(path, rooms):
    best = None
    for room in rooms:
        if path.startswith(room + "/") and (best is None or len(room) > len(best)):
            best = room
    return best


def allowed(include, tokens):
    for t in tokens:
        if t.endswith("/") and include.startswith(t):
            return True
        if t.endswith("/*.h"):
            folder = t[:-len("*.h")]
            if include.startswith(folder) and "/" not in include[len(folder):]:
                return True
        if t == include:
            return True
    return False


def check(root, guide, top_rooms=ROOMS_OF_THE_TREE):
    rows = read_table(guide)
    faults = []
    for top in top_rooms:
        if top not in rows:
            faults.append("the room %s/ has no row in the table" % top)
    for top in top_rooms:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                room = room_of(path, rows)
                if room is None:
                    faults.append("%s: in no room of the table" % path)
                    continue
                text = open(os.path.join(root, path), encoding="utf-8").read()
                for include in INCLUDE.findall(text):
                    if "/" not in include or include.startswith(room + "/") and \
                            room_of(include, rows) == room:
                        continue
                    if not allowed(include, rows[room]):
                        faults.append("%s includes %s, which the row of %s/ does not allow"
                                      % (path, include, room))
    return faults


def self_test():
    """A tree with a table, a legal include and one against it: only that one is named."""
    guide_text = """| room | holds | may include |
|---|---|---|
| `low/` | the bottom | nothing of the house |
| `low/inner/` | a room inside it | `low/*.h` |
| `high/` | the top | `low/` |
"""
    files = {
        "low/word.h": "",
        "low/inner/x.h": '#include "low/word.h"\n',
        "high/a.cpp": '#include "low/inner/x.h"\n#include "high/a.h"\n#include "gen.h"\n',
        "high/a.h": "",
        "low/bad.cpp": '#include <vector>\n  #include "high/a.h"\n',
        "low/inner/bad.h": '#include "low/inner/x.h"\n#include "high/a.h"\n',
    }
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            open(os.path.join(root, path), "w", encoding="utf-8").write(text)
        guide = os.path.join(root, "guide.md")
        open(guide, "w", encoding="utf-8").write(guide_text)
        faults = check(root, guide, ("low", "high"))
        expected = [
            "low/bad.cpp includes high/a.h, which the row of low/ does not allow",
            "low/inner/bad.h includes high/a.h, which the row of low/inner/ does not allow",
        ]
        if sorted(faults) != sorted(expected):
            print("check_rooms self-test: found %r, expected %r" % (faults, expected))
            return 1
        # A room of the tree that the table lacks is a fault too.
        if "the room side/ has no row in the table" not in check(root, guide,
                                                                 ("low", "high", "side")):
            print("check_rooms self-test: a room without a row passed")
            return 1
    print("check_rooms self-test: the includes against the table, and only they, found")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    root = argv[1]
    faults = check(root, os.path.join(root, "docs", "HACKING.md"))
    for f in faults:
        print(f)
    if faults:
        print("check_rooms: %d include(s) against the room table of docs/HACKING.md" % len(faults))
        return 1
    print("check_rooms: every include of the rooms follows the room table of docs/HACKING.md")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
