/*
 * Builds the texts of the design results display from a document's design model: unit captions,
 * the utility boxes, one column per ejector stage and one per present condenser slot.
 * BuildJetResultsTexts reads doc.Design() together with the document's stage and condenser model
 * names. The Metric flag chooses the captions and converts steam, water, surface, temperature and
 * pressure-drop figures. Power, costs and connection diameters are shown as stored in either unit
 * system. DiagnosticDumpPath names a file in the system's temporary directory.
 */
#include "jetui/results_display.h"

#include <cmath>

#include "design/condenser_design.h"
#include "design/condenser_dimensions.h"
#include "design/design_model.h"
#include "jetui/component_names.h"
#include "jetui/jet_document.h"
#include "platform/common_routines.h"
#include "platform/conversion_constants.h"
#include "platform/formatting.h"

namespace jetui {

namespace {

using platform::F32;

// FormatFixed with its blanks removed: the text of a result box.
std::string Box(double value, double spec) { return platform::Trim(platform::FormatFixed(value, spec)); }
// A condenser's water flow box: a flow above 0 shows the digits that keep it
// from reading 0.
std::string FlowBox(double value, double spec) { return platform::Trim(platform::FormatFixedNonZero(value, spec)); }

// Removes every space, inside the text as well as at its ends: "AB 12 " becomes "AB12".
std::string WithoutBlanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

// The conversions of the metric display, each rounded to a 32-bit value.
float ToKg(float lb) { return F32(platform::LbToKg(lb)); }
// The metric water flow is gpm divided by gallons-per-minute per cubic metre per hour. The sum is
// done in double and rounded once to float.
float ToCubicMetresPerHour(float gpm) { return F32(static_cast<double>(gpm) * (1.0 / platform::kGpmPerM3h)); }
float ToSquareMetres(float ft2) { return F32(static_cast<double>(ft2) * platform::kSqMPerSqFt); }
float ToCelsius(float f) { return F32(platform::FtoC(f)); }
float ToBar(float psi) { return F32(platform::PsigToBarg(psi)); }

// Any slot number other than 1 or 2 reads CondPresent3. The caller only passes 1, 2 or 3.
Int16 SlotPresent(const design::DesignModel& model, int n) {
  switch (n) {
    case 1:
      return model.CondPresent1;
    case 2:
      return model.CondPresent2;
    default:
      return model.CondPresent3;
  }
}

// The stages that have a results column and a designation: 1 to 4.
int StagesShown(Int16 NStages) { return NStages < 1 ? 0 : (NStages > 4 ? 4 : NStages); }

}  // namespace

JetResultsTexts BuildJetResultsTexts(const JetDocument& doc, Int16 NStages, bool Metric) {
  JetResultsTexts t;
  const design::DesignModel& model = doc.Design();

  // Unit captions.
  t.lblOUTA = {Metric ? "Total Motive Steam (kg/h)" : "Total Motive Steam (#/hr)",
               Metric ? "Total Water (M3/hr)" : "Total Water (gpm)", "Total Power (KW)"};
  t.lblOUTB = {"Model" + std::string(16, ' '), Metric ? "Motive (kg/hr)" : "Motive (#/hr)",
               "Suction Dia. (in.)", "Discharge Dia. (in.)", "Motive Dia. (in.)"};
  t.lblOUTC = {"Model" + std::string(20, ' '), Metric ? "Surface (sq.M.)" : "Surface (sq.ft.)",
               Metric ? "Water Flow (M3/hr)" : "Water Flow (gpm)",
               Metric ? "Water Inlet / Outlet (degC)" : "Water Inlet / Outlet (degF)",
               Metric ? "Water Pressure Drop (bar)" : "Water Pressure Drop (psi)"};

  // Utilities.
  const auto& u = model.UtilSummary;
  t.txtOUTA = {Box(Metric ? ToKg(u(design::kUtilSteam, design::kUtilAmount))
                          : u(design::kUtilSteam, design::kUtilAmount),
                   8.0),
               FlowBox(Metric ? ToCubicMetresPerHour(u(design::kUtilWater, design::kUtilAmount))
                              : u(design::kUtilWater, design::kUtilAmount),
                       8.0),
               Box(u(design::kUtilPower, design::kUtilAmount), 8.0),
               Box(u(design::kUtilSteam, design::kUtilCost), 8.0),
               Box(u(design::kUtilWater, design::kUtilCost), 8.0),
               Box(u(design::kUtilPower, design::kUtilCost), 8.0),
               Box(u(design::kUtilTotalRow, design::kUtilTotalCost), 8.0)};

  // Ejector columns: the suction stage (NStages) first, stage 1 last.
  const int stages = StagesShown(NStages);
  t.ejector_columns = stages;
  // Column index is stages - k, so with NStages 3 stage 3 fills column 0 and stage 1 fills column
  // 2. An NStages above 4 shows stages 4 to 1 only.
  for (int k = stages; k >= 1; --k) {
    auto& col = t.txtOutJet[static_cast<std::size_t>(stages - k)];
    const float motive = model.StageRes(k, design::kStageMotiveFlow);
    col[0] = WithoutBlanks(doc.StageModel(k));
    // A stage with no motive flow, zero or negative, shows "-" instead of a number.
    col[1] = motive <= 0 ? "-" : Box(Metric ? ToKg(motive) : motive, 12.0);
    col[2] = Box(model.StageRes(k, design::kStageSuctionConn), 12.2);
    col[3] = Box(model.StageRes(k, design::kStageDischargeConn), 12.2);
    col[4] = Box(model.StageRes(k, design::kStageMotiveConn), 12.2);
  }

  // Condenser columns: the present slots in the order 3, 2, 1.
  int j = 0;
  for (int n = 3; n >= 1; --n) {
    // Absent slots are skipped without using a column. With slots 3 and 1 present, column 0 shows
    // slot 3 and column 1 shows slot 1. The j check keeps the count within the three columns.
    if (SlotPresent(model, n) <= 0 || j >= 3) continue;
    auto& col = t.txtOutCND[static_cast<std::size_t>(j)];
    // Records which slot each column shows, since column order no longer matches slot numbers once
    // a slot is skipped.
    t.condenser_slot[static_cast<std::size_t>(j)] = static_cast<Int16>(n);
    ++j;
    col[0] = doc.CondenserModel(n);
    // The model name is written before this check, so an undesigned slot still shows its name,
    // with "-" in the four figures below it.
    if (design::CondNotDesigned(model, n)) {
      // Nothing was designed: no numbers from results that were never
      // written. A slot beyond the size limit shows all it was designed for.
      for (int i = 1; i <= 4; ++i) col[static_cast<std::size_t>(i)] = "-";
      continue;
    }
    const auto& r = model.CondRes;
    // A direct-contact design shows "-" for surface, while its water flow, temperatures and
    // pressure drop are still filled in.
    if (DirectContact(model))
      col[1] = "-";
    else
      col[1] = Box(Metric ? ToSquareMetres(r(n, design::kCondAREA)) : r(n, design::kCondAREA), 6.1);
    col[2] = FlowBox(
        Metric ? ToCubicMetresPerHour(r(n, design::kCondGPMUSE)) : r(n, design::kCondGPMUSE), 6.1);
    // Inlet and outlet temperatures share one box as "in / out", each formatted and converted on
    // its own.
    col[3] =
        Box(Metric ? ToCelsius(r(n, design::kCondWaterIn)) : r(n, design::kCondWaterIn), 6.1) +
        " / " +
        Box(Metric ? ToCelsius(r(n, design::kCondWaterOut)) : r(n, design::kCondWaterOut), 6.1);
    col[4] = Box(Metric ? ToBar(r(n, design::kCondDELTAP)) : r(n, design::kCondDELTAP), 6.1);
  }
  t.condenser_columns = j;
  return t;
}

// The error_code overload reports failure in ec instead of throwing. On failure the result is an
// empty path, which callers must test before use.
std::filesystem::path DiagnosticDumpPath() {
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) return {};
  return temp / "OUT.CSV";
}

}  // namespace jetui
