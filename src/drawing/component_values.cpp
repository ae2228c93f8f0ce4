#include "drawing/component_values.h"

#include <cmath>

#include "design/condenser_design.h"
#include "drawing/dimensions.h"
#include "design/condenser_dimensions.h"
#include "design/design_model.h"
#include "design/lrvp_catalog.h"
#include "jetui/results_display.h"
#include "platform/numbers.h"

namespace drawing {

namespace {

bool ValidStage(Int16 s) { return s >= 1 && s <= design::kMaxStages; }
bool ValidSlot(Int16 c) { return c >= 1 && c <= 3; }

OptionalInches Value(float v) {
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

OptionalInches Stage(Int16 s, int column) { return Value(design::StageRes(s, column)); }
OptionalInches Cond(Int16 c, int column) { return Value(design::CondRes(c, column)); }

}  // namespace

JetStageValues JetStageResults(Int16 s) {
  JetStageValues v;
  if (!ValidStage(s)) return v;
  v.A = Stage(s, 8);
  v.B = Stage(s, 9);
  v.C = Stage(s, 10);
  v.Suction = Stage(s, 45);
  v.Discharge = Stage(s, 47);
  v.Motive = Stage(s, 53);
  v.Designation = jetui::StageModel(s);
  return v;
}

SurfaceCondenserValues SurfaceCondenserResults(Int16 c) {
  SurfaceCondenserValues v;
  v.Vertical = design::VerticalCondenser == 1;
  std::string front, rear;
  if (!ValidSlot(c)) {
    design::TemaDesignation(1, front, rear);
  } else {
    design::TemaDesignation(c, front, rear);
    v.Designation = jetui::CondenserModel(c);
  }
  v.Front = front;
  v.Rear = rear;
  if (!ValidSlot(c) || design::CondDesignFailed(c)) return v;
  for (int i = 0; i < 7; ++i) v.Dims[static_cast<std::size_t>(i)] = Cond(c, 17 + i);
  v.VapourIn = Cond(c, 24);
  v.VapourOut = Cond(c, 25);
  v.CondensateOut = Cond(c, 26);
  v.Water = Cond(c, 27);
  v.Passes = design::CondRes(c, 103);
  return v;
}

BarometricCondenserValues BarometricCondenserResults(Int16 c) {
  BarometricCondenserValues v;
  if (!ValidSlot(c)) return v;
  if (design::CondDesignFailed(c)) {
    v.Description = jetui::CondenserModel(c);
    return v;
  }
  v.A = Cond(c, 152);
  v.B = Cond(c, 153);
  v.C = Cond(c, 154);
  v.D = Cond(c, 155);
  v.F = Cond(c, 157);
  v.G = Cond(c, 158);
  v.VapourIn = Cond(c, 99);
  v.VapourOut = Cond(c, 100);
  v.WaterIn = Cond(c, 101);
  v.WaterOut = Cond(c, 102);
  // The shell's outside diameter as plain decimal text, then " MM".
  v.Description = platform::Trim(PlainDecimal(design::CondRes(c, 79)) + " MM");
  return v;
}

PumpValues PumpResults(Int16 s) {
  PumpValues v;
  if (!ValidStage(s)) return v;
  v.Suction = Stage(s, 45);
  v.Discharge = Stage(s, 47);
  v.Designation = jetui::StageModel(s);
  // The selected pump is row 1 of the pump results; its catalogue number
  // is read only when it names a row of the dimension table.
  const float number = design::LRVPRes(1, 1);
  if (!(number >= 0.5f && number < design::kLRVPPumps + 0.5f)) return v;
  const int p = static_cast<int>(platform::RoundHalfEven(number));
  if (p < 1 || p > design::kLRVPPumps) return v;
  v.A = Value(design::LRVPDim(p, 1));
  v.C = Value(design::LRVPDim(p, 2));
  v.W = Value(design::LRVPDim(p, 3));
  v.SealLiquid = Value(design::LRVPDim(p, 4));
  return v;
}

bool DesignInMetric() { return design::DesignWindow.OptionUnits == 1; }

}  // namespace drawing
