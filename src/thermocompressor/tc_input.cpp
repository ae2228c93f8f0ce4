#include "thermocompressor/tc_input.h"

#include "platform/numbers.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"

namespace thermocompressor {

const std::array<TCListInfo, 5>& TCFileLists() {
  static const std::array<TCListInfo, 5> lists = {{
      {"cmboSuctionChamberMaterial", &TCInputRecord::cmboSuctionChamberMaterial,
       cmboSuctionChamberMaterialItems},
      {"cmboSteamNozzleMaterial", &TCInputRecord::cmboSteamNozzleMaterial,
       cmboSteamNozzleMaterialItems},
      {"cmboSteamChestMaterial", &TCInputRecord::cmboSteamChestMaterial,
       cmboSteamChestMaterialItems},
      {"cmboNozzlePlateMaterial", &TCInputRecord::cmboNozzlePlateMaterial,
       cmboNozzlePlateMaterialItems},
      {"cmboJetCode", &TCInputRecord::cmboJetCode, cmboJetCodeItems},
  }};
  return lists;
}

std::string_view SelectedItem(const TCListInfo& list, const TCInputRecord& rec) {
  const int pos = rec.*list.position;
  if (pos < 0 || pos >= static_cast<int>(list.items.size())) return {};
  return list.items[static_cast<std::size_t>(pos)];
}

void ResetTCInput(TCInputRecord& rec) {
  for (int i = 0; i <= 2; ++i) rec.txtHeadingInput(i).clear();
  for (int i = 0; i <= 5; ++i) {
    rec.txtInput(i).clear();
    rec.txtInputA(i).clear();
  }
  rec.OptionUnits = 0;
  rec.cmboJetCode = 0;
  rec.cmboNozzlePlateMaterial = 0;
  rec.cmboSteamChestMaterial = 0;
  rec.cmboSteamNozzleMaterial = 0;
  rec.cmboSuctionChamberMaterial = 0;
}

std::string TwinText(double value) { return platform::TwinText(value, 4); }

namespace {

bool IsTemperature(int Index) { return Index == kSuctionTemperature || Index == kMotiveTemperature; }

// Number v of row Index converted from one column's units to the other's.
double Converted(double v, int Index, bool from_standard) {
  switch (Index) {
    case kSuctionPressure:
    case kDischargePressure:
      return from_standard ? platform::PsiaToBara(v) : platform::BaraToPsia(v);
    case kSuctionTemperature:
    case kMotiveTemperature:
      return from_standard ? platform::FtoC(v) : platform::CtoF(v);
    case kMotivePressure:
      return from_standard ? platform::PsigToBarg(v) : platform::BargToPsig(v);
    default:
      return from_standard ? platform::LbToKg(v) : platform::KgToLb(v);
  }
}

// The text the other column shows for `source` of row Index: empty for an
// empty source, one that starts with no number (or with one beyond a
// double) and a temperature of exactly 0, else the conversion of the number
// at the start of the source with four decimals.
std::string NumberTwin(double v, int Index, bool from_standard) {
  if (IsTemperature(Index) && v == 0.0) return {};
  return TwinText(Converted(v, Index, from_standard));
}

std::string Twin(const std::string& source, int Index, bool from_standard) {
  if (!platform::StartsWithNumber(source) || !platform::LeadingNumberIsFinite(source)) return {};
  return NumberTwin(platform::LeadingNumber(source), Index, from_standard);
}

bool NumericBox(const std::string& text) {
  std::string copy = text;  // the check writes "0" into an empty text
  return platform::CheckNumeric(copy).ErrFlag == 0;
}

}  // namespace

void MoveVariables(TCInputRecord& rec, int Index) {
  if (Index < 0 || Index > 5) return;
  const bool from_standard = !MetricUnits(rec);
  const std::string& source = from_standard ? rec.txtInput(Index) : rec.txtInputA(Index);
  std::string& target = from_standard ? rec.txtInputA(Index) : rec.txtInput(Index);
  // A pair in step stays as it stands: the source is the twin of the
  // target's number, which is what the user typed (the units switched
  // since); rewriting it from its four-decimal twin would change it.
  if (platform::StartsWithNumber(target) && source == Twin(target, Index, !from_standard)) return;
  target = Twin(source, Index, from_standard);
}

bool PairInStep(const TCInputRecord& rec, int Index) {
  if (Index < 0 || Index > 5) return false;
  return platform::PairInStep(rec.txtInput(Index), rec.txtInputA(Index), [Index](double v, bool from_standard) {
    return NumberTwin(v, Index, from_standard);
  });
}

bool TypedInOtherColumn(const TCInputRecord& rec, int Index) {
  if (Index < 0 || Index > 5) return false;
  const bool metric = MetricUnits(rec);
  const std::string& selected = metric ? rec.txtInputA(Index) : rec.txtInput(Index);
  const std::string& other = metric ? rec.txtInput(Index) : rec.txtInputA(Index);
  if (platform::Trim(other).empty() || !NumericBox(other)) return false;
  // The selected box is the other's twin, and the other is not the twin of
  // the selected one (as it is when the selected box was typed into).
  return platform::Trim(selected) == Twin(other, Index, metric) &&
         platform::Trim(other) != Twin(selected, Index, !metric);
}

TCTypedValue TypedValue(const TCInputRecord& rec, int Index) {
  TCTypedValue out;
  if (Index < 0 || Index > 5) return out;
  const bool metric = MetricUnits(rec);
  out.shown = metric ? rec.txtInputA(Index) : rec.txtInput(Index);
  out.numeric = NumericBox(out.shown);
  if (!out.numeric) return out;
  // The column the number was typed into, and its text.
  const bool typed_metric = TypedInOtherColumn(rec, Index) ? !metric : metric;
  const std::string& typed = typed_metric ? rec.txtInputA(Index) : rec.txtInput(Index);
  const double v = platform::LeadingNumber(typed);
  out.exact = !typed_metric || (IsTemperature(Index) && v == 0.0) ? v : Converted(v, Index, false);
  out.value = platform::F32(out.exact);
  return out;
}

std::string txtMainInputMessages(int Index) {
  switch (Index) {
    case kSuctionPressure:
      return "The suction pressure can range from 3.86 psia (200mmHgA)(.26 bar(a)) to 25 psia "
             "(1.72 bar(a)).  ";
    case kSuctionTemperature:
      return "The suction temperature may be left 0, in which case the steam saturation "
             "temperature is used.  If entered, the temperature must be greater than or equal to "
             "the steam saturation temperature.  There is an upper limit of 500°F (260°C).";
    case kDischargePressure:
      return "The discharge pressure must be at least 1.05 times the suction pressure with a "
             "maximum of 45 psia (3.1 bar(a)).";
    case kMotivePressure:
      return "The motive steam pressure must be between 50 psig (3.45 bar(g)) and 250 psig "
             "(17.23 bar(g)).  ";
    case kMotiveTemperature:
      return "The motive steam temperature is optional.  If left blank (or 0), the temperature is "
             "assumed to be the saturation temperature based on the motive pressure.";
    case kLoad:
      return "The load must be at least 0.001 #/hr (0.00046 kg/hr).";
    default:
      return {};
  }
}

}  // namespace thermocompressor
