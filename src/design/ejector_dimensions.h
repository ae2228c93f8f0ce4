#pragma once
// Outline dimensions A, B and C (inches) of one ejector stage: from the
// outline table for the standard sizes 1 to 130, otherwise built from the
// stage's connection sizes and throat diameters with fixed proportions.
#include "design/design_model.h"
#include "platform/array1.h"

namespace design {

// One row per standard ejector size: size number, A, B and the reference
// length Cref (C = Cref - B).
inline constexpr platform::Mat1<float, 32, 4> EjectorOutlineTable = platform::MakeMat1<float>({
    {1, 4, 3.5f, 13},          {1.5f, 4, 3.5f, 13},       {2, 4, 3.5f, 19.5625f},
    {2.5f, 4, 3.5f, 19.5625f}, {3, 4, 3.5f, 19.5625f},    {3.5f, 4, 3.5f, 19.5625f},
    {4, 4, 3.6875f, 19.75f},   {4.5f, 4, 3.6875f, 19.75f}, {5, 4, 3.6875f, 19.75f},
    {6, 4, 3.6875f, 19.75f},   {7, 4, 3.875f, 19.9375f},  {8, 5.5f, 5.0625f, 31.75f},
    {9, 5.5f, 5.0625f, 31.75f}, {10, 5.5f, 5.3125f, 32},   {12, 5.5f, 5.3125f, 32},
    {14, 5.5f, 5.3125f, 32},   {16, 5.5f, 5.3125f, 32},   {18, 7, 7.0625f, 40.125f},
    {22, 7, 7.0625f, 40.125f}, {26, 7, 7.4375f, 40.125f}, {31, 7, 7.4375f, 48.9375f},
    {36, 7, 7.4375f, 48.9375f}, {40, 7, 8.0625f, 49.5625f}, {50, 7, 8.0625f, 49.5625f},
    {60, 7, 10, 70.125f},      {70, 7, 10, 70.125f},      {80, 7, 10, 70.125f},
    {90, 12, 12.1875f, 74.5f}, {100, 12, 12.1875f, 74.5f}, {110, 12, 12.1875f, 84.9375f},
    {120, 12, 12.1875f, 84.9375f}, {130, 12, 12.1875f, 84.9375f},
});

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

// Writes model's StageRes(s, kStageDimA..kStageDimC) = A, B, C of
// EjectorDimensionsOf for the stage s = In.StageNo rounded.
void EjectorDimensions(DesignModel& model, const EjectorDimensionsInput& In);

}  // namespace design
