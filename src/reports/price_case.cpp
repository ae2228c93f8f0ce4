/*
 * Reads a design model and the input record once into a plain PricingSystem, then builds the
 * ejector and surface-condenser price cases from that record alone. The DesignModel overloads only
 * call PricingSystemOf and pass its result on. Input-list positions are 0-based and become price
 * codes by adding 1. Tube-sheet codes are then remapped by TubeSheetPriceCode.
 */
#include "reports/price_case.h"

#include <algorithm>

#include "design/condenser_design.h"
#include "design/design_columns.h"
#include "design/design_driver.h"
#include "design/design_model.h"
#include "jetui/jet_input.h"

namespace reports {

using namespace design;

PricingSystem PricingSystemOf(const DesignModel& m, const jetui::JetInputRecord& in) {
  PricingSystem s;
  s.NStages = m.NStages;
  s.PumpLastStage = m.LRVPLastStage == 1;
  // Stages and Slots are indexed by stage or slot number, so element 0 is unused. All four stages
  // are read whatever NStages is.
  for (int st = 1; st <= 4; ++st) {
    PricingStage& p = s.Stages[static_cast<std::size_t>(st)];
    p.Size = m.StageRes(st, kStageSize);
    p.SuctionDia = m.StageRes(st, kStageSuctionConn);
    p.DischargeDia = m.StageRes(st, kStageDischargeConn);
  }
  // Element 0 pads the array so that a slot number indexes it directly.
  const Int16 present[4] = {0, m.CondPresent1, m.CondPresent2, m.CondPresent3};
  for (int slot = 1; slot <= 3; ++slot) {
    PricingSlot& p = s.Slots[static_cast<std::size_t>(slot)];
    p.Present = present[slot] != 0;
    p.ShellDiameter = m.CondRes(slot, kCondOD);
    p.TubeLength = m.CondRes(slot, kCondTL);
    p.Tubes = m.CondRes(slot, kCondTUBES);
    p.FrontHead = in.cmboInletHead == 1 ? 'A' : 'B';
    p.RearHead = in.cmboReturnHead == 1 ? 'L' : 'M';
    // Both flags are set only for present slots, so an absent slot never carries them.
    p.NotDesigned = p.Present && CondNotDesigned(m, slot);
    p.BeyondSizeLimit = p.Present && CondBeyondSizeLimit(m, slot);
    p.Name = CondenserName(m, static_cast<Int16>(slot));
  }
  s.Vertical = m.VerticalCondenser == 1;
  s.DirectContact = m.CondenserType == 2;
  s.SuctionChamberList = in.cmboSuctionChamberMaterial;
  s.TubeMaterialList = in.cmboTubeMaterial;
  s.WaterSideList = in.cmboWaterSideMaterial;
  s.TubeSheetList = in.cmboTubeSheetMaterial;
  s.ProcessSideList = in.cmboProcessSideMaterial;
  s.CondenserCodeList = in.cmboCNDCode;
  return s;
}

std::vector<EjectorPriceCase> EjectorPriceCases(const PricingSystem& s) {
  std::vector<EjectorPriceCase> out;
  // Counts every present slot (0 to 3), including slots that go unpriced.
  const Int16 condensers = static_cast<Int16>((s.Slots[1].Present ? 1 : 0) + (s.Slots[2].Present ? 1 : 0) +
                                              (s.Slots[3].Present ? 1 : 0));
  // A list without a selection gives code 0, which prices nothing.
  const Int16 material = static_cast<Int16>(s.SuctionChamberList + 1);
  // Runs from the suction stage down, so NStages 3 gives stages 3, 2, 1. NStages above 4 is capped
  // at 4, and NStages of 0 or less gives an empty list.
  for (int st = std::min(s.NStages, 4); st >= 1; --st) {
    // With a pump last stage, stage 1 is left out, so NStages 2 yields only stage 2.
    if (st == 1 && s.PumpLastStage) continue;
    const PricingStage& p = s.Stages[static_cast<std::size_t>(st)];
    EjectorPriceCase c;
    c.Stage = static_cast<Int16>(st);
    c.Material = material;
    c.Size = p.Size;
    c.SuctionDia = p.SuctionDia;
    c.DischargeDia = p.DischargeDia;
    c.Condensers = condensers;
    out.push_back(c);
  }
  return out;
}

std::vector<EjectorPriceCase> EjectorPriceCases(const DesignModel& m, const jetui::JetInputRecord& in) {
  return EjectorPriceCases(PricingSystemOf(m, in));
}

// Example: list position 4 arrives as 5 and gives code 2. Position 1 arrives as 2 and gives 6.
// Codes of 7 and above, and 0, pass through unchanged.
Int16 TubeSheetPriceCode(Int16 ListCode) {
  switch (ListCode) {
    case 1: return 1;
    case 2: return 6;
    case 3: case 5: return 2;
    case 4: case 6: return 3;
    default: return ListCode;
  }
}

std::vector<CondenserSlotCase> CondenserPriceCases(const PricingSystem& s) {
  std::vector<CondenserSlotCase> out;
  for (int slot = 3; slot >= 1; --slot) {
    const PricingSlot& p = s.Slots[static_cast<std::size_t>(slot)];
    if (!p.Present || p.NotDesigned) continue;
    // A zero or negative figure drops the slot, as for a condenser with no tubes. A NaN fails the
    // > tests and is dropped too.
    if (!(p.ShellDiameter > 0 && p.TubeLength > 0 && p.Tubes > 0)) continue;
    CondenserSlotCase sc;
    sc.Slot = slot;
    CondenserPriceCase& c = sc.Case;
    c.ShellDiameter = p.ShellDiameter;
    c.Tubes = p.Tubes;
    c.TubeLength = p.TubeLength;
    // A list with no selection (-1) gives code 0 here.
    c.TubeMaterial = static_cast<Int16>(s.TubeMaterialList + 1);
    c.ConstructionCode = static_cast<Int16>(s.CondenserCodeList + 1);
    c.ProcessSide = static_cast<Int16>(s.ProcessSideList + 1);
    c.WaterSide = static_cast<Int16>(s.WaterSideList + 1);
    c.TubeSheet = TubeSheetPriceCode(static_cast<Int16>(s.TubeSheetList + 1));
    c.FrontHead = p.FrontHead;
    c.RearHead = p.RearHead;
    c.Vertical = s.Vertical;
    out.push_back(sc);
  }
  return out;
}

std::vector<CondenserSlotCase> CondenserPriceCases(const DesignModel& m, const jetui::JetInputRecord& in) {
  return CondenserPriceCases(PricingSystemOf(m, in));
}

// Passes the case's fields to PriceEjector positionally, in the order it takes them.
EjectorPrice PriceEjectorCase(const EjectorPriceCase& c, const PriceData& prices) {
  return PriceEjector(c.Stage, c.Material, c.Size, c.SuctionDia, c.DischargeDia, c.Condensers, prices);
}

}  // namespace reports
