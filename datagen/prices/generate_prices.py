#!/usr/bin/python3
"""Writes the sample price files MULTIPLE.PRC, TUBE.PRC and JETPRC.PRC into
pgmfiles/prices/ from the documented cost model of README.md.

Representative synthetic prices: no figure is anyone's real price. The
generator is deterministic and uses the standard library only.

    /usr/bin/python3 datagen/prices/generate_prices.py          # regenerate
    /usr/bin/python3 datagen/prices/generate_prices.py --check  # compare with the checked-in files
"""
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "pgmfiles", "prices")
CONSTANTS_H = os.path.join(ROOT, "src", "properties", "program_constants.h")

STEEL_DENSITY = 0.2836  # lb per cubic inch, carbon and stainless steel plate

# Cost per pound of finished material, $ (the model's own round figures).
COST_PER_LB = {"ci": 1.60, "steel": 2.20, "ss": 6.50, "cast316": 7.40}
# Multipliers and the burdened labour rate of MULTIPLE.PRC.
MULTIPLIERS = [
    ("DLR", "DLR  list to dealer ratio", 0.65),
    ("AMFCI", "AMFCI  cast iron material factor", 1.00),
    ("AMFSTEEL", "AMFSTEEL  carbon steel material factor", 1.10),
    ("AMF304", "AMF304  304 stainless material factor", 1.25),
    ("AMF316", "AMF316  316 stainless material factor", 1.40),
    ("AMFCASTSTL", "AMFCASTSTL  cast steel material factor", 1.15),
    ("AMFCAST316", "AMFCAST316  cast 316 stainless material factor", 1.45),
    ("BLABOR", "BLABOR  burdened labour rate, $ per hour", 62.00),
]

# Tube table: OD index order, gauge walls, material densities (lb/in3) and
# mill cost per pound of tube ($). Material index 5 prices no tube material.
OD_BY_INDEX = [0.750, 0.875, 1.000, 0.625, 1.125, 1.250, 1.375, 1.500]
WALL_BY_GAUGE = [0.065, 0.049, 0.035, 0.028, 0.022]  # BWG 16, 18, 20, 22, 24
DENSITY = [0.309, 0.289, 0.300, 0.323, 0.323, 0.164]
TUBE_COST_PER_LB = [5.20, 6.80, 5.60, 8.40, 0.0, 31.00]

SHELLS = list(range(6, 43, 2))  # 19 shell diameters, in


def ejector_sizes():
    """The 32 standard ejector size numbers of the program's size table."""
    with open(CONSTANTS_H, encoding="utf-8") as f:
        src = f.read()
    block = re.search(r"Mat1<float, 32, 2> EjectorSizeTable\s*=\s*platform::MakeMat1<float>\(\{(.*?)\}\);", src, re.S).group(1)
    pairs = re.findall(r"\{\s*([0-9.]+)\s*,\s*([0-9.]+)\s*\}", block)
    sizes = [(float(a), float(b)) for a, b in pairs]
    assert len(sizes) == 32
    return sizes


def pipe_sizes():
    """The nominal sizes of the program's standard pipe table, in."""
    with open(CONSTANTS_H, encoding="utf-8") as f:
        src = f.read()
    block = re.search(r"Mat1<float, 20, 3> PipeTable\s*=\s*platform::MakeMat1<float>\(\{(.*?)\}\);", src, re.S).group(1)
    rows = re.findall(r"\{\s*([0-9.]+)\s*,", block)
    assert len(rows) == 20
    return [float(r) for r in rows]


def throat_of_size(size, table):
    """Throat diameter (in) of a size number: the size table up to 130, the
    program's own formula above it (size = 1.1 x 385 x (d / 3.85)^2)."""
    for s, d in table:
        if s == size:
            return d
    return 3.85 * math.sqrt(size / (385.0 * 1.1))


def body_weight(size):
    """Weight of a fabricated steel ejector body, lb."""
    return 40.0 + 18.0 * size ** 0.85


def money(x):
    return round(x, 2)


def fmt(x):
    """A number in at most four decimals, without trailing zeros."""
    s = ("%.4f" % x).rstrip("0").rstrip(".")
    return "0" if s in ("", "-0") else s


def row_line(values):
    return ",".join(fmt(v) for v in values)


def ejector_tables(size_table):
    sizes = [s for s, _ in size_table]
    big = [130.0 + 10.0 * k for k in range(1, 54)]  # 140 to 660: 53 sizes
    tables = {}

    def figures(weight, cost_per_lb, hours_per_lb, fixed_hours):
        return [money(weight * cost_per_lb), money(fixed_hours + hours_per_lb * weight), round(weight, 1)]

    # CSTC: fabricated last-stage bodies up to size 130, three materials.
    rows = []
    for s in sizes:
        w = body_weight(s)
        rows.append([s] + figures(w * 1.25, COST_PER_LB["ci"], 0.020, 4.0) + figures(w, COST_PER_LB["steel"], 0.050, 6.0)
                    + figures(w, COST_PER_LB["ss"], 0.065, 8.0) + [0, 0, 0, 0, 0])
    tables["CSTC"] = rows

    # CSTA: fabricated bodies of every size, with the standard connections.
    rows = []
    for s in sizes + big:
        w = body_weight(s)
        d = throat_of_size(s, size_table)
        suction = round(2.5 * d, 2)
        discharge = round(2.0 * d, 2)
        rows.append([s] + figures(w, COST_PER_LB["steel"], 0.050, 6.0) + [suction, discharge]
                    + figures(w, COST_PER_LB["ss"], 0.065, 8.0) + [0, 0, 0])
    assert len(rows) == 85
    tables["CSTA"] = rows

    # PCTSTLCF: the steel factor falls from 1.00 to 0.90 as bodies grow.
    keys = [1, 2, 3, 4, 5, 6, 8, 10, 14, 18, 26, 36, 50, 70, 90, 110, 130, 160, 200, 250, 300, 350, 400, 500, 600, 660]
    tables["PCTSTLCF"] = [[k, round(1.0 - 0.1 * math.log(k) / math.log(660.0), 4)] for k in keys]

    # EXTRANOZ: one flanged nozzle by connection diameter, steel and stainless.
    diameters = pipe_sizes() + [26.0 + 2.0 * k for k in range(16)]
    rows = []
    for d in diameters:
        w = 5.0 + 3.2 * d ** 1.5
        rows.append([d, money(30.0 + w * COST_PER_LB["steel"]), round(1.5 + 0.25 * d, 2), round(w, 1),
                     money(40.0 + w * COST_PER_LB["ss"]), round(1.3 * (1.5 + 0.25 * d), 2), round(w, 1)])
    assert len(rows) == 36
    tables["EXTRANOZ"] = rows

    # CASTJETS: cast bodies, heavier than fabricated ones, little labour.
    rows = []
    for s in sizes:
        w = 1.3 * body_weight(s)
        rows.append([s] + figures(w, COST_PER_LB["ci"], 0.015, 3.0) + figures(w, COST_PER_LB["steel"], 0.018, 3.0)
                    + figures(w, COST_PER_LB["cast316"], 0.022, 4.0))
    tables["CASTJETS"] = rows
    return tables


# Condenser classes: (name part, process-side material, water-side material).
CLASSES = [("ALLSTL", "steel", "steel"), ("STL304", "steel", "ss"), ("304STL", "ss", "steel"), ("304SS", "ss", "ss"),
           ("STL316", "steel", "s316"), ("316STL", "s316", "steel"), ("316SS", "s316", "s316")]
SHELL_COST = {"steel": 2.00, "ss": 5.50, "s316": 7.00}


def shell_geometry(d):
    t = 0.25 if d <= 24 else 0.375  # shell plate, in
    per_ft = math.pi * d * t * 12.0 * STEEL_DENSITY  # shell, lb per foot
    tubesheet = 0.75 + d / 40.0
    sheets = 2.0 * math.pi / 4.0 * d * d * tubesheet * STEEL_DENSITY
    fixed = sheets + 4.0 * (10.0 + 0.8 * d) + 0.6 * per_ft  # sheets, nozzles, supports
    base_ft = 6.0 if d <= 12 else 8.0 if d <= 20 else 10.0 if d <= 30 else 12.0
    return t, per_ft, fixed, base_ft


def condenser_tables():
    tables = {}
    for part, process, water in CLASSES:
        cost_lb = 0.7 * SHELL_COST[process] + 0.3 * SHELL_COST[water]
        labour = 1.25 if process != "steel" else 1.0
        x, c, b, r = [], [], [], []
        for d in SHELLS:
            t, per_ft, fixed, base_ft = shell_geometry(d)
            w0 = fixed + per_ft * base_ft
            x.append([d, base_ft, money(w0 * cost_lb), round(labour * (20.0 + 0.06 * w0), 2), round(w0, 1),
                      money(per_ft * cost_lb), round(labour * 0.06 * per_ft, 3), round(per_ft, 2)])
            w6 = fixed + per_ft * 6.0
            for rows, share in ((c, 0.05), (b, 0.10), (r, 0.18)):
                rows.append([d, money(share * w6 * cost_lb), round(share * labour * (20.0 + 0.06 * w6), 2),
                             round(share * w6, 1), money(share * per_ft * cost_lb),
                             round(share * labour * 0.06 * per_ft, 3), round(share * per_ft, 2)])
        tables["X" + part] = x
        tables["C" + part] = c
        tables["B" + part] = b
        tables["R" + part] = r
    for part, material in (("STL", "steel"), ("304", "ss"), ("316", "s316")):
        rows = []
        for d in SHELLS:
            t, per_ft, fixed, base_ft = shell_geometry(d)
            cover = math.pi / 4.0 * d * d * (t + 0.5) * STEEL_DENSITY
            w = 1.5 * per_ft + cover + 15.0
            one = [money(w * SHELL_COST[material]), round(8.0 + 0.05 * w, 2), round(w, 1)]
            rows.append([d] + one + [money(2 * one[0]), round(2 * one[1], 2), round(2 * w, 1)])
        tables["X%sCHAN" % part] = rows
    return tables


ORDER = ["CSTC", "CSTA", "PCTSTLCF", "EXTRANOZ", "CASTJETS",
         "XALLSTL", "XSTL304", "X304STL", "X304SS", "XSTL316", "X316STL", "X316SS",
         "XSTLCHAN", "X304CHAN", "X316CHAN"] + \
        [p + c for p in "CBR" for c in ("ALLSTL", "STL304", "304STL", "304SS", "STL316", "316STL", "316SS")]
SHAPES = {"CSTC": (32, 15), "CSTA": (85, 12), "PCTSTLCF": (26, 2), "EXTRANOZ": (36, 7), "CASTJETS": (32, 10)}


def jetprc():
    tables = ejector_tables(ejector_sizes())
    tables.update(condenser_tables())
    out = ['"Sample price tables: representative synthetic prices, not any maker\'s"']
    for name in ORDER:
        rows = tables[name]
        want_rows, want_cols = SHAPES.get(name, (19, 8 if name.startswith("X") and not name.endswith("CHAN") else 7))
        assert len(rows) == want_rows, name
        assert all(len(r) == want_cols for r in rows), name
        if name == "XALLSTL":
            out.append('"Surface condenser tables by shell diameter follow"')
        out.append('"DATA %s"' % name)
        out.extend(row_line(r) for r in rows)
    return "\r\n".join(out) + "\r\n"


def tube_prc():
    lines = ["0," * 9 + "0" for _ in range(14)]  # 140 numbers the pricing does not read
    for od in OD_BY_INDEX:
        for m in range(6):
            prices = []
            for wall in WALL_BY_GAUGE:
                area = math.pi / 4.0 * (od * od - (od - 2.0 * wall) ** 2)
                lb_per_ft = area * 12.0 * DENSITY[m]
                prices.append(round(lb_per_ft * TUBE_COST_PER_LB[m], 2))
            lines.append(row_line(prices))
    return "\r\n".join(lines) + "\r\n"


def multiple_prc():
    return "".join('%s,"%s"\r\n' % (fmt(v), name) for _, name, v in MULTIPLIERS)


# Invented sales agents: short capital codes, made-up firms and contacts
# (555 telephone numbers, e-mail at the reserved example.com domain).
AGENT_FIELDS = ["CODE", "REGION", "AGENT", "CONTACT", "STREET", "CITY", "STATE", "POSTAL CODE", "COUNTRY",
                "TELEPHONE", "FAX", "E-MAIL", "TERRITORY", "NOTES"]
AGENTS = [
    ("NWP", "NE", "NORTHWIND PROCESS SALES", "A. MERCER", "Boston", "MA"),
    ("BLR", "NE", "BLUE RIDGE EQUIPMENT CO.", "J. HALVERSON", "Roanoke", "VA"),
    ("CSE", "SE", "COASTAL STEAM ENGINEERING", "M. DELACROIX", "Mobile", "AL"),
    ("GLT", "MW", "GREAT LAKES THERMAL INC.", "P. KOWALSKI", "Toledo", "OH"),
    ("PRV", "MW", "PRAIRIE VACUUM SYSTEMS", "L. ANDERSEN", "Omaha", "NE"),
    ("GCP", "SW", "GULF COAST PROCESS SUPPLY", "R. VILLANUEVA", "Corpus Christi", "TX"),
    ("MSA", "SW", "MESA APPLIED SYSTEMS", "K. BEGAY", "Tucson", "AZ"),
    ("CAS", "NW", "CASCADE FLUID HANDLING", "T. LINDQVIST", "Tacoma", "WA"),
    ("SRR", "W", "SIERRA ROCK REPRESENTATIVES", "D. OKAFOR", "Reno", "NV"),
    ("BAY", "W", "BAYSIDE INDUSTRIAL AGENCY", "S. NAKAMURA", "Oakland", "CA"),
    ("RMT", "W", "ROCKY MOUNTAIN TECHNICAL", "E. BRANDT", "Denver", "CO"),
    ("TVE", "SE", "TENNESSEE VALLEY ENGINEERED", "G. PRUITT", "Knoxville", "TN"),
    ("PEN", "SE", "PENINSULA PROCESS GROUP", "C. ALVAREZ", "Tampa", "FL"),
    ("KEY", "NE", "KEYSTONE PLANT EQUIPMENT", "H. SCHAEFER", "Allentown", "PA"),
    ("HDV", "NE", "HUDSON VALLEY ENGINEERED SALES", "N. RUSSO", "Albany", "NY"),
    ("TWN", "MW", "TWIN RIVERS EQUIPMENT", "B. OLSON", "Saint Paul", "MN"),
    ("OZK", "MW", "OZARK PROCESS AGENTS", "W. HARLAN", "Springfield", "MO"),
    ("BYU", "SW", "BAYOU INDUSTRIAL REPRESENTATIVES", "F. THIBODEAUX", "Lake Charles", "LA"),
    ("PLN", "SW", "HIGH PLAINS PROCESS SUPPLY", "J. REDCLOUD", "Amarillo", "TX"),
    ("MAR", "NE", "MARITIME THERMAL AGENCY", "V. MACLEOD", "Portland", "ME"),
]


def quote(text):
    return '"%s"' % text


def agents():
    rows = [",".join(quote(f) for f in AGENT_FIELDS)]
    for k, (code, region, name, contact, city, state) in enumerate(AGENTS, start=1):
        values = [code, region, name, contact, "%d Commerce Way" % (100 + 17 * k), city, state,
                  "%05d" % (10000 + 3731 * k % 89999), "USA", "555-%04d" % (1000 + 37 * k), "555-%04d" % (2000 + 41 * k),
                  "sales%02d@example.com" % k, region + " REGION", "sample agent"]
        assert len(values) == 14
        rows.append(",".join(quote(v) for v in values))
    return "\r\n".join(rows) + "\r\n"


def outputs():
    return {"MULTIPLE.PRC": multiple_prc(), "TUBE.PRC": tube_prc(), "JETPRC.PRC": jetprc(), "AGENTS.DTA": agents()}


def main():
    check = "--check" in sys.argv[1:]
    bad = 0
    for name, text in outputs().items():
        path = os.path.join(OUT, name)
        data = text.encode("cp1252")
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
            os.makedirs(OUT, exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
            print("wrote " + path)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
