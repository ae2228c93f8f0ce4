#pragma once
// The design values that the component drawings show, gathered from the
// design's result tables in one place. Every read of the stage, condenser
// and pump results and of the model designations for a drawing goes through
// these functions, so that a change in how the design engine keeps its
// results touches only this file and its source.
//
// A value the design did not produce (a condenser slot with nothing
// designed, the outline of a condenser beyond the size limit, a pump stage
// without a selected pump, a number out of its table) is empty, and its
// drawing text stays empty.
#include <array>
#include <optional>
#include <string>

#include "platform/numbers.h"

namespace jetui {
class JetDocument;
}

namespace drawing {

using platform::Int16;
using OptionalInches = std::optional<float>;

// One ejector stage: outline A, B, C and the suction, discharge and motive
// steam connections (inches), and its model designation.
struct JetStageValues {
  OptionalInches A, B, C;
  OptionalInches Suction, Discharge, Motive;
  std::string Designation;
};

// A shell-and-tube condenser: outline dimensions A to G, the vapour inlet
// and outlet, the condensate outlet and the cooling water connection (one
// size for inlet and outlet), inches; the head letters of its TEMA
// designation, its tube passes and whether it stands vertical.
struct SurfaceCondenserValues {
  std::array<OptionalInches, 7> Dims;
  OptionalInches VapourIn, VapourOut, CondensateOut, Water;
  std::string Front = "B", Rear = "M";
  float Passes = 0;
  bool Vertical = false;
  std::string Designation;
  bool NotDesigned = false;  // the slot has nothing designed: no drawing of it
  bool NoOutline = false;    // beyond the size limit: no outline dimensions
};

// A direct-contact (barometric) condenser: outline A, B, C, D, F, G, the
// vapour and water connections (inches) and its description text.
struct BarometricCondenserValues {
  OptionalInches A, B, C, D, F, G;
  OptionalInches VapourIn, VapourOut, WaterIn, WaterOut;
  std::string Description;
  bool NotDesigned = false;  // the slot has nothing designed: no drawing of it
  bool NoOutline = false;    // beyond the size limit: no outline dimensions
};

// The liquid ring pump of a stage: package A, C, W and the seal liquid
// connection of the selected pump, the stage's suction and discharge
// connections (inches), and its model designation.
struct PumpValues {
  OptionalInches A, C, W, SealLiquid;
  OptionalInches Suction, Discharge;
  std::string Designation;
};

// Stage 1..5; another number gives every value empty.
JetStageValues JetStageResults(const jetui::JetDocument& doc, Int16 Stage);
// Slot 1..3; another number, or a slot with nothing designed, gives every
// dimension and connection empty (the designation of a slot with nothing
// designed stays its caption, "Not designed"). A slot beyond the size limit
// has its connections (and a shell-and-tube unit its passes) but no outline:
// there is no shell of its size to measure.
SurfaceCondenserValues SurfaceCondenserResults(const jetui::JetDocument& doc, Int16 Cond);
BarometricCondenserValues BarometricCondenserResults(const jetui::JetDocument& doc, Int16 Cond);
PumpValues PumpResults(const jetui::JetDocument& doc, Int16 Stage);

// The unit choice of the design input: true for metric.
bool DesignInMetric(const jetui::JetDocument& doc);

}  // namespace drawing
