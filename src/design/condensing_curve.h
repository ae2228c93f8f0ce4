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
#include "platform/array1.h"
#include "platform/numbers.h"

namespace design {

using platform::Int16;

// The zone tables (ZoneTemp, ZoneVapor, ZoneHeat, ZoneFilmCoef,
// ZoneSurface, ZoneLMTD, ZoneCount) are members of the design model.

// ---------------------------------------------------------------------------

// Builds the zones of the condenser in Slot from its entering loads
// CondComp(Slot, 1, i).
//
// In: QTOTAL (condensing heat of all components, Btu/h), QSTEAM (its water
// part), Pin and Pout (mmHgA), Tsat (the slot's design condensing
// temperature, where the range ends), STEPS (number of zones, 5 to 50), T1
// (temperature of the entering vapour), Slot, TGiven (accepted, not read) and
// the three slots' design condensing temperatures Temp3, Temp2, Temp1.
//
// Out: CTSTEAM and CTOTHER, the dew points of the steam and of the other
// condensable vapours at Pin (0 for one that does not condense); T1F, this
// slot's design condensing temperature, and T2F, that of another slot (both
// reported only); TCOND, the mean condensing temperature weighted by the
// condensed mass; Failure 1 when nothing condenses (after the flash's
// message), else 0. On failure the slot's tables stay cleared and ZoneCount,
// TCOND, CTSTEAM and CTOTHER are not written.
//
// A vapour entering colder than its dew point (by more than 0.2 deg F) gets a
// warning, and the curve then starts at T1, or at the steam dew point when
// that lies above T1.
//
// Arithmetic faults (a zero QTOTAL with two portions, nothing condensing in
// any zone, a zero molecular weight, more zones than the tables hold) raise
// a CondenserFault.
void CondensingCurve(const float& QTOTAL, const float& QSTEAM, const float& Pin, const float& Pout,
                     float& CTSTEAM, const float& Tsat, const float& STEPS, const float& T1,
                     float& CTOTHER, Int16& Failure, const Int16& Slot, float& T1F, float& T2F,
                     float& TCOND, const float& TGiven, const float& Temp3, const float& Temp2,
                     const float& Temp1);

// ZoneHeat(Zone, i, Slot) = load of component i condensing in the zone times
// its heat of condensation, for a condensing load of at least 0.0001 lb/h;
// else 0. Entry 61 is set to 0.
void ZoneCondensingHeat(const Int16& Zone, const Int16& Slot);

// ZoneFilmCoef(Zone, i, Slot) for every component with a zone heat: the
// steam curve for water, the vapour curve for the others, at the mole
// fraction of the rest of the vapour entering the zone.
void ZoneCoefficients(const Int16& Zone, const Int16& Slot);

}  // namespace design
