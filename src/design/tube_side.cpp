#include "design/tube_side.h"

#include <cmath>

#include "platform/conversion_constants.h"
#include "platform/numbers.h"

namespace design {
namespace {

using platform::kPi;
constexpr double kGravity = 4.17E8;  // ft/h2
constexpr double kCpToLbFtH = 2.42;
constexpr double kWaterDensity = 62.4;  // lb/ft3 at SG 1

using platform::F32;

// Expansion coefficient from the bulk and wall densities, and the Grashof
// number of the free convection between Ts and Tb.
struct FreeConvection {
  float Beta;
  float Gr;
};

FreeConvection Grashof(double D, double SG, double SGw, double Tb, double Tw, double Ts,
                       double Mu) {
  const double rhoB = kWaterDensity * SG;
  const double rhoW = kWaterDensity * SGw;
  FreeConvection fc{};
  fc.Beta = F32(-2.0 * (rhoB - rhoW) / ((Tb - Tw) * (rhoB + rhoW)));
  const double mu = kCpToLbFtH * Mu;
  fc.Gr = F32(D * D * D * rhoB * rhoB * kGravity * fc.Beta * std::fabs(Ts - Tb) / (mu * mu));
  return fc;
}

// Laminar Nusselt number at Reynolds number R, with the entrance region of
// short tubes and free convection folded into an effective Reynolds number.
float LaminarNu(double R, double D, double L, double Pr, double Mu, double MuW, double Gr) {
  const float E = F32(0.5 / (1.0 + 0.5 * std::pow(MuW / Mu, 0.25)));
  const float C = F32(20.0 * std::pow(static_cast<double>(E), 4) + 2.0);
  float X = F32(D / L);
  const double LoverD = L / D;
  if (LoverD < 40.0) {
    X = F32(D / L + 0.0006 * std::pow(R, 0.75) * std::exp(-7E-7 * std::pow(LoverD, 4)));
  }
  const float Reff = F32(R + 5.0 * std::sqrt(Gr / (static_cast<double>(X) * Pr)));
  return F32(1.45 * std::pow(kPi / 4.0 * Reff * Pr * X, static_cast<double>(E)) + C);
}

float TurbulentNu(double R, double Pr, double Mu, double MuW, double Factor) {
  return F32(0.025 * std::pow(R, 0.79) * std::pow(Pr, 0.42) * std::pow(Mu / MuW, 0.11) * Factor);
}

}  // namespace

float TubeSideFilmCoef(const TubeSideWater& Water, float K, float Factor) {
  const float D = Water.D, L = Water.L, Pr = Water.Pr, Re = Water.Re, SG = Water.SG,
              SGw = Water.SGw, Tb = Water.Tb, Tw = Water.Tw, Ts = Water.Ts, Mu = Water.Mu,
              MuW = Water.MuW;
  float Nu = 0;
  if (Re >= 10000.0f) {
    Nu = TurbulentNu(Re, Pr, Mu, MuW, Factor);
  } else {
    // Free convection only matters where a laminar part enters.
    const FreeConvection fc = Grashof(D, SG, SGw, Tb, Tw, Ts, Mu);
    if (Re > 2000.0f) {
      // Straight blend of the laminar value at 2000 and the turbulent value
      // at 10000, weighted by where Re lies between them.
      const float W = F32(1.25 - static_cast<double>(Re) / 8000.0);
      const float nuL = LaminarNu(2000.0, D, L, Pr, Mu, MuW, fc.Gr);
      const float nuT = TurbulentNu(10000.0, Pr, Mu, MuW, Factor);
      Nu = F32(static_cast<double>(W) * nuL + (1.0 - static_cast<double>(W)) * nuT);
    } else {
      Nu = LaminarNu(Re, D, L, Pr, Mu, MuW, fc.Gr);
    }
  }
  return F32(static_cast<double>(Nu) * K / D);
}

float CalcTubeSideDP(const TubeSideWater& Water, float G) {
  const float D = Water.D, L = Water.L, Pr = Water.Pr, Re = Water.Re, SG = Water.SG,
              SGw = Water.SGw, Tb = Water.Tb, Tw = Water.Tw, Ts = Water.Ts, Mu = Water.Mu,
              MuW = Water.MuW;
  const double re = Re;
  const double muRatio = static_cast<double>(Mu) / MuW;
  float f = 0;
  if (Re > 2200.0f) {
    f = F32((0.0035 + 0.264 * std::pow(re, -0.42)) * std::pow(static_cast<double>(MuW) / Mu, 0.14));
  } else {
    const FreeConvection fc = Grashof(D, SG, SGw, Tb, Tw, Ts, Mu);
    const float Z = F32(std::pow(muRatio * fc.Gr * Pr, 0.33));
    const double logRatio = std::log(muRatio) / std::log(10.0);
    if (Re > 1300.0f) {
      const float S = F32(Re >= 2000.0f ? 1.0 + std::exp(-6.4E6 / (re * re)) : 1.0);
      const float c = F32(Re >= 2000.0f ? 1E-11 * re * re * re : 0.0);
      const float Phi =
          F32(std::pow(10.0, -0.28 * std::pow(logRatio, static_cast<double>(S) / 2.0) / S));
      f = F32(0.012 * Phi * (1.0 + std::exp(-214.0 / Z - c)));
    } else {
      const float Phi = F32(std::pow(10.0, -0.28 * std::pow(logRatio, 0.5)));
      f = F32(16.0 / re * Phi * (1.0 + std::exp(-214.0 / Z)));
    }
  }
  const double rhoB = kWaterDensity * SG;
  const double g = G;
  return F32(g * g / (2.0 * rhoB * kGravity) * 4.0 * f * L / D / 144.0);
}

}  // namespace design
