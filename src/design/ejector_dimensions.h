#pragma once
// Outline dimensions A, B and C (inches) of one ejector stage: from the
// outline table for the standard sizes 1 to 130, otherwise built from the
// stage's connection sizes and throat diameters with fixed proportions.
#include "platform/array1.h"

namespace design {

// One row per standard ejector size: size number, A, B and the reference
// length Cref (C = Cref - B).
extern const platform::Mat1<float, 32, 4> EjectorOutlineTable;

// What the outline of one ejector stage is built from.
struct EjectorDimensionsInput {
  float StageNo = 0;      // stage number (1 to 5); stages 4 and 5 take the suction-side proportions
  float Size = 0;         // ejector size number
  float Dt = 0;           // throat diameter of the stage design, in
  float Dm = 0;           // throat diameter from the stage model's throat state, in
  float SuctionSize = 0;  // nominal suction connection size, in
  float DischargeSize = 0;  // nominal discharge connection size, in
  float MotiveSize = 0;     // nominal motive connection size, in; 3 or more adds 4 in to B
};

// The outline dimensions of one ejector stage, in.
struct EjectorOutline {
  float A = 0;
  float B = 0;
  float C = 0;
};

// The outline dimensions A, B, C of the stage In describes. Reads and writes
// no design model.
EjectorOutline EjectorDimensionsOf(const EjectorDimensionsInput& In);

// Writes StageRes(s, kStageDimA..kStageDimC) = A, B, C of EjectorDimensionsOf
// for the stage s = In.StageNo rounded.
void EjectorDimensions(const EjectorDimensionsInput& In);

}  // namespace design
