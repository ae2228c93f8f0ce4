#include "design/lrvp_selection.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "design/flash.h"
#include "design/lookup_messages.h"
#include "design/lrvp_catalog.h"
#include "platform/conversion_constants.h"
#include "properties/steam_table.h"

namespace design {

namespace {

using platform::F32;

// mmHg per psi in the pump routines.
constexpr double kMmHgPerPsi = platform::kPumpMmHgPerPsi;
constexpr double kMmHgPerPsiDP = platform::kPumpDropMmHgPerPsi;

// Standard cubic feet per lbmol at 520 R and 760 mmHg.
constexpr double kScfPerMol = 379.0;

// Total mass and mean molecular weight of a load vector over components
// 1..n; the moles count only the entries above 0. Returns false when the
// vector carries no mass.
bool MassAndWeight(const DesignModel& model, const LoadVector& loads, int n, float& mass,
                   float& mw) {
  float m = 0, moles = 0;
  for (int i = 1; i <= n; ++i) {
    m = F32(static_cast<double>(m) + loads(i));
    if (loads(i) > 0)
      moles = F32(moles + static_cast<double>(loads(i)) / model.CompTable(i, kCompMW));
  }
  mass = m;
  if (!(m > 0) || !(moles > 0)) return false;
  mw = F32(static_cast<double>(m) / moles);
  return true;
}

// Actual volume (ft3/min) of `mass` lb/h of gas of molecular weight mw at
// p mmHgA and t deg F.
double ActualVolume(double mass, double mw, double p, double t) {
  return mass / 60.0 * kScfPerMol / mw * 760.0 / p * (t + 460.0) / 520.0;
}

// Heat of what a flash condensed out of `loads` into `left`, Btu/h.
// Without `count_negative` a component that the gas took up (more left than
// came in) adds nothing.
float CondensedHeat(const DesignModel& model, const LoadVector& loads, const LoadVector& left,
                    int n, bool count_negative) {
  float q = 0;
  for (int i = 1; i <= n; ++i) {
    double term = (static_cast<double>(loads(i)) - left(i)) * model.CompLatent(i);
    if (!count_negative && term < 0) term = 0;
    q = F32(q + term);
  }
  return q;
}

// Rise of the seal water that carries away the pump's power and the heat q.
float SealRiseFor(const DesignModel& model, float bhp, float q, float gpm) {
  return F32((static_cast<double>(bhp) * 2540.0 + q) /
             (static_cast<double>(gpm) * 500.0 * model.SealLiquidProps(kSealCp) *
              model.SealLiquidProps(kSealSG)));
}

// Loads left in the gas after the seal water at `seal_t` has condensed what
// it can at pressure p (pump-mode flash).
void FlashInPump(DesignModel& model, const LoadVector& loads, float seal_t, float p,
                 LoadVector& left, platform::RunReporter& messages) {
  left =
      CondenseAtPressure(model, loads, CalcVaporPressures(model, seal_t, messages), p, kFlashPump)
          .Loads;
}

// The flash of the first pass of a seal rise iteration, at 10 deg F over the
// seal water inlet: within one selection it depends on the load, the
// pressure and the seal water, not on the pump, so the selection works it
// out for its first pump and keeps it for the others.
struct FirstPassFlash {
  bool known = false;
  LoadVector left;
};

// FlashInPump, taken from `first` when it is known, else kept there (first
// may be null: nothing is kept).
void FlashInPump(DesignModel& model, const LoadVector& loads, float seal_t, float p,
                 LoadVector& left, platform::RunReporter& messages, FirstPassFlash* first) {
  if (first != nullptr && first->known) {
    left = first->left;
    return;
  }
  FlashInPump(model, loads, seal_t, p, left, messages);
  if (first != nullptr) {
    first->left = left;
    first->known = true;
  }
}

float WaterVaporPressure(DesignModel& model, float t, platform::RunReporter& messages) {
  return CalcVaporPressures(model, t, messages)(1);
}

bool AllFinite(std::initializer_list<float> figures) {
  for (const float f : figures)
    if (!std::isfinite(f)) return false;
  return true;
}

// Orders rows 1..count by brake horsepower, ascending; pumps of equal power
// rank in the reverse of their evaluation order, so that of two equal pumps
// the higher catalogue number comes first. The rows are reversed and then
// sorted stably (a bubble sort that exchanges only strictly greater keys).
void SortByPower(DesignModel& model, int count) {
  auto exchange = [&model](int r1, int r2) { model.LRVPRes.SwapRows(r1, r2); };
  for (int i = 1, j = count; i < j; ++i, --j) exchange(i, j);
  for (int a = 1; a <= count - 1; ++a)
    for (int b = 1; b <= count - a; ++b)
      if (model.LRVPRes(b, kLRVPResBHP) > model.LRVPRes(b + 1, kLRVPResBHP)) exchange(b, b + 1);
}

// CalcSealTempRise, with the flash of its first pass from `first` (null:
// worked out).
CalcSealTempRiseResult SealTempRise(DesignModel& model, const float& DischargeP, const float& BHP,
                                    const float& SealGPM, const float& SealInT,
                                    const Int16& NComp, const LoadVector& Loads,
                                    platform::RunReporter& messages, FirstPassFlash* first) {
  CalcSealTempRiseResult R;
  float rise = 10;
  const float pd = F32((static_cast<double>(DischargeP) + 14.696) * kMmHgPerPsi);
  for (int pass = 1;; ++pass) {
    LoadVector left;
    FlashInPump(model, Loads, F32(static_cast<double>(SealInT) + rise), pd, left, messages,
                pass == 1 ? first : nullptr);
    const float q = CondensedHeat(model, Loads, left, NComp, false);
    const float new_rise = SealRiseFor(model, BHP, q, SealGPM);
    if (F32(std::fabs(static_cast<double>(new_rise) - rise)) <= 0.1f) break;
    if (pass >= kSealRisePasses) {
      R.NotConverged = 1;
      break;
    }
    rise = F32((static_cast<double>(rise) + new_rise) * 0.5);
  }
  R.Rise = rise;
  return R;
}

// CalcLRVPDuty, with the flash of its first pass from `first` (null: worked
// out).
CalcLRVPDutyResult LRVPDuty(DesignModel& model, const CalcLRVPDutyInput& In,
                            platform::RunReporter& messages, FirstPassFlash* first) {
  CalcLRVPDutyResult R;
  const int n = model.NumComponents;
  const double p = In.SuctionP;

  // The catalogue rates its capacities for air saturated with water vapour
  // at 59 deg F; Rcurve is the volume of such air against dry air at 68 deg F.
  const float vdry = F32(1.0 / 60.0 * kScfPerMol / 29.0 * 760.0 / p * 528.0 / 520.0);
  const properties::SaturationPressure sat59 = ReportedSatPress(messages, 59.0f);
  model.SteamLookups |= sat59;
  const float pw59 = sat59.P;
  if (p == static_cast<double>(pw59)) {
    // The saturated water load of the rating air is unbounded here.
    R.Status = kLRVPDutyFailed;
    R.CapRatio = kLRVPFailedCapRatio;
    return R;
  }
  float xw = F32(18.0 / 29.0 * pw59 / (p - pw59));
  if (xw < 0) xw = 0;
  const float vsat = F32((xw / 18.0 + 1.0 / 29.0) / 60.0 * kScfPerMol * 760.0 / p * 519.0 / 520.0);
  const float rcurve = F32(static_cast<double>(vsat) / vdry);

  // Actual suction volume (without the capacity factor).
  float mass = 0, mw = 0;
  float vsuct = 0;
  if (MassAndWeight(model, In.Loads, n, mass, mw))
    vsuct = F32(ActualVolume(mass, mw, p, In.SuctionT));

  float rise = 10;
  LoadVector left;
  for (int pass = 1;; ++pass) {
    FlashInPump(model, In.Loads, F32(static_cast<double>(In.SealInT) + rise), In.SuctionP, left,
                messages, pass == 1 ? first : nullptr);
    const float q = CondensedHeat(model, In.Loads, left, n, true);
    const float new_rise = SealRiseFor(model, In.BHP, q, In.SealGPM);
    if (new_rise < -25 || pass > kSealRisePasses) {
      R.Status = kLRVPDutyFailed;
      R.CapRatio = kLRVPFailedCapRatio;
      return R;
    }
    if (!(F32(std::fabs(static_cast<double>(new_rise) - rise)) > 0.5f)) break;
    rise = F32((static_cast<double>(rise) + new_rise) * 0.5);
  }

  // The gas left after condensation, at the seal water outlet temperature.
  // When the seal water takes up the whole load nothing is left to pump: the
  // rating volume is 0 and the ratio its upper limit.
  float left_mass = 0, left_mw = 0;
  float vin = 0;
  if (MassAndWeight(model, left, n, left_mass, left_mw))
    vin = F32(ActualVolume(left_mass, left_mw, p, static_cast<double>(In.SealInT) + rise));
  R.RatingACFM = F32(static_cast<double>(vin) / rcurve);
  float ratio = R.RatingACFM > 0 ? F32(static_cast<double>(vsuct) / R.RatingACFM) : 3.0f;
  if (ratio > 3.0f) ratio = 3.0f;
  if (ratio < 0.5f) ratio = 0.5f;
  R.CapRatio = ratio;
  R.Rise = rise;
  return R;
}

}  // namespace

CalcSealTempRiseResult CalcSealTempRise(DesignModel& model, const float& DischargeP,
                                        const float& BHP, const float& SealGPM,
                                        const float& SealInT, const Int16& NComp,
                                        const LoadVector& Loads, platform::RunReporter& messages) {
  return SealTempRise(model, DischargeP, BHP, SealGPM, SealInT, NComp, Loads, messages, nullptr);
}

CalcLRVPDutyResult CalcLRVPDuty(DesignModel& model, const CalcLRVPDutyInput& In,
                                platform::RunReporter& messages) {
  return LRVPDuty(model, In, messages, nullptr);
}

SelectLRVPResult SelectLRVP(DesignModel& model, platform::RunReporter& messages,
                            const float& SuctionP, const float& DischargeP, const LoadVector& Loads,
                            Int16 Pump) {
  const float suction = SuctionP;
  const float discharge = DischargeP;
  SelectLRVPResult R;
  Int16& Status = R.Status;
  Int16& Count = R.Count;

  model.LRVPRes.Clear();
  model.LRVPSuctionTemp = model.CondTemp2;

  if (Pump < 1 || Pump > kLRVPPumps) Pump = 0;
  R.Pump = Pump;
  const bool single = Pump != 0;

  // Required capacity: the load as gas at the suction pressure and the pump's
  // suction temperature.
  float mass = 0, mw = 0;
  bool loaded = false;
  {
    float m = 0, moles = 0;
    for (int i = 1; i <= kMaxComponents; ++i) {
      if (!(Loads(i) > 0)) continue;
      m = F32(static_cast<double>(m) + Loads(i));
      moles = F32(moles + static_cast<double>(Loads(i)) / model.CompTable(i, kCompMW));
    }
    if (m > 0 && moles > 0) {
      loaded = true;
      mass = m;
      mw = F32(static_cast<double>(m) / moles);
    }
  }
  if (!loaded) {
    // Nothing to pump: no pump can be sized for it.
    model.RequiredACFM = 0;
    model.SealFactor = 1.0f;
    Count = 0;
    Status = kLRVPNoPump;
    return R;
  }
  model.RequiredACFM = F32(ActualVolume(mass, mw, suction, model.LRVPSuctionTemp));
  model.RequiredACFM = F32(static_cast<double>(model.RequiredACFM) * model.LRVPCapacityFactor);
  if (model.RequiredACFM > kLRVPMaxRequiredACFM) {
    Status = kLRVPOverCapacity;
    return R;
  }

  // The seal liquid is water.
  model.SealFactor = 1.0f;
  Count = 0;

  // The first pass of each seal rise iteration is the same for every pump.
  FirstPassFlash sealFirst, dutyFirst;
  if (discharge <= kLRVPMaxDischargePsig) {
    const int first = single ? Pump : 1;
    const int last = single ? Pump : kLRVPPumps;
    for (int k = first; k <= last; ++k) {
      if (LRVPType(k) == 1 && model.LRVPLastStage == 1 && !single) continue;
      if (platform::ToInt16(LRVPCycles(k)) != model.CyclesOption) continue;
      if (suction < LRVPCurve(1, 1, k)) continue;

      messages.Sink().Progress("Checking LRVP: " + platform::Trim(LRVPName(k)));
      messages.Sink().ProcessEvents();

      const float dp = F32(14.7 - suction / kMmHgPerPsiDP + discharge);
      if (LRVPSeries(k) == 1 ? dp > 20.0f : dp > 25.0f) continue;

      const LRVPCorrection corr =
          GetLRVPCorrection(LRVPCorrSet(k), LRVPSeries(k), discharge, suction);
      const float cap_corr = corr.CapCorr, pow_corr = corr.PowCorr;
      const LRVPCapacity rated = GetLRVPCapacity(suction, static_cast<Int16>(k), 1);
      float capacity = rated.Capacity, bhp = rated.BHP, alt_hp = rated.AltHP;
      const float seal_gpm = rated.SealFlow;
      capacity = F32(static_cast<double>(capacity) * cap_corr);
      bhp = F32(static_cast<double>(bhp) * pow_corr * model.SealFactor);
      alt_hp = F32(static_cast<double>(alt_hp) * pow_corr * model.SealFactor);

      const CalcSealTempRiseResult seal =
          SealTempRise(model, discharge, bhp, seal_gpm, model.CoolingWaterTemp,
                       model.NumComponents, Loads, messages, &sealFirst);
      const float rise = seal.Rise;
      const Int16 not_converged = seal.NotConverged;

      CalcLRVPDutyInput duty;
      duty.SuctionP = suction;
      duty.SuctionT = model.LRVPSuctionTemp;
      duty.SealInT = model.CoolingWaterTemp;
      duty.BHP = F32(static_cast<double>(bhp) / pow_corr);  // the catalogue's power
      duty.SealGPM = seal_gpm;
      duty.Loads = Loads;
      const float x = LRVPDuty(model, duty, messages, &dutyFirst).CapRatio;

      // Capacity test: the catalogue capacity the duty needs, with the margin.
      const float needed = F32(static_cast<double>(model.RequiredACFM) / x);
      const float offered = F32(static_cast<double>(capacity) / model.DesignMargin);
      if (!(needed <= offered) && !single) continue;

      const Int16 high_rise = rise > 20.0f ? 1 : 0;

      // The seal water must stay clear of boiling at the suction pressure.
      const float seal_out = F32(static_cast<double>(model.CoolingWaterTemp) + rise);
      const float pw = WaterVaporPressure(model, seal_out, messages);
      const float margin = F32(static_cast<double>(suction) - pw);
      if (!(margin > 5.0f)) continue;
      const Int16 near_vapor = margin <= 10.0f ? 1 : 0;

      // A pump whose catalogue figures drive a figure of its row beyond the
      // numbers (a seal flow of next to nothing against an enormous power,
      // say) cannot be sized: it is skipped like a pump that does not fit.
      const float over_size = F32(static_cast<double>(capacity) * x / model.RequiredACFM);
      if (!AllFinite({capacity, bhp, LRVPSealFlow(k, 1), model.RequiredACFM, x, seal_out, over_size,
                      pow_corr, cap_corr, pw, alt_hp}))
        continue;

      const int row = ++Count;
      model.LRVPRes(row, kLRVPResPump) = static_cast<float>(k);
      model.LRVPRes(row, kLRVPResCapacity) = capacity;
      model.LRVPRes(row, kLRVPResBHP) = bhp;
      model.LRVPRes(row, kLRVPResSealFlow) = LRVPSealFlow(k, 1);
      model.LRVPRes(row, kLRVPResRequired) = model.RequiredACFM;
      model.LRVPRes(row, kLRVPResCapRatio) = x;
      model.LRVPRes(row, kLRVPResSealOutTemp) = seal_out;
      model.LRVPRes(row, kLRVPResNearVapor) = near_vapor;
      model.LRVPRes(row, kLRVPResHighRise) = high_rise;
      model.LRVPRes(row, kLRVPResOverSize) = over_size;
      model.LRVPRes(row, kLRVPResPowCorr) = pow_corr;
      model.LRVPRes(row, kLRVPResCapCorr) = cap_corr;
      model.LRVPRes(row, kLRVPResSealVaporP) = pw;
      model.LRVPRes(row, kLRVPResSpare14) = 0;
      model.LRVPRes(row, kLRVPResAltHP) = alt_hp;
      model.LRVPRes(row, kLRVPResRiseNotConverged) = not_converged;
      model.LRVPRes(row, kLRVPResCapRatio2) = x;
    }
  }

  if (Count > 0) {
    messages.Sink().Progress("Analyzing Vacuum Pump Selections...... ");
    messages.Sink().ProcessEvents();
    SortByPower(model, Count);
  } else {
    Status = kLRVPNoPump;
  }
  return R;
}

}  // namespace design
