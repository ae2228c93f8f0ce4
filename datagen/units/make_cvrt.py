#!/usr/bin/python3
"""Writes pgmfiles/CVRT.DTA, the unit table of the conversion window.

Every coefficient is derived by exact rational arithmetic from the exact
definitions of NIST Special Publication 811 (2008), Appendix B, listed in
DEFINITIONS below; nothing is typed as a converted number. Each unit is
stored as the record

    category, "stored name", "display name", A, B, C, D

and means: a value v in the unit is A^B * (v + C) + D in the category's base
unit (the SI unit, the first of its category). Here B is always 1 and D
always 0; offsets (deg C, deg F, gauge pressures) use C.

    make_cvrt.py           writes pgmfiles/CVRT.DTA and the unit list of README.md
    make_cvrt.py --check   checks both files are what this script writes, and
                           compares every unit with python3-pint
"""
import sys
from fractions import Fraction as F
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUT = HERE.parent.parent / "pgmfiles" / "CVRT.DTA"
README = HERE / "README.md"

# Exact definitions (NIST SP 811, Appendix B).
INCH = F("0.0254")                 # m
FOOT = 12 * INCH
YARD = 3 * FOOT
MILE = 5280 * FOOT
POUND = F("0.45359237")            # kg (avoirdupois)
G0 = F("9.80665")                  # m/s^2, standard gravity
LBF = POUND * G0                   # N
KGF = G0                           # N
BTU = F("1055.05585262")           # J, Btu (International Table)
CAL = F("4.1868")                  # J, calorie (International Table)
US_GAL = 231 * INCH**3             # m^3
IMP_GAL = F("4.54609") / 1000      # m^3
LITRE = F(1, 1000)                 # m^3
ATM = F(101325)                    # Pa, standard atmosphere
BAR = F(100000)                    # Pa
MMHG = ATM / 760                   # Pa: taken as the torr, so 760 mmHg = 1 atm
INHG = MMHG * F("25.4")            # Pa: 25.4 mmHg
INH2O = INCH * 1000 * G0           # Pa, conventional (water 1000 kg/m^3)
MMH2O = F(1, 1000) * 1000 * G0     # Pa, conventional
PSI = LBF / INCH**2                # Pa
HOUR = F(3600)                     # s
MINUTE = F(60)                     # s
RANKINE = F(5, 9)                  # K per deg F or deg R
HP = 550 * FOOT * LBF              # W, mechanical horsepower (550 ft lbf/s)

CATEGORIES = [
    "Length", "Area", "Volume", "Mass", "Density", "Velocity", "Force", "Viscosity",
    "Temperature", "Pressure", "Flow Rate", "Specific Volume", "Heat Load", "Entropy",
    "Enthalpy", "Specific Heat", "Heat Transfer", "Thermal Conductivity",
    "Fouling Resistance", "Mass Velocity", "Heating Value"]

# (category, stored name, display name, factor, offset C, definition text, pint expression)
# A pint expression is either a unit expression (compared with the factor) or,
# for units with an offset, a function of the value giving the base value.
U = []


def unit(cat, stored, display, factor, definition, pint_expr, offset=F(0)):
    U.append((cat, stored, display, F(factor), F(offset), definition, pint_expr))


c = 1  # Length, m
unit(c, "m", "m", 1, "SI base unit", "m")
unit(c, "mm", "mm", F(1, 1000), "0.001 m", "mm")
unit(c, "cm", "cm", F(1, 100), "0.01 m", "cm")
unit(c, "km", "km", 1000, "1000 m", "km")
unit(c, "um", "\u00b5m", F(1, 10**6), "1e-6 m", "micrometer")
unit(c, "in", "in", INCH, "inch = 0.0254 m", "inch")
unit(c, "ft", "ft", FOOT, "foot = 12 in", "foot")
unit(c, "yd", "yd", YARD, "yard = 3 ft", "yard")
unit(c, "mile", "mile", MILE, "mile = 5280 ft", "mile")

c = 2  # Area, m2
unit(c, "m2", "m\u00b2", 1, "SI unit", "m**2")
unit(c, "mm2", "mm\u00b2", F(1, 10**6), "(0.001 m)\u00b2", "mm**2")
unit(c, "cm2", "cm\u00b2", F(1, 10**4), "(0.01 m)\u00b2", "cm**2")
unit(c, "km2", "km\u00b2", 10**6, "(1000 m)\u00b2", "km**2")
unit(c, "ha", "hectare", 10**4, "10000 m\u00b2", "hectare")
unit(c, "in2", "in\u00b2", INCH**2, "in\u00b2", "inch**2")
unit(c, "ft2", "ft\u00b2", FOOT**2, "ft\u00b2", "foot**2")
unit(c, "yd2", "yd\u00b2", YARD**2, "yd\u00b2", "yard**2")

c = 3  # Volume, m3
unit(c, "m3", "m\u00b3", 1, "SI unit", "m**3")
unit(c, "L", "L", LITRE, "litre = 0.001 m\u00b3", "liter")
unit(c, "mL", "mL", LITRE / 1000, "0.001 L", "milliliter")
unit(c, "cm3", "cm\u00b3", F(1, 10**6), "(0.01 m)\u00b3", "cm**3")
unit(c, "in3", "in\u00b3", INCH**3, "in\u00b3", "inch**3")
unit(c, "ft3", "ft\u00b3", FOOT**3, "ft\u00b3", "foot**3")
unit(c, "yd3", "yd\u00b3", YARD**3, "yd\u00b3", "yard**3")
unit(c, "USgal", "US gal", US_GAL, "US gallon = 231 in\u00b3", "gallon")
unit(c, "impgal", "imp gal", IMP_GAL, "imperial gallon = 4.54609 L", "imperial_gallon")
unit(c, "bbl", "bbl (oil)", 42 * US_GAL, "barrel (petroleum) = 42 US gal", "oil_barrel")

c = 4  # Mass, kg
unit(c, "kg", "kg", 1, "SI base unit", "kg")
unit(c, "g", "g", F(1, 1000), "0.001 kg", "g")
unit(c, "mg", "mg", F(1, 10**6), "1e-6 kg", "mg")
unit(c, "t", "t (metric)", 1000, "tonne = 1000 kg", "metric_ton")
unit(c, "lb", "lb", POUND, "pound = 0.45359237 kg", "pound")
unit(c, "oz", "oz", POUND / 16, "ounce = lb / 16", "ounce")
unit(c, "gr", "grain", POUND / 7000, "grain = lb / 7000", "grain")
unit(c, "shton", "short ton", 2000 * POUND, "short ton = 2000 lb", "short_ton")
unit(c, "lgton", "long ton", 2240 * POUND, "long ton = 2240 lb", "long_ton")

c = 5  # Density, kg/m3
unit(c, "kg/m3", "kg/m\u00b3", 1, "SI unit", "kg/m**3")
unit(c, "g/cm3", "g/cm\u00b3", 1000, "g / cm\u00b3", "g/cm**3")
unit(c, "g/L", "g/L", 1, "g / L", "g/L")
unit(c, "lb/ft3", "lb/ft\u00b3", POUND / FOOT**3, "lb / ft\u00b3", "lb/ft**3")
unit(c, "lb/in3", "lb/in\u00b3", POUND / INCH**3, "lb / in\u00b3", "lb/inch**3")
unit(c, "lb/USgal", "lb/US gal", POUND / US_GAL, "lb / US gal", "lb/gallon")
unit(c, "lb/impgal", "lb/imp gal", POUND / IMP_GAL, "lb / imp gal", "lb/imperial_gallon")

c = 6  # Velocity, m/s
unit(c, "m/s", "m/s", 1, "SI unit", "m/s")
unit(c, "m/min", "m/min", 1 / MINUTE, "m / 60 s", "m/minute")
unit(c, "m/h", "m/h", 1 / HOUR, "m / 3600 s", "m/hour")
unit(c, "km/h", "km/h", 1000 / HOUR, "km / 3600 s", "km/hour")
unit(c, "ft/s", "ft/s", FOOT, "ft / s", "foot/s")
unit(c, "ft/min", "ft/min", FOOT / MINUTE, "ft / min", "foot/minute")
unit(c, "ft/h", "ft/h", FOOT / HOUR, "ft / h", "foot/hour")
unit(c, "in/s", "in/s", INCH, "in / s", "inch/s")
unit(c, "mph", "mile/h", MILE / HOUR, "mile / h", "mile/hour")

c = 7  # Force, N
unit(c, "N", "N", 1, "SI unit", "newton")
unit(c, "kN", "kN", 1000, "1000 N", "kilonewton")
unit(c, "dyn", "dyn", F(1, 10**5), "dyne = 1e-5 N", "dyne")
unit(c, "kgf", "kgf", KGF, "kilogram-force = 9.80665 N", "kilogram_force")
unit(c, "lbf", "lbf", LBF, "pound-force = lb x standard gravity", "pound_force")
unit(c, "ozf", "ozf", LBF / 16, "ounce-force = lbf / 16", "ounce_force")

c = 8  # Viscosity (dynamic), Pa s
unit(c, "Pa.s", "Pa\u00b7s", 1, "SI unit", "Pa*s")
unit(c, "mPa.s", "mPa\u00b7s", F(1, 1000), "0.001 Pa\u00b7s", "mPa*s")
unit(c, "cP", "cP", F(1, 1000), "centipoise = 0.001 Pa\u00b7s", "centipoise")
unit(c, "P", "P", F(1, 10), "poise = 0.1 Pa\u00b7s", "poise")
unit(c, "kg/m.h", "kg/(m\u00b7h)", 1 / HOUR, "kg / (m h)", "kg/m/hour")
unit(c, "lb/ft.s", "lb/(ft\u00b7s)", POUND / FOOT, "lb / (ft s)", "lb/foot/s")
unit(c, "lb/ft.h", "lb/(ft\u00b7h)", POUND / FOOT / HOUR, "lb / (ft h)", "lb/foot/hour")
unit(c, "lbf.s/ft2", "lbf\u00b7s/ft\u00b2", LBF / FOOT**2, "lbf s / ft\u00b2", "lbf*s/foot**2")

c = 9  # Temperature, K
unit(c, "K", "K", 1, "SI base unit", "kelvin")
unit(c, "degC", "\u00b0C", 1, "K = \u00b0C + 273.15", lambda q, v: q.Quantity(v, "degC").to("kelvin").magnitude,
     offset=F("273.15"))
unit(c, "degF", "\u00b0F", RANKINE, "K = (\u00b0F + 459.67) x 5/9", lambda q, v: q.Quantity(v, "degF").to("kelvin").magnitude,
     offset=F("459.67"))
unit(c, "degR", "\u00b0R", RANKINE, "K = \u00b0R x 5/9", "degR")

c = 10  # Pressure, Pa
unit(c, "Pa", "Pa", 1, "SI unit", "Pa")
unit(c, "kPa", "kPa", 1000, "1000 Pa", "kPa")
unit(c, "MPa", "MPa", 10**6, "1e6 Pa", "MPa")
unit(c, "bar", "bar", BAR, "bar = 100000 Pa", "bar")
unit(c, "mbar", "mbar", BAR / 1000, "0.001 bar", "millibar")
unit(c, "atm", "atm", ATM, "standard atmosphere = 101325 Pa", "atm")
unit(c, "mmHgA", "mmHgA", MMHG, "mmHg = torr = atm / 760", "torr")
unit(c, "torr", "torr", MMHG, "torr = atm / 760", "torr")
unit(c, "micron", "microns", MMHG / 1000, "micron of mercury = 0.001 mmHg", "millitorr")
unit(c, "inHgA", "inHgA", INHG, "inHg = 25.4 mmHg", "inch/mm*torr")
unit(c, "inHgVac", "inHg vacuum", -INHG, "Pa = atm - inHg x value", lambda q, v: (q("atm") - v * q("inch/mm*torr")).to("Pa").magnitude,
     offset=-ATM / INHG)
unit(c, "psia", "psia", PSI, "psi = lbf / in\u00b2", "psi")
unit(c, "psig", "psig", PSI, "Pa = (psig + 1 atm in psi) x psi", lambda q, v: (v * q("psi") + q("atm")).to("Pa").magnitude,
     offset=ATM / PSI)
unit(c, "kPag", "kPag", 1000, "Pa = (kPag + 101.325) x 1000", lambda q, v: (v * q("kPa") + q("atm")).to("Pa").magnitude,
     offset=ATM / 1000)
unit(c, "barg", "bar(g)", BAR, "Pa = (barg + 1.01325) x 100000", lambda q, v: (v * q("bar") + q("atm")).to("Pa").magnitude,
     offset=ATM / BAR)
unit(c, "kgf/cm2", "kgf/cm\u00b2", KGF * 10**4, "kgf / cm\u00b2", "kilogram_force/cm**2")
unit(c, "inH2O", "inH2O", INH2O, "conventional inH2O = in x 1000 kg/m\u00b3 x standard gravity", "inch*water*g_0")
unit(c, "mmH2O", "mmH2O", MMH2O, "conventional mmH2O = mm x 1000 kg/m\u00b3 x standard gravity", "mm*water*g_0")

c = 11  # Flow Rate (volume flow), m3/s
unit(c, "m3/s", "m\u00b3/s", 1, "SI unit", "m**3/s")
unit(c, "m3/min", "m\u00b3/min", 1 / MINUTE, "m\u00b3 / min", "m**3/minute")
unit(c, "m3/h", "m\u00b3/h", 1 / HOUR, "m\u00b3 / h", "m**3/hour")
unit(c, "L/s", "L/s", LITRE, "L / s", "liter/s")
unit(c, "L/min", "L/min", LITRE / MINUTE, "L / min", "liter/minute")
unit(c, "L/h", "L/h", LITRE / HOUR, "L / h", "liter/hour")
unit(c, "gpm", "US gpm", US_GAL / MINUTE, "US gal / min", "gallon/minute")
unit(c, "gph", "US gal/h", US_GAL / HOUR, "US gal / h", "gallon/hour")
unit(c, "impgpm", "imp gal/min", IMP_GAL / MINUTE, "imp gal / min", "imperial_gallon/minute")
unit(c, "ft3/s", "ft\u00b3/s", FOOT**3, "ft\u00b3 / s", "foot**3/s")
unit(c, "cfm", "ft\u00b3/min", FOOT**3 / MINUTE, "ft\u00b3 / min", "foot**3/minute")
unit(c, "ft3/h", "ft\u00b3/h", FOOT**3 / HOUR, "ft\u00b3 / h", "foot**3/hour")
unit(c, "bbl/d", "bbl/day", 42 * US_GAL / (24 * HOUR), "barrel (42 US gal) / day", "oil_barrel/day")

c = 12  # Specific Volume, m3/kg
unit(c, "m3/kg", "m\u00b3/kg", 1, "SI unit", "m**3/kg")
unit(c, "L/kg", "L/kg", LITRE, "L / kg", "liter/kg")
unit(c, "cm3/g", "cm\u00b3/g", F(1, 1000), "cm\u00b3 / g", "cm**3/g")
unit(c, "ft3/lb", "ft\u00b3/lb", FOOT**3 / POUND, "ft\u00b3 / lb", "foot**3/lb")
unit(c, "in3/lb", "in\u00b3/lb", INCH**3 / POUND, "in\u00b3 / lb", "inch**3/lb")
unit(c, "USgal/lb", "US gal/lb", US_GAL / POUND, "US gal / lb", "gallon/lb")

c = 13  # Heat Load, W
unit(c, "W", "W", 1, "SI unit", "W")
unit(c, "kW", "kW", 1000, "1000 W", "kW")
unit(c, "MW", "MW", 10**6, "1e6 W", "MW")
unit(c, "kJ/h", "kJ/h", 1000 / HOUR, "kJ / h", "kJ/hour")
unit(c, "Btu/h", "Btu/h", BTU / HOUR, "Btu (IT) / h", "Btu_it/hour")
unit(c, "MMBtu/h", "MMBtu/h", 10**6 * BTU / HOUR, "1e6 Btu (IT) / h", "1e6*Btu_it/hour")
unit(c, "Btu/min", "Btu/min", BTU / MINUTE, "Btu (IT) / min", "Btu_it/minute")
unit(c, "kcal/h", "kcal/h", 1000 * CAL / HOUR, "kcal (IT) / h", "(1000*cal_it)/hour")
unit(c, "cal/s", "cal/s", CAL, "cal (IT) / s", "cal_it/s")
unit(c, "hp", "hp", HP, "horsepower = 550 ft\u00b7lbf/s", "horsepower")
unit(c, "TR", "ton refrig.", 12000 * BTU / HOUR, "ton of refrigeration = 12000 Btu (IT) / h", "12000*Btu_it/hour")

c = 14  # Entropy, J/(kg K)
unit(c, "J/kg.K", "J/(kg\u00b7K)", 1, "SI unit", "J/kg/K")
unit(c, "kJ/kg.K", "kJ/(kg\u00b7K)", 1000, "kJ / (kg K)", "kJ/kg/K")
unit(c, "Btu/lb.F", "Btu/(lb\u00b7\u00b0F)", BTU / POUND / RANKINE, "Btu (IT) / (lb \u00b0F)", "Btu_it/lb/degR")
unit(c, "kcal/kg.K", "kcal/(kg\u00b7K)", 1000 * CAL, "kcal (IT) / (kg K)", "(1000*cal_it)/kg/K")
unit(c, "cal/g.K", "cal/(g\u00b7K)", 1000 * CAL, "cal (IT) / (g K)", "cal_it/g/K")

c = 15  # Enthalpy, J/kg
unit(c, "J/kg", "J/kg", 1, "SI unit", "J/kg")
unit(c, "kJ/kg", "kJ/kg", 1000, "kJ / kg", "kJ/kg")
unit(c, "J/g", "J/g", 1000, "J / g", "J/g")
unit(c, "Btu/lb", "Btu/lb", BTU / POUND, "Btu (IT) / lb", "Btu_it/lb")
unit(c, "kcal/kg", "kcal/kg", 1000 * CAL, "kcal (IT) / kg", "(1000*cal_it)/kg")
unit(c, "cal/g", "cal/g", 1000 * CAL, "cal (IT) / g", "cal_it/g")

c = 16  # Specific Heat, J/(kg K)
unit(c, "J/kg.K", "J/(kg\u00b7K)", 1, "SI unit", "J/kg/K")
unit(c, "kJ/kg.K", "kJ/(kg\u00b7K)", 1000, "kJ / (kg K)", "kJ/kg/K")
unit(c, "Btu/lb.F", "Btu/(lb\u00b7\u00b0F)", BTU / POUND / RANKINE, "Btu (IT) / (lb \u00b0F)", "Btu_it/lb/degR")
unit(c, "kcal/kg.C", "kcal/(kg\u00b7\u00b0C)", 1000 * CAL, "kcal (IT) / (kg \u00b0C)", "(1000*cal_it)/kg/K")
unit(c, "cal/g.C", "cal/(g\u00b7\u00b0C)", 1000 * CAL, "cal (IT) / (g \u00b0C)", "cal_it/g/K")

c = 17  # Heat Transfer (coefficient), W/(m2 K)
unit(c, "W/m2.K", "W/(m\u00b2\u00b7K)", 1, "SI unit", "W/m**2/K")
unit(c, "kW/m2.K", "kW/(m\u00b2\u00b7K)", 1000, "kW / (m\u00b2 K)", "kW/m**2/K")
unit(c, "Btu/h.ft2.F", "Btu/(h\u00b7ft\u00b2\u00b7\u00b0F)", BTU / HOUR / FOOT**2 / RANKINE, "Btu (IT) / (h ft\u00b2 \u00b0F)",
     "Btu_it/hour/foot**2/degR")
unit(c, "kcal/h.m2.C", "kcal/(h\u00b7m\u00b2\u00b7\u00b0C)", 1000 * CAL / HOUR, "kcal (IT) / (h m\u00b2 \u00b0C)",
     "(1000*cal_it)/hour/m**2/K")
unit(c, "cal/s.cm2.C", "cal/(s\u00b7cm\u00b2\u00b7\u00b0C)", CAL * 10**4, "cal (IT) / (s cm\u00b2 \u00b0C)", "cal_it/s/cm**2/K")

c = 18  # Thermal Conductivity, W/(m K)
unit(c, "W/m.K", "W/(m\u00b7K)", 1, "SI unit", "W/m/K")
unit(c, "Btu/h.ft.F", "Btu/(h\u00b7ft\u00b7\u00b0F)", BTU / HOUR / FOOT / RANKINE, "Btu (IT) / (h ft \u00b0F)", "Btu_it/hour/foot/degR")
unit(c, "Btu.in/h.ft2.F", "Btu\u00b7in/(h\u00b7ft\u00b2\u00b7\u00b0F)", BTU * INCH / HOUR / FOOT**2 / RANKINE,
     "Btu (IT) in / (h ft\u00b2 \u00b0F)", "Btu_it*inch/hour/foot**2/degR")
unit(c, "kcal/h.m.C", "kcal/(h\u00b7m\u00b7\u00b0C)", 1000 * CAL / HOUR, "kcal (IT) / (h m \u00b0C)", "(1000*cal_it)/hour/m/K")
unit(c, "cal/s.cm.C", "cal/(s\u00b7cm\u00b7\u00b0C)", CAL * 100, "cal (IT) / (s cm \u00b0C)", "cal_it/s/cm/K")

c = 19  # Fouling Resistance, m2 K/W
unit(c, "m2.K/W", "m\u00b2\u00b7K/W", 1, "SI unit", "m**2*K/W")
unit(c, "m2.K/kW", "m\u00b2\u00b7K/kW", F(1, 1000), "m\u00b2 K / kW", "m**2*K/kW")
unit(c, "h.ft2.F/Btu", "h\u00b7ft\u00b2\u00b7\u00b0F/Btu", HOUR * FOOT**2 * RANKINE / BTU, "h ft\u00b2 \u00b0F / Btu (IT)",
     "hour*foot**2*degR/Btu_it")
unit(c, "h.m2.C/kcal", "h\u00b7m\u00b2\u00b7\u00b0C/kcal", HOUR / (1000 * CAL), "h m\u00b2 \u00b0C / kcal (IT)",
     "hour*m**2*K/(1000*cal_it)")

c = 20  # Mass Velocity, kg/(m2 s)
unit(c, "kg/m2.s", "kg/(m\u00b2\u00b7s)", 1, "SI unit", "kg/m**2/s")
unit(c, "kg/m2.h", "kg/(m\u00b2\u00b7h)", 1 / HOUR, "kg / (m\u00b2 h)", "kg/m**2/hour")
unit(c, "g/cm2.s", "g/(cm\u00b2\u00b7s)", 10, "g / (cm\u00b2 s)", "g/cm**2/s")
unit(c, "lb/ft2.s", "lb/(ft\u00b2\u00b7s)", POUND / FOOT**2, "lb / (ft\u00b2 s)", "lb/foot**2/s")
unit(c, "lb/ft2.h", "lb/(ft\u00b2\u00b7h)", POUND / FOOT**2 / HOUR, "lb / (ft\u00b2 h)", "lb/foot**2/hour")

c = 21  # Heating Value (per volume), J/m3
unit(c, "J/m3", "J/m\u00b3", 1, "SI unit", "J/m**3")
unit(c, "kJ/m3", "kJ/m\u00b3", 1000, "kJ / m\u00b3", "kJ/m**3")
unit(c, "MJ/m3", "MJ/m\u00b3", 10**6, "MJ / m\u00b3", "MJ/m**3")
unit(c, "kJ/L", "kJ/L", 10**6, "kJ / L", "kJ/liter")
unit(c, "Btu/ft3", "Btu/ft\u00b3", BTU / FOOT**3, "Btu (IT) / ft\u00b3", "Btu_it/foot**3")
unit(c, "Btu/USgal", "Btu/US gal", BTU / US_GAL, "Btu (IT) / US gal", "Btu_it/gallon")
unit(c, "kcal/m3", "kcal/m\u00b3", 1000 * CAL, "kcal (IT) / m\u00b3", "(1000*cal_it)/m**3")

BASE_PINT = ["m", "m**2", "m**3", "kg", "kg/m**3", "m/s", "N", "Pa*s", "kelvin", "Pa", "m**3/s",
             "m**3/kg", "W", "J/kg/K", "J/kg", "J/kg/K", "W/m**2/K", "W/m/K", "m**2*K/W", "kg/m**2/s",
             "J/m**3"]


def num(x):
    """The shortest text that reads back as the same 64-bit float."""
    v = float(x)
    if v == int(v) and abs(v) < 1e15:
        return str(int(v))
    return repr(v)


def records():
    lines = []
    for cat, stored, display, factor, offset, _, _ in U:
        lines.append('%d,"%s","%s",%s,1,%s,0' % (cat, stored, display, num(factor), num(offset)))
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def unit_list():
    out = ["| # | Category | Unit | Definition | A | C |", "|---|---|---|---|---|---|"]
    for cat, stored, display, factor, offset, definition, _ in U:
        out.append("| %d | %s | %s | %s | %s | %s |" % (cat, CATEGORIES[cat - 1], display, definition,
                                                      num(factor), num(offset)))
    return "\n".join(out) + "\n"


BEGIN = "<!-- unit list: written by make_cvrt.py -->\n"
END = "<!-- end of unit list -->\n"


def readme_text():
    text = README.read_text(encoding="utf-8")
    a = text.index(BEGIN) + len(BEGIN)
    b = text.index(END)
    return text[:a] + unit_list() + text[b:]


def validate():
    problems = []
    for cat in range(1, 22):
        units = [u for u in U if u[0] == cat]
        if not 1 <= len(units) <= 20:
            problems.append("category %d has %d units" % (cat, len(units)))
        elif units[0][3] != 1 or units[0][4] != 0:
            problems.append("category %d does not start with its base unit" % cat)
    cats = [u[0] for u in U]
    if cats != sorted(cats):
        problems.append("units of a category do not stand together")
    return problems


def check_pint():
    import pint
    q = pint.UnitRegistry()
    problems = []
    for cat, stored, display, factor, offset, _, expr in U:
        base = BASE_PINT[cat - 1]
        for v in ([1.0] if offset == 0 else [0.0, 1.0, 37.5, -12.25]):
            ours = float(factor * (F(v) + offset))
            if callable(expr):
                theirs = expr(q, v)
            else:
                theirs = (v * q(expr)).to(base).magnitude
            if abs(ours - theirs) > 1e-12 * max(abs(theirs), abs(ours), 1e-300):
                problems.append("%s (%s) at %g: ours %r, pint %r" % (display, CATEGORIES[cat - 1], v, ours, theirs))
    return problems


def main():
    problems = validate()
    if "--check" in sys.argv[1:]:
        if OUT.read_bytes() != records():
            problems.append("%s differs from what this script writes" % OUT)
        if README.read_text(encoding="utf-8") != readme_text():
            problems.append("the unit list of %s differs from what this script writes" % README)
        problems += check_pint()
        for p in problems:
            print(p)
        print("%d units in 21 categories: %s" % (len(U), "FAILED" if problems else "all agree with pint"))
        return 1 if problems else 0
    if problems:
        for p in problems:
            print(p)
        return 1
    OUT.write_bytes(records())
    README.write_text(readme_text(), encoding="utf-8")
    print("wrote %s (%d units)" % (OUT, len(U)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
