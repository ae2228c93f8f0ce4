#!/usr/bin/env python3
"""Fails when source files of src/ call one another in a loop.

Read from the built objects rather than the sources, so that every symbol
counts: each object's definitions (functions, data, constants) and the
symbols it uses but does not define, as `nm` lists them. A source file calls
another when it uses a symbol that only the other defines. A symbol defined
in several files (an inline function or a template instance, emitted weak
wherever it is used) belongs to none of them and makes no call; a weak
definition found in one file only is that file's (g++ emits a class's vtable
and type information weak in the file of its first virtual function, where
clang++ emits them strong). The files that call one another in a loop are
the strongly connected components of that graph (Tarjan); each loop is
printed with the symbols on its calls.

The objects are those of the sources under src/ that the build folder's
compile_commands.json lists (so an object left behind by a renamed source
does not count); one not built yet is named and left out. The meta-object
code that moc generates for a target's Qt classes is compiled as one source
of the build folder, not of src/, and is left out: as one file it would join
every Qt class of its target in a loop (its vtables call each class's own
functions, and each class's code uses its vtable), and what the sources use
of it (a class's meta-object in a qobject_cast, a signal) is Qt's plumbing
generated from a header, not a call into another file's code.

    check_call_loops.py BUILD   checks the objects of the build folder BUILD
                                (the one the tests are built in)
    check_call_loops.py --self-test CXX
                                compiles small trees of its own with the
                                compiler CXX, one with each kind of loop and
                                ones without, and checks them
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile

# nm's letters for a definition: text, data, bss, read-only data (and the
# small-data sections some targets have), then the weak and unique ones of
# inline functions, templates, vtables and their data. Lower case t, d, b, r
# are local symbols, seen by no other file.
DEFINED = set("TDBRGS") | set("WVu")
# A use: undefined, or a weak reference.
USED = set("Uwv")
# How c++filt spells std::string.
LONG_STRING = "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >"


def _source_root(build):
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("CMAKE_HOME_DIRECTORY:"):
                return line.split("=", 1)[1].strip()
    raise SystemExit(f"{build}: CMakeCache.txt names no source folder")


def objects(build):
    """Each object of a source under src/: {object path: source path from the root}."""
    root = os.path.realpath(_source_root(build))
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        commands = json.load(f)
    found = {}
    for c in commands:
        source = os.path.realpath(os.path.join(c["directory"], c["file"]))
        rel = os.path.relpath(source, root).replace(os.sep, "/")
        output = c.get("output") or _output_of(c.get("arguments") or shlex.split(c["command"]))
        if rel.startswith("src/") and output:
            found[os.path.normpath(os.path.join(c["directory"], output))] = rel
    return found


def _output_of(arguments):
    """The object a compile command writes (its -o)."""
    for i, word in enumerate(arguments[:-1]):
        if word == "-o":
            return arguments[i + 1]
    return None


def _symbols(paths):
    """For each object: (definitions, uses), by mangled name."""
    table = {p: (set(), set()) for p in paths}
    paths = sorted(paths)
    for start in range(0, len(paths), 200):
        batch = paths[start:start + 200]
        out = subprocess.run(["nm", "-P", "-A", *batch], check=True, capture_output=True, text=True).stdout
        for line in out.splitlines():
            # "object.o: name type [value size]"
            path, _, rest = line.rpartition(": ")
            words = rest.split()
            if path not in table or len(words) < 2:
                continue
            name, kind = words[0], words[1]
            if kind in DEFINED:
                table[path][0].add(name)
            elif kind in USED:
                table[path][1].add(name)
    return table


def call_graph(files):
    """files: {source: [object, ...]}. The calls {(caller, callee): {symbol, ...}}."""
    table = _symbols([o for objs in files.values() for o in objs])
    defined = {}
    used = {}
    for source, objs in files.items():
        for o in objs:
            definitions, uses = table[o]
            for name in definitions:
                defined.setdefault(name, set()).add(source)
            used.setdefault(source, set()).update(uses)
    calls = {}
    for source, names in used.items():
        for name in names:
            home = defined.get(name, ())
            if len(home) == 1 and source not in home:
                calls.setdefault((source, next(iter(home))), set()).add(name)
    return calls


def loops(calls):
    """The strongly connected components of more than one file (Tarjan), each sorted."""
    after = {}
    for a, b in calls:
        after.setdefault(a, []).append(b)
        after.setdefault(b, [])
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    for start in sorted(after):
        if start in index:
            continue
        # Depth first without recursion: (file, its callees still to visit).
        work = [(start, iter(sorted(after[start])))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, rest = work[-1]
            step = next(rest, None)
            if step is not None:
                if step not in index:
                    index[step] = low[step] = len(index)
                    stack.append(step)
                    on_stack.add(step)
                    work.append((step, iter(sorted(after[step]))))
                elif step in on_stack:
                    low[node] = min(low[node], index[step])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))
    return sorted(found)


def _demangled(names):
    names = sorted(names)
    if not names:
        return {}
    out = subprocess.run(["c++filt"], input="\n".join(names) + "\n", check=True, capture_output=True,
                         text=True).stdout.splitlines()
    if len(out) != len(names):
        return {n: n for n in names}
    return {n: d.replace(LONG_STRING, "std::string") for n, d in zip(names, out)}


def report(calls, found):
    """The lines that name each loop and the symbols on its calls."""
    lines = []
    for number, component in enumerate(found, 1):
        members = set(component)
        lines.append(f"loop {number}: {', '.join(component)}")
        inside = sorted((a, b) for a, b in calls if a in members and b in members)
        readable = _demangled(set().union(*(calls[c] for c in inside)))
        for a, b in inside:
            lines.append(f"  {a} -> {b}: {'; '.join(sorted(readable[n] for n in calls[(a, b)]))}")
    return lines


def check(build):
    """The report's lines on the objects of the build folder, and what fails the
    check: the number of loops, or 1 when nothing of src/ is built."""
    files = {}
    missing = []
    for path, source in sorted(objects(build).items()):
        if os.path.exists(path):
            files.setdefault(source, []).append(path)
        else:
            missing.append(source)
    calls = call_graph(files)
    found = loops(calls)
    lines = report(calls, found)
    lines.append(f"objects read: {sum(len(o) for o in files.values())} ({len(files)} source files)")
    if missing:
        lines.append(f"not built, left out: {', '.join(sorted(set(missing)))}")
    if not files:
        lines.append(f"{build}: no object of src/ is built yet: nothing is checked")
        return lines, 1
    lines.append(f"call loops: {len(found)}")
    return lines, len(found)


def main(build):
    lines, count = check(build)
    print("\n".join(lines))
    return 1 if count else 0


# Trees of sources with the check's report on them, line by line, and what
# fails the check (the number of loops). The names of the functions say
# whose they are. A source given as None is listed but not built.
SELF_TESTS = [
    ("two files that call each other are a loop", {
        "src/a/a.cpp": "int b_two();\nint a_one() { return b_two() + 1; }\n",
        "src/b/b.cpp": "int a_one();\nint b_two() { return 2; }\nint b_three() { return a_one(); }\n",
    }, ["loop 1: src/a/a.cpp, src/b/b.cpp",
        "  src/a/a.cpp -> src/b/b.cpp: b_two()",
        "  src/b/b.cpp -> src/a/a.cpp: a_one()",
        "objects read: 2 (2 source files)",
        "call loops: 1"], 1),
    ("a loop of three files, one call its data, beside calls one way only", {
        "src/a/a.cpp": "int b_two();\nint a_one() { return b_two(); }\n",
        "src/b/b.cpp": "extern int c_data;\nint b_two() { return c_data; }\n",
        "src/b/c.cpp": "int a_one();\nint c_data = 3;\nint c_four() { return a_one(); }\n",
        "src/d/d.cpp": "int a_one();\nint d_five() { return a_one(); }\n",
        "src/e/e.cpp": "int e_six() { return 6; }\nint e_seven() { return e_six(); }\n",
        "src/e/f.cpp": "int e_six();\nint f_eight() { return e_six(); }\n",
    }, ["loop 1: src/a/a.cpp, src/b/b.cpp, src/b/c.cpp",
        "  src/a/a.cpp -> src/b/b.cpp: b_two()",
        "  src/b/b.cpp -> src/b/c.cpp: c_data",
        "  src/b/c.cpp -> src/a/a.cpp: a_one()",
        "objects read: 6 (6 source files)",
        "call loops: 1"], 1),
    ("a class's type information is the file's of its first virtual function", {
        "src/a/a.h": "struct Shape { virtual ~Shape(); virtual int Sides() const; };\n"
                     "struct Square : Shape { int Sides() const override { return 4; } };\n",
        "src/a/a.cpp": '#include "a.h"\nint b_count(const Shape&);\nShape::~Shape() {}\n'
                       "int Shape::Sides() const { return b_count(*this); }\n",
        "src/b/b.cpp": '#include "../a/a.h"\n'
                       "int b_count(const Shape& s) { return dynamic_cast<const Square*>(&s) ? 4 : 0; }\n",
    }, ["loop 1: src/a/a.cpp, src/b/b.cpp",
        "  src/a/a.cpp -> src/b/b.cpp: b_count(Shape const&)",
        "  src/b/b.cpp -> src/a/a.cpp: typeinfo for Shape",
        "objects read: 2 (2 source files)",
        "call loops: 1"], 1),
    ("calls one way only are no loop", {
        "src/a/a.cpp": "int b_two();\nint a_one() { return b_two(); }\n",
        "src/b/b.cpp": "int b_two() { return 2; }\n",
    }, ["objects read: 2 (2 source files)", "call loops: 0"], 0),
    ("inline functions, templates and file-local functions make no call", {
        "src/a/h.h": "template <class T> T twice(T x) { return x + x; }\n"
                     "inline int shared() { return twice(1); }\n",
        "src/a/a.cpp": '#include "h.h"\nnamespace { int local() { return 1; } }\n'
                       "int a_one() { return shared() + twice(2) + local(); }\n",
        "src/b/b.cpp": '#include "../a/h.h"\nnamespace { int local() { return 2; } }\n'
                       "int a_one();\nint b_two() { return shared() + twice(3) + local() + a_one(); }\n",
    }, ["objects read: 2 (2 source files)", "call loops: 0"], 0),
    ("the tests' sources are no part of the tree; a source not built is named", {
        "src/a/a.cpp": "int b_two();\nint a_one() { return b_two(); }\n",
        "src/c/c.cpp": None,
        "tests/b/b.cpp": "int a_one();\nint b_two() { return a_one(); }\n",
    }, ["objects read: 1 (1 source files)",
        "not built, left out: src/c/c.cpp",
        "call loops: 0"], 0),
    ("a build with nothing of src/ built fails", {
        "src/a/a.cpp": None,
        "tests/b/b.cpp": "int b_two() { return 2; }\n",
    }, ["objects read: 0 (0 source files)",
        "not built, left out: src/a/a.cpp",
        "BUILD: no object of src/ is built yet: nothing is checked"], 1),
]


def _self_test_tree(cxx, root, files):
    """Compiles the tree's sources as CMake would lay them out; returns the build folder."""
    build = os.path.join(root, "build")
    commands = []
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text or "")
        if not rel.endswith(".cpp"):
            continue
        folder, name = os.path.split(rel)
        directory = os.path.join(build, folder)
        output = f"CMakeFiles/{os.path.basename(folder)}.dir/{name}.o"
        os.makedirs(os.path.join(directory, os.path.dirname(output)), exist_ok=True)
        arguments = [cxx, "-std=c++20", "-O0", "-o", output, "-c", path]
        if text is not None:
            subprocess.run(arguments, check=True, cwd=directory)
        # As CMake writes it for Ninja: the command as one line, no output field.
        commands.append({"directory": directory, "command": shlex.join(arguments), "file": path})
    with open(os.path.join(build, "compile_commands.json"), "w", encoding="utf-8") as f:
        json.dump(commands, f)
    with open(os.path.join(build, "CMakeCache.txt"), "w", encoding="utf-8") as f:
        f.write(f"CMAKE_HOME_DIRECTORY:INTERNAL={root}\n")
    return build


def self_test(cxx):
    failed = 0
    for title, files, expected, status in SELF_TESTS:
        with tempfile.TemporaryDirectory() as root:
            build = _self_test_tree(cxx, root, files)
            lines, count = check(build)
        lines = [line.replace(build, "BUILD") for line in lines]
        if lines != expected or count != status:
            failed += 1
            print(f"FAILED: {title}\n  expected {expected}, {status}\n  found    {lines}, {count}")
    print(f"{len(SELF_TESTS) - failed} of {len(SELF_TESTS)} self-tests pass")
    return 1 if failed else 0

if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--self-test":
        sys.exit(self_test(sys.argv[2]))
    if len(sys.argv) != 2 or sys.argv[1].startswith("-"):
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
