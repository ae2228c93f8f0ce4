#pragma once
// Every call the thermo-compressor makes into the design engine, in one
// place: the one-stage ejector model, the nozzle correction, the size number
// and the outline dimensions. The thermo-compressor passes values in and gets
// values back; none of these writes the system design's data model.
#include "platform/numbers.h"
#include "properties/steam_table.h"

namespace thermocompressor {

using platform::Int16;

struct TCStageModelInput {
  float outlet_velocity = 0;  // ft/s leaving the diffuser
  float motive_psig = 0;
  float motive_temp = 0;      // deg F, 0 = dry saturated
  float suction_mmhga = 0;
  float suction_temp = 0;     // deg F, 0 = dry saturated
  float discharge_mmhga = 0;
  float given = 0;            // target efficiency % (search) or the ratio (ratio given)
  bool ratio_given = false;
};

struct TCStageModelOutput {
  float ratio = 0;              // lb motive per lb load
  float efficiency = 0;         // compression efficiency, %
  float discharge_temp = 0;     // deg F
  float throat_temp = 0;        // deg F
  float throat_volume = 0;      // ft3/lb
  float mix_velocity = 0;       // ft/s
  float compression_ratio = 0;  // discharge over suction
  float motive_temp = 0;        // the motive temperature as the model left it
  float suction_temp = 0;       // the suction temperature as the model left it
  Int16 status = 0;             // 1: the ratio search failed
  properties::SteamStatus steam{};  // the worst of the model's steam look-ups
};

TCStageModelOutput RunTCStageModel(const TCStageModelInput& in);

// Correction of the motive-to-load ratio for the throat diameter (in).
float TCNozzleCorrection(float dia);
// Ejector size number of a throat diameter (in).
float TCSizeFromDia(float dia);

// Outline dimensions of stage 1 (inches), not stored anywhere.
struct TCOutline {
  float A = 0, B = 0, C = 0;
};
TCOutline TCEjectorDimensions(float size, float throat_dia, float second_dia, float suction_size,
                              float discharge_size, float motive_size);

}  // namespace thermocompressor
