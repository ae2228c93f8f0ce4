/*
 * Post-processes each stage of the design in model: connection sizes and velocities, the stage
 * model's needed efficiency and throat, the design-curve ratio and efficiency, and the vent and
 * precondenser inlet nozzles. Every function reads and writes the per-stage table StageRes and ORs
 * each steam look-up status into model.SteamLookups. CalcEfficiencies and StagePerformance read
 * kStageDischargeVel as the diffuser exit velocity, so CalcVelocities must run before them. Pump
 * stages get only connection sizes; ejector stages get everything.
 */
#include "design/stage_performance.h"

#include <cmath>

#include "design/design_model.h"
#include "design/ejector_stage.h"
#include "design/lookup_messages.h"
#include "design/lrvp_catalog.h"
#include "design/stage_model.h"
#include "platform/conversion_constants.h"
#include "properties/design_curves.h"
#include "properties/program_constants.h"
#include "properties/steam_states.h"
#include "properties/water_pipe.h"
#include "platform/common_routines.h"

namespace design {

namespace {

using platform::F32;

// Loads at or below this are left out of the moles and mass sums.
constexpr double kTraceLoad = 0.0001;  // lb/h
using platform::kMmHgPerPsi;
using platform::kRankineOffset;
using platform::kGasConstant;
// Molecular weight used for the motive steam's moles and for scaling saturated-steam volume to
// other gases.
constexpr double kWaterMW = 18;

// Efficiency shown for a stage whose model fails (9.9E+10 as a 32-bit float).
constexpr float kFailedEfficiency = 9.9e10f;

// Moles (lbmol/h) and mass (lb/h) of the components whose load is above the
// trace limit.
template <typename LoadAt>
void MolesAndMass(const DesignModel& model, LoadAt load_at, float& moles, float& mass) {
  // Both outputs are reset, so they stay 0 when no component is above the trace limit.
  moles = 0;
  mass = 0;
  for (int i = 1; i <= model.NumComponents; ++i) {
    const float load = load_at(i);
    // The negated test also skips a load that is not a number.
    if (!(load > kTraceLoad)) continue;
    moles = F32(moles + static_cast<double>(load) / model.CompTable(i, kCompMW));
    mass = F32(static_cast<double>(mass) + load);
  }
}

// Volume flow (ft3/h) of `moles` lbmol/h at temperature t (deg F) and
// pressure p (mmHgA).
float GasVolume(double t, double moles, double p) {
  // Ideal gas V = nRT/P: t goes to Rankine and p from mmHgA to psia before dividing.
  return F32((t + kRankineOffset) * moles * kGasConstant / (p / kMmHgPerPsi));
}

// Allowed velocity (ft/s) in a connection: the velocity head `fraction` of
// the absolute pressure p (mmHgA) of gas of specific volume v (ft3/lb).
float MaxVelocity(double p, double fraction, double v) {
  // The allowed head in ft is the pressure fraction in psi, times 144 (lb/ft2), times v; the
  // velocity is sqrt(2 g h) with 2 g = 64.4. Example: a 10 ft head gives sqrt(644) = 25.4 ft/s.
  const float head = F32(p * fraction / kMmHgPerPsi * 144.0 * v);
  return F32(std::sqrt(64.4 * head));
}

// Specific volume (ft3/lb) of the stage gas at p (mmHgA) and t (deg F):
// saturated steam at p scaled by molecular weight and temperature. The steam
// look-up goes into the run's status.
float GasSpecificVolume(DesignModel& model, float p, double mw, double t,
                        platform::RunReporter& messages) {
  // Saturated steam at p (temperature 0); its volume is scaled by 18 / mw and by the ratio of
  // absolute temperatures, so a gas of mw 36 at the saturation temperature gets half the steam
  // volume.
  const properties::SteamState sat = Reported(messages, properties::SteamPropsPT(p, 0.0f));
  model.SteamLookups |= sat;
  return F32(sat.v * (kWaterMW / mw) * (t + kRankineOffset) / (sat.T + kRankineOffset));
}

// Stage 1 is treated as the pump when LRVPLastStage is 1; it has no motive steam or ejector model.
bool IsPumpStage(const DesignModel& model, int s) { return s == 1 && model.LRVPLastStage == 1; }

bool HasPressures(const DesignModel& model, int s) {
  return model.StageRes(s, kStageSuctionPressure) > 0 &&
         model.StageRes(s, kStageDischargePressure) > 0;
}

}  // namespace

// Size and each table row's column 1 are matched after truncating their tenths, so 2.45 matches a
// row holding 2.4. Columns 3 and 4 give the suction and discharge sizes; with no match among the
// 32 rows both stay at their defaults.
ConnectionSizes LookupConnectionSizes(const float& Size) {
  const double wanted = std::trunc(static_cast<double>(Size) * 10.0);
  const auto& table = properties::ConnectionSizeTable;
  for (int i = 1; i <= 32; ++i) {
    if (std::trunc(static_cast<double>(table(i, 1)) * 10.0) == wanted)
      return {table(i, 3), table(i, 4)};
  }
  return {};
}

// Stages are walked from last to first. A stage with no positive suction pressure is skipped
// entirely, as is an ejector whose ML times 100 converts to 0 or below.
void CalcVelocities(DesignModel& model, const Int16& NStages, platform::RunReporter& messages) {
  const int nstages = NStages;
  for (int s = nstages; s >= 1; --s) {
    // Gas entering the stage, and leaving it with the motive steam.
    float moles_in = 0, mass_in = 0;
    MolesAndMass(model, [&model, s](int i) { return model.StageComp(s, i); }, moles_in, mass_in);
    const float motive = model.StageRes(s, kStageMotiveFlow);
    // The motive steam joins the leaving gas as water: its lb/h divided by 18 adds to the moles.
    const float moles_out = F32(moles_in + motive / kWaterMW);
    const float mass_out = F32(static_cast<double>(mass_in) + motive);

    const float p1 = model.StageRes(s, kStageSuctionPressure);
    if (!(p1 > 0)) continue;
    const float t_in = model.StageRes(s, kStageSuctionTemp);
    const float t_out = model.StageRes(s, kStageDischargeTemp);
    const float p2 = model.StageRes(s, kStageDischargePressure);

    // Molecular weight of the entering gas, from its mass and moles.
    const float mw_in = F32(static_cast<double>(mass_in) / moles_in);
    const float v_in = GasSpecificVolume(model, p1, mw_in, t_in, messages);

    const bool pump = IsPumpStage(model, s);
    float suction_size = 0, discharge_size = 0;
    float vmax1 = 0, vmax2 = 0;
    if (pump) {
      const float size =
          GetLRVPConnSize(platform::ToInt16(model.StageRes(1, kStageSize))).value_or(0.0f);
      suction_size = size;
      discharge_size = size;
    } else {
      if (platform::ToInt16(model.StageRes(s, kStageML) * 100.0) <= 0) continue;
      const float ml = model.StageRes(s, kStageML);
      float fs = 0, fd = 0;
      // Interpolates on ML in column 1 of the velocity-head table; column 2 gives the suction
      // fraction, column 3 (below) the discharge fraction.
      platform::TableInterp(properties::VelocityHeadTable, 14, 3, ml, 1, 2, fs, 0);
      vmax1 = MaxVelocity(p1, fs, v_in);
      const float mw_out = F32(static_cast<double>(mass_out) / moles_out);
      const float v_out = GasSpecificVolume(model, p2, mw_out, t_out, messages);
      platform::TableInterp(properties::VelocityHeadTable, 14, 3, ml, 1, 3, fd, 0);
      vmax2 = MaxVelocity(p2, fd, v_out);
    }

    const float q_in = GasVolume(t_in, moles_in, p1);
    const float q_out = GasVolume(t_out, moles_out, p2);

    // Connections: an ejector takes the standard sizes of its size number
    // (only the velocity is computed, which may then exceed the maximum);
    // a size outside the table is chosen for the maximum velocity.
    double flow_in = q_in / 3600.0;
    double flow_out = q_out / 3600.0;
    // The pump's connections are sized for a fixed 50 ft/s, on flows scaled by the pump's capacity
    // factor.
    if (pump) {
      vmax1 = 50;
      vmax2 = 50;
      flow_in *= model.LRVPCapacityFactor;
      flow_out *= model.LRVPCapacityFactor;
    } else {
      const ConnectionSizes sizes = LookupConnectionSizes(model.StageRes(s, kStageSize));
      suction_size = sizes.SuctionSize;
      discharge_size = sizes.DischargeSize;
    }
    const properties::PipeSize suction = properties::SizePipe(flow_in, suction_size, vmax1, 1.5);
    const properties::PipeSize discharge = properties::SizePipe(flow_out, discharge_size, vmax2, 1.5);
    model.StageRes(s, kStageSuctionConn) = suction.Nominal;
    model.StageRes(s, kStageSuctionVel) = suction.Velocity;
    model.StageRes(s, kStageDischargeConn) = discharge.Nominal;
    model.StageRes(s, kStageDischargeVel) = discharge.Velocity;
    model.StageRes(s, kStageMaxSuctionVel) = vmax1;
    model.StageRes(s, kStageMaxDischargeVel) = vmax2;

    // A pump stage has no motive steam connection.
    if (pump) continue;

    // Motive steam connection, for 120 ft/s.
    const float pm = F32((model.MotivePressure + 14.696) * kMmHgPerPsi);
    const properties::SteamState steam = Reported(messages, properties::SteamPropsPT(pm, model.MotiveTemp));
    model.SteamLookups |= steam;
    const float vm = steam.v;
    // lb/h times ft3/lb over 3600 gives ft3/s for the 120 ft/s sizing.
    const properties::PipeSize motive_pipe = properties::SizePipe(
        model.StageRes(s, kStageMotiveFlow) * static_cast<double>(vm) / 3600.0, 0.0, 120.0, 0.25);
    model.StageRes(s, kStageMotiveConn) = motive_pipe.Nominal;
    model.StageRes(s, kStageMotiveVel) = motive_pipe.Velocity;
  }
}

// Runs the stage model in ratio-given mode with the stage's ML as the ratio and the discharge
// connection velocity from CalcVelocities as the exit velocity; a model that reports a nonzero
// status shows kFailedEfficiency.
void CalcEfficiencies(DesignModel& model, const Int16& NStages, platform::RunReporter& messages) {
  const int nstages = NStages;
  for (int s = 1; s <= nstages; ++s) {
    if (IsPumpStage(model, s) || !HasPressures(model, s)) continue;
    EjectorStageModelInput in;
    in.ExitVelocity = model.StageRes(s, kStageDischargeVel);
    in.MotiveP = model.MotivePressure;
    in.MotiveT = model.MotiveTemp;
    in.SuctionP = model.StageRes(s, kStageSuctionPressure);
    in.DischargeP = model.StageRes(s, kStageDischargePressure);
    in.Given = model.StageRes(s, kStageML);
    in.Mode = kModelRatioGiven;
    const EjectorStageModelResult m = EjectorStageModel(in, messages);
    model.SteamLookups |= m.Steam;
    const float e = m.Status != 0 ? kFailedEfficiency : m.Efficiency;
    model.StageRes(s, kStageEfficiency) = e;

    // Throat diameter for the equivalent load plus the motive steam at the
    // throat state.
    model.StageRes(s, kStageModelThroat) =
        SizeThroat(static_cast<double>(model.StageRes(s, kStageEquivLoad)) + model.StageRes(s, kStageMotiveFlow),
                   m.ThroatT, m.ThroatV, m.MixVelocity, ThroatFigures::kHeld32)
            .Dia;
  }
}

// For each ejector stage: the design curve gives an efficiency k from the suction pressure and the
// pressure ratio; the model searches the ratio reaching k with 100 psig saturated motive steam;
// that ratio, scaled by the motive factor and the nozzle correction, becomes the curve ML, and a
// ratio-given run at the design motive steam gives the efficiency it needs.
void StagePerformance(DesignModel& model, const Int16& NStages, platform::RunReporter& messages) {
  const int nstages = NStages;
  for (int s = 1; s <= nstages; ++s) {
    if (IsPumpStage(model, s) || !HasPressures(model, s)) continue;
    const float p1 = model.StageRes(s, kStageSuctionPressure);
    const float p2 = model.StageRes(s, kStageDischargePressure);
    const float exit_velocity = model.StageRes(s, kStageDischargeVel);
    const MotiveFactorResult motive = MotiveFactor(p2, model.MotivePressure, messages);
    const float f = motive.Factor;
    model.SteamLookups |= motive.Steam;
    const float r = F32(static_cast<double>(p2) / p1);
    const float k = properties::CurveFitByPressure(p1, r).Y;

    // Ratio at the design-curve efficiency for the reference motive steam.
    EjectorStageModelInput in;
    in.ExitVelocity = exit_velocity;
    // MotiveT stays 0 here, so the reference motive steam is saturated.
    in.MotiveP = 100.0f;
    in.SuctionP = p1;
    in.DischargeP = p2;
    in.Given = k;
    in.Mode = kModelEfficiencyGiven;
    const EjectorStageModelResult reference = EjectorStageModel(in, messages);
    model.SteamLookups |= reference.Steam;
    const float w = reference.Ratio;

    const float ml =
        F32(static_cast<double>(f) * w * NozzleCorrection(model.StageRes(s, kStageThroat)));

    // Efficiency the stage needs at that ratio with the design motive steam.
    in.MotiveP = model.MotivePressure;
    in.MotiveT = model.MotiveTemp;
    in.Given = ml;
    in.Mode = kModelRatioGiven;
    const EjectorStageModelResult m = EjectorStageModel(in, messages);
    model.SteamLookups |= m.Steam;
    const float e2 = m.Efficiency;
    model.StageRes(s, kStageCurveEfficiency) = e2;
    model.StageRes(s, kStageCurveML) = ml;
  }
}

// With 2 stages and condenser 3 present, or 1 stage and condenser 2 present, that condenser's
// inlet loads at its inlet pressure and temperature T size the precondenser inlet; otherwise
// PrecondInletSize keeps its default.
VentNozzleSizes VentNozzleFlows(const DesignModel& model, const float& T, const Int16& NStages) {
  const float t = T;
  const int nstages = NStages;
  VentNozzleSizes sizes;

  int slot = 0;
  if (nstages == 2 && model.CondPresent3 != 0)
    slot = 3;
  else if (nstages == 1 && model.CondPresent2 != 0)
    slot = 2;

  if (slot != 0) {
    float moles = 0, mass = 0;
    MolesAndMass(model, [&model, slot](int i) { return model.CondComp(slot, 1, i); }, moles, mass);
    const float p = model.CondRes(slot, kCondInletPressure);
    const float q = GasVolume(t, moles, p);
    const float mw = F32(static_cast<double>(mass) / moles);
    const float vd = properties::DesignVaporVelocity(p, t, mw);
    sizes.PrecondInletSize = properties::SizePipe(q / 3600.0, 0.0, vd, 1.5).Nominal;
  }

  // The vent is sized on condenser 1's outlet loads at its outlet pressure and CondTemp1, at 75 %
  // of the design vapour velocity.
  if (model.CondPresent1 != 0) {
    float moles = 0, mass = 0;
    MolesAndMass(model, [&model](int i) { return model.CondComp(1, 2, i); }, moles, mass);
    const float p = model.CondRes(1, kCondOutletPressure);
    const float tc = model.CondTemp1;
    const float q = GasVolume(tc, moles, p);
    const float mw = F32(static_cast<double>(mass) / moles);
    const float vd = F32(properties::DesignVaporVelocity(p, tc, mw) * 0.75);
    sizes.VentSize = properties::SizePipe(q / 3600.0, 0.0, vd, 1.5).Nominal;
  }
  return sizes;
}

}  // namespace design
