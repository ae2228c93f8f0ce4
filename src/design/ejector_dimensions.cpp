#include "design/ejector_dimensions.h"

#include <initializer_list>

#include "design/design_model.h"
#include "platform/numbers.h"
#include "properties/water_pipe.h"
#include "platform/common_routines.h"

namespace design {

namespace {

using platform::F32;
using platform::ToInt16;

platform::Mat1<float, 32, 4> MakeOutlineTable() {
  // size, A, B, Cref
  static constexpr float kRows[32][4] = {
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
  };
  platform::Mat1<float, 32, 4> t;
  for (int i = 1; i <= 32; ++i)
    for (int j = 1; j <= 4; ++j) t(i, j) = kRows[i - 1][j - 1];
  return t;
}

// Proportions of the diffuser and throat sections by stage position.
struct Proportions {
  double k1, k2, k3, k4;
};
constexpr Proportions kSuctionSideStages{2.143, 1.464, 1.88, 0.692};  // stages 4 and 5
constexpr Proportions kOtherStages{1.776, 1.472, 1.95, 0.664};

}  // namespace

const platform::Mat1<float, 32, 4> EjectorOutlineTable = MakeOutlineTable();

EjectorOutline EjectorDimensionsOf(const EjectorDimensionsInput& In) {
  const float StageNo = In.StageNo, DischargeSize = In.DischargeSize;
  const float size = In.Size, dt = In.Dt, dm = In.Dm;
  const float suction = In.SuctionSize, motive = In.MotiveSize;
  const bool big_motive = motive >= 3;

  float a = 0, b = 0, c = 0;
  int row = 0;
  if (size <= 130) {
    for (int k = 1; k <= 32; ++k) {
      if (ToInt16(size * 100.0) == ToInt16(EjectorOutlineTable(k, 1) * 100.0)) {
        row = k;
        break;
      }
    }
  }
  if (row != 0) {
    a = EjectorOutlineTable(row, 2);
    b = EjectorOutlineTable(row, 3);
    c = F32(static_cast<double>(EjectorOutlineTable(row, 4)) - b);
    if (big_motive) b = F32(b + 4.0);
  } else {
    const Proportions k = StageNo > 3 ? kSuctionSideStages : kOtherStages;
    // Inside diameter of the discharge connection's standard pipe.
    float nominal = DischargeSize, od = 0, wall = 0;
    properties::StandardPipe(0.0f, nominal, od, wall);
    const float did = F32(static_cast<double>(od) - 2.0 * wall);

    a = F32((suction + 4.0) * 0.5 + 6.0);
    b = F32(suction * 0.5 + 4.0 + 2.0);
    if (big_motive) b = F32(b + 4.0);
    const float l1 = F32((dt * k.k1 - dt * k.k2) / k.k3 * 12.0);
    const float l2 = F32((dt * k.k2 - dt) / k.k4 * 12.0);
    const float l3 = F32((static_cast<double>(dm) - dt) * 12.0 / k.k4);
    const float l4 = F32((static_cast<double>(dm) - dt) * 12.0 / 1.5);
    const float l5 = F32(dm * 5.0 - l3 - l4);
    const float l6 = F32((static_cast<double>(did) - dt) / 1.5 * 12.0);
    float total = F32(static_cast<double>(l2) + l1 + l5 + l6 + (suction * 0.5 + 3.0) + b);
    shell::RoundToStep(total, 1);
    c = F32(static_cast<double>(total) - b);
  }
  return EjectorOutline{a, b, c};
}

void EjectorDimensions(const EjectorDimensionsInput& In) {
  const int s = ToInt16(In.StageNo);
  const EjectorOutline outline = EjectorDimensionsOf(In);
  Model().StageRes(s, kStageDimA) = outline.A;
  Model().StageRes(s, kStageDimB) = outline.B;
  Model().StageRes(s, kStageDimC) = outline.C;
}

}  // namespace design
