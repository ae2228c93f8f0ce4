/*
 * Prices ejector stages and shell-and-tube condensers from an installation's PriceData tables,
 * passing each intermediate figure through F32. PriceEjector takes a cast table, a small
 * first-stage table or the general fabricated table scaled by StageFactor, then adds nozzle
 * differences for large fabricated bodies. PriceCondenser picks a material class with
 * MaterialClass and prices the shell from that class's table. It then adds channels, the
 * construction-code extra from GetCondenserTablePrice and a vertical surcharge, and prices the
 * tubes through TubeMaterialIndex, CalcTubeCost and TubePremium. Inputs out of range leave their
 * figures at 0.
 */
#include "reports/price_calc.h"

#include <cmath>

#include "platform/common_routines.h"

namespace reports {

using platform::F32;

namespace {

// The stage factor of a fabricated body, by stage number 1 to 6.
float StageFactor(Int16 stage) {
  // Stages 1 and 2 share 0.95. Any other value, stage 6 among them, gets 1.15.
  switch (stage) {
    case 1:
    case 2:
      return 0.95f;
    case 3:
      return 1.00f;
    case 4:
      return 1.05f;
    case 5:
      return 1.10f;
    default:
      return 1.15f;
  }
}

}  // namespace

EjectorPrice PriceEjector(Int16 StageNumber, Int16 Material, float Size, float SuctionDia, float DischargeDia,
                          Int16 Condensers, const PriceData& p) {
  EjectorPrice out;
  // Each guard returns the all-zero price.
  if (StageNumber < 1 || StageNumber > 6) return out;
  if (Material < kCastIron || Material > kStainless) return out;

  // The material factor defaults to the cast iron one and switches to the steel or 304 factor by
  // code.
  float m = p.AMFCI;
  if (Material == kSteel) m = p.AMFSTEEL;
  if (Material == kStainless) m = p.AMF304;

  // A cast body: the last two stages of a design with a condenser.
  if ((StageNumber == 1 || StageNumber == 2) && Condensers >= 1 && Size >= 2) {
    // A table column group c, c+1, c+2 holds material, hours and weight. Example: cast iron at
    // size 100 uses CASTJETS columns 2 to 4. Steel at size 60 exceeds 50, so c stays 0 and the
    // body is priced as fabricated.
    int c = 0;
    if (Material == kCastIron && Size <= 130) c = 2;
    if (Material == kSteel && Size <= 50) c = 5;
    if (Material == kStainless && Size <= 50) c = 8;
    if (c != 0) {
      // Cast stainless uses the 316 casting factor in place of the 304 one.
      if (Material == kStainless) m = p.AMFCAST316;
      const PriceTable& t = p.Table(CASTJETS);
      out.MaterialCost = F32(t.At(c, Size) * m);
      out.Hours = t.At(c + 1, Size);
      out.Cost = F32(p.BLABOR * out.Hours + out.MaterialCost);
      out.Weight = t.At(c + 2, Size);
      return out;
    }
  }

  // A fabricated body.
  if (Material == kCastIron && Size > 130) m = p.AMFSTEEL;

  // A cast iron body above 130 is fabricated in steel, hence the steel factor just set. The small
  // table covers only stage 1 up to size 130: columns 2 to 4 for cast iron, 5 to 7 for steel and 8
  // to 10 for stainless.
  if (StageNumber == 1 && Size <= 130) {
    const int c = Material == kSteel ? 5 : Material == kStainless ? 8 : 2;
    const PriceTable& t = p.Table(CSTC);
    out.MaterialCost = F32(t.At(c, Size) * m);
    out.Hours = t.At(c + 1, Size);
    out.Cost = F32(p.BLABOR * out.Hours + out.MaterialCost);
    out.Weight = t.At(c + 2, Size);
    return out;
  }

  // CSTA columns 5 and 6 hold the standard suction and discharge diameters that the nozzle extras
  // compare against.
  const float F = StageFactor(StageNumber);
  const PriceTable& csta = p.Table(CSTA);
  float Ds = csta.At(5, Size);
  float Dd = csta.At(6, Size);
  // Stainless uses columns 7 to 9; the other materials use columns 2 to 4.
  if (Material == kStainless) {
    out.MaterialCost = F32(csta.At(7, Size) * F * m);
    out.Hours = F32(csta.At(8, Size) * F);
    out.Cost = F32(p.BLABOR * out.Hours + out.MaterialCost);
    out.Weight = F32(csta.At(9, Size) * F);
  } else {
    out.MaterialCost = F32(csta.At(2, Size) * F * m);
    out.Hours = F32(csta.At(3, Size) * F);
    out.Cost = F32(p.BLABOR * out.Hours + out.MaterialCost);
    out.Weight = F32(csta.At(4, Size) * F);
    // Steel scales material, hours and cost by a further size-dependent factor from PCTSTLCF; cast
    // iron keeps a factor of 1.
    const float steel_factor = Material == kSteel ? p.Table(PCTSTLCF).At(2, Size) : 1.0f;
    out.MaterialCost = F32(out.MaterialCost * steel_factor);
    out.Hours = F32(out.Hours * steel_factor);
    out.Cost = F32(out.Cost * steel_factor);
  }

  // Extra nozzle costs of a large fabricated body whose connections differ
  // from the standard ones.
  if (!(Size > 130) || Material == kCastIron) return out;
  // Only steel or stainless bodies above size 130 reach this point. The standard diameters are
  // rounded with a step of 2 before the comparison.
  platform::RoundToStep(Ds, 2);
  platform::RoundToStep(Dd, 2);
  // Steel uses EXTRANOZ columns 2 to 4, and stainless uses columns 5 to 7.
  const int n = Material == kSteel ? 2 : 5;
  const PriceTable& noz = p.Table(EXTRANOZ);
  auto add_extra = [&](float d, float standard) {
    // An extra applies only to a diameter that differs from the standard by more than 1 in, and it
    // is the table's difference between the two. So an 8 in nozzle against a 6 in standard adds
    // the 8 in figures less the 6 in ones. A diameter of 0 or NaN adds nothing.
    if (!(d > 0) || !(std::fabs(d - standard) > 1.0f)) return;
    const float material = F32((noz.At(n, d) - noz.At(n, standard)) * m);
    const float hours = F32(noz.At(n + 1, d) - noz.At(n + 1, standard));
    const float cost = F32(p.BLABOR * hours + material);
    const float weight = F32(noz.At(n + 2, d) - noz.At(n + 2, standard));
    out.MaterialCost = F32(out.MaterialCost + material);
    out.Hours = F32(out.Hours + hours);
    out.Cost = F32(out.Cost + cost);
    out.Weight = F32(out.Weight + weight);
  };
  add_extra(SuctionDia, Ds);
  add_extra(DischargeDia, Dd);
  return out;
}

bool IsSteel(Int16 code) { return code == 1; }
bool Is304(Int16 code) { return code == 2 || code == 4; }
bool Is316(Int16 code) { return code == 3 || code == 5; }

int MaterialClass(Int16 ProcessSide, Int16 TubeSheet, Int16 WaterSide) {
  // Example: a steel process side with a 304 tube sheet and water side is class 2. A mix outside
  // the seven, such as a 304 process side with 316 tube sheets, is 0.
  if (IsSteel(ProcessSide) && IsSteel(TubeSheet) && IsSteel(WaterSide)) return 1;
  if (IsSteel(ProcessSide) && Is304(TubeSheet) && Is304(WaterSide)) return 2;
  if (Is304(ProcessSide) && Is304(TubeSheet) && IsSteel(WaterSide)) return 3;
  if (Is304(ProcessSide) && Is304(TubeSheet) && Is304(WaterSide)) return 4;
  if (IsSteel(ProcessSide) && Is316(TubeSheet) && Is316(WaterSide)) return 5;
  if (Is316(ProcessSide) && Is316(TubeSheet) && IsSteel(WaterSide)) return 6;
  if (Is316(ProcessSide) && Is316(TubeSheet) && Is316(WaterSide)) return 7;
  return 0;
}

ConstructionExtra GetCondenserTablePrice(float ShellDiameter, float TubeLength, int Class, Int16 ConstructionCode,
                                         const PriceData& p) {
  ConstructionExtra out;
  // Code 2 adds only 3 labour hours. Codes 3 to 5 read their class tables, and any other code or
  // class adds nothing.
  if (ConstructionCode == 2) {
    out.Hours = 3;
    return out;
  }
  if (ConstructionCode < 3 || ConstructionCode > 5 || Class < 1 || Class > 7) return out;
  // Each code's seven class tables follow one another from CALLSTL, BALLSTL or RALLSTL, so class 4
  // of code 4 is BALLSTL + 3.
  const int first = ConstructionCode == 3 ? CALLSTL : ConstructionCode == 4 ? BALLSTL : RALLSTL;
  const PriceTable& t = p.Table(static_cast<PriceTableId>(first + Class - 1));
  // Each figure is a per-foot rate beyond a 6 ft base plus the base figure. For example, 10 ft
  // tubes add 4 times column 5 to column 2. Tubes shorter than 6 ft subtract.
  const float beyond = F32(TubeLength - 6.0f);
  out.MaterialCost = F32(beyond * t.At(5, ShellDiameter) + t.At(2, ShellDiameter));
  out.Hours = F32(beyond * t.At(6, ShellDiameter) + t.At(3, ShellDiameter));
  out.Weight = F32(beyond * t.At(7, ShellDiameter) + t.At(4, ShellDiameter));
  return out;
}

int TubeMaterialIndex(Int16 TubeMaterial) {
  // Codes 7, 9, 10, 11 and 13 map to 0 and are unpriced, as is any code outside 1 to 13.
  static constexpr int kIndex[14] = {0, 1, 2, 2, 2, 2, 3, 0, 4, 0, 0, 0, 6, 0};
  if (TubeMaterial < 1 || TubeMaterial > 13) return 0;
  return kIndex[TubeMaterial];
}

// The 316 tube codes (3 and 5) carry 1.65; all other codes carry 1.5.
float TubePremium(Int16 TubeMaterial) { return Is316(TubeMaterial) ? 1.65f : 1.5f; }

TubeCost CalcTubeCost(float Tubes, float OD, float BWG, int MaterialIndex, float Length, const PriceData& p) {
  // kWall is indexed by gauge 1 to 5 (BWG 16 to 24), and kDensity by material index 1 to 6.
  static constexpr float kWall[6] = {0, 0.065f, 0.049f, 0.035f, 0.028f, 0.022f};
  static constexpr float kDensity[7] = {0, 0.309f, 0.289f, 0.300f, 0.323f, 0.323f, 0.164f};
  TubeCost out;
  // The OD is matched in whole thousandths rather than as a float, so 0.75 becomes 750 and column
  // 1. Any unlisted size sets ErrFlag.
  const long thousandths = std::lround(static_cast<double>(OD) * 1000.0);
  int od = 0;
  switch (thousandths) {
    case 750: od = 1; break;
    case 875: od = 2; break;
    case 1000: od = 3; break;
    case 625: od = 4; break;
    case 1125: od = 5; break;
    case 1250: od = 6; break;
    case 1375: od = 7; break;
    case 1500: od = 8; break;
    default:
      out.ErrFlag = 1;
      return out;
  }
  // The BWG is rounded, must be even, and maps to gauge g/2 - 7: 16 gives 1, 18 gives 2 and 24
  // gives 5. An odd BWG or one outside 16 to 24 sets ErrFlag.
  const double g = std::nearbyint(static_cast<double>(BWG));
  const bool even = 2.0 * std::floor(g / 2.0) == g;
  const int gauge = static_cast<int>(g / 2.0) - 7;
  if (!even || gauge < 1 || gauge > 5 || MaterialIndex < 1 || MaterialIndex > 6) {
    out.ErrFlag = 1;
    return out;
  }
  const float price = p.TubePriceTable(MaterialIndex, gauge, od);
  // A price of 0 or below, or NaN, also sets ErrFlag and leaves cost and weight at 0.
  if (!(price > 0)) {
    out.ErrFlag = 1;
    return out;
  }
  out.PricePerFoot = price;
  out.Cost = F32(price * Length * Tubes);
  const float d = static_cast<float>(thousandths) / 1000.0f;
  // The wall's cross-section in square inches comes from the OD and the wall thickness; 0.75 in at
  // BWG 18 gives 0.4418 - 0.3339, about 0.108. Multiplying by the length in inches, the tube count
  // and the density gives the weight.
  const float wall_area = F32(3.1416f / 4.0f * d * d - 3.1416f / 4.0f * (d - 2.0f * kWall[gauge]) * (d - 2.0f * kWall[gauge]));
  out.Weight = F32(wall_area * Length * 12.0f * Tubes * kDensity[MaterialIndex]);
  return out;
}

CondenserPrice PriceCondenser(const CondenserPriceCase& c, const PriceData& p) {
  CondenserPrice out;
  // The shell, from the tables of its material class.
  const int cls = MaterialClass(c.ProcessSide, c.TubeSheet, c.WaterSide);
  // The test is written as a negation so that a NaN diameter also counts as too large.
  out.ShellTooLarge = !(c.ShellDiameter <= kLargestPricedShell);
  // Code 1 passes this check, but GetCondenserTablePrice adds no extra for it.
  out.CodeUnpriced = c.ConstructionCode < 1 || c.ConstructionCode >= 6;
  out.ShellMaterialsUnpriced = cls == 0;
  if (!out.ShellTooLarge && !out.CodeUnpriced && !out.ShellMaterialsUnpriced) {
    // Classes 2, 3, 5 and 6 blend 85% of the alloy factor with 15% of the steel factor.
    const float amf = cls == 1 ? p.AMFSTEEL
                      : (cls == 2 || cls == 3) ? F32(0.85f * p.AMF304 + 0.15f * p.AMFSTEEL)
                      : cls == 4 ? p.AMF304
                      : (cls == 5 || cls == 6) ? F32(0.85f * p.AMF316 + 0.15f * p.AMFSTEEL)
                                               : p.AMF316;
    const PriceTable& x = p.Table(static_cast<PriceTableId>(XALLSTL + cls - 1));
    const float D = c.ShellDiameter;
    // Column 2 is the table's base tube length. Columns 6 to 8 hold the per-foot rates and columns
    // 3 to 5 the base figures.
    const float beyond = F32(c.TubeLength - x.At(2, D));
    float material = F32((beyond * x.At(6, D) + x.At(3, D)) * amf);
    float hours = F32(beyond * x.At(7, D) + x.At(4, D));
    float weight = F32(beyond * x.At(8, D) + x.At(5, D));

    // Channel heads: front head A and rear head L are one channel each.
    const int channels = (c.FrontHead == 'A' ? 1 : 0) + (c.RearHead == 'L' ? 1 : 0);
    if (channels > 0) {
      // The channel material: steel for classes 1, 3 and 6, 304 for 2 and 4,
      // 316 for 5 and 7.
      PriceTableId chan = XSTLCHAN;
      if (cls == 2 || cls == 4) chan = X304CHAN;
      if (cls == 5 || cls == 7) chan = X316CHAN;
      const PriceTable& ch = p.Table(chan);
      // One channel uses columns 2 to 4 and two channels use columns 5 to 7. The channel's
      // material is scaled by amf, as is the construction extra.
      const int col = channels == 1 ? 2 : 5;
      material = F32(material + amf * ch.At(col, D));
      hours = F32(hours + ch.At(col + 1, D));
      weight = F32(weight + ch.At(col + 2, D));
    }

    const ConstructionExtra extra = GetCondenserTablePrice(D, c.TubeLength, cls, c.ConstructionCode, p);
    material = F32(material + amf * extra.MaterialCost);
    hours = F32(hours + extra.Hours);
    weight = F32(weight + extra.Weight);

    // A vertical shell adds 15% to material and hours but not to weight.
    if (c.Vertical) {
      material = F32(material * 1.15f);
      hours = F32(hours * 1.15f);
    }
    out.CostLessTubes = F32(p.BLABOR * hours + material);
    out.WeightLessTubes = weight;
    out.Hours = hours;
  }

  // The tubes, always at 0.75 in and BWG 18.
  const int index = TubeMaterialIndex(c.TubeMaterial);
  out.TubeMaterialUnpriced = index < 1;
  if (index >= 1) {
    // A lookup that sets ErrFlag returns a cost and weight of 0, so the tubes come out at 0 with
    // TubeMaterialUnpriced false.
    const TubeCost t = CalcTubeCost(c.Tubes, 0.75f, 18.0f, index, c.TubeLength, p);
    const float premium = TubePremium(c.TubeMaterial);
    out.TubeCost = F32(t.Cost * premium);
    out.TubePricePerFoot = F32(t.PricePerFoot * premium);
    out.TubeWeight = t.Weight;
  }
  // Each part left unpriced adds 0 to the totals.
  out.TotalCost = F32(out.TubeCost + out.CostLessTubes);
  out.TotalWeight = F32(out.WeightLessTubes + out.TubeWeight);
  return out;
}

}  // namespace reports
