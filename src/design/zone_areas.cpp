#include "design/zone_areas.h"

#include <array>
#include <cmath>

#include "design/condenser_fault.h"
#include "design/condensing_curve.h"
#include "design/design_model.h"
#include "platform/common_routines.h"

namespace design {

namespace {

using platform::F32;

constexpr float kTraceHeat = 0.0001f;
// Condensing inside vertical tubes is rated below condensing on a
// horizontal bundle.
constexpr double kVerticalFilmFactor = 0.85;

// Back-calculates the condensing film coefficient from an effective overall
// coefficient.
float FilmFromOverall(double U, double wallResist, double fouling, double ht) {
  return F32(CheckedDiv(1.0, CheckedDiv(1.0, U) - wallResist - fouling - CheckedDiv(1.0, ht)));
}

}  // namespace

void ZoneAreas(const float& Greq, const float& Tout, const float& HT, const float& FF,
               const float& WALL_RESIST, const float& QTOTAL, const float& QSTEAM, float& Uall,
               float& HSTM, float& HVAP, float& WLMTD, float& WLMTDSTM, float& WLMTDVAP,
               float& USTM, float& UVAP, float& Areq, float& AREQSTM, float& AREQVAP, float& PCTQ,
               const Int16& VerticalCondenser, const Int16& Slot, const float& Cp, const float& SG,
               const float& SurfaceFactor) {
  const int slot = CheckedIndex(Slot, 1, 3);
  const double F = VerticalCondenser == 1 ? kVerticalFilmFactor : 1.0;
  // The zone tables are read in the inner loops: take them once, not through
  // the current-model pointer at every entry.
  DesignModel& model = Model();
  const auto& zoneHeat = model.ZoneHeat;
  const auto& zoneFilmCoef = model.ZoneFilmCoef;
  const auto& zoneTemp = model.ZoneTemp;
  auto& zoneLMTD = model.ZoneLMTD;
  auto& zoneSurface = model.ZoneSurface;
  const int zones = CheckedIndex(model.ZoneCount(slot), 0, kMaxZones);
  // Only the component rows in use carry heat: the condensing curve leaves
  // the rows past them (and the reserved last row) at 0, which would add
  // nothing to any sum below.
  const int rows = CheckedIndex(model.NumComponents, 0, kMaxComponents);

  // The water leaves at the vapour-inlet end: boundary 0 meets the warmest
  // water, and each zone cools it on the way back towards the inlet.
  float Tw = Tout;
  for (int z = 1; z <= zones; ++z) {
    float Qz = 0;
    for (int k = 1; k <= rows; ++k)
      Qz = F32(Qz + static_cast<double>(zoneHeat(z, k, slot)));
    const float Twc = F32(Tw - CheckedDiv(Qz, 500.0 * Greq * Cp * SG));
    const float dTh = F32(static_cast<double>(zoneTemp(z - 1, slot)) - Tw);
    const float dTc = F32(static_cast<double>(zoneTemp(z, slot)) - Twc);
    if (std::fabs(F32(static_cast<double>(dTh) - dTc)) < 0.01f) {
      zoneLMTD(z, slot) = dTh;
    } else {
      zoneLMTD(z, slot) =
          F32(CheckedDiv(static_cast<double>(dTh) - dTc, CheckedLog(CheckedDiv(dTh, dTc))));
    }
    for (int k = 1; k <= rows; ++k) {
      const float heat = zoneHeat(z, k, slot);
      if (!(heat >= kTraceHeat)) continue;
      const double film = CheckedDiv(1.0, F * zoneFilmCoef(z, k, slot));
      const double U = CheckedDiv(1.0, film + FF + WALL_RESIST + CheckedDiv(1.0, HT));
      zoneSurface(z, k, slot) =
          F32(CheckedDiv(heat, U * SurfaceFactor * static_cast<double>(zoneLMTD(z, slot))));
    }
    Tw = Twc;
  }

  // Heat over temperature difference and surface, in total, for water
  // (entry 1) and for the other components.
  float S = 0, S1 = 0, S2 = 0, heatSum = 0;
  Areq = 0;
  AREQSTM = 0;
  AREQVAP = 0;
  for (int z = 1; z <= zones; ++z) {
    for (int k = 1; k <= rows; ++k) {
      const float heat = zoneHeat(z, k, slot);
      const float surface = zoneSurface(z, k, slot);
      heatSum = F32(static_cast<double>(heatSum) + heat);
      Areq = F32(static_cast<double>(Areq) + surface);
      float share = 0;
      if (heat != 0) share = F32(CheckedDiv(heat, zoneLMTD(z, slot)));
      S = F32(static_cast<double>(S) + share);
      if (k == 1) {
        S1 = F32(static_cast<double>(S1) + share);
        AREQSTM = F32(static_cast<double>(AREQSTM) + surface);
      } else {
        S2 = F32(static_cast<double>(S2) + share);
        AREQVAP = F32(static_cast<double>(AREQVAP) + surface);
      }
    }
  }

  WLMTD = F32(CheckedDiv(QTOTAL, S));
  Uall = F32(CheckedDiv(QTOTAL, static_cast<double>(WLMTD) * Areq));

  WLMTDSTM = 0;
  USTM = 0;
  HSTM = 0;
  if (QSTEAM > 0) {
    WLMTDSTM = F32(CheckedDiv(QSTEAM, S1));
    USTM = F32(CheckedDiv(QSTEAM, static_cast<double>(WLMTDSTM) * AREQSTM));
    HSTM = FilmFromOverall(USTM, WALL_RESIST, FF, HT);
  }

  float Qv = F32(static_cast<double>(QTOTAL) - QSTEAM);
  if (Qv < 0.5f) Qv = 0;
  WLMTDVAP = 0;
  UVAP = 0;
  HVAP = 0;
  // A remainder of the float sums with no zone heat of any other vapour
  // behind it (S2 = 0) is no vapour duty.
  if (Qv > 0 && S2 > 0) {
    WLMTDVAP = F32(CheckedDiv(Qv, S2));
    UVAP = F32(CheckedDiv(Qv, static_cast<double>(WLMTDVAP) * AREQVAP));
    HVAP = FilmFromOverall(UVAP, WALL_RESIST, FF, HT);
  }

  PCTQ = F32(CheckedDiv(heatSum, QTOTAL));
}

float ShellFrictionFactor(const float& Re) {
  // Points 1..9 of the curve (Reynolds number, friction factor).
  static constexpr std::array<float, 10> kRe = {0, 10, 20, 30, 50, 100, 200, 300, 400, 1000000};
  static constexpr std::array<float, 10> kF = {0,       0.044f,  0.022f,  0.0145f, 0.0097f,
                                               0.0063f, 0.0047f, 0.0042f, 0.004f,  0.0009f};
  int i = 9;
  for (int p = 2; p <= 9; ++p) {
    if (kRe[p] >= Re) {
      i = p;
      break;
    }
  }
  return F32(shell::LogLogInterp(kRe[i - 1], kF[i - 1], kRe[i], kF[i], Re));
}

}  // namespace design
