#!/usr/bin/python3
"""Writes the drawing templates (.CAD) of the component drawings and of the
tail-leg sketch into pgmfiles/ from our own geometry.

Each template is an outline drawing of a typical unit of its kind; the
outline dimensions are text-only dimensions whose texts are the placeholders
("A?", ...), and the connection sizes are texts at their nozzles ("SUCTION?",
"VI?", ...) that the program replaces with the design's values. README.md
says what each lettered dimension measures.

    /usr/bin/python3 datagen/templates/generate_templates.py          # regenerate
    /usr/bin/python3 datagen/templates/generate_templates.py --check  # compare with the checked-in files

Standard library only; deterministic; Windows-1252 text with CR LF.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "pgmfiles")

# Pens: 1 outline, 2 texts and dimensions, 3 centre lines (dash-dot),
# 4 hidden edges (dot), 5 flanges and details (dash), 6 hatching (dot),
# 7 phantom outlines (dash-dot-dot), 8 screen-only construction lines.
OUTLINE, TEXT, CENTRE, HIDDEN, DETAIL, HATCH, PHANTOM, CONSTRUCTION = 1, 2, 3, 4, 5, 6, 7, 8
# Layers.
L_OUTLINE, L_CENTRE, L_DIMS, L_TEXT, L_TITLE, L_CONSTRUCTION = 0, 1, 2, 3, 4, 5
LAYER_NAMES = {L_OUTLINE: "OUTLINE", L_CENTRE: "CENTRE LINES", L_DIMS: "DIMENSIONS", L_TEXT: "CONNECTIONS",
               L_TITLE: "TITLE BLOCK", L_CONSTRUCTION: "CONSTRUCTION"}
LAYER_COLOURS = {L_OUTLINE: 0xFFFFFF, L_CENTRE: 0xFFFF00, L_DIMS: 0x00FFFF, L_TEXT: 0x00FFFF,
                 L_TITLE: 0xFF00FF, L_CONSTRUCTION: 0xFF0000}
# A template may carry alternatives of a part of its drawing, of which the
# program keeps one: alternative n (1 to 3) draws on layers 10 n to 10 n + 9,
# each entity on 10 n plus the layer it has when kept.
ALTERNATIVE_LAYERS = 10

SHEET_SIZES = {1: (9.75, 6.75), 2: (15, 9.75), 6: (10, 7.5), 7: (16, 10)}
TEXT_H = 0.16       # paper inches: connection texts and labels
TITLE_H = 0.16
# The title block: its width and the height of its three rows (each text
# CLEAR from the rules above and below it), the texts' inset from its left.
TITLE_W, TITLE_ROW, TITLE_INSET = 5.0, 0.44, 0.15
DIM_H = 0.16
# The stroke font advances 1.03 text heights per character (width factor
# 500); capitals are one height high, standing 0.33 heights above the text's
# insertion point (origin codes 1, 4, 7).
ADVANCE = 1.03
# The longest texts the program writes into a template: a connection size
# ("1 1/2\"", or "150#RF" for "NPT") and an outline length: the condensers'
# are whole inches ("99'-11\"", or "10 3/4\"" in the test; a metric length
# has at most six: "2845mm"), the others' are longer (Cad.dim_chars).
SIZE_CHARS = 6
DIM_CHARS = 7
ARROW = 0.125       # the arrowhead's length on paper
# The component drawings print six to a page, each 16 in sheet in a cell 4 in
# wide: a quarter of its size, texts 0.04 in high. The clearances hold there:
# 0.03 in from a text to a line or a leader's end, 0.02 in between texts, on
# the sheet four times as much.
CELL_SCALE = 0.25
CLEAR = 0.03 / CELL_SCALE       # a text from a line
TEXT_CLEAR = 0.02 / CELL_SCALE  # a text from a text
LEADER_GAP = 0.14   # paper inches between a leader's end and its texts
# The pitch of the lines of a connection's texts, TEXT_CLEAR apart where a
# fraction's slash reaches a third of a text height below the baseline and
# "#" a fifth of a height above the capitals.
LINE_PITCH = 0.30
assert LINE_PITCH >= 1.33 * TEXT_H + TEXT_CLEAR and LEADER_GAP >= CLEAR


def num(v):
    """A number as the template writes it: at most four decimals, no trailing zeros."""
    if isinstance(v, int):
        return str(v)
    s = ("%.4f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("", "-0") else s


class Cad:
    def __init__(self, name, title, sheet, scale, dim_chars=DIM_CHARS):
        self.name, self.title, self.sheet, self.scale = name, title, sheet, scale
        self.dim_chars = dim_chars   # the longest length text of its dimensions
        self.lines, self.arcs, self.leaders, self.texts, self.dims = [], [], [], [], []
        self.w, self.h = SHEET_SIZES[sheet][0] * scale, SHEET_SIZES[sheet][1] * scale
        self.alt = 0                 # the alternative being drawn (0: none)
        self.alt_names = {}          # alternative -> its name

    def alternative(self, n, name):
        """Draws what follows as alternative n (1 to 3) until
        alternative(0, None)."""
        self.alt = n
        if n:
            self.alt_names[n] = name

    def _layer(self, layer):
        return layer + ALTERNATIVE_LAYERS * self.alt

    # World coordinates throughout; the records carry them as the format wants.
    def line(self, x1, y1, x2, y2, pen=OUTLINE, layer=L_OUTLINE):
        self.lines.append((x1, y1, x2, y2, 0, 0, pen, self._layer(layer), 0))

    def poly(self, pts, pen=OUTLINE, layer=L_OUTLINE, close=False):
        for a, b in zip(pts, pts[1:] + (pts[:1] if close else [])):
            self.line(a[0], a[1], b[0], b[1], pen, layer)

    def rect(self, x, y, w, h, pen=OUTLINE, layer=L_OUTLINE):
        self.poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], pen, layer, close=True)

    def arc(self, cx, cy, r, a0, a1, pen=OUTLINE, layer=L_OUTLINE):
        # Transform 0: the radius as stored, the centre at the base point.
        self.arcs.append((cx, cy, 0, 0, r, a0, a1, pen, self._layer(layer), 0))

    def circle(self, cx, cy, r, pen=OUTLINE, layer=L_OUTLINE):
        self.arc(cx, cy, r, 0, 360, pen, layer)

    def text(self, x, y, s, origin=1, angle=0, h=TEXT_H, pen=TEXT, layer=L_TEXT):
        self.texts.append(((x, y, 0, 0, h, angle, 0, pen, self._layer(layer), origin, 0, 500), s))

    def leader(self, x1, y1, x2, y2, arrow=1, layer=L_TEXT):
        # Leader points are paper coordinates about the base point (0, 0).
        s = self.scale
        self.leaders.append((x1 / s, y1 / s, x2 / s, y2 / s, 0, 0, TEXT, self._layer(layer), arrow))

    def dim(self, x1, y1, x2, y2, placeholder, outside=None, chars=None):
        """A text-only dimension from (x1, y1) to (x2, y2). Its text stands
        between the arrows (kind 1), or, when `outside` names an end, outside
        the span with the arrows pointing in, beyond that end: "low" the
        first point (kind 3), "high" the second (kind 2). A span that cannot
        hold the longest length text (`chars`, or the drawing's) and both
        arrowheads must say where its text goes; so must one whose text would
        stand on an outline. The program draws the text half its height off
        the line."""
        span = math.hypot(x2 - x1, y2 - y1) / self.scale
        assert outside in (None, "low", "high")
        assert outside or span >= (chars or self.dim_chars) * ADVANCE * DIM_H + 2 * ARROW + 0.05, \
            "%s %s: %.2f in does not hold its text; say where it goes" % (self.name, placeholder, span)
        kind = {None: 1, "low": 3, "high": 2}[outside]
        self.dims.append(((x1, y1, x2, y2, TEXT, self._layer(L_DIMS), kind, 3, 1), placeholder))

    def hdim(self, xa, xb, y, placeholder, ext_from=None, outside=None, chars=None):
        """A horizontal dimension at height y with extension lines from
        ext_from (None for an end that shares another dimension's line); drawn
        left to right so that its text reads upright. An extension line starts
        0.04 in off what it measures and ends 0.08 in beyond the dimension line."""
        self.dim(min(xa, xb), y, max(xa, xb), y, placeholder, outside, chars)
        if ext_from is not None:
            for x, y0 in ((xa, ext_from[0]), (xb, ext_from[1])):
                if y0 is None:      # the end shares another dimension's extension line
                    continue
                self.ext_v(x, y0, y)

    def vdim(self, ya, yb, x, placeholder, ext_from=None, outside=None, chars=None):
        self.dim(x, min(ya, yb), x, max(ya, yb), placeholder, outside, chars)
        if ext_from is not None:
            for y, x0 in ((ya, ext_from[0]), (yb, ext_from[1])):
                if x0 is None:
                    continue
                self.ext_h(y, x0, x)

    def ext_v(self, x, y0, y):
        """A vertical extension line at x from what it measures at y0 to just
        beyond a dimension line at y."""
        self.line(x, y0 + math.copysign(0.04 * self.scale, y - y0), x, y + math.copysign(0.08 * self.scale, y - y0),
                  TEXT, L_DIMS)

    def ext_h(self, y, x0, x):
        """A horizontal extension line at y from x0 to just beyond a dimension
        line at x."""
        self.line(x0 + math.copysign(0.04 * self.scale, x - x0), y, x + math.copysign(0.08 * self.scale, x - x0), y,
                  TEXT, L_DIMS)

    def connection(self, x, y, tx, ty, placeholder, label, origin=1, extra=None):
        """A connection: a leader from the nozzle at (x, y) to its texts, the
        size placeholder at (tx, ty), its label beneath it (and an extra text
        under the label).

        The leader ends LEADER_GAP short of the texts' side that faces the
        nozzle, level with the gap between the size and the label, so it
        crosses neither; the nozzle must stand beyond that side."""
        s = self.scale
        adv = ADVANCE * TEXT_H * s
        width = adv * max(SIZE_CHARS, len(label), len(extra or ""))
        # Origins 1 to 3 place the texts by their left end, 4 to 6 by their
        # centre, 7 to 9 by their right end.
        left = tx if origin <= 3 else (tx - width / 2 if origin <= 6 else tx - width)
        right = left + width
        gap = LEADER_GAP * s
        size_y, label_y = ty + 0.03 * s, ty + 0.03 * s - LINE_PITCH * s
        # Between the label's capitals and the size's baseline.
        ey = (label_y + 1.33 * TEXT_H * s + size_y + 0.33 * TEXT_H * s) / 2
        if x >= right + gap:
            ex = right + gap
        else:
            assert x <= left - gap, "%s %s: the nozzle stands under its texts" % (self.name, label)
            ex = left - gap
        self.leader(x, y, ex, ey)
        self.text(tx, size_y, placeholder, origin=origin)
        self.text(tx, label_y, label, origin=origin)
        if extra:
            self.text(tx, label_y - LINE_PITCH * s, extra, origin=origin)

    def flange_h(self, x, yc, r, pen=OUTLINE):
        """A flange seen edge-on across a horizontal pipe end at x (face)."""
        t = 0.06 * self.scale
        self.rect(x - t / 2, yc - r, t, 2 * r, pen)

    def flange_v(self, xc, y, r, pen=OUTLINE):
        t = 0.06 * self.scale
        self.rect(xc - r, y - t / 2, 2 * r, t, pen)

    def nozzle_up(self, xc, y0, y1, d):
        """A nozzle of diameter d rising from y0 to a flange face at y1."""
        self.line(xc - d / 2, y0, xc - d / 2, y1)
        self.line(xc + d / 2, y0, xc + d / 2, y1)
        self.flange_v(xc, y1, d / 2 + 0.09 * self.scale)
        self.line(xc, y0 - 0.1 * self.scale, xc, y1 + 0.25 * self.scale, CENTRE, L_CENTRE)

    def nozzle_down(self, xc, y0, y1, d):
        self.line(xc - d / 2, y0, xc - d / 2, y1)
        self.line(xc + d / 2, y0, xc + d / 2, y1)
        self.flange_v(xc, y1, d / 2 + 0.09 * self.scale)
        self.line(xc, y0 + 0.1 * self.scale, xc, y1 - 0.25 * self.scale, CENTRE, L_CENTRE)

    def nozzle_side(self, x0, x1, yc, d, centre_from=None):
        """A horizontal nozzle of diameter d from x0 to a flange face at x1;
        its centre line starts at centre_from (through the part it stands
        on) or just inside x0."""
        self.line(x0, yc - d / 2, x1, yc - d / 2)
        self.line(x0, yc + d / 2, x1, yc + d / 2)
        self.flange_h(x1, yc, d / 2 + 0.09 * self.scale)
        if centre_from is None:
            centre_from = x0 - math.copysign(0.1 * self.scale, x1 - x0)
        self.line(centre_from, yc, x1 + math.copysign(0.25 * self.scale, x1 - x0), yc, CENTRE, L_CENTRE)

    def title_block(self, kind_text):
        """The title block in the lower right corner of the sheet, with the
        sheet border on the screen-only pen."""
        s = self.scale
        self.rect(0.1 * s, 0.1 * s, self.w - 0.2 * s, self.h - 0.2 * s, CONSTRUCTION, L_CONSTRUCTION)
        bw, row = TITLE_W * s, TITLE_ROW * s
        assert TITLE_INSET + len(kind_text) * ADVANCE * TITLE_H + CLEAR <= TITLE_W, kind_text
        x0, y0 = self.w - 0.2 * s - bw, 0.2 * s
        self.rect(x0, y0, bw, 3 * row, OUTLINE, L_TITLE)
        self.line(x0, y0 + row, x0 + bw, y0 + row, OUTLINE, L_TITLE)
        self.line(x0, y0 + 2 * row, x0 + bw, y0 + 2 * row, OUTLINE, L_TITLE)
        # Each text's capitals (0.33 to 1.33 heights above its insertion
        # point) stand in the middle of their row, CLEAR from its rules and
        # from its left side.
        for k, t in ((2, "PRELIMINARY DRAWING"), (1, kind_text), (0, "DESCRIPTION?")):
            y = y0 + k * row + (row - TITLE_H * s) / 2 - 0.33 * TITLE_H * s
            self.text(x0 + TITLE_INSET * s, y, t, h=TITLE_H, layer=L_TITLE)
        self.text(0.25 * s, 0.25 * s, "NOT FOR CONSTRUCTION - DIMENSIONS APPROXIMATE", h=0.12, layer=L_TITLE)

    # ------------------------------------------------------------------
    def render(self):
        out = []
        add = out.append
        add(",".join(num(v) for v in (1, self.sheet, float(self.scale), 0, 0, 0, 0, DIM_H)))
        add(",".join(num(v) for v in (len(self.lines), len(self.arcs), len(self.leaders), len(self.dims),
                                     len(self.texts), 0, 0, 15.0, 0, 0, 0)))
        add(self.title)
        add("Kestrova drawing template " + self.name)
        for layer in range(64):
            n, own = divmod(layer, ALTERNATIVE_LAYERS)
            if n in self.alt_names and own in LAYER_NAMES:
                add("%d,%d" % (0, LAYER_COLOURS[own]))
                add("%s: %s" % (self.alt_names[n], LAYER_NAMES[own]))
            else:
                add("%d,%d" % (0, LAYER_COLOURS.get(layer, 0xFFFFFF)))
                add(LAYER_NAMES.get(layer, "LAYER %d" % layer))
        for r in self.lines:
            add(",".join(num(float(v)) if i < 6 else str(v) for i, v in enumerate(r)))
        for r in self.arcs:
            add(",".join(num(float(v)) if i < 7 else str(v) for i, v in enumerate(r)))
        for r in self.leaders:
            add(",".join(num(float(v)) if i < 6 else str(v) for i, v in enumerate(r)))
        for r, s in self.texts:
            add(",".join(num(float(v)) if i < 7 else str(v) for i, v in enumerate(r)))
            add(s)
        for r, s in self.dims:
            add(",".join(num(float(v)) if i < 4 else str(v) for i, v in enumerate(r)))
            add(s)
        self.check()
        return ("\r\n".join(out) + "\r\n").encode("cp1252")

    def check(self):
        assert len(self.lines) <= 1500 and len(self.arcs) <= 500 and len(self.texts) <= 200
        assert len(self.dims) <= 30 and len(self.leaders) <= 60
        for r in self.lines:
            for x, y in ((r[0], r[1]), (r[2], r[3])):
                assert -1e-6 <= x <= self.w + 1e-6 and -1e-6 <= y <= self.h + 1e-6, (self.name, r)
        for r in self.arcs:
            assert r[0] - r[4] >= 0 and r[0] + r[4] <= self.w and r[1] - r[4] >= 0 and r[1] + r[4] <= self.h, (self.name, r)
        for r, _ in self.texts:
            assert 0 <= r[0] <= self.w and 0 <= r[1] <= self.h, (self.name, r)
        for r, _ in self.dims:
            assert 0 <= min(r[0], r[2]) and max(r[0], r[2]) <= self.w and 0 <= min(r[1], r[3]) and max(r[1], r[3]) <= self.h


# ----------------------------------------------------------------------
# The steam jet ejector, side view. A: ejector axis to the suction flange
# face; B: motive flange face to the suction nozzle's centre line; C: suction
# centre line to the discharge flange face.

def ejector():
    c = Cad("NJET.CAD", "STEAM JET EJECTOR", 7, 6.0)
    s = c.scale
    y = 24.0                      # ejector axis
    xm, xs, xd = 10.0, 26.0, 80.0  # motive face, suction centre line, discharge face
    ys = y + 16.0                 # suction flange face
    # Steam chest and motive nozzle.
    c.nozzle_side(16.0, xm, y, 2.5)
    c.rect(16.0, y - 3.0, 4.0, 6.0)
    # Suction chamber.
    c.poly([(20.0, y - 5.0), (32.0, y - 5.0), (32.0, y + 5.0), (20.0, y + 5.0)], close=True)
    c.nozzle_up(xs, y + 5.0, ys, 8.0)
    # Diffuser: converging cone, throat, diverging cone to the discharge flange.
    c.poly([(32.0, y + 5.0), (48.0, y + 1.6), (54.0, y + 1.6), (xd - 4.0, y + 4.0), (xd, y + 4.0)])
    c.poly([(32.0, y - 5.0), (48.0, y - 1.6), (54.0, y - 1.6), (xd - 4.0, y - 4.0), (xd, y - 4.0)])
    c.flange_h(xd, y, 5.0)
    c.line(48.0, y - 1.6, 48.0, y + 1.6, HIDDEN)
    c.line(54.0, y - 1.6, 54.0, y + 1.6, HIDDEN)
    # Motive nozzle inside the chamber.
    c.poly([(20.0, y + 1.2), (30.0, y + 0.5), (30.0, y - 0.5), (20.0, y - 1.2)], HIDDEN)
    c.line(xm - 1.5, y, xd + 1.5, y, CENTRE, L_CENTRE)
    # Dimensions; the extension lines start just off the flanges' edges.
    flange = 0.09 * s
    c.vdim(y, ys, xs + 12.0, "A?", ext_from=(34.0, xs + 4.0 + flange))
    c.hdim(xm, xs, ys + 6.0, "B?", ext_from=(y + 1.25 + flange, ys + 0.5))
    c.hdim(xs, xd, ys + 6.0, "C?", ext_from=(ys + 0.5, y + 5.0), chars=12)  # 7'-10 15/16"
    # Connections. The suction's texts stand between the motive flange's
    # extension line and the suction nozzle, so that its leader crosses none.
    c.connection(xs - 4.0, ys - 2.0, xm + 1.5, ys - 4.0, "SUCTION?", "SUCTION", origin=1)
    c.connection(xd, y - 5.5, xd + 2.5, y - 12.0, "DISCHARGE?", "DISCHARGE", origin=1)
    c.connection(xm + 2.0, y - 1.5, xm + 4.0, y - 12.0, "MOTIVE?", "MOTIVE STEAM", origin=1, extra="NPT")
    c.title_block("STEAM JET EJECTOR")
    return c


# ----------------------------------------------------------------------
# Horizontal shell-and-tube condensers. A: overall length; B: water nozzle
# centre line to the vapour inlet's centre line; C: front head face to the
# water nozzle centre line; D: shell axis to the vapour inlet face; E: shell
# axis to the condensate outlet face; F: saddle spacing; G: shell axis to the
# floor (the base of the saddles). Where the outlet's face stands against the
# saddles' base follows E and G (three alternatives, below).

def horizontal_condenser(front, rear, even):
    name = "N%sE%s%s.CAD" % (front, rear, "E" if even else "O")
    c = Cad(name, "HORIZONTAL SURFACE CONDENSER %sE%s" % (front, rear), 7, 12.0)
    S, L = 24.0, 96.0               # shell diameter and tube length, in
    yc, floor = 52.0, 20.0          # shell axis and floor
    x_front = 22.0                  # front head face
    head = 16.0
    x_ts1 = x_front + head          # front tube sheet
    x_ts2 = x_ts1 + L               # rear tube sheet
    x_rear = x_ts2 + head           # rear head face
    r = S / 2
    # Shell and tube sheets.
    c.line(x_ts1, yc + r, x_ts2, yc + r)
    c.line(x_ts1, yc - r, x_ts2, yc - r)
    for x in (x_ts1, x_ts2):
        c.rect(x - 1.0, yc - r - 2.0, 2.0, S + 4.0)
    c.line(x_front - 2.0, yc, x_rear + 2.0, yc, CENTRE, L_CENTRE)

    def head_at(x_face, x_sheet, kind):
        sign = 1 if x_sheet > x_face else -1
        if kind in ("A", "L"):   # channel with a flat cover
            c.line(x_face + sign * 1.5, yc + r, x_sheet, yc + r)
            c.line(x_face + sign * 1.5, yc - r, x_sheet, yc - r)
            c.rect(min(x_face, x_face + sign * 1.5), yc - r - 2.0, 1.5, S + 4.0)
        else:                    # bonnet: a dished end
            depth = x_sheet - x_face
            c.line(x_sheet - sign * 2.0, yc + r, x_sheet, yc + r)
            c.line(x_sheet - sign * 2.0, yc - r, x_sheet, yc - r)
            n = 24
            xe = x_sheet - sign * 2.0
            pts = []
            for k in range(n + 1):
                t = -math.pi / 2 + math.pi * k / n
                pts.append((xe - sign * (abs(depth) - 2.0) * math.cos(t), yc + r * math.sin(t)))
            c.poly(pts)

    head_at(x_front, x_ts1, front)
    head_at(x_rear, x_ts2, rear)

    def surface(x, x_face, x_sheet, kind):
        """Half height of the head's outline at x (where a nozzle meets it)."""
        if kind in ("A", "L"):
            return r
        a = abs(x_sheet - x_face) - 2.0
        xe = x_sheet - (2.0 if x_sheet > x_face else -2.0)
        u = min(1.0, abs(x - xe) / a)
        return r * math.sqrt(1.0 - u * u)

    # Water nozzles: both on the front head for an even number of passes,
    # inlet on the front and outlet on the rear head for an odd number.
    xw = x_front + 7.0
    hw = surface(xw, x_front, x_ts1, front)
    c.nozzle_down(xw, yc - hw, yc - r - 8.0, 5.0)
    if even:
        c.nozzle_up(xw, yc + hw, yc + r + 8.0, 5.0)
        c.line(x_front + 1.0, yc, x_ts1 - 1.0, yc, DETAIL)  # pass partition
        c.connection(xw, yc + r + 8.0, xw + 3.0, yc + r + 14.0, "WO?", "WATER OUT", origin=1)
        y_vi, xvi = yc + r + 6.0, x_ts2 - 16.0
    else:
        xo = x_rear - 7.0
        c.nozzle_up(xo, yc + surface(xo, x_rear, x_ts2, rear), yc + r + 8.0, 5.0)
        c.connection(xo, yc + r + 8.0, xo - 2.0, yc + r + 12.5, "WO?", "WATER OUT", origin=7)
        # D's extension line runs from the vapour inlet's face to the right
        # of the rear head: the inlet stands taller than the water outlet and
        # its texts, and far enough forward to clear them, so that the line
        # passes over both.
        y_vi, xvi = yc + r + 18.0, x_ts2 - 18.0
        # No nozzle above the front head: the water inlet's centre line runs
        # on through the head to the B and C extension line.
        c.line(xw, yc - hw + 0.1 * c.scale, xw, yc + hw, CENTRE, L_CENTRE)
    c.connection(xw, yc - r - 8.0, xw - 4.0, yc - r - 14.0, "WI?", "WATER IN", origin=7)
    # Vapour inlet near the rear, vent near the front, condensate outlet.
    c.nozzle_up(xvi, yc + r, y_vi, 10.0)
    xvo = x_ts1 + 12.0
    c.nozzle_up(xvo, yc + r, yc + r + 5.0, 3.0)
    # The condensate outlet stands between the rear saddle and the rear
    # tube sheet, and where its face stands against the saddles' base
    # follows the design's E and G. So its pipe and flange, its texts, the
    # saddles, E, G and F's extension lines (which continue the saddles'
    # centre lines) are drawn three times, as alternatives of which the
    # program keeps one. The dimension of the shorter span stands inner, so
    # that no extension line crosses a dimension line; where the spans
    # differ, the outlet's texts stand higher, so that both extension lines
    # pass under them.
    #   1 E more than G: the face at the floor, the saddles' base RISE above
    #     it; G inner, its extension line from behind the outlet's pipe, E
    #     outer, from the outlet's flange.
    #   2 E equal to G, or E left out: the face level with the base; E and G
    #     share the extension line from the flange.
    #   3 E less than G: the face RISE above the base; E inner, from the
    #     flange, G outer, from the rear saddle's base, under the outlet.
    RISE, TEXTS_UP = 4.5, 2.5
    faces = ((1, "OUTLET BELOW BASE", floor, floor + RISE), (2, "OUTLET AT BASE", floor, floor),
             (3, "OUTLET ABOVE BASE", floor + RISE, floor))

    def alternatives():
        """The outlet's face and the saddles' base of each alternative, drawn
        as that alternative."""
        for n, name, face, base in faces:
            c.alternative(n, name)
            yield face, base
        c.alternative(0, None)

    xco = x_ts2 - 8.0
    for face, base in alternatives():
        c.nozzle_down(xco, yc - r, face, 2.5)
    if even:
        c.connection(xvi, y_vi, xvi - 22.0, y_vi + 14.0, "VI?", "VAPOR IN", origin=1)
    else:   # beside the tall inlet, below the dimensions above the shell
        c.connection(xvi - 5.0, y_vi - 6.0, xvi - 25.0, y_vi - 6.5, "VI?", "VAPOR IN", origin=1)
    c.connection(xvo, yc + r + 5.0, xvo + 4.0, yc + r + 24.0, "VO?", "VENT", origin=1)
    for face, base in alternatives():
        up = 0.0 if face == base else TEXTS_UP
        c.connection(xco + 1.25, 30.65 + up, xco + 7.0, 30.5 + up, "CO?", "CONDENSATE", origin=1, extra="NPT")
    # Saddles.
    xs1, xs2 = x_ts1 + 12.0, x_ts2 - 20.0
    for face, base in alternatives():
        for xs in (xs1, xs2):
            c.poly([(xs - 6.0, yc - r + 1.0), (xs - 4.0, base), (xs + 4.0, base), (xs + 6.0, yc - r + 1.0)])
            c.line(xs - 7.0, base, xs + 7.0, base)
            c.line(xs, yc - r, xs, base, CENTRE, L_CENTRE)  # continued by F's extension line
    # Dimensions.
    ytop = yc + r + 36.0
    end_front = yc + r + 2.0 if front == "A" else yc + 1.0
    end_rear = yc + r + 2.0 if rear == "L" else yc + 1.0
    c.hdim(x_front, x_rear, ytop + 6.0, "A?", ext_from=(end_front, end_rear))
    c.hdim(xw, xvi, ytop, "B?", ext_from=(yc + r + 9.0 if even else yc + hw, y_vi + 1.0))
    # C above, on the extension lines of A and B, its text left of the span.
    c.hdim(x_front, xw, ytop - 6.0, "C?", outside="low")
    # D, E and G share one extension line from the shell axis (drawn last,
    # to the outer of E and G). The program leaves E out when the condensate
    # outlet is small; it then keeps the second alternative, whose line from
    # the outlet's flange stays for G.
    x_axis = x_rear + 1.0 if rear == "L" else x_rear + 0.5
    x_inner, x_outer = x_rear + 8.0, x_rear + 15.0
    flange = xco + 1.25 + 0.09 * c.scale
    c.vdim(yc, y_vi, x_inner, "D?", ext_from=(None, xvi + 6.0))
    for face, base in alternatives():
        c.vdim(face, yc, x_outer if face < base else x_inner, "E?")
    c.hdim(xs1, xs2, floor - 8.0, "F?")
    for face, base in alternatives():
        for xs in (xs1, xs2):
            c.ext_v(xs, base, floor - 8.0)
    for face, base in alternatives():
        if face < base:
            c.vdim(base, yc, x_inner, "G?", ext_from=(xco + 1.25, None))
            c.ext_h(face, flange, x_outer)
        elif face == base:
            c.vdim(base, yc, x_outer, "G?", ext_from=(flange, None))
        else:
            c.ext_h(face, flange, x_inner)
            c.vdim(base, yc, x_outer, "G?", ext_from=(xs2 + 7.0, None))
    c.ext_h(yc, x_axis, x_outer)
    c.title_block("HORIZONTAL SURFACE CONDENSER")
    return c


# ----------------------------------------------------------------------
# Vertical shell-and-tube condensers, condensing in the tubes: the vapour
# enters through the top head and the condensate and vent leave through the
# bottom head; the cooling water is on the shell side. Along the height,
# from the top head face: C to the vapour inlet's centre line, E on to the
# upper water nozzle, B between the water nozzles, F from the lower water
# nozzle to the bottom head face (A = C + E + B + F overall). D: shell axis to
# the water nozzle faces; G: shell axis to the vapour inlet face.

def vertical_condenser(front, rear):
    name = "V%sE%s.CAD" % (front, rear)
    c = Cad(name, "VERTICAL SURFACE CONDENSER %sE%s" % (front, rear), 7, 12.0)
    S = 20.0
    r = S / 2
    xc = 84.0
    y_top, y_bot = 101.0, 13.0     # head faces
    y_ts1, y_ts2 = y_top - 14.0, y_bot + 14.0
    c.line(xc - r, y_ts1, xc - r, y_ts2)
    c.line(xc + r, y_ts1, xc + r, y_ts2)
    for yy in (y_ts1, y_ts2):
        c.rect(xc - r - 2.0, yy - 1.0, S + 4.0, 2.0)
    c.line(xc, y_bot - 2.0, xc, y_top + 2.0, CENTRE, L_CENTRE)

    def head_at(y_face, y_sheet, kind):
        sign = 1 if y_sheet > y_face else -1
        if kind in ("A", "L"):
            c.line(xc - r, y_face + sign * 1.5, xc - r, y_sheet)
            c.line(xc + r, y_face + sign * 1.5, xc + r, y_sheet)
            c.rect(xc - r - 2.0, min(y_face, y_face + sign * 1.5), S + 4.0, 1.5)
        else:
            depth = abs(y_sheet - y_face)
            ye = y_sheet - sign * 2.0
            c.line(xc - r, ye, xc - r, y_sheet)
            c.line(xc + r, ye, xc + r, y_sheet)
            n = 24
            pts = []
            for k in range(n + 1):
                t = math.pi * k / n
                pts.append((xc + r * math.cos(t), ye - sign * (depth - 2.0) * math.sin(t)))
            c.poly(pts)

    head_at(y_top, y_ts1, front)
    head_at(y_bot, y_ts2, rear)

    def side(y, y_face, y_sheet, kind):
        """Half width of the head's outline at height y."""
        if kind in ("A", "L"):
            return r
        a = abs(y_sheet - y_face) - 2.0
        ye = y_sheet - (2.0 if y_sheet > y_face else -2.0)
        u = min(1.0, abs(y - ye) / a)
        return r * math.sqrt(1.0 - u * u)

    # Vapour inlet on the side of the top head, vent and condensate below.
    # The vapour inlet's and the lower water nozzle's centre lines run on
    # through the head and the shell to their far side, where the extension
    # lines of C and B go on from them.
    yvi = y_top - 7.0
    x_vi_far = xc - side(yvi, y_top, y_ts1, front)
    c.nozzle_side(xc + side(yvi, y_top, y_ts1, front), xc + r + 9.0, yvi, 7.0, centre_from=x_vi_far)
    yvo = y_bot + 7.0
    c.nozzle_side(xc - side(yvo, y_bot, y_ts2, rear), xc - r - 7.0, yvo, 3.0)
    c.nozzle_down(xc, y_bot, y_bot - 6.0, 2.0)
    # Shell-side water nozzles.
    yw1, yw2 = y_ts1 - 12.0, y_ts2 + 10.0
    c.nozzle_side(xc - r, xc - r - 8.0, yw1, 4.0)
    c.nozzle_side(xc + r, xc + r + 8.0, yw2, 4.0, centre_from=xc - r)
    c.connection(xc + r + 9.0, yvi + 3.0, xc + r + 18.0, yvi + 8.0, "VI?", "VAPOR IN", origin=1)
    c.connection(xc - r - 7.0, yvo, xc - r - 30.0, yvo + 8.0, "VO?", "VENT", origin=1)
    # The condensate outlet's texts stand right of the bottom head, above
    # the sheet's border.
    c.connection(xc + 1.0, y_bot - 6.4, xc + r + 4.0, y_bot - 3.4, "CO?", "CONDENSATE", origin=1, extra="NPT")
    c.connection(xc - r - 8.0, yw1 - 2.0, xc - r - 30.0, yw1 - 12.0, "WO?", "WATER OUT", origin=1)
    c.connection(xc + r + 8.0, yw2 - 2.0, xc + r + 18.0, yw2 - 10.0, "WI?", "WATER IN", origin=1)
    # Support lugs.
    for sgn in (-1, 1):
        c.rect(xc + sgn * r - (0 if sgn > 0 else 4.0), y_ts1 - 20.0, 4.0, 3.0)
    # Dimensions along the height at the left. The overall height runs from
    # the heads' faces: a channel's flat cover, or a bonnet's crown (the
    # bottom one at the condensate nozzle's root).
    flange = 0.09 * c.scale
    top_face = xc - r - 2.0 if front == "A" else xc
    bottom_face = xc - r - 2.0 if rear == "L" else xc - 1.0
    xd = xc - r - 44.0
    c.vdim(yvi, y_top, xd, "C?", ext_from=(x_vi_far, None), outside="high")
    c.vdim(yw1, yvi, xd, "E?")
    c.vdim(yw2, yw1, xd, "B?", ext_from=(xc - r, xc - r - 8.0))
    c.vdim(y_bot, yw2, xd, "F?")
    c.vdim(y_bot, y_top, xd - 10.0, "A?", ext_from=(bottom_face, top_face))
    # D and G from the shell axis above the top head: D to the upper water
    # nozzle's face on the left, G to the vapour inlet's face on the right.
    c.hdim(xc - r - 8.0, xc, y_top + 8.0, "D?", ext_from=(yw1 + 2.0 + flange, None))
    c.hdim(xc, xc + r + 9.0, y_top + 8.0, "G?", ext_from=(y_top + 2.0, yvi + 3.5 + flange))
    c.title_block("VERTICAL SURFACE CONDENSER")
    return c


# ----------------------------------------------------------------------
# The direct-contact (barometric) condenser: a vertical shell with the
# vapour inlet low on its side, the cooling water inlet high on the other
# side, the vent on top and the tail-leg outlet at the bottom of its cone.
# A: shell width; B: shell axis to the vapour inlet face; C: tail-leg outlet
# face to the vapour inlet's centre line; D: vapour inlet to the water
# inlet's centre line (E = C + D); F: overall height; G: shell axis to the
# water inlet face.

def barometric():
    c = Cad("NBARO.CAD", "BAROMETRIC CONDENSER", 7, 10.0, dim_chars=10)  # 9'-10 3/4"
    xc, r = 66.0, 12.0
    y0 = 10.0                      # tail-leg outlet face
    y_cone, y_top = y0 + 16.0, y0 + 68.0
    # Tail-leg outlet and cone.
    c.nozzle_down(xc, y0 + 6.0, y0, 5.0)
    c.poly([(xc - 2.5, y0 + 6.0), (xc - r, y_cone), (xc - r, y_top), (xc + r, y_top), (xc + r, y_cone),
            (xc + 2.5, y0 + 6.0)])
    c.line(xc - 2.5, y0 + 6.0, xc + 2.5, y0 + 6.0)
    c.line(xc, y0 - 2.0, xc, y_top + 2.0, CENTRE, L_CENTRE)
    # Spray trays, seen through the shell.
    for k in range(4):
        yy = y_cone + 14.0 + 8.0 * k
        if k % 2 == 0:
            c.line(xc - r, yy, xc + 3.0, yy - 2.0, HIDDEN)
        else:
            c.line(xc + r, yy, xc - 3.0, yy - 2.0, HIDDEN)
    yvi, ywi = y_cone + 8.0, y_top - 8.0
    c.nozzle_side(xc - r, xc - r - 12.0, yvi, 10.0)
    # The water inlet's centre line runs on through the shell to its left
    # wall, where D's extension line goes on from it.
    c.nozzle_side(xc + r, xc + r + 8.0, ywi, 4.0, centre_from=xc - r)
    # The vent stands left of the axis, so that its texts fit between the
    # extension lines of A, clear of both.
    xv = xc - 6.0
    c.nozzle_up(xv, y_top, y_top + 8.0, 4.0)
    c.connection(xc - r - 12.0, yvi - 5.5, xc - r - 14.0, yvi - 14.0, "VI?", "VAPOR IN", origin=7)
    c.connection(xc + r + 8.0, ywi + 2.5, xc + r + 12.0, ywi + 8.0, "WI?", "WATER IN", origin=1)
    c.connection(xv + 2.0, y_top + 8.0, xc - 1.0, y_top + 12.0, "VO?", "VENT", origin=1)
    c.connection(xc + 2.5, y0 + 1.0, xc + 14.0, y0 + 4.0, "WO?", "TAIL LEG", origin=1)
    # Dimensions.
    c.hdim(xc - r, xc + r, y_top + 16.5, "A?", ext_from=(y_top, y_top))
    c.hdim(xc - r - 12.0, xc, yvi + 8.0, "B?", ext_from=(yvi + 6.0, yvi + 2.0), outside="low")  # between trays
    c.vdim(y0, yvi, xc - r - 34.0, "C?", ext_from=(xc - 3.4, xc - r - 13.0))
    c.vdim(yvi, ywi, xc - r - 34.0, "D?", ext_from=(xc - r - 13.0, xc - r))
    c.vdim(y0, y_top + 8.0, xc - r - 44.0, "F?", ext_from=(xc - 3.4, xv - 2.9))
    c.hdim(xc, xc + r + 8.0, ywi - 10.0, "G?", ext_from=(ywi - 3.0, ywi - 2.0 - 0.09 * c.scale), outside="high")
    c.title_block("BAROMETRIC CONDENSER")
    return c


# ----------------------------------------------------------------------
# The liquid ring vacuum pump package: pump, motor and separator on a base
# plate, seen from the side, with an end view. A: base plate length;
# C: overall height; W: base plate width (end view). SLC: the seal liquid
# connection; VI, VO: the pump's suction and discharge connections.

def lrvp():
    c = Cad("NLRVP.CAD", "LIQUID RING VACUUM PUMP PACKAGE", 7, 7.0, dim_chars=9)  # 5'-8 3/4"
    x0, y0 = 11.0, 18.0             # base plate corner
    A, H = 56.0, 30.0
    c.rect(x0, y0, A, 3.0)
    # Motor.
    c.rect(x0 + 32.0, y0 + 3.0, 20.0, 11.0)
    for k in range(1, 6):
        c.line(x0 + 32.0 + 3.3 * k, y0 + 3.0, x0 + 32.0 + 3.3 * k, y0 + 14.0, DETAIL)
    # Coupling guard and pump.
    c.rect(x0 + 26.0, y0 + 6.0, 6.0, 6.0, DETAIL)
    c.circle(x0 + 17.0, y0 + 11.0, 8.0)
    c.circle(x0 + 17.0, y0 + 11.0, 2.0, HIDDEN)
    # Separator on the pump's discharge.
    c.rect(x0 + 2.0, y0 + 20.0, 10.0, H - 20.0)
    for xl in (x0 + 3.0, x0 + 11.0):
        c.line(xl, y0 + 3.0, xl, y0 + 20.0)
    c.poly([(x0 + 12.0, y0 + 24.0), (x0 + 17.0, y0 + 24.0), (x0 + 17.0, y0 + 19.0)])
    # Suction on top of the pump, discharge from the separator top.
    c.nozzle_up(x0 + 20.0, y0 + 18.5, y0 + 23.0, 3.0)
    c.nozzle_up(x0 + 7.0, y0 + H, y0 + H + 3.0, 2.5)
    # Seal liquid line.
    c.poly([(x0 + 24.0, y0 + 11.0), (x0 + 28.0, y0 + 14.0), (x0 + 28.0, y0 + 20.0)], DETAIL)
    c.connection(x0 + 28.0, y0 + 20.0, x0 + 34.0, y0 + 24.0, "SLC?", "SEAL LIQUID", origin=1)
    c.connection(x0 + 21.5, y0 + 23.0, x0 + 26.0, y0 + 30.0, "VI?", "SUCTION", origin=1)
    c.connection(x0 + 8.5, y0 + H + 3.2, x0 + 11.0, y0 + H + 9.0, "VO?", "DISCHARGE", origin=1)
    # End view.
    xe, W = x0 + A + 12.0, 22.0
    c.rect(xe, y0, W, 3.0)
    c.circle(xe + W / 2, y0 + 11.0, 8.0)
    c.line(xe + W / 2, y0 - 1.0, xe + W / 2, y0 + 22.0, CENTRE, L_CENTRE)
    # Dimensions.
    # The extension lines start just off the plate's ends and the discharge
    # flange's edge.
    c.hdim(x0, x0 + A, y0 - 5.0, "A?", ext_from=(y0, y0))
    c.vdim(y0, y0 + H + 3.0, x0 - 5.0, "C?", ext_from=(x0, x0 + 7.0 - 1.25 - 0.09 * c.scale))
    c.hdim(xe, xe + W, y0 - 5.0, "W?", ext_from=(y0, y0))
    c.title_block("LIQUID RING VACUUM PUMP")
    return c


# ----------------------------------------------------------------------
# The tail-leg sketch: a barometric condenser above its tail leg, which dips
# into the condensate receiver; the leg's height is the dimension the
# calculator works out. "?1" to "?3" are the input lines, "?4" and "?5" the
# heights in feet and metres, "?6" the date.

def tail_leg():
    c = Cad("ZUVA.CAD", "BAROMETRIC TAIL LEG", 6, 12.0)
    xc = 28.0
    y_recv, y_leg_top = 10.0, 66.0
    # Condenser.
    c.poly([(xc - 2.0, y_leg_top), (xc - 7.0, y_leg_top + 6.0), (xc - 7.0, 84.0), (xc + 7.0, 84.0),
            (xc + 7.0, y_leg_top + 6.0), (xc + 2.0, y_leg_top)])
    c.nozzle_side(xc - 7.0, xc - 13.0, 76.0, 5.0)
    c.text(xc + 9.0, 78.0, "BAROMETRIC CONDENSER", origin=1)
    # Leg and receiver.
    c.line(xc - 2.0, y_leg_top, xc - 2.0, y_recv + 4.0)
    c.line(xc + 2.0, y_leg_top, xc + 2.0, y_recv + 4.0)
    c.rect(xc - 12.0, y_recv - 6.0, 24.0, 16.0)
    c.line(xc - 12.0, y_recv + 6.0, xc + 12.0, y_recv + 6.0, DETAIL)  # liquid level
    c.text(xc + 14.0, y_recv, "CONDENSATE RECEIVER", origin=1)
    c.line(xc, y_recv - 8.0, xc, 85.4, CENTRE, L_CENTRE)
    c.line(xc - 18.0, y_recv + 6.0, xc - 12.0, y_recv + 6.0, CONSTRUCTION, L_CONSTRUCTION)
    # The height: from the receiver's liquid level to the leg's top.
    c.vdim(y_recv + 6.0, y_leg_top, xc - 16.0, "MINIMUM", ext_from=(xc - 12.0, xc - 2.0))
    c.text(xc + 6.0, 46.0, "MINIMUM TAIL LEG HEIGHT:", origin=1)
    c.text(xc + 6.0, 42.0, "?4", origin=1)
    c.text(xc + 6.0, 38.0, "?5", origin=1)
    # Inputs and date.
    c.text(xc + 6.0, 30.0, "?1", origin=1)
    c.text(xc + 6.0, 27.0, "?2", origin=1)
    c.text(xc + 6.0, 24.0, "?3", origin=1)
    c.text(c.w - 30.0, c.h - 6.0, "?6", origin=3)  # room for "MMM DD, YYYY"
    c.text(4.0, c.h - 4.2, "TAIL LEG HEIGHT", origin=1, h=0.22)  # above the centre line, below the top edge
    return c


def templates():
    out = [ejector()]
    for front, rear in (("B", "M"), ("A", "L"), ("A", "M"), ("B", "L")):
        for even in (True, False):
            out.append(horizontal_condenser(front, rear, even))
    for front, rear in (("B", "M"), ("A", "L"), ("A", "M"), ("B", "L")):
        out.append(vertical_condenser(front, rear))
    out += [barometric(), lrvp(), tail_leg()]
    return out


def main():
    check = "--check" in sys.argv[1:]
    bad = 0
    for t in templates():
        data = t.render()
        path = os.path.join(OUT, t.name)
        if check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                print("differs: " + path)
                bad += 1
        else:
            with open(path, "wb") as f:
                f.write(data)
            print("wrote " + path)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
