#pragma once
// The condensing curve of one condenser: the condensing range cut into zones,
// and zone by zone the boundary temperature, the vapour left, the heat each
// component gives up and each component's condensing film coefficient.
//
// At every zone boundary the whole entering mixture is flashed afresh at the
// boundary's temperature and pressure. The range runs from the initial
// condensing temperature (the higher of the dew points of steam and of the
// other condensable vapours) down to the slot's design condensing
// temperature, while the pressure falls evenly from inlet to outlet. When
// steam and other vapours both condense the range is cut in two at the lower
// dew point, and the zones are shared in proportion to the heat of the first
// portion.
//
// Units: deg F, mmHgA, lb/h, Btu/h, Btu/h ft2 F.
#include "design/design_model.h"
#include "platform/run_reporter.h"
#include "platform/array1.h"
#include "platform/numbers.h"
#include "platform/run_reporter.h"

namespace design {

using platform::Int16;

// The zone tables (ZoneTemp, ZoneVapor, ZoneHeat, ZoneFilmCoef,
// ZoneSurface, ZoneLMTD, ZoneCount) are members of the design model.

// ---------------------------------------------------------------------------

// What CondensingCurve needs: the slot's heat loads, pressures and
// temperatures.
struct CondensingCurveInput {
  float QTOTAL = 0;  // condensing heat of all components, Btu/h
  float QSTEAM = 0;  // its water part, Btu/h
  float Pin = 0;     // inlet pressure, mmHgA
  float Pout = 0;    // outlet pressure, mmHgA
  float Tsat = 0;    // the slot's design condensing temperature, where the range ends
  float STEPS = 0;   // number of zones, 5 to 50
  float T1 = 0;      // temperature of the entering vapour, deg F
  Int16 Slot = 1;
  // The three slots' design condensing temperatures.
  float Temp3 = 0, Temp2 = 0, Temp1 = 0;
};

// What CondensingCurve reports. On failure the slot's tables stay cleared,
// ZoneCount is not written and only T1F and T2F are set.
struct CondensingCurveResult {
  // 1 when nothing condenses (after the flash's message), else 0.
  Int16 Failure = 0;
  // The dew points of the steam and of the other condensable vapours at Pin
  // (0 for one that does not condense).
  float CTSTEAM = 0;
  float CTOTHER = 0;
  // This slot's design condensing temperature, and that of another slot
  // (both reported only).
  float T1F = 0;
  float T2F = 0;
  // The mean condensing temperature weighted by the condensed mass.
  float TCOND = 0;
};

// Builds the zones of the condenser in In.Slot from its entering loads
// CondComp(Slot, 1, i) of model, into model's zone tables.
//
// A vapour entering colder than its dew point (by more than 0.2 deg F) gets a
// warning, and the curve then starts at T1, or at the steam dew point when
// that lies above T1.
//
// Arithmetic faults (a zero QTOTAL with two portions, nothing condensing in
// any zone, a zero molecular weight, more zones than the tables hold) raise
// a CondenserFault.
// Its warning and the "nothing condensing" message go to the run's
// messages, once per run.
CondensingCurveResult CondensingCurve(DesignModel& model, platform::RunReporter& messages,
                                      const CondensingCurveInput& In);

// ZoneHeat(Zone, i, Slot) = load of component i condensing in the zone times
// its heat of condensation, for a condensing load of at least 0.0001 lb/h;
// else 0. Entry 61 is set to 0.
void ZoneCondensingHeat(DesignModel& model, const Int16& Zone, const Int16& Slot);

// ZoneFilmCoef(Zone, i, Slot) for every component with a zone heat: the
// steam curve for water, the vapour curve for the others, at the mole
// fraction of the rest of the vapour entering the zone.
void ZoneCoefficients(DesignModel& model, const Int16& Zone, const Int16& Slot);

}  // namespace design
