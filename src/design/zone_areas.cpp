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

ZoneAreasResult ZoneAreas(const ZoneAreasInput& In) {
  ZoneAreasResult R;  // every figure starts at 0
  const int slot = CheckedIndex(In.Slot, 1, 3);
  const double F = In.VerticalCondenser == 1 ? kVerticalFilmFactor : 1.0;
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
  float Tw = In.Tout;
  for (int z = 1; z <= zones; ++z) {
    float Qz = 0;
    for (int k = 1; k <= rows; ++k)
      Qz = F32(Qz + static_cast<double>(zoneHeat(z, k, slot)));
    const float Twc = F32(Tw - CheckedDiv(Qz, 500.0 * In.Greq * In.Cp * In.SG));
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
      const double U = CheckedDiv(1.0, film + In.FF + In.WALL_RESIST + CheckedDiv(1.0, In.HT));
      zoneSurface(z, k, slot) =
          F32(CheckedDiv(heat, U * In.SurfaceFactor * static_cast<double>(zoneLMTD(z, slot))));
    }
    Tw = Twc;
  }

  // Heat over temperature difference and surface, in total, for water
  // (entry 1) and for the other components.
  float S = 0, S1 = 0, S2 = 0, heatSum = 0;
  for (int z = 1; z <= zones; ++z) {
    for (int k = 1; k <= rows; ++k) {
      const float heat = zoneHeat(z, k, slot);
      const float surface = zoneSurface(z, k, slot);
      heatSum = F32(static_cast<double>(heatSum) + heat);
      R.Areq = F32(static_cast<double>(R.Areq) + surface);
      float share = 0;
      if (heat != 0) share = F32(CheckedDiv(heat, zoneLMTD(z, slot)));
      S = F32(static_cast<double>(S) + share);
      if (k == 1) {
        S1 = F32(static_cast<double>(S1) + share);
        R.AREQSTM = F32(static_cast<double>(R.AREQSTM) + surface);
      } else {
        S2 = F32(static_cast<double>(S2) + share);
        R.AREQVAP = F32(static_cast<double>(R.AREQVAP) + surface);
      }
    }
  }

  R.WLMTD = F32(CheckedDiv(In.QTOTAL, S));
  R.Uall = F32(CheckedDiv(In.QTOTAL, static_cast<double>(R.WLMTD) * R.Areq));

  if (In.QSTEAM > 0) {
    R.WLMTDSTM = F32(CheckedDiv(In.QSTEAM, S1));
    R.USTM = F32(CheckedDiv(In.QSTEAM, static_cast<double>(R.WLMTDSTM) * R.AREQSTM));
    R.HSTM = FilmFromOverall(R.USTM, In.WALL_RESIST, In.FF, In.HT);
  }

  float Qv = F32(static_cast<double>(In.QTOTAL) - In.QSTEAM);
  if (Qv < 0.5f) Qv = 0;
  // A remainder of the float sums with no zone heat of any other vapour
  // behind it (S2 = 0) is no vapour duty.
  if (Qv > 0 && S2 > 0) {
    R.WLMTDVAP = F32(CheckedDiv(Qv, S2));
    R.UVAP = F32(CheckedDiv(Qv, static_cast<double>(R.WLMTDVAP) * R.AREQVAP));
    R.HVAP = FilmFromOverall(R.UVAP, In.WALL_RESIST, In.FF, In.HT);
  }

  R.PCTQ = F32(CheckedDiv(heatSum, In.QTOTAL));
  return R;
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
