#include "design/ejector_stage.h"

#include <cmath>

#include "design/lookup_messages.h"
#include "design/stage_model.h"
#include "platform/conversion_constants.h"
#include "properties/program_constants.h"
#include "properties/design_curves.h"
#include "properties/steam_states.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"

namespace design {

namespace {

using platform::F32;

// Loads at or below this (lb/h) are ignored in the equivalent load.
constexpr double kTraceLoad = 0.0001;

// The reference motive steam of the stage model: 100 psig, dry saturated.
constexpr float kReferenceMotivePsig = 100;
constexpr float kReferenceMotiveMmHgA = 5931.4921704f;

// Sonic velocity of water vapour: sqrt((T + 460) x 64631.84 / 18) ft/s.
double SonicVelocity(double t) { return std::sqrt((t + 460.0) * 64631.84 / 18.0); }

bool IsWater(float mw) {
  return std::trunc(static_cast<double>(mw) * 1000.0) == 18000.0;
}

}  // namespace

float AirTempRatio(const float& T) { return F32(1.0167 - T / 4189.189189); }

float SteamTempRatio(const float& T) { return F32(1.022957 - T / 3049.180328); }

float MolWtRatio(const float& MW) {
  float y = 0;
  platform::TableInterp(properties::MWRatioCurve, 28, 2, MW, 1, 2, y, 0);
  return y;
}

float CalcEquivLoad(const DesignModel& model, const LoadVector& Loads, const float& T) {
  float sum = 0;
  for (int i = 1; i <= model.NumComponents; ++i) {
    const double load = Loads(i);
    if (!(load > kTraceLoad)) continue;
    const float mw = model.CompTable(i, kCompMW);
    if (IsWater(mw))
      sum = F32(sum + load / SteamTempRatio(T));
    else
      sum = F32(sum + load / MolWtRatio(mw) * 0.8 / AirTempRatio(T));
  }
  return sum;
}

CalcEjectorStageResult CalcEjectorStage(float P1, float P2, float MotivePressure,
                                        float /*MotiveTemp*/, float Load,
                                        platform::RunReporter& messages) {
  const float p1 = P1, p2 = P2, load = Load, motive_pressure = MotivePressure;
  CalcEjectorStageResult out;

  // Target compression efficiency from the design curves for this suction
  // pressure and compression ratio.
  float r = F32(static_cast<double>(p2) / p1);
  const float k = properties::CurveFitByPressure(p1, r).Y;

  // Motive ratio for the reference motive steam at that efficiency.
  EjectorStageModelInput in;
  in.ExitVelocity = 200.0f;
  in.MotiveP = kReferenceMotivePsig;
  in.SuctionP = p1;
  in.DischargeP = p2;
  in.Given = k;
  in.Mode = kModelEfficiencyGiven;
  const EjectorStageModelResult m = EjectorStageModel(in, messages);
  const float w = m.Ratio;
  out.Steam = m.Steam;

  const MotiveFactorResult motive = MotiveFactor(p2, motive_pressure, messages);
  const float f = motive.Factor;
  out.Steam |= motive.Steam;
  float ml = F32(static_cast<double>(f) * w);

  if (m.Status != 0) {
    // No ratio reaches the design efficiency: the throat state was never
    // computed, so there is no size to give.
    out.ML = ml;
    out.Status = 1;
    return out;
  }

  // Throat: motive steam and load at the throat state.
  const float d = SizeThroat(static_cast<double>(ml) * load + load, m.ThroatT, m.ThroatV, m.MixVelocity,
                             ThroatFigures::kHeld32)
                      .Dia;
  const float dia = p2 <= 700 ? F32(d / 1.05) : F32(d / 1.1);

  ml = F32(static_cast<double>(ml) * NozzleCorrection(dia));
  out.ML = ml;
  out.Dia = dia;
  out.Size = SizeFromDia(dia);
  return out;
}

ThroatSize SizeThroat(double Flow, float ThroatT, float ThroatV, float MixVelocity, ThroatFigures Held) {
  const bool held32 = Held == ThroatFigures::kHeld32;
  const double sonic = SonicVelocity(ThroatT);
  const double volume = Flow * ThroatV;  // ft3/h
  ThroatSize out;
  out.Velocity = F32(platform::MinOf(0.9 * (held32 ? F32(sonic) : sonic), MixVelocity));
  out.Dia = F32(std::sqrt((held32 ? F32(volume) : volume) / 3600.0 / out.Velocity * 144.0 * 4.0 /
                          platform::kPiShort));
  return out;
}

MotiveFactorResult MotiveFactor(const float& P2, const float& MotivePressure,
                                platform::RunReporter& messages) {
  if (MotivePressure == kReferenceMotivePsig) return {1.0f, {}};
  using properties::SteamPressureRow;
  using properties::SteamPropsPH;
  using properties::SteamPropsPT;
  // The volumes are not used.
  constexpr auto kNoVolume = properties::SteamVolume::kNotWanted;
  const float p2 = P2;
  const SteamPressureRow atP2(p2);
  properties::SteamLookupLog steam{};
  auto look = [&](const properties::SteamState& state) {
    steam |= state;
    return Reported(messages, state);
  };

  // Reference motive steam throttled to the discharge pressure.
  const properties::SteamState ref =
      look(SteamPropsPT(SteamPressureRow(kReferenceMotiveMmHgA), 0.0f, kNoVolume));
  const float s0 = ref.s;
  const float s1 = look(SteamPropsPH(atP2, ref.h, kNoVolume)).s;

  // Design motive steam, dry saturated, at most 200 psig.
  float pm = MotivePressure;
  if (pm > 200) pm = 200;
  const float p = F32((pm + 14.696) * platform::kSteamMmHgPerPsi);
  const properties::SteamState design = look(SteamPropsPT(SteamPressureRow(p), 0.0f, kNoVolume));
  const float s2 = design.s;
  const float s3 = look(SteamPropsPH(atP2, design.h, kNoVolume)).s;

  return {F32((static_cast<double>(s0) - s1) / (static_cast<double>(s2) - s3)), steam};
}

float NozzleCorrection(const float& Dia) {
  float y = 0;
  platform::TableInterp(properties::NozzleCorrTable, 32, 2, Dia, 1, 2, y, 0);
  return y;
}

float SizeFromDia(const float& Dia) {
  const float dia = Dia;
  const auto& table = properties::EjectorSizeTable;
  if (dia > table(32, 2)) {
    const double x = dia / 3.85;
    float size = F32(x * x * 385.0 * 1.1);
    platform::RoundToStep(size, 10);
    return size;
  }
  for (int i = 1; i <= 32; ++i)
    if (table(i, 2) >= dia) return table(i, 1);
  return 0;
}

bool EjectorBeyondSizeTable(float Size) { return Size > properties::EjectorSizeTable(32, 1); }

bool MotiveShowsAsZero(float Motive, bool Metric) {
  // From 2 lb/h (0.9 kg/h) up a figure shows at least 1 in either unit:
  // no need to write it.
  if (Motive >= 2.0f) return false;
  const auto zero = [](double shown) { return platform::Trim(platform::FormatFixed(shown, 12.0)) == "0"; };
  if (!Metric) return zero(Motive);
  // Whole kg/h: the results window writes the 32-bit conversion, the flow
  // diagram the conversion as it stands; the stage shows 0 where either
  // does.
  const double kg = platform::LbToKg(Motive);
  return zero(F32(kg)) || zero(kg);
}

bool EjectorBelowSizeTable(float Throat, float Motive, bool Metric) {
  return Throat < properties::EjectorSizeTable(1, 2) || MotiveShowsAsZero(Motive, Metric);
}

namespace {

float MotivePressureMmHgA(float MotivePressure) {
  return F32((MotivePressure + 14.696) * platform::kMmHgPerPsi);
}

}  // namespace

float MotiveSteamTemp(float MotivePressure, float MotiveTemp, platform::RunReporter& messages) {
  // A temperature beyond the steam data is kept, without a word here: the
  // design run looks the motive steam up first and stops on it with the
  // table's message, once.
  const properties::SteamStateLimits limits = properties::SteamLimits();
  if (MotiveTemp != 0.0f && !(MotiveTemp >= limits.MinTemp && MotiveTemp <= limits.MaxTemp))
    return MotiveTemp;
  const properties::SteamState state = Reported(
      messages, properties::SteamPropsPT(properties::SteamPressureRow(MotivePressureMmHgA(MotivePressure)),
                                         MotiveTemp, properties::SteamVolume::kNotWanted));
  return state.Ok() ? state.T : MotiveTemp;
}

properties::SteamLookupLog MotiveSteamStatus(float MotivePressure, float MotiveTemp,
                                             platform::RunReporter& messages) {
  using properties::SteamVolume;
  const properties::SteamPressureRow row(MotivePressureMmHgA(MotivePressure));
  const properties::SteamState motive =
      Reported(messages, properties::SteamPropsPT(row, MotiveTemp, SteamVolume::kNotWanted));
  properties::SteamLookupLog steam;
  steam |= motive;
  if (steam.Status != properties::SteamStatus::kOk) return steam;
  // The stages follow the steam from there by its enthalpy and its entropy.
  // (Each look-up from the state found, at its pressure.)
  steam |= Reported(messages, properties::SteamPropsPH(row, motive.h, SteamVolume::kNotWanted));
  if (properties::SteamLimitReported(steam)) return steam;
  steam |= Reported(messages, properties::SteamPropsPS(row, motive.s, SteamVolume::kNotWanted));
  return steam;
}

MotiveSteamPropsResult MotiveSteamProps(float MotivePressure, float MotiveTemp, const float& P,
                                        platform::RunReporter& messages) {
  const float p = P;
  // The volumes are not used.
  constexpr auto kNoVolume = properties::SteamVolume::kNotWanted;
  const properties::SteamState motive = Reported(
      messages, properties::SteamPropsPT(properties::SteamPressureRow(MotivePressureMmHgA(MotivePressure)),
                                         MotiveTemp, kNoVolume));
  const properties::SteamState throttled =
      Reported(messages, properties::SteamPropsPH(properties::SteamPressureRow(p), motive.h, kNoVolume));
  MotiveSteamPropsResult out;
  if (throttled.Ok()) out.T = throttled.T;
  out.Steam |= motive;
  out.Steam |= throttled;
  return out;
}

VaporVector GetCompColumn(const DesignModel& model, const Int16& Col) {
  VaporVector column;
  for (int i = 1; i <= model.NumComponents; ++i) column(i) = model.CompTable(i, Col);
  return column;
}

}  // namespace design
