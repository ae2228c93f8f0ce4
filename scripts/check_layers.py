#!/usr/bin/env python3
"""Fails when a source file includes a header of a higher subsystem folder.

The folders of src/ build on one another in one order, from the ground
floor up; a file may include headers of its own folder and of the folders
below it only. Run by ctest (test_layers); prints every include that runs
upward, with its file and line.
"""
import os
import re
import sys

# From the ground floor up; folders on one line share a floor and do not
# include one another.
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


def main(root):
    floor = {name: i for i, names in enumerate(FLOORS) for name in names}
    src = os.path.join(root, "src")
    bad = []
    for folder in sorted(os.listdir(src)):
        if folder not in floor:
            continue
        for dirpath, _, files in os.walk(os.path.join(src, folder)):
            for name in sorted(files):
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, src).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m or m.group(1) not in floor:
                            continue
                        target = m.group(1)
                        header = target + "/" + m.group(2)
                        if target == folder or floor[target] < floor[folder]:
                            continue
                        if (rel, header) in KNOWN:
                            continue
                        bad.append(f"src/{rel}:{number}: includes {header} of a higher folder")
    for line in bad:
        print(line)
    if bad:
        print(f"{len(bad)} include(s) run from a lower folder to a higher one")
        return 1
    print("every include runs downward")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")))
