#include "tools/mollier.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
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

// "LOW to HIGH unit" for pressures (mmHgA) from `low` to `high`, each figure
// one that `gives` takes typed back in the unit named, the low one not above
// the high one, and two figures that differ where the pressures do; empty
// where the figures of list index `unit_index` cannot name them with `more`
// figures beyond six.
std::string NamedRange(float low, float high, int unit_index, int more, const std::function<bool(float)>& gives) {
  using namespace properties;
  const auto unit = static_cast<PressureUnit>(unit_index + 1);
  const float lo = MmHgAToPressUnits(low, unit);
  const float hi = MmHgAToPressUnits(high, unit);
  const auto takes = [&](const std::string& text) {
    return gives(PressUnitsToMmHgA(F32(platform::LeadingNumber(text)), unit));
  };
  // Inches of mercury vacuum fall as the pressure rises; each figure of
  // six significant figures of its own, and `more`.
  const float first = std::min(lo, hi), last = std::max(lo, hi);
  const double finer = std::pow(10.0, more);
  const std::string from = platform::LimitFigure(first, first / finer, true, takes);
  const std::string to = platform::LimitFigure(last, last / finer, false, takes);
  if (!takes(from) || !takes(to) || platform::LeadingNumber(from) > platform::LeadingNumber(to)) return {};
  // Ends that differ named by one figure would read as a single pressure
  // (and a pressure between them as refused): more figures are needed.
  if (low != high && from == to) return {};
  return from + " to " + to + " " + PressureUnitName(unit_index);
}

// The list index of mmHgA, whose figures are the absolute pressures the
// steam data are looked up at.
constexpr int kMmHgAIndex = static_cast<int>(properties::PressureUnit::kMmHgA) - 1;

// The pressures from `low` to `high` (mmHgA) as NamedRange names them: in
// the unit of list index `unit_index`, with more figures where six cannot
// tell its ends apart (a gauge or vacuum figure near zero absolute steps by
// millionths of a psi as the box's 32-bit value holds it, and a range can
// be narrower); where that unit's figures cannot name them at all, in
// mmHgA. Each figure named is one the window takes in the unit named.
std::string RangeText(float low, float high, int unit_index, const std::function<bool(float)>& gives) {
  for (const int unit : {unit_index, kMmHgAIndex}) {
    // A 32-bit value holds about seven figures: nine tell any two apart.
    for (int more = 0; more <= 3; ++more) {
      const std::string text = NamedRange(low, high, unit, more, gives);
      if (!text.empty()) return text;
    }
  }
  // Ends a single 32-bit value apart: their own nine figures give them back.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.9G to %.9G ", static_cast<double>(low), static_cast<double>(high));
  return buf + PressureUnitName(kMmHgAIndex);
}

// The pressure of row i of the steam table, mmHgA, as the look-ups compare it.
float RowPressure(int i) { return F32(properties::SteamTable(i, 1) * properties::kSteamMmHgPerPsi); }

// The temperature, enthalpy and entropy boxes in standard units, and how
// many of them are given (not 0).
struct StateInputs {
  float T = 0, h = 0, s = 0;
  int given = 0;
  bool metric = false;
};

StateInputs Standard(float T, float h, float s, bool metric) {
  if (metric) {
    // A temperature of 0 means dry saturated steam in either system.
    if (T != 0) T = F32(platform::CtoF(T));
    h = F32(h / kJPerGramPerBtuPerLb);
    s = F32(s / kJPerGramCPerBtuPerLbF);
  }
  return StateInputs{T, h, s, (T != 0) + (h != 0) + (s != 0), metric};
}

// What the calculation makes of the inputs at one pressure within the steam
// data: a state shown, the steam routine's failure, a state below the
// lowest temperature, or one that is not possible.
enum class Outcome { kShown, kSteamFailed, kBelowLowest, kNotPossible };

struct Look {
  Outcome outcome = Outcome::kSteamFailed;
  properties::SteamState state;  // as the steam routine gave it
  // Temperature, enthalpy, entropy, specific volume, wetness, superheat,
  // saturated liquid enthalpy, heat of vaporisation, in the window's units.
  std::array<double, 8> shown{};
};

Look LookUp(float P, const StateInputs& in) {
  using namespace properties;
  Look out;
  // Priority: temperature, then enthalpy, then entropy.
  if (in.T != 0 || in.given == 0) {
    out.state = SteamPropsPT(P, in.T);
  } else if (in.h != 0) {
    out.state = SteamPropsPH(P, in.h);
  } else {
    out.state = SteamPropsPS(P, in.s);
  }
  const SteamState& state = out.state;
  if (!state.Ok()) return out;
  float T = state.T, h = state.h, s = state.s, v = state.v;
  const float x = state.Wet;
  if (T < kLowestTemperatureF) {
    out.outcome = Outcome::kBelowLowest;
    return out;
  }
  // The state routine found P within the table, so the row look-up does too.
  const SteamRow row = SteamRowAtP(P).Row;
  const float tsat = row(2), hf = row(4), hg = row(6);
  double superheat, hliquid, hfg;
  if (in.metric) {
    T = F32(platform::FtoC(T));
    h = F32(h * kJPerGramPerBtuPerLb);
    s = F32(s * kJPerGramCPerBtuPerLbF);
    v = F32(v * kM3PerKgPerFt3PerLb);
    superheat = T - platform::FtoC(tsat);
    if (superheat < 0.1) superheat = 0;
    hliquid = hf * kJPerGramPerBtuPerLb;
    hfg = (hg - hf) * kJPerGramPerBtuPerLb;
  } else {
    superheat = static_cast<double>(T) - tsat;
    hliquid = hf;
    hfg = static_cast<double>(hg) - hf;
  }
  out.shown = {T, h, s, v, x, superheat, hliquid, hfg};
  // Wetter than water, or a figure that is no number: not possible.
  bool possible = !(x > 100 || v < 0);
  for (double value : out.shown) possible = possible && std::isfinite(value);
  out.outcome = possible ? Outcome::kShown : Outcome::kNotPossible;
  return out;
}

// Whether the inputs give a state shown at pressure P (mmHgA).
bool GivesState(float P, const StateInputs& in) {
  return WithinSteamData(P) && LookUp(P, in).outcome == Outcome::kShown;
}

// The pressures (mmHgA) at which the inputs give a state shown, from the
// lowest to the highest; nothing when none does. The rows of the steam table
// are tried, and each end is narrowed down between the last row that gives
// a state and the first that does not.
struct PressureRange {
  float low, high;
};
std::optional<PressureRange> StatePressures(const StateInputs& in) {
  const int np = properties::SteamRowCount;
  int first = 0, last = 0;
  for (int i = 1; i <= np; ++i) {
    if (!GivesState(RowPressure(i), in)) continue;
    if (first == 0) first = i;
    last = i;
  }
  if (first == 0) return std::nullopt;
  const auto edge = [&in](float good, float bad) {
    return platform::LastTaken(good, bad, [&in](float P) { return GivesState(P, in); });
  };
  PressureRange range{RowPressure(first), RowPressure(last)};
  if (first > 1) range.low = edge(range.low, RowPressure(first - 1));
  if (last < np) range.high = edge(range.high, RowPressure(last + 1));
  return range;
}

// The limits of the steam data in the unit of list index `unit_index`.
std::string SteamDataLimits(int unit_index) {
  using namespace properties;
  return RangeText(RowPressure(1), RowPressure(SteamRowCount), unit_index, WithinSteamData);
}

// The line refusing the typed pressure `text`: `range`, the pressures that
// give a state with these inputs (StatePressures), in the box's unit, or
// where no pressure does, the limits of the steam data.
std::string PressureRefusal(const std::string& text, int unit_index, const StateInputs& in,
                            const std::optional<PressureRange>& range) {
  const std::string unit = PressureUnitName(unit_index);
  std::string why;
  if (range) {
    why = unit + " is outside the range of this window for these inputs (" +
          RangeText(range->low, range->high, unit_index, [&in](float P) { return GivesState(P, in); }) + ")";
  } else {
    why = unit + " is beyond the limits of the steam data (" + SteamDataLimits(unit_index) + ")";
  }
  return BoxMessage("pressure", platform::Trim(text), why.c_str()) + "\r\n";
}

}  // namespace

std::string PressureUnitName(int unit_index) {
  if (unit_index < 0 || unit_index > 6) return {};
  return platform::Trim(kPressureUnitEntries[unit_index]);
}

std::string SteamPressureLimits(const MollierInput& in) {
  if (properties::SteamRowCount < 1 || in.unit_index < 0 || in.unit_index > 6) return {};
  std::string ignored;
  const std::optional<float> T = BoxValue("temperature", in.temperature, true, ignored);
  const std::optional<float> h = BoxValue("enthalpy", in.enthalpy, true, ignored);
  const std::optional<float> s = BoxValue("entropy", in.entropy, true, ignored);
  if (!T || !h || !s) return {};
  const StateInputs si = Standard(*T, *h, *s, in.metric);
  const std::optional<PressureRange> range = StatePressures(si);
  if (!range) return {};
  return RangeText(range->low, range->high, in.unit_index, [&si](float P) { return GivesState(P, si); });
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
  const StateInputs si = Standard(*t_box, *h_box, *s_box, in.metric);
  if (!WithinSteamData(P)) {
    // Below zero absolute, or beyond the table either way: the pressures
    // these inputs give a state at, in the unit of the box, not the steam
    // table's figure in mmHgA.
    out.message += PressureRefusal(in.pressure, in.unit_index, si, StatePressures(si));
    return out;
  }
  if (si.given > 1) line(kTooManyInputsMessage);

  const Look look = LookUp(P, si);
  if (look.outcome == Outcome::kSteamFailed) {
    // Refused by the steam routine (an enthalpy or entropy beyond the steam
    // data at this pressure) at a pressure outside those that give a state
    // with these inputs: those pressures, as for a pressure beyond the steam
    // data, in place of the routine's message.
    if (const std::optional<PressureRange> range = StatePressures(si);
        range && (P < range->low || P > range->high)) {
      out.message += PressureRefusal(in.pressure, in.unit_index, si, range);
      return out;
    }
  }
  // The steam table's own messages (outside the table, wet input).
  if (look.state.Message) sink.Show(look.state.Message.Text(), platform::Buttons::OK, platform::kAppTitle);
  switch (look.outcome) {
    case Outcome::kSteamFailed:
      return out;
    case Outcome::kBelowLowest:
      // The state lies below the lowest temperature shown: the pressures
      // that give one with these inputs, where there are any.
      if (const std::optional<PressureRange> range = StatePressures(si)) {
        out.message += PressureRefusal(in.pressure, in.unit_index, si, range);
      } else {
        line(kBelowRangeMessage);
      }
      return out;
    case Outcome::kNotPossible:
      // Wetter than water, or a figure that is no number: no state; the
      // earlier messages go too.
      out.message.clear();
      line(kNotPossibleMessage);
      return out;
    case Outcome::kShown:
      break;
  }
  const double widths[9] = {10.2, 10.2, 10.2, 10.4, 10.4, 10.4, 10.4, 10.4, 10.4};
  out.results[0] = Shown(pin, widths[0]);
  for (std::size_t i = 1; i < 9; ++i) out.results[i] = Shown(look.shown[i - 1], widths[i]);
  return out;
}

}  // namespace tools
