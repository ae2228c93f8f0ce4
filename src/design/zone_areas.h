#pragma once
// Required heat-transfer surface of a surface condenser from its condensing
// zones: the cooling water runs through the zones in counterflow (it leaves
// at the vapour-inlet end), each zone gets its log-mean temperature
// difference, and each component's condensing film coefficient is combined
// with the fouling, the tube wall and the water film into an overall
// coefficient. The totals give the weighted temperature differences and the
// effective coefficients the condenser design reports.
//
// Also the friction factor of the shell-side water flow of vertical units.
//
// Units: deg F, Btu/h, ft2, Btu/h ft2 F, h ft2 F/Btu, gpm.
#include "platform/numbers.h"

namespace design {

using platform::Int16;

// Reads ZoneCount, ZoneTemp, ZoneHeat and ZoneFilmCoef of the slot and
// writes its ZoneLMTD and ZoneSurface.
//
// In: Greq (water flow), Tout (water outlet), HT (water film coefficient
// referred to the tube outside), FF (fouling), WALL_RESIST, QTOTAL and
// QSTEAM (condensing heat of all components and of water), VerticalCondenser
// (1: every zone film coefficient counts at 0.85), Slot, Cp and SG of the
// water, SurfaceFactor (divides every overall coefficient).
// Out: Uall (overall coefficient of the whole condenser), HSTM and HVAP
// (effective condensing coefficients of water and of the other components),
// WLMTD, WLMTDSTM, WLMTDVAP (weighted temperature differences: all, water,
// others), USTM and UVAP (effective overall coefficients), Areq, AREQSTM,
// AREQVAP (required surface: total, water, others), PCTQ (heat of the zones
// as a fraction of QTOTAL). Water figures are 0 when QSTEAM is not above 0;
// those of the other components when QTOTAL - QSTEAM is below 0.5.
//
// A temperature cross in a zone, a zero water flow or a zone with heat and
// no temperature difference raise a CondenserFault.
void ZoneAreas(const float& Greq, const float& Tout, const float& HT, const float& FF,
               const float& WALL_RESIST, const float& QTOTAL, const float& QSTEAM, float& Uall,
               float& HSTM, float& HVAP, float& WLMTD, float& WLMTDSTM, float& WLMTDVAP,
               float& USTM, float& UVAP, float& Areq, float& AREQSTM, float& AREQVAP, float& PCTQ,
               const Int16& VerticalCondenser, const Int16& Slot, const float& Cp, const float& SG,
               const float& SurfaceFactor);

// Friction factor of the shell-side water flow at the Reynolds number Re: a
// straight line on log-log axes through the neighbouring points of a
// nine-point curve (10 to 1000000), extended beyond its ends.
float ShellFrictionFactor(const float& Re);

}  // namespace design
