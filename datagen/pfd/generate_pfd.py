#!/usr/bin/python3
"""Writes pgmfiles/PFD.DTA, the symbols of the printed process flow diagram:
an ejector, a condenser and a liquid ring pump, drawn from the usual
process-diagram shapes by this program's own geometry.

The diagram is laid out on a 10 x 7.5 in sheet with the symbols 1.1875 in
apart on y = 2.875 and read with the page turned a quarter turn, so the
labels are texts at 90 degrees above each symbol. Every symbol's flow line
reaches half a pitch (0.59375 in) to each side, so neighbours join.

    /usr/bin/python3 datagen/pfd/generate_pfd.py          # regenerate
    /usr/bin/python3 datagen/pfd/generate_pfd.py --check  # compare with the checked-in file

Standard library only; deterministic; CR LF.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "pgmfiles", "PFD.DTA")

HALF = 0.59375            # half the pitch between symbols
# Every symbol stands this far right of its place on the diagram, so that the
# first symbol's inlet line, which reaches half a pitch back, starts clear of
# the title block's file line when seven components start at x = 1.09375 (it
# then starts at 0.725). The file line stands at x = 0.5 and hangs from there
# (origin code 3): its ink, descenders included, reaches x = 0.66, and it runs
# under the whole symbol row once the file name fills its room before
# "Date:", so the inlet line keeps 0.065 in clear of it. Neighbours still
# join, since all of them move alike.
SHIFT = 0.225
LINE_PEN, TEXT_PEN = 1, 2
LABEL_Y = 0.58            # labels start 0.58 in above the centre line (y = 3.455)
# Label height. A label's ink, descenders included, is 1.33 heights deep
# (0.1 in), so a step of 0.13 in leaves 0.03 in between neighbouring labels.
TEXT_H = 0.075
LABEL_STEP = 0.13


def num(v):
    s = ("%.5f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("", "-0") else s


def polyline(pts):
    return [(a[0], a[1], b[0], b[1]) for a, b in zip(pts, pts[1:])]


def ejector():
    lines = [(-HALF, 0, -0.35, 0)]                                              # suction flow line
    lines += polyline([(-0.2, 0.12), (-0.35, 0.12), (-0.35, -0.12), (-0.2, -0.12)])  # suction chamber
    lines += [(-0.2, 0.12, 0.0, 0.04), (-0.2, -0.12, 0.0, -0.04)]               # converging cone
    lines += [(0.0, 0.04, 0.08, 0.04), (0.0, -0.04, 0.08, -0.04)]               # throat
    lines += [(0.08, 0.04, 0.4, 0.1), (0.08, -0.04, 0.4, -0.1), (0.4, -0.1, 0.4, 0.1)]  # diffuser
    lines += [(0.4, 0, HALF, 0)]                                                # discharge flow line
    lines += [(-0.28, 0.12, -0.28, 0.4), (-0.31, 0.29, -0.28, 0.23), (-0.25, 0.29, -0.28, 0.23)]  # motive steam
    lines += [(-0.28, 0.12, -0.24, 0.02)]                                       # motive nozzle
    assert len(lines) == 16
    # Labels 1-7 the values, 8 the model; the model stands nearest the left.
    order = [8, 1, 2, 3, 4, 5, 6, 7]
    return lines, [], label_offsets(order, -0.41)


def condenser():
    lines = [(-HALF, 0, -0.42, 0)]                                              # vapour in
    lines += [(-0.3, 0.12, 0.3, 0.12), (-0.3, -0.12, 0.3, -0.12)]              # shell
    lines += [(0.42, 0, HALF, 0)]                                               # gas on to the next stage
    lines += polyline([(-0.22, 0.08), (-0.15, -0.08), (-0.07, 0.08), (0.0, -0.08), (0.07, 0.08),
                       (0.15, -0.08), (0.22, 0.08)])                            # tube bundle
    lines += [(-0.22, 0.08, -0.22, 0.4), (0.22, 0.08, 0.22, 0.4)]              # water in and out
    lines += [(-0.25, 0.29, -0.22, 0.23), (-0.19, 0.29, -0.22, 0.23)]          # arrow: water in
    lines += [(0.19, 0.34, 0.22, 0.4), (0.25, 0.34, 0.22, 0.4)]                # arrow: water out
    lines += [(-0.3, -0.12, -0.3, 0.12), (0.3, -0.12, 0.3, 0.12)]              # tube sheets
    lines += [(-0.53, 0.03, -0.5, 0.0), (-0.53, -0.03, -0.5, 0.0)]             # arrow: vapour in
    lines += [(0.0, -0.12, 0.0, -0.4), (0.0, -0.4, 0.12, -0.4)]                # condensate branch (21, 22)
    assert len(lines) == 22
    # Arcs: the two heads (base point offsets, centre, radius, angles).
    arcs = [(-0.3, 0, 0, 0, 0.12, 90, 270), (0.3, 0, 0, 0, 0.12, 270, 450)]
    # Label 6, the condensate temperature, is always empty on the diagram
    # (the component list never gives one), so it takes the last place and
    # the nine that can show stand a full step apart.
    order = [1, 2, 3, 4, 5, 7, 8, 9, 10, 6]
    return lines, arcs, label_offsets(order, -0.45)


def pump():
    lines = [(-HALF, 0, -0.18, 0), (0.18, 0, HALF, 0)]                          # suction and discharge
    # Vanes of the eccentric rotor.
    cx, cy = 0.03, 0.07
    for dx, dy in ((0.08, 0), (0.04, 0.069), (-0.04, 0.069), (-0.08, 0), (-0.04, -0.069), (0.04, -0.069)):
        lines.append((cx, cy, cx + dx, cy + dy))
    lines += polyline([(-0.1, 0.26), (0.1, 0.26), (0.1, 0.42), (-0.1, 0.42), (-0.1, 0.26)])  # motor
    lines += [(0.0, 0.23, 0.0, 0.26)]                                           # shaft
    lines += [(-0.35, 0.16, -0.16, 0.16), (-0.21, 0.19, -0.16, 0.16), (-0.21, 0.13, -0.16, 0.16)]  # seal water
    lines += [(-0.25, -0.14, 0.25, -0.14), (-0.12, -0.1, -0.15, -0.14), (0.12, -0.1, 0.15, -0.14)]  # base
    lines += [(0.1, 0.34, 0.14, 0.34)]                                          # motor fan cowl
    assert len(lines) == 20, len(lines)
    arcs = [(0, 0.05, 0, 0, 0.18, 0, 360), (cx, cy, 0, 0, 0.08, 0, 360)]
    order = [5, 1, 2, 3, 4, 6, 7, 8]
    return lines, arcs, label_offsets(order, -0.41)


def label_offsets(order, first):
    """Base x offsets of the label texts, by label number, in display order."""
    offsets = {}
    for k, label in enumerate(order):
        offsets[label] = first + LABEL_STEP * k
    return [offsets[i] for i in range(1, len(order) + 1)]


def section(key, lines, arcs, labels):
    out = ['"DATA %s"' % key]
    for x1, y1, x2, y2 in lines:
        # Offsets of the end points, base point (0, 0); then pen, transform, end flag.
        out.append(",".join(num(v) for v in (x1 + SHIFT, y1, x2 + SHIFT, y2, 0, 0)))
        out.append("%d,%d,%d" % (LINE_PEN, 0, 0))
    for bx, by, cx, cy, r, a0, a1 in arcs:
        out.append(",".join(num(v) for v in (bx + SHIFT, by, cx, cy, r, a0, a1)))
        out.append("%d,%d,%d" % (LINE_PEN, 1, 0))
    for bx in labels:
        # Base offsets, insertion point, height, angle, slant; then pen, an
        # unused number, origin (bottom left), frame, width factor.
        out.append(",".join(num(v) for v in (bx + SHIFT, LABEL_Y, 0, 0, TEXT_H, 90, 15)))
        out.append("%d,%d,%d,%d,%d" % (TEXT_PEN, 0, 1, 0, 500))
    return out


def pfd():
    out = ['"Kestrova process flow diagram symbols"']
    out += section("JETPFD", *ejector())
    out += ['"Condenser: lines 21 and 22 are the condensate branch"']
    out += section("CNDPFD", *condenser())
    out += section("VPPFD", *pump())
    return ("\r\n".join(out) + "\r\n").encode("cp1252")


def main():
    data = pfd()
    if "--check" in sys.argv[1:]:
        try:
            with open(OUT, "rb") as f:
                same = f.read() == data
        except OSError:
            same = False
        if not same:
            print("differs: " + OUT)
            return 1
        return 0
    with open(OUT, "wb") as f:
        f.write(data)
    print("wrote " + OUT)
    return 0


if __name__ == "__main__":
    sys.exit(main())
