#include "drawing/pfd_design.h"

#include "design/design_model.h"
#include "jetui/jet_files.h"
#include "jetui/jet_input.h"
#include "jetui/results_display.h"
#include "shell/formatting.h"

namespace drawing {

PFDDesign PFDDesignFromResults(int NStages) {
  using namespace design;
  PFDDesign d;
  d.NStages = NStages;
  d.LRVPLastStage = LRVPLastStage;
  d.MotivePressure = MotivePressure;
  d.MotiveTemp = MotiveTemp;
  d.CoolingWaterTemp = CoolingWaterTemp;
  for (int s = 1; s <= 4; ++s) {
    auto& st = d.Stages[static_cast<std::size_t>(s)];
    st.Model = jetui::StageModel(s);
    st.MotiveFlow = StageRes(s, 3);
    st.SuctionPressure = StageRes(s, 1);
    st.SuctionTemp = StageRes(s, 49);
    st.DischargePressure = StageRes(s, 2);
    st.DischargeTemp = StageRes(s, 50);
  }
  const Int16 present[4] = {0, CondPresent1, CondPresent2, CondPresent3};
  for (int c = 1; c <= 3; ++c) {
    auto& cn = d.Condensers[static_cast<std::size_t>(c)];
    cn.Present = present[c] > 0;
    cn.Model = jetui::CondenserModel(c);
    cn.WaterFlow = CondRes(c, 82);
    cn.WaterIn = CondRes(c, 83);
    cn.WaterOut = CondRes(c, 84);
    cn.PressureDrop = CondRes(c, 85);
    cn.InletPressure = CondRes(c, 1);
    cn.InletTemp = CondRes(c, 133);
    cn.OutletPressure = CondRes(1, 2);
    cn.OutletTemp = CondRes(1, 3);
  }
  d.PumpSuctionTemp = LRVPSuctionTemp;
  d.PumpDischargeTemp = LRVPRes(1, 7);
  d.PumpSealWaterFlow = LRVPRes(1, 4);
  d.TotalMotiveSteam = UtilSummary(1, 1);
  d.TotalCoolingWater = UtilSummary(2, 1);
  d.Metric = jetui::JetInput.OptionUnits == 1 ? 1 : 0;
  d.FileTitle = jetui::JetFileTitle;
  d.PrintDate = shell::TodayPrintDate();
  return d;
}

}  // namespace drawing
