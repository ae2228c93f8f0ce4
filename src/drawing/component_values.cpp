#include "drawing/component_values.h"

#include <cmath>

#include "design/condenser_design.h"
#include "drawing/dimensions.h"
#include "design/condenser_dimensions.h"
#include "design/design_columns.h"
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

OptionalInches Stage(Int16 s, int column) { return Value(design::Model().StageRes(s, column)); }
OptionalInches Cond(Int16 c, int column) { return Value(design::Model().CondRes(c, column)); }

}  // namespace

JetStageValues JetStageResults(Int16 s) {
  JetStageValues v;
  if (!ValidStage(s)) return v;
  v.A = Stage(s, design::kStageDimA);
  v.B = Stage(s, design::kStageDimB);
  v.C = Stage(s, design::kStageDimC);
  v.Suction = Stage(s, design::kStageSuctionConn);
  v.Discharge = Stage(s, design::kStageDischargeConn);
  v.Motive = Stage(s, design::kStageMotiveConn);
  v.Designation = jetui::StageModel(s);
  return v;
}

SurfaceCondenserValues SurfaceCondenserResults(Int16 c) {
  SurfaceCondenserValues v;
  v.Vertical = design::Model().VerticalCondenser == 1;
  std::string front, rear;
  if (!ValidSlot(c)) {
    design::TemaDesignation(design::Model(), 1, front, rear);
  } else {
    design::TemaDesignation(design::Model(), c, front, rear);
    v.Designation = jetui::CondenserModel(c);
  }
  v.Front = front;
  v.Rear = rear;
  if (!ValidSlot(c) || design::CondDesignFailed(design::Model(), c)) return v;
  for (int i = 0; i < 7; ++i) v.Dims[static_cast<std::size_t>(i)] = Cond(c, design::kCondDimA + i);
  v.VapourIn = Cond(c, design::kCondDimVapourIn);
  v.VapourOut = Cond(c, design::kCondDimVapourOut);
  v.CondensateOut = Cond(c, design::kCondDimCondensate);
  v.Water = Cond(c, design::kCondDimWater);
  v.Passes = design::Model().CondRes(c, design::kCondPASS);
  return v;
}

BarometricCondenserValues BarometricCondenserResults(Int16 c) {
  BarometricCondenserValues v;
  if (!ValidSlot(c)) return v;
  if (design::CondDesignFailed(design::Model(), c)) {
    v.Description = jetui::CondenserModel(c);
    return v;
  }
  v.A = Cond(c, design::kCondBaroA);
  v.B = Cond(c, design::kCondBaroB);
  v.C = Cond(c, design::kCondBaroC);
  v.D = Cond(c, design::kCondBaroD);
  v.F = Cond(c, design::kCondBaroF);
  v.G = Cond(c, design::kCondBaroG);
  v.VapourIn = Cond(c, design::kCondDIAVI);
  v.VapourOut = Cond(c, design::kCondDIAVO);
  v.WaterIn = Cond(c, design::kCondDIAWI);
  v.WaterOut = Cond(c, design::kCondDIAWO);
  // The shell's outside diameter as plain decimal text, then " MM".
  v.Description = platform::Trim(PlainDecimal(design::Model().CondRes(c, design::kCondOD)) + " MM");
  return v;
}

PumpValues PumpResults(Int16 s) {
  PumpValues v;
  if (!ValidStage(s)) return v;
  v.Suction = Stage(s, design::kStageSuctionConn);
  v.Discharge = Stage(s, design::kStageDischargeConn);
  v.Designation = jetui::StageModel(s);
  // The selected pump is row 1 of the pump results; its catalogue number
  // is read only when it names a row of the dimension table.
  const float number = design::Model().LRVPRes(1, design::kLRVPResPump);
  if (!(number >= 0.5f && number < design::kLRVPPumps + 0.5f)) return v;
  const int p = static_cast<int>(platform::RoundHalfEven(number));
  if (p < 1 || p > design::kLRVPPumps) return v;
  v.A = Value(design::LRVPDim(p, 1));
  v.C = Value(design::LRVPDim(p, 2));
  v.W = Value(design::LRVPDim(p, 3));
  v.SealLiquid = Value(design::LRVPDim(p, 4));
  return v;
}

bool DesignInMetric() { return design::Model().DesignWindow.OptionUnits == 1; }

}  // namespace drawing
