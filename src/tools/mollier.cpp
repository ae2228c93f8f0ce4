#include "tools/mollier.h"

#include "platform/numbers.h"
#include "properties/steam_states.h"
#include "properties/steam_table.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"

namespace tools {

using platform::F32;
using platform::Int16;

MollierResult CALCIT(const MollierInput& in) {
  using namespace properties;
  MollierResult out;
  out.results.fill(" ");
  const auto line = [&out](const char* text) { out.message += std::string(text) + "\r\n"; };

  const float pin = F32(platform::LeadingNumber(in.pressure));
  const Int16 unit = static_cast<Int16>(in.unit_index + 1);
  const float P = PressUnitsToMmHgA(pin, unit);
  if (P <= 0) {
    line(kPressureMessage);
    return out;
  }
  float T = F32(platform::LeadingNumber(in.temperature));
  float h = F32(platform::LeadingNumber(in.enthalpy));
  float s = F32(platform::LeadingNumber(in.entropy));
  if (in.metric) {
    // A temperature of 0 means dry saturated steam in either system.
    if (T != 0) T = F32(shell::CtoF(T));
    h = F32(h / kJPerGramPerBtuPerLb);
    s = F32(s / kJPerGramCPerBtuPerLbF);
  }
  const int given = (T != 0) + (h != 0) + (s != 0);
  if (given > 1) line(kTooManyInputsMessage);

  float v = 0, x = 0;
  SteamStatus status;
  // Priority: temperature, then enthalpy, then entropy.
  if (T != 0 || given == 0) {
    status = SteamPropsPT(P, T, h, s, v, x);
  } else if (h != 0) {
    status = SteamPropsPH(P, T, h, s, v, x);
  } else {
    status = SteamPropsPS(P, T, h, s, v, x);
  }
  if (status != SteamStatus::kOk) return out;
  if (T < kLowestTemperatureF) {
    line(kBelowRangeMessage);
    return out;
  }

  // The state routine found P within the table, so the row look-up does too.
  SteamRow row;
  (void)SteamRowAtP(P, row);
  const float tsat = row(2), hf = row(4), hg = row(6);
  const double p_shown = MmHgAToPressUnits(P, unit);
  if (in.metric) {
    T = F32(shell::FtoC(T));
    h = F32(h * kJPerGramPerBtuPerLb);
    s = F32(s * kJPerGramCPerBtuPerLbF);
    v = F32(v * kM3PerKgPerFt3PerLb);
  }
  out.results[0] = shell::FormatAuto(p_shown, 10.2);
  out.results[1] = shell::FormatAuto(T, 10.2);
  out.results[2] = shell::FormatAuto(h, 10.2);
  out.results[3] = shell::FormatAuto(s, 10.4);
  out.results[4] = shell::FormatAuto(v, 10.4);
  out.results[5] = shell::FormatAuto(x, 10.4);
  if (in.metric) {
    double superheat = T - shell::FtoC(tsat);
    if (superheat < 0.1) superheat = 0;
    out.results[6] = shell::FormatAuto(superheat, 10.4);
    out.results[7] = shell::FormatAuto(hf * kJPerGramPerBtuPerLb, 10.4);
    out.results[8] = shell::FormatAuto((hg - hf) * kJPerGramPerBtuPerLb, 10.4);
  } else {
    out.results[6] = shell::FormatAuto(static_cast<double>(T) - tsat, 10.4);
    out.results[7] = shell::FormatAuto(hf, 10.4);
    out.results[8] = shell::FormatAuto(static_cast<double>(hg) - hf, 10.4);
  }
  if (x > 100 || v < 0) {
    // Wetter than water: no state; the earlier messages go too.
    out.results.fill(" ");
    out.message.clear();
    line(kNotPossibleMessage);
  }
  return out;
}

}  // namespace tools
