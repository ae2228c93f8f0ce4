#include "calculators/pressure_loss.h"

#include <cmath>
#include <optional>

#include "calculators/box_number.h"
#include "platform/conversion_constants.h"
#include "platform/message_sink.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"

namespace calculators {

namespace {

// The calculator's own conversion constants (not the steam table's).
constexpr double kMmHgPerPsiDp = platform::kMmHgPerPsi;
constexpr double kRankineOffsetVelocity = platform::kRankineOffset;
constexpr double kRankineOffsetPowerLaw = 460.0;
constexpr double kFtPerM = 3.28084;
constexpr double kMPerFt = 0.3048;
constexpr double kMmPerIn = 25.4;
constexpr double kPi = 3.141592654;
constexpr double kMaxVelocity = 500.0;      // ft/s
constexpr double kSegmentDropLimit = 0.1;   // largest drop of a segment, as a fraction
constexpr int kMaxSegments = 1000;          // the last pass tried has 512 segments
constexpr double kSwingCheckDiameter = 6.625;  // in: L/D 100 up to it, 50 above
// A diameter typed in mm reaches inches through a division that may land a
// hair above 6.625 (168.275 mm gives 6.625000000000001); such a diameter is
// still the 6.625 in pipe.
constexpr double kSwingCheckTolerance = 1e-9;

// HEITempFactors: T (°F), air factors 1 and 2, steam factors 1 and 2.
constexpr int kTempRows = 17;
constexpr double kHEITempFactors[kTempRows][5] = {
    {20, 0.91, 0.875, 1.47, 1.195},     {30, 0.925, 0.9, 1.495, 1.22},
    {40, 0.95, 0.91, 1.52, 1.245},      {50, 0.96, 0.95, 1.545, 1.285},
    {60, 0.975, 0.975, 1.58, 1.32},     {80, 1.025, 1.025, 1.63, 1.38},
    {100, 1.06, 1.075, 1.68, 1.445},    {150, 1.145, 1.195, 1.84, 1.605},
    {200, 1.245, 1.32, 1.99, 1.78},     {300, 1.43, 1.57, 2.3, 2.14},
    {400, 1.62, 1.815, 2.61, 2.51},     {500, 1.815, 2.065, 2.905, 2.905},
    {610, 2.0, 2.335, 3.205, 3.315},    {700, 2.2, 2.635, 3.5, 3.75},
    {810, 2.41, 2.92, 3.825, 4.16},     {910, 2.61, 3.205, 4.16, 4.54},
    {1000, 2.795, 3.49, 4.465, 4.925}};
// Row r (1-based) of the table.
const double* TempRow(int r) { return kHEITempFactors[r - 1]; }

// The HEI diameter and flow lines, two points each on log-log axes.
struct LogLine {
  double x1, y1, x2, y2;
};
constexpr LogLine kDiameterLine1{40, 0.001, 2, 3400};
constexpr LogLine kDiameterLine2{44, 0.001, 2, 2100};
constexpr LogLine kFlowLine1{21, 0.0001, 21000, 100};
constexpr LogLine kFlowLine2{80, 0.01, 17000, 100};

double At(const LogLine& l, double x) { return platform::LogLogInterp(l.x1, l.y1, l.x2, l.y2, x); }

const std::string kBlank5 = "     ";
const std::string kCrLf = "\r\n";

// Input labels of the report, lines 1 to 7, standard and metric.
const std::array<std::string, 8> kLabelsStandard = {
    "",
    "Flow (pph).............................",
    "Temperature (deg.F)....................",
    "",  // line 3 depends on the method
    "Viscosity (cP).........................",
    "Initial Pressure (mmHgA)...............",
    "Pipe I.D. (in.)........................",
    "Length of Straight Pipe (ft.).........."};
const std::array<std::string, 8> kLabelsMetric = {
    "",
    "Flow (kg/hr)...........................",
    "Temperature (deg.C)....................",
    "",
    "Viscosity (cP).........................",
    "Initial Pressure (mmHgA)...............",
    "Pipe I.D. (mm).........................",
    "Length of Straight Pipe (m)............"};
const std::string kLabelFluid = "Fluid: 0 = Air,  1 = Steam.............";
const std::string kLabelMW = "Molecular Weight.......................";
const std::string kLabelVelocityStandard = "Velocity (fps).........................";
const std::string kLabelVelocityMetric = "Velocity (m/s).........................";
const std::string kTableHeader = "               Description                Quantity   Equiv. lg ";
const std::string kTotalStandard = "Total equivalent pipe length (ft)      ";
const std::string kTotalMetric = "Total equivalent pipe length (m)       ";
const std::string kResultLabel = "Total calculated pressure drop:";

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

const std::array<double, 14> kFittingLD = {0, 8, 30, 16, 20, 60, 50, 100, 50, 150, 340, 20, 16, 12};

const std::array<std::string, 14> kFittingLabels = {
    "",
    "# of Gate Valves full open....(L/D=  8)",
    "# of 90 deg Elbows (CAST).....(L/D= 30)",
    "# of 45 deg Elbows (CAST).....(L/D= 16)",
    "# of Std Tees thru flow.......(L/D= 20)",
    "# of Std Tees branch flow.....(L/D= 60)",
    "# of Close Return Bends.......(L/D= 50)",
    "# of Swing Check Valves.......(L/D=  *)",
    "# of Swing Check Valves.......(L/D=  *)",
    "# of Angle Valves.............(L/D=150)",
    "# of Globe Valves.............(L/D=340)",
    "# of 90 deg Wld Elbows r/d=1.0(L/D= 20)",
    "# of 90 deg Wld Elbows r/d=1.5(L/D= 16)",
    "# of 90 deg Wld Elbows r/d=2.0(L/D= 12)"};

namespace {

// The fitting row of box 8 to 19 (the swing check valves' first row).
int FittingRow(int box) { return box <= kBoxSwingCheck ? box - 7 : box - 6; }

}  // namespace

bool FittingCountTaken(const std::string& text) {
  // A fraction too small for a double ("1E-400") reads as 0 but is no whole
  // count, as "1E-1" is none.
  if (platform::LeadingNumberUnderflows(text)) return false;
  const std::optional<double> n = BoxNumber(text, BoxRange::kFromZero, 0.0);
  return n && *n <= kMaxFittingCount && std::floor(*n) == *n;
}

std::string FittingCountMessage(int box) {
  // The fitting as its label names it, without the count mark, the dots and
  // the L/D ratio: "# of 90 deg Elbows (CAST).....(L/D= 30)" counts
  // "90 deg Elbows (CAST)".
  std::string name = kFittingLabels[static_cast<std::size_t>(FittingRow(box))];
  name = name.substr(0, name.rfind("(L/D="));
  name = name.substr(0, name.find_last_not_of('.') + 1);
  if (name.rfind("# of ", 0) == 0) name = name.substr(5);
  return "The count of " + name + " must be a whole number from 0 to " + std::to_string(kMaxFittingCount) + ".";
}

namespace {

// What a box takes, as the calculation of the case reads it.
enum class BoxRule { kNotRead, kAnyNumber, kAboveZero, kFromZero, kAboveAbsoluteZero, kFittingCount };

BoxRule RuleOf(const DpCase& c, int box) {
  const bool hei = c.method == kMethodHEI;
  switch (box) {
    case kBoxFlow:
    case kBoxPressure:
    case kBoxDiameter:
      return BoxRule::kAboveZero;
    case kBoxTemperature:
      return BoxRule::kAboveAbsoluteZero;
    case kBoxFluidOrMW:
      return hei ? BoxRule::kAnyNumber : BoxRule::kAboveZero;
    case kBoxViscosity:
      return hei ? BoxRule::kNotRead : BoxRule::kAboveZero;
    case kBoxStraightLength:
      return BoxRule::kFromZero;
    default:
      return BoxRule::kFittingCount;
  }
}

// The temperature in °F as the calculation takes it from the box's number.
double DegreesF(const DpCase& c, double t) { return c.standard_units ? t : platform::CtoF(t); }

}  // namespace

bool DpBoxTaken(const DpCase& c, int box) {
  const std::string& text = c.txtEV(box);
  switch (RuleOf(c, box)) {
    case BoxRule::kNotRead:
      return true;
    case BoxRule::kAnyNumber:
      return BoxNumber(text, BoxRange::kAny).has_value();
    case BoxRule::kAboveZero:
      return BoxNumber(text, BoxRange::kAboveZero, 0.0).has_value();
    case BoxRule::kFromZero:
      return BoxNumber(text, BoxRange::kFromZero, 0.0).has_value();
    case BoxRule::kAboveAbsoluteZero: {
      const std::optional<double> t = BoxNumber(text, BoxRange::kAny, 0.0);
      return t && DegreesF(c, *t) + kRankineOffsetVelocity > 0;
    }
    case BoxRule::kFittingCount:
      return FittingCountTaken(text);
  }
  return false;
}

std::string DpBoxMessage(const DpCase& c, int box) {
  const bool hei = c.method == kMethodHEI;
  switch (box) {
    case kBoxFlow:
      return "The mass flow must be a number greater than 0.";
    case kBoxTemperature:
      // The lowest figure named in degC is one the box takes.
      return c.standard_units
                 ? "The temperature must be a number above " + platform::GeneralTextTrim(-kRankineOffsetVelocity) +
                       " degF."
                 : "The temperature must be a number of " +
                       platform::InwardBoundText(platform::FtoC(-kRankineOffsetVelocity), true, 2) +
                       " degC or more.";
    case kBoxFluidOrMW:
      return hei ? "The fluid must be a number: 0 for air, 1 for steam."
                 : "The molecular weight must be a number greater than 0.";
    case kBoxViscosity:
      return "The viscosity must be a number greater than 0 cP.";
    case kBoxPressure:
      return "The initial pressure must be a number greater than 0 mmHgA.";
    case kBoxDiameter:
      return "The pipe inside diameter must be a number greater than 0.";
    case kBoxStraightLength:
      return "The length of straight pipe must be a number of 0 or more.";
    default:
      return FittingCountMessage(box);
  }
}

int RefusedDpBox(const DpCase& c) {
  for (int box = 1; box <= kDpBoxes; ++box)
    if (!DpBoxTaken(c, box)) return box;
  return 0;
}

void CT(double T, int steam, double& CT1, double& CT2) {
  int lo = kTempRows - 1, hi = kTempRows;  // T at or above the last row
  if (T < TempRow(1)[0]) {
    lo = 1;
    hi = 2;
  } else {
    for (int i = 1; i <= kTempRows; ++i) {
      if (TempRow(i)[0] > T) {
        lo = i - 1;
        hi = i;
        break;
      }
    }
  }
  const int col = steam == 1 ? 3 : 1;
  auto factor = [&](int c) {
    const double t1 = TempRow(lo)[0], t2 = TempRow(hi)[0];
    const double y1 = TempRow(lo)[c], y2 = TempRow(hi)[c];
    const double m = (std::log(y2) - std::log(y1)) / (t2 - t1);
    const double b = std::log(y1) - m * t1;
    return std::exp(b + m * T);
  };
  CT1 = factor(col);
  CT2 = factor(col + 1);
}

bool CD(double D, double& CD1, double& CD2) {
  if (!(D > 0)) return false;
  CD1 = At(kDiameterLine1, D);
  CD2 = At(kDiameterLine2, D);
  return true;
}

bool f(double W, double& f1, double& f2) {
  if (!(W > 0)) return false;
  f1 = At(kFlowLine1, W);
  f2 = At(kFlowLine2, W);
  return true;
}

namespace {

// The case read into working values: flow lb/h, temperature °F, diameter
// in, pressure mmHgA, lengths ft; the quantity and equivalent length of
// each fitting row (row 0 the straight pipe) and their total Le.
struct DpWorking {
  bool hei = true;
  bool metric = false;
  int steam = 0;
  double W = 0, T = 0, D = 0, MW = 0, mu = 0, P0 = 0;
  std::array<double, 14> quantity{};
  std::array<double, 14> equivalent{};
  double Le = 0;
};

// What reading and checking a case gives: the working values, or the reason
// the calculation ends before its report is begun.
struct DpRead {
  DpStatus status = DpStatus::kOk;  // kOk, kFailed or kRefused
  int refused_box = 0;              // kRefused: the box refused
  DpWorking working;
};

// The result being built and how its messages are told: a failure as the
// failure message, or a beep alone when Quiet.
class DpTeller {
 public:
  DpTeller(DpResult& r, Int16 quiet, platform::MessageSink& sink) : r_(r), quiet_(quiet), sink_(sink) {}

  void Show(const std::string& text) {
    r_.messages.push_back(text);
    sink_.Show(text, platform::Buttons::OK, platform::kAppTitle);
  }
  void Beep() { sink_.Beep(); }
  DpResult& Fail() {
    r_.status = DpStatus::kFailed;
    if (quiet_ == 1)
      sink_.Beep();
    else
      Show(kDpErrorMessage);
    return r_;
  }
  DpResult& Refuse(int box, const std::string& message) {
    r_.status = DpStatus::kRefused;
    r_.refused_box = box;
    if (quiet_ == 1)
      sink_.Beep();
    else
      Show(message);
    return r_;
  }

 private:
  DpResult& r_;
  Int16 quiet_;
  platform::MessageSink& sink_;
};

double BoxValue(const DpCase& in, int box) { return platform::LeadingNumber(in.txtEV(box)); }

// Checks the boxes and reads them into working values. The first box that
// holds no number in its range is refused, before the report is begun; a
// value that the arithmetic cannot carry fails.
DpRead ReadDpCase(const DpCase& in) {
  DpRead read;
  if (const int box = RefusedDpBox(in)) {
    read.status = DpStatus::kRefused;
    read.refused_box = box;
    return read;
  }
  DpWorking& w = read.working;
  w.hei = in.method == kMethodHEI;
  w.metric = !in.standard_units;
  const double box3 = BoxValue(in, kBoxFluidOrMW);
  w.steam = (w.hei && box3 == 1) ? 1 : 0;

  // Working values: lb/h, °F, in, mmHgA.
  w.W = BoxValue(in, kBoxFlow);
  w.T = BoxValue(in, kBoxTemperature);
  w.D = BoxValue(in, kBoxDiameter);
  if (w.metric) {
    w.W = platform::KgToLb(w.W);
    w.T = platform::CtoF(w.T);
    w.D = w.D / kMmPerIn;
  }
  if (w.hei) {
    w.MW = w.steam ? 18.0 : 29.0;
  } else {
    w.MW = box3;
    w.mu = BoxValue(in, kBoxViscosity);
  }
  w.P0 = BoxValue(in, kBoxPressure);

  // Quantities of the fitting rows: box J to row J - 7 up to box 13, to
  // row J - 6 from box 15; swing check valves by the diameter.
  w.quantity[0] = BoxValue(in, kBoxStraightLength) * (w.metric ? kFtPerM : 1.0);
  for (int box = kBoxFirstFitting; box <= kDpBoxes; ++box) {
    int row;
    if (box < kBoxSwingCheck)
      row = box - 7;
    else if (box == kBoxSwingCheck)
      row = w.D <= kSwingCheckDiameter + kSwingCheckTolerance ? 7 : 8;
    else
      row = box - 6;
    w.quantity[static_cast<std::size_t>(row)] = BoxValue(in, box);
  }

  // Equivalent lengths (ft). A value out of range ends the calculation
  // here (the checks above leave a diameter above 0 and no negative
  // quantity; they stay as the arithmetic's own guard).
  bool good = w.D > 0 && Finite(w.D);
  for (double q : w.quantity) good = good && q >= 0 && Finite(q);
  if (good) {
    std::array<double, 14> ld = kFittingLD;
    ld[0] = 12.0 / w.D;
    for (std::size_t i = 0; i < 14; ++i) {
      w.equivalent[i] = ld[i] * w.quantity[i] * w.D / 12.0;
      w.Le += w.equivalent[i];
    }
    good = Finite(w.Le);
  }
  if (!good) read.status = DpStatus::kFailed;
  return read;
}

// The report's input lines, numbers as typed; the viscosity only in the
// power-law method.
std::string InputLines(const DpCase& in, const DpWorking& w) {
  const auto& labels = w.metric ? kLabelsMetric : kLabelsStandard;
  std::string out;
  for (int line = 1; line <= 6; ++line) {
    if (line == 4 && w.hei) continue;
    std::string label = labels[static_cast<std::size_t>(line)];
    if (line == 3) label = w.hei ? kLabelFluid : kLabelMW;
    out += kBlank5 + label + platform::FormatAuto(BoxValue(in, line), 10) + kCrLf;
  }
  return out;
}

// The inlet velocity, ft/s, or nothing where it cannot be had: the
// pressure, the molecular weight and the absolute temperature are divisors
// or give a meaningless flow when not above 0.
std::optional<double> InletVelocity(const DpWorking& w) {
  if (!(w.P0 > 0) || !(w.MW > 0) || !(w.T + kRankineOffsetVelocity > 0) || !Finite(w.W) || !Finite(w.T) ||
      !Finite(w.P0) || !Finite(w.MW))
    return std::nullopt;
  const double Q = w.W / w.MW * 10.73 * (w.T + kRankineOffsetVelocity) / (w.P0 / kMmHgPerPsiDp * 3600.0);
  const double v = Q / (kPi * (w.D / 12.0) * (w.D / 12.0) / 4.0);
  if (!Finite(v)) return std::nullopt;
  return v;
}

// The velocity line, then the fitting table when any quantity is above 0:
// the rows of an equivalent length above 0 and the total, lengths in the
// unit they were entered in.
std::string VelocityAndFittingLines(const DpWorking& w, double v) {
  const double display = w.metric ? kMPerFt : 1.0;
  const auto& labels = w.metric ? kLabelsMetric : kLabelsStandard;
  std::string out = kBlank5 + (w.metric ? kLabelVelocityMetric : kLabelVelocityStandard) +
                    platform::FormatAuto(v * (w.metric ? kMPerFt : 1.0), 10) + kCrLf;
  double quantities = 0;
  for (double q : w.quantity) quantities += q;
  if (!(quantities > 0)) return out;
  out += kCrLf;
  out += kBlank5 + kTableHeader + (w.metric ? "(m)" : "(ft)") + kCrLf;
  for (std::size_t i = 0; i < 14; ++i) {
    if (!(w.equivalent[i] > 0)) continue;
    if (i == 0)
      out += kBlank5 + labels[7] + std::string(10, ' ');
    else
      out += kBlank5 + kFittingLabels[i] + platform::FormatFixed(w.quantity[i], 10.0);
    out += platform::FormatAuto(w.equivalent[i] * display, 10) + kCrLf;
  }
  out += kCrLf;
  out += kBlank5 + (w.metric ? kTotalMetric : kTotalStandard) + std::string(10, ' ') +
         platform::FormatAuto(w.Le * display, 10) + kCrLf;
  return out;
}

// The HEI friction coefficient K (0 in the power-law method), or nothing
// where a factor cannot be had: the HEI lines' logarithms of a flow or a
// diameter not above 0, the power law's fractional powers of a negative flow
// or viscosity.
std::optional<double> FrictionCoefficient(const DpWorking& w) {
  if (!w.hei) {
    if (w.W < 0 || w.mu < 0 || !Finite(w.mu)) return std::nullopt;
    return 0.0;
  }
  double CT1 = 0, CT2 = 0, CD1 = 0, CD2 = 0, f1 = 0, f2 = 0;
  CT(w.T, w.steam, CT1, CT2);
  if (!CD(w.D, CD1, CD2) || !f(w.W, f1, f2)) return std::nullopt;
  const double K = CT1 * CD1 * f1 + CT2 * CD2 * f2;
  if (!Finite(K)) return std::nullopt;
  return K;
}

struct Integration {
  DpStatus status = DpStatus::kOk;  // kOk, kFailed or kNoSolution
  double drop = 0;                  // mmHg
  int segments = 0;                 // N of the pass that succeeded
};

// The drop over Le in N equal segments, N doubled from 1 while a segment
// loses more than a tenth of its inlet pressure; no solution past 512
// segments, a failure for a drop that is no number or that leaves nothing of
// its segment's pressure.
Integration IntegrateDrop(const DpWorking& w, double K) {
  Integration result;
  for (int N = 1;; N *= 2) {
    const double dL = w.Le / N;
    if (N > kMaxSegments) {
      result.status = DpStatus::kNoSolution;
      return result;
    }
    double P = w.P0;
    double total = 0;
    bool refine = false;
    for (int s = 1; s <= N; ++s) {
      double dP;
      if (w.hei)
        dP = K * dL / 100.0 / (P / kMmPerIn) / 13.6 * kMmPerIn;
      else
        dP = 1.25 * 0.01919798 * (w.T + kRankineOffsetPowerLaw) * dL * std::pow(w.W, 1.75) *
             std::pow(w.mu, 0.25) / (P * w.MW * std::pow(w.D, 4.75));
      const double rest = std::fabs(P - dP);
      if (!Finite(dP) || rest == 0) {
        result.status = DpStatus::kFailed;
        return result;
      }
      if (dP / rest > kSegmentDropLimit) {
        refine = true;
        break;
      }
      total += dP;
      P = w.P0 - total;
    }
    if (!refine) {
      result.drop = total;
      result.segments = N;
      return result;
    }
  }
}

}  // namespace

DpResult Calculate_DP(const DpCase& in, Int16 Quiet, platform::MessageSink& sink) {
  DpResult r;
  DpTeller tell(r, Quiet, sink);

  // Read and check: nothing is reported for a case refused or failed here.
  const DpRead read = ReadDpCase(in);
  if (read.status == DpStatus::kRefused) return tell.Refuse(read.refused_box, DpBoxMessage(in, read.refused_box));
  if (read.status != DpStatus::kOk) return tell.Fail();
  const DpWorking& w = read.working;
  r.equivalent_length = w.Le;

  // Report the inputs, then the inlet velocity and the fitting table; a
  // velocity above 500 ft/s ends the report after the inputs.
  r.report += InputLines(in, w);
  const std::optional<double> v = InletVelocity(w);
  if (!v) return tell.Fail();
  r.velocity = *v;
  if (*v > kMaxVelocity) {
    r.status = DpStatus::kVelocityTooHigh;
    tell.Show(kDpVelocityMessage);
    tell.Beep();
    return r;
  }
  r.report += VelocityAndFittingLines(w, *v);

  // Integrate the drop over the equivalent length.
  const std::optional<double> K = FrictionCoefficient(w);
  if (!K) return tell.Fail();
  const Integration drop = IntegrateDrop(w, *K);
  if (drop.status == DpStatus::kFailed) return tell.Fail();
  if (drop.status == DpStatus::kNoSolution) {
    r.status = DpStatus::kNoSolution;
    tell.Show(kDpNoSolutionMessage);
    return r;
  }
  r.segments = drop.segments;
  r.drop = drop.drop;

  // Report the result, and the HEI validity warning after it.
  r.report += kCrLf + kCrLf;
  r.report += kBlank5 + kResultLabel + platform::FormatFixed(drop.drop, 10.4) + " mmHg" + kCrLf;
  r.status = DpStatus::kOk;
  if (w.hei && w.W / w.D < 20) {
    r.wd_warning = true;
    tell.Show(kDpWdWarning);
  }
  return r;
}

}  // namespace calculators
