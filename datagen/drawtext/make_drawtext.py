#!/usr/bin/python3
"""Builds the stroke font DRAWTEXT.DTA of the drawing engine.

The printable codes 32 to 126 come from the Hershey simplex Roman font
(rowmans.jhf of Debian's hershey-fonts-data), one glyph per line of that file
in file order. Each glyph's polylines are simplified with the Douglas-Peucker
algorithm until the glyph has at most 15 straight strokes, then scaled so that
the baseline is y = 0 and capitals are 8 units high, and fitted into the
7-unit character cell (at most 6 units wide, centred). The degree (176),
plus-minus (177) and diameter (216) signs are drawn here from our own
geometry; the inch and foot marks (34, 39) are straight ticks. Every other
code keeps zero strokes.

    /usr/bin/python3 datagen/drawtext/make_drawtext.py          # write pgmfiles/DRAWTEXT.DTA
    /usr/bin/python3 datagen/drawtext/make_drawtext.py --check  # compare only
    /usr/bin/python3 datagen/drawtext/make_drawtext.py --font F --out FILE
"""

import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_FONT = "/usr/share/hershey-fonts/rowmans.jhf"
DEFAULT_OUT = os.path.join(HERE, "..", "..", "pgmfiles", "DRAWTEXT.DTA")

GLYPHS = 216
MAX_STROKES = 15
CELL = 7.0          # character pitch in glyph units
MAX_WIDTH = 6.0     # widest ink of a glyph
CAP_HEIGHT = 8.0    # capitals, in glyph units
HERSHEY_CAP_TOP = -12   # 'F' - 'R' in the simplex Roman font
HERSHEY_BASELINE = 9    # '[' - 'R'
START_TOLERANCE = 0.5   # first Douglas-Peucker tolerance, Hershey units
TOLERANCE_STEP = 0.25


def read_jhf(path):
    """Returns the glyphs of a .jhf file in file order, each a list of
    polylines of (x, y) points in Hershey units (y downwards)."""
    with open(path, "rb") as f:
        raw = f.read().decode("ascii")
    lines = raw.replace("\r", "").split("\n")
    glyphs = []
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if not line.strip():
            continue
        count = int(line[5:8])
        body = line[8:]
        # Long glyphs may continue on the following lines.
        while len(body) < 2 * count and i < len(lines):
            body += lines[i]
            i += 1
        pairs = [body[k:k + 2] for k in range(0, 2 * count, 2)]
        polylines, current = [], []
        for pair in pairs[1:]:  # the first pair holds the left and right bearings
            if pair == " R":
                if current:
                    polylines.append(current)
                current = []
            else:
                current.append((ord(pair[0]) - ord("R"), ord(pair[1]) - ord("R")))
        if current:
            polylines.append(current)
        glyphs.append(polylines)
    return glyphs


def point_segment_distance(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    if length2 == 0:
        return math.hypot(px - ax, py - ay)
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def douglas_peucker(points, tolerance):
    if len(points) <= 2:
        return list(points)
    worst, worst_d = 0, -1.0
    for k in range(1, len(points) - 1):
        d = point_segment_distance(points[k], points[0], points[-1])
        if d > worst_d:
            worst, worst_d = k, d
    if worst_d <= tolerance:
        return [points[0], points[-1]]
    left = douglas_peucker(points[:worst + 1], tolerance)
    right = douglas_peucker(points[worst:], tolerance)
    return left[:-1] + right


def segments_of(polylines):
    segs = []
    for pl in polylines:
        if len(pl) == 1:
            segs.append((pl[0], pl[0]))
        for a, b in zip(pl, pl[1:]):
            if a != b:
                segs.append((a, b))
    return segs


def simplify(polylines):
    """Simplifies until the glyph has at most MAX_STROKES segments; the
    tolerance starts at START_TOLERANCE (only for glyphs above the limit) and
    grows in steps of TOLERANCE_STEP until the glyph fits (the smallest
    tolerance that fits keeps the most of the shape; 2 units fit every glyph)."""
    if len(segments_of(polylines)) <= MAX_STROKES:
        return segments_of(polylines), 0.0
    tol = START_TOLERANCE
    while True:
        segs = segments_of([douglas_peucker(pl, tol) for pl in polylines])
        if len(segs) <= MAX_STROKES:
            return segs, tol
        tol += TOLERANCE_STEP


def scale_glyph(segs):
    """Hershey units to glyph units: baseline 0, capitals 8 high, y upwards,
    ink centred in the cell and compressed to MAX_WIDTH when wider."""
    if not segs:
        return []
    unit = CAP_HEIGHT / (HERSHEY_BASELINE - HERSHEY_CAP_TOP)
    xs = [p[0] for s in segs for p in s]
    xmin, xmax = min(xs), max(xs)
    width = (xmax - xmin) * unit
    sx = unit if width <= MAX_WIDTH else unit * MAX_WIDTH / width
    xc = (xmin + xmax) / 2.0
    out = []
    for (a, b) in segs:
        out.append(tuple(v for p in (a, b) for v in (CELL / 2 + (p[0] - xc) * sx,
                                                     (HERSHEY_BASELINE - p[1]) * unit)))
    return out


def polygon(cx, cy, r, n, start_deg=0.0):
    pts = [(cx + r * math.cos(math.radians(start_deg + 360.0 * k / n)),
            cy + r * math.sin(math.radians(start_deg + 360.0 * k / n))) for k in range(n + 1)]
    return [(pts[k][0], pts[k][1], pts[k + 1][0], pts[k + 1][1]) for k in range(n)]


def own_glyphs():
    """The signs drawn here, in glyph units."""
    return {
        # Inch and foot marks: straight ticks at cap height.
        34: [(2.5, 8.0, 2.5, 5.5), (4.5, 8.0, 4.5, 5.5)],
        39: [(3.5, 8.0, 3.5, 5.5)],
        # Degree: a small octagon high in the cell.
        176: polygon(3.5, 6.6, 1.4, 8, 22.5),
        # Plus-minus: a plus over a bar.
        177: [(3.5, 3.0, 3.5, 8.0), (1.0, 5.5, 6.0, 5.5), (1.0, 1.0, 6.0, 1.0)],
        # Diameter: a 12-sided circle crossed by a slash.
        216: polygon(3.5, 4.0, 3.0, 12, 15.0) + [(0.5, -0.5, 6.5, 8.5)],
    }


def number(v):
    text = "%.3f" % v
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def build(font_path):
    hershey = read_jhf(font_path)
    # The file holds one glyph more after the tilde; codes 32 to 126 are the
    # first 95 in file order.
    if len(hershey) < 95:
        raise SystemExit("%s: expected 95 glyphs for codes 32 to 126, found %d" % (font_path, len(hershey)))
    hershey = hershey[:95]
    strokes = {code: [] for code in range(1, GLYPHS + 1)}
    simplified = []
    for k, polylines in enumerate(hershey):
        code = 32 + k
        segs, tol = simplify(polylines)
        if tol:
            simplified.append((chr(code), len(segments_of(polylines)), len(segs), tol))
        strokes[code] = scale_glyph(segs)
    strokes.update(own_glyphs())
    lines = []
    for code in range(1, GLYPHS + 1):
        s = strokes[code]
        assert len(s) <= MAX_STROKES, code
        lines.append("%d,%d" % (code, len(s)))
        for st in s:
            lines.append(",".join(number(v) for v in st))
    return ("\r\n".join(lines) + "\r\n").encode("ascii"), simplified


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--font", default=DEFAULT_FONT)
    parser.add_argument("--out", default=DEFAULT_OUT)
    parser.add_argument("--check", action="store_true",
                        help="compare with the checked-in file instead of writing it")
    parser.add_argument("--verbose", action="store_true", help="list the simplified glyphs")
    args = parser.parse_args()
    data, simplified = build(args.font)
    if args.verbose:
        for ch, before, after, tol in simplified:
            print("%r: %d -> %d strokes (tolerance %.1f)" % (ch, before, after, tol))
        print("%d glyphs simplified" % len(simplified))
    if args.check:
        try:
            with open(args.out, "rb") as f:
                current = f.read()
        except OSError as e:
            print("cannot read %s: %s" % (args.out, e), file=sys.stderr)
            return 1
        if current != data:
            print("%s differs from what the generator makes" % args.out, file=sys.stderr)
            return 1
        print("%s is up to date" % args.out)
        return 0
    with open(args.out, "wb") as f:
        f.write(data)
    print("wrote %s" % args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
