/*
 * Computes a horizontal condenser's vapour free area, baffle spacing and cut percentage from a
 * slot's leaving gas. It sums the moles of the leaving loads and turns them into a volume flow
 * through the ideal gas law at the outlet pressure and condensing temperature. It divides that
 * flow by the nozzle design velocity and compares the resulting area with the shell's free width
 * and cross-section, rounding to float after each step.
 */
#include "design/baffle_spacing.h"

#include "design/barometric.h"
#include "design/condenser_fault.h"
#include "design/design_model.h"
#include "platform/conversion_constants.h"

namespace design {

namespace {

using platform::F32;

constexpr double kPi = platform::kPiShort;
using platform::kMmHgPerPsi;
constexpr double kRankine = platform::kRankineOffset;
using platform::kGasConstant;
constexpr float kTraceLoad = 0.0001f;

double Db(float v) { return static_cast<double>(v); }

}  // namespace

BaffleSpacingResult BaffleSpacing(const DesignModel& model, const BaffleSpacingInput& In) {
  const float ShellPipeOD = In.ShellPipeOD, ShellWall = In.ShellWall,
              BundleDiameter = In.BundleDiameter, TubeLimit = In.TubeLimit, TOD = In.TOD,
              Pitch = In.Pitch;
  const int slot = CheckedIndex(In.Slot, 1, 3);
  BaffleSpacingResult r;

  float moles = 0;
  for (int i = 1; i <= kMaxComponents; ++i) {
    const float load = model.CondComp(slot, 2, i);
    // The running total is rounded to 32 bits after each addition; each load is divided by the
    // kCompMW column of CompTable.
    if (load > kTraceLoad) moles = F32(Db(moles) + CheckedDiv(load, model.CompTable(i, kCompMW)));
  }

  const float P = model.CondRes(slot, kCondOutletPressure);
  // Dividing by kMmHgPerPsi turns mmHgA into psia for the gas constant, and the division by 3600
  // turns the hourly flow into a per-second one.
  double volume =
      CheckedDiv(Db(moles) * kGasConstant * (Db(model.CondRes(slot, kCondTemp)) + kRankine),
                 Db(P) / kMmHgPerPsi) /
      3600.0;
  if (In.ShellFlowCode == 2) volume /= 2.0;
  const float V = F32(volume);

  // Flow over velocity gives square feet, and the 144 turns it into square inches.
  r.RNFA = F32(CheckedDiv(V, VaporNozzleVelocity(P)) * 144.0);

  const double Di = Db(ShellPipeOD) - 2.0 * Db(ShellWall);
  // TOD x BundleDiameter / Pitch is the tube metal in one row across the bundle.
  const float freeWidth = F32(Di - CheckedDiv(Db(TOD) * Db(BundleDiameter), Pitch));
  const float freeSection =
      F32(kPi * Di * Di / 4.0 - kPi * Db(TOD) * Db(TOD) / 4.0 * Db(TubeLimit));

  r.PCTCUT = F32(CheckedDiv(r.RNFA, freeSection) * 100.0);
  r.BSP = F32(CheckedDiv(r.RNFA, freeWidth));
  return r;
}

}  // namespace design
