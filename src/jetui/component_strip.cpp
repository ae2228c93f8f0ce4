/*
 * Rebuilds the document's component strip from the designed model and keeps a per-entry selection
 * flag. BuildComponentStrip first names the components, then clears the tables. It appends entries
 * left to right through a lambda that advances LastComponentIndex. Each entry holds dim and bright
 * picture files, the kind, the number and the flag in column 3. DimAllComponents and
 * HighlightComponent only change that flag, and only within 0..LastComponentIndex.
 */
#include "jetui/component_strip.h"

#include "design/design_model.h"
#include "jetui/component_names.h"
#include "jetui/results_display.h"

namespace jetui {

std::string ComponentPictureFile(Int16 kind, bool bright) {
  switch (kind) {
    case kEjectorStage: return bright ? "JSMbrt.bmp" : "JSMdim.bmp";
    case kSurfaceCondenser: return bright ? "CSMbrt.bmp" : "CSMdim.bmp";
    case kBarometricCondenser: return bright ? "BSMbrt.bmp" : "BSMdim.bmp";
    case kVacuumPump: return bright ? "VPSMbrt.bmp" : "VPSMdim.bmp";
    // An unknown kind gives an empty string, so both picture columns of its entry stay empty.
    default: return {};
  }
}

void BuildComponentStrip(JetDocument& doc) {
  // This must come first, because the captions passed to add below come from StageModel and
  // CondenserModel, which this call fills.
  NameComponents(doc);
  doc.ComponentImageState.Clear();
  doc.ComponentPictureFiles.Clear();
  doc.ComponentDesignation.Clear();
  // -1 marks an empty strip. add pre-increments, so the first entry lands at place 0.
  doc.LastComponentIndex = -1;

  const design::DesignModel& m = doc.Design();
  // Any CondenserType other than 2, including none, gets the surface pictures. The kind is only
  // used when a CondPresent flag is set.
  const Int16 condenser_kind = m.CondenserType == 2 ? kBarometricCondenser : kSurfaceCondenser;
  auto add = [&doc](Int16 kind, Int16 number, const std::string& caption) {
    // At most four stages and three condensers: the seven places suffice.
    if (doc.LastComponentIndex >= kStripPlaces - 1) return;
    // Example: three stages with condensers in slots 2 and 1 give stage 3 at 0, stage 2 at 1,
    // condenser 2 at 2, stage 1 at 3, condenser 1 at 4, and LastComponentIndex 4.
    const int i = ++doc.LastComponentIndex;
    doc.ComponentPictureFiles(i, 1) = ComponentPictureFile(kind, false);
    doc.ComponentPictureFiles(i, 2) = ComponentPictureFile(kind, true);
    doc.ComponentImageState(i, 1) = kind;
    doc.ComponentImageState(i, 2) = number;
    doc.ComponentImageState(i, 3) = 0;
    doc.ComponentDesignation(i) = caption;
  };

  const Int16 n = m.NStages;
  if (n == 4) add(kEjectorStage, 4, doc.StageModel(4));
  if (n >= 3) add(kEjectorStage, 3, doc.StageModel(3));
  if (m.CondPresent3 > 0) add(condenser_kind, 3, doc.CondenserModel(3));
  if (n >= 2) add(kEjectorStage, 2, doc.StageModel(2));
  if (m.CondPresent2 > 0) add(condenser_kind, 2, doc.CondenserModel(2));
  // Stage 1 is always added, with the pump picture when LRVPLastStage is nonzero.
  add(m.LRVPLastStage != 0 ? kVacuumPump : kEjectorStage, 1, doc.StageModel(1));
  if (m.CondPresent1 > 0) add(condenser_kind, 1, doc.CondenserModel(1));
}

void DimAllComponents(JetDocument& doc) {
  for (int i = 0; i <= doc.LastComponentIndex; ++i) doc.ComponentImageState(i, 3) = 0;
}

void HighlightComponent(JetDocument& doc, const Int16& Index) {
  // A negative Index is refused as well as one past the last entry.
  if (Index < 0 || Index > doc.LastComponentIndex) return;
  doc.ComponentImageState(Index, 3) = 1;
}

}  // namespace jetui
