#include "calculators/pressure_loss.h"

#include <cmath>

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
  const double n = platform::LeadingNumber(text);
  return n >= 0 && n <= kMaxFittingCount && std::floor(n) == n;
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

DpResult Calculate_DP(const DpCase& in, Int16 Quiet, platform::MessageSink& sink) {
  DpResult r;
  std::string& out = r.report;
  auto show = [&sink, &r](const std::string& text) {
    r.messages.push_back(text);
    sink.Show(text, platform::Buttons::OK, platform::kAppTitle);
  };
  auto fail = [&]() {
    r.status = DpStatus::kFailed;
    if (Quiet == 1)
      sink.Beep();
    else
      show(kDpErrorMessage);
    return r;
  };
  auto number = [&](int box) { return platform::LeadingNumber(in.txtEV(box)); };

  // 1. The method; box 3 must hold a number in both methods.
  const bool hei = in.method == kMethodHEI;
  const bool metric = !in.standard_units;
  if (!platform::IsNumber(in.txtEV(kBoxFluidOrMW))) return fail();
  const double box3 = platform::LeadingNumber(in.txtEV(kBoxFluidOrMW));
  const int steam = (hei && box3 == 1) ? 1 : 0;

  // 2. Working values: lb/h, °F, in, mmHgA.
  double W = number(kBoxFlow);
  double T = number(kBoxTemperature);
  double D = number(kBoxDiameter);
  if (metric) {
    W = platform::KgToLb(W);
    T = platform::CtoF(T);
    D = D / kMmPerIn;
  }
  double MW = 0, mu = 0;
  if (hei) {
    MW = steam ? 18.0 : 29.0;
  } else {
    MW = box3;
    mu = number(kBoxViscosity);
  }
  const double P0 = number(kBoxPressure);

  // 3. Quantities of the fitting rows: box J to row J - 7 up to box 13, to
  // row J - 6 from box 15; swing check valves by the diameter. A count that
  // is no whole number from 0 to the largest is refused here, before the
  // report is begun.
  for (int box = kBoxFirstFitting; box <= kDpBoxes; ++box) {
    if (FittingCountTaken(in.txtEV(box))) continue;
    r.status = DpStatus::kRefused;
    r.refused_box = box;
    if (Quiet == 1)
      sink.Beep();
    else
      show(FittingCountMessage(box));
    return r;
  }
  std::array<double, 14> quantity{};
  std::array<double, 14> equivalent{};
  quantity[0] = number(kBoxStraightLength) * (metric ? kFtPerM : 1.0);
  for (int box = kBoxFirstFitting; box <= kDpBoxes; ++box) {
    int row;
    if (box < kBoxSwingCheck)
      row = box - 7;
    else if (box == kBoxSwingCheck)
      row = D <= kSwingCheckDiameter + kSwingCheckTolerance ? 7 : 8;
    else
      row = box - 6;
    quantity[static_cast<std::size_t>(row)] = number(box);
  }

  // 4. Equivalent lengths (ft). A diameter that is not above 0, a negative
  // length, or a value out of range ends the calculation here.
  if (!(D > 0) || !Finite(D)) return fail();
  for (double q : quantity)
    if (q < 0 || !Finite(q)) return fail();
  std::array<double, 14> ld = kFittingLD;
  ld[0] = 12.0 / D;
  double Le = 0;
  for (std::size_t i = 0; i < 14; ++i) {
    equivalent[i] = ld[i] * quantity[i] * D / 12.0;
    Le += equivalent[i];
  }
  if (!Finite(Le)) return fail();
  r.equivalent_length = Le;

  // 5. Lengths are reported in the unit they were entered in.
  const double display = metric ? kMPerFt : 1.0;
  const auto& labels = metric ? kLabelsMetric : kLabelsStandard;

  // 6. The input lines, numbers as typed.
  for (int line = 1; line <= 6; ++line) {
    if (line == 4 && hei) continue;
    std::string label = labels[static_cast<std::size_t>(line)];
    if (line == 3) label = hei ? kLabelFluid : kLabelMW;
    out += kBlank5 + label + platform::FormatAuto(number(line), 10) + kCrLf;
  }

  // 7. Inlet velocity. The pressure, the molecular weight and the absolute
  // temperature are divisors or give a meaningless flow when not above 0.
  if (!(P0 > 0) || !(MW > 0) || !(T + kRankineOffsetVelocity > 0) || !Finite(W) || !Finite(T) ||
      !Finite(P0) || !Finite(MW))
    return fail();
  const double Q = W / MW * 10.73 * (T + kRankineOffsetVelocity) / (P0 / kMmHgPerPsiDp * 3600.0);
  const double v = Q / (kPi * (D / 12.0) * (D / 12.0) / 4.0);
  if (!Finite(v)) return fail();
  r.velocity = v;
  if (v > kMaxVelocity) {
    r.status = DpStatus::kVelocityTooHigh;
    show(kDpVelocityMessage);
    sink.Beep();
    return r;
  }

  // 8. The velocity line.
  out += kBlank5 + (metric ? kLabelVelocityMetric : kLabelVelocityStandard) +
         platform::FormatAuto(v * (metric ? kMPerFt : 1.0), 10) + kCrLf;

  // 9. The fitting table.
  double quantities = 0;
  for (double q : quantity) quantities += q;
  if (quantities > 0) {
    out += kCrLf;
    out += kBlank5 + kTableHeader + (metric ? "(m)" : "(ft)") + kCrLf;
    for (std::size_t i = 0; i < 14; ++i) {
      if (!(equivalent[i] > 0)) continue;
      if (i == 0)
        out += kBlank5 + labels[7] + std::string(10, ' ');
      else
        out += kBlank5 + kFittingLabels[i] + platform::FormatFixed(quantity[i], 10.0);
      out += platform::FormatAuto(equivalent[i] * display, 10) + kCrLf;
    }
    out += kCrLf;
    out += kBlank5 + (metric ? kTotalMetric : kTotalStandard) + std::string(10, ' ') +
           platform::FormatAuto(Le * display, 10) + kCrLf;
  }

  // 10. The HEI friction coefficient.
  double K = 0;
  if (hei) {
    double CT1 = 0, CT2 = 0, CD1 = 0, CD2 = 0, f1 = 0, f2 = 0;
    CT(T, steam, CT1, CT2);
    if (!CD(D, CD1, CD2) || !f(W, f1, f2)) return fail();
    K = CT1 * CD1 * f1 + CT2 * CD2 * f2;
    if (!Finite(K)) return fail();
  } else if (W < 0 || mu < 0 || !Finite(mu)) {
    // Fractional powers of a negative flow or viscosity.
    return fail();
  }

  // 11. Integration in N equal segments, N doubled while a segment loses
  // more than a tenth of its inlet pressure.
  double total = 0;
  int N = 1;
  for (;;) {
    const double dL = Le / N;
    if (N > kMaxSegments) {
      r.status = DpStatus::kNoSolution;
      show(kDpNoSolutionMessage);
      return r;
    }
    double P = P0;
    total = 0;
    bool refine = false;
    for (int s = 1; s <= N; ++s) {
      double dP;
      if (hei)
        dP = K * dL / 100.0 / (P / kMmPerIn) / 13.6 * kMmPerIn;
      else
        dP = 1.25 * 0.01919798 * (T + kRankineOffsetPowerLaw) * dL * std::pow(W, 1.75) *
             std::pow(mu, 0.25) / (P * MW * std::pow(D, 4.75));
      const double rest = std::fabs(P - dP);
      if (!Finite(dP) || rest == 0) return fail();
      if (dP / rest > kSegmentDropLimit) {
        refine = true;
        break;
      }
      total += dP;
      P = P0 - total;
    }
    if (!refine) break;
    N *= 2;
  }
  r.segments = N;
  r.drop = total;

  // 12. The result line.
  out += kCrLf + kCrLf;
  out += kBlank5 + kResultLabel + platform::FormatFixed(total, 10.4) + " mmHg" + kCrLf;
  r.status = DpStatus::kOk;

  // 13. The HEI validity warning.
  if (hei && W / D < 20) {
    r.wd_warning = true;
    show(kDpWdWarning);
  }
  return r;
}

}  // namespace calculators
