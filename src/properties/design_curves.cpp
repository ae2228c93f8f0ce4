#include "properties/design_curves.h"

#include <cmath>

#include "properties/table_fill.h"
#include "platform/common_routines.h"

namespace properties {

using platform::F32;

platform::Mat1<float, 23, 2> SteamCondCurve;
platform::Mat1<float, 11, 2> VaporCondCurve;
platform::Mat1<float, 17, 2> VaporVelocityCurve;
platform::Vec1<float, 8> PressureBreakpoints;
platform::Mat1<float, 8, 5> CurveFitCoef;
platform::Vec1<Int16, 2> CurveRangeIdx;

namespace {

// Mole share of other components (percent) and water-vapor condensing coefficient.
constexpr float kSteamCondCurve[23][2] = {
    {0, 1350},
    {2.5, 1150},
    {5, 970},
    {7.5, 825},
    {10, 720},
    {12.5, 620},
    {15, 550},
    {17.5, 480},
    {20, 430},
    {22.5, 390},
    {25, 350},
    {27.5, 315},
    {30, 280},
    {32.5, 260},
    {35, 238},
    {37.5, 220},
    {40, 200},
    {50, 145},
    {60, 105},
    {70, 75},
    {80, 50},
    {90, 30},
    {100, 20},
};

// Mole share of other components (fraction) and condensing coefficient of other vapors.
constexpr float kVaporCondCurve[11][2] = {
    {0.0001, 300},
    {0.1, 240},
    {0.2, 190},
    {0.3, 160},
    {0.4, 125},
    {0.5, 98},
    {0.6, 75},
    {0.7, 55},
    {0.8, 40},
    {0.9, 25},
    {1, 20},
};

// Pressure (inHg absolute) and design vapor velocity (ft/s) at 70 deg F, MW 18.
constexpr float kVaporVelocityCurve[17][2] = {
    {1, 395},
    {2, 360},
    {3, 340},
    {4, 325},
    {5, 310},
    {6, 299},
    {7, 289},
    {8, 280},
    {9, 272},
    {10, 264},
    {12, 249.5},
    {14, 237},
    {16, 225.5},
    {18, 214.5},
    {20, 204.5},
    {25, 181},
    {30, 159},
};

// Lower ends of the suction-pressure ranges, mmHg absolute.
constexpr float kPressureBreakpoints[8] = {0.04, 1, 5, 10, 25, 40, 90, 600};

// Coefficients of the fitted curves, by suction-pressure range.
constexpr float kCurveFitCoef[8][5] = {
    {3.511771, 0.3719949, -0.05948042, -0.01468407, 0},
    {3.624325, 0.3164454, -0.05021691, 0.008179072, -0.008108109},
    {3.806246, 0.106575, 0.3107873, -0.1760795, 0.01981982},
    {4.005536, 0.1345908, 0.04436606, -0.03081724, -0.0004504505},
    {4.316419, 0.2362472, -0.3084033, 0.1184733, -0.01711712},
    {4.368518, 0.09798288, -0.1874713, 0.07534629, -0.01171171},
    {4.542842, 0.05341482, -0.3896533, 0.2187133, -0.03828829},
    {4.60479, -0.02698863, -0.3730058, 0.2299625, -0.04189189},
};


}  // namespace

void SetCurveTables() {
  FillTable(SteamCondCurve, kSteamCondCurve);
  FillTable(VaporCondCurve, kVaporCondCurve);
  FillTable(VaporVelocityCurve, kVaporVelocityCurve);
  for (int i = 1; i <= 8; ++i) PressureBreakpoints(i) = kPressureBreakpoints[i - 1];
  FillTable(CurveFitCoef, kCurveFitCoef);
}

float SteamCondCoef(const float& F) {
  Int16 status = 0;
  float y = 0;
  shell::TableInterp(SteamCondCurve, 23, 2, F32(100.0 * F), status, 1, 2, y, 0);
  return y;
}

float VaporCondCoef(const float& F) {
  Int16 status = 0;
  float y = 0;
  shell::TableInterp(VaporCondCurve, 11, 2, F, status, 1, 2, y, 0);
  return y;
}

float DesignVaporVelocity(const float& P, const float& T, const float& MW) {
  Int16 status = 0;
  float v0 = 0;
  shell::TableInterp(VaporVelocityCurve, 17, 2, F32(P / 25.4), status, 1, 2, v0, 0);
  float v = F32(v0 * std::pow((static_cast<double>(T) + 460.0) / 530.0, 0.4) *
                std::pow(18.0 / MW, 0.4));
  if (v > 400.0f) v = 400.0f;
  if (v < 100.0f) v = 100.0f;
  return v;
}

void CurveFitByPressure(const float& P, const float& X, float& Y) {
  int j = 1;
  for (int i = 2; i <= 8; ++i) {
    if (P >= PressureBreakpoints(i)) j = i;
  }
  CurveRangeIdx(1) = static_cast<Int16>(j);
  CurveRangeIdx(2) = static_cast<Int16>(j + 1);

  const double u = std::log(static_cast<double>(X));
  auto fit = [u](int k) {
    return std::exp(CurveFitCoef(k, 1) + CurveFitCoef(k, 2) * u + CurveFitCoef(k, 3) * u * u +
                    CurveFitCoef(k, 4) * u * u * u + CurveFitCoef(k, 5) * u * u * u * u);
  };
  if (j == 8) {
    Y = F32(fit(8));
    return;
  }
  // Between the fits of ranges J and J + 1, linear in the logarithm of the
  // pressure; below the first range this extends the line of range 1.
  const double x1 = std::log(1000.0 * PressureBreakpoints(j));
  const double x2 = std::log(1000.0 * PressureBreakpoints(j + 1));
  const double x = std::log(1000.0 * P);
  Y = F32(shell::LinInterp(x1, fit(j), x2, fit(j + 1), x));
}

}  // namespace properties
