#pragma once
// The price calculations of one ejector stage and one shell-and-tube
// condenser, from the price tables of the installation: material cost, labour
// hours, cost (labour at the burdened rate plus material) and weight. A zero
// figure means "not priced": the pricing run reports such a design as
// incompletely priced.
#include "platform/numbers.h"
#include "reports/price_data.h"

namespace reports {

using platform::Int16;

struct EjectorPrice {
  float MaterialCost = 0;  // $
  float Hours = 0;         // labour hours
  float Cost = 0;          // $: labour at the burdened rate plus material
  float Weight = 0;        // lb
};

// Ejector body materials: the positions in the suction chamber and diffuser
// material list.
enum EjectorMaterial : Int16 { kCastIron = 1, kSteel = 2, kStainless = 3 };

// Prices one ejector stage. StageNumber counts from the discharge end (1 the
// last stage "C", 2 "B", 3 "A", ...); Size is the ejector size number; the
// connection diameters are in inches; Condensers is how many condenser slots
// the design holds. A stage number outside 1 to 6, or a material code outside
// 1 to 3 (a list without a selection), prices nothing.
EjectorPrice PriceEjector(Int16 StageNumber, Int16 Material, float Size, float SuctionDia, float DischargeDia,
                          Int16 Condensers, const PriceData& prices = PriceTables());

// Material code families of the shell, tube-sheet and water-side lists.
bool IsSteel(Int16 code);
bool Is304(Int16 code);
bool Is316(Int16 code);

// The class of a shell's material combination (process side, tube sheets,
// water side), 1 to 7; 0 when the combination has none.
int MaterialClass(Int16 ProcessSide, Int16 TubeSheet, Int16 WaterSide);

// One shell-and-tube condenser to price.
struct CondenserPriceCase {
  float ShellDiameter = 0;   // in
  float Tubes = 0;           // number of tubes
  Int16 TubeMaterial = 0;    // position in the tube material list, 1 to 13
  float TubeLength = 0;      // ft
  Int16 ConstructionCode = 0;  // 1 to 6
  Int16 ProcessSide = 0;     // material family codes: 1 steel, 2/4 304, 3/5 316
  Int16 WaterSide = 0;
  Int16 TubeSheet = 0;
  char FrontHead = 'B';      // TEMA front head letter ("A" counts one channel)
  char RearHead = 'M';       // TEMA rear head letter ("L" counts one channel)
  bool Vertical = false;
};

// The largest shell the condenser price tables hold, in.
inline constexpr float kLargestPricedShell = 42;

struct CondenserPrice {
  float CostLessTubes = 0;    // $
  float WeightLessTubes = 0;  // lb
  float Hours = 0;            // labour hours of the shell
  float TubePricePerFoot = 0; // $ per foot, with the premium
  float TubeCost = 0;         // $, with the premium
  float TubeWeight = 0;       // lb
  float TotalCost = 0;
  float TotalWeight = 0;
  // Why the shell or the tubes were left unpriced (their figures 0): a shell
  // above kLargestPricedShell, a shell material combination without a
  // class, a construction code without prices, a tube material the tube
  // table does not price. A part left 0 with none of these has no price in
  // the tables.
  bool ShellTooLarge = false;
  bool ShellMaterialsUnpriced = false;
  bool CodeUnpriced = false;
  bool TubeMaterialUnpriced = false;
};

// Prices one condenser: the shell (up to 42 in and construction codes 1 to 5,
// for a material combination with a class) and the tubes (at 0.75 in and
// BWG 18, for tube materials the tube table prices).
CondenserPrice PriceCondenser(const CondenserPriceCase& c, const PriceData& prices = PriceTables());

struct ConstructionExtra {
  float MaterialCost = 0;
  float Hours = 0;
  float Weight = 0;
};
// The construction-code extra of a shell of the given class.
ConstructionExtra GetCondenserTablePrice(float ShellDiameter, float TubeLength, int Class, Int16 ConstructionCode,
                                         const PriceData& prices = PriceTables());

struct TubeCost {
  float Cost = 0;          // $
  float PricePerFoot = 0;  // $ per foot
  float Weight = 0;        // lb
  Int16 ErrFlag = 0;       // 1: diameter, gauge, material or price not in the table
};
// The tubes' price from the tube price table: OD in inches, BWG 16 to 24
// (even), material index 1 to 6, length in feet.
TubeCost CalcTubeCost(float Tubes, float OD, float BWG, int MaterialIndex, float Length,
                      const PriceData& prices = PriceTables());

// The tube price table's material index of a tube material code (0: not
// priced) and the premium over the mill price.
int TubeMaterialIndex(Int16 TubeMaterial);
float TubePremium(Int16 TubeMaterial);

}  // namespace reports
