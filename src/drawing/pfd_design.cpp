/*
 * Copies the design model's results and the document's design input into the plain PFDDesign
 * record the flow diagram prints from. Stages 1..4 and condenser slots 1..3 are always filled,
 * whatever NStages says, and slot 0 of each array keeps its defaults.
 */
#include "drawing/pfd_design.h"

#include "design/condenser_design.h"
#include "design/design_columns.h"
#include "design/design_model.h"
#include "jetui/jet_document.h"

namespace drawing {

PFDDesign PFDDesignFromResults(const jetui::JetDocument& doc, int NStages, const std::string& date) {
  using namespace design;
  const DesignModel& m = doc.Design();
  PFDDesign d;
  d.NStages = NStages;
  d.LRVPLastStage = m.LRVPLastStage;
  d.MotivePressure = m.MotivePressure;
  d.MotiveTemp = m.MotiveTemp;
  d.CoolingWaterTemp = m.CoolingWaterTemp;
  // Every stage slot is copied; the diagram decides from NStages which of them it shows.
  for (int s = 1; s <= 4; ++s) {
    auto& st = d.Stages[static_cast<std::size_t>(s)];
    st.Model = doc.StageModel(s);
    st.MotiveFlow = m.StageRes(s, kStageMotiveFlow);
    st.SuctionPressure = m.StageRes(s, kStageSuctionPressure);
    st.SuctionTemp = m.StageRes(s, kStageSuctionTemp);
    st.DischargePressure = m.StageRes(s, kStageDischargePressure);
    st.DischargeTemp = m.StageRes(s, kStageDischargeTemp);
  }
  // Entry 0 pads the array so that present[c] matches condenser slot c; only a positive flag
  // counts as present.
  const Int16 present[4] = {0, m.CondPresent1, m.CondPresent2, m.CondPresent3};
  for (int c = 1; c <= 3; ++c) {
    auto& cn = d.Condensers[static_cast<std::size_t>(c)];
    cn.Present = present[c] > 0;
    cn.Designed = !CondNotDesigned(m, c);
    cn.Model = doc.CondenserModel(c);
    cn.WaterFlow = m.CondRes(c, kCondGPMUSE);
    cn.WaterIn = m.CondRes(c, kCondWaterIn);
    cn.WaterOut = m.CondRes(c, kCondWaterOut);
    cn.PressureDrop = m.CondRes(c, kCondDELTAP);
    cn.InletPressure = m.CondRes(c, kCondInletPressure);
    // A slot with nothing designed has no results of its own: the vapour
    // still enters at the temperature the design would have taken.
    cn.InletTemp = cn.Designed ? m.CondRes(c, kCondT1) : CondVapourInletTemp(m, c);
    cn.OutletPressure = m.CondRes(1, kCondOutletPressure);
    cn.OutletTemp = m.CondRes(1, kCondTemp);
  }
  d.PumpSuctionTemp = m.LRVPSuctionTemp;
  // The pump's discharge temperature is the seal water outlet temperature from LRVP result row 1.
  d.PumpDischargeTemp = m.LRVPRes(1, kLRVPResSealOutTemp);
  d.PumpSealWaterFlow = m.LRVPRes(1, kLRVPResSealFlow);
  // Both totals come from the utility summary's amount column, steam and water rows.
  d.TotalMotiveSteam = m.UtilSummary(kUtilSteam, kUtilAmount);
  d.TotalCoolingWater = m.UtilSummary(kUtilWater, kUtilAmount);
  // Only OptionUnits 1 selects metric units; any other value gives 0.
  d.Metric = doc.JetInput.OptionUnits == 1 ? 1 : 0;
  d.FileTitle = doc.JetFileTitle;
  d.PrintDate = date;
  return d;
}

}  // namespace drawing
