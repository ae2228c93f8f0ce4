#include "reports/price_case.h"

#include <algorithm>

#include "design/design_columns.h"
#include "design/design_model.h"
#include "jetui/jet_input.h"

namespace reports {

using namespace design;

std::vector<EjectorPriceCase> EjectorPriceCases(const DesignModel& m, const jetui::JetInputRecord& in) {
  std::vector<EjectorPriceCase> out;
  const Int16 condensers = static_cast<Int16>((m.CondPresent1 ? 1 : 0) + (m.CondPresent2 ? 1 : 0) +
                                              (m.CondPresent3 ? 1 : 0));
  // A list without a selection gives code 0, which prices nothing.
  const Int16 material = static_cast<Int16>(in.cmboSuctionChamberMaterial + 1);
  for (int s = std::min<int>(m.NStages, 4); s >= 1; --s) {
    if (s == 1 && m.LRVPLastStage == 1) continue;
    EjectorPriceCase c;
    c.Stage = static_cast<Int16>(s);
    c.Material = material;
    c.Size = m.StageRes(s, kStageSize);
    c.SuctionDia = m.StageRes(s, kStageSuctionConn);
    c.DischargeDia = m.StageRes(s, kStageDischargeConn);
    c.Condensers = condensers;
    out.push_back(c);
  }
  return out;
}

Int16 TubeSheetPriceCode(Int16 ListCode) {
  switch (ListCode) {
    case 1: return 1;
    case 2: return 6;
    case 3: case 5: return 2;
    case 4: case 6: return 3;
    default: return ListCode;
  }
}

std::vector<CondenserSlotCase> CondenserPriceCases(const DesignModel& m, const jetui::JetInputRecord& in) {
  std::vector<CondenserSlotCase> out;
  const Int16 present[4] = {0, m.CondPresent1, m.CondPresent2, m.CondPresent3};
  for (int slot = 3; slot >= 1; --slot) {
    if (present[slot] == 0) continue;
    if (!(m.CondRes(slot, kCondOD) > 0 && m.CondRes(slot, kCondTL) > 0 && m.CondRes(slot, kCondTUBES) > 0)) continue;
    CondenserSlotCase s;
    s.Slot = slot;
    CondenserPriceCase& c = s.Case;
    c.ShellDiameter = m.CondRes(slot, kCondOD);
    c.Tubes = m.CondRes(slot, kCondTUBES);
    c.TubeLength = m.CondRes(slot, kCondTL);
    c.TubeMaterial = static_cast<Int16>(in.cmboTubeMaterial + 1);
    c.ConstructionCode = static_cast<Int16>(in.cmboCNDCode + 1);
    c.ProcessSide = static_cast<Int16>(in.cmboProcessSideMaterial + 1);
    c.WaterSide = static_cast<Int16>(in.cmboWaterSideMaterial + 1);
    c.TubeSheet = TubeSheetPriceCode(static_cast<Int16>(in.cmboTubeSheetMaterial + 1));
    c.FrontHead = in.cmboInletHead == 1 ? 'A' : 'B';
    c.RearHead = in.cmboReturnHead == 1 ? 'L' : 'M';
    c.Vertical = m.VerticalCondenser == 1;
    out.push_back(s);
  }
  return out;
}

EjectorPrice PriceEjectorCase(const EjectorPriceCase& c, const PriceData& prices) {
  return PriceEjector(c.Stage, c.Material, c.Size, c.SuctionDia, c.DischargeDia, c.Condensers, prices);
}

}  // namespace reports
