#include "thermocompressor/tc_engine_calls.h"

#include "design/ejector_dimensions.h"
#include "design/ejector_stage.h"
#include "design/stage_model.h"

namespace thermocompressor {

namespace {
constexpr Int16 kUnitPsig = 4;
constexpr Int16 kUnitMmHgA = 2;
}  // namespace

TCStageModelOutput RunTCStageModel(const TCStageModelInput& in) {
  design::EjectorStageModelInput model_in;
  model_in.ExitVelocity = in.outlet_velocity;
  model_in.MotiveP = in.motive_psig;
  model_in.MotiveUnit = kUnitPsig;
  model_in.MotiveT = in.motive_temp;
  model_in.SuctionP = in.suction_mmhga;
  model_in.SuctionUnit = kUnitMmHgA;
  model_in.SuctionT = in.suction_temp;
  model_in.DischargeUnit = kUnitMmHgA;
  model_in.DischargeP = in.discharge_mmhga;
  model_in.Given = in.given;
  model_in.Mode = in.ratio_given ? design::kModelRatioGiven : design::kModelEfficiencyGiven;
  model_in.LoadVelocity = 0;
  const design::EjectorStageModelResult m = design::EjectorStageModel(model_in);
  TCStageModelOutput out;
  out.ratio = m.Ratio;
  out.efficiency = m.Efficiency;
  out.discharge_temp = m.DischargeT;
  out.throat_temp = m.ThroatT;
  out.throat_volume = m.ThroatV;
  out.mix_velocity = m.MixVelocity;
  out.compression_ratio = m.PressureRatio;
  out.motive_temp = m.MotiveT;
  out.suction_temp = m.SuctionT;
  out.status = m.Status;
  out.steam = m.Steam;
  return out;
}

float TCNozzleCorrection(float dia) { return design::NozzleCorrection(dia); }

float TCSizeFromDia(float dia) {
  float size = 0;
  design::SizeFromDia(dia, size);
  return size;
}

TCOutline TCEjectorDimensions(float size, float throat_dia, float second_dia, float suction_size,
                              float discharge_size, float motive_size) {
  design::EjectorDimensionsInput in;
  in.StageNo = 1;
  in.Size = size;
  in.Dt = throat_dia;
  in.Dm = second_dia;
  in.SuctionSize = suction_size;
  in.DischargeSize = discharge_size;
  in.MotiveSize = motive_size;
  const design::EjectorOutline o = design::EjectorDimensionsOf(in);
  return TCOutline{o.A, o.B, o.C};
}

}  // namespace thermocompressor
