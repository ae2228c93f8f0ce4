#include "thermocompressor/tc_check.h"

#include <cmath>

#include "platform/message_sink.h"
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
// The largest load the system design takes as well (453,592 kg/h).
constexpr float kLoadMax = 1000000.0f;

float Value(const std::string& box) { return F32(platform::LeadingNumber(box)); }

// A box's number beyond the range of a number ("1e999", "1e39") reads as
// not finite here, where Value reads it as 0.
bool FiniteValue(const std::string& box) {
  return platform::LeadingNumberIsFinite(box) && std::isfinite(Value(box));
}

// The load line of a box, empty when the load passes.
std::string_view LoadProblem(const std::string& box) {
  if (!FiniteValue(box)) return kLoadMaxLine;
  const float load = Value(box);
  if (!(load > 0.0f)) return kLoadLine;
  if (load > kLoadMax) return kLoadMaxLine;
  return {};
}

bool SuctionInRange(float p) { return p >= kSuctionMin && p <= kSuctionMax; }
bool MotiveInRange(float p) { return p >= kMotiveMin && p <= kMotiveMax; }

// Dry saturated steam at P (mmHgA): its temperature, 0 when the look-up fails.
float SaturationAt(float p) {
  float t = 0, h = 0, s = 0, v = 0, wet = 0;
  Int16 err = 0;
  properties::SteamPropsPT(p, t, h, s, v, wet, err);
  return err == 0 ? t : 0.0f;
}

void Append(std::string& msg, std::string_view line) {
  msg += line;
  msg += "\r\n";
}

}  // namespace

float SuctionSaturationTemp(float SuctionPsia) {
  if (!SuctionInRange(SuctionPsia)) return 0;
  return SaturationAt(F32(SuctionPsia * kCheckMmHgPerPsi));
}

float MotiveSaturationTemp(float MotivePsig) {
  if (!MotiveInRange(MotivePsig)) return 0;
  return SaturationAt(F32((MotivePsig + kAtmospherePsi) * kCheckMmHgPerPsi));
}

TCCheckResult CheckTCInput(const TCInputRecord& rec) {
  Int16 result = 0;
  bool warned = false;
  std::string msg;
  auto fail = [&](std::string_view line) {
    Append(msg, line);
    result = 1;
  };

  const float sp = Value(rec.txtInput(kSuctionPressure));
  if (!SuctionInRange(sp)) fail(kSuctionPressureLine);

  float st = Value(rec.txtInput(kSuctionTemperature));
  const float tss = SuctionSaturationTemp(sp);
  const bool have_tss = SuctionInRange(sp) && tss > 0.0f;
  if (st == 0.0f && have_tss) st = tss;
  if (st > kTempMax || (have_tss && st < tss)) fail(kSuctionTempLine);

  const float dp = Value(rec.txtInput(kDischargePressure));
  if (dp > kDischargeMax) fail(kDischargeMaxLine);
  if (!(dp > sp)) fail(kDischargeAboveSuctionLine);

  const float mp = Value(rec.txtInput(kMotivePressure));
  if (!MotiveInRange(mp)) fail(kMotivePressureLine);

  float mt = Value(rec.txtInput(kMotiveTemperature));
  const float tsm = MotiveSaturationTemp(mp);
  if (tsm > 0.0f) {
    if (mt == 0.0f) mt = tsm;
    if (mt < tsm) {
      Append(msg, kMotiveTempWarningLine);
      warned = true;
      mt = tsm;
    }
  }

  const float load = Value(rec.txtInput(kLoad));
  if (const std::string_view line = LoadProblem(rec.txtInput(kLoad)); !line.empty()) fail(line);

  if (result == 1 || warned) platform::ShowMessage(msg, platform::Buttons::OK);

  TCCheckResult out;
  out.Result = result;
  out.TCInputArray(0) = sp;
  out.TCInputArray(1) = st;
  out.TCInputArray(2) = dp;
  out.TCInputArray(3) = mp;
  out.TCInputArray(4) = mt;
  out.TCInputArray(5) = load;
  return out;
}

Int16 CheckTCInput(TCDocument& doc) {
  const TCCheckResult checked = CheckTCInput(doc.TCInput);
  doc.TCData.TCInputArray = checked.TCInputArray;
  ClearTCResults(doc);
  return checked.Result;
}

Int16 ChkTxtInput(const TCInputRecord& rec, int Index, Int16 Quiet) {
  Int16 Result = 0;
  std::string msg;
  auto fail = [&](std::string_view line) {
    Append(msg, line);
    Result = 1;
  };
  const float v = Value(rec.txtInput(Index));
  switch (Index) {
    case kSuctionPressure:
      if (!SuctionInRange(v)) fail(kSuctionPressureLine);
      break;
    case kSuctionTemperature: {
      if (!(v > 0.0f)) break;
      const float sp = Value(rec.txtInput(kSuctionPressure));
      const float tss = SuctionSaturationTemp(sp);
      if (v > kTempMax || (tss > 0.0f && v < tss)) fail(kSuctionTempLine);
      break;
    }
    case kDischargePressure:
      if (v > kDischargeMax) fail(kDischargeMaxLine);
      if (!(v > Value(rec.txtInput(kSuctionPressure)))) fail(kDischargeAboveSuctionLine);
      break;
    case kMotivePressure:
      if (!MotiveInRange(v)) fail(kMotivePressureLine);
      break;
    case kMotiveTemperature: {
      if (!(v > 0.0f)) break;
      const float tsm = MotiveSaturationTemp(Value(rec.txtInput(kMotivePressure)));
      if (tsm > 0.0f && v < tsm) fail(kMotiveTempWarningLine);
      break;
    }
    case kLoad:
      if (const std::string_view line = LoadProblem(rec.txtInput(kLoad)); !line.empty()) fail(line);
      break;
    default:
      return 0;
  }
  if (Result == 1 && Quiet == 0) platform::ShowMessage(msg, platform::Buttons::OK);
  return Result;
}

}  // namespace thermocompressor
