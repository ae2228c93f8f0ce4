#include "design/stage_model.h"

#include <cmath>

#include "design/lookup_messages.h"
#include "properties/steam_states.h"
#include "properties/steam_table.h"
#include "platform/common_routines.h"

namespace design {

namespace {

using platform::F32;
using properties::SteamPressureRow;
using properties::SteamPropsPH;
using properties::SteamPropsPS;
using properties::SteamPropsPT;

// Velocity from an enthalpy drop: 223.7 x sqrt(dh) ft/s. Kinetic energy per
// pound: V^2 / 50100 Btu/lb.
constexpr double kVelocityPerRootBtu = 223.7;
constexpr double kFt2PerS2PerBtu = 50100;

// The scratch volume v of the model's look-ups is never read: skip working
// it out.
constexpr auto kNoVolume = properties::SteamVolume::kNotWanted;

// The model's steam look-ups: each one's status joins the model's log, its
// message goes to the run (once per run).
class StageLookups {
 public:
  StageLookups(properties::SteamLookupLog& log, platform::RunReporter& messages)
      : log_(log), messages_(messages) {}
  properties::SteamState operator()(const properties::SteamState& state) {
    log_ |= state;
    return Reported(messages_, state);
  }

 private:
  properties::SteamLookupLog& log_;
  platform::RunReporter& messages_;
};

// The energy balance of the stage, tried at one motive-to-load ratio after
// another. The motive steam, the jet and the load are the same in every
// trial; what one trial leaves to the next is State(): a trial whose look-up
// of the mixture at discharge pressure fails keeps the discharge temperature
// and mixture entropy of the trial before, one whose isentropic end state
// fails keeps the end enthalpy before. The last trial's mixture entropy is
// also the one the throat state is found from.
class StageBalance {
 public:
  // What every trial starts from.
  struct Streams {
    Int16 Mode = kModelRatioGiven;
    float MotiveH = 0;      // h0, Btu/lb
    float LoadH = 0;        // hs, Btu/lb
    float JetVelocity = 0;  // vj, ft/s
    float JetWet = 0;       // w1, % of the jet that is liquid
    float JetVapour = 0;    // q, the vapour fraction of the jet
    float ExitVelocity = 0;
    float LoadVelocity = 0;  // ratio-given mode only
  };
  // What a trial leaves to the next.
  struct Carried {
    float DischargeT = 0;   // of the mixture at discharge pressure, deg F
    float MixEntropy = 0;   // sm, of the mixture at discharge pressure
    float EndEnthalpy = 0;  // hx, the mixture expanded isentropically to suction
  };
  // The figures of the latest trial.
  struct Trial {
    float Ratio = 0;
    float MixVelocity = 0;
    float CompressionDH = 0;
    float Efficiency = 0;
  };

  StageBalance(const Streams& streams, const SteamPressureRow& atSuction, const SteamPressureRow& atDischarge,
               StageLookups& look)
      : in_(streams), atSuction_(atSuction), atDischarge_(atDischarge), look_(look) {}

  // The balance at ratio w: the compression efficiency the stage needs, %.
  // (Inline: it is the body of the ratio search's loop.)
  float At(float w);
  const Trial& Last() const { return last_; }
  const Carried& State() const { return carried_; }

 private:
  const Streams in_;
  const SteamPressureRow& atSuction_;
  const SteamPressureRow& atDischarge_;
  StageLookups& look_;
  Carried carried_;
  Trial last_;
};

inline float StageBalance::At(float w) {
  const double wd = w;
  const float q = in_.JetVapour, vj = in_.JetVelocity, h0 = in_.MotiveH, hs = in_.LoadH;
  double vm;
  if (in_.Mode == kModelRatioGiven)
    vm = (wd * q * vj + in_.LoadVelocity) / (wd * q + 1);
  else
    vm = wd * q * vj / (wd * q + 1);
  last_.MixVelocity = F32(vm);
  const float hm = F32((static_cast<double>(h0) * wd + hs) / (wd + 1));
  // A failed look-up leaves the figures of the trial before.
  if (const properties::SteamState mixed = look_(SteamPropsPH(atDischarge_, hm, kNoVolume)); mixed.Ok()) {
    carried_.DischargeT = mixed.T;
    carried_.MixEntropy = mixed.s;
  }
  // The look-up gets a copy of the entropy: the balance never lends out the
  // address of its own figures, so they stay in registers between trials.
  const float sm = carried_.MixEntropy;
  if (const properties::SteamState end = look_(SteamPropsPS(atSuction_, sm, kNoVolume)); end.Ok())
    carried_.EndEnthalpy = end.h;
  last_.CompressionDH = F32(static_cast<double>(hm) - carried_.EndEnthalpy);
  const double vmix = last_.MixVelocity;
  const float kem = F32(vmix * vmix * (q * wd + 1) / kFt2PerS2PerBtu);
  const float kel = F32(static_cast<double>(vj) * vj * (in_.JetWet / 100.0) * wd / kFt2PerS2PerBtu);
  const float kex = F32(static_cast<double>(in_.ExitVelocity) * in_.ExitVelocity * (wd + 1) / kFt2PerS2PerBtu);
  const double available = static_cast<double>(kel) + kem - kex;
  const double work = (wd + 1) * last_.CompressionDH;
  float e = F32(work / available * 100.0);
  if (in_.Mode == kModelRatioGiven) {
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
  last_.Ratio = w;
  last_.Efficiency = e;
  return e;
}

// Searches the ratio whose balance needs the target efficiency: walks w in
// steps of 1, then 0.1, 0.01 ..., each time stopping one step short of the
// target and refining from there, so that the efficiency ends at most
// 0.05 % below the target and never above it. False when the search fails
// (more than 1000 trials, or a ratio above 100); the balance holds the last
// trial either way.
bool SearchRatio(StageBalance& balance, float target) {
  int n = 0;
  float step = 1;
  int dir = 1;
  float w = 0.5f;
  for (;;) {
    w = F32(static_cast<double>(w) + static_cast<double>(step) * dir);
    while (w <= 0) {
      // A ratio must stay positive: take the step back and refine.
      w = F32(static_cast<double>(w) - static_cast<double>(step) * dir);
      step = F32(step / 10.0);
      w = F32(static_cast<double>(w) + static_cast<double>(step) * dir);
    }
    ++n;
    const float e = balance.At(w);
    const float r = F32(static_cast<double>(target) / e);
    if (n == 1 && r > 1) dir = -1;
    if (r >= 1.0f && r < 1.0005f) return w <= 100;
    if ((dir > 0 && r > 1) || (dir < 0 && r < 1)) {
      w = F32(static_cast<double>(w) - static_cast<double>(step) * dir);
      step = F32(step / 10.0);
    }
    if (n > 1000 || w > 100) return false;
  }
}

}  // namespace

EjectorStageModelResult EjectorStageModel(const EjectorStageModelInput& In,
                                          platform::RunReporter& messages) {
  EjectorStageModelResult out;
  StageLookups look(out.Steam, messages);

  const float pm = properties::PressUnitsToMmHgA(In.MotiveP, In.MotiveUnit);
  const float ps = properties::PressUnitsToMmHgA(In.SuctionP, In.SuctionUnit);
  const float pd = properties::PressUnitsToMmHgA(In.DischargeP, In.DischargeUnit);

  // The states at suction and at discharge pressure are many (two in every
  // trial of the balance): find the table rows at each pressure once.
  const SteamPressureRow atSuction(ps);
  const SteamPressureRow atDischarge(pd);

  // Motive state.
  const properties::SteamState motive = look(SteamPropsPT(SteamPressureRow(pm), In.MotiveT, kNoVolume));
  out.MotiveT = motive.T;
  const float h0 = motive.h, s0 = motive.s;

  // Isentropic expansion in the nozzle down to the suction pressure; only the
  // vapour part of the jet carries momentum into the mixing.
  const properties::SteamState nozzle = look(SteamPropsPS(atSuction, s0, kNoVolume));
  const float h1 = nozzle.h, w1 = nozzle.Wet;
  const float q = F32(1.0 - static_cast<double>(w1) / 100.0);
  const float vj = F32(kVelocityPerRootBtu * std::sqrt(static_cast<double>(h0) - h1));
  out.JetVelocity = vj;

  // Load state at suction (saturated vapour when SuctionT is 0).
  const properties::SteamState load = look(SteamPropsPT(atSuction, In.SuctionT, kNoVolume));
  out.SuctionT = load.T;
  const float hs = load.h, ss = load.s;
  const float ts = out.SuctionT;

  StageBalance::Streams streams;
  streams.Mode = In.Mode;
  streams.MotiveH = h0;
  streams.LoadH = hs;
  streams.JetVelocity = vj;
  streams.JetWet = w1;
  streams.JetVapour = q;
  streams.ExitVelocity = In.ExitVelocity;
  streams.LoadVelocity = In.LoadVelocity;
  StageBalance balance(streams, atSuction, atDischarge, look);

  bool found = true;
  if (In.Mode == kModelRatioGiven)
    balance.At(In.Given);
  else
    found = SearchRatio(balance, In.Given);
  const StageBalance::Trial& last = balance.Last();
  out.Ratio = last.Ratio;
  out.Efficiency = last.Efficiency;
  out.CompressionDH = last.CompressionDH;
  out.MixVelocity = last.MixVelocity;
  out.DischargeT = balance.State().DischargeT;
  if (!found) {
    out.Status = 1;
    return out;
  }
  const float w = last.Ratio;

  // Entropy-based efficiency: the entropy rise of the load over that of the
  // motive steam, both throttled to the discharge pressure.
  const float smt = look(SteamPropsPH(atDischarge, h0, kNoVolume)).s;
  const float slt = look(SteamPropsPH(atDischarge, hs, kNoVolume)).s;
  const float ft = F32((375.0 - ts) / 305.0 * 0.1 + 0.9);
  out.EntropyEfficiency = F32((static_cast<double>(ss) - slt) /
                              ((static_cast<double>(smt) - s0) * w * ft) * 100.0);
  out.PressureRatio = F32(static_cast<double>(pd) / ps);

  // Throat: the mixture of the last trial compressed isentropically to the
  // larger of 0.56 x the discharge pressure and the suction pressure.
  const float pt = F32(platform::MaxOf(0.56 * pd, ps));
  const float sm = balance.State().MixEntropy;
  const properties::SteamState throat = look(SteamPropsPS(pt, sm));
  out.ThroatT = throat.T;
  out.ThroatV = throat.v;
  out.ThroatWet = throat.Wet;
  out.ThroatP = properties::MmHgAToPressUnits(pt, In.SuctionUnit);
  return out;
}

}  // namespace design
