#!/usr/bin/python3
"""Generates pgmfiles/VPX.DTA, the liquid ring vacuum pump catalogue, from the
documented model in README.md. No public pump catalogue exists: the data are
representative, not a maker's figures.

Run with Debian's interpreter from anywhere (standard library only):

    /usr/bin/python3 datagen/vpx/generate_vpx.py          # writes the files
    /usr/bin/python3 datagen/vpx/generate_vpx.py --check  # compares only

Outputs (deterministic):
  pgmfiles/VPX.DTA              89 records of 450 bytes, little-endian
  datagen/vpx/vpx_listing.tsv   a readable listing of every pump
"""

import argparse
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT_DTA = os.path.join(ROOT, "pgmfiles", "VPX.DTA")
LISTING_FILE = os.path.join(HERE, "vpx_listing.tsv")

PUMPS = 89
RECORD_BYTES = 450
CURVE_POINTS = 25
NAME_WIDTH = 12
ATMOSPHERE_MMHG = 760.0
M3H_PER_CFM = 1.6990108  # 0.028316847 m3/ft3 x 60 min/h

# Standard motor ratings, hp.
MOTOR_HP = [1, 1.5, 2, 3, 5, 7.5, 10, 15, 20, 25, 30, 40, 50, 60, 75, 100, 125,
            150, 200, 250, 300, 350, 400, 450, 500]

# ---------------------------------------------------------------------------
# The model.
#
# Frame groups: the 16 groups of the program's built-in package dimension
# table. Pumps 1-51 are the 60-cycle family, 52-89 the 50-cycle family. Each
# group spans a range of nominal capacities (the flat part of the curve, ACFM)
# at a 60-cycle reference speed; a 50-cycle group runs the same frames at its
# own speed and its capacities scale with speed by the affinity laws
# (capacity ~ speed, power ~ speed cubed).
#
# (first, last, cycles code, speed rpm, 60-cycle reference speed,
#  capacity of the first and last pump at the reference speed, ACFM)
GROUPS = [
    (1, 6, 0, 3450, 3450, 10.0, 45.0),
    (7, 8, 0, 1750, 1750, 55.0, 80.0),
    (9, 16, 0, 1750, 1750, 95.0, 380.0),
    (17, 20, 0, 1170, 1170, 430.0, 800.0),
    (21, 26, 0, 880, 880, 900.0, 1700.0),
    (27, 32, 0, 705, 705, 700.0, 2000.0),
    (33, 38, 0, 590, 590, 1900.0, 3800.0),
    (39, 44, 0, 590, 590, 2200.0, 4200.0),
    (45, 47, 0, 505, 505, 4300.0, 5600.0),
    (48, 51, 0, 440, 440, 6300.0, 10000.0),
    (52, 55, 1, 2900, 3450, 12.0, 48.0),
    (56, 59, 1, 1450, 1750, 55.0, 90.0),
    (60, 68, 1, 1450, 1750, 100.0, 420.0),
    (69, 74, 1, 970, 1170, 450.0, 900.0),
    (75, 80, 1, 730, 880, 950.0, 1800.0),
    (81, 89, 1, 490, 590, 2000.0, 7000.0),
]

# Two-stage pumps: lower suction pressures, capacity held better at deep
# vacuum, more power per unit of capacity.
TWO_STAGE = set(range(27, 33)) | set(range(39, 45)) | {66, 67, 68, 79, 80, 88, 89}

# Pumps offered only on request (type 1): the selection evaluates them only
# when it is asked for that very pump.
TYPE_1 = {6, 26, 47, 59, 80}

# Pump 14 is pump 13 with a larger seal water flow: same hydraulics and power,
# so the two tie on power in a selection.
SAME_AS_PREVIOUS = {14: 1.5}  # pump: seal flow factor against the previous pump


def series_of(k):
    """Series 2 (rated for a higher differential pressure) for every third
    single-stage pump, series 1 for the rest."""
    if k in TWO_STAGE:
        return 1
    return 2 if k % 3 == 0 else 1


def corr_set_of(k, frame_a):
    """Correction tables of a series-1 pump: set 2 for two-stage pumps and
    the smallest frame, set 1 otherwise; 0 (not used) for series 2."""
    if series_of(k) == 2:
        return 0
    return 2 if (k in TWO_STAGE or frame_a == 52.0) else 1


# Package dimension A of each group (the frame size), from the program's
# built-in table; used here only to pick the correction set.
FRAME_A = {1: 52.0, 7: 56.0, 9: 68.75, 17: 90.0, 21: 110.0, 27: 142.0, 33: 138.0,
           39: 142.0, 45: 138.0, 48: 156.0, 52: 52.0, 56: 56.0, 60: 68.75, 69: 90.0,
           75: 110.0, 81: 138.0}


def lowest_suction(qref, two_stage):
    """Lowest suction pressure (curve point 1), mmHgA, falling with the size
    of the pump (nominal capacity at the 60-cycle reference speed):
    single-stage pumps from 60 mmHgA at 10 ACFM to 25 from 400 ACFM up;
    two-stage pumps from 20 mmHgA at 200 ACFM to 12 from 5000 ACFM up."""
    if two_stage:
        share = min(1.0, max(0.0, math.log(qref / 200.0) / math.log(25.0)))
        return round(20.0 - 8.0 * share, 1)
    share = min(1.0, max(0.0, math.log(qref / 10.0) / math.log(40.0)))
    return round(60.0 - 35.0 * share, 1)


def curve_pressures(pmin):
    """25 suction pressures from pmin to atmospheric, spaced evenly on a log
    scale and rounded to 0.1 mmHg."""
    out = []
    for i in range(CURVE_POINTS):
        p = pmin * (ATMOSPHERE_MMHG / pmin) ** (i / (CURVE_POINTS - 1))
        out.append(round(p, 1))
    return out


def capacity_at(p, qnom, pmin, two_stage):
    """Capacity (ACFM) at suction pressure p: close to the nominal capacity
    over most of the range, a slight droop towards atmospheric, falling
    towards the lowest suction pressure where the pump keeps only a share of
    its capacity (more of it for a two-stage pump)."""
    keep = 0.55 if two_stage else 0.35
    steep = 1.1 if two_stage else 1.4
    low = 1.0 - (1.0 - keep) * (pmin / p) ** steep
    droop = 1.0 - 0.06 * (p / ATMOSPHERE_MMHG) ** 2
    return qnom * low * droop


def peak_power(qnom_ref, two_stage):
    """Largest brake horsepower over the curve at the 60-cycle reference
    speed: small pumps need more power per unit of capacity."""
    acfm_per_hp = 13.0 + 2.0 * math.log(qnom_ref / 10.0)
    bhp = qnom_ref / acfm_per_hp
    return bhp * (1.15 if two_stage else 1.0)


def power_share(p):
    """Brake horsepower along the curve as a share of the largest: highest
    near mid-range suction pressures, lower at both ends."""
    return 0.78 + 0.22 * (1.0 - ((p - 380.0) / 380.0) ** 2)


def motor_rating(bhp):
    for hp in MOTOR_HP:
        if hp >= bhp * 1.05:
            return float(hp)
    raise ValueError("no motor for %.1f hp" % bhp)


# Connection sizes by size code (inches), as the program's built-in table
# holds them. The 60-cycle family uses codes 1-14 and 29-36, the 50-cycle
# family codes 15-28. A pump gets the connection its nominal capacity needs;
# the pumps that share a connection size spread over that size's codes in
# ascending order, so that both the size and the code grow with the pump.
CONN_SIZE = [1.5, 1.5, 1.5, 2, 2, 2, 2.5, 4, 4, 5, 5, 8, 8, 8, 1.5, 1.5, 1.5, 1.5, 2, 2,
             2, 3, 3, 4, 4, 6, 6, 6, 2.5, 6, 6, 10, 10, 4, 10, 10]
FAMILY_CODES = {0: list(range(1, 15)) + list(range(29, 37)), 1: list(range(15, 29))}
# Largest nominal capacity (ACFM) for each connection size, by family.
CONN_LIMITS = {
    0: [(1.5, 30.0), (2.0, 70.0), (2.5, 130.0), (4.0, 420.0), (5.0, 900.0), (6.0, 1500.0),
        (8.0, 2900.0), (10.0, 1.0e9)],
    1: [(1.5, 42.0), (2.0, 76.0), (3.0, 250.0), (4.0, 600.0), (6.0, 1.0e9)],
}


def connection_for(cycles, qnom):
    for size, limit in CONN_LIMITS[cycles]:
        if qnom <= limit:
            return size
    raise ValueError("no connection")


def assign_size_codes(pumps):
    for cycles in (0, 1):
        family = [p for p in pumps if p["cycles"] == cycles]
        by_size = {}
        for p in family:
            by_size.setdefault(connection_for(cycles, p["qnom"]), []).append(p)
        for size, members in by_size.items():
            members.sort(key=lambda p: (p["qnom"], p["k"]))
            codes = sorted(c for c in FAMILY_CODES[cycles] if CONN_SIZE[c - 1] == size)
            if not codes:
                raise ValueError("no size code for a %s in connection" % size)
            for i, p in enumerate(members):
                p["size_code"] = codes[i * len(codes) // len(members)]


def name_of(k, cycles, two_stage, qnom):
    """Model names of 12 characters: "LR", a six-character model code (S for
    single-stage or T for two-stage, then the nominal capacity in ACFM; the
    process flow diagram shows these six), "-60" or "-50" for the supply, and
    H for the larger seal flow option or X for a pump offered on request."""
    suffix = "H" if k in SAME_AS_PREVIOUS else ("X" if k in TYPE_1 else "")
    name = "LR%s%05d-%d%s" % ("T" if two_stage else "S", int(round(qnom)),
                               60 if cycles == 0 else 50, suffix)
    if len(name) > NAME_WIDTH:
        raise ValueError(name)
    return name


def build_pumps():
    pumps = []
    for first, last, cycles, speed, ref_speed, q_first, q_last in GROUPS:
        n = last - first + 1
        ratio = speed / ref_speed
        frame_a = FRAME_A[first]
        for i in range(n):
            k = first + i
            two = k in TWO_STAGE
            share = i / (n - 1) if n > 1 else 0.0
            qref = q_first * (q_last / q_first) ** share
            if k in SAME_AS_PREVIOUS:
                prev = pumps[-1]
                p = dict(prev)
                p["k"] = k
                p["seal"] = [round(s * SAME_AS_PREVIOUS[k], 1) for s in prev["seal"]]
                p["type"] = 1 if k in TYPE_1 else 0
                p["name"] = name_of(k, cycles, two, p["qnom"])
                pumps.append(p)
                continue
            qnom = qref * ratio
            pmin = lowest_suction(qref, two)
            pressures = curve_pressures(pmin)
            caps = [round(capacity_at(p, qnom, pmin, two), 1) for p in pressures]
            bhp_peak = peak_power(qref, two) * ratio ** 3
            bhps = [round(bhp_peak * power_share(p), 2) for p in pressures]
            # Seal water for a design rise of about 12 deg F from the pump's
            # own power (10 for two-stage pumps): gpm = hp x 2545 / (500 x rise).
            rise = 10.0 if two else 12.0
            seal1 = max(0.5, round(max(bhps) * 2545.0 / (500.0 * rise), 1))
            seal = [seal1, round(seal1 * 0.5, 1), max(0.1, round(seal1 * 0.1, 1))]
            pumps.append({
                "k": k,
                "cycles": cycles,
                "speed": float(speed),
                "two": two,
                "qnom": qnom,
                "pmin": pmin,
                "pressures": pressures,
                "caps": caps,
                "bhps": bhps,
                "motor": motor_rating(max(bhps)),
                "alt_hp": max(bhps),
                "series": series_of(k),
                "corr_set": corr_set_of(k, frame_a),
                "type": 1 if k in TYPE_1 else 0,
                "seal": seal,
                "name": name_of(k, cycles, two, qnom),
            })
    assert [p["k"] for p in pumps] == list(range(1, PUMPS + 1))
    assign_size_codes(pumps)
    return pumps


def f32(v):
    return struct.unpack("<f", struct.pack("<f", v))[0]


def record_bytes(p):
    out = bytearray()
    out += p["name"].ljust(NAME_WIDTH).encode("cp1252")
    out += struct.pack("<ff", p["speed"], p["motor"])
    out += struct.pack("<hh", 0, p["size_code"])              # spare, size code
    out += struct.pack("<f", float(p["cycles"]))
    out += struct.pack("<hhh", p["series"], p["corr_set"], p["type"])
    out += struct.pack("<fff", *p["seal"])
    out += struct.pack("<f", p["alt_hp"])
    for i in range(CURVE_POINTS):
        pressure = p["pressures"][i]
        cap = p["caps"][i]
        out += struct.pack("<ffff", pressure, cap, round(cap * M3H_PER_CFM, 1), p["bhps"][i])
    assert len(out) == RECORD_BYTES
    return bytes(out)


def check_model(pumps):
    """The properties the program and its tests rely on."""
    for p in pumps:
        xs = [f32(x) for x in p["pressures"]]
        assert all(a < b for a, b in zip(xs, xs[1:])), p["k"]
        assert all(c > 0 for c in p["caps"]), p["k"]
        assert 1 <= p["size_code"] <= 36 and all(s > 0 for s in p["seal"])
        if not p["two"]:
            assert 25.0 <= p["pmin"] <= 60.0, p["k"]
        else:
            assert p["pmin"] < 25.0, p["k"]
    assert {p["cycles"] for p in pumps} == {0, 1}
    assert {p["series"] for p in pumps} == {1, 2}
    assert {p["corr_set"] for p in pumps if p["series"] == 1} == {1, 2}
    assert sorted({p["size_code"] for p in pumps}) == list(range(1, 37))
    for cycles in (0, 1):
        family = sorted((p for p in pumps if p["cycles"] == cycles),
                        key=lambda p: (p["qnom"], p["k"]))
        sizes = [CONN_SIZE[p["size_code"] - 1] for p in family]
        assert sizes == sorted(sizes), cycles


def listing(pumps):
    lines = ["pump\tname\tcycles\trpm\tmotor_hp\tbhp_point1\talt_hp\tseries\tcorr_set\ttype\t"
             "size_code\tconnection_in\tseal_gpm\tlowest_mmHgA\tacfm_at_lowest\tacfm_at_100\t"
             "acfm_at_760"]
    for p in pumps:
        cap100 = capacity_at(100.0, p["qnom"], p["pmin"], p["two"])
        lines.append("\t".join(str(v) for v in [
            p["k"], p["name"], 60 if p["cycles"] == 0 else 50, int(p["speed"]), p["motor"],
            p["bhps"][0], p["alt_hp"], p["series"], p["corr_set"], p["type"], p["size_code"],
            CONN_SIZE[p["size_code"] - 1], "/".join(str(s) for s in p["seal"]), p["pmin"],
            p["caps"][0], round(cap100, 1), p["caps"][-1]]))
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare with the checked-in files instead of writing them")
    args = parser.parse_args()

    pumps = build_pumps()
    check_model(pumps)
    data = b"".join(record_bytes(p) for p in pumps)
    assert len(data) == PUMPS * RECORD_BYTES
    text = listing(pumps).encode("utf-8")

    outputs = [(OUT_DTA, data), (LISTING_FILE, text)]
    if args.check:
        stale = []
        for path, content in outputs:
            try:
                with open(path, "rb") as fh:
                    if fh.read() != content:
                        stale.append(path)
            except OSError:
                stale.append(path)
        for path in stale:
            print("differs: %s" % os.path.relpath(path, ROOT))
        return 1 if stale else 0
    for path, content in outputs:
        with open(path, "wb") as fh:
            fh.write(content)
    print("wrote %s (%d bytes) and %s" % (os.path.relpath(OUT_DTA, ROOT), len(data),
                                          os.path.relpath(LISTING_FILE, ROOT)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
