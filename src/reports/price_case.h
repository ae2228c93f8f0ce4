#pragma once
// What the pricing run prices of a designed system: the arguments of
// PriceEjector for each ejector stage and the condenser case of PriceCondenser
// for each surface condenser slot, taken from a design data model and the
// design input record (the list positions of the materials and codes).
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

struct EjectorPriceCase {
  Int16 Stage = 0;     // 1 the last stage
  Int16 Material = 0;  // 1 cast iron, 2 steel, 3 stainless (0: no selection)
  float Size = 0;
  float SuctionDia = 0;    // in
  float DischargeDia = 0;  // in
  Int16 Condensers = 0;    // condenser slots present, 0 to 3
};

// The ejector stages of the design, suction side first (stage NStages down
// to 1); a liquid ring pump last stage is not an ejector and is left out.
std::vector<EjectorPriceCase> EjectorPriceCases(const design::DesignModel& m, const jetui::JetInputRecord& in);

// The code the condenser pricing takes for a tube-sheet list position + 1:
// steel 1, NRB 6, 304SS and 304L SS 2, 316SS and 316L SS 3, the other alloys
// as they are.
Int16 TubeSheetPriceCode(Int16 ListCode);

struct CondenserSlotCase {
  int Slot = 0;  // 3, 2, 1
  CondenserPriceCase Case;
};

// The surface condensers to price, slot 3 first: a present slot with a
// shell diameter, a tube length and a number of tubes above 0 (a
// direct-contact condenser has no tubes and is not among them).
std::vector<CondenserSlotCase> CondenserPriceCases(const design::DesignModel& m, const jetui::JetInputRecord& in);

EjectorPrice PriceEjectorCase(const EjectorPriceCase& c, const PriceData& prices = PriceTables);

}  // namespace reports
