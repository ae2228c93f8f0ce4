#!/usr/bin/env python3
"""Fails when a source file includes, or a library links, a higher floor,
or when files of src/ include one another's headers in a ring.

The folders of src/ build on one another in one order, from the ground
floor up. A file may include headers of its own folder and of the folders
below it only; a library may link the libraries of its own folder and of
the folders below it only (its links are read from the kestrova_library
LIBS and the target_link_libraries of the folder's CMakeLists.txt and
*.cmake files). Files, too, in one folder or two, build on one another one
way: no ring of files whose sources include each other's headers, where A's
sources (A.h, A.cpp) include B.h, B's include C.h, and so on back to A.h;
two files that include each other's headers are the shortest ring. Such a
ring is a tie the call-loop check cannot see when it runs through inline
members or generated code only. Run by ctest (test_layers); prints every
include and link that runs upward, with its file and line, and every ring,
with the include that leads from each of its files to the next.

    check_layers.py [ROOT]     checks the source tree at ROOT (default: the
                               tree this script belongs to)
    check_layers.py --self-test
                               checks small trees of its own that break the
                               floors in each way, and one that keeps them
"""
import os
import re
import sys
import tempfile

# The groups of files that reach one another, found as the call-loop check
# finds its loops: the strongly connected components of the graph.
from check_call_loops import loops as strongly_connected

# From the ground floor up; folders on one line share a floor and do not
# include or link one another.
FLOORS = [
    ["platform"],
    ["shell"],
    ["properties"],
    ["design"],
    ["jetui"],
    ["drawing"],
    ["reports", "tools", "calculators"],
    # The thermo-compressor's quotation request is built on the system's;
    # the design windows print the system's documents and show its drawings.
    ["thermocompressor", "jetwin"],
]

# Includes that still run upward, each with the reason it is left for now.
# A new upward include is never added here: invert the dependency instead.
KNOWN: set = set()

INCLUDE = re.compile(r'\s*#\s*include\s+"([A-Za-z_]+)/([^"]+)"')

# The CMake commands that define a library or give it its links.
COMMAND = re.compile(r"\b(kestrova_library|add_library|target_link_libraries)\s*\(", re.IGNORECASE)
WORD = re.compile(r'[^\s()"]+')
# Words of the commands that are neither a library nor a file.
KEYWORDS = {"SOURCES", "LIBS", "STATIC", "SHARED", "OBJECT", "INTERFACE", "PUBLIC", "PRIVATE",
            "LINK_PUBLIC", "LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES"}


def _floor_of():
    return {name: i for i, names in enumerate(FLOORS) for name in names}


def _runs_upward(floor, source, target):
    """Why source may not use target, or None when it may."""
    if target == source or floor[target] < floor[source]:
        return None
    return "a higher folder" if floor[target] > floor[source] else "a folder of its own floor"


def _files(src, folder):
    for dirpath, _, files in os.walk(os.path.join(src, folder)):
        for name in sorted(files):
            path = os.path.join(dirpath, name)
            yield path, os.path.relpath(path, src).replace(os.sep, "/")


def _include_problems(src, floor):
    bad = []
    for folder in sorted(os.listdir(src)):
        if folder not in floor:
            continue
        for path, rel in _files(src, folder):
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m or m.group(1) not in floor:
                        continue
                    header = m.group(1) + "/" + m.group(2)
                    why = _runs_upward(floor, folder, m.group(1))
                    if why and (rel, header) not in KNOWN:
                        bad.append(f"src/{rel}:{number}: includes {header} of {why}")
    return bad


def _unit_includes(src):
    """For each file of src/ (its path without .h or .cpp, so that a.h and
    a.cpp are one file), the files of src/ whose headers its sources
    include, each with the first place that includes it."""
    includes = {}
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            stem, ext = os.path.splitext(name)
            if ext not in (".h", ".cpp"):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            unit = includes.setdefault(rel[: -len(ext)], {})
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m and m.group(2).endswith(".h"):
                        header = m.group(1) + "/" + m.group(2)[:-2]
                        unit.setdefault(header, f"src/{rel}:{number}")
    # A file's own header is no tie, and a header that no file of src/
    # provides leads nowhere.
    return {a: {b: where for b, where in sorted(heads.items()) if b != a and b in includes}
            for a, heads in includes.items()}


# A tangle of many files can hold more rings than anyone reads: past this
# many in one tangle, the check names the tangle's files instead.
RINGS_PER_TANGLE = 100


def _rings(after, tangle):
    """Every ring of the tangle, each once, led by its first file by name:
    the rings through a file are walked from it over files that sort after
    it only. None when the tangle holds more than RINGS_PER_TANGLE."""
    rings = []
    for first in sorted(tangle):
        path, on_path = [first], {first}
        work = [iter(after[first])]
        while work:
            step = next(work[-1], None)
            if step is None:
                work.pop()
                on_path.discard(path.pop())
            elif step == first:
                rings.append(tuple(path))
                if len(rings) > RINGS_PER_TANGLE:
                    return None
            elif step in tangle and step > first and step not in on_path:
                path.append(step)
                on_path.add(step)
                work.append(iter(after[step]))
    return rings


def _ring_problems(src):
    """Every ring of files of src/ whose sources include each other's
    headers: a pair, or a.h or a.cpp including b.h, b's including c.h, and
    so on back to a.h."""
    includes = _unit_includes(src)
    after = {a: list(heads) for a, heads in includes.items()}
    found = []
    # Only a tangle, a group of files that reach one another through their
    # includes, can hold a ring.
    for tangle in map(set, strongly_connected([(a, b) for a in after for b in after[a]])):
        rings = _rings(after, tangle)
        if rings is None:
            found.append(((), tangle))
        found.extend((ring, tangle) for ring in rings or [])
    bad = []
    for ring, tangle in sorted(found, key=lambda f: f[0] or tuple(sorted(f[1]))):
        if not ring:
            bad.append(f"more than {RINGS_PER_TANGLE} rings of files include one another's headers among "
                       + ", ".join(f"src/{u}" for u in sorted(tangle)))
            continue
        ties = [f"{includes[a][b]} includes {b}.h" for a, b in zip(ring, ring[1:] + ring[:1])]
        if len(ring) == 2:
            bad.append(f"src/{ring[0]} and src/{ring[1]} include each other's headers: " + ", ".join(ties))
        else:
            names = [f"src/{u}" for u in ring]
            bad.append(f"{', '.join(names[:-1])} and {names[-1]} include one another's headers in a ring: "
                       + ", ".join(ties))
    return bad


def _commands(path):
    """Each library command of a CMake file: (command, [(word, line), ...])."""
    with open(path, encoding="utf-8", errors="replace") as f:
        # Comments go; the lines stay where they were.
        text = "\n".join(re.sub(r"#.*", "", line) for line in f.read().split("\n"))
    for m in COMMAND.finditer(text):
        depth, end = 1, m.end()
        while end < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[end], 0)
            end += 1
        words = [(w.group(0), text.count("\n", 0, m.end() + w.start()) + 1)
                 for w in WORD.finditer(text[m.end():end - 1])]
        yield m.group(1).lower(), words


def _build_files(src, folder):
    for path, rel in _files(src, folder):
        name = os.path.basename(path)
        if name == "CMakeLists.txt" or name.endswith(".cmake"):
            yield path, rel


def _link_problems(src, floor):
    # Every library of a floor's folder, with the folder that defines it.
    home = {}
    links = []  # (file, line, library, linked library)
    for folder in sorted(os.listdir(src)):
        if folder not in floor:
            continue
        for path, rel in _build_files(src, folder):
            for command, words in _commands(path):
                if not words:
                    continue
                name = words[0][0]
                if command in ("kestrova_library", "add_library"):
                    home[name] = folder
                if command == "kestrova_library":
                    keyword = None
                    for word, line in words[1:]:
                        if word in ("SOURCES", "LIBS"):
                            keyword = word
                        elif keyword == "LIBS":
                            links.append((rel, line, name, word))
                elif command == "target_link_libraries":
                    links.extend((rel, line, name, word) for word, line in words[1:]
                                 if word not in KEYWORDS)
    bad = []
    for rel, line, name, linked in links:
        # Libraries from outside src/ (Qt, the system's) stand below every floor.
        if linked not in home:
            continue
        source = home.get(name, rel.split("/")[0])
        why = _runs_upward(floor, source, home[linked])
        if why:
            bad.append(f"src/{rel}:{line}: {name} links {linked} of {why} ({home[linked]}/)")
    return bad


def check(root):
    """Every include and link of the tree at root that runs upward, then
    every ring of its files that include one another's headers."""
    floor = _floor_of()
    src = os.path.join(root, "src")
    return _include_problems(src, floor) + _link_problems(src, floor) + _ring_problems(src)


def main(root):
    bad = check(root)
    for line in bad:
        print(line)
    if bad:
        print(f"{len(bad)} include(s) or link(s) run upward or ring(s) of files include one another's headers")
        return 1
    print("every include and link runs downward, and no files include one another's headers in a ring")
    return 0


# Trees that the check must refuse (with exactly these findings) or pass.
SELF_TESTS = [
    ("a link up a floor is refused", {
        "design/CMakeLists.txt": "kestrova_library(design SOURCES a.cpp LIBS platform_core)\n",
        "shell/CMakeLists.txt": "# The windows.\nkestrova_library(shell SOURCES b.cpp\n"
                                "  LIBS platform_core design Qt6::Widgets)\n",
    }, ["src/shell/CMakeLists.txt:3: shell links design of a higher folder (design/)"]),
    ("a target_link_libraries in a folder's .cmake file is read", {
        "jetui/CMakeLists.txt": "kestrova_library(jetui_core SOURCES a.cpp LIBS design)\n",
        "design/CMakeLists.txt": "kestrova_library(design SOURCES b.cpp)\ninclude(more.cmake)\n",
        "design/more.cmake": "target_link_libraries(design PRIVATE\n  jetui_core)\n",
    }, ["src/design/more.cmake:2: design links jetui_core of a higher folder (jetui/)"]),
    ("a link across one floor is refused", {
        "reports/CMakeLists.txt": "kestrova_library(reports SOURCES a.cpp LIBS tools_core)\n",
        "tools/CMakeLists.txt": "kestrova_library(tools_core SOURCES b.cpp)\n",
    }, ["src/reports/CMakeLists.txt:1: reports links tools_core of a folder of its own floor (tools/)"]),
    ("an include up a floor is refused", {
        "shell/a.h": '#pragma once\n#include "platform/b.h"\n#include "design/c.h"\n',
    }, ["src/shell/a.h:3: includes design/c.h of a higher folder"]),
    ("two files of a folder that include each other's headers are a pair", {
        "shell/a.h": '#pragma once\n#include "shell/b.h"\n',
        "shell/a.cpp": '#include "shell/a.h"\n',
        "shell/b.h": "#pragma once\nstruct B {};\n",
        "shell/b.cpp": '#include "shell/b.h"\n\n#include "platform/c.h"\n#include "shell/a.h"\n',
    }, ["src/shell/a and src/shell/b include each other's headers: "
        "src/shell/a.h:2 includes shell/b.h, src/shell/b.cpp:4 includes shell/a.h"]),
    ("a pair across folders is named beside the include that runs upward", {
        "design/d.h": '#pragma once\n#include "design/e.h"\n',
        "design/e.cpp": '#include "design/e.h"\n#include "design/d.h"\n',
        "platform/p.cpp": '#include "design/d.h"\n',
        "design/d.cpp": '#include "platform/p.h"\n',
    }, ["src/platform/p.cpp:1: includes design/d.h of a higher folder",
        "src/design/d and src/design/e include each other's headers: "
        "src/design/d.h:2 includes design/e.h, src/design/e.cpp:2 includes design/d.h",
        "src/design/d and src/platform/p include each other's headers: "
        "src/design/d.cpp:1 includes platform/p.h, src/platform/p.cpp:1 includes design/d.h"]),
    ("three files that include one another's headers in a ring, a.h and a.cpp as one file", {
        "shell/a.h": '#pragma once\n#include "platform/p.h"\n#include "shell/b.h"\n',
        "shell/a.cpp": '#include "shell/a.h"\n',
        "shell/b.h": "#pragma once\nstruct B {};\n",
        "shell/b.cpp": '#include "shell/b.h"\n#include "shell/c.h"\n',
        "shell/c.h": "#pragma once\nstruct C {};\n",
        "shell/c.cpp": '#include "shell/c.h"\n\n#include "shell/a.h"\n',
    }, ["src/shell/a, src/shell/b and src/shell/c include one another's headers in a ring: "
        "src/shell/a.h:3 includes shell/b.h, src/shell/b.cpp:2 includes shell/c.h, "
        "src/shell/c.cpp:3 includes shell/a.h"]),
    ("a ring of four files, and the ring of three a shortcut closes inside it", {
        "design/w.cpp": '#include "design/x.h"\n',
        "design/x.cpp": '#include "design/y.h"\n',
        "design/y.h": '#pragma once\n#include "design/z.h"\n',
        "design/y.cpp": '#include "design/y.h"\n#include "design/w.h"\n',
        "design/z.cpp": '#include "design/w.h"\n',
        "design/w.h": "#pragma once\n",
        "design/z.h": "#pragma once\n",
    }, ["src/design/w, src/design/x and src/design/y include one another's headers in a ring: "
        "src/design/w.cpp:1 includes design/x.h, src/design/x.cpp:1 includes design/y.h, "
        "src/design/y.cpp:2 includes design/w.h",
        "src/design/w, src/design/x, src/design/y and src/design/z include one another's headers in a ring: "
        "src/design/w.cpp:1 includes design/x.h, src/design/x.cpp:1 includes design/y.h, "
        "src/design/y.h:2 includes design/z.h, src/design/z.cpp:1 includes design/w.h"]),
    ("six files that each include the five others' headers are named as one tangle", {
        f"jetui/{a}.cpp": "".join(f'#include "jetui/{b}.h"\n' for b in "uvwxyz" if b != a) for a in "uvwxyz"
    }, ["more than 100 rings of files include one another's headers among "
        "src/jetui/u, src/jetui/v, src/jetui/w, src/jetui/x, src/jetui/y, src/jetui/z"]),
    ("links and includes down the floors and within a folder pass", {
        "platform/CMakeLists.txt": "add_library(platform_core STATIC a.cpp)\n",
        "shell/CMakeLists.txt": "kestrova_library(shell_core SOURCES b.cpp LIBS platform_core)\n"
                                "kestrova_library(shell SOURCES c.cpp LIBS shell_core Threads::Threads)\n"
                                "# kestrova_library(old LIBS design)\n",
        "design/CMakeLists.txt": "kestrova_library(design SOURCES d.cpp LIBS shell_core)\n"
                                 "target_link_libraries(design PUBLIC platform_core)\n",
        "design/d.cpp": '#include "design/d.h"\n#include "shell/b.h"\n',
        # A chain of files, each including the next one's header, that does not close.
        "design/e.cpp": '#include "design/f.h"\n',
        "design/f.cpp": '#include "design/g.h"\n#include "design/d.h"\n',
        "design/g.h": '#pragma once\n#include "design/d.h"\n',
    }, []),
]


def self_test():
    failed = 0
    for title, files, expected in SELF_TESTS:
        with tempfile.TemporaryDirectory() as root:
            for rel, text in files.items():
                path = os.path.join(root, "src", rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            found = check(root)
        if found != expected:
            failed += 1
            print(f"FAILED: {title}\n  expected {expected}\n  found    {found}")
    print(f"{len(SELF_TESTS) - failed} of {len(SELF_TESTS)} self-tests pass")
    return 1 if failed else 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")))
