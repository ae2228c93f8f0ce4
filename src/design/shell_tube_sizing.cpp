#include "design/shell_tube_sizing.h"

#include <cmath>

#include "design/baffle_spacing.h"
#include "design/condenser_fault.h"
#include "design/design_model.h"
#include "design/shell_tube_geometry.h"
#include "design/water_side.h"
#include "design/zone_areas.h"
#include "platform/conversion_constants.h"
#include "properties/design_curves.h"
#include "properties/water_pipe.h"
#include "platform/common_routines.h"

namespace design {

namespace {

// The baffle spacing of the shell in w, written into w's results.
void SpaceBaffles(const DesignModel& model, CondenserWork& w) {
  const BaffleSpacingResult r =
      BaffleSpacing(model, {w.Slot, w.ShellPipeOD, w.ShellWall, w.BundleDiameter, w.TubeLimit,
                            w.TOD, w.Pitch, w.ShellFlowCode});
  w.PCTCUT = r.PCTCUT;
  w.BSP = r.BSP;
  w.RNFA = r.RNFA;
}

using platform::F32;

using platform::kMmHgPerPsi;
using platform::kPi;
// Subcooling coefficient of the condensate in the tubes of a vertical unit.
constexpr double kSubcoolingU = 50;
constexpr int kMaxPasses = 16;

double Db(float v) { return static_cast<double>(v); }

// Whole counts, halves to even, without a 16-bit limit.
double Whole(float v) { return platform::RoundHalfEven(CheckedFinite(v)); }

// An iteration that does not settle: past the largest shell it ends and the
// size limit follows; otherwise the slot fails through the error trap.
void StopUnsettled(const CondenserWork& w) {
  if (w.OD > kLargestShell) return;
  RaiseCondenserFault(kFaultOverflow);
}

// Vapour areas of a horizontal unit: DOME at the inlet for the entering
// vapour at the design dome velocity, DOMEOUT at the outlet for the vapour
// leaving (at least half the outlet connection) and the condensate.
void VapourDomes(CondenserWork& w) {
  w.DOME = F32(CheckedDiv((Db(w.Win) + Db(w.PPH_NC) + Db(w.PPH_CVIN)) * platform::kGasConstant *
                              (Db(w.T1) + platform::kRankineOffset) * Db(w.VIF),
                          (Db(w.MWin) * 25.0 * Db(w.Pin) / kMmHgPerPsi) * Db(w.DOMEVMAX)));

  const float Vout = properties::DesignVaporVelocity(w.Pout, w.Tsat, w.MWout);
  w.DOMEOUT = F32(CheckedDiv((Db(w.Wout) + Db(w.PPH_NC) + Db(w.PPH_CVOUT)) * platform::kGasConstant *
                                 (Db(w.Tsat) + platform::kRankineOffset) * Db(w.VIF),
                             (Db(w.MWout) * 25.0 * Db(w.Pout) / kMmHgPerPsi) * Db(Vout)));

  const properties::PipeSize outlet = properties::StandardPipe(0.0, w.DIAVO);
  const double inside = Db(outlet.OD) - 2.0 * Db(outlet.Wall);
  const float halfOutlet = F32(kPi / 4.0 * inside * inside * 0.5);
  if (w.DOMEOUT < halfOutlet) w.DOMEOUT = halfOutlet;

  // The condensate at 18 in/s.
  const double condensate = CheckedDiv(w.Lc, Db(w.SG) * 500.0) / 7.48 / 60.0 / 18.0 * 1728.0;
  w.DOMEOUT = F32(Db(w.DOMEOUT) + condensate + 18.0);
  if (Whole(F32(Db(w.VIF) * 10.0)) >= 8) w.DOMEOUT = 0;
}

// The surface iteration of one design.
class SurfaceIteration {
 public:
  SurfaceIteration(DesignModel& model, platform::RunReporter& messages, CondenserWork& w)
      : model_(model), messages_(messages), w_(w), slot_(w.Slot) {}

  void Iterate() {
    // Tubes that carry the entering vapour of a vertical unit at the slot
    // velocity.
    vapourTubes_ = F32(CheckedDiv(CheckedDiv(w_.ACFSin, Db(w_.TubeFlowArea) / 144.0), w_.VELSLOT));
    platform::RoundUpToStep(vapourTubes_, 2.0);

    if (w_.Vertical) {
      w_.DOME = 0;
      w_.DOMEOUT = 0;
    } else {
      VapourDomes(w_);
    }

    const float givenPasses = model_.CondInput(slot_, kCondInPasses);
    w_.PASS = (w_.Vertical || givenPasses < 1) ? 1.0f : givenPasses;

    // One round of the outer loop per number of passes.
    while (!PassesRound()) {
    }
  }

 private:
  // The rounds for one number of passes; true when the iteration ends,
  // false when a pass was added.
  bool PassesRound() {
    round_ = ShellTubeRound{};
    w_.PrevTubeLength = 0;
    givenShell_ = 0;
    w_.TUBES = 0;
    w_.TL = 0;
    w_.VEL = 5;
    const PassLanesResult lanes = PassLanes(w_.PASS, w_.ConstructionCode);
    w_.PASS = lanes.Passes;
    lanesA_ = lanes.LanesA;
    lanesB_ = lanes.LanesB;

    for (int rounds = 1;; ++rounds) {
      if (rounds > kMaxSurfaceRounds) {
        StopUnsettled(w_);
        return true;
      }
      StartingTubes();
      ++round_.Iteration;
      WaterTemperatures(w_, round_);
      const bool lengthSettled = SurfaceForTubes();
      Coefficients();
      if (!lengthSettled) return true;
      if (round_.Iteration < 3) continue;

      w_.TubeLimit = EvenTubeLimit(w_.TubeLimit);
      if (w_.Vertical) {
        if (Whole(w_.TUBES) > Whole(w_.TubeLimit)) {
          w_.TUBES = w_.TubeLimit;
          continue;
        }
        if (model_.CondInput(slot_, kCondInShellFixed) > 0) return true;
        if (Whole(w_.TUBES) < w_.TubeLimit) {
          w_.TUBES = w_.TubeLimit;
          continue;
        }
      } else if (AddPass()) {
        return false;
      }

      const float required = F32(Db(round_.RequiredArea) + Db(w_.AREQSUB));
      const SurfaceDecision decision =
          SurfaceSettled(w_.Vertical, required, w_.AREA, w_.TUBES, w_.PASS,
                         model_.CondInput(slot_, kCondInShellFixed) > 0,
                         model_.CondInput(slot_, kCondInVerticalVel) > 0);
      w_.TUBES = decision.Tubes;
      if (decision.Settled) return true;
    }
  }

  // The tube count of a new start, and the velocities.
  void StartingTubes() {
    if (w_.Vertical) {
      if (Whole(w_.TUBES) <= 0) w_.TUBES = TubesForPasses(vapourTubes_, 1);
      w_.VTUBES = F32(CheckedDiv(w_.ACFSin, Db(w_.TubeFlowArea) * Db(w_.TUBES) / 144.0));
    } else {
      if (Whole(w_.TUBES) <= 0) {
        const float tubes =
            F32(CheckedDiv(Db(w_.GPMUSE) * Db(w_.PASS), Db(w_.GpmPerTube) * Db(w_.VEL)));
        w_.TUBES = TubesForPasses(tubes, w_.PASS);
      }
      w_.VEL = F32(CheckedDiv(Db(w_.GPMUSE) * Db(w_.PASS), Db(w_.GpmPerTube) * Db(w_.TUBES)));
      w_.VTUBES = 0;
    }
  }

  // Shell, water side, zones and tube length, repeated while
  // the tube length changes by more than 1 ft. False when the tube length
  // did not settle and the iteration stops at the size limit.
  bool SurfaceForTubes() {
    for (int rounds = 1;; ++rounds) {
      if (rounds > kMaxLengthRounds) {
        StopUnsettled(w_);
        return false;
      }
      ShellTubeGeometryInput shell;
      shell.RequiredTubes = w_.TUBES;
      shell.Pitch = w_.Pitch;
      shell.LayoutCode = w_.LayoutCode;
      shell.TOD = w_.TOD;
      shell.Passes = w_.PASS;
      shell.LanesA = lanesA_;
      shell.LanesB = lanesB_;
      shell.ConstructionCode = w_.ConstructionCode;
      shell.DOME = w_.DOME;
      shell.DOMEOUT = w_.DOMEOUT;
      shell.GivenShell = givenShell_;
      const ShellTubeGeometryResult chosen = ShellTubeGeometry(shell);
      w_.DOMECALC = chosen.DOMECALC;
      givenShell_ = chosen.GivenShell;
      w_.OD = chosen.OD;
      w_.BundleDiameter = chosen.OTL;
      w_.ShellPipeOD = chosen.ShellPipeOD;
      w_.ShellWall = chosen.ShellWall;
      w_.TubeLimit = chosen.TubeLimit;

      if (w_.Vertical) {
        round_.BaffledLength = ShellWaterPassage(model_, w_, round_);
        ShellWaterFilm(w_, round_);
      } else {
        if (w_.ShellFlowCode != 1) {
          SpaceBaffles(model_, w_);
        }
        TubeWaterFilm(w_);
      }

      ZoneAreasInput zones;
      zones.Greq = w_.Greq;
      zones.Tout = w_.Tout;
      zones.HT = w_.HT;
      zones.FF = w_.FF;
      zones.WALL_RESIST = w_.WALL_RESIST;
      zones.QTOTAL = w_.Q_TOTAL;
      zones.QSTEAM = w_.QSTEAM;
      zones.VerticalCondenser = w_.Vertical ? 1 : 0;
      zones.Slot = w_.Slot;
      zones.Cp = w_.Cp;
      zones.SG = w_.SG;
      zones.SurfaceFactor = w_.SurfaceFactor;
      // The whole condenser's overall coefficient is not used here: the
      // coefficients of the installed surface follow once its length is set.
      const ZoneAreasResult areas = ZoneAreas(model_, zones);
      w_.HSTM = areas.HSTM;
      w_.HVAP = areas.HVAP;
      w_.WLMTD = areas.WLMTD;
      w_.WLMTDSTM = areas.WLMTDSTM;
      w_.WLMTDVAP = areas.WLMTDVAP;
      w_.USTM = areas.USTM;
      w_.UVAP = areas.UVAP;
      round_.RequiredArea = areas.Areq;
      w_.AREQSTM = areas.AREQSTM;
      w_.AREQVAP = areas.AREQVAP;
      w_.PCTQ = areas.PCTQ;
      if (w_.PCTQ < 0.99f || w_.PCTQ > 1.01f) {
        messages_.ShowOnce("**** POSSIBLE ERROR ---> %QSUM");
      }

      Subcooling();

      const bool computeLength =
          w_.Vertical ? !(model_.CondInput(slot_, kCondInLengthFixed) > 0) : !(w_.TL > 0);
      if (!computeLength) {
        w_.AREA = InstalledArea();
        return true;
      }
      float length = F32(CheckedDiv(Db(round_.RequiredArea) + Db(w_.AREQSUB),
                                    Db(w_.SurfacePerFoot) * Db(w_.TUBES)));
      platform::RoundUpToStep(length, 2.0);
      w_.TL = length;
      w_.AREA = InstalledArea();
      const bool changed = std::fabs(Db(w_.TL) - Db(w_.PrevTubeLength)) > 1.0;
      w_.PrevTubeLength = w_.TL;
      if (!changed) return true;
    }
  }

  float InstalledArea() const { return F32(Db(w_.TL) * Db(w_.TUBES) * Db(w_.SurfacePerFoot)); }

  // The condensate of a vertical unit is subcooled in the tubes,
  // against the entering water.
  void Subcooling() {
    lmtdSub_ = 0;
    w_.AREQSUB = 0;
    if (!w_.Vertical) return;
    const float Ts =
        F32(CheckedDiv(w_.QSUB, Db(w_.Q_TOTAL) + Db(w_.QSUB)) * (Db(w_.Tout) - Db(w_.Tin)) +
            Db(w_.Tin));
    const float d1 = F32(Db(w_.TCOND) - Db(Ts));
    const float d2 = F32(Db(w_.Tsat) - Db(w_.Tin));
    if (std::fabs(Db(d1) - Db(d2)) < 0.001) {
      lmtdSub_ = d1;
    } else {
      lmtdSub_ = F32(CheckedDiv(Db(d1) - Db(d2), CheckedLog(CheckedDiv(d1, d2))));
    }
    w_.AREQSUB = F32(CheckedDiv(w_.QSUB, Db(lmtdSub_) * kSubcoolingU));
  }

  // The coefficients of the installed surface.
  void Coefficients() {
    const double sf = w_.SurfaceFactor;
    w_.UD = F32(CheckedDiv(w_.QUSE, Db(w_.WLMTD) * Db(w_.AREA)));
    const float Ureq =
        F32(CheckedDiv(CheckedDiv(w_.Q_TOTAL, Db(w_.WLMTD) * Db(round_.RequiredArea)), sf));
    const float Uact =
        F32(CheckedDiv(CheckedDiv(w_.Q_TOTAL, (Db(w_.AREA) - Db(w_.AREQSUB)) * Db(w_.WLMTD)), sf));
    w_.FFACT = F32(CheckedDiv(1.0, Uact) - CheckedDiv(1.0, Ureq) + Db(w_.FF));
    if (w_.Vertical) {
      // The weighted temperature difference takes in the subcooling.
      w_.WLMTD = F32(CheckedDiv(Db(w_.Q_TOTAL) + Db(w_.QSUB),
                                CheckedDiv(w_.Q_TOTAL, w_.WLMTD) + CheckedDiv(w_.QSUB, lmtdSub_)));
      w_.UD = F32(CheckedDiv(w_.QUSE, Db(w_.WLMTD) * Db(w_.AREA)));
    }
    w_.Uprev = Ureq;
  }

  // A horizontal unit whose passes are free takes one more while
  // the surface falls short or (with a free tube length) the tubes in ft
  // are longer than the shell in inches. True when a pass was added.
  bool AddPass() {
    if (Whole(model_.CondInput(slot_, kCondInPasses)) > 0) return false;
    const bool lengthFree = Whole(model_.CondInput(slot_, kCondInLengthFixed)) <= 0;
    const bool more = w_.AREA < round_.RequiredArea || (lengthFree && w_.TL > w_.OD);
    if (!more || Whole(w_.PASS) >= kMaxPasses) return false;
    w_.PASS = F32(Db(w_.PASS) + 1.0);
    return true;
  }

  DesignModel& model_;
  platform::RunReporter& messages_;
  CondenserWork& w_;
  const int slot_;
  ShellTubeRound round_;
  float vapourTubes_ = 0;
  float lanesA_ = 0, lanesB_ = 0;
  float givenShell_ = 0;
  float lmtdSub_ = 0;
};

}  // namespace

float TubesForPasses(float Tubes, float Passes) {
  platform::RoundUpToStep(Tubes, 2.0 * Db(Passes));
  return Tubes;
}

float EvenTubeLimit(float Limit) {
  float even = Limit;
  platform::RoundToStep(even, 2.0);
  if (even > Limit) even = F32(Db(even) - 2.0);
  return even;
}

SurfaceDecision SurfaceSettled(bool Vertical, float Required, float AREA, float Tubes, float Passes,
                               bool ShellFixed, bool VelocityGiven) {
  const SurfaceDecision settled{true, Tubes};
  const float R = F32(std::fabs(CheckedDiv(AREA, Required)));
  if (Vertical) {
    if (R >= 0.99f) return settled;
  } else if ((R >= 0.99f && R <= 1.01f) || ShellFixed || VelocityGiven) {
    return settled;
  }
  const float dN = F32(CheckedDiv(Required, AREA) * Db(Tubes) - Db(Tubes));
  if (dN < 0 && std::fabs(dN) < 2.0f * Passes) return settled;
  if (Db(Tubes) + Db(dN) < 6.0) return settled;
  return {false, TubesForPasses(F32(Db(Tubes) + Db(dN)), Passes)};
}

void ShellTubeSurface(DesignModel& model, platform::RunReporter& messages, CondenserWork& w) {
  SurfaceIteration(model, messages, w).Iterate();
}

void ShellTubeWaterDrop(CondenserWork& w) { TubeWaterPressureDrop(w); }

void ShellTubeFinish(const DesignModel& model, CondenserWork& w) {
  // A larger shell for the passage while it takes more than 35 % of the
  // shell's free cross-section; 22 in shells are not used.
  while (w.PCTCUT > 35) {
    if (w.OD >= kEnlargementStop) break;
    w.OD = F32(Db(w.OD) + 2.0);
    if (w.OD == 22) w.OD = 24;
    const properties::PipeSize shell = properties::StandardPipe(0.0, w.OD);
    w.OD = shell.Nominal;
    w.ShellPipeOD = shell.OD;
    w.ShellWall = shell.Wall;
    if (w.Vertical) {
      ShellWaterPassageEnlarged(model, w);
    } else {
      SpaceBaffles(model, w);
    }
  }

  // Beyond the largest shell: size 0, and the run's size notes name the
  // condenser.
  if (w.OD > kLargestShell) {
    w.OD = 0;
    w.SizeLimit = true;
  }
}

}  // namespace design
