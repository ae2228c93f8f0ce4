#include "design/stage_model.h"

#include <cmath>

#include "design/lookup_messages.h"
#include "properties/steam_states.h"
#include "properties/steam_table.h"
#include "platform/common_routines.h"

namespace design {

namespace {

using platform::F32;

// Velocity from an enthalpy drop: 223.7 x sqrt(dh) ft/s. Kinetic energy per
// pound: V^2 / 50100 Btu/lb.
constexpr double kVelocityPerRootBtu = 223.7;
constexpr double kFt2PerS2PerBtu = 50100;

}  // namespace

EjectorStageModelResult EjectorStageModel(const EjectorStageModelInput& In,
                                          platform::RunReporter& messages) {
  using properties::SteamPressureRow;
  using properties::SteamPropsPH;
  using properties::SteamPropsPS;
  using properties::SteamPropsPT;
  // The scratch volume v below is never read: skip working it out.
  constexpr auto kNoVolume = properties::SteamVolume::kNotWanted;

  EjectorStageModelResult out;
  out.MotiveT = In.MotiveT;
  out.SuctionT = In.SuctionT;
  float& MotiveT = out.MotiveT;
  float& SuctionT = out.SuctionT;
  float& Ratio = out.Ratio;
  float& Efficiency = out.Efficiency;
  float& CompressionDH = out.CompressionDH;
  float& DischargeT = out.DischargeT;
  float& ThroatT = out.ThroatT;
  float& ThroatWet = out.ThroatWet;
  float& ThroatV = out.ThroatV;
  float& JetVelocity = out.JetVelocity;
  float& MixVelocity = out.MixVelocity;

  const float vexit = In.ExitVelocity;
  const float given = In.Given;
  const Int16 mode = In.Mode;
  const float vload = In.LoadVelocity;
  const properties::PressureUnit suction_unit = In.SuctionUnit;

  const float pm = properties::PressUnitsToMmHgA(In.MotiveP, In.MotiveUnit);
  const float ps = properties::PressUnitsToMmHgA(In.SuctionP, In.SuctionUnit);
  const float pd = properties::PressUnitsToMmHgA(In.DischargeP, In.DischargeUnit);

  // The states at suction and at discharge pressure are many (two in every
  // trial of the balance): find the table rows at each pressure once.
  const SteamPressureRow atSuction(ps);
  const SteamPressureRow atDischarge(pd);

  properties::SteamLookupLog& steam = out.Steam;
  // Each look-up's status joins the model's, its message goes to the run.
  auto look = [&](const properties::SteamState& state) {
    steam |= state;
    return Reported(messages, state);
  };

  // Motive state.
  const properties::SteamState motive = look(SteamPropsPT(SteamPressureRow(pm), MotiveT, kNoVolume));
  MotiveT = motive.T;
  const float h0 = motive.h, s0 = motive.s;

  // Isentropic expansion in the nozzle down to the suction pressure; only the
  // vapour part of the jet carries momentum into the mixing.
  const properties::SteamState nozzle = look(SteamPropsPS(atSuction, s0, kNoVolume));
  const float h1 = nozzle.h, w1 = nozzle.Wet;
  const float q = F32(1.0 - static_cast<double>(w1) / 100.0);
  const float vj = F32(kVelocityPerRootBtu * std::sqrt(static_cast<double>(h0) - h1));
  JetVelocity = vj;

  // Load state at suction (saturated vapour when SuctionT is 0).
  const properties::SteamState load = look(SteamPropsPT(atSuction, SuctionT, kNoVolume));
  SuctionT = load.T;
  const float hs = load.h, ss = load.s;
  const float ts = SuctionT;

  // Mixture entropy of the latest balance (read by the throat state) and the
  // isentropic end state at suction; they carry over from trial to trial.
  float sm = 0, hx = 0;

  // Energy balance of the stage at ratio w; writes the trial's outputs and
  // returns the compression efficiency it needs.
  auto balance = [&](float w) -> float {
    const double wd = w;
    double vm;
    if (mode == kModelRatioGiven)
      vm = (wd * q * vj + vload) / (wd * q + 1);
    else
      vm = wd * q * vj / (wd * q + 1);
    MixVelocity = F32(vm);
    const float hm = F32((static_cast<double>(h0) * wd + hs) / (wd + 1));
    // A failed look-up leaves the figures of the trial before.
    if (const properties::SteamState mixed = look(SteamPropsPH(atDischarge, hm, kNoVolume)); mixed.Ok()) {
      DischargeT = mixed.T;
      sm = mixed.s;
    }
    if (const properties::SteamState end = look(SteamPropsPS(atSuction, sm, kNoVolume)); end.Ok())
      hx = end.h;
    CompressionDH = F32(static_cast<double>(hm) - hx);
    const double vmix = MixVelocity;
    const float kem = F32(vmix * vmix * (q * wd + 1) / kFt2PerS2PerBtu);
    const float kel = F32(static_cast<double>(vj) * vj * (w1 / 100.0) * wd / kFt2PerS2PerBtu);
    const float kex = F32(static_cast<double>(vexit) * vexit * (wd + 1) / kFt2PerS2PerBtu);
    const double available = static_cast<double>(kel) + kem - kex;
    const double work = (wd + 1) * CompressionDH;
    float e = F32(work / available * 100.0);
    if (mode == kModelRatioGiven) {
      // The efficiency a given stage needs: near or past the point where the
      // leaving stream keeps all the kinetic energy the jet brought, the
      // quotient runs off to any size or turns negative; the stage needs all
      // the energy there is. A compression the steam table rounds to 0 or
      // below needs none. (A figure that is not a number stays so.)
      if (work <= 0) {
        e = 0.0f;
      } else if (available <= work) {
        e = 100.0f;
      }
    }
    Ratio = w;
    Efficiency = e;
    return e;
  };

  float w = 0;
  if (mode == kModelRatioGiven) {
    w = given;
    balance(w);
  } else {
    // Walk w in steps of 1, then 0.1, 0.01 ..., each time stopping one step
    // short of the target and refining from there, so that the efficiency
    // ends at most 0.05 % below the target and never above it.
    int n = 0;
    float step = 1;
    int dir = 1;
    w = 0.5f;
    for (;;) {
      w = F32(static_cast<double>(w) + static_cast<double>(step) * dir);
      while (w <= 0) {
        // A ratio must stay positive: take the step back and refine.
        w = F32(static_cast<double>(w) - static_cast<double>(step) * dir);
        step = F32(step / 10.0);
        w = F32(static_cast<double>(w) + static_cast<double>(step) * dir);
      }
      ++n;
      const float e = balance(w);
      const float r = F32(static_cast<double>(given) / e);
      if (n == 1 && r > 1) dir = -1;
      if (r >= 1.0f && r < 1.0005f) {
        if (w > 100) {
          out.Status = 1;
          return out;
        }
        break;
      }
      if ((dir > 0 && r > 1) || (dir < 0 && r < 1)) {
        w = F32(static_cast<double>(w) - static_cast<double>(step) * dir);
        step = F32(step / 10.0);
      }
      if (n > 1000 || w > 100) {
        out.Status = 1;
        return out;
      }
    }
  }

  // Entropy-based efficiency: the entropy rise of the load over that of the
  // motive steam, both throttled to the discharge pressure.
  const float smt = look(SteamPropsPH(atDischarge, h0, kNoVolume)).s;
  const float slt = look(SteamPropsPH(atDischarge, hs, kNoVolume)).s;
  const float ft = F32((375.0 - ts) / 305.0 * 0.1 + 0.9);
  out.EntropyEfficiency = F32((static_cast<double>(ss) - slt) /
                              ((static_cast<double>(smt) - s0) * w * ft) * 100.0);
  out.PressureRatio = F32(static_cast<double>(pd) / ps);

  // Throat: the mixture compressed isentropically to the larger of 0.56 x the
  // discharge pressure and the suction pressure.
  const float pt = F32(platform::MaxOf(0.56 * pd, ps));
  const properties::SteamState throat = look(SteamPropsPS(pt, sm));
  ThroatT = throat.T;
  ThroatV = throat.v;
  ThroatWet = throat.Wet;
  out.ThroatP = properties::MmHgAToPressUnits(pt, suction_unit);
  return out;
}

}  // namespace design
