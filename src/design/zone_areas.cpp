#include "design/zone_areas.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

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

// Whether a and b are both zero (of either sign), tested on their bits: a
// short test for the inner loops. A NaN is not zero.
inline bool BothZero(float a, float b) {
  return ((std::bit_cast<std::uint32_t>(a) | std::bit_cast<std::uint32_t>(b)) & 0x7fffffffu) == 0;
}

}  // namespace

ZoneAreasResult ZoneAreas(DesignModel& model, const ZoneAreasInput& Input) {
  // A copy the zone tables cannot overlap, so that the inner loops need not
  // read it again after every store.
  const ZoneAreasInput In = Input;
  ZoneAreasResult R;  // every figure starts at 0
  const int slot = CheckedIndex(In.Slot, 1, 3);
  const double F = In.VerticalCondenser == 1 ? kVerticalFilmFactor : 1.0;
  // The zone tables are read in the inner loops: take them once.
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

  // A zone's entries of the slot lie a fixed stride apart in the zone
  // tables: the loops walk them by pointer. Most entries have neither heat
  // nor surface and would add 0 to every sum, which leaves a sum as it is:
  // each zone keeps the list of its other entries (as offsets), and only
  // those are visited.
  constexpr std::ptrdiff_t kStride = std::remove_reference_t<decltype(zoneHeat)>::kStride2;
  const std::ptrdiff_t end = rows * kStride;
  std::array<std::array<std::ptrdiff_t, kMaxComponents + 1>, kMaxZones + 1> live;
  std::array<int, kMaxZones + 1> liveCount;

  // The water leaves at the vapour-inlet end: boundary 0 meets the warmest
  // water, and each zone cools it on the way back towards the inlet.
  float Tw = In.Tout;
  for (int z = 1; z <= zones; ++z) {
    const float* heat = &zoneHeat(z, 1, slot);
    float* surface = &zoneSurface(z, 1, slot);
    auto& list = live[z];
    int n = 0;
    for (std::ptrdiff_t e = 0; e < end; e += kStride) {
      list[n] = e;
      n += BothZero(heat[e], surface[e]) ? 0 : 1;
    }
    liveCount[z] = n;

    float Qz = 0;
    for (int i = 0; i < n; ++i) Qz = F32(Qz + static_cast<double>(heat[list[i]]));
    const float Twc = F32(Tw - CheckedDiv(Qz, 500.0 * In.Greq * In.Cp * In.SG));
    const float dTh = F32(static_cast<double>(zoneTemp(z - 1, slot)) - Tw);
    const float dTc = F32(static_cast<double>(zoneTemp(z, slot)) - Twc);
    float lmtd;
    if (std::fabs(F32(static_cast<double>(dTh) - dTc)) < 0.01f) {
      lmtd = dTh;
    } else {
      lmtd = F32(CheckedDiv(static_cast<double>(dTh) - dTc, CheckedLog(CheckedDiv(dTh, dTc))));
    }
    zoneLMTD(z, slot) = lmtd;
    const float* film = &zoneFilmCoef(z, 1, slot);
    for (int i = 0; i < n; ++i) {
      const std::ptrdiff_t e = list[i];
      if (!(heat[e] >= kTraceHeat)) continue;
      const double resist = CheckedDiv(1.0, F * film[e]);
      const double U = CheckedDiv(1.0, resist + In.FF + In.WALL_RESIST + CheckedDiv(1.0, In.HT));
      surface[e] = F32(CheckedDiv(heat[e], U * In.SurfaceFactor * static_cast<double>(lmtd)));
    }
    Tw = Twc;
  }

  // Heat over temperature difference and surface, in total, for water
  // (entry 1) and for the other components.
  float S = 0, S1 = 0, S2 = 0, heatSum = 0, areq = 0, areqStm = 0, areqVap = 0;
  for (int z = 1; z <= zones; ++z) {
    const float* heat = &zoneHeat(z, 1, slot);
    const float* surface = &zoneSurface(z, 1, slot);
    const float lmtd = zoneLMTD(z, slot);
    for (int i = 0; i < liveCount[z]; ++i) {
      const std::ptrdiff_t e = live[z][i];
      heatSum = F32(static_cast<double>(heatSum) + heat[e]);
      areq = F32(static_cast<double>(areq) + surface[e]);
      float share = 0;
      if (heat[e] != 0) share = F32(CheckedDiv(heat[e], lmtd));
      S = F32(static_cast<double>(S) + share);
      if (e == 0) {
        S1 = F32(static_cast<double>(S1) + share);
        areqStm = F32(static_cast<double>(areqStm) + surface[e]);
      } else {
        S2 = F32(static_cast<double>(S2) + share);
        areqVap = F32(static_cast<double>(areqVap) + surface[e]);
      }
    }
  }
  R.Areq = areq;
  R.AREQSTM = areqStm;
  R.AREQVAP = areqVap;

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
  return F32(platform::LogLogInterp(kRe[i - 1], kF[i - 1], kRe[i], kF[i], Re));
}

}  // namespace design
