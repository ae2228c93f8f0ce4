#include "jetui/jet_input.h"

#include <cmath>

#include "platform/numbers.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"

namespace jetui {

namespace {

// The metric twin of the standard fouling factor default 0.002.
constexpr const char* kFoulingDefault = "0.002";

using Convert = double (*)(double);

struct PairRule {
  Convert to_metric;
  Convert to_standard;
  bool temperature;
};

constexpr PairRule kMainInputRules[8] = {
    {platform::MmHgToKPa, platform::KPaToMmHg, false},             // suction pressure
    {platform::FtoC, platform::CtoF, true},                        // suction temperature
    {platform::MmHgToKPa, platform::KPaToMmHg, false},             // discharge pressure
    {platform::PsigToBarg, platform::BargToPsig, false},           // motive pressure
    {platform::FtoC, platform::CtoF, true},                        // motive temperature
    {platform::FtoC, platform::CtoF, true},                        // cooling water inlet
    {platform::FtoC, platform::CtoF, true},                        // maximum water outlet
    {platform::FoulingToMetric, platform::FoulingToStandard, false}};  // fouling factor

constexpr PairRule kLoadRule = {platform::LbToKg, platform::KgToLb, false};

constexpr PairRule kDesignRules[4] = {{platform::PsigToBarg, platform::BargToPsig, false},
                                      {platform::FtoC, platform::CtoF, true},
                                      {platform::PsigToBarg, platform::BargToPsig, false},
                                      {platform::FtoC, platform::CtoF, true}};

// The value a numeric box holds: the number at the start of its text, in
// single precision.
float BoxValue(const std::string& text) { return platform::F32(platform::LeadingNumber(text)); }

// Whether a box holds a number as a whole (an empty box counts as 0).
bool NumericText(const std::string& text) {
  std::string copy = text;
  return platform::CheckNumeric(copy).ErrFlag != 1;
}

// The text the other column of a pair shows beside `number`. Temperatures:
// zero is the empty-temperature mark of the standard column; the metric
// column has no temperatures at or below the freezing point of the mark.
std::string NumberTwin(double number, bool from_standard, const PairRule& rule, int decimals) {
  const float v = platform::F32(number);
  if (rule.temperature && ((from_standard && v == 0.0f) || (!from_standard && v <= 0.0f))) return {};
  return TwinText(platform::F32(from_standard ? rule.to_metric(v) : rule.to_standard(v)), decimals);
}

// The same for the text of a box, `source`: empty for an empty source and
// for one that starts with no number (or with one beyond a double): no
// figure stands beside what is not one.
std::string PairTwin(const std::string& source, bool from_standard, const PairRule& rule, int decimals) {
  if (source.empty() || !platform::StartsWithNumber(source) || !platform::LeadingNumberIsFinite(source))
    return {};
  return NumberTwin(platform::LeadingNumber(source), from_standard, rule, decimals);
}

// Whether `box` is exactly the twin of the number in `twin`, the other box
// of its pair: the pair is in step, and `twin` holds what the user typed
// (as long as `box` was not typed in turn, which the caller knows).
bool TwinOfNumber(const std::string& box, const std::string& twin, bool twin_standard, const PairRule& rule,
                  int decimals) {
  return platform::StartsWithNumber(twin) && box == PairTwin(twin, twin_standard, rule, decimals);
}

// One pair in step from the column chosen by the units option.
void MovePair(std::string& standard, std::string& metric, Int16 units, const PairRule& rule,
              int decimals) {
  // Metric units are the source only when chosen; a record without a units
  // choice (a file may leave none) works in standard units.
  const bool from_standard = units != 1;
  const std::string& source = from_standard ? standard : metric;
  std::string& target = from_standard ? metric : standard;
  // A pair in step stays as it stands: the target may be the number the
  // user typed before the units switched, and rewriting it from its
  // rounded twin would change it.
  if (TwinOfNumber(source, target, !from_standard, rule, decimals)) return;
  target = PairTwin(source, from_standard, rule, decimals);
}

// The value of a pair in the column of the selected units, in standard
// units.
PairValue SelectedValue(const std::string& standard, const std::string& metric, Int16 units,
                        const PairRule& rule, int decimals) {
  if (units != 1) return {standard, BoxValue(standard), BoxValue(standard)};
  const float v = BoxValue(metric);
  // The metric box holds the twin of the number typed into the standard one
  // (and that number is not in turn the twin of the metric box): the number
  // typed is the value.
  if (NumericText(standard) && TwinOfNumber(metric, standard, true, rule, decimals) &&
      standard != PairTwin(metric, false, rule, decimals))
    return {metric, BoxValue(standard), v};
  if (rule.temperature && v == 0.0f) return {metric, 0.0f, v};
  const float c = platform::F32(rule.to_standard(v));
  const std::string twin = TwinText(c, decimals);
  return {metric, twin.empty() ? c : BoxValue(twin), v};
}

// The twin a design box gives when it is left: empty for an empty box and
// for a temperature of 0 or below, in either column.
std::string DesignNumberTwin(double number, bool from_standard, const PairRule& rule) {
  const float v = platform::F32(number);
  if (rule.temperature && v <= 0.0f) return {};
  return TwinText(platform::F32(from_standard ? rule.to_metric(v) : rule.to_standard(v)), 4);
}

std::string DesignTwin(const std::string& box, bool from_standard, const PairRule& rule) {
  if (box.empty()) return {};
  return DesignNumberTwin(platform::LeadingNumber(box), from_standard, rule);
}

// Leaving one box of a design pair.
bool LeaveDesignBox(const std::string& box, std::string& twin, bool from_standard,
                    const PairRule& rule) {
  if (!NumericText(box)) return false;
  // Left as the twin of the other box's number, the pair is in step: the
  // other box keeps what was typed there.
  if (platform::StartsWithNumber(twin) && NumericText(twin) && box == DesignTwin(twin, !from_standard, rule))
    return true;
  twin = DesignTwin(box, from_standard, rule);
  return true;
}

}  // namespace

std::string_view CostCaption(int Index, Int16 OptionUnits) {
  const bool metric = OptionUnits == 1;
  switch (Index) {
    case 0: return metric ? "Cost of steam ($/metric ton)" : "Cost of steam ($/1000 lbs.)";
    case 1: return "Cost of electricity ($/KW hr) ";
    case 2: return metric ? "Cost of water ($/metric ton)" : "Cost of water ($/1000 gallons)";
    default: return {};
  }
}

JetInputRecord::JetInputRecord() {
  txtCost(0) = "5";
  txtCost(1) = "0.03";
  txtCost(2) = "0.1";
  txtInput(7) = kFoulingDefault;
  txtInputA(7) = TwinText(platform::F32(platform::FoulingToMetric(BoxValue(kFoulingDefault))),
                          MainInputDecimals(7));
  txtCID(0) = "WATER";
}

const std::array<JetListInfo, 13>& JetFileLists() {
  static const std::array<JetListInfo, 13> lists = {{
      {"cmboTubeMaterial", &JetInputRecord::cmboTubeMaterial, cmboTubeMaterialItems},
      {"cmboTubeSheetMaterial", &JetInputRecord::cmboTubeSheetMaterial,
       cmboTubeSheetMaterialItems},
      {"cmboProcessSideMaterial", &JetInputRecord::cmboProcessSideMaterial,
       cmboProcessSideMaterialItems},
      {"cmboWaterSideMaterial", &JetInputRecord::cmboWaterSideMaterial,
       cmboWaterSideMaterialItems},
      {"cmboSuctionChamberMaterial", &JetInputRecord::cmboSuctionChamberMaterial,
       cmboSuctionChamberMaterialItems},
      {"cmboSteamNozzleMaterial", &JetInputRecord::cmboSteamNozzleMaterial,
       cmboSteamNozzleMaterialItems},
      {"cmboSteamChestMaterial", &JetInputRecord::cmboSteamChestMaterial,
       cmboSteamChestMaterialItems},
      {"cmboNozzlePlateMaterial", &JetInputRecord::cmboNozzlePlateMaterial,
       cmboNozzlePlateMaterialItems},
      {"cmboLRVPMaterial", &JetInputRecord::cmboLRVPMaterial, cmboLRVPMaterialItems},
      {"cmboJetCode", &JetInputRecord::cmboJetCode, cmboJetCodeItems},
      {"cmboCNDCode", &JetInputRecord::cmboCNDCode, cmboCNDCodeItems},
      {"cmboInletHead", &JetInputRecord::cmboInletHead, cmboInletHeadItems},
      {"cmboReturnHead", &JetInputRecord::cmboReturnHead, cmboReturnHeadItems},
  }};
  return lists;
}

std::string_view SelectedItem(std::span<const std::string_view> items, Int16 position) {
  if (position < 0 || static_cast<std::size_t>(position) >= items.size()) return {};
  return items[static_cast<std::size_t>(position)];
}

std::string_view SelectedItem(const JetListInfo& list, const JetInputRecord& rec) {
  return SelectedItem(list.items, rec.*list.position);
}

int MainInputDecimals(int Index) { return Index == 7 ? 6 : 4; }

void MoveTxtInput(JetInputRecord& rec, int Index) {
  if (Index < 0 || Index > 7) return;
  MovePair(rec.txtInput(Index), rec.txtInputA(Index), rec.OptionUnits, kMainInputRules[Index],
           MainInputDecimals(Index));
}

void MOVEtxtCpph(JetInputRecord& rec, int Index) {
  if (Index < 0 || Index > 9) return;
  MovePair(rec.txtCpph(Index), rec.txtCpphA(Index), rec.OptionUnits, kLoadRule, 4);
}

void MOVEtxtNCpph(JetInputRecord& rec, int Index) {
  if (Index < 0 || Index > 9) return;
  MovePair(rec.txtNCpph(Index), rec.txtNCpphA(Index), rec.OptionUnits, kLoadRule, 4);
}

PairValue MainInputValue(const JetInputRecord& rec, int Index) {
  return SelectedValue(rec.txtInput(Index), rec.txtInputA(Index), rec.OptionUnits,
                       kMainInputRules[Index], MainInputDecimals(Index));
}

PairValue CpphValue(const JetInputRecord& rec, int Index) {
  return SelectedValue(rec.txtCpph(Index), rec.txtCpphA(Index), rec.OptionUnits, kLoadRule, 4);
}

PairValue NCpphValue(const JetInputRecord& rec, int Index) {
  return SelectedValue(rec.txtNCpph(Index), rec.txtNCpphA(Index), rec.OptionUnits, kLoadRule, 4);
}

PairValue DesignValue(const JetInputRecord& rec, int Index) {
  return SelectedValue(rec.txtDesign(Index), rec.txtDesignA(Index), rec.OptionUnits, kDesignRules[Index], 4);
}

bool txtDesign_LostFocus(JetInputRecord& rec, int Index) {
  if (Index < 0 || Index > 3) return true;
  return LeaveDesignBox(rec.txtDesign(Index), rec.txtDesignA(Index), true, kDesignRules[Index]);
}

bool txtDesignA_LostFocus(JetInputRecord& rec, int Index) {
  if (Index < 0 || Index > 3) return true;
  return LeaveDesignBox(rec.txtDesignA(Index), rec.txtDesign(Index), false, kDesignRules[Index]);
}

bool PairInStep(const JetInputRecord& rec, PairKind kind, int Index) {
  const auto moved = [](const PairRule& rule, int decimals) -> platform::TwinWriter {
    return [&rule, decimals](double v, bool from_standard) { return NumberTwin(v, from_standard, rule, decimals); };
  };
  switch (kind) {
    case PairKind::Main:
      if (Index < 0 || Index > 7) return false;
      return platform::PairInStep(rec.txtInput(Index), rec.txtInputA(Index),
                                  moved(kMainInputRules[Index], MainInputDecimals(Index)));
    case PairKind::Cpph:
      if (Index < 0 || Index > 9) return false;
      return platform::PairInStep(rec.txtCpph(Index), rec.txtCpphA(Index), moved(kLoadRule, 4));
    case PairKind::NCpph:
      if (Index < 0 || Index > 9) return false;
      return platform::PairInStep(rec.txtNCpph(Index), rec.txtNCpphA(Index), moved(kLoadRule, 4));
    case PairKind::Design: {
      if (Index < 0 || Index > 3) return false;
      const PairRule& rule = kDesignRules[Index];
      return platform::PairInStep(rec.txtDesign(Index), rec.txtDesignA(Index),
                                  [&rule](double v, bool from_standard) {
                                    return DesignNumberTwin(v, from_standard, rule);
                                  });
    }
  }
  return false;
}

void ResetJetInput(JetInputRecord& rec) {
  const Int16 optimize = rec.OptionOptimize;
  rec = JetInputRecord();
  rec.OptionOptimize = optimize;
}

}  // namespace jetui
