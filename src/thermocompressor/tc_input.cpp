#include "thermocompressor/tc_input.h"

#include "platform/numbers.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"
#include "thermocompressor/tc_document.h"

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

void ResetTCInput(TCDocument& doc) {
  ResetTCInput(doc.TCInput);
  doc.TCData.TCChanged = 0;
}

std::string TwinText(double value) { return platform::Trim(shell::FormatFixed(value, 12.4)); }

void MoveVariables(TCInputRecord& rec, int Index) {
  if (Index < 0 || Index > 5) return;
  const bool from_standard = rec.OptionUnits == 0;
  const std::string& source = from_standard ? rec.txtInput(Index) : rec.txtInputA(Index);
  std::string& target = from_standard ? rec.txtInputA(Index) : rec.txtInput(Index);
  if (source.empty()) {
    target.clear();
    return;
  }
  const double v = platform::LeadingNumber(source);
  using namespace shell;
  double c = 0;
  switch (Index) {
    case kSuctionPressure:
    case kDischargePressure:
      c = from_standard ? PsiaToBara(v) : BaraToPsia(v);
      break;
    case kSuctionTemperature:
    case kMotiveTemperature:
      if (v == 0.0) {
        target.clear();
        return;
      }
      c = from_standard ? FtoC(v) : CtoF(v);
      break;
    case kMotivePressure:
      c = from_standard ? PsigToBarg(v) : BargToPsig(v);
      break;
    default:
      c = from_standard ? LbToKg(v) : KgToLb(v);
      break;
  }
  target = TwinText(c);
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
      return "The discharge pressure must be greater than the suction pressure with a maximum of "
             "45 psia (3.1 bar(a)).";
    case kMotivePressure:
      return "The motive steam pressure must be between 50 psig (3.45 bar(g)) and 250 psig "
             "(17.23 bar(g)).  ";
    case kMotiveTemperature:
      return "The motive steam temperature is optional.  If left blank (or 0), the temperature is "
             "assumed to be the saturation temperature based on the motive pressure.";
    case kLoad:
      return "The load must be greater than 0.";
    default:
      return {};
  }
}

}  // namespace thermocompressor
