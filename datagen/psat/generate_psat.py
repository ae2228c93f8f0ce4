#!/usr/bin/python3
"""Generates pgmfiles/PSAT.DTA, the built-in vapor data base, from published
Antoine constants, identifiers and heats of vaporization, checked against
(and where needed fitted to) wide-range reference equations (see README.md).

Run with Debian's interpreter from anywhere:

    /usr/bin/python3 datagen/psat/generate_psat.py          # writes the files
    /usr/bin/python3 datagen/psat/generate_psat.py --check  # compares only

Outputs (all deterministic):
  pgmfiles/PSAT.DTA            the binary data base
  datagen/psat/assigned_ids.tsv  the ID numbers; existing lines never change,
                                 new compounds are appended
  datagen/psat/psat_listing.tsv  a readable listing of every record
  datagen/psat/left_out.tsv      the candidates that were left out, and why
  datagen/psat/psat_report.tsv   each record's source of constants, range and
                                 deviation from the reference equation
  tests/properties/psat_reference.csv
                                 reference pressures the program's tests check
                                 the shipped file against
"""

import argparse
import math
import os
import struct
import sys
import unicodedata

import numpy as np  # Debian python3-numpy
import periodictable  # Debian python3-periodictable: IUPAC atomic weights

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.join(HERE, "sources")
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT_DTA = os.path.join(ROOT, "pgmfiles", "PSAT.DTA")
IDS_FILE = os.path.join(HERE, "assigned_ids.tsv")
LISTING_FILE = os.path.join(HERE, "psat_listing.tsv")
LEFT_OUT_FILE = os.path.join(HERE, "left_out.tsv")
REPORT_FILE = os.path.join(HERE, "psat_report.tsv")
CHECK_FILE = os.path.join(ROOT, "tests", "properties", "psat_reference.csv")

MAX_RECORDS = 2000
RECORD_BYTES = 97
FORMULA_WIDTH = 15
NAME_WIDTH = 50
WATER_CAS = "7732-18-5"  # served by the steam table

PA_PER_MMHG = 133.322368
LOG10_PA_PER_MMHG = math.log10(PA_PER_MMHG)
LOG10_760 = math.log10(760.0)
KELVIN = 273.15
R_GAS = 8.314462618  # J/(mol K)
J_PER_G_PER_BTU_PER_LB = 2.326
# An Antoine equation must give 760 mmHg within this share at the boiling
# point the sources list, or the compound is not taken from that set.
TB_PRESSURE_TOLERANCE = 0.03


def read_tsv(name, header=True):
    with open(os.path.join(SOURCES, name), encoding="utf-8") as fh:
        lines = [line.rstrip("\n").split("\t") for line in fh]
    return lines[1:] if header else lines


def read_identifiers():
    """CAS -> (formula, molecular weight, common name). The identifier files
    come first (the organic one wins over the inorganic one); a compound they
    lack but the CRC table lists with its formula gets the CRC name and the
    molecular weight of that formula from the IUPAC atomic weights."""
    ids = {}
    for name in ("identifiers.tsv", "identifiers_inorganic.tsv"):
        for row in read_tsv(name, header=False):
            if len(row) < 9:
                continue
            cas, formula, mw, common = row[1], row[2], row[3], row[8]
            if cas in ids or not formula or not mw or not common:
                continue
            ids[cas] = (formula, float(mw), common)
    for row in read_tsv("hvap_crc.tsv"):
        cas, chemical, formula = row[0], row[1].strip(), row[2].strip()
        if cas in ids or not formula or not chemical:
            continue
        ids[cas] = (formula, periodictable.formula(formula).mass, chemical)
    return ids


GREEK = {"\u03b1": "alpha", "\u03b2": "beta", "\u03b3": "gamma", "\u03b4": "delta", "\u00b1": "+-"}


def plain_name(text):
    """Upper-case name in plain characters that the Windows code page holds."""
    for letter, word in GREEK.items():
        text = text.replace(letter, word)
    text = unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode("ascii")
    return " ".join(text.split()).upper()


def landolt_to_mmhg(row):
    """ln(P/Pa) = A - B/(T/K + C)  ->  log10(P/mmHg) = A - B/(t/degC + C)."""
    a, b, c, tmin, tmax = map(float, row[2:7])
    return (a / math.log(10.0) - LOG10_PA_PER_MMHG, b / math.log(10.0), c + KELVIN,
            tmin - KELVIN, tmax - KELVIN)


def poling_to_mmhg(row):
    """log10(P/Pa) = A - B/(T/K + C)  ->  log10(P/mmHg) = A - B/(t/degC + C)."""
    a, b, c, tmin, tmax = map(float, row[2:7])
    return (a - LOG10_PA_PER_MMHG, b, c + KELVIN, tmin - KELVIN, tmax - KELVIN)


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def antoine_mmhg(consts, t_c):
    a, b, c = consts[0], consts[1], consts[2]
    return 10.0 ** (a - b / (c + t_c))


def meets_boiling_point(consts, tb_c):
    """Whether the equation, with its constants stored as 32-bit floats as the
    program reads them, gives 760 mmHg at the listed boiling point."""
    stored = [f32(v) for v in consts[:3]]
    if stored[2] + tb_c <= 0.0:
        return False
    p = antoine_mmhg(stored, tb_c)
    return abs(p / 760.0 - 1.0) <= TB_PRESSURE_TOLERANCE


def antoine_boiling_point(consts):
    """Normal boiling point (deg C) of the equation, or None when it has none."""
    a, b, c = consts[0], consts[1], consts[2]
    if b <= 0.0 or a <= LOG10_760:
        return None
    return b / (a - LOG10_760) - c


def perry_hvap(row, t_k):
    """J/mol from the Perry table (its C1 is in J/mol), None outside its range."""
    tc, c1, c2, c3, c4, tmin, tmax = map(float, row[2:9])
    if not (tmin <= t_k <= tmax) or t_k >= tc:
        return None
    tr = t_k / tc
    return c1 * (1.0 - tr) ** (c2 + c3 * tr + c4 * tr * tr)


def clausius_clapeyron_hvap(consts, t_c):
    """J/mol from the slope of the Antoine equation at t_c:
    dH = R ln(10) B T^2 / (t + C)^2, T in kelvin."""
    b, c = consts[1], consts[2]
    t_k = t_c + KELVIN
    return R_GAS * math.log(10.0) * b * t_k * t_k / ((t_c + c) ** 2)


def text_field(text, width):
    raw = text.encode("cp1252")
    if len(raw) > width:
        raise SystemExit(f"text too long for {width} characters: {text!r}")
    return raw + b" " * (width - len(raw))


def build_candidates(ids):
    """The first edition's selection, kept because it defines the records a
    compound keeps when no acceptable constants exist, and its heat of
    condensation: a published set that gives 760 mmHg within 3 % at the
    listed boiling point, the Landolt set in its file order, then the Poling
    set for compounds Landolt lacks. Returns (records by CAS, order, left-out
    list)."""
    landolt = read_tsv("antoine_landolt.tsv")
    poling = read_tsv("antoine_poling.tsv")
    poling_by_cas = {row[0]: row for row in poling}
    landolt_cas = {row[0] for row in landolt}
    crc = {row[0]: row for row in read_tsv("hvap_crc.tsv")}
    perry = {row[0]: row for row in read_tsv("hvap_perry_2_150.tsv")}

    candidates, order, left_out = {}, [], []

    def consider(cas, source_name, sets):
        if cas == WATER_CAS or cas not in ids:
            return
        formula, mw, common = ids[cas]
        tb_row = crc.get(cas)
        tb_c = float(tb_row[3]) - KELVIN if tb_row and tb_row[3] else None
        chosen = None
        for set_name, consts in sets:
            if consts[1] <= 0.0:
                continue
            if tb_c is None or meets_boiling_point(consts, tb_c):
                chosen = (set_name, consts)
                break
        if chosen is None:
            reason = ("no Antoine set gives 760 mmHg within 3 % at the listed boiling point "
                      f"{tb_c:.2f} C" if tb_c is not None else "no usable Antoine set")
            left_out.append((cas, common, source_name, reason))
            return
        set_name, consts = chosen
        nbp = antoine_boiling_point(consts)
        # Heat of condensation at the normal boiling point, J/mol.
        hvap, heat_source = None, None
        if tb_row and tb_row[4]:
            hvap, heat_source = float(tb_row[4]), "crc"
        elif cas in perry:
            t_ref = tb_c if tb_c is not None else nbp
            if t_ref is not None:
                hvap = perry_hvap(perry[cas], t_ref + KELVIN)
                heat_source = "perry" if hvap is not None else None
        if hvap is None:
            if nbp is None:
                left_out.append((cas, common, source_name,
                                 "no normal boiling point and no listed heat of vaporization"))
                return
            hvap, heat_source = clausius_clapeyron_hvap(consts, nbp), "estimated"
        name = plain_name(common)
        if heat_source == "estimated":
            name = name[:NAME_WIDTH - 1] + "*"
        candidates[cas] = {
            "cas": cas, "formula": formula, "name": name[:NAME_WIDTH], "mw": mw,
            "a": consts[0], "b": consts[1], "c": consts[2], "tmin": consts[3], "tmax": consts[4],
            "heat": hvap / mw / J_PER_G_PER_BTU_PER_LB, "antoine": set_name,
            "heat_source": heat_source, "tb": tb_c,
        }
        order.append(cas)

    for row in landolt:
        cas = row[0]
        sets = [("landolt", landolt_to_mmhg(row))]
        if cas in poling_by_cas:
            sets.append(("poling", poling_to_mmhg(poling_by_cas[cas])))
        consider(cas, "landolt", sets)
    for row in poling:
        if row[0] not in landolt_cas:
            consider(row[0], "poling", [("poling", poling_to_mmhg(row))])
    return candidates, order, left_out


def read_assigned_ids():
    assigned = []
    if not os.path.exists(IDS_FILE):
        return assigned
    with open(IDS_FILE, encoding="utf-8") as fh:
        for line in fh:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if fields[0] == "ID":
                continue
            assigned.append((int(fields[0]), fields[1], fields[2]))
    for n, (vapor_id, _, _) in enumerate(assigned, start=1):
        if vapor_id != n:
            raise SystemExit(f"{IDS_FILE}: IDs must run 1, 2, 3 ... without gaps (found {vapor_id} at line {n})")
    return assigned


# ---------------------------------------------------------------------------
# Reference equations: wide-range vapor pressure equations (Wagner, DIPPR-101)
# against which Antoine sets are checked and, where needed, fitted.


def wagner_25(tc, pc, a, b, c, d):
    """ln(P/Pc) = (Tc/T)(A t + B t^1.5 + C t^2.5 + D t^5), t = 1 - T/Tc."""
    ln_pc = math.log(pc)

    def ln_pa(t_k):
        x = 1.0 - t_k / tc
        return ln_pc + (tc / t_k) * (a * x + b * x ** 1.5 + c * x ** 2.5 + d * x ** 5)
    return ln_pa


def wagner_36(tc, pc, a, b, c, d):
    """ln(P/Pc) = (Tc/T)(A t + B t^1.5 + C t^3 + D t^6), t = 1 - T/Tc."""
    ln_pc = math.log(pc)

    def ln_pa(t_k):
        x = 1.0 - t_k / tc
        return ln_pc + (tc / t_k) * (a * x + b * x ** 1.5 + c * x ** 3 + d * x ** 6)
    return ln_pa


def dippr_101(c1, c2, c3, c4, c5):
    """ln(P/Pa) = C1 + C2/T + C3 ln T + C4 T^C5."""
    def ln_pa(t_k):
        return c1 + c2 / t_k + c3 * math.log(t_k) + c4 * t_k ** c5
    return ln_pa


class Reference:
    """The reference equations of one compound, best first. At a temperature
    the first equation valid there gives the pressure."""

    def __init__(self):
        self.equations = []   # (name, ln_pa, tmin_k, tmax_k)
        self.melting_k = None

    def add(self, name, ln_pa, tmin_k, tmax_k):
        if tmin_k < tmax_k:
            self.equations.append((name, ln_pa, tmin_k, tmax_k))

    @property
    def lo_c(self):
        return min(e[2] for e in self.equations) - KELVIN

    @property
    def hi_c(self):
        return max(e[3] for e in self.equations) - KELVIN

    def equation_at(self, t_c):
        t_k = t_c + KELVIN
        for eq in self.equations:
            if eq[2] - 1e-9 <= t_k <= eq[3] + 1e-9:
                return eq
        return None

    def mmhg(self, t_c):
        """Pressure in mmHg, or None where no equation is valid."""
        eq = self.equation_at(t_c)
        if eq is None:
            return None
        t_k = min(max(t_c + KELVIN, eq[2]), eq[3])
        return math.exp(eq[1](t_k)) / PA_PER_MMHG

    def temperature_at(self, p_mmhg):
        """Deg C where the pressure is p_mmhg, None outside the valid range."""
        lo, hi = self.lo_c, self.hi_c
        p_lo, p_hi = self.mmhg(lo), self.mmhg(hi)
        if p_lo is None or p_hi is None or not (p_lo <= p_mmhg <= p_hi):
            return None
        for _ in range(100):
            mid = 0.5 * (lo + hi)
            p = self.mmhg(mid)
            if p is None:
                return None
            if p < p_mmhg:
                lo = mid
            else:
                hi = mid
        return 0.5 * (lo + hi)


REFERENCE_PRIORITY = ("wagner_vdi", "wagner_poling", "wagner_mcgarry", "dippr101")


def read_references():
    """CAS -> Reference, the equations in the order of REFERENCE_PRIORITY."""
    found = {name: {} for name in REFERENCE_PRIORITY}
    melting = {}
    for row in read_tsv("wagner_vdi_ppds.tsv"):
        cas = row[0]
        tm, tc, pc, a, b, c, d = map(float, row[2:9])
        found["wagner_vdi"][cas] = (wagner_25(tc, pc, a, b, c, d), tm, tc)
        melting[cas] = tm
    for row in read_tsv("wagner_poling.tsv"):
        if not row[8] or not row[9]:
            continue  # no stated range
        a, b, c, d, tc, pc, tmin, tmax = map(float, row[2:10])
        found["wagner_poling"][row[0]] = (wagner_25(tc, pc, a, b, c, d), tmin, min(tmax, tc))
    for row in read_tsv("wagner_mcgarry.tsv"):
        a, b, c, d, pc, tc, tmin = map(float, row[2:9])
        found["wagner_mcgarry"][row[0]] = (wagner_36(tc, pc, a, b, c, d), tmin, tc)
    for row in read_tsv("dippr101_perry_2_8.tsv"):
        c1, c2, c3, c4, c5, tmin, tmax = map(float, row[2:9])
        found["dippr101"][row[0]] = (dippr_101(c1, c2, c3, c4, c5), tmin, tmax)
    refs = {}
    for name in REFERENCE_PRIORITY:
        for cas, (ln_pa, tmin, tmax) in found[name].items():
            refs.setdefault(cas, Reference()).add(name, ln_pa, tmin, tmax)
    for cas, ref in list(refs.items()):
        if not ref.equations:
            del refs[cas]
        else:
            ref.melting_k = melting.get(cas)
    return refs


# ---------------------------------------------------------------------------
# Choosing Antoine constants that hold over the vacuum range

# The vacuum range of a compound runs from the temperature of 1 mmHg up to
# this far above the normal boiling point. Where a reference equation holds
# there, it takes in the condenser range as well (CONDENSER_RANGE_C).
SPAN_ABOVE_BOILING_K = 10.0
# A published range covers the span when it reaches this close to both ends.
COVER_SLACK_K = 5.0
# A published set agrees with the reference when it stays this close to it.
AGREEMENT_TOLERANCE = 0.05
# A fitted set must stay this close to the reference over its whole range,
# and closer in the condenser range. Three constants cannot follow a
# reference over many decades of pressure exactly: the fit aims at somewhat
# tighter limits (FIT_AIM) in the same proportion.
FIT_TOLERANCE = 0.08
CONDENSER_TOLERANCE = 0.02
FIT_AIM = (0.015, 0.06)  # condenser range, elsewhere
# A published set's normal boiling point must lie this close to the listed
# one when the listed one lies inside the set's range. A fitted set follows
# its reference equation: where the reference boils away from the listed
# boiling point, the report shows both and the reference wins.
TB_TOLERANCE_K = 1.5
# The pole of the equation (C + t = 0) must lie below every temperature the
# set is used at by at least this share of that absolute temperature
# (t + C >= 0.3 T): near its pole an Antoine equation plunges to nothing.
POLE_FRACTION = 0.3
# Condensers work mostly in this range (deg C).
CONDENSER_RANGE_C = (20.0, 80.0)
# Fits shorter than this are not made.
MIN_FIT_SPAN_K = 10.0


def antoine_temperature_at(consts, p_mmhg):
    a, b, c = consts[0], consts[1], consts[2]
    if b <= 0.0 or a <= math.log10(p_mmhg):
        return None
    return b / (a - math.log10(p_mmhg)) - c


def grid(lo_c, hi_c):
    """Temperatures about every kelvin from lo_c to hi_c, both ends included."""
    n = max(2, int(math.ceil(hi_c - lo_c)) + 1)
    return [lo_c + (hi_c - lo_c) * i / (n - 1) for i in range(n)]


def max_deviation(consts, ref, lo_c, hi_c):
    """Largest |P/P_ref - 1| of the stored constants over lo_c..hi_c."""
    stored = [f32(v) for v in consts[:3]]
    worst = 0.0
    for t in grid(lo_c, hi_c):
        p_ref = ref.mmhg(t)
        if p_ref is None:
            continue
        if stored[2] + t <= 0.0:
            return math.inf
        worst = max(worst, abs(antoine_mmhg(stored, t) / p_ref - 1.0))
    return worst


def vacuum_span(ref, sets):
    """The vacuum range (see vacuum_span_exact), its ends rounded to 0.01 K."""
    span = vacuum_span_exact(ref, sets)
    return None if span is None else (round(span[0], 2), round(span[1], 2))


def vacuum_span_exact(ref, sets):
    """(low, high) in deg C: from 1 mmHg to 10 K above the normal boiling
    point, taken from the reference where there is one, else from the first
    published set; with a reference the span also takes in the condenser
    range, down to the melting point. The part where the reference holds is
    what counts for the checks and the fit. None when no boiling point is
    known."""
    if ref is not None:
        tb = ref.temperature_at(760.0)
        if tb is None and ref.mmhg(ref.lo_c) > 760.0:
            # Above 1 atm wherever it is liquid: its whole liquid range up to
            # the condenser range is what a vacuum system can meet.
            return ref.lo_c, CONDENSER_RANGE_C[1]
        if tb is not None:
            t1 = ref.temperature_at(1.0)
            if t1 is None:
                t1 = ref.lo_c  # already above 1 mmHg at its lowest temperature
            melting = ref.melting_k - KELVIN if ref.melting_k is not None else ref.lo_c
            return (max(melting, min(t1, CONDENSER_RANGE_C[0])),
                    max(tb + SPAN_ABOVE_BOILING_K, CONDENSER_RANGE_C[1]))
    for _, consts in sets:
        tb = antoine_boiling_point(consts)
        t1 = antoine_temperature_at(consts, 1.0)
        if tb is not None and t1 is not None:
            return t1, tb + SPAN_ABOVE_BOILING_K
    return None


def pole_clear(consts, lowest_c):
    return f32(consts[2]) + lowest_c >= POLE_FRACTION * (lowest_c + KELVIN)


def boiling_point_fault(consts, tb_listed):
    """Why the equation's normal boiling point disagrees with the listed one
    inside the set's range, or None."""
    if tb_listed is None or not (consts[3] <= tb_listed <= consts[4]):
        return None
    stored = [f32(v) for v in consts[:3]]
    nbp = antoine_boiling_point(stored)
    if nbp is None or abs(nbp - tb_listed) > TB_TOLERANCE_K:
        shown = "none" if nbp is None else f"{nbp:.2f}"
        return f"boils at {shown} C, listed {tb_listed:.2f} C"
    return None


def reference_part(ref, span):
    """The part of the span where the reference is valid, or None."""
    lo, hi = max(span[0], ref.lo_c), min(span[1], ref.hi_c)
    return (lo, hi) if hi - lo >= MIN_FIT_SPAN_K else None


def published_fault(consts, ref, span, tb_listed):
    """Why a published set is not acceptable, or None when it is."""
    if consts[1] <= 0.0:
        return "B not positive"
    lowest = min(consts[3], span[0])
    if not pole_clear(consts, lowest):
        return f"pole at {-consts[2]:.1f} C lies near the range used"
    fault = boiling_point_fault(consts, tb_listed)
    if fault:
        return fault
    part = reference_part(ref, span) if ref is not None else None
    if part is not None:
        dev = max_deviation(consts, ref, *part)
        if dev > AGREEMENT_TOLERANCE:
            return (f"differs from the reference by {100 * dev:.1f} % "
                    f"over {part[0]:.1f}..{part[1]:.1f} C")
        return None
    if consts[3] > span[0] + COVER_SLACK_K or consts[4] < span[1] - COVER_SLACK_K:
        return (f"range {consts[3]:.1f}..{consts[4]:.1f} C does not cover "
                f"{span[0]:.1f}..{span[1]:.1f} C and no reference covers it")
    return None


def in_condenser_range(t_c):
    return CONDENSER_RANGE_C[0] <= t_c <= CONDENSER_RANGE_C[1]


def allowed_deviation(t_c):
    """The share a fitted set may differ from the reference at t_c."""
    return CONDENSER_TOLERANCE if in_condenser_range(t_c) else FIT_TOLERANCE


def fit_antoine(ref, lo_c, hi_c):
    """A, B, C (log10 mmHg, deg C) fitted to the reference over lo_c..hi_c,
    with the pole kept clear of lo_c (POLE_FRACTION).

    For each C the best A and B follow from weighted least squares in log10 P;
    the weights are adjusted (Lawson's iteration) until the largest deviation,
    measured against what each temperature allows, is as small as it gets, so
    the condenser range keeps its tighter limit. C is searched on a grid and
    then refined by golden-section search."""
    points = [(t, ref.mmhg(t)) for t in grid(lo_c, hi_c)]
    points = [(t, p) for t, p in points if p is not None and p > 0.0]
    if len(points) < 3:
        return None
    ts = np.array([t for t, _ in points])
    ys = np.array([math.log10(p) for _, p in points])
    scale = np.array([1.0 / math.log10(1.0 + FIT_AIM[0 if in_condenser_range(t) else 1])
                      for t in ts])

    def solve_many(cs):
        """Largest scaled deviation, A and B for each C in cs."""
        x = -1.0 / (ts[None, :] + cs[:, None])
        u = np.full(x.shape, 1.0 / len(ts))
        for _ in range(60):
            w = u * scale[None, :] ** 2
            w = w / w.sum(axis=1)[:, None]
            xm = (x * w).sum(axis=1)
            ym = w @ ys
            dx = x - xm[:, None]
            b = ((dx * w) * (ys[None, :] - ym[:, None])).sum(axis=1) / (dx * dx * w).sum(axis=1)
            a = ym - b * xm
            err = np.abs(ys[None, :] - (a[:, None] + b[:, None] * x)) * scale[None, :]
            u = u * (err + 1e-12)
            u = u / u.sum(axis=1)[:, None]
        return err.max(axis=1), a, b

    def solve(c):
        worst, a, b = solve_many(np.array([c]))
        return float(worst[0]), float(a[0]), float(b[0])

    c_lo, c_hi = POLE_FRACTION * (lo_c + KELVIN) - lo_c + 1e-6, 1000.0
    if c_lo >= c_hi:
        return None
    cs = np.linspace(c_lo, c_hi, 101)
    errs = solve_many(cs)[0]
    k = int(np.argmin(errs))
    lo, hi = cs[max(k - 1, 0)], cs[min(k + 1, len(cs) - 1)]
    g = (math.sqrt(5.0) - 1.0) / 2.0
    x1, x2 = hi - g * (hi - lo), lo + g * (hi - lo)
    f1, f2 = solve(x1)[0], solve(x2)[0]
    for _ in range(30):
        if f1 <= f2:
            hi, x2, f2 = x2, x1, f1
            x1 = hi - g * (hi - lo)
            f1 = solve(x1)[0]
        else:
            lo, x1, f1 = x1, x2, f2
            x2 = lo + g * (hi - lo)
            f2 = solve(x2)[0]
    # Constants rounded as published ones are, so that the last bits of the
    # floating-point search on another machine cannot change the stored file.
    c = round(0.5 * (lo + hi), 3)
    _, a, b = solve(c)
    return (round(a, 5), round(b, 3), c, lo_c, hi_c)


def fit_fault(consts, ref, lo_c, hi_c):
    """Why a fitted set is not close enough to the reference, or None."""
    stored = [f32(v) for v in consts[:3]]
    for t in grid(lo_c, hi_c):
        p_ref = ref.mmhg(t)
        if p_ref is None:
            continue
        dev = antoine_mmhg(stored, t) / p_ref - 1.0
        if abs(dev) > allowed_deviation(t):
            return f"fit differs by {100 * dev:+.1f} % at {t:.1f} C"
    return None


def choose_constants(sets, ref, tb_listed):
    """(source, constants) that hold over the vacuum range, or (None, reason).
    A published set first, as it stands; else a fit to the reference."""
    span = vacuum_span(ref, sets)
    if span is None:
        return None, "no normal boiling point to set the vacuum range"
    faults = []
    for set_name, consts in sets:
        fault = published_fault(consts, ref, span, tb_listed)
        if fault is None:
            return set_name, consts
        faults.append(f"{set_name}: {fault}")
    if ref is None:
        return None, "; ".join(faults) or "no Antoine set"
    part = reference_part(ref, span)
    if part is None:
        faults.append("reference not valid over the vacuum range")
        return None, "; ".join(faults)
    fitted = fit_antoine(ref, *part)
    names = "+".join(sorted({ref.equation_at(t)[0] for t in grid(*part) if ref.equation_at(t)},
                            key=REFERENCE_PRIORITY.index))
    fault = None
    if fitted is None:
        fault = "no fit"
    else:
        fault = fit_fault(fitted, ref, *part)
    if fault is None:
        return "fit:" + names, fitted
    faults.append("fit to " + names + ": " + fault)
    return None, "; ".join(faults)


# ---------------------------------------------------------------------------
# The data base


def published_sets(cas, landolt_by_cas, poling_by_cas):
    sets = []
    if cas in landolt_by_cas:
        sets.append(("landolt", landolt_to_mmhg(landolt_by_cas[cas])))
    if cas in poling_by_cas:
        sets.append(("poling", poling_to_mmhg(poling_by_cas[cas])))
    return sets


def heat_of_condensation(cas, consts, tb_listed, crc, perry):
    """(J/mol, source) at the normal boiling point: the CRC value, else the
    Perry correlation, else the Clausius-Clapeyron estimate from the Antoine
    equation; (None, None) when none applies."""
    tb_row = crc.get(cas)
    if tb_row and tb_row[4]:
        return float(tb_row[4]), "crc"
    nbp = antoine_boiling_point(consts)
    if cas in perry:
        t_ref = tb_listed if tb_listed is not None else nbp
        if t_ref is not None:
            hvap = perry_hvap(perry[cas], t_ref + KELVIN)
            if hvap is not None:
                return hvap, "perry"
    if nbp is None:
        return None, None
    return clausius_clapeyron_hvap(consts, nbp), "estimated"


def build_data_base(ids):
    """Every record in ID order, the compounds left out, and the compounds that
    keep their first-edition record."""
    present, _, _ = build_candidates(ids)
    assigned = read_assigned_ids()
    refs = read_references()
    landolt = read_tsv("antoine_landolt.tsv")
    poling = read_tsv("antoine_poling.tsv")
    landolt_by_cas = {row[0]: row for row in landolt}
    poling_by_cas = {row[0]: row for row in poling}
    crc = {row[0]: row for row in read_tsv("hvap_crc.tsv")}
    perry = {row[0]: row for row in read_tsv("hvap_perry_2_150.tsv")}

    def listed_tb(cas):
        row = crc.get(cas)
        return float(row[3]) - KELVIN if row and row[3] else None

    def new_record(cas):
        """A record for a compound without a first-edition record, or
        (None, set name, reason)."""
        formula, mw, common = ids[cas]
        sets = published_sets(cas, landolt_by_cas, poling_by_cas)
        if not sets:
            return None, "", "no published Antoine set"
        first = sets[0][0]
        tb = listed_tb(cas)
        source, consts = choose_constants(sets, refs.get(cas), tb)
        if source is None:
            return None, first, consts
        hvap, heat_source = heat_of_condensation(cas, consts, tb, crc, perry)
        if hvap is None:
            return None, first, "no normal boiling point and no listed heat of vaporization"
        name = plain_name(common)
        if heat_source == "estimated":
            name = name[:NAME_WIDTH - 1] + "*"
        return {
            "cas": cas, "formula": formula, "name": name[:NAME_WIDTH],
            "mw": mw, "a": consts[0], "b": consts[1], "c": consts[2], "tmin": consts[3],
            "tmax": consts[4], "heat": hvap / mw / J_PER_G_PER_BTU_PER_LB, "antoine": source,
            "heat_source": heat_source, "tb": tb, "present": None,
        }, first, None

    records, kept = [], []
    for vapor_id, cas, _ in assigned:
        if cas not in present:
            # Given its ID by this edition of the selection.
            rec, _, reason = new_record(cas) if cas in ids else (None, None, "no identity")
            if rec is None:
                raise SystemExit(f"ID {vapor_id} ({cas}) no longer qualifies ({reason}); "
                                 "an ID never moves: decide by hand")
            records.append(dict(rec, id=vapor_id))
            continue
        rec = dict(present[cas], id=vapor_id, present=dict(present[cas]))
        source, consts = choose_constants(published_sets(cas, landolt_by_cas, poling_by_cas),
                                          refs.get(cas), listed_tb(cas))
        if source is None:
            # No acceptable constants: the compound keeps its record.
            rec["antoine"] = "kept:" + rec["antoine"]
            kept.append((vapor_id, cas, rec["name"], consts))
        else:
            rec.update(antoine=source, a=consts[0], b=consts[1], c=consts[2],
                       tmin=consts[3], tmax=consts[4])
        records.append(rec)

    known = {cas for _, cas, _ in assigned}
    candidates = [row[0] for row in landolt]
    candidates += [row[0] for row in poling if row[0] not in landolt_by_cas]
    left_out = []
    for cas in candidates:
        if cas in known or cas == WATER_CAS or cas not in ids:
            continue
        known.add(cas)
        rec, first, reason = new_record(cas)
        if rec is None:
            left_out.append((cas, ids[cas][2], first, reason))
            continue
        if len(records) >= MAX_RECORDS:
            print(f"data base full at {MAX_RECORDS}; {cas} gets no ID", file=sys.stderr)
            continue
        records.append(dict(rec, id=len(records) + 1))
    return records, left_out, kept, refs


def record_deviation(rec, ref, t_c):
    """P/P_ref - 1 of the stored record at t_c, None without a valid reference."""
    if ref is None:
        return None
    p_ref = ref.mmhg(t_c)
    if p_ref is None:
        return None
    stored = [f32(rec[k]) for k in ("a", "b", "c")]
    if stored[2] + t_c <= 0.0:
        return math.inf
    return antoine_mmhg(stored, t_c) / p_ref - 1.0


def deviation_counts(pairs, t_c):
    """Counts of the records with a reference valid at t_c and of those
    beyond 5, 10 and 25 %, and of those beyond 5 % where t_c lies outside the
    record's range."""
    with_ref, over5, over10, over25, outside = 0, 0, 0, 0, 0
    for rec, ref in pairs:
        dev = record_deviation(rec, ref, t_c)
        if dev is None:
            continue
        with_ref += 1
        if abs(dev) > 0.05:
            over5 += 1
            if not (f32(rec["tmin"]) <= t_c <= f32(rec["tmax"])):
                outside += 1
        over10 += abs(dev) > 0.10
        over25 += abs(dev) > 0.25
    return with_ref, over5, over10, over25, outside


def boiling_text(rec):
    nbp = antoine_boiling_point([f32(rec[k]) for k in ("a", "b", "c")])
    return "" if nbp is None else f"{nbp:.2f}"


def percent(dev):
    if dev is None:
        return ""
    if math.isinf(dev):
        return "pole"
    return f"{100.0 * dev:+.1f}"


# Common vacuum-process solvents whose pressures the program's own tests check
# against the reference equations from 20 to 80 deg C.
CHECKED_SOLVENTS = ("109-99-9", "68-12-2", "67-68-5", "123-91-1", "56-81-5")
SOLVENT_TOLERANCE = 0.02
CHECK_TEMPERATURE_C = 40.0


def build_outputs(records, left_out, kept, refs):
    dta = bytearray(struct.pack("<h", len(records)))
    listing = ["ID\tCAS\tformula\tname\tMW\tA\tB\tC\tTmin_C\tTmax_C\theat_Btu_lb\tantoine_set\theat_source\tTb_listed_C"]
    for rec in records:
        record = struct.pack("<f", float(rec["id"]))
        record += text_field(rec["formula"], FORMULA_WIDTH)
        record += text_field(rec["name"], NAME_WIDTH)
        record += struct.pack("<7f", rec["mw"], rec["a"], rec["b"], rec["c"], rec["tmin"],
                              rec["tmax"], rec["heat"])
        assert len(record) == RECORD_BYTES
        dta += record
        tb = "" if rec["tb"] is None else f"{rec['tb']:.2f}"
        listing.append("\t".join([
            str(rec["id"]), rec["cas"], rec["formula"], rec["name"],
            *(f"{f32(rec[k]):.7g}" for k in ("mw", "a", "b", "c", "tmin", "tmax", "heat")),
            rec["antoine"], rec["heat_source"], tb]))
    ids_text = ["# ID numbers of the built-in vapor data base. An ID never moves: the generator",
                "# keeps every line as it is and only appends new compounds at the end.",
                "ID\tCAS\tname when assigned"]
    assigned = {vapor_id: (cas, name) for vapor_id, cas, name in read_assigned_ids()}
    for rec in records:
        cas, name = assigned.get(rec["id"], (rec["cas"], rec["name"]))
        ids_text.append(f"{rec['id']}\t{cas}\t{name}")
    left = ["CAS\tname\tset\treason"] + ["\t".join(row) for row in left_out]

    # Reference pressures for the program's own test of the shipped file.
    check = ["ID,T_C,P_ref_mmHg,tolerance"]
    by_cas = {rec["cas"]: rec for rec in records}
    for cas in CHECKED_SOLVENTS:
        rec = by_cas.get(cas)
        if rec is None:
            raise SystemExit(f"solvent {cas} did not make it into the data base")
        for t_c in range(20, 81, 10):
            p_ref = refs[cas].mmhg(float(t_c))
            check.append(f"{rec['id']},{t_c},{p_ref:.7g},{SOLVENT_TOLERANCE}")
    for rec in records:
        ref = refs.get(rec["cas"])
        p_ref = ref.mmhg(CHECK_TEMPERATURE_C) if ref is not None else None
        if p_ref is not None:
            check.append(f"{rec['id']},{CHECK_TEMPERATURE_C:g},{p_ref:.7g},{AGREEMENT_TOLERANCE}")

    report = build_report(records, left_out, kept, refs)
    return {
        OUT_DTA: bytes(dta),
        IDS_FILE: ("\n".join(ids_text) + "\n").encode("utf-8"),
        LISTING_FILE: ("\n".join(listing) + "\n").encode("utf-8"),
        LEFT_OUT_FILE: ("\n".join(left) + "\n").encode("utf-8"),
        REPORT_FILE: ("\n".join(report) + "\n").encode("utf-8"),
        CHECK_FILE: ("\n".join(check) + "\n").encode("utf-8"),
    }


def build_report(records, left_out, kept, refs):
    before = [(rec["present"], refs.get(rec["cas"])) for rec in records if rec["present"]]
    after = [(rec, refs.get(rec["cas"])) for rec in records]
    lines = [
        "# Vapor data base: where each record's Antoine constants come from",
        "#",
        "# Written by generate_psat.py; do not edit. Deviations are P/P_ref - 1 in % of the",
        "# stored constants against the reference equation (Wagner or DIPPR-101) valid at",
        "# that temperature; blank where none is valid. Sources: landolt, poling (published",
        "# sets as they stand), fit:<reference> (weighted least squares in log P to the",
        "# reference over the stored range), kept:<set> (no acceptable constants; the record",
        "# stays as it was).",
        "#",
        f"# records: {len(before)} before, {len(records)} after "
        f"({len(records) - len(before)} new, {len(left_out)} candidates left out)",
    ]
    for label, pairs in (("before", before), ("after", after)):
        n, o5, o10, o25, outside = deviation_counts(pairs, CHECK_TEMPERATURE_C)
        lines.append(f"# {label}: {n} records with a reference valid at 40 C; {o5} differ there by "
                     f"more than 5 %, {o10} by more than 10 %, {o25} by more than 25 % "
                     f"({outside} of the {o5} with 40 C outside the stored range)")
    sources = {}
    for rec in records:
        key = rec["antoine"].split(":")[0]
        sources[key] = sources.get(key, 0) + 1
    lines.append("# constants after: " + ", ".join(f"{k} {v}" for k, v in sorted(sources.items())))
    lines.append("#")
    no_reference = sum(1 for _, cas, _, _ in kept if cas not in refs)
    lines.append(f"# {len(kept)} compounds keep their record (no acceptable constants); "
                 f"{no_reference} of them have no reference equation:")
    for vapor_id, cas, name, reason in kept:
        lines.append(f"#   {vapor_id} {cas} {name.strip()}: {reason}")
    lines.append("#")
    lines.append("ID\tCAS\tname\tsource\tTmin_C\tTmax_C\tdev20_pct\tdev40_pct\tdev80_pct"
                 "\tdev40_before_pct\tTb_equation_C\tTb_listed_C")
    for rec in records:
        ref = refs.get(rec["cas"])
        devs = [percent(record_deviation(rec, ref, t)) for t in (20.0, 40.0, 80.0)]
        before_dev = percent(record_deviation(rec["present"], ref, 40.0)) if rec["present"] else "new"
        lines.append("\t".join([str(rec["id"]), rec["cas"], rec["name"].strip(), rec["antoine"],
                                f"{f32(rec['tmin']):.2f}", f"{f32(rec['tmax']):.2f}",
                                *devs, before_dev, boiling_text(rec),
                                "" if rec["tb"] is None else f"{rec['tb']:.2f}"]))
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare with the files on disk instead of writing them")
    args = parser.parse_args()

    ids = read_identifiers()
    records, left_out, kept, refs = build_data_base(ids)
    outputs = build_outputs(records, left_out, kept, refs)

    if args.check:
        stale = []
        for path, data in outputs.items():
            try:
                with open(path, "rb") as fh:
                    if fh.read() != data:
                        stale.append(path)
            except OSError:
                stale.append(path)
        if stale:
            print("out of date: " + ", ".join(os.path.relpath(p, ROOT) for p in stale), file=sys.stderr)
            return 1
        print("up to date")
        return 0

    for path, data in outputs.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as fh:
            fh.write(data)
    estimated = sum(1 for rec in records if rec["heat_source"] == "estimated")
    print(f"{len(records)} vapors ({estimated} with estimated heat of condensation), "
          f"{len(kept)} keep their record, {len(left_out)} left out; "
          f"wrote {os.path.relpath(OUT_DTA, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
