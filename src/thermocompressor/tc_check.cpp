#include "thermocompressor/tc_check.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "design/motive_steam_range.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/run_reporter.h"
#include "properties/steam_states.h"
#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_document.h"

namespace thermocompressor {

namespace {

using platform::F32;

// mmHg per psi of the saturation look-ups of the checks.
constexpr double kCheckMmHgPerPsi = 51.7147;
constexpr double kAtmospherePsi = 14.696;

constexpr float kSuctionMin = 3.8f, kSuctionMax = 25.0f;
constexpr float kDischargeMax = 45.0f;
constexpr float kMotiveMin = 50.0f, kMotiveMax = 250.0f;
constexpr float kTempMax = 500.0f;
// The largest load the system design takes as well (453,597 kg/h).
constexpr float kLoadMax = 1000000.0f;

// Whether a load passes: 0 and below, one above 0 that no 32-bit number
// holds (1e-50) and one beyond a 32-bit number ("1e39") lie outside the
// range as much as 1e12 does.
bool LoadInRange(const TCTypedValue& box) {
  const float load = box.value;
  return box.exact > 0.0 && std::isfinite(load) && load >= kMinLoad && load <= kLoadMax;
}

bool SuctionInRange(float p) { return p >= kSuctionMin && p <= kSuctionMax; }
bool MotiveInRange(float p) { return p >= kMotiveMin && p <= kMotiveMax; }

// The suction pressure (psia) the suction temperature is compared with
// saturation at: 0 while the suction box holds no number the checks take.
float SuctionTaken(const TCTypedValue& suction) {
  return suction.numeric && SuctionInRange(suction.value) ? suction.value : 0.0f;
}

// The suction pressure (psia) the discharge is held above: the suction as
// typed whenever it is a pressure (a finite number above 0), in its range
// or not, so that a discharge too close to it is named beside the suction's
// own refusal; 0 while the box holds none.
float SuctionTyped(const TCTypedValue& suction) {
  const float p = suction.value;
  return suction.numeric && std::isfinite(p) && p > 0.0f ? p : 0.0f;
}

// The least discharge pressure (psia): 1.05 times the suction, compared as
// stored so that a discharge typed as exactly 1.05 times the suction
// passes; without a suction pressure (0), 1.05 times the least suction the
// checks take, below which no discharge passes whatever the suction.
float LeastDischarge(float SuctionPsia) {
  return F32(kMinCompressionRatio * (SuctionPsia > 0.0f ? SuctionPsia : kSuctionMin));
}
bool DischargeInRange(float dp, float SuctionPsia) {
  return dp >= LeastDischarge(SuctionPsia) && dp <= kDischargeMax;
}

// The smallest figure of `decimals` places that `takes` takes, as the check
// reads a figure typed (from `approx`, the bound in the figure's units, up):
// the lower end of a range named so that the figure typed back passes.
std::string LeastFigure(double approx, int decimals, const std::function<bool(double)>& takes) {
  const double scale = std::pow(10.0, decimals);
  auto k = static_cast<long long>(std::floor(approx * scale)) - 1;
  std::string text;
  for (int i = 0; i < 10; ++i, ++k) {
    text = platform::InwardBoundText(static_cast<double>(k) / scale, true, decimals);
    if (takes(platform::LeadingNumber(text))) break;
  }
  return text;
}

// The motive temperatures the design can follow at every motive pressure
// the checks admit.
design::MotiveTempRange MotiveTempLimits() { return design::MotiveTempLimits(kMotiveMin); }

// Whether a temperature box asks for saturation: 0 does, in either column;
// any other value is a temperature, whatever its sign (-5 degF, -20 degC),
// compared with saturation.
bool SaturationAsked(float v) { return v == 0.0f; }

// Dry saturated steam at P (mmHgA): its temperature, 0 when the look-up fails.
float SaturationAt(float p, platform::RunReporter& messages) {
  const properties::SteamState state = properties::SteamPropsPT(p, 0.0f);
  if (state.Message) messages.ShowOnce(state.Message.Text());
  return state.Ok() ? state.T : 0.0f;
}

void Append(std::string& msg, std::string_view line) {
  msg += line;
  msg += "\r\n";
}

}  // namespace

float SuctionSaturationTemp(float SuctionPsia, platform::RunReporter& messages) {
  if (!SuctionInRange(SuctionPsia)) return 0;
  return SaturationAt(F32(SuctionPsia * kCheckMmHgPerPsi), messages);
}

namespace {
// The saturation temperature a suction temperature is held to: at the
// suction pressure the checks take, else at the least suction, below whose
// saturation no temperature passes whatever the suction. Known is false in
// the latter case, where the range line names "Tsat".
struct SuctionSaturation {
  float Tss = 0;
  bool known = false;
};
SuctionSaturation SuctionSaturationOf(float SuctionPsia, platform::RunReporter& messages) {
  if (SuctionPsia > 0.0f) return {SuctionSaturationTemp(SuctionPsia, messages), true};
  return {SuctionSaturationTemp(kSuctionMin, messages), false};
}
}  // namespace

float MotiveSaturationTemp(float MotivePsig, platform::RunReporter& messages) {
  if (!MotiveInRange(MotivePsig)) return 0;
  return SaturationAt(F32((MotivePsig + kAtmospherePsi) * kCheckMmHgPerPsi), messages);
}

SaturationFigures SuctionSaturationFigures(float Tss) {
  SaturationFigures out;
  out.degF = platform::GeneralTextTrim(Tss);
  out.degC = TwinText(platform::FtoC(platform::LeadingNumber(out.degF)));
  return out;
}

float LowestSaturationShown(float Tss) {
  const SaturationFigures shown = SuctionSaturationFigures(Tss);
  // As the check reads each figure typed into its column.
  return std::min({Tss, F32(platform::LeadingNumber(shown.degF)),
                   F32(platform::CtoF(platform::LeadingNumber(shown.degC)))});
}

std::string SuctionTempLine(float Tss) {
  const SaturationFigures shown =
      Tss > 0.0f ? SuctionSaturationFigures(Tss) : SaturationFigures{"Tsat", "Tsat"};
  return "Suction temperature outside the range: (" + shown.degF + " - 500 degF, " + shown.degC +
         " - 260 degC)";
}

std::string DischargeRangeLine(float SuctionPsia) {
  const std::string kWords = "1.05 x suction pressure";
  const float least = LeastDischarge(SuctionPsia);
  const std::string hi = platform::GeneralTextTrim(kDischargeMax);
  const std::string hi_metric = platform::InwardBoundText(platform::PsiaToBara(kDischargeMax), false, 3);
  std::string lo = kWords, lo_metric = kWords;
  if (SuctionPsia > 0.0f && least <= kDischargeMax) {
    lo = LeastFigure(least, 4, [least](double v) { return F32(v) >= least; });
    lo_metric = LeastFigure(platform::PsiaToBara(least), 3,
                            [least](double v) { return F32(platform::BaraToPsia(v)) >= least; });
  }
  // A suction so high (above 45 / 1.05 psia, or just below it in the
  // metric column's three decimals) that no discharge is left to name:
  // the range is named by its rule.
  if (platform::LeadingNumber(lo_metric) > platform::LeadingNumber(hi_metric)) lo = lo_metric = kWords;
  return "Discharge pressure outside the range: (" + lo + " - " + hi + " psia, " + lo_metric + " - " + hi_metric +
         " bar(a))";
}

std::string MotiveTempRangeLine() { return design::MotiveTempRangeLine(MotiveTempLimits()); }

std::string NotANumberLine(int Index, const std::string& text) {
  if (Index < 0 || Index > 5) return {};
  return std::string(kTCInputCaptions[static_cast<std::size_t>(Index)]) + ": \"" + text +
         "\" is not a valid number.";
}

TCCheckResult CheckTCInput(const TCInputRecord& rec, platform::RunReporter& messages) {
  TCCheckResult out;
  bool warned = false;
  std::string msg;
  // A refusal: its line, and its box among those refused.
  auto fail = [&](int i, std::string_view line) {
    Append(msg, line);
    out.Result = 1;
    out.refused.push_back(i);
  };
  // The six values as typed; a box without a finite number is refused by
  // name. The boxes compared with it are held to what passes whatever it
  // holds.
  TCTypedValue box[6];
  for (int i = 0; i <= 5; ++i) box[i] = TypedValue(rec, i);
  auto numeric = [&](int i) {
    if (box[i].numeric) return true;
    fail(i, NotANumberLine(i, box[i].shown));
    return false;
  };

  const float sp = box[kSuctionPressure].value;
  if (numeric(kSuctionPressure) && !SuctionInRange(sp)) fail(kSuctionPressure, kSuctionPressureLine);
  const float suction = SuctionTaken(box[kSuctionPressure]);

  float st = box[kSuctionTemperature].value;
  if (numeric(kSuctionTemperature)) {
    const SuctionSaturation sat = SuctionSaturationOf(suction, messages);
    const float tss = sat.Tss;
    const bool have_tss = tss > 0.0f;
    // 0, and saturation as a box shows it, are saturation.
    if (sat.known && have_tss && (st == 0.0f || (st < tss && st >= LowestSaturationShown(tss)))) st = tss;
    const bool below = have_tss && st != 0.0f && st < (sat.known ? tss : LowestSaturationShown(tss));
    if (st > kTempMax || below) fail(kSuctionTemperature, SuctionTempLine(sat.known ? tss : 0.0f));
  }

  const float dp = box[kDischargePressure].value;
  const float least_above = SuctionTyped(box[kSuctionPressure]);
  if (numeric(kDischargePressure) && !DischargeInRange(dp, least_above))
    fail(kDischargePressure, DischargeRangeLine(least_above));

  const float mp = box[kMotivePressure].value;
  const bool mp_ok = numeric(kMotivePressure) && MotiveInRange(mp);
  if (box[kMotivePressure].numeric && !mp_ok) fail(kMotivePressure, kMotivePressureLine);

  float mt = box[kMotiveTemperature].value;
  if (numeric(kMotiveTemperature)) {
    if (!design::MotiveTempInRange(mt, MotiveTempLimits())) {
      // Below the steam data as well as above it (beyond a 32-bit number
      // too): no temperature the design can take, not one to be replaced by
      // saturation.
      fail(kMotiveTemperature, MotiveTempRangeLine());
    } else if (const float tsm = mp_ok ? MotiveSaturationTemp(mp, messages) : 0.0f; tsm > 0.0f) {
      if (mt == 0.0f) mt = tsm;
      if (mt < tsm) {
        Append(msg, kMotiveTempWarningLine);
        warned = true;
        mt = tsm;
      }
    }
  }

  const float load = box[kLoad].value;
  if (numeric(kLoad) && !LoadInRange(box[kLoad])) fail(kLoad, kLoadRangeLine);

  if (out.Result == 1 || warned) {
    messages.Show(msg, platform::Buttons::OK);
    out.Message = msg;
  }
  out.TCInputArray(0) = sp;
  out.TCInputArray(1) = st;
  out.TCInputArray(2) = dp;
  out.TCInputArray(3) = mp;
  out.TCInputArray(4) = mt;
  out.TCInputArray(5) = load;
  return out;
}

TCCheckResult CheckTCInput(TCDocument& doc, platform::RunReporter& messages) {
  TCCheckResult checked = CheckTCInput(doc.TCInput, messages);
  doc.TCData.TCInputArray = checked.TCInputArray;
  ClearTCResults(doc);
  return checked;
}

std::optional<std::string> ChkTxtInputLine(const TCInputRecord& rec, int Index, platform::MessageSink& sink) {
  if (Index < 0 || Index > 5) return std::nullopt;
  platform::RunReporter messages(sink);
  const TCTypedValue box = TypedValue(rec, Index);
  const float v = box.value;
  if (!box.numeric) return NotANumberLine(Index, box.shown);
  switch (Index) {
    case kSuctionPressure:
      if (!SuctionInRange(v)) return std::string(kSuctionPressureLine);
      break;
    case kSuctionTemperature: {
      if (SaturationAsked(v)) break;
      const SuctionSaturation sat = SuctionSaturationOf(SuctionTaken(TypedValue(rec, kSuctionPressure)), messages);
      const bool below = sat.Tss > 0.0f && v < LowestSaturationShown(sat.Tss);
      if (v > kTempMax || below) return SuctionTempLine(sat.known ? sat.Tss : 0.0f);
      break;
    }
    case kDischargePressure: {
      const float least_above = SuctionTyped(TypedValue(rec, kSuctionPressure));
      if (!DischargeInRange(v, least_above)) return DischargeRangeLine(least_above);
      break;
    }
    case kMotivePressure:
      if (!MotiveInRange(v)) return std::string(kMotivePressureLine);
      break;
    case kMotiveTemperature: {
      if (!design::MotiveTempInRange(v, MotiveTempLimits())) return MotiveTempRangeLine();
      if (SaturationAsked(v)) break;
      const TCTypedValue motive = TypedValue(rec, kMotivePressure);
      const float tsm = MotiveSaturationTemp(motive.numeric ? motive.value : 0.0f, messages);
      if (tsm > 0.0f && v < tsm) return std::string(kMotiveTempWarningLine);
      break;
    }
    default:
      if (!LoadInRange(box)) return std::string(kLoadRangeLine);
      break;
  }
  return std::nullopt;
}

Int16 ChkTxtInput(const TCInputRecord& rec, int Index, Int16 Quiet, platform::MessageSink& sink) {
  const std::optional<std::string> line = ChkTxtInputLine(rec, Index, sink);
  if (!line) return 0;
  if (Quiet == 0) sink.Show(*line + "\r\n", platform::Buttons::OK, platform::kAppTitle);
  return 1;
}

}  // namespace thermocompressor
