#!/usr/bin/env python3
"""The include order of the program's folders, checked.

The folders of src/ stand in levels, each of which may include its own files
and those of the levels below it, never one above:

    platform    the seam to the Windows services
    framework   the class library
    listfile, launcher
                the list file, and the road, start and log of an entry
    dialog, and the resources (resource.h, quenzar.rc)
                the window, its commands and its texts
    app         the application object
    main.cpp    the entry

Folders of one level may include each other, one way only: no two folders
may include each other, directly or round a longer cycle. An include counts
whatever its spelling: quoted or in angle brackets, from the including file's
folder or from src/, with "..", so long as it names a file in src/; any other
(the system's, the standard library's, a generated header) is not one of ours.
A folder or file of src/ that stands in no level is an error too, so that a
new folder is given its place here, and in the README's layout.

    tools/include_order.py [SRC]

checks SRC (the checkout's src/ by default), names every include that goes
up and every cycle, and ends with 1 when it found any, else 0.
"""

import os
import re
import sys

# The levels, from the lowest up; each holds folders of src/, or files at its
# top.
LEVELS = [
    ["platform"],
    ["framework"],
    ["listfile", "launcher"],
    ["dialog", "resource.h", "quenzar.rc"],
    ["app"],
    ["main.cpp"],
]

# The files whose includes are read.
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".rc")

# What stands at the top of src/ without being code: it includes nothing.
NOT_CODE = ("CMakeLists.txt", "quenzar.ico", "quenzar.manifest")

INCLUDE_LINE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def level_of(unit):
    """The level of a folder or top file of src/, or None when it has none."""
    for number, units in enumerate(LEVELS):
        if unit in units:
            return number
    return None


def unit_of(src, path):
    """The folder of src/ a file stands in, or the file itself at src/'s top;
    None for a file outside src/."""
    relative = os.path.relpath(path, src)
    if relative.startswith(os.pardir):
        return None
    return relative.split(os.sep)[0]


def resolve(src, including_file, spelling, quoted):
    """The file of src/ an include names, or None when it names none."""
    folders = [os.path.dirname(including_file), src] if quoted else [src]
    for folder in folders:
        candidate = os.path.realpath(os.path.join(folder, spelling))
        if os.path.isfile(candidate) and unit_of(src, candidate) is not None:
            return candidate
    return None


def source_files(src):
    """Every file of src/ whose includes count, in a steady order."""
    for folder, subfolders, files in os.walk(src):
        subfolders.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(folder, name)


def includes_of(src, path):
    """(line number, spelling, included file) of every include of ours."""
    with open(path, encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE_LINE.match(line)
            if not match:
                continue
            quoted, spelling = match.group(1) == '"', match.group(2)
            target = resolve(src, path, spelling, quoted)
            if target is not None:
                yield number, spelling, target


def find_cycle(edges):
    """One cycle of the graph of units as a list that ends where it begins,
    or None. edges maps a unit to the units it includes."""
    state = {}  # unit -> "open" while on the path, "done" once explored

    def visit(unit, path):
        state[unit] = "open"
        path.append(unit)
        for next_unit in sorted(edges.get(unit, ())):
            if state.get(next_unit) == "open":
                return path[path.index(next_unit):] + [next_unit]
            if next_unit not in state:
                found = visit(next_unit, path)
                if found:
                    return found
        path.pop()
        state[unit] = "done"
        return None

    for unit in sorted(edges):
        if unit not in state:
            found = visit(unit, [])
            if found:
                return found
    return None


def check(src):
    """The faults of the tree at src, one line of text each."""
    src = os.path.realpath(src)
    faults = []
    for name in sorted(os.listdir(src)):
        if name not in NOT_CODE and level_of(name) is None:
            faults.append(f"{name}: stands in no level of the include order")
    edges = {}
    for path in source_files(src):
        unit = unit_of(src, path)
        shown = os.path.relpath(path, os.path.dirname(src))
        for number, spelling, target in includes_of(src, path):
            target_unit = unit_of(src, target)
            if target_unit == unit:
                continue
            edges.setdefault(unit, set()).add(target_unit)
            level, target_level = level_of(unit), level_of(target_unit)
            if level is not None and target_level is not None and target_level > level:
                faults.append(f"{shown}:{number}: {unit} includes {spelling}, "
                              f"which stands above it ({target_unit})")
    cycle = find_cycle(edges)
    if cycle:
        faults.append("the folders include each other: " + " -> ".join(cycle))
    return faults


def main(argv):
    src = argv[1] if len(argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), os.pardir, "src")
    faults = check(src)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) of the include order "
              "(platform, framework, listfile and launcher, dialog, app)")
        return 1
    print("The folders include one another downward only, with no cycle.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
