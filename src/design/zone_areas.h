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
#include "design/design_model.h"
#include "platform/numbers.h"

namespace design {

using platform::Int16;

// What ZoneAreas needs: the cooling water, the heat loads and the slot whose
// zone tables it reads.
struct ZoneAreasInput {
  float Greq = 0;         // water flow, gpm
  float Tout = 0;         // water outlet temperature, deg F
  float HT = 0;           // water film coefficient referred to the tube outside
  float FF = 0;           // fouling, h ft2 F/Btu
  float WALL_RESIST = 0;  // tube wall resistance, h ft2 F/Btu
  // Condensing heat of all components and of water, Btu/h.
  float QTOTAL = 0;
  float QSTEAM = 0;
  Int16 VerticalCondenser = 0;  // 1: every zone film coefficient counts at 0.85
  Int16 Slot = 1;
  float Cp = 0;             // specific heat of the water, Btu/lb F
  float SG = 0;             // specific gravity of the water
  float SurfaceFactor = 0;  // divides every overall coefficient
};

// What ZoneAreas reports. Water figures are 0 when QSTEAM is not above 0;
// those of the other components when QTOTAL - QSTEAM is below 0.5.
struct ZoneAreasResult {
  float Uall = 0;  // overall coefficient of the whole condenser
  // Effective condensing coefficients of water and of the other components.
  float HSTM = 0;
  float HVAP = 0;
  // Weighted temperature differences: all, water, others.
  float WLMTD = 0;
  float WLMTDSTM = 0;
  float WLMTDVAP = 0;
  // Effective overall coefficients of water and of the others.
  float USTM = 0;
  float UVAP = 0;
  // Required surface: total, water, others.
  float Areq = 0;
  float AREQSTM = 0;
  float AREQVAP = 0;
  float PCTQ = 0;  // heat of the zones as a fraction of QTOTAL
};

// Reads ZoneCount, ZoneTemp, ZoneHeat and ZoneFilmCoef of In.Slot in model
// and writes its ZoneLMTD and ZoneSurface.
//
// A temperature cross in a zone, a zero water flow or a zone with heat and
// no temperature difference raise a CondenserFault.
ZoneAreasResult ZoneAreas(DesignModel& model, const ZoneAreasInput& In);

// Friction factor of the shell-side water flow at the Reynolds number Re: a
// straight line on log-log axes through the neighbouring points of a
// nine-point curve (10 to 1000000), extended beyond its ends.
float ShellFrictionFactor(const float& Re);

}  // namespace design
