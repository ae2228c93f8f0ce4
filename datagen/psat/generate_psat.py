#!/usr/bin/python3
"""Generates pgmfiles/PSAT.DTA, the built-in vapor data base, from published
Antoine constants, identifiers and heats of vaporization (see README.md).

Run with Debian's interpreter from anywhere:

    /usr/bin/python3 datagen/psat/generate_psat.py          # writes the files
    /usr/bin/python3 datagen/psat/generate_psat.py --check  # compares only

Outputs (all deterministic):
  pgmfiles/PSAT.DTA            the binary data base
  datagen/psat/assigned_ids.tsv  the ID numbers; existing lines never change,
                                 new compounds are appended
  datagen/psat/psat_listing.tsv  a readable listing of every record
  datagen/psat/left_out.tsv      the candidates that were left out, and why
"""

import argparse
import math
import os
import struct
import sys
import unicodedata

import periodictable  # Debian python3-periodictable: IUPAC atomic weights

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.join(HERE, "sources")
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT_DTA = os.path.join(ROOT, "pgmfiles", "PSAT.DTA")
IDS_FILE = os.path.join(HERE, "assigned_ids.tsv")
LISTING_FILE = os.path.join(HERE, "psat_listing.tsv")
LEFT_OUT_FILE = os.path.join(HERE, "left_out.tsv")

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


GREEK = {"\u03b1": "alpha", "\u03b2": "beta", "\u03b3": "gamma", "\u03b4": "delta"}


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
    """Every compound that qualifies, in the order new IDs are handed out:
    the Landolt set in its file order, then the Poling set for compounds
    Landolt lacks. Returns (candidates by CAS, order, left-out list)."""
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


def assign_ids(candidates, order):
    assigned = read_assigned_ids()
    known = {cas for _, cas, _ in assigned}
    missing = [(i, cas) for i, cas, _ in assigned if cas not in candidates]
    if missing:
        raise SystemExit("compounds with assigned IDs no longer qualify (an ID never moves; decide by hand): "
                         + ", ".join(f"{i} {cas}" for i, cas in missing))
    for cas in order:
        if cas in known:
            continue
        if len(assigned) >= MAX_RECORDS:
            print(f"data base full at {MAX_RECORDS}; {cas} gets no ID", file=sys.stderr)
            continue
        assigned.append((len(assigned) + 1, cas, candidates[cas]["name"]))
        known.add(cas)
    return assigned


def build_outputs(candidates, assigned, left_out):
    dta = bytearray(struct.pack("<h", len(assigned)))
    listing = ["ID\tCAS\tformula\tname\tMW\tA\tB\tC\tTmin_C\tTmax_C\theat_Btu_lb\tantoine_set\theat_source\tTb_listed_C"]
    for vapor_id, cas, _ in assigned:
        c = candidates[cas]
        record = struct.pack("<f", float(vapor_id))
        record += text_field(c["formula"], FORMULA_WIDTH)
        record += text_field(c["name"], NAME_WIDTH)
        record += struct.pack("<7f", c["mw"], c["a"], c["b"], c["c"], c["tmin"], c["tmax"], c["heat"])
        assert len(record) == RECORD_BYTES
        dta += record
        tb = "" if c["tb"] is None else f"{c['tb']:.2f}"
        listing.append("\t".join([
            str(vapor_id), cas, c["formula"], c["name"],
            *(f"{f32(c[k]):.7g}" for k in ("mw", "a", "b", "c", "tmin", "tmax", "heat")),
            c["antoine"], c["heat_source"], tb]))
    ids_text = ["# ID numbers of the built-in vapor data base. An ID never moves: the generator",
                "# keeps every line as it is and only appends new compounds at the end.",
                "ID\tCAS\tname when assigned"]
    ids_text += [f"{i}\t{cas}\t{name}" for i, cas, name in assigned]
    left = ["CAS\tname\tset\treason"] + ["\t".join(row) for row in left_out]
    return {
        OUT_DTA: bytes(dta),
        IDS_FILE: ("\n".join(ids_text) + "\n").encode("utf-8"),
        LISTING_FILE: ("\n".join(listing) + "\n").encode("utf-8"),
        LEFT_OUT_FILE: ("\n".join(left) + "\n").encode("utf-8"),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare with the files on disk instead of writing them")
    args = parser.parse_args()

    ids = read_identifiers()
    candidates, order, left_out = build_candidates(ids)
    assigned = assign_ids(candidates, order)
    outputs = build_outputs(candidates, assigned, left_out)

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
    estimated = sum(1 for _, cas, _ in assigned if candidates[cas]["heat_source"] == "estimated")
    print(f"{len(assigned)} vapors ({estimated} with estimated heat of condensation), "
          f"{len(left_out)} left out; wrote {os.path.relpath(OUT_DTA, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
