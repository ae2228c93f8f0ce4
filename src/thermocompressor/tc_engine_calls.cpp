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
  TCStageModelOutput out;
  out.motive_temp = in.motive_temp;
  out.suction_temp = in.suction_temp;
  const Int16 mode = in.ratio_given ? design::kModelRatioGiven : design::kModelEfficiencyGiven;
  float dh = 0, throat_p = 0, throat_wet = 0, jet_velocity = 0, entropy_eff = 0;
  const float load_velocity = 0;
  design::EjectorStageModel(in.outlet_velocity, in.motive_psig, kUnitPsig, out.motive_temp,
                            in.suction_mmhga, kUnitMmHgA, out.suction_temp, kUnitMmHgA,
                            in.discharge_mmhga, in.given, mode, out.ratio, out.efficiency, dh,
                            out.discharge_temp, throat_p, out.throat_temp, throat_wet,
                            out.throat_volume, out.compression_ratio, load_velocity,
                            jet_velocity, out.mix_velocity, entropy_eff, out.status);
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
