#pragma once
// The thermo-compressor's calls into the design engine beside the stage
// model (which it runs with the model's own input and result,
// design/stage_model.h): the throat, the nozzle correction, the size number
// and the outline dimensions. The thermo-compressor passes values in and gets values
// back; none of these writes the system design's data model.
#include "platform/numbers.h"

namespace thermocompressor {

using platform::Int16;

// Correction of the motive-to-load ratio for the throat diameter (in).
float TCNozzleCorrection(float dia);
// Ejector size number of a throat diameter (in).
float TCSizeFromDia(float dia);

// The throat of the stage passing W lb/h at the stage model's throat state
// (temperature deg F, specific volume ft3/lb, mixed-stream velocity ft/s),
// sized as the ejector stages size theirs, with the sonic velocity and the
// volume flow carried in double: the velocity (ft/s) and diameter (in).
struct TCThroat {
  float velocity = 0, dia = 0;
};
TCThroat TCThroatSize(float w, float throat_temp, float throat_volume, float mix_velocity);

// Outline dimensions of stage 1 (inches), not stored anywhere.
struct TCOutline {
  float A = 0, B = 0, C = 0;
};
TCOutline TCEjectorDimensions(float size, float throat_dia, float second_dia, float suction_size,
                              float discharge_size, float motive_size);

}  // namespace thermocompressor
