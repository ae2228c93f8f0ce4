/*
 * Works the cooling-water side of one round of the surface iteration, writing every result into
 * the shared CondenserWork. WaterTemperatures comes first, since it sets Tp, Tw and the water
 * properties the other routines read. A horizontal unit runs TubeWaterFilm before
 * TubeWaterPressureDrop, which reuses the WaterDe, WaterG, WaterPr and WaterRe the film stored. A
 * vertical unit gets BSP and the nozzle from ShellWaterPassage, which ShellWaterFilm and the
 * baffle count then use.
 */
#include "design/water_side.h"

#include <cmath>

#include "design/condenser_fault.h"
#include "design/design_model.h"
#include "design/tube_side.h"
#include "design/zone_areas.h"
#include "platform/conversion_constants.h"
#include "platform/numbers.h"
#include "properties/water_pipe.h"
#include "platform/common_routines.h"

namespace design {

namespace {

using platform::F32;

using platform::kPi;
constexpr double kCpToLbFtH = 2.42;
constexpr double kWaterDensity = 62.4;  // lb/ft3
constexpr double kTwoG = 64.4;          // ft/s2
// gpm at 1 ft/s in a square inch of free area, inverted: in2 per gpm at 1 ft/s.
constexpr double kInch2PerGpm = 0.32;

double Db(float v) { return static_cast<double>(v); }

float FreeAreaVelocity(const DesignModel& model, const CondenserWork& w, double standard) {
  const float given = model.CondInput(w.Slot, kCondInVerticalVel);
  // A given velocity of 0 or below falls back to the standard one.
  return given > 0 ? given : F32(standard);
}

// RNFA, PCTCUT and BSP of the shell-side water passage at the free-area
// velocity Vf; returns the shell's inside diameter.
double WaterPassage(CondenserWork& w, float Vf) {
  // In2 of free area: 1000 gpm at 3 ft/s gives 1000 × 0.32 / 3 = 106.7 in2.
  w.RNFA = F32(CheckedDiv(Db(w.GPMUSE) * kInch2PerGpm, Vf));
  const double Di = Db(w.ShellPipeOD) - 2.0 * Db(w.ShellWall);
  // Shell inside diameter less the part of the bundle width that the tubes block (bundle diameter
  // × TOD / pitch).
  const float freeWidth = F32(Di - CheckedDiv(Db(w.BundleDiameter) * Db(w.TOD), w.Pitch));
  const double shellArea = platform::kPiShort / 4.0 * Di * Di;
  // Free area as a percentage of the shell's cross-section left over after the tubes.
  w.PCTCUT =
      F32(CheckedDiv(w.RNFA, shellArea - kPi / 4.0 * Db(w.TOD) * Db(w.TOD) * Db(w.TUBES)) * 100.0);
  // The extra quarter inch is added before rounding to the eighth-inch step; the 2 in floor is
  // applied after it.
  float bsp = F32(CheckedDiv(w.RNFA, freeWidth) + 0.25);
  platform::RoundToStep(bsp, 0.125);
  w.BSP = bsp < 2.0f ? 2.0f : bsp;
  return Di;
}

}  // namespace

void WaterTemperatures(CondenserWork& w, const ShellTubeRound& r) {
  w.Tp = F32((Db(w.Tin) + Db(w.Tout)) * 0.5);
  // Iteration 1 has no overall coefficient from a round before, so the wall starts at a fixed 10
  // deg F above the mean water.
  if (r.Iteration == 1) {
    w.Tw = F32(Db(w.Tp) + 10.0);
  } else {
    // The wall sits above Tp by the share Uprev/HT of the gap to TCOND, which is the fraction of
    // the temperature drop taken by the water film.
    w.Tw = F32((Db(w.TCOND) - Db(w.Tp)) * CheckedDiv(w.Uprev, w.HT) + Db(w.Tp));
  }
  // Out of range the properties of the round before stand.
  if (const std::optional<properties::WaterState> water = properties::WaterPropsNoFlag(w.Tp)) {
    w.Cp = water->Cp;
    w.SG = water->SG;
    w.K = water->K;
    w.Visc = water->Visc;
  }
  if (const std::optional<properties::WaterState> wall = properties::WaterPropsNoFlag(w.Tw)) {
    w.SGw = wall->SG;
    w.ViscW = wall->Visc;
  }
}

float ShellWaterPassage(const DesignModel& model, CondenserWork& w, const ShellTubeRound& r) {
  WaterPassage(w, FreeAreaVelocity(model, w, 3.0));

  // While TL is still 0, the required surface including AREQSUB is spread over the surface per
  // foot of all tubes.
  const float baffled =
      w.TL > 0 ? w.TL
               : F32(CheckedDiv(Db(r.RequiredArea) + Db(w.AREQSUB),
                                Db(w.SurfacePerFoot) * Db(w.TUBES)));

  // The water inlet nozzle takes room from the baffled length.
  double velocity = 8.0;
  const Int16 rule = CheckedInt16(model.CondDesignParams(kParamNozzleRule));
  // Under nozzle rules 3 to 5 the velocity falls with density: at SG 1 it is sqrt(1500 / 62.4) =
  // 4.9 ft/s.
  if (rule >= 3 && rule <= 5) velocity = std::sqrt(CheckedDiv(1500.0, kWaterDensity * w.SG));
  const properties::PipeSize nozzle =
      properties::SizePipe(CheckedFinite(Db(w.GPMUSE) / 7.48 / 60.0), w.DIAWI, F32(velocity), 1.5);
  w.DIAWI = nozzle.Nominal;
  w.FPSWI = nozzle.Velocity;

  // Baffled length in inches, less the nozzle OD and 12 in, divided by the spacing plus 0.1875 in,
  // plus one.
  w.BAFFLES = F32(platform::Fix(
      CheckedDiv(Db(baffled) * 12.0 - Db(nozzle.OD) - 12.0, Db(w.BSP) + 0.1875) + 1.0));
  return baffled;
}

void ShellWaterPassageEnlarged(const DesignModel& model, CondenserWork& w) {
  WaterPassage(w, FreeAreaVelocity(model, w, 6.0));
}

void TubeWaterFilm(CondenserWork& w) {
  w.WaterDe = F32(Db(w.TubeID) / 12.0);
  const double De = w.WaterDe;
  // Mass flow in lb/h divided by the flow area of the tubes in one pass (TUBES / PASS).
  w.WaterG = F32(CheckedDiv(CheckedDiv(Db(w.GPMUSE) * 500.0 * Db(w.SG) * Db(w.PASS), w.TUBES),
                            kPi / 4.0 * De * De));
  const double mu = Db(w.Visc) * kCpToLbFtH;
  w.WaterPr = F32(CheckedDiv(Db(w.Cp) * mu, w.K));
  w.WaterRe = F32(CheckedDiv(Db(w.WaterG) * De, mu));

  if (w.TL > 0) w.PrevTubeLength = w.TL;
  // The correlation divides by L, so a tube length of 1 ft or less is replaced by 10 ft.
  if (w.PrevTubeLength <= 1) w.PrevTubeLength = 10;

  const TubeSideWater water{
      w.WaterDe, w.PrevTubeLength, w.WaterPr, w.WaterRe, w.SG, w.SGw, w.Tp, w.Tw,
      w.Tw,      w.Visc,           w.ViscW};
  const float h = TubeSideFilmCoef(water, w.K, 1.0f);
  // Scales the inside film by TubeID / TOD so it is referred to the outside surface.
  w.HT = F32(CheckedDiv(Db(w.TubeID) * CheckedFinite(h), w.TOD));
}

void ShellWaterFilm(CondenserWork& w, const ShellTubeRound& r) {
  const double clearance = Db(w.Pitch) - Db(w.TOD);
  const double Di = Db(w.ShellPipeOD) - 2.0 * Db(w.ShellWall);
  // Clearance × shell ID × spacing / pitch gives in2; dividing by 144 turns it into ft2.
  const double flowArea = CheckedDiv(clearance * Di * Db(w.BSP), Db(w.Pitch) * 144.0);  // ft2
  float Gs = F32(CheckedDiv(Db(w.GPMUSE) * 500.0 * Db(w.SG), flowArea));
  // lb/h ft2 divided by lb/ft3 gives ft/h, and dividing by 3600 gives ft/s.
  w.VEL = F32(CheckedDiv(Gs, Db(w.SG) * kWaterDensity) / 3600.0);

  // Equivalent diameter of the passage between the tubes, ft.
  const double p = w.Pitch;
  const double od = w.TOD;
  double De = 0;
  // Layouts 1 and 3 take a half tube in a 0.5p × 0.86p triangular cell; the others take a whole
  // tube in a p × p square.
  if (w.LayoutCode == 1 || w.LayoutCode == 3) {
    De = CheckedDiv(4.0 * (0.5 * p * 0.86 * p - (kPi / 2.0) * od * od / 4.0), (kPi / 2.0) * od) /
         12.0;
  } else {
    De = CheckedDiv(4.0 * (p * p - kPi * od * od / 4.0), kPi * od) / 12.0;
  }
  const float Def = F32(De);

  const double mu = Db(w.Visc) * kCpToLbFtH;
  float Re = F32(CheckedDiv(Db(Gs) * Db(Def), mu));
  const float Pr = F32(CheckedDiv(Db(w.Cp) * mu, w.K));
  const float phi = F32(CheckedPow(CheckedDiv(w.Visc, w.ViscW), 0.14));
  w.HT = F32(0.36 * CheckedPow(Re, 0.55) * CheckedPow(Pr, 0.3333) * Db(phi) * CheckedDiv(w.K, Def));

  // The pressure drop takes 60 % of the cross-flow.
  Re = F32(Db(Re) * 0.6);
  Gs = F32(Db(Gs) * 0.6);
  // Crossings are the baffle spaces along the baffled length, rounded half to even, plus one.
  const double crossings =
      platform::RoundHalfEven(CheckedDiv(Db(r.BaffledLength) * 12.0, w.BSP)) + 1.0;
  const float f = ShellFrictionFactor(Re);
  w.DELTAP =
      F32(CheckedDiv(Db(f) * Db(Gs) * Db(Gs) * (Di / 12.0) * crossings,
                     3600.0 * 3600.0 * kTwoG * kWaterDensity * Db(w.SG) * Db(Def) * Db(phi)));
}

void TubeWaterPressureDrop(CondenserWork& w) {
  const TubeSideWater water{w.WaterDe, w.TL, w.WaterPr, w.WaterRe, w.SG,   w.SGw,
                            w.Tp,      w.Tw, w.Tw,      w.Visc,    w.ViscW};
  const float friction = CalcTubeSideDP(water, w.WaterG);
  // Multiplying ft2/s2 by this gives the velocity head in psi.
  const double head = Db(w.SG) * kWaterDensity / kTwoG / 144.0;  // psi per ft2/s2
  const double r1 = Db(w.VEL) * Db(w.VEL) * 1.15 * head;
  const double fps2 = Db(w.FPSWI) * Db(w.FPSWI);
  const double r2 = fps2 * head;
  // Nozzle losses grow with the passes: at PASS 2, (5/3) × 0.3 = 0.5 head.
  const double r3 = fps2 * ((2.0 * Db(w.PASS) + 1.0) / 3.0 * 0.3) * head;
  w.DELTAP = F32(CheckedFinite((r1 + Db(CheckedFinite(friction))) * Db(w.PASS) + r2 + r3));
}

}  // namespace design
