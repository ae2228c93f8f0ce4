#pragma once
// Outline dimensions A, B and C (inches) of one ejector stage: from the
// outline table for the standard sizes 1 to 130, otherwise built from the
// stage's connection sizes and throat diameters with fixed proportions.
#include "platform/array1.h"

namespace design {

// One row per standard ejector size: size number, A, B and the reference
// length Cref (C = Cref - B).
extern const platform::Mat1<float, 32, 4> EjectorOutlineTable;

// Outline dimensions of one stage, inches.
struct EjectorOutline {
  float A = 0, B = 0, C = 0;
};

// A, B and C of a stage, computed as EjectorDimensions computes them but
// returned instead of stored, for a design that keeps its own result row.
EjectorOutline EjectorOutlineDimensions(const float& StageNo, const float& Size, const float& Dt,
                                        const float& Dm, const float& SuctionSize,
                                        const float& DischargeSize, const float& MotiveSize);

// Writes StageRes(s, 8..10) = A, B, C for the stage s = StageNo rounded.
// Size: ejector size number; Dt: throat diameter of the stage design; Dm:
// throat diameter from the stage model's throat state; SuctionSize,
// DischargeSize, MotiveSize: nominal connection sizes (in). A motive
// connection of 3 in or more adds 4 in to B. MotivePressure, MotiveTemp,
// MotiveFlow and SuctionP take no part in the dimensions.
void EjectorDimensions(const float& StageNo, const float& Size, const float& Dt, const float& Dm,
                       const float& SuctionSize, const float& DischargeSize,
                       const float& MotiveSize, const float& MotivePressure,
                       const float& MotiveTemp, const float& MotiveFlow, const float& SuctionP);

}  // namespace design
