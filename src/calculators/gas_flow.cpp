#include "calculators/gas_flow.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "calculators/box_number.h"

#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"

namespace calculators {

namespace {

constexpr double kStandardRankine = 520.0;  // 60 °F
constexpr double kNormalRankine = 492.0;    // 32 °F
constexpr double kReferenceMmHg = 760.0;
constexpr double kFt3PerLbMol = 379.0;      // at standard conditions

double Read(const std::string& text) { return platform::LeadingNumber(text); }
// A result in its box: fixed decimals, trimmed; a result longer than the
// box's usual width is written whole all the same (the box widens to it).
std::string Box(double v, double spec = 10.2) { return platform::Trim(platform::FormatFixed(v, spec)); }

double PressureMmHg(const GasFlowRecord& r) { return Read(r.txtPressure[kMmHgA]); }
double TemperatureF(const GasFlowRecord& r) { return Read(r.txtTemperature[kDegF]); }

// SCFM, NCFM and NM3/hr from the actual flow.
void WriteFromActual(GasFlowRecord& r, double P, double T) {
  const double acfm = r.ActualCFM;
  const double scfm = acfm * kStandardRankine / (T + kGasRankineOffset) * P / kReferenceMmHg;
  const double ncfm = acfm * kNormalRankine / (T + kGasRankineOffset) * P / kReferenceMmHg;
  r.txtVolFlow[kACFM] = Box(acfm);
  r.txtVolFlow[kSCFM] = Box(scfm);
  r.txtVolFlow[kNCFM] = Box(ncfm);
  r.txtVolFlow[kNM3PerHour] = Box(ncfm * kGasNm3PerHourPerNcfm);
}

}  // namespace

void CalcTemperature(GasFlowRecord& r) {
  if (r.OptionTemperature == kDegC)
    r.txtTemperature[kDegF] = Box(platform::CtoF(Read(r.txtTemperature[kDegC])));
  else
    r.txtTemperature[kDegC] = Box(platform::FtoC(Read(r.txtTemperature[kDegF])));
}

void CalcPressure(GasFlowRecord& r) {
  const double x = Read(r.txtPressure[static_cast<std::size_t>(r.OptionPressure)]);
  double mmHg = x;
  switch (r.OptionPressure) {
    case kPsig: mmHg = (x + kGasAtmPsia) * kGasMmHgPerPsi; break;
    case kPsia: mmHg = x * kGasMmHgPerPsi; break;
    case kBarA: mmHg = platform::BaraToPsia(x) * kGasMmHgPerPsi; break;
    case kKPa: mmHg = platform::KPaToMmHg(x); break;
    default: break;
  }
  const double psia = mmHg / kGasMmHgPerPsi;
  r.txtPressure[kMmHgA] = Box(mmHg);
  r.txtPressure[kPsia] = Box(psia);
  r.txtPressure[kPsig] = Box(psia - kGasAtmPsia);
  r.txtPressure[kBarA] = Box(platform::PsiaToBara(psia), 10.4);
  r.txtPressure[kKPa] = Box(platform::MmHgToKPa(mmHg));
}

void CalcMassFlow(GasFlowRecord& r) {
  if (r.OptionMassFlow == kKgPerHour)
    r.txtMassFlow[kLbPerHour] = Box(platform::KgToLb(Read(r.txtMassFlow[kKgPerHour])));
  else
    r.txtMassFlow[kKgPerHour] = Box(platform::LbToKg(Read(r.txtMassFlow[kLbPerHour])));
}

void CalcVolFlow(GasFlowRecord& r) {
  const double x = Read(r.txtVolFlow[static_cast<std::size_t>(r.OptionVolFlow)]);
  const double P = PressureMmHg(r);
  const double abs = TemperatureF(r) + kGasRankineOffset;
  auto scfmFromActual = [&] { return r.ActualCFM * kStandardRankine / abs * P / kReferenceMmHg; };
  auto ncfmFromActual = [&] { return r.ActualCFM * kNormalRankine / abs * P / kReferenceMmHg; };
  double scfm = 0, ncfm = 0, nm3 = 0;
  switch (r.OptionVolFlow) {
    case kSCFM:
      scfm = x;
      r.ActualCFM = platform::F32(scfm * kReferenceMmHg / P * abs / kStandardRankine);
      ncfm = ncfmFromActual();
      nm3 = ncfm * kGasNm3PerHourPerNcfm;
      break;
    case kNCFM:
      ncfm = x;
      r.ActualCFM = platform::F32(ncfm * kReferenceMmHg / P * abs / kNormalRankine);
      scfm = scfmFromActual();
      nm3 = ncfm * kGasNm3PerHourPerNcfm;
      break;
    case kNM3PerHour:
      nm3 = x;
      ncfm = nm3 / kGasNm3PerHourPerNcfm;
      r.ActualCFM = platform::F32(ncfm * kReferenceMmHg / P * abs / kNormalRankine);
      scfm = scfmFromActual();
      break;
    default:
      r.ActualCFM = platform::F32(x);
      scfm = scfmFromActual();
      ncfm = ncfmFromActual();
      nm3 = ncfm * kGasNm3PerHourPerNcfm;
      break;
  }
  r.txtVolFlow[kACFM] = Box(r.ActualCFM);
  r.txtVolFlow[kSCFM] = Box(scfm);
  r.txtVolFlow[kNCFM] = Box(ncfm);
  r.txtVolFlow[kNM3PerHour] = Box(nm3);
}

void GasMassVolCalcs(GasFlowRecord& r) {
  const double W = Read(r.txtMassFlow[kLbPerHour]);
  r.ActualCFM = platform::F32(Read(r.txtVolFlow[kACFM]));
  const double MW = Read(r.txtMW);
  const double P = PressureMmHg(r);
  const double T = TemperatureF(r);
  const double abs = T + kGasRankineOffset;
  if (r.OptionMassVolume == kEnterMassFlow) {
    r.ActualCFM = platform::F32(W / 60.0 * kFt3PerLbMol / MW * kReferenceMmHg / P * abs / kStandardRankine);
    WriteFromActual(r, P, T);
  } else {
    const double w = r.ActualCFM * 60.0 / kFt3PerLbMol * MW * P / kReferenceMmHg * kStandardRankine / abs;
    r.txtMassFlow[kLbPerHour] = Box(w);
    r.txtMassFlow[kKgPerHour] = Box(platform::LbToKg(w));
  }
}

namespace {

// The smallest figure each pressure box takes: the smallest its two (bar A
// four) decimals show, and no less than kGasMinPressureMmHg, the smallest
// the mmHgA box that the later steps read back shows. A gauge figure shows
// 0 at the atmosphere: psig takes from 0.01 mmHgA, as three figures of the
// absolute pressure rounded up (0.000194 psia).
constexpr double kMinPressure[5] = {kGasMinPressureMmHg, 0.000194 - kGasAtmPsia, 0.01, 0.0001, 0.01};

// What the four steps of Calculate make of the typed boxes.
GasFlowRecord Stepped(GasFlowRecord r) {
  CalcTemperature(r);
  CalcPressure(r);
  if (r.OptionMassVolume == kEnterMassFlow)
    CalcMassFlow(r);
  else
    CalcVolFlow(r);
  GasMassVolCalcs(r);
  return r;
}

// Whether a box the calculation wrote shows its result: a finite number (a
// result too large for its 64-bit or, for the actual flow, 32-bit store
// shows "Inf"; a long one is written whole and its box widens to it).
bool Shows(const std::string& text) { return BoxNumber(text, BoxRange::kAny).has_value(); }
// A flow shown: a finite number that reads above 0 (not 0.00).
bool ShowsFlow(const std::string& text) { return Shows(text) && Read(text) > 0; }

template <std::size_t N>
const std::string& Selected(const std::array<std::string, N>& boxes, int unit) {
  return boxes[static_cast<std::size_t>(unit)];
}

// The box the user typed the value of quantity `q` into.
std::string& TypedBox(GasFlowRecord& r, GasQuantity q) {
  switch (q) {
    case GasQuantity::kMolecularWeight: return r.txtMW;
    case GasQuantity::kPressure: return r.txtPressure[static_cast<std::size_t>(r.OptionPressure)];
    case GasQuantity::kTemperature: return r.txtTemperature[static_cast<std::size_t>(r.OptionTemperature)];
    case GasQuantity::kFlow: break;
  }
  return r.OptionMassVolume == kEnterMassFlow ? r.txtMassFlow[static_cast<std::size_t>(r.OptionMassFlow)]
                                              : r.txtVolFlow[static_cast<std::size_t>(r.OptionVolFlow)];
}

// Whether the typed value of `q` passes on its own: a finite number within
// its quantity's range, and the boxes of its own quantity that the steps
// wrote (`done`) show it: every pressure box; the other temperature box;
// the other mass-flow box, or the volumetric box typed in, which the steps
// rewrite.
bool OwnShown(const GasFlowRecord& typed, const GasFlowRecord& done, GasQuantity q) {
  switch (q) {
    case GasQuantity::kMolecularWeight:
      return BoxNumber(typed.txtMW, BoxRange::kAboveZero).has_value();
    case GasQuantity::kPressure: {
      const std::optional<double> p = BoxNumber(Selected(typed.txtPressure, typed.OptionPressure), BoxRange::kAny);
      if (!p || *p < kMinPressure[typed.OptionPressure]) return false;
      for (const std::string& b : done.txtPressure)
        if (!Shows(b)) return false;
      return true;
    }
    case GasQuantity::kTemperature:
      return BoxNumber(Selected(typed.txtTemperature, typed.OptionTemperature), BoxRange::kAny) &&
             Shows(done.txtTemperature[typed.OptionTemperature == kDegF ? kDegC : kDegF]) &&
             TemperatureF(done) + kGasRankineOffset > 0;
    case GasQuantity::kFlow:
      if (typed.OptionMassVolume == kEnterMassFlow) {
        return BoxNumber(Selected(typed.txtMassFlow, typed.OptionMassFlow), BoxRange::kAboveZero) &&
               ShowsFlow(done.txtMassFlow[typed.OptionMassFlow == kLbPerHour ? kKgPerHour : kLbPerHour]);
      } else {
        // The typed box is rewritten with two decimals: at least 0.01.
        const std::optional<double> v = BoxNumber(Selected(typed.txtVolFlow, typed.OptionVolFlow), BoxRange::kAny);
        return v && *v >= 0.01 && ShowsFlow(Selected(done.txtVolFlow, typed.OptionVolFlow));
      }
  }
  return false;
}

constexpr GasQuantity kQuantities[4] = {GasQuantity::kMolecularWeight, GasQuantity::kPressure,
                                        GasQuantity::kTemperature, GasQuantity::kFlow};

// Whether every box shows its value: each typed value on its own, and every
// flow the steps wrote (`done`).
bool AllShown(const GasFlowRecord& typed, const GasFlowRecord& done) {
  for (GasQuantity q : kQuantities)
    if (!OwnShown(typed, done, q)) return false;
  for (const std::string& b : done.txtVolFlow)
    if (!ShowsFlow(b)) return false;
  // A mass flow typed is left as typed.
  for (std::size_t i = 0; i < done.txtMassFlow.size(); ++i) {
    const bool typed_box = typed.OptionMassVolume == kEnterMassFlow && static_cast<int>(i) == typed.OptionMassFlow;
    if (!typed_box && !ShowsFlow(done.txtMassFlow[i])) return false;
  }
  return true;
}

// The figure below which a quantity has no values: absolute zero for the
// temperatures, no pressure for psig, 0 for the others. The typed value is
// reckoned as its distance above it.
double ZeroOf(const GasFlowRecord& r, GasQuantity q) {
  if (q == GasQuantity::kPressure && r.OptionPressure == kPsig) return -kGasAtmPsia;
  if (q == GasQuantity::kTemperature)
    return r.OptionTemperature == kDegF ? -kGasRankineOffset : -(kGasRankineOffset + 32) / 1.8;
  return 0;
}

// The figures the box of `q` takes with the other boxes as they are: every
// box shown (`whole`), or its own quantity's only. An end that is empty is
// open: every figure that way is taken, down to the quantity's zero or up
// to the largest a double holds. Nothing where no figure is taken.
struct FigureRange {
  std::string low, high;
};
std::optional<FigureRange> RangeOf(const GasFlowRecord& r, GasQuantity q, bool whole) {
  const double zero = ZeroOf(r, q);
  const auto takes = [&](const std::string& text) {
    GasFlowRecord t = r;
    TypedBox(t, q) = text;
    const GasFlowRecord done = Stepped(t);
    return whole ? AllShown(t, done) : OwnShown(t, done, q);
  };
  const auto figure = [zero](double above) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", zero + above);
    return std::string(buf);
  };
  // Distances above the zero from 1E-300 to 1E+300, one to a power of ten;
  // then each end narrowed down between the last taken and the first not.
  constexpr int kLowest = -300, kHighest = 300;
  const auto at = [](int k) { return std::pow(10.0, k); };
  int first = 0, last = 0;
  bool found = false;
  for (int k = kLowest; k <= kHighest; ++k) {
    if (!takes(figure(at(k)))) continue;
    if (!found) first = k;
    found = true;
    last = k;
  }
  if (!found) return std::nullopt;
  const auto edge = [&](double good, double bad) {
    return platform::LastTaken(good, bad, [&](double above) { return takes(figure(above)); });
  };
  FigureRange range;
  if (first > kLowest) {
    const double low = edge(at(first), at(first - 1));
    range.low = platform::LimitFigure(zero + low, low, true, takes);
  }
  if (last < kHighest) {
    const double high = edge(at(last), at(last + 1));
    range.high = platform::LimitFigure(zero + high, high, false, takes);
  }
  return range;
}

// The record with the conditions other than `q` (the molecular weight,
// pressure and temperature) as the window first shows them; the flow typed
// stays.
GasFlowRecord AtFirstConditions(const GasFlowRecord& r, GasQuantity q) {
  const GasFlowRecord first;
  GasFlowRecord t = r;
  if (q != GasQuantity::kMolecularWeight) t.txtMW = first.txtMW;
  if (q != GasQuantity::kPressure) {
    t.OptionPressure = first.OptionPressure;
    t.txtPressure = first.txtPressure;
  }
  if (q != GasQuantity::kTemperature) {
    t.OptionTemperature = first.OptionTemperature;
    t.txtTemperature = first.txtTemperature;
  }
  return t;
}

const char* QuantityName(GasQuantity q) {
  switch (q) {
    case GasQuantity::kMolecularWeight: return "molecular weight";
    case GasQuantity::kPressure: return "pressure";
    case GasQuantity::kTemperature: return "temperature";
    case GasQuantity::kFlow: break;
  }
  return "flow";
}

std::string UnitName(const GasFlowRecord& r, GasQuantity q) {
  static const char* const kTemperatureUnits[2] = {"\xC2\xB0" "F", "\xC2\xB0" "C"};
  static const char* const kMassUnits[2] = {"#/hr", "kg/hr"};
  static const char* const kVolumeUnits[4] = {"ACFM", "SCFM", "NCFM", "NM3/hr"};
  switch (q) {
    case GasQuantity::kMolecularWeight: return "";
    case GasQuantity::kPressure: return kGasPressureUnitNames[r.OptionPressure];
    case GasQuantity::kTemperature: return kTemperatureUnits[r.OptionTemperature];
    case GasQuantity::kFlow: break;
  }
  return r.OptionMassVolume == kEnterMassFlow ? kMassUnits[r.OptionMassFlow] : kVolumeUnits[r.OptionVolFlow];
}

// The refusal of the typed value of `q`: the figures its box takes with the
// other boxes as they are or, where none is, on its own.
std::string RangeMessage(const GasFlowRecord& r, GasQuantity q) {
  std::string name = QuantityName(q);
  if (q == GasQuantity::kFlow) name = (r.OptionMassVolume == kEnterMassFlow ? "mass " : "volumetric ") + name;
  std::string unit = UnitName(r, q);
  if (!unit.empty()) unit = " " + unit;
  std::string tail = ".";
  std::optional<FigureRange> range = RangeOf(r, q, true);
  if (range) {
    tail = " with the other values as entered.";
  } else {
    range = RangeOf(r, q, false);
  }
  std::string figures;
  if (!range) {
    figures = "";
  } else if (!range->low.empty() && !range->high.empty()) {
    figures = " from " + range->low + " to " + range->high + unit;
  } else if (!range->low.empty()) {
    figures = " of at least " + range->low + unit;
  } else if (!range->high.empty()) {
    figures = " of at most " + range->high + unit;
  } else {
    figures = " greater than " + platform::GeneralTextTrim(ZeroOf(r, q)) + unit;
  }
  return "The " + name + " must be a number" + figures + tail;
}

}  // namespace

void ClearResults(GasFlowRecord& r) {
  ClearInputs(r);
  if (r.OptionMassVolume == kEnterMassFlow) {
    for (std::string& b : r.txtVolFlow) b.clear();
  } else {
    for (std::string& b : r.txtMassFlow) b.clear();
  }
}

void ClearInputs(GasFlowRecord& r) {
  auto clear = [](auto& boxes, int selected) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
      if (static_cast<int>(i) != selected) boxes[i].clear();
  };
  clear(r.txtPressure, r.OptionPressure);
  clear(r.txtTemperature, r.OptionTemperature);
  clear(r.txtMassFlow, r.OptionMassFlow);
  clear(r.txtVolFlow, r.OptionVolFlow);
}

bool GasFlowCalculate(GasFlowRecord& r, platform::MessageSink& sink) {
  const std::optional<GasFlowRefusal> refusal = RefuseGasFlow(r);
  if (refusal) sink.Show(refusal->message, platform::Buttons::OK, platform::kAppTitle);
  return !refusal;
}

std::optional<GasFlowRefusal> RefuseGasFlow(GasFlowRecord& r) {
  // A refusal leaves no earlier result beside the new input.
  auto refuse = [&r](const std::string& message, GasQuantity q) {
    ClearResults(r);
    return std::optional<GasFlowRefusal>(GasFlowRefusal{message, q});
  };
  const GasFlowRecord done = Stepped(r);
  // A typed value that cannot be shown whatever the others are.
  for (GasQuantity q : kQuantities)
    if (!OwnShown(r, done, q)) return refuse(RangeMessage(r, q), q);
  // A flow that its box cannot show: named is the value that its flows
  // cannot be shown with even at the window's first conditions (29, 760
  // mmHgA, 70 F): the flow typed, or a condition with that flow; else the
  // first value that, changed alone, lets every flow show.
  if (!AllShown(r, done)) {
    constexpr GasQuantity kOrder[4] = {GasQuantity::kFlow, GasQuantity::kPressure, GasQuantity::kTemperature,
                                       GasQuantity::kMolecularWeight};
    for (GasQuantity q : kOrder) {
      const GasFlowRecord alone = AtFirstConditions(r, q);
      if (!AllShown(alone, Stepped(alone)) && RangeOf(r, q, true)) return refuse(RangeMessage(r, q), q);
    }
    for (GasQuantity q : kOrder)
      if (RangeOf(r, q, true)) return refuse(RangeMessage(r, q), q);
    return refuse(RangeMessage(r, GasQuantity::kFlow), GasQuantity::kFlow);
  }
  r = done;
  return std::nullopt;
}

}  // namespace calculators
