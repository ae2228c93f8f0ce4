#include "jetui/component_strip.h"

#include "design/design_model.h"
#include "jetui/results_display.h"

namespace jetui {

platform::Array2<Int16, 0, kStripPlaces - 1, 1, 3> ComponentImageState;
platform::Array2<std::string, 0, kStripPlaces - 1, 1, 2> ComponentPictureFiles;
platform::Array1<std::string, 0, kStripPlaces - 1> ComponentDesignation;
Int16 LastComponentIndex = -1;

std::string ComponentPictureFile(Int16 kind, bool bright) {
  switch (kind) {
    case kEjectorStage: return bright ? "JSMbrt.bmp" : "JSMdim.bmp";
    case kSurfaceCondenser: return bright ? "CSMbrt.bmp" : "CSMdim.bmp";
    case kBarometricCondenser: return bright ? "BSMbrt.bmp" : "BSMdim.bmp";
    case kVacuumPump: return bright ? "VPSMbrt.bmp" : "VPSMdim.bmp";
    default: return {};
  }
}

void BuildComponentStrip() {
  ComponentImageState.Clear();
  ComponentPictureFiles.Clear();
  ComponentDesignation.Clear();
  LastComponentIndex = -1;

  const Int16 condenser_kind =
      design::Model().CondenserType == 2 ? kBarometricCondenser : kSurfaceCondenser;
  auto add = [](Int16 kind, Int16 number, const std::string& caption) {
    // At most four stages and three condensers: the seven places suffice.
    if (LastComponentIndex >= kStripPlaces - 1) return;
    const int i = ++LastComponentIndex;
    ComponentPictureFiles(i, 1) = ComponentPictureFile(kind, false);
    ComponentPictureFiles(i, 2) = ComponentPictureFile(kind, true);
    ComponentImageState(i, 1) = kind;
    ComponentImageState(i, 2) = number;
    ComponentImageState(i, 3) = 0;
    ComponentDesignation(i) = caption;
  };

  const Int16 n = design::Model().NStages;
  if (n == 4) add(kEjectorStage, 4, StageModel(4));
  if (n >= 3) add(kEjectorStage, 3, StageModel(3));
  if (design::Model().CondPresent3 > 0) add(condenser_kind, 3, CondenserModel(3));
  if (n >= 2) add(kEjectorStage, 2, StageModel(2));
  if (design::Model().CondPresent2 > 0) add(condenser_kind, 2, CondenserModel(2));
  add(design::Model().LRVPLastStage != 0 ? kVacuumPump : kEjectorStage, 1, StageModel(1));
  if (design::Model().CondPresent1 > 0) add(condenser_kind, 1, CondenserModel(1));
}

void DimAllComponents() {
  for (int i = 0; i <= LastComponentIndex; ++i) ComponentImageState(i, 3) = 0;
}

void HighlightComponent(const Int16& Index) {
  if (Index < 0 || Index > LastComponentIndex) return;
  ComponentImageState(Index, 3) = 1;
}

}  // namespace jetui
