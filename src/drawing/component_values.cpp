/*
 * Reads one component's drawing values from the document's design results. Each reader checks its
 * stage or slot number first, then copies result-table columns through Value, so a NaN or infinite
 * result leaves its drawing text empty. The condenser readers ask the design whether the slot is
 * designed and whether it is beyond the size limit, and read outline columns only within that
 * limit. The pump reader goes on to the catalogue's dimension table only after checking the
 * selected pump's number.
 */
#include "drawing/component_values.h"

#include <cmath>
#include <utility>

#include "design/condenser_design.h"
#include "drawing/dimensions.h"
#include "design/condenser_dimensions.h"
#include "design/design_columns.h"
#include "design/design_model.h"
#include "design/lrvp_catalog.h"
#include "jetui/jet_document.h"
#include "jetui/results_display.h"
#include "platform/numbers.h"

namespace drawing {

namespace {

bool ValidStage(Int16 s) { return s >= 1 && s <= design::kMaxStages; }
bool ValidSlot(Int16 c) { return c >= 1 && c <= 3; }

// NaN and both infinities become empty; any finite value, zero and negatives included, is kept as
// it is.
OptionalInches Value(float v) {
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

OptionalInches Stage(const design::DesignModel& m, Int16 s, int column) { return Value(m.StageRes(s, column)); }
OptionalInches Cond(const design::DesignModel& m, Int16 c, int column) { return Value(m.CondRes(c, column)); }

}  // namespace

JetStageValues JetStageResults(const jetui::JetDocument& doc, Int16 s) {
  const design::DesignModel& m = doc.Design();
  JetStageValues v;
  if (!ValidStage(s)) return v;
  v.A = Stage(m, s, design::kStageDimA);
  v.B = Stage(m, s, design::kStageDimB);
  v.C = Stage(m, s, design::kStageDimC);
  v.Suction = Stage(m, s, design::kStageSuctionConn);
  v.Discharge = Stage(m, s, design::kStageDischargeConn);
  v.Motive = Stage(m, s, design::kStageMotiveConn);
  v.Designation = doc.StageModel(s);
  return v;
}

SurfaceCondenserValues SurfaceCondenserResults(const jetui::JetDocument& doc, Int16 c) {
  const design::DesignModel& m = doc.Design();
  SurfaceCondenserValues v;
  // Vertical and the TEMA head letters are filled even for a slot outside 1..3; the letters are
  // then those of slot 1, because TemaDesignation is asked for slot 1 in that case.
  v.Vertical = m.VerticalCondenser == 1;
  const design::TemaDesignationResult heads =
      design::TemaDesignation(m, ValidSlot(c) ? c : Int16{1});
  if (ValidSlot(c)) v.Designation = doc.CondenserModel(c);
  v.Front = heads.Front;
  v.Rear = heads.Rear;
  // An invalid slot stops here with every dimension and connection empty and an empty designation.
  if (!ValidSlot(c)) return v;
  if (design::CondNotDesigned(m, c)) {
    v.NotDesigned = true;
    return v;
  }
  // Beyond the size limit the outline would be that of a shell of size 0.
  v.NoOutline = design::CondBeyondSizeLimit(m, c);
  // Dims[0..6] hold A to G, read from the seven consecutive columns starting at kCondDimA, so
  // those column constants must stay in that order.
  if (!v.NoOutline)
    for (int i = 0; i < 7; ++i) v.Dims[static_cast<std::size_t>(i)] = Cond(m, c, design::kCondDimA + i);
  v.VapourIn = Cond(m, c, design::kCondDimVapourIn);
  v.VapourOut = Cond(m, c, design::kCondDimVapourOut);
  v.CondensateOut = Cond(m, c, design::kCondDimCondensate);
  v.Water = Cond(m, c, design::kCondDimWater);
  // Passes is copied without the Value check, so a non-finite result stays in it.
  v.Passes = m.CondRes(c, design::kCondPASS);
  return v;
}

BarometricCondenserValues BarometricCondenserResults(const jetui::JetDocument& doc, Int16 c) {
  const design::DesignModel& m = doc.Design();
  BarometricCondenserValues v;
  if (!ValidSlot(c)) return v;
  if (design::CondNotDesigned(m, c)) {
    v.Description = doc.CondenserModel(c);
    v.NotDesigned = true;
    return v;
  }
  // Beyond the size limit there is no size whose dimensions it has.
  const bool beyond = design::CondBeyondSizeLimit(m, c);
  v.NoOutline = beyond;
  if (!beyond) {
    using V = BarometricCondenserValues;
    // Each pair names a member of the values and the result column it comes from; the member
    // pointers let one loop fill the six outline fields.
    for (const auto& [field, column] : {std::pair{&V::A, design::kCondBaroA}, std::pair{&V::B, design::kCondBaroB},
                                        std::pair{&V::C, design::kCondBaroC}, std::pair{&V::D, design::kCondBaroD},
                                        std::pair{&V::F, design::kCondBaroF}, std::pair{&V::G, design::kCondBaroG}})
      v.*field = Cond(m, c, column);
  }
  v.VapourIn = Cond(m, c, design::kCondDIAVI);
  v.VapourOut = Cond(m, c, design::kCondDIAVO);
  v.WaterIn = Cond(m, c, design::kCondDIAWI);
  v.WaterOut = Cond(m, c, design::kCondDIAWO);
  // The shell's outside diameter as plain decimal text, then " MM".
  v.Description = beyond ? doc.CondenserModel(c) : platform::Trim(PlainDecimal(m.CondRes(c, design::kCondOD)) + " MM");
  return v;
}

PumpValues PumpResults(const jetui::JetDocument& doc, Int16 s) {
  const design::DesignModel& m = doc.Design();
  PumpValues v;
  if (!ValidStage(s)) return v;
  v.Suction = Stage(m, s, design::kStageSuctionConn);
  v.Discharge = Stage(m, s, design::kStageDischargeConn);
  v.Designation = doc.StageModel(s);
  // The selected pump is row 1 of the pump results; its catalogue number
  // is read only when it names a row of the dimension table.
  const float number = m.LRVPRes(1, design::kLRVPResPump);
  // A NaN fails both comparisons and returns here. The first test admits 0.5 up to just under
  // kLRVPPumps + 0.5; the second catches 0.5, which rounds to the even 0 and names no row.
  if (!(number >= 0.5f && number < design::kLRVPPumps + 0.5f)) return v;
  const int p = static_cast<int>(platform::RoundHalfEven(number));
  if (p < 1 || p > design::kLRVPPumps) return v;
  v.A = Value(design::LRVPDim(p, 1));
  v.C = Value(design::LRVPDim(p, 2));
  v.W = Value(design::LRVPDim(p, 3));
  v.SealLiquid = Value(design::LRVPDim(p, 4));
  return v;
}

// Only OptionUnits 1 counts as metric; any other value means inches.
bool DesignInMetric(const jetui::JetDocument& doc) { return doc.Design().DesignWindow.OptionUnits == 1; }

}  // namespace drawing
