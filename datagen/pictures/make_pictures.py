#!/usr/bin/python3
"""Draws the component pictures of the results window's strip.

Four kinds of component, each as a small line drawing in two looks: dim (a
picture that is not selected) and bright (the selected one):

    JSMdim.bmp  JSMbrt.bmp    steam jet ejector stage
    CSMdim.bmp  CSMbrt.bmp    shell-and-tube surface condenser
    BSMdim.bmp  BSMbrt.bmp    direct-contact (barometric) condenser
    VPSMdim.bmp VPSMbrt.bmp   liquid ring vacuum pump with its motor

The drawings are our own, made of straight lines, circles and polygons in a
grid of 80 x 64 pixels. Each is rendered four times larger and averaged down
(smooth edges), then written as an uncompressed 24-bit Windows bitmap. No
random numbers and no outside data: the same script gives the same bytes.

    /usr/bin/python3 datagen/pictures/make_pictures.py          # write pgmfiles/*.bmp
    /usr/bin/python3 datagen/pictures/make_pictures.py --check  # compare only
    /usr/bin/python3 datagen/pictures/make_pictures.py --out DIR
"""

import argparse
import math
import os
import struct
import sys

WIDTH = 80
HEIGHT = 64
SUPER = 4  # supersampling factor per axis

# The two looks: background, body fill, outline and thin-line colours (RGB).
LOOKS = {
    "dim": {
        "back": (224, 224, 224),
        "fill": (206, 206, 206),
        "line": (128, 128, 128),
        "thin": (160, 160, 160),
        "water": (196, 196, 196),
    },
    "brt": {
        "back": (255, 255, 232),
        "fill": (176, 212, 255),
        "line": (0, 0, 128),
        "thin": (64, 96, 176),
        "water": (120, 176, 255),
    },
}

MAIN = 1.4  # outline width, pixels
THIN = 0.8  # inner lines


class Canvas:
    """An RGB raster at SUPER times the picture's size; primitives paint in order."""

    def __init__(self, back):
        self.w = WIDTH * SUPER
        self.h = HEIGHT * SUPER
        self.px = [list(back) for _ in range(self.w * self.h)]

    def _paint(self, x0, y0, x1, y1, inside, colour):
        # Pixel centres of the supersampled raster inside the box, in picture units.
        ix0 = max(0, int(math.floor(x0 * SUPER)) - 1)
        iy0 = max(0, int(math.floor(y0 * SUPER)) - 1)
        ix1 = min(self.w - 1, int(math.ceil(x1 * SUPER)) + 1)
        iy1 = min(self.h - 1, int(math.ceil(y1 * SUPER)) + 1)
        for iy in range(iy0, iy1 + 1):
            y = (iy + 0.5) / SUPER
            row = iy * self.w
            for ix in range(ix0, ix1 + 1):
                x = (ix + 0.5) / SUPER
                if inside(x, y):
                    self.px[row + ix] = list(colour)

    def line(self, x0, y0, x1, y1, colour, width=MAIN):
        half = width / 2.0
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy

        def inside(x, y):
            if length2 == 0:
                t = 0.0
            else:
                t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            qx, qy = x0 + t * dx - x, y0 + t * dy - y
            return qx * qx + qy * qy <= half * half

        self._paint(min(x0, x1) - half, min(y0, y1) - half, max(x0, x1) + half,
                    max(y0, y1) + half, inside, colour)

    def polyline(self, points, colour, width=MAIN, closed=False):
        pts = list(points)
        if closed:
            pts.append(pts[0])
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], colour, width)

    def dashed(self, x0, y0, x1, y1, colour, dash=3.0, gap=2.0, width=THIN):
        length = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        s = 0.0
        while s < length:
            e = min(length, s + dash)
            self.line(x0 + ux * s, y0 + uy * s, x0 + ux * e, y0 + uy * e, colour, width)
            s = e + gap

    def fill_polygon(self, points, colour):
        pts = list(points)
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]

        def inside(x, y):
            # Even-odd rule.
            c = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y):
                    if x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                        c = not c
                j = i
            return c

        self._paint(min(xs), min(ys), max(xs), max(ys), inside, colour)

    def shape(self, points, look, fill="fill"):
        """A closed body: filled, then outlined."""
        self.fill_polygon(points, look[fill])
        self.polyline(points, look["line"], MAIN, closed=True)

    def box(self, x0, y0, x1, y1, look, fill="fill"):
        self.shape([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], look, fill)

    def circle(self, cx, cy, r, colour, width=MAIN):
        half = width / 2.0

        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            return abs(d - r) <= half

        self._paint(cx - r - half, cy - r - half, cx + r + half, cy + r + half, inside, colour)

    def fill_circle(self, cx, cy, r, colour):
        def inside(x, y):
            return (x - cx) ** 2 + (y - cy) ** 2 <= r * r

        self._paint(cx - r, cy - r, cx + r, cy + r, inside, colour)

    def pixels(self):
        """The picture at its own size: each pixel the mean of its SUPER x SUPER samples."""
        out = []
        n = SUPER * SUPER
        for y in range(HEIGHT):
            row = []
            for x in range(WIDTH):
                acc = [0, 0, 0]
                for sy in range(SUPER):
                    base = (y * SUPER + sy) * self.w + x * SUPER
                    for sx in range(SUPER):
                        p = self.px[base + sx]
                        acc[0] += p[0]
                        acc[1] += p[1]
                        acc[2] += p[2]
                row.append(tuple((a * 2 + n) // (2 * n) for a in acc))
            out.append(row)
        return out


def arc_points(cx, cy, rx, ry, a0, a1, steps=16):
    """Points of an elliptic arc from angle a0 to a1 (degrees, y grows downwards)."""
    pts = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return pts


def flange_h(c, x0, x1, y, look, t=2.0):
    """A flange across a vertical pipe end: a flat plate from x0 to x1 at y."""
    c.box(x0, y - t / 2, x1, y + t / 2, look)


def flange_v(c, x, y0, y1, look, t=2.0):
    """A flange across a horizontal pipe end: a plate from y0 to y1 at x."""
    c.box(x - t / 2, y0, x + t / 2, y1, look)


# ---------------------------------------------------------------------------
# The four drawings


def draw_ejector(c, look):
    """A steam jet ejector from the side: the motive steam enters on the left,
    the process gas from the suction nozzle on top, and the mixture leaves
    through the diffuser on the right."""
    axis = 36.0
    # Steam chest and motive connection.
    c.box(5, axis - 4, 15, axis + 4, look)
    flange_v(c, 4, axis - 7, axis + 7, look)
    # Suction chamber with the suction nozzle and its flange.
    c.shape([(15, axis - 10), (20, axis - 10), (20, 12), (28, 12), (28, axis - 10),
             (33, axis - 10), (33, axis + 10), (15, axis + 10)], look)
    flange_h(c, 16, 32, 11, look)
    # Motive nozzle inside the chamber (converging to the throat).
    c.polyline([(15, axis - 3), (25, axis - 1.2)], look["thin"], THIN)
    c.polyline([(15, axis + 3), (25, axis + 1.2)], look["thin"], THIN)
    # Diffuser: converging inlet, throat, diverging outlet to the discharge flange.
    c.shape([(33, axis - 9), (46, axis - 3), (52, axis - 3), (74, axis - 7),
             (74, axis + 7), (52, axis + 3), (46, axis + 3), (33, axis + 9)], look)
    flange_v(c, 75, axis - 10, axis + 10, look)
    # Centre line.
    c.dashed(2, axis, 78, axis, look["thin"], dash=5.0, gap=2.0, width=0.6)


def draw_surface_condenser(c, look):
    """A horizontal shell-and-tube condenser: shell with tube bundle, bonnet
    heads at both ends, vapour inlet and vent on top, condensate outlet below,
    cooling-water nozzles on the front head, two saddles."""
    top, bottom = 22.0, 44.0
    mid = (top + bottom) / 2
    # Saddles under the shell.
    for x0 in (20, 50):
        c.shape([(x0, bottom - 1), (x0 + 8, bottom - 1), (x0 + 10, 53), (x0 - 2, 53)], look)
    c.line(4, 53.5, 76, 53.5, look["line"], MAIN)
    # Nozzles (drawn first so that the shell covers their inner ends).
    c.box(30, 14, 38, top + 1, look)          # vapour inlet
    flange_h(c, 28, 40, 14, look)
    c.box(55, 17, 58, top + 1, look)          # vent
    flange_h(c, 53.5, 59.5, 17, look, 1.5)
    c.box(38, bottom - 1, 42, 50, look)       # condensate outlet
    flange_h(c, 36.5, 43.5, 50, look, 1.5)
    c.box(8, 15, 12, top + 2, look)           # cooling water out (top of the front head)
    flange_h(c, 6.5, 13.5, 15, look, 1.5)
    c.box(8, bottom - 2, 12, 51, look)        # cooling water in
    flange_h(c, 6.5, 13.5, 51, look, 1.5)
    # Shell.
    c.box(14, top, 64, bottom, look)
    # Bonnet heads: half ellipses on both ends.
    c.shape(arc_points(14, mid, 9, 11, 90, 270), look)
    c.shape(arc_points(64, mid, 8, 11, -90, 90), look)
    # Tube sheets.
    c.line(14, top - 2, 14, bottom + 2, look["line"], 2.0)
    c.line(64, top - 2, 64, bottom + 2, look["line"], 2.0)
    # Tubes.
    for y in (26.5, 30.5, 35.5, 39.5):
        c.dashed(16, y, 62, y, look["thin"], dash=4.0, gap=1.5)


def draw_barometric_condenser(c, look):
    """A direct-contact (barometric) condenser: a vertical vessel with a domed
    top, the vapour inlet on the side, the water inlet and the vapour outlet
    to the next stage, and the tail pipe down into the hot well."""
    left, right = 27.0, 47.0
    cx = (left + right) / 2
    # Hot well with its water level.
    c.polyline([(24, 50), (24, 61), (52, 61), (52, 50)], look["line"], MAIN)
    c.fill_polygon([(25, 54), (51, 54), (51, 60.3), (25, 60.3)], look["water"])
    c.dashed(25, 54, 51, 54, look["thin"], dash=3.0, gap=1.5)
    # Tail pipe.
    c.box(cx - 2, 41, cx + 2, 58, look)
    # Nozzles.
    c.box(14, 26, left + 1, 32, look)         # vapour inlet
    flange_v(c, 13, 24, 34, look)
    c.box(right - 1, 15, 56, 19, look)        # cooling water inlet
    flange_v(c, 57, 13.5, 20.5, look, 1.5)
    c.box(cx - 3, 4, cx + 3, 10, look)        # vapour outlet
    flange_h(c, cx - 5, cx + 5, 4, look)
    # Vessel: domed top, cylinder, cone to the tail pipe.
    body = arc_points(cx, 13, (right - left) / 2, 5, 180, 360)
    body += [(right, 37), (cx + 2, 42), (cx - 2, 42), (left, 37)]
    c.shape(body, look)
    # Trays inside.
    for i, y in enumerate((17, 23, 29, 34)):
        if i % 2 == 0:
            c.line(left + 1, y, cx + 5, y, look["thin"], THIN)
        else:
            c.line(cx - 5, y, right - 1, y, look["thin"], THIN)


def draw_vacuum_pump(c, look):
    """A liquid ring vacuum pump coupled to its motor on one base plate."""
    # Base plate.
    c.box(3, 50, 77, 54, look)
    # Pump: pedestal, casing with the eccentric rotor, suction and discharge
    # connections on top.
    c.shape([(13, 50), (15, 40), (29, 40), (31, 50)], look)
    c.box(15, 13, 19, 24, look)
    flange_h(c, 13.5, 20.5, 13, look, 1.5)
    c.box(25, 13, 29, 24, look)
    flange_h(c, 23.5, 30.5, 13, look, 1.5)
    c.fill_circle(22, 34, 13, look["fill"])
    c.circle(22, 34, 13, look["line"], MAIN)
    c.circle(22, 31, 8, look["thin"], THIN)  # rotor, off centre in the casing
    for k in range(8):
        a = math.radians(22.5 + 45 * k)
        c.line(22 + 2 * math.cos(a), 31 + 2 * math.sin(a), 22 + 8 * math.cos(a),
               31 + 8 * math.sin(a), look["thin"], THIN)
    c.fill_circle(22, 31, 2, look["line"])
    # Shaft and coupling.
    c.box(35, 32.5, 42, 35.5, look)
    c.box(37, 30, 40, 38, look)
    # Motor with cooling fins, terminal box and feet.
    c.shape([(45, 50), (47, 45), (69, 45), (71, 50)], look)
    c.box(42, 24, 73, 45, look)
    for x in range(46, 71, 4):
        c.line(x, 26, x, 43, look["thin"], THIN)
    c.box(53, 19, 61, 24, look)


DRAWINGS = [
    ("JSM", draw_ejector),
    ("CSM", draw_surface_condenser),
    ("BSM", draw_barometric_condenser),
    ("VPSM", draw_vacuum_pump),
]


def bmp_bytes(pixels):
    """An uncompressed 24-bit BMP (BITMAPINFOHEADER), rows bottom-up, BGR."""
    row_bytes = WIDTH * 3
    pad = (4 - row_bytes % 4) % 4
    data = bytearray()
    for row in reversed(pixels):
        for r, g, b in row:
            data += bytes((b, g, r))
        data += b"\0" * pad
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(data), 0, 0, header_size)
    # 2835 pixels per metre = 72 dpi.
    info_header = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(data), 2835, 2835,
                              0, 0)
    return bytes(file_header + info_header + data)


def build():
    files = {}
    for stem, draw in DRAWINGS:
        for look_name in ("dim", "brt"):
            look = LOOKS[look_name]
            c = Canvas(look["back"])
            draw(c, look)
            files[stem + look_name + ".bmp"] = bmp_bytes(c.pixels())
    return files


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, "..", "..", "pgmfiles"))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare with the checked-in files instead of writing them")
    parser.add_argument("--out", default=default_out, help="output folder (default: pgmfiles)")
    args = parser.parse_args()

    files = build()
    if args.check:
        bad = []
        for name, data in sorted(files.items()):
            path = os.path.join(args.out, name)
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                bad.append(name)
        if bad:
            print("differs from the generator: " + ", ".join(bad))
            return 1
        print("all %d pictures match" % len(files))
        return 0
    os.makedirs(args.out, exist_ok=True)
    for name, data in sorted(files.items()):
        path = os.path.join(args.out, name)
        with open(path, "wb") as f:
            f.write(data)
        print("wrote %s (%d bytes)" % (path, len(data)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
