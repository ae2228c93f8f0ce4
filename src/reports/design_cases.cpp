/*
 * Copies a design document's last run and input record, together with a print context, into the
 * plain cases that the data sheet and the quotation request are built from.
 * DataSheetCaseFromDesign and QuotationCaseFromDesign each read the design model, the input record
 * and the installation texts. Both builders finish through FillMaterialsAndUtilities, which fills
 * the list selections, component captions and utility totals that the two cases share.
 * RequestVaporOf looks up a load row's number box, first in the vapor data base and then among the
 * user-defined vapors. Nothing here writes back into the document.
 */
#include "reports/design_cases.h"

#include <span>
#include <string_view>

#include "design/condenser_design.h"
#include "design/design_columns.h"
#include "design/design_model.h"
#include "design/lrvp_catalog.h"
#include "jetui/jet_document.h"
#include "jetui/jet_input.h"
#include "jetui/results_display.h"
#include "platform/numbers.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "platform/formatting.h"

namespace reports {

namespace {

using namespace design;

// The text of the selected entry of a list (empty without a selection).
std::string Item(std::span<const std::string_view> items, platform::Int16 position) {
  // The view is copied into a string, so the case keeps its text after the list is gone.
  return std::string(jetui::SelectedItem(items, position));
}

std::vector<std::string> Designations(const jetui::JetDocument& doc) {
  std::vector<std::string> out;
  // Stops at the document's last component or at the strip's number of places, whichever comes
  // first. A LastComponentIndex below 0 gives an empty list.
  for (int i = 0; i <= doc.LastComponentIndex && i < jetui::kStripPlaces; ++i)
    out.push_back(doc.ComponentDesignation(i));
  return out;
}

bool SlotPresent(const DesignModel& m, int slot) {
  // Index 0 is a placeholder so that slot numbers 1 to 3 index the flags directly. Any nonzero
  // flag counts as present, and callers pass only 1 to 3.
  const platform::Int16 flags[4] = {0, m.CondPresent1, m.CondPresent2, m.CondPresent3};
  return flags[slot] != 0;
}

}  // namespace

RequestVapor RequestVaporOf(const std::string& id_box) {
  RequestVapor v;
  // The box's leading number is rounded half to even, so "2.5" names vapor 2 and "3.5" names vapor
  // 4. After rounding, the cast below is exact.
  const double id = platform::RoundHalfEven(platform::LeadingNumber(id_box));
  if (id >= 1 && id <= properties::PsatCount) {
    const int n = static_cast<int>(id);
    v.kind = RequestVapor::kDatabase;
    v.Name = platform::Trim(properties::PsatName(n));
    v.MolWeight = properties::PsatData(n, properties::kPsatMW);
  } else if (const int u = properties::UDVRowOfID(id)) {
    v.kind = RequestVapor::kUserDefined;
    v.Name = platform::Trim(properties::UDVName(u));
    v.MolWeight = properties::UDVData(u, properties::kUDVMW);
    // Three temperature and pressure pairs, stored in Points in the order T1, P1, T2, P2, T3, P3.
    static const int kPoints[6] = {properties::kUDVT1, properties::kUDVP1, properties::kUDVT2,
                                   properties::kUDVP2, properties::kUDVT3, properties::kUDVP3};
    for (int k = 0; k < 6; ++k) v.Points[static_cast<std::size_t>(k)] = properties::UDVData(u, kPoints[k]);
    v.Alcohol = properties::UDVData(u, properties::kUDVAlcohol);
  }
  return v;
}

namespace {

// The fields the data sheet and the quotation request both carry, under the
// same names: the materials and codes chosen in the input, the component
// designations and the utilities.
template <typename Case>
void FillMaterialsAndUtilities(Case& c, const jetui::JetDocument& doc) {
  // Case must carry fields with these names; both DataSheetCase and QuotationCase do. Each
  // material or code is the text of its list's selected entry, or empty when nothing is selected.
  // The utilities come from the design's summary: the amounts of steam, water and power, and the
  // total row's cost.
  const DesignModel& m = doc.Design();
  const jetui::JetInputRecord& in = doc.JetInput;
  c.SuctionChamberMaterial = Item(jetui::cmboSuctionChamberMaterialItems, in.cmboSuctionChamberMaterial);
  c.SteamNozzleMaterial = Item(jetui::cmboSteamNozzleMaterialItems, in.cmboSteamNozzleMaterial);
  c.SteamChestMaterial = Item(jetui::cmboSteamChestMaterialItems, in.cmboSteamChestMaterial);
  c.NozzlePlateMaterial = Item(jetui::cmboNozzlePlateMaterialItems, in.cmboNozzlePlateMaterial);
  c.ProcessSideMaterial = Item(jetui::cmboProcessSideMaterialItems, in.cmboProcessSideMaterial);
  c.TubeSheetMaterial = Item(jetui::cmboTubeSheetMaterialItems, in.cmboTubeSheetMaterial);
  c.WaterSideMaterial = Item(jetui::cmboWaterSideMaterialItems, in.cmboWaterSideMaterial);
  c.TubeMaterial = Item(jetui::cmboTubeMaterialItems, in.cmboTubeMaterial);
  c.EjectorCode = Item(jetui::cmboJetCodeItems, in.cmboJetCode);
  c.CondenserCode = Item(jetui::cmboCNDCodeItems, in.cmboCNDCode);
  c.ComponentDesignations = Designations(doc);
  c.UtilSteam = m.UtilSummary(kUtilSteam, kUtilAmount);
  c.UtilWater = m.UtilSummary(kUtilWater, kUtilAmount);
  c.UtilPower = m.UtilSummary(kUtilPower, kUtilAmount);
  c.UtilAnnualCost = m.UtilSummary(kUtilTotalRow, kUtilTotalCost);
}

}  // namespace

DataSheetCase DataSheetCaseFromDesign(const jetui::JetDocument& doc, const platform::PrintContext& context) {
  const DesignModel& m = doc.Design();
  const jetui::JetInputRecord& in = doc.JetInput;
  const platform::InstallationTexts& s = context.installation;
  DataSheetCase c;
  c.CompanyHeading = s.CompanyHeading;
  c.AddressBlock = s.CompanyAddressBlock;
  c.Item = in.txtHeadingInput(0);
  c.Description = in.txtHeadingInput(1);
  c.Engineer = in.txtHeadingInput(2);
  c.FileTitle = doc.JetFileTitle;
  c.Date = context.date;
  // An OptionUnits of 1 selects metric; any other value leaves Metric false.
  c.Metric = in.OptionUnits == 1;
  c.SuctionPressure = m.SuctionPressure;
  c.SuctionTemp = m.SuctionTemp;
  c.DischargePressure = m.DischargePressure;
  c.MotivePressure = m.MotivePressure;
  c.MotiveTemp = m.MotiveTemp;
  // The sixth input box, kept as typed text rather than as a number.
  c.WaterInletBox = in.txtInput(5);
  c.NStages = m.NStages;
  // One load row per design component, capped at kMaxComponents.
  for (int r = 1; r <= m.NumComponents && r <= kMaxComponents; ++r) {
    SheetLoad row;
    row.Load = m.CompTable(r, kCompLoad);
    row.MolWeight = m.CompTable(r, kCompMW);
    // The columns are stored slot 3 first, so VaporPressure[0] holds slot 3 and [2] holds slot 1.
    // All three at 0 marks a non-condensible.
    row.VaporPressure = {m.CompTable(r, kCompVpSlot3), m.CompTable(r, kCompVpSlot2), m.CompTable(r, kCompVpSlot1)};
    c.Loads.push_back(row);
  }
  // Index 0 stays empty. Stages 1 to 5 are copied whatever NStages is.
  for (int st = 1; st <= 5; ++st) c.StageModel[static_cast<std::size_t>(st)] = doc.StageModel(st);
  for (int n = 1; n <= 3; ++n) {
    SheetCondenser& slot = c.Slots[static_cast<std::size_t>(n)];
    slot.Present = SlotPresent(m, n);
    // An absent slot keeps its defaults, so its Designed field stays true while Present is false.
    if (!slot.Present) continue;
    slot.Model = doc.CondenserModel(n);
    slot.Designed = !design::CondNotDesigned(m, n);
    // A slot is barometric when its flow code is 4 or when the whole design uses direct-contact
    // condensers (type 2).
    slot.Barometric = m.CondRes(n, kCondIHFLOW) == 4 || m.CondenserType == 2;
    // The stored value is rounded first, so 0.9999 still counts as vertical.
    slot.Vertical = platform::RoundHalfEven(m.CondRes(n, kCondIVERT)) == 1;
    slot.InletPressure = m.CondRes(n, kCondInletPressure);
    slot.Surface = m.CondRes(n, kCondAREA);
    slot.WaterFlow = m.CondRes(n, kCondGPMUSE);
    slot.WaterIn = m.CondRes(n, kCondWaterIn);
    slot.WaterOut = m.CondRes(n, kCondWaterOut);
    slot.PressureDrop = m.CondRes(n, kCondDELTAP);
  }
  c.DirectContactCondensers = m.CondenserType == 2;
  for (int i = 0; i < 4; ++i) c.DesignBoxes[static_cast<std::size_t>(i)] = in.txtDesign(i);
  c.TubeOD = m.CondDesignParams(kParamTubeOD);
  c.TubeBWG = m.CondDesignParams(kParamBWG);
  FillMaterialsAndUtilities(c, doc);
  // The pump figures are read only for a liquid ring pump last stage; otherwise they stay 0.
  c.PumpLastStage = m.LRVPLastStage == 1;
  if (c.PumpLastStage) {
    c.PumpNumber = m.LRVPRes(1, kLRVPResPump);
    c.PumpPower = m.LRVPRes(1, kLRVPResBHP);
    c.PumpSealWater = m.LRVPRes(1, kLRVPResSealFlow);
    // The number is rounded before the lookup, so 12.4 looks up pump 12. A number outside
    // 1..kLRVPPumps leaves the motor power and speed at 0.
    const double p = platform::RoundHalfEven(c.PumpNumber);
    // Only a catalogue number indexes the pump tables.
    if (p >= 1 && p <= kLRVPPumps) {
      c.PumpMotorHP = LRVPMotorHP(static_cast<int>(p));
      c.PumpSpeed = LRVPSpeed(static_cast<int>(p));
    }
  }
  c.FiftyCycles = m.CyclesOption == 1;
  return c;
}

QuotationCase QuotationCaseFromDesign(const jetui::JetDocument& doc, const platform::PrintContext& context) {
  const DesignModel& m = doc.Design();
  const jetui::JetInputRecord& in = doc.JetInput;
  const platform::InstallationTexts& s = context.installation;
  QuotationCase c;
  c.CompanyHeading = s.CompanyHeading;
  c.AddresseeCompany = s.QuotationAddressee.Company;
  c.AddresseeFax = s.QuotationAddressee.Fax;
  c.AddresseeDepartment = s.QuotationAddressee.Department;
  c.AddressBlock = s.CompanyAddressBlock;
  c.UserInfo = context.user_info;
  c.Date = context.date;
  c.Item = in.txtHeadingInput(0);
  c.Description = in.txtHeadingInput(1);
  c.Engineer = in.txtHeadingInput(2);
  c.FileTitle = doc.JetFileTitle;
  c.Metric = in.OptionUnits == 1;
  // The eight input boxes, each copied as typed from its standard column and its A column.
  for (int i = 0; i < 8; ++i) {
    c.Input[static_cast<std::size_t>(i)] = in.txtInput(i);
    c.InputA[static_cast<std::size_t>(i)] = in.txtInputA(i);
  }
  for (int i = 0; i < 3; ++i) c.Cost[static_cast<std::size_t>(i)] = in.txtCost(i);
  c.CondenserType = in.OptionCondenserType;
  // The head letters of the condenser designations: A with a channel at the
  // inlet, L with a channel at the return end.
  c.FrontHead = in.cmboInletHead == 1 ? 'A' : 'B';
  c.RearHead = in.cmboReturnHead == 1 ? 'L' : 'M';
  // Each option and check box counts as true only when its value is 1.
  c.StagesOption = in.OptionStages;
  c.Precondenser = in.chkboxPreCondenser == 1;
  c.Pump = in.chkboxLRVP == 1;
  c.FiftyCycles = in.OptionCycles == 1;
  c.CapitalCost = in.OptionOptimize == 1;
  // All ten load rows are copied, filled or not. Row 0 gets no vapor lookup; only rows 1 to 9 are
  // looked up.
  for (int r = 0; r < 10; ++r) {
    RequestRow& row = c.Rows[static_cast<std::size_t>(r)];
    row.Id = in.txtCID(r);
    row.Load = in.txtCpph(r);
    row.LoadA = in.txtCpphA(r);
    if (r >= 1) row.Vapor = RequestVaporOf(row.Id);
  }
  // The non-condensibles come from the design's component table, not from the typed rows. A
  // component with all three vapor pressures at 0 or below is listed by its load and molecular
  // weight.
  for (int r = 1; r <= m.NumComponents && r <= kMaxComponents; ++r) {
    const bool condensible = m.CompTable(r, kCompVpSlot3) > 0 || m.CompTable(r, kCompVpSlot2) > 0 ||
                             m.CompTable(r, kCompVpSlot1) > 0;
    if (!condensible) c.NonCondensibles.emplace_back(m.CompTable(r, kCompLoad), m.CompTable(r, kCompMW));
  }
  for (int i = 0; i < 4; ++i) {
    c.Design[static_cast<std::size_t>(i)] = in.txtDesign(i);
    c.DesignA[static_cast<std::size_t>(i)] = in.txtDesignA(i);
  }
  // The pump material is the one list that only the request carries.
  c.LRVPMaterial = Item(jetui::cmboLRVPMaterialItems, in.cmboLRVPMaterial);
  FillMaterialsAndUtilities(c, doc);
  return c;
}

}  // namespace reports
