/*
 * Computes the outline dimensions A, B and C of one ejector stage and stores them in that stage's
 * results row. EjectorDimensionsOf reads only its input. A standard size found in the outline
 * table gives the figures directly. Any other size builds them from the throat diameters, the
 * connection sizes and the fixed proportions below.
 */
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

// Proportions of the diffuser and throat sections by stage position.
struct Proportions {
  double k1, k2, k3, k4;
};
constexpr Proportions kSuctionSideStages{2.143, 1.464, 1.88, 0.692};  // stages 4 and 5
constexpr Proportions kOtherStages{1.776, 1.472, 1.95, 0.664};

}  // namespace

EjectorOutline EjectorDimensionsOf(const EjectorDimensionsInput& In) {
  const float StageNo = In.StageNo, DischargeSize = In.DischargeSize;
  const float size = In.Size, dt = In.Dt, dm = In.Dm;
  const float suction = In.SuctionSize, motive = In.MotiveSize;
  const bool big_motive = motive >= 3;

  float a = 0, b = 0, c = 0;
  int row = 0;
  if (size <= 130) {
    for (int k = 1; k <= 32; ++k) {
      // Sizes are matched at hundredths after conversion to Int16, so size 1.5 matches the second
      // row. Sizes above 130 skip the search and are built instead.
      if (ToInt16(size * 100.0) == ToInt16(EjectorOutlineTable(k, 1) * 100.0)) {
        row = k;
        break;
      }
    }
  }
  if (row != 0) {
    a = EjectorOutlineTable(row, 2);
    b = EjectorOutlineTable(row, 3);
    // C is taken from the table's B before the 4 in motive addition, so a large motive lengthens B
    // without shortening C. For example, size 8 with a 4 in motive gives A 5.5, B 9.0625 and C
    // 26.6875.
    c = F32(static_cast<double>(EjectorOutlineTable(row, 4)) - b);
    if (big_motive) b = F32(b + 4.0);
  } else {
    const Proportions k = StageNo > 3 ? kSuctionSideStages : kOtherStages;
    // Inside diameter of the discharge connection's standard pipe.
    const properties::PipeSize discharge = properties::StandardPipe(0.0, DischargeSize);
    const float did = F32(static_cast<double>(discharge.OD) - 2.0 * discharge.Wall);

    a = F32((suction + 4.0) * 0.5 + 6.0);
    b = F32(suction * 0.5 + 4.0 + 2.0);
    if (big_motive) b = F32(b + 4.0);
    const float l1 = F32((dt * k.k1 - dt * k.k2) / k.k3 * 12.0);
    const float l2 = F32((dt * k.k2 - dt) / k.k4 * 12.0);
    const float l3 = F32((static_cast<double>(dm) - dt) * 12.0 / k.k4);
    const float l4 = F32((static_cast<double>(dm) - dt) * 12.0 / 1.5);
    const float l5 = F32(dm * 5.0 - l3 - l4);
    const float l6 = F32((static_cast<double>(did) - dt) / 1.5 * 12.0);
    // The total length includes B after its motive addition and is rounded to a step of 1 before B
    // is taken off it. B + C therefore equals that rounded total.
    float total = F32(static_cast<double>(l2) + l1 + l5 + l6 + (suction * 0.5 + 3.0) + b);
    platform::RoundToStep(total, 1);
    c = F32(static_cast<double>(total) - b);
  }
  return EjectorOutline{a, b, c};
}

void EjectorDimensions(DesignModel& model, const EjectorDimensionsInput& In) {
  const int s = ToInt16(In.StageNo);
  const EjectorOutline outline = EjectorDimensionsOf(In);
  model.StageRes(s, kStageDimA) = outline.A;
  model.StageRes(s, kStageDimB) = outline.B;
  model.StageRes(s, kStageDimC) = outline.C;
}

}  // namespace design
