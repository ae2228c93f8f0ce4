#include "design/condensing_curve.h"

#include <cmath>

#include "design/condenser_fault.h"
#include "design/flash.h"
#include "properties/design_curves.h"
#include "platform/common_routines.h"

namespace design {

namespace {

using platform::F32;

// Loads below this are traces: they give no heat and no coefficient.
constexpr float kTraceLoad = 0.0001f;
// Zone shares of the first of two portions, of 50 zones.
constexpr Int16 kMinFirstPortion = 5;
constexpr Int16 kMaxFirstPortion = 45;

void ClearSlotTables(DesignModel& model, int slot) {
  for (int b = 0; b <= kMaxZones; ++b) {
    model.ZoneTemp(b, slot) = 0;
    for (int c = 1; c <= kMaxComponents; ++c) model.ZoneVapor(b, c, slot) = 0;
  }
  for (int z = 1; z <= kMaxZones; ++z) {
    model.ZoneLMTD(z, slot) = 0;
    for (int c = 1; c <= kMaxComponents + 1; ++c) {
      model.ZoneHeat(z, c, slot) = 0;
      model.ZoneFilmCoef(z, c, slot) = 0;
      model.ZoneSurface(z, c, slot) = 0;
    }
  }
}

// A temperature in whole tenths, as the reference temperatures compare them.
Int16 Tenths(float t) { return CheckedInt16(std::fabs(10.0 * t)); }

// The design condensing temperature of another slot, by preference among
// the other two; this slot's own when neither qualifies.
float OtherSlotTemp(int slot, float own, float temp3, float temp2, float temp1) {
  float first = 0, second = 0;
  switch (slot) {
    case 3:
      first = temp2;
      second = temp1;
      break;
    case 2:
      first = temp3;
      second = temp1;
      break;
    default:
      first = temp3;
      second = temp2;
      break;
  }
  const Int16 ownTenths = Tenths(own);
  for (float candidate : {first, second}) {
    const Int16 t = Tenths(candidate);
    if (t > 0 && t != ownTenths) return candidate;
  }
  return own;
}

}  // namespace

CondensingCurveResult CondensingCurve(DesignModel& model, platform::RunReporter& messages,
                                      const CondensingCurveInput& In) {
  const float QTOTAL = In.QTOTAL, QSTEAM = In.QSTEAM, Pin = In.Pin, Pout = In.Pout;
  const float Tsat = In.Tsat, STEPS = In.STEPS, T1 = In.T1;
  const float Temp3 = In.Temp3, Temp2 = In.Temp2, Temp1 = In.Temp1;
  const Int16 Slot = In.Slot;
  CondensingCurveResult r;
  float &CTSTEAM = r.CTSTEAM, &CTOTHER = r.CTOTHER, &T1F = r.T1F, &T2F = r.T2F, &TCOND = r.TCOND;
  Int16& Failure = r.Failure;
  const int slot = CheckedIndex(Slot, 1, 3);
  ClearSlotTables(model, slot);

  LoadVector E;
  for (int i = 1; i <= model.NumComponents; ++i) E(i) = model.CondComp(slot, 1, i);

  T1F = slot == 1 ? Temp1 : (slot == 2 ? Temp2 : Temp3);
  T2F = OtherSlotTemp(slot, T1F, Temp3, Temp2, Temp1);

  // Dew points at the inlet pressure, searched upward from the slot's
  // design condensing temperature.
  const FindDewPointResult dew = FindDewPoint(model, messages, Pin, E, Tsat);
  Failure = dew.NothingFlag;
  if (Failure == 1) return r;
  CTSTEAM = dew.DewWater;
  CTOTHER = dew.DewOther;

  float Tdew = F32(platform::MaxOf(CTSTEAM, CTOTHER));

  if (static_cast<double>(T1) + 0.2 < Tdew) {
    // Once per design run: a restart of the condenser design repeats the
    // curve with the same loads.
    messages.ShowOnce(
        "*Warning: The calculated initial condensing temperature," + platform::GeneralText(Tdew) +
        " is greater than the specified inlet temperature.\r\n"
        "Continuing assuming that the inlet temperature is the calculated condensing "
        "temperature!");
    Tdew = (CTSTEAM == 0 || CTSTEAM <= T1) ? T1 : CTSTEAM;
  }

  const float N = STEPS;
  const Int16 zones = CheckedInt16(N);
  LoadVector L;

  int K1 = 0;
  float Step1 = 0, Step2 = 0;
  if (CTSTEAM != 0 && CTOTHER != 0) {
    // Two portions, cut at the lower dew point. The zones of the first
    // portion follow its share of the heat.
    const float Tmid = F32(platform::MinOf(CTSTEAM, CTOTHER));
    const float basis = CTOTHER <= CTSTEAM ? QSTEAM : F32(static_cast<double>(QTOTAL) - QSTEAM);
    const float Pmid = F32(Pin - (static_cast<double>(Pin) - Pout) * CheckedDiv(basis, QTOTAL));
    L = CondenseAtPressure(model, E, CalcVaporPressures(model, Tmid, messages), Pmid,
                           kFlashCondenser)
            .Loads;
    float Q1 = 0;
    for (int i = 1; i <= model.NumComponents; ++i) {
      if (L(i) >= kTraceLoad) {
        Q1 = F32(Q1 + (static_cast<double>(E(i)) - L(i)) * model.CompLatent(i));
      }
    }
    Int16 Z1 = CheckedInt16(CheckedDiv(static_cast<double>(Q1) * N, QTOTAL));
    if (Z1 < kMinFirstPortion) Z1 = kMinFirstPortion;
    if (Z1 > kMaxFirstPortion) Z1 = kMaxFirstPortion;
    // Both portions keep at least one zone whatever the zone count.
    if (Z1 > zones - 1) Z1 = static_cast<Int16>(zones - 1);
    if (Z1 < 1) Z1 = 1;
    const float Z2 = F32(static_cast<double>(N) - Z1);
    Step1 = F32(CheckedDiv(static_cast<double>(Tdew) - Tmid, Z1));
    Step2 = F32(CheckedDiv(static_cast<double>(Tmid) - Tsat, Z2));
    K1 = Z1;
  } else {
    Step2 = F32(CheckedDiv(static_cast<double>(Tdew) - Tsat, N));
  }

  // The zone tables hold at most kMaxZones zones.
  model.ZoneCount(slot) = static_cast<Int16>(CheckedIndex(zones, 0, kMaxZones));
  const float dP = F32(CheckedDiv(static_cast<double>(Pin) - Pout, N));
  model.ZoneTemp(0, slot) = Tdew;
  for (int i = 1; i <= kMaxComponents; ++i) model.ZoneVapor(0, i, slot) = E(i);
  float P = Pin, T = Tdew, M = 0, S = 0;

  for (Int16 z = 1; z <= model.ZoneCount(slot); ++z) {
    const float step = z <= K1 ? Step1 : Step2;
    P = F32(static_cast<double>(P) - dP);
    T = F32(static_cast<double>(T) - step);
    model.ZoneTemp(z, slot) = T;

    L = CondenseAtPressure(model, E, CalcVaporPressures(model, T, messages), P, kFlashCondenser).Loads;
    for (int i = 1; i <= model.NumComponents; ++i)
      model.ZoneVapor(z, i, slot) = F32(CheckedFinite(L(i)));

    ZoneCondensingHeat(model, z, Slot);

    float m = 0;
    for (int k = 1; k <= kMaxComponents; ++k) {
      if (model.CompLatent(k) > 0)
        m = F32(m + static_cast<double>(model.ZoneHeat(z, k, slot)) / model.CompLatent(k));
    }
    M = F32(static_cast<double>(M) + m);
    S = F32(static_cast<double>(S) + static_cast<double>(m) * T);

    ZoneCoefficients(model, z, Slot);
  }

  // Zones that condense nothing between them: the slot has nothing to
  // condense (the gas leaves unsaturated).
  if (!(M > 0)) {
    messages.ShowOnce(kNothingCondensingMessage);
    Failure = 1;
    return r;
  }
  TCOND = F32(CheckedDiv(S, M));
  return r;
}

void ZoneCondensingHeat(DesignModel& model, const Int16& Zone, const Int16& Slot) {
  const int slot = CheckedIndex(Slot, 1, 3);
  const int z = CheckedIndex(Zone, 1, kMaxZones);
  for (int i = 1; i <= model.NumComponents; ++i) {
    const float d =
        F32(static_cast<double>(model.ZoneVapor(z - 1, i, slot)) - model.ZoneVapor(z, i, slot));
    model.ZoneHeat(z, i, slot) =
        d >= kTraceLoad ? F32(CheckedFinite(static_cast<double>(d) * model.CompLatent(i))) : 0.0f;
  }
  model.ZoneHeat(z, kMaxComponents + 1, slot) = 0;
}

void ZoneCoefficients(DesignModel& model, const Int16& Zone, const Int16& Slot) {
  const int slot = CheckedIndex(Slot, 1, 3);
  const int z = CheckedIndex(Zone, 1, kMaxZones);
  for (int i = 1; i <= model.NumComponents; ++i) {
    const float entering = model.ZoneVapor(z - 1, i, slot);
    const float d = F32(static_cast<double>(entering) - model.ZoneVapor(z, i, slot));
    if (!(d >= kTraceLoad)) continue;

    // Moles per hour of everything else in the vapour entering the zone.
    float others = 0;
    for (int k = 1; k <= model.NumComponents; ++k) {
      if (k == i) continue;
      const float vk = model.ZoneVapor(z - 1, k, slot);
      if (vk > 0) others = F32(others + CheckedDiv(vk, model.CompTable(k, kCompMW)));
    }
    const float own = F32(CheckedDiv(entering, model.CompTable(i, kCompMW)));
    const float fraction = F32(CheckedDiv(others, static_cast<double>(own) + others));
    model.ZoneFilmCoef(z, i, slot) =
        i == 1 ? properties::SteamCondCoef(fraction) : properties::VaporCondCoef(fraction);
  }
}

}  // namespace design
