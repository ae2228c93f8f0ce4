#pragma once
// What the results window shows after a completed design run, built from
// the design data model without any window: the model designations of the
// stages and condensers (named once after the run, component_names.h), the unit captions, the utilities, one column per
// ejector stage and one per condenser, and the diagnostic dump file.
//
// Values come from the engine in English units; with metric units chosen
// they are converted on the way out only (lb/h to kg/h, gpm to m3/h, ft2 to
// m2, deg F to deg C, psi to bar). Connection diameters stay in inches.
#include <array>
#include <filesystem>
#include <string>

#include "design/design_model.h"
#include "platform/array1.h"
#include "platform/numbers.h"

namespace jetui {

using platform::Int16;

class JetDocument;

// The kind of a component of the designed system: it chooses the strip's
// pictures and the component's drawing.
enum ComponentKind : Int16 {
  kEjectorStage = 1,
  kSurfaceCondenser = 2,
  kBarometricCondenser = 3,
  kVacuumPump = 4,
};

// The texts of the results panels after a design of NStages stages.
struct JetResultsTexts {
  // Unit captions of the utility rows 0 to 2, the ejector rows 0 to 4 and
  // the condenser rows 0 to 4.
  std::array<std::string, 3> lblOUTA;
  std::array<std::string, 5> lblOUTB;
  std::array<std::string, 5> lblOUTC;
  // Utilities: 0 motive steam, 1 water, 2 power, 3 to 5 their annual costs,
  // 6 the total annual utility cost.
  std::array<std::string, 7> txtOUTA;
  // Ejector columns "1st Stage" to "4th Stage" (index 0 to 3); the first
  // ejector_columns are shown and filled, the suction stage first.
  int ejector_columns = 0;
  std::array<std::array<std::string, 5>, 4> txtOutJet;
  // Condenser columns "1st Condenser" to "3rd Condenser"; the first
  // condenser_columns are shown and filled, slot 3 first, the
  // after-condenser (slot 1) last.
  int condenser_columns = 0;
  std::array<std::array<std::string, 5>, 3> txtOutCND;
  // The condenser slot shown in each condenser column (0 when not shown).
  std::array<Int16, 3> condenser_slot{};
};

// The panel texts of a design of NStages stages, whose components are
// already named (NameComponents of component_names.h); Metric chooses the units of the texts.
JetResultsTexts BuildJetResultsTexts(const JetDocument& doc, Int16 NStages, bool Metric);

// Where the diagnostic dump goes: "OUT.CSV" in the system's temporary
// folder (empty when the system names none).
std::filesystem::path DiagnosticDumpPath();

}  // namespace jetui
