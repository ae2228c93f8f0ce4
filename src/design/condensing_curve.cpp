#include "design/condensing_curve.h"

#include <cmath>

#include "design/condenser_fault.h"
#include "design/flash.h"
#include "platform/message_sink.h"
#include "properties/design_curves.h"
#include "shell/common_routines.h"

namespace design {

namespace {

using platform::F32;

// Loads below this are traces: they give no heat and no coefficient.
constexpr float kTraceLoad = 0.0001f;
// Zone shares of the first of two portions, of 50 zones.
constexpr Int16 kMinFirstPortion = 5;
constexpr Int16 kMaxFirstPortion = 45;

void ClearSlotTables(int slot) {
  for (int b = 0; b <= kMaxZones; ++b) {
    Model().ZoneTemp(b, slot) = 0;
    for (int c = 1; c <= kMaxComponents; ++c) Model().ZoneVapor(b, c, slot) = 0;
  }
  for (int z = 1; z <= kMaxZones; ++z) {
    Model().ZoneLMTD(z, slot) = 0;
    for (int c = 1; c <= kMaxComponents + 1; ++c) {
      Model().ZoneHeat(z, c, slot) = 0;
      Model().ZoneFilmCoef(z, c, slot) = 0;
      Model().ZoneSurface(z, c, slot) = 0;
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

void CondensingCurve(const float& QTOTAL, const float& QSTEAM, const float& Pin, const float& Pout,
                     float& CTSTEAM, const float& Tsat, const float& STEPS, const float& T1,
                     float& CTOTHER, Int16& Failure, const Int16& Slot, float& T1F, float& T2F,
                     float& TCOND, const float& TGiven, const float& Temp3, const float& Temp2,
                     const float& Temp1) {
  (void)TGiven;
  const int slot = CheckedIndex(Slot, 1, 3);
  ClearSlotTables(slot);

  LoadVector E;
  for (int i = 1; i <= Model().NumComponents; ++i) E(i) = Model().CondComp(slot, 1, i);

  T1F = slot == 1 ? Temp1 : (slot == 2 ? Temp2 : Temp3);
  T2F = OtherSlotTemp(slot, T1F, Temp3, Temp2, Temp1);

  // Dew points at the inlet pressure, searched upward from the slot's
  // design condensing temperature.
  float lastTried = 0;
  FindDewPoint(Pin, E, Tsat, lastTried, CTSTEAM, CTOTHER, Failure);
  if (Failure == 1) return;

  float Tdew = F32(shell::MaxOf(CTSTEAM, CTOTHER));

  if (static_cast<double>(T1) + 0.2 < Tdew) {
    // Once per design run: a restart of the condenser design repeats the
    // curve with the same loads.
    platform::ShowMessageOnce(
        "*Warning: The calculated initial condensing temperature," + platform::GeneralText(Tdew) +
        " is greater than the specified inlet temperature.\r\n"
        "Continuing assuming that the inlet temperature is the calculated condensing "
        "temperature!");
    Tdew = (CTSTEAM == 0 || CTSTEAM <= T1) ? T1 : CTSTEAM;
  }

  const float N = STEPS;
  const Int16 zones = CheckedInt16(N);
  VaporVector VP;
  LoadVector L;

  int K1 = 0;
  float Step1 = 0, Step2 = 0;
  if (CTSTEAM != 0 && CTOTHER != 0) {
    // Two portions, cut at the lower dew point. The zones of the first
    // portion follow its share of the heat.
    const float Tmid = F32(shell::MinOf(CTSTEAM, CTOTHER));
    CalcVaporPressures(Tmid, VP);
    L = E;
    const float basis = CTOTHER <= CTSTEAM ? QSTEAM : F32(static_cast<double>(QTOTAL) - QSTEAM);
    const float Pmid = F32(Pin - (static_cast<double>(Pin) - Pout) * CheckedDiv(basis, QTOTAL));
    CondenseAtPressure(L, VP, Pmid, kFlashCondenser);
    float Q1 = 0;
    for (int i = 1; i <= Model().NumComponents; ++i) {
      if (L(i) >= kTraceLoad) {
        Q1 = F32(Q1 + (static_cast<double>(E(i)) - L(i)) * Model().CompLatent(i));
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
  Model().ZoneCount(slot) = static_cast<Int16>(CheckedIndex(zones, 0, kMaxZones));
  const float dP = F32(CheckedDiv(static_cast<double>(Pin) - Pout, N));
  Model().ZoneTemp(0, slot) = Tdew;
  for (int i = 1; i <= kMaxComponents; ++i) Model().ZoneVapor(0, i, slot) = E(i);
  float P = Pin, T = Tdew, M = 0, S = 0;

  for (Int16 z = 1; z <= Model().ZoneCount(slot); ++z) {
    const float step = z <= K1 ? Step1 : Step2;
    P = F32(static_cast<double>(P) - dP);
    T = F32(static_cast<double>(T) - step);
    Model().ZoneTemp(z, slot) = T;

    CalcVaporPressures(T, VP);
    L = E;
    CondenseAtPressure(L, VP, P, kFlashCondenser);
    for (int i = 1; i <= Model().NumComponents; ++i)
      Model().ZoneVapor(z, i, slot) = F32(CheckedFinite(L(i)));

    ZoneCondensingHeat(z, Slot);

    float m = 0;
    for (int k = 1; k <= kMaxComponents; ++k) {
      if (Model().CompLatent(k) > 0)
        m = F32(m + static_cast<double>(Model().ZoneHeat(z, k, slot)) / Model().CompLatent(k));
    }
    M = F32(static_cast<double>(M) + m);
    S = F32(static_cast<double>(S) + static_cast<double>(m) * T);

    ZoneCoefficients(z, Slot);
  }

  // Zones that condense nothing between them: the slot has nothing to
  // condense (the gas leaves unsaturated).
  if (!(M > 0)) {
    platform::ShowMessageOnce(kNothingCondensingMessage);
    Failure = 1;
    return;
  }
  TCOND = F32(CheckedDiv(S, M));
}

void ZoneCondensingHeat(const Int16& Zone, const Int16& Slot) {
  const int slot = CheckedIndex(Slot, 1, 3);
  const int z = CheckedIndex(Zone, 1, kMaxZones);
  for (int i = 1; i <= Model().NumComponents; ++i) {
    const float d =
        F32(static_cast<double>(Model().ZoneVapor(z - 1, i, slot)) - Model().ZoneVapor(z, i, slot));
    Model().ZoneHeat(z, i, slot) =
        d >= kTraceLoad ? F32(CheckedFinite(static_cast<double>(d) * Model().CompLatent(i))) : 0.0f;
  }
  Model().ZoneHeat(z, kMaxComponents + 1, slot) = 0;
}

void ZoneCoefficients(const Int16& Zone, const Int16& Slot) {
  const int slot = CheckedIndex(Slot, 1, 3);
  const int z = CheckedIndex(Zone, 1, kMaxZones);
  for (int i = 1; i <= Model().NumComponents; ++i) {
    const float entering = Model().ZoneVapor(z - 1, i, slot);
    const float d = F32(static_cast<double>(entering) - Model().ZoneVapor(z, i, slot));
    if (!(d >= kTraceLoad)) continue;

    // Moles per hour of everything else in the vapour entering the zone.
    float others = 0;
    for (int k = 1; k <= Model().NumComponents; ++k) {
      if (k == i) continue;
      const float vk = Model().ZoneVapor(z - 1, k, slot);
      if (vk > 0) others = F32(others + CheckedDiv(vk, Model().CompTable(k, kCompMW)));
    }
    const float own = F32(CheckedDiv(entering, Model().CompTable(i, kCompMW)));
    const float fraction = F32(CheckedDiv(others, static_cast<double>(own) + others));
    Model().ZoneFilmCoef(z, i, slot) =
        i == 1 ? properties::SteamCondCoef(fraction) : properties::VaporCondCoef(fraction);
  }
}

}  // namespace design
