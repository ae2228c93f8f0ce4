#!/usr/bin/python3
"""Builds the steam table MOLVBLG.DTA and the reference states the steam tests
compare against, from the IAPWS formulations as implemented by Debian's
python3-iapws.

    /usr/bin/python3 datagen/steam/make_steam_table.py [repository root]

Writes pgmfiles/MOLVBLG.DTA and tests/properties/steam_ref.csv. The output is
deterministic: the same inputs give the same bytes. See README.md beside this
script for the sources, the layout and the conversion factors.
"""

import math
import os
import struct
import sys
import warnings

from iapws._iapws import _Ice, _Sublimation_Pressure, Pt as IAPWS_PT, Tt as IAPWS_TT
from iapws.iapws95 import IAPWS95
from iapws.iapws97 import IAPWS97, Pmin as IF97_PMIN, _Region1, _Region2, _Region5, _TSat_P

# ---------------------------------------------------------------------------
# Units. SI values from IAPWS are converted to the table's English units with
# exact factors (the international foot and pound, the International Table
# Btu, the standard acceleration of gravity).
# ---------------------------------------------------------------------------
LB_KG = 0.45359237                       # kg per lb (exact)
FT_M = 0.3048                            # m per ft (exact)
PSI_PA = LB_KG * 9.80665 / 0.0254 ** 2   # Pa per psi = 6894.757293168...
BTU_LB_KJ_KG = 2.326                     # kJ/kg per Btu/lb (IT Btu, exact)
BTU_LBF_KJ_KGK = 4.1868                  # kJ/(kg K) per Btu/(lb F) (exact)
FT3_LB_M3_KG = FT_M ** 3 / LB_KG         # m3/kg per ft3/lb = 0.0624279606...
MMHG_PER_PSI = 51.7149                   # the program's own mmHg per psi

NROWS = 147
NCOLS = 75

# Superheat grid in deg F: 20 F steps where the design engine works near
# saturation, wider steps above, ending at 1600 F as the state routines need.
GRID_F = list(range(120, 561, 20)) + [600, 650, 700, 750, 800, 900, 1000, 1100,
                                      1200, 1400, 1600]
assert len(GRID_F) == 34 and GRID_F[0] == 120 and GRID_F[-1] == 1600


def f32(x):
    """x rounded to the nearest 32-bit float, as the file stores it."""
    return struct.unpack('<f', struct.pack('<f', x))[0]


def k_from_f(t_f):
    return (t_f + 459.67) / 1.8


def f_from_k(t_k):
    return t_k * 1.8 - 459.67


def mpa_from_psia(p_psia):
    return p_psia * PSI_PA * 1e-6


# Reference state: saturated liquid at the triple point has h = s = 0. The
# IF97 region 1 equation gives h = 0.00061 kJ/kg there (u = 0, h = p v) and s
# within 1e-7 of 0; the ice and IAPWS-95 vapour values share the IAPWS-95
# reference (u = s = 0 for the liquid), so their triple-point liquid enthalpy
# is p v as well.
_TP_IF97 = _Region1(IAPWS_TT, IAPWS_PT)
H0_IF97 = _TP_IF97['h']
S0_IF97 = _TP_IF97['s']
_TP_IAPWS95 = IAPWS95(T=IAPWS_TT, x=0)
H0_IAPWS95 = _TP_IAPWS95.h
S0_IAPWS95 = _TP_IAPWS95.s


def eng(h_kj, s_kj, h0, s0):
    return (h_kj - h0) / BTU_LB_KJ_KG, (s_kj - s0) / BTU_LBF_KJ_KGK


def sublimation_temperature(p_mpa):
    """Temperature (K) on the IAPWS sublimation curve at p, by bisection."""
    lo, hi = 50.0, IAPWS_TT
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if _Sublimation_Pressure(mid) < p_mpa:
            lo = mid
        else:
            hi = mid
        if hi - lo < 1e-13:
            break
    return 0.5 * (lo + hi)


def vapour_iapws95(t_k, p_mpa):
    """Vapour below the triple-point temperature, where IF97 does not reach."""
    with warnings.catch_warnings():
        warnings.simplefilter('ignore')  # IAPWS-95 flags T below the triple point
        st = IAPWS95(T=t_k, P=p_mpa)
    assert st.h > 2000.0, (t_k, p_mpa)  # the vapour root, not the liquid
    return st.h, st.s, st.v


def saturation_state(p_psia):
    """(Ts F, vg, hf, sf, hg, sg) at p in English units. At and above the
    triple-point pressure: IF97 liquid and vapour. Below it: the sublimation
    curve, ice (IAPWS-06) in the liquid slots, IAPWS-95 vapour."""
    p = mpa_from_psia(p_psia)
    if p >= IAPWS_PT:
        liq = IAPWS97(P=p, x=0)
        vap = IAPWS97(P=p, x=1)
        hf, sf = eng(liq.h, liq.s, H0_IF97, S0_IF97)
        hg, sg = eng(vap.h, vap.s, H0_IF97, S0_IF97)
        return f_from_k(_TSat_P(p)), vap.v / FT3_LB_M3_KG, hf, sf, hg, sg
    t = sublimation_temperature(p)
    with warnings.catch_warnings():
        warnings.simplefilter('ignore')  # on the sublimation line itself
        ice = _Ice(t, p)
    hf, sf = eng(ice['h'], ice['s'], H0_IAPWS95, S0_IAPWS95)
    hv, sv, vv = vapour_iapws95(t, p)
    hg, sg = eng(hv, sv, H0_IAPWS95, S0_IAPWS95)
    return f_from_k(t), vv / FT3_LB_M3_KG, hf, sf, hg, sg


def superheated(p_psia, t_f):
    """(h, s, v) of superheated steam by IF97 (regions 2, 3 and 5). Below
    611.2 Pa the library's region selection stops, while the region 2 and 5
    equations hold down to zero pressure: they are called directly there."""
    p, t = mpa_from_psia(p_psia), k_from_f(t_f)
    if p >= IF97_PMIN:
        st = IAPWS97(P=p, T=t)
        hk, sk, vk = st.h, st.s, st.v
    else:
        st = _Region2(t, p) if t <= 1073.15 else _Region5(t, p)
        hk, sk, vk = st['h'], st['s'], st['v']
    h, s = eng(hk, sk, H0_IF97, S0_IF97)
    return h, s, vk / FT3_LB_M3_KG


# ---------------------------------------------------------------------------
# Pressure rows. Between fixed anchor pressures the rows are spaced
# geometrically; every look-up interpolates linearly in pressure, so the
# ratio between neighbouring rows sets the accuracy. The rows are dense from
# 1 mmHgA to 300 psia, where the design engine works.
# ---------------------------------------------------------------------------
P_FIRST = _Sublimation_Pressure(k_from_f(-125.0)) * 1e6 / PSI_PA   # -125 F
P_1MMHG = 1.0 / MMHG_PER_PSI
P_ICE_POINT = _Sublimation_Pressure(273.15) * 1e6 / PSI_PA         # 32 F, ice
P_TRIPLE = IAPWS_PT * 1e6 / PSI_PA
P_100PSIG = 114.696
P_TOP = 3000.0

# (from, to, segments). The last two rows below the triple point are at 32 F
# (ice) and at the triple point (liquid), so that the change from ice to
# liquid in columns 4 and 5 happens within 0.0004 mmHg.
SEGMENTS = [
    (P_FIRST, P_1MMHG, 18),      # sublimation down to -125 F, ratio about 1.65
    (P_1MMHG, P_ICE_POINT, 17),  # ratio about 1.09
    (P_ICE_POINT, P_TRIPLE, 1),
    (P_TRIPLE, 14.696, 58),      # ratio about 1.09
    (14.696, P_100PSIG, 24),     # ratio about 1.09; 100 psig is the reference motive steam
    (P_100PSIG, 300.0, 11),      # ratio about 1.09
    (300.0, P_TOP, 17),          # ratio about 1.15
]


def row_pressures():
    out = [SEGMENTS[0][0]]
    for lo, hi, n in SEGMENTS:
        r = (hi / lo) ** (1.0 / n)
        for i in range(1, n + 1):
            out.append(hi if i == n else lo * r ** i)
    ps = [f32(p) for p in out]
    # The first row must not lie below -125 F (its saturation temperature is
    # the lower end of the table); nudge it up by one float step if needed.
    if saturation_state(ps[0])[0] < -125.0:
        ps[0] = struct.unpack('<f', struct.pack('<I', struct.unpack('<I', struct.pack('<f', ps[0]))[0] + 1))[0]
    assert len(ps) == NROWS, len(ps)
    assert all(a < b for a, b in zip(ps, ps[1:]))
    assert f32(P_1MMHG) in ps and f32(14.696) in ps and f32(114.696) in ps
    # The triple-point row, rounded to a float, still holds liquid.
    assert mpa_from_psia(f32(P_TRIPLE)) >= IAPWS_PT
    return ps


def table_row(p_psia):
    ts, vg, hf, sf, hg, sg = saturation_state(p_psia)
    row = [p_psia, ts, vg, hf, sf, hg, sg]
    for t in GRID_F:
        if t > ts:
            h, s, _ = superheated(p_psia, t)
            row += [h, s]
        else:
            row += [0.0, 0.0]
    assert len(row) == NCOLS
    return [f32(x) for x in row]


def write_table(path, rows):
    out = bytearray()
    out += struct.pack('<hh', len(rows), NCOLS)
    out += struct.pack('<34f', *[t / 10.0 for t in GRID_F])
    for row in rows:
        out += struct.pack('<75f', *row)
    assert len(out) == 140 + 300 * len(rows)
    with open(path, 'wb') as f:
        f.write(out)


# ---------------------------------------------------------------------------
# Reference states for the tests, all off the table's rows and grid:
#  sat   saturation at the geometric mid-point between neighbouring rows
#        from 1 mmHgA up to 250 psig (the worst place for interpolation);
#  sup   superheated steam at off-row pressures from 1 mmHgA to 265 psia and
#        off-grid temperatures from 40 to 1200 F, at least 2 F above
#        saturation;
#  ext   steam above the last grid temperature (1650 to 1950 F), where the
#        state routines extrapolate with a fitted heat capacity.
# Pressures are written in mmHgA as the program takes them (51.7149 mmHg per
# psi) and the states evaluated at the same pressure in psia.
# ---------------------------------------------------------------------------
REF_T_F = [40, 60, 75, 90, 105, 115, 125, 150, 175, 190, 210, 235, 250, 275,
           290, 310, 330, 345, 370, 395, 410, 430, 455, 470, 490, 515, 530,
           555, 575, 590, 625, 680, 720, 775, 830, 875, 950, 1050, 1150, 1200]


def reference_states(rows):
    ps = [r[0] for r in rows]
    lines = ['kind,p_mmHgA,T_F,h_Btu_lb,s_Btu_lbF,v_ft3_lb']
    top_sat = 250.0 + 14.696
    mids = [math.sqrt(a * b) for a, b in zip(ps, ps[1:])
            if a >= f32(P_1MMHG) and b <= 270.0]
    sat_ps = [p for p in mids if p <= top_sat] + [f32(P_1MMHG) * 1.01, top_sat - 0.01]
    for p in sorted(sat_ps):
        ts, vg, hf, sf, hg, sg = saturation_state(p)
        lines.append('sat,%.9g,%.9g,%.9g,%.9g,%.9g' % (p * MMHG_PER_PSI, ts, hg, sg, vg))
    # Superheated states at every other mid-point pressure plus the ends.
    sup_ps = mids[::2] + [f32(P_1MMHG) * 1.03, 265.0]
    for p in sorted(sup_ps):
        ts = saturation_state(p)[0]
        for t in REF_T_F:
            if t in GRID_F or t < ts + 2.0:
                continue
            h, s, v = superheated(p, t)
            lines.append('sup,%.9g,%.9g,%.9g,%.9g,%.9g' % (p * MMHG_PER_PSI, t, h, s, v))
    for p in (f32(P_1MMHG) * 1.03, 50.0 / MMHG_PER_PSI, 14.696 * 1.05, 265.0, 1000.0, 2500.0):
        for t in (1650, 1750, 1850, 1950):
            h, s, v = superheated(p, t)
            lines.append('ext,%.9g,%.9g,%.9g,%.9g,%.9g' % (p * MMHG_PER_PSI, t, h, s, v))
    return '\n'.join(lines) + '\n'


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
    rows = [table_row(p) for p in row_pressures()]
    # The zero run at the low end of the grid never shortens with pressure,
    # and the last grid temperature holds data in every row.
    zeros = [sum(1 for j in range(7, NCOLS, 2) if r[j] == 0.0) for r in rows]
    assert all(a <= b for a, b in zip(zeros, zeros[1:]))
    assert all(r[NCOLS - 2] > 0.0 for r in rows)
    write_table(os.path.join(root, 'pgmfiles', 'MOLVBLG.DTA'), rows)
    with open(os.path.join(root, 'tests', 'properties', 'steam_ref.csv'), 'w', newline='\n') as f:
        f.write(reference_states(rows))


if __name__ == '__main__':
    main()
