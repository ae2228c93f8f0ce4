/*
 * Thin adapters from thermo-compressor values to the design engine's ejector routines. Each call
 * packs its arguments into the engine's form and copies back only the fields used here.
 */
#include "thermocompressor/tc_engine_calls.h"

#include "design/ejector_dimensions.h"
#include "design/ejector_stage.h"

namespace thermocompressor {

TCThroat TCThroatSize(float w, float throat_temp, float throat_volume, float mix_velocity) {
  // ThroatFigures::kDouble selects the sizing with the sonic velocity and volume flow carried in
  // double.
  const design::ThroatSize t =
      design::SizeThroat(w, throat_temp, throat_volume, mix_velocity, design::ThroatFigures::kDouble);
  return TCThroat{t.Velocity, t.Dia};
}

float TCNozzleCorrection(float dia) { return design::NozzleCorrection(dia); }

float TCSizeFromDia(float dia) { return design::SizeFromDia(dia); }

TCOutline TCEjectorDimensions(float size, float throat_dia, float second_dia, float suction_size,
                              float discharge_size, float motive_size) {
  design::EjectorDimensionsInput in;
  // Always stage 1, since the thermo-compressor is a single stage; the outline is only returned,
  // never stored.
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
