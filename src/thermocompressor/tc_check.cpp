#include "thermocompressor/tc_check.h"

#include <algorithm>
#include <cmath>

#include "design/motive_steam_range.h"
#include "platform/common_routines.h"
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

// The load line of a load that does not pass, empty when it passes: "must be
// greater than zero" only for a load typed as 0 or below; one above 0 but
// outside the range (1e-50, whose 32-bit value is 0, and one beyond a 32-bit
// number, "1e39") gets the range line.
std::string_view LoadProblem(const TCTypedValue& box) {
  const float load = box.value;
  if (!(box.exact > 0.0)) return kLoadLine;
  if (!std::isfinite(load) || load < kMinLoad || load > kLoadMax) return kLoadRangeLine;
  return {};
}

bool SuctionInRange(float p) { return p >= kSuctionMin && p <= kSuctionMax; }
bool MotiveInRange(float p) { return p >= kMotiveMin && p <= kMotiveMax; }

// The motive temperatures the design can follow at every motive pressure
// the checks admit.
design::MotiveTempRange MotiveTempLimits() { return design::MotiveTempLimits(kMotiveMin); }

// Whether temperature box Index, left with value v (deg F), asks for
// saturation, so that the check on leaving it compares nothing: 0, and in
// the standard column any value below 0 as well. A metric temperature is
// compared whatever its sign: -20 degC is a temperature of -4 degF.
bool SaturationAsked(const TCInputRecord& rec, float v) {
  return MetricUnits(rec) ? v == 0.0f : !(v > 0.0f);
}

// The discharge lines against the suction: not above it, or above it by
// less than the smallest compression ratio (compared as stored, so that a
// discharge typed as exactly 1.05 times the suction passes).
void DischargeAgainstSuction(float dp, float sp, std::string_view& line) {
  if (!(dp > sp)) {
    line = kDischargeAboveSuctionLine;
  } else if (dp < F32(kMinCompressionRatio * sp)) {
    line = kCompressionRatioLine;
  }
}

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

std::string MotiveTempRangeLine() { return design::MotiveTempRangeLine(MotiveTempLimits()); }

std::string NotANumberLine(int Index, const std::string& text) {
  if (Index < 0 || Index > 5) return {};
  return std::string(kTCInputCaptions[static_cast<std::size_t>(Index)]) + ": \"" + text +
         "\" is not a valid number.";
}

TCCheckResult CheckTCInput(const TCInputRecord& rec, platform::RunReporter& messages) {
  Int16 result = 0;
  bool warned = false;
  std::string msg;
  auto fail = [&](std::string_view line) {
    Append(msg, line);
    result = 1;
  };
  // The six values as typed; a box without a finite number is refused by
  // name, and the tests that compare with it are left out.
  TCTypedValue box[6];
  for (int i = 0; i <= 5; ++i) box[i] = TypedValue(rec, i);
  auto numeric = [&](int i) {
    if (box[i].numeric) return true;
    fail(NotANumberLine(i, box[i].shown));
    return false;
  };

  const float sp = box[kSuctionPressure].value;
  const bool sp_ok = numeric(kSuctionPressure) && SuctionInRange(sp);
  if (box[kSuctionPressure].numeric && !sp_ok) fail(kSuctionPressureLine);

  float st = box[kSuctionTemperature].value;
  if (numeric(kSuctionTemperature)) {
    const float tss = sp_ok ? SuctionSaturationTemp(sp, messages) : 0.0f;
    const bool have_tss = tss > 0.0f;
    // 0, and saturation as a box shows it, are saturation.
    if (have_tss && (st == 0.0f || (st < tss && st >= LowestSaturationShown(tss)))) st = tss;
    if (st > kTempMax || (have_tss && st < tss)) fail(SuctionTempLine(tss));
  }

  const float dp = box[kDischargePressure].value;
  if (numeric(kDischargePressure)) {
    if (dp > kDischargeMax) fail(kDischargeMaxLine);
    std::string_view line;
    if (box[kSuctionPressure].numeric) DischargeAgainstSuction(dp, sp, line);
    if (!line.empty()) fail(line);
  }

  const float mp = box[kMotivePressure].value;
  const bool mp_ok = numeric(kMotivePressure) && MotiveInRange(mp);
  if (box[kMotivePressure].numeric && !mp_ok) fail(kMotivePressureLine);

  float mt = box[kMotiveTemperature].value;
  if (numeric(kMotiveTemperature)) {
    if (!std::isfinite(mt)) {
      // Beyond a 32-bit number: nothing to compare with saturation.
      fail(NotANumberLine(kMotiveTemperature, box[kMotiveTemperature].shown));
    } else if (!design::MotiveTempInRange(mt, MotiveTempLimits())) {
      // Below the steam data as well as above it: no temperature the design
      // can take, not one to be replaced by saturation.
      fail(MotiveTempRangeLine());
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
  if (numeric(kLoad)) {
    if (const std::string_view line = LoadProblem(box[kLoad]); !line.empty()) fail(line);
  }

  TCCheckResult out;
  if (result == 1 || warned) {
    messages.Show(msg, platform::Buttons::OK);
    out.Message = msg;
  }
  out.Result = result;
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

Int16 ChkTxtInput(const TCInputRecord& rec, int Index, Int16 Quiet, platform::MessageSink& sink) {
  if (Index < 0 || Index > 5) return 0;
  platform::RunReporter messages(sink);
  Int16 Result = 0;
  std::string msg;
  auto fail = [&](std::string_view line) {
    Append(msg, line);
    Result = 1;
  };
  const TCTypedValue box = TypedValue(rec, Index);
  const float v = box.value;
  // A value compared with another box's: 0 when that box holds no number.
  auto other = [&rec](int i) {
    const TCTypedValue o = TypedValue(rec, i);
    return o.numeric ? o.value : 0.0f;
  };
  if (!box.numeric) {
    fail(NotANumberLine(Index, box.shown));
  } else {
    switch (Index) {
      case kSuctionPressure:
        if (!SuctionInRange(v)) fail(kSuctionPressureLine);
        break;
      case kSuctionTemperature: {
        if (SaturationAsked(rec, v)) break;
        const float tss = SuctionSaturationTemp(other(kSuctionPressure), messages);
        if (v > kTempMax || (tss > 0.0f && v < LowestSaturationShown(tss))) fail(SuctionTempLine(tss));
        break;
      }
      case kDischargePressure: {
        if (v > kDischargeMax) fail(kDischargeMaxLine);
        std::string_view line;
        if (TypedValue(rec, kSuctionPressure).numeric)
          DischargeAgainstSuction(v, other(kSuctionPressure), line);
        if (!line.empty()) fail(line);
        break;
      }
      case kMotivePressure:
        if (!MotiveInRange(v)) fail(kMotivePressureLine);
        break;
      case kMotiveTemperature: {
        if (!std::isfinite(v)) {
          fail(NotANumberLine(Index, box.shown));
          break;
        }
        if (!design::MotiveTempInRange(v, MotiveTempLimits())) {
          fail(MotiveTempRangeLine());
          break;
        }
        if (SaturationAsked(rec, v)) break;
        const float tsm = MotiveSaturationTemp(other(kMotivePressure), messages);
        if (tsm > 0.0f && v < tsm) fail(kMotiveTempWarningLine);
        break;
      }
      default:
        if (const std::string_view line = LoadProblem(box); !line.empty()) fail(line);
        break;
    }
  }
  if (Result == 1 && Quiet == 0) messages.Show(msg, platform::Buttons::OK);
  return Result;
}

}  // namespace thermocompressor
