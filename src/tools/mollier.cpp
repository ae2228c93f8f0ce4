#include "tools/mollier.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "properties/steam_states.h"
#include "properties/steam_table.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"

namespace tools {

using platform::F32;

std::string BoxMessage(const char* box, const std::string& text, const char* why) {
  return std::string("ERROR! Check the input ") + box + "... \"" + text + "\" " + why + "...";
}

namespace {

// The number of a box as a 32-bit value; nullopt (with the message line)
// for a text that is not one number (a comma, letters, "inf", "nan") or
// that no 32-bit value carries. An empty box is 0 where `may_be_empty`.
std::optional<float> BoxValue(const char* box, const std::string& text, bool may_be_empty, std::string& message) {
  const std::string t = platform::Trim(text);
  if (t.empty() && may_be_empty) return 0.0f;
  std::string copy = t;
  const platform::NumericCheck check = platform::CheckNumeric(copy);
  if (t.empty()) {
    message += std::string(kNoPressureMessage) + "\r\n";
    return std::nullopt;
  }
  const char* why = nullptr;
  if (check.ErrFlag != 0) {
    why = "is not a number";
  } else if (!std::isfinite(F32(platform::LeadingNumber(t)))) {
    why = "is too large";
  }
  if (why) {
    message += BoxMessage(box, t, why) + "\r\n";
    return std::nullopt;
  }
  return F32(platform::LeadingNumber(t));
}

// A result in its box of Width characters: FormatAuto's text, with fewer
// decimals where that text is longer than the box (FormatAuto gives every
// negative value six), and an exponent form where even the whole number is.
// A value whose text reads as 0 ("0.000000" for 1e-30) is shown as 0 is.
std::string Shown(double value, double Width) {
  const std::size_t w = static_cast<std::size_t>(Width);
  std::string text = platform::FormatAuto(value, Width);
  if (value != 0 && platform::LeadingNumber(text) == 0) text = platform::FormatAuto(0.0, Width);
  const std::size_t point = text.find('.');
  int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  while (text.size() > w && decimals > 0) {
    --decimals;
    text = platform::FormatFixed(value, static_cast<double>(w) + decimals / 10.0);
  }
  if (text.size() > w) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%*.3E", static_cast<int>(w), value);
    text = buf;
  }
  return text;
}

// Whether a pressure (mmHgA) lies within the steam data.
bool WithinSteamData(float P) {
  return P > 0 && std::isfinite(P) &&
         properties::SteamPressureRow(P).Check() != properties::SteamStatus::kBeyondLimits;
}

// A limit of the steam data in a pressure unit, as text of six significant
// figures, rounded towards the inside of the data (`up` for the lower limit)
// so that the figure typed back lies within them.
std::string LimitText(float limit, bool up, properties::PressureUnit unit) {
  const double v = limit;
  const int magnitude = v == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v))));
  const int decimals = 5 - magnitude;  // below 0: whole tens, hundreds, ...
  const double scale = std::pow(10.0, decimals);
  double steps = up ? std::ceil(v * scale) : std::floor(v * scale);
  std::string text;
  for (int tries = 0; tries < 10; ++tries) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", std::max(0, decimals), steps / scale);
    text = buf;
    if (WithinSteamData(properties::PressUnitsToMmHgA(F32(platform::LeadingNumber(text)), unit))) break;
    steps += up ? 1 : -1;
  }
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

}  // namespace

std::string PressureUnitName(int unit_index) {
  if (unit_index < 0 || unit_index > 6) return {};
  return platform::Trim(kPressureUnitEntries[unit_index]);
}

std::string SteamPressureLimits(int unit_index) {
  using namespace properties;
  const int np = SteamRowCount;
  if (np < 1 || unit_index < 0 || unit_index > 6) return {};
  const auto unit = static_cast<PressureUnit>(unit_index + 1);
  // The first and last pressures of the table, as the look-ups compare them.
  const float lo = MmHgAToPressUnits(F32(SteamTable(1, 1) * kSteamMmHgPerPsi), unit);
  const float hi = MmHgAToPressUnits(F32(SteamTable(np, 1) * kSteamMmHgPerPsi), unit);
  // Inches of mercury vacuum fall as the pressure rises.
  const float low = std::min(lo, hi), high = std::max(lo, hi);
  return LimitText(low, true, unit) + " to " + LimitText(high, false, unit) + " " + PressureUnitName(unit_index);
}

MollierResult CALCIT(const MollierInput& in, platform::MessageSink& sink) {
  using namespace properties;
  MollierResult out;
  out.results.fill(" ");
  const auto line = [&out](const char* text) { out.message += std::string(text) + "\r\n"; };

  // Every box first: each one refused gives its line.
  const std::optional<float> pin_box = BoxValue("pressure", in.pressure, false, out.message);
  const std::optional<float> t_box = BoxValue("temperature", in.temperature, true, out.message);
  const std::optional<float> h_box = BoxValue("enthalpy", in.enthalpy, true, out.message);
  const std::optional<float> s_box = BoxValue("entropy", in.entropy, true, out.message);
  if (t_box && *t_box < (in.metric ? kAbsoluteZeroC : kAbsoluteZeroF)) {
    out.message += BoxMessage("temperature", platform::Trim(in.temperature), "is below absolute zero") + "\r\n";
  }
  if (!out.message.empty()) return out;

  const float pin = *pin_box;
  const auto unit = static_cast<PressureUnit>(in.unit_index + 1);
  const float P = PressUnitsToMmHgA(pin, unit);
  if (!WithinSteamData(P)) {
    // Below zero absolute, or beyond the table either way: the limits in the
    // unit of the box, not the steam table's figure in mmHgA.
    out.message += BoxMessage("pressure", platform::Trim(in.pressure),
                              (PressureUnitName(in.unit_index) + " is beyond the limits of the steam data (" +
                               SteamPressureLimits(in.unit_index) + ")")
                                  .c_str()) +
                   "\r\n";
    return out;
  }
  float T = *t_box;
  float h = *h_box;
  float s = *s_box;
  if (in.metric) {
    // A temperature of 0 means dry saturated steam in either system.
    if (T != 0) T = F32(platform::CtoF(T));
    h = F32(h / kJPerGramPerBtuPerLb);
    s = F32(s / kJPerGramCPerBtuPerLbF);
  }
  const int given = (T != 0) + (h != 0) + (s != 0);
  if (given > 1) line(kTooManyInputsMessage);

  // Priority: temperature, then enthalpy, then entropy.
  SteamState state;
  if (T != 0 || given == 0) {
    state = SteamPropsPT(P, T);
  } else if (h != 0) {
    state = SteamPropsPH(P, h);
  } else {
    state = SteamPropsPS(P, s);
  }
  // The steam table's own messages (outside the table, wet input).
  if (state.Message) sink.Show(state.Message.Text(), platform::Buttons::OK, platform::kAppTitle);
  if (!state.Ok()) return out;
  T = state.T;
  h = state.h;
  s = state.s;
  float v = state.v;
  const float x = state.Wet;
  if (T < kLowestTemperatureF) {
    line(kBelowRangeMessage);
    return out;
  }

  // The state routine found P within the table, so the row look-up does too.
  const SteamRow row = SteamRowAtP(P).Row;
  const float tsat = row(2), hf = row(4), hg = row(6);
  if (in.metric) {
    T = F32(platform::FtoC(T));
    h = F32(h * kJPerGramPerBtuPerLb);
    s = F32(s * kJPerGramCPerBtuPerLbF);
    v = F32(v * kM3PerKgPerFt3PerLb);
  }
  double superheat, hliquid, hfg;
  if (in.metric) {
    superheat = T - platform::FtoC(tsat);
    if (superheat < 0.1) superheat = 0;
    hliquid = hf * kJPerGramPerBtuPerLb;
    hfg = (hg - hf) * kJPerGramPerBtuPerLb;
  } else {
    superheat = static_cast<double>(T) - tsat;
    hliquid = hf;
    hfg = static_cast<double>(hg) - hf;
  }
  const double shown[9] = {pin, T, h, s, v, x, superheat, hliquid, hfg};
  const double widths[9] = {10.2, 10.2, 10.2, 10.4, 10.4, 10.4, 10.4, 10.4, 10.4};
  // Wetter than water, or a figure that is no number: no state; the earlier
  // messages go too.
  bool possible = !(x > 100 || v < 0);
  for (double value : shown) possible = possible && std::isfinite(value);
  if (!possible) {
    out.message.clear();
    line(kNotPossibleMessage);
    return out;
  }
  for (std::size_t i = 0; i < 9; ++i) out.results[i] = Shown(shown[i], widths[i]);
  return out;
}

}  // namespace tools
