#pragma once
// What the pricing run prices of a designed system. The design is read once,
// into a plain PricingSystem (the stages' sizes and connections, the
// condenser slots and the list positions of the input record's materials
// and codes); the arguments of PriceEjector for each ejector stage and the
// condenser case of PriceCondenser for each surface condenser slot are then
// taken from that plain record, so the pricing run and its tests work
// without a design model.
#include <array>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "reports/price_calc.h"

namespace design {
struct DesignModel;
}
namespace jetui {
struct JetInputRecord;
}

namespace reports {

using platform::Int16;

struct PricingStage {
  float Size = 0;          // ejector size number
  float SuctionDia = 0;    // suction connection, in
  float DischargeDia = 0;  // discharge connection, in
};

struct PricingSlot {
  bool Present = false;
  float ShellDiameter = 0;  // in
  float TubeLength = 0;     // ft
  float Tubes = 0;          // number of tubes
  char FrontHead = 'B';
  char RearHead = 'M';
  // The slot's design: nothing designed (it is not priced), or designed
  // beyond the size limits (what its figures allow is priced, and the
  // pricing is incomplete).
  bool NotDesigned = false;
  bool BeyondSizeLimit = false;
  // Its name as the results window captions its column ("1st Condenser").
  std::string Name = {};
};

// The designed system as the pricing reads it.
struct PricingSystem {
  int NStages = 0;
  bool PumpLastStage = false;
  std::array<PricingStage, 5> Stages{};  // 1..4 by stage number (1 the last stage)
  std::array<PricingSlot, 4> Slots{};    // condenser slots 1..3
  bool Vertical = false;
  bool DirectContact = false;  // the condensers are direct contact (not priced)
  // List positions (0-based, -1 none) of the input window's lists.
  Int16 SuctionChamberList = 0, TubeMaterialList = 1, WaterSideList = 0, TubeSheetList = 0,
        ProcessSideList = 0, CondenserCodeList = 0;
};

// The system of a design model and the input record: the stage and slot
// results of the model, the list positions and the head choices of the
// record (an inlet head at position 1 is the channel "A", else the bonnet
// "B"; a return head at position 1 is "L", else "M").
PricingSystem PricingSystemOf(const design::DesignModel& m, const jetui::JetInputRecord& in);

struct EjectorPriceCase {
  Int16 Stage = 0;     // 1 the last stage
  Int16 Material = 0;  // 1 cast iron, 2 steel, 3 stainless (0: no selection)
  float Size = 0;
  float SuctionDia = 0;    // in
  float DischargeDia = 0;  // in
  Int16 Condensers = 0;    // condenser slots present, 0 to 3
};

// The ejector stages of the system, suction side first (stage NStages down
// to 1); a liquid ring pump last stage is not an ejector and is left out.
std::vector<EjectorPriceCase> EjectorPriceCases(const PricingSystem& s);
std::vector<EjectorPriceCase> EjectorPriceCases(const design::DesignModel& m, const jetui::JetInputRecord& in);

// The code the condenser pricing takes for a tube-sheet list position + 1:
// steel 1, NRB 6, 304SS and 304L SS 2, 316SS and 316L SS 3, the other alloys
// as they are.
Int16 TubeSheetPriceCode(Int16 ListCode);

struct CondenserSlotCase {
  int Slot = 0;  // 3, 2, 1
  CondenserPriceCase Case;
};

// The surface condensers to price, slot 3 first: a present slot with
// something designed and a shell diameter, a tube length and a number of
// tubes above 0 (a direct-contact condenser has no tubes and is not among
// them).
std::vector<CondenserSlotCase> CondenserPriceCases(const PricingSystem& s);
std::vector<CondenserSlotCase> CondenserPriceCases(const design::DesignModel& m, const jetui::JetInputRecord& in);

EjectorPrice PriceEjectorCase(const EjectorPriceCase& c, const PriceData& prices = PriceTables());

}  // namespace reports
