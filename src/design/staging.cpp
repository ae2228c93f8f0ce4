#include "design/staging.h"

#include <cmath>
#include <limits>

#include "design/ejector_stage.h"
#include "design/lookup_messages.h"
#include "design/flash.h"
#include "design/lrvp_catalog.h"
#include "design/lrvp_selection.h"
#include "platform/conversion_constants.h"
#include "properties/steam_table.h"
#include "platform/common_routines.h"

namespace design {

namespace {

using platform::F32;

using platform::kMmHgPerPsi;
constexpr double kAtmPsi = 14.696;
constexpr double kFlashFraction = 0.95;  // intercondenser outlet / inlet pressure

using platform::D;

bool InBand(float x, float lo, float hi) { return x > lo && x < hi; }

// The temperature of the mixture leaving a stage whose motive steam is
// throttled to its discharge pressure P.
float DischargeTemp(DesignModel& model, float ml, float pDischarge, float tSuction,
                    platform::RunReporter& messages) {
  const MotiveSteamPropsResult motive =
      MotiveSteamProps(model.MotivePressure, model.MotiveTemp, pDischarge, messages);
  model.SteamLookups |= motive.Steam;
  return F32((D(ml) * motive.T + tSuction) / (D(ml) + 1.0));
}

// The equivalent load entering the next stage when no condenser lies
// between: the water counts 110 % of the motive steam that joined it, the
// vector itself keeps 100 %.
float EquivLoadWithMotiveMargin(const DesignModel& model, const LoadVector& loads, float motive,
                                float t) {
  LoadVector counted = loads;
  counted(1) = F32(D(counted(1)) + 0.1 * motive);
  return CalcEquivLoad(model, counted, t);
}

// Condenses what the slot's condensing temperature takes out of Loads at
// 95 % of the pressure P; returns the flash pressure.
float FlashThroughSlot(const DesignModel& model, LoadVector& loads, float p, Int16 column) {
  const float pf = F32(kFlashFraction * p);
  VaporVector vp = GetCompColumn(model, column);
  loads = CondenseAtPressure(model, loads, vp, pf, kFlashCondenser).Loads;
  return pf;
}

void CopyRow(platform::Mat1<float, kMaxStages, kMaxComponents>& table, int stage,
             const LoadVector& loads) {
  for (int i = 1; i <= kMaxComponents; ++i) table(stage, i) = loads(i);
}

void LoadRow(const platform::Mat1<float, kMaxStages, kMaxComponents>& table, int stage,
             LoadVector& loads) {
  for (int i = 1; i <= kMaxComponents; ++i) loads(i) = table(stage, i);
}

// The margins on the motive steam of the stages ahead of the last: stage 2
// and the stages ahead of condenser slot 3. The last stage has its own rule
// (LastStageMotive).
constexpr double kStage2Margin = 1.04;
constexpr double kHighStageMargin = 1.07;

// One ejector stage of an interstage trial: the stage from its suction
// pressure ps to its discharge pd for the equivalent load, and its motive
// steam with the margin given. The discharge temperature Tdis is left to the
// caller, which computes it only once the stage is known to stand.
struct EjectorTrial {
  float ML = 0, Dia = 0, Size = 0, Motive = 0, Tdis = 0;
  Int16 Status = 0;
};

EjectorTrial TrialEjectorStage(DesignModel& model, float ps, float pd, float load, double margin,
                               platform::RunReporter& messages) {
  const CalcEjectorStageResult stage =
      CalcEjectorStage(ps, pd, model.MotivePressure, model.MotiveTemp, load, messages);
  model.SteamLookups |= stage.Steam;
  EjectorTrial t;
  t.ML = stage.ML;
  t.Dia = stage.Dia;
  t.Size = stage.Size;
  t.Status = stage.Status;
  t.Motive = F32(D(t.ML) * load * margin);
  return t;
}

// What a stage's row of StageRes records: its pressures (mmHgA), motive
// steam (lb/h), motive ratio, size number (a pump's catalogue number),
// throat (in), equivalent load (lb/h) and temperatures (deg F).
struct StageRow {
  float Suction = 0, Discharge = 0, Motive = 0, ML = 0, Size = 0, Dia = 0, Load = 0;
  float TSuction = 0, TDischarge = 0;
};

// Stores row as stage `stage` of the design: every stage's row is written
// here.
void StoreStage(DesignModel& model, int stage, const StageRow& row) {
  model.StageRes(stage, kStageSuctionPressure) = row.Suction;
  model.StageRes(stage, kStageDischargePressure) = row.Discharge;
  model.StageRes(stage, kStageMotiveFlow) = row.Motive;
  model.StageRes(stage, kStageML) = row.ML;
  model.StageRes(stage, kStageSize) = row.Size;
  model.StageRes(stage, kStageThroat) = row.Dia;
  model.StageRes(stage, kStageEquivLoad) = row.Load;
  model.StageRes(stage, kStageSuctionTemp) = row.TSuction;
  model.StageRes(stage, kStageDischargeTemp) = row.TDischarge;
}

// The row of a trial's ejector stage from ps to pd for the equivalent load,
// its suction at tSuction.
StageRow EjectorRow(float ps, float pd, const EjectorTrial& t, float load, float tSuction) {
  return {.Suction = ps,
          .Discharge = pd,
          .Motive = t.Motive,
          .ML = t.ML,
          .Size = t.Size,
          .Dia = t.Dia,
          .Load = load,
          .TSuction = tSuction,
          .TDischarge = t.Tdis};
}

// The saturation pressure of water at t; ok false (and 0) where the steam
// table does not reach t. The look-up goes into the run's status.
float SaturationPressure(DesignModel& model, float t, bool& ok, platform::RunReporter& messages) {
  const properties::SaturationPressure sat = ReportedSatPress(messages, t);
  model.SteamLookups |= sat;
  ok = sat.Ok();
  return sat.P;
}

// The lowest inlet pressure of an intercondenser (slot 2 or 3, when present):
// the saturation pressure of water 6 deg F above the slot's design
// condensing temperature, so that its outlet (95 % of the inlet) stays
// above the saturation pressure there and the slot has water to condense.
// The same margin as the minimum above the water outlet, taken from the
// temperature the slot is designed at. 0 when the slot is absent or the
// steam table does not reach that temperature.
constexpr double kFloorMargin = 6.0;  // deg F
float SlotFloor(DesignModel& model, int slot, platform::RunReporter& messages) {
  const bool present = (slot == 2 ? model.CondPresent2 : model.CondPresent3) > 0;
  if (!present) return 0;
  bool ok = false;
  const float tc = slot == 2 ? model.CondTemp2 : model.CondTemp3;
  const float p = SaturationPressure(model, F32(D(tc) + kFloorMargin), ok, messages);
  return ok ? p : 0.0f;
}

// The lowest discharge pressure (a 32-bit value) of a stage with the suction
// pressure p and a compression ratio of r or more.
float LeastDischarge(float p, float r) {
  float x = F32(D(p) * r);
  while (D(x) < D(p) * r) x = std::nextafter(x, std::numeric_limits<float>::infinity());
  return x;
}

// The highest interstage pressure (a 32-bit value) whose outlet, k times it
// as the staging rounds it, leaves the next stage a compression ratio of r
// or more up to pdis; 0 when there is none.
float GreatestSuctionSide(float pdis, float r, double k) {
  float x = F32(D(pdis) / (D(r) * k));
  while (x > 0 && D(pdis) < D(r) * F32(k * D(x))) x = std::nextafter(x, 0.0f);
  return x > 0 ? x : 0.0f;
}

// ---------------------------------------------------------------------------
// One trial of the two-stage design at the interstage pressure Pt.

struct TwoStageTrial {
  float Pt = 0, Pf = 0;
  EjectorTrial Stage2;
  float Load1 = 0, T1 = 0;
  EjectorTrial Stage1;  // an ejector as stage 1
  Int16 PumpStatus = 0, Count = 0;
  LoadVector Loads;  // entering stage 1
};

class TwoStageDesign {
 public:
  TwoStageDesign(DesignModel& model, platform::RunReporter& messages, float load2, float p2,
                 float pdis, float t2)
      : model_(model), messages_(messages), load2_(load2), p2_(p2), pdis_(pdis), t2_(t2),
        slot2_(model.CondPresent2 > 0) {}

  // Stage 2 at Pt, its motive joining the water, and the flash of slot 2.
  void Upstream(float pt, TwoStageTrial& t) const {
    t = TwoStageTrial{};
    t.Pt = pt;
    LoadRow(model_.StageComp, 2, t.Loads);
    EjectorTrial& stage2 = t.Stage2;
    stage2 = TrialEjectorStage(model_, p2_, pt, load2_, kStage2Margin, messages_);
    stage2.Tdis = DischargeTemp(model_, stage2.ML, pt, t2_, messages_);
    t.Loads(1) = F32(D(t.Loads(1)) + stage2.Motive);
    if (slot2_) {
      t.Pf = FlashThroughSlot(model_, t.Loads, pt, kCompVpSlot2);
      t.Load1 = CalcEquivLoad(model_, t.Loads, model_.CondTemp2);
      t.T1 = model_.CondTemp2;
    } else {
      t.Pf = pt;
      t.T1 = stage2.Tdis;
      t.Load1 = EquivLoadWithMotiveMargin(model_, t.Loads, stage2.Motive, t.T1);
    }
  }

  void EjectorStage1Trial(float pt, TwoStageTrial& t) const {
    Upstream(pt, t);
    EjectorTrial& stage1 = t.Stage1;
    // The last stage's motive steam has a rule of its own.
    stage1 = TrialEjectorStage(model_, t.Pf, pdis_, t.Load1, 1.0, messages_);
    stage1.Motive = LastStageMotive(stage1.ML, t.Load1);
    stage1.Tdis = DischargeTemp(model_, stage1.ML, pdis_, t.T1, messages_);
  }

  void PumpTrial(float pt, Int16 pump, TwoStageTrial& t) const {
    Upstream(pt, t);
    const float psig = F32(pdis_ / kMmHgPerPsi - kAtmPsi);
    const SelectLRVPResult r = SelectLRVP(model_, messages_, t.Pf, psig, t.Loads, pump);
    t.PumpStatus = r.Status;
    t.Count = r.Count;
  }

  void Store(const TwoStageTrial& t, bool pump, Int16 pumpNumber) const {
    // A pump records its suction temperature too: the connection velocities
    // take the suction volume at it.
    StageRow row1 = EjectorRow(t.Pf, pdis_, t.Stage1, t.Load1, t.T1);
    if (pump) {
      row1.ML = model_.LRVPRes(1, kLRVPResOverSize);
      row1.Size = static_cast<float>(pumpNumber);
    }
    StoreStage(model_, 1, row1);
    CopyRow(model_.StageComp, 1, t.Loads);
    StoreStage(model_, 2, EjectorRow(p2_, t.Pt, t.Stage2, load2_, t2_));
    model_.CondRes(2, kCondInletPressure) = t.Pt;
    model_.CondRes(2, kCondOutletPressure) = F32(kFlashFraction * t.Pt);
  }

  float load2() const { return load2_; }
  float p2() const { return p2_; }
  float t2() const { return t2_; }
  float pdis() const { return pdis_; }
  bool slot2() const { return slot2_; }
  DesignModel& model() const { return model_; }
  platform::RunReporter& messages() const { return messages_; }

 private:
  DesignModel& model_;
  platform::RunReporter& messages_;
  float load2_, p2_, pdis_, t2_;
  bool slot2_;
};

void DesignTwoStagesEjector(const TwoStageDesign& design, float minRatio, LoadVector& Loads,
                            StagingResult& result) {
  DesignModel& model = design.model();
  // The walk's bounds: the slot-2 floor, and with a least ratio the
  // pressures that keep it for stage 2 (from below) and stage 1 (from above).
  float pmin = SlotFloor(model, 2, design.messages()), pmax = 0;
  if (minRatio > 0) {
    pmax = GreatestSuctionSide(design.pdis(), minRatio, design.slot2() ? kFlashFraction : 1.0);
    const float lo = LeastDischarge(design.p2(), minRatio);
    if (pmin > pmax || lo > pmax) {
      // The floor ahead of slot 2 already leaves stage 1 short of the ratio;
      // otherwise stage 2's least discharge does.
      model.FailedStage = pmin > pmax ? 1 : 2;
      result.Status = kStagingNoRoom;
      return;
    }
    if (lo > pmin) pmin = lo;
  }
  TwoStageTrial last;
  Int16 lastFailed = 0;
  const RunTrial run = [&](float pt) {
    design.EjectorStage1Trial(pt, last);
    Loads = last.Loads;
    const EjectorTrial &stage2 = last.Stage2, &stage1 = last.Stage1;
    const float total = F32(D(stage1.Motive) + stage2.Motive);
    if (stage2.Status != 0 || stage1.Status != 0 || !(total < kNoDesignYet)) {
      // A stage that failed, or the one whose motive steam left the total
      // without a number or beyond any design.
      lastFailed = stage2.Status != 0                ? 2
                   : stage1.Status != 0              ? 1
                   : stage1.Motive >= stage2.Motive ? 1
                                                     : 2;
      return TrialResult{TrialOutcome::Failed, total};
    }
    return TrialResult{TrialOutcome::Done, total};
  };
  const StoreTrial store = [&] {
    result.TotalMotive = F32(D(last.Stage1.Motive) + last.Stage2.Motive);
    design.Store(last, false, 0);
  };
  const SearchResult r = WalkTwoStageInterstage(
      TwoStageStartPressure(model, design.p2(), design.pdis(), design.messages()), run, store, pmin,
      pmax);
  if (!r.stored) {
    model.FailedStage = lastFailed;
    result.Status = kStagingStageFailed;
    return;
  }
  result.Status = r.status;
}

// ---------------------------------------------------------------------------
// The pump as stage 1.

void DesignTwoStagesPump(const TwoStageDesign& design, float minRatio, LoadVector& Loads,
                         StagingResult& result) {
  DesignModel& model = design.model();
  const float dm = model.DesignMargin;
  const bool slot2 = design.slot2();
  const float fl = slot2 ? F32(1.2 * design.p2() / kFlashFraction) : F32(1.2 * design.p2());

  const float pi = LRVPStartPressure(model, design.messages(), design.p2(), design.pdis(), 0.0f);

  // The first trial evaluates the whole catalogue.
  TwoStageTrial last;
  design.PumpTrial(pi, 0, last);
  Loads = last.Loads;
  if (last.PumpStatus > 0) {
    result.Status = kStagingPumpFailed;
    model.LRVPError = 1;
    return;
  }
  design.messages().Sink().Progress("Optimizing Interstage Pressure...");
  design.messages().Sink().ProcessEvents();

  const int count = last.Count;
  Int16 pump = platform::ToInt16(model.LRVPRes(1, kLRVPResPump));
  if (pump < 1 || pump > kLRVPPumps) {
    result.Status = kStagingPumpFailed;
    model.LRVPError = 1;
    return;
  }
  const Int16 series = LRVPSeries(pump);
  Int16 alternative = 0;
  if (series == 1) {
    const int n = count < 10 ? count : 10;
    for (int j = 1; j <= n; ++j) {
      const Int16 candidate = platform::ToInt16(model.LRVPRes(j, kLRVPResPump));
      if (candidate >= 1 && candidate <= kLRVPPumps && LRVPSeries(candidate) == 2) {
        alternative = candidate;
        break;
      }
    }
  }

  const float slotFloor = SlotFloor(model, 2, design.messages());
  auto floorOf = [&](Int16 p) {
    float c = LRVPCurve(1, 1, p) > fl ? LRVPCurve(1, 1, p) : fl;
    if (slot2) c = F32(D(c) / kFlashFraction);
    return c > slotFloor ? c : slotFloor;
  };
  auto runFor = [&](Int16 p) {
    return RunPumpTrial([&model, &design, &last, &Loads, p](float pt) {
      design.PumpTrial(pt, p, last);
      Loads = last.Loads;
      return PumpTrialResult{last.PumpStatus, model.LRVPRes(1, kLRVPResOverSize)};
    });
  };

  const PumpTrialResult first{last.PumpStatus, model.LRVPRes(1, kLRVPResOverSize)};
  PumpSearchResult search =
      SearchPumpInterstage(pi, floorOf(pump), fl, dm, design.pdis(), &first, runFor(pump));
  float pt = search.Pt;
  bool ok = search.Settled;
  if (ok && series != 2 && alternative != 0) {
    const float motive2 = last.Stage2.Motive;
    FindLRVPInterstagePressureInput altIn;
    altIn.Pump = alternative;
    altIn.Pi = pt;
    altIn.Load2 = design.load2();
    altIn.P2 = design.p2();
    altIn.DischargePsig = F32(design.pdis() / kMmHgPerPsi - kAtmPsi);
    altIn.T2 = design.t2();
    const FindLRVPInterstagePressureResult alt =
        FindLRVPInterstagePressure(model, design.messages(), altIn);
    Loads = alt.Loads;
    if (model.LRVPRes(1, kLRVPResOverSize) >= F32(dm * 0.99) && motive2 > alt.Motive2)
      pump = alternative;
    // The search runs once more for the pump kept; its result is final.
    search = SearchPumpInterstage(pt, floorOf(pump), fl, dm, design.pdis(), nullptr, runFor(pump));
    pt = search.Pt;
    ok = search.Settled;
  }
  if (ok && minRatio > 0) {
    // A pump search that settles where stage 2 compresses too little takes
    // the least discharge of stage 2 (the pump is then larger than needed).
    const float lo = LeastDischarge(design.p2(), minRatio);
    if (pt < lo) {
      pt = lo;
      design.PumpTrial(pt, pump, last);
      Loads = last.Loads;
      ok = last.PumpStatus == 0;
    }
  }
  if (!ok) {
    result.Status = kStagingPumpFailed;
    model.LRVPError = 1;
    return;
  }

  result.TotalMotive = last.Stage2.Motive;
  design.Store(last, true, pump);
  if (last.Stage2.Status != 0 || !std::isfinite(last.Stage2.Motive)) {
    model.FailedStage = 2;
    result.Status = kStagingStageFailed;
    return;
  }
  result.Status = kStagingDone;
}

}  // namespace

float LastStageMotive(const float& ML, const float& Load) {
  const float motive = F32(D(ML) * Load * 1.05);
  return motive < 55.0f ? 57.75f : motive;
}

// ---------------------------------------------------------------------------
// Search rules

SearchResult WalkTwoStageInterstage(float Pi, const RunTrial& run, const StoreTrial& store,
                                    float Pmin, float Pmax) {
  SearchResult result;
  if (Pmax > 0 && Pi > Pmax) Pi = Pmax;
  if (Pi < Pmin) Pi = Pmin;
  float best = kNoDesignYet;
  float step = 10;
  float pt = Pi;
  int c = 0;
  for (;;) {
    if (result.trials >= kMaxTwoStageTrials) {
      result.status = kStagingSearchLimit;
      return result;
    }
    ++result.trials;
    const TrialResult r = run(pt);
    if (r.outcome == TrialOutcome::Abort) {
      result.status = kStagingPumpFailed;
      return result;
    }
    const bool ok = r.outcome == TrialOutcome::Done;
    const float x = ok ? F32(D(best) / r.total) : 0.0f;
    const bool better = ok && r.total < best;
    if (better) {
      best = r.total;
      result.best = pt;
      result.stored = true;
      store();
      --c;
    } else {
      ++c;
    }
    if (InBand(x, 0.97f, 1.03f)) return result;

    float base = pt;
    if (!better) {
      if (c < 0 || step < 0) return result;
      step = -step;
      base = Pi;
    }
    // A walk that would reach no positive pressure goes on in steps of 1,
    // from 10 mmHg when even that is not positive.
    float next = F32(D(base) + step);
    if (!(next > 0)) {
      next = base;
      step = step > 0 ? 1.0f : -1.0f;
      if (!(next > 0)) next = 10;
      next = F32(D(next) + step);
    }
    if (!(next > 0)) return result;
    // No trial below the floor or above the ceiling: the walk ends there.
    if (next < Pmin) {
      if (!(base > Pmin)) return result;
      next = Pmin;
    }
    if (Pmax > 0 && next > Pmax) {
      if (!(base < Pmax)) return result;
      next = Pmax;
    }
    pt = next;
  }
}

namespace {

// One trial of the three- and four-stage searches at pt: the trial counts,
// and it is stored when its total motive steam is the best so far (the final
// trial always is). c counts worse trials up and better ones down; x is the
// ratio of the previous best to this total (0 for a failed trial).
struct SearchTrial {
  bool aborted = false;  // the design was stopped (the pump failed)
  bool better = false;
  float x = 0;
};

SearchTrial RunSearchTrial(float pt, bool finalTrial, float& best, float& pb, int& c,
                           SearchResult& result, const RunTrial& run, const StoreTrial& store) {
  SearchTrial t;
  ++result.trials;
  const TrialResult r = run(pt);
  if (r.outcome == TrialOutcome::Abort) {
    result.status = kStagingPumpFailed;
    t.aborted = true;
    return t;
  }
  const bool ok = r.outcome == TrialOutcome::Done;
  t.x = ok ? F32(D(best) / r.total) : 0.0f;
  t.better = ok && (r.total < best || finalTrial);
  if (t.better) {
    best = r.total;
    pb = pt;
    result.best = pt;
    result.stored = true;
    store();
    --c;
  } else {
    ++c;
  }
  return t;
}

}  // namespace

SearchResult SearchFirstInterstage(float Pi, float Pmin, const RunTrial& run,
                                   const StoreTrial& store, float Pmax) {
  SearchResult result;
  if (Pmax > 0 && Pi > Pmax) Pi = Pmax;
  float best = kNoDesignYet;
  float step = Pi >= 15 ? 16.0f : 4.0f;
  float pb = Pi;
  float pt = Pi;
  int c = 0;
  bool first = true;
  bool finalTrial = false;
  for (;;) {
    if (!first) {
      const float previous = pt;
      pt = F32(D(pt) + step);
      if (pt < Pmin) {
        pt = Pmin;
        step = 1;
      } else if (Pmax > 0 && pt > Pmax) {
        // A step past the ceiling tries the ceiling; one from the ceiling
        // itself ends the search there.
        if (previous < Pmax) {
          pt = Pmax;
        } else {
          step = 0;
          pt = pb;
          finalTrial = true;
        }
      } else if (!(pt > 0)) {
        pt = previous;
        step = step >= 0 ? 1.0f : -1.0f;
        if (!(pt > 0)) pt = 10;
      }
    } else if (pt < Pmin) {
      // A start below the minimum (no slot-3 condenser to raise it, or
      // rounded down to the whole mmHg): a best trial there would pull every
      // later trial back to the minimum and the search would never settle.
      pt = Pmin;
      pb = Pmin;
      step = 1;
    }
    first = false;
    if (result.trials >= kMaxThreeStageTrials && !finalTrial) {
      // Out of trials: the final trial at the best pressure still makes the
      // stored stages one design.
      result.status = kStagingSearchLimit;
      finalTrial = true;
      step = 0;
      pt = pb;
    }
    const SearchTrial t = RunSearchTrial(pt, finalTrial, best, pb, c, result, run, store);
    if (t.aborted) return result;
    const float x = t.x;
    const bool better = t.better;

    if (finalTrial || platform::RoundHalfEven(step) == 0) return result;
    bool fine = InBand(x, 0.97f, 1.03f);
    if (!fine) {
      if (better) continue;
      if (c < 0 || step < 0) {
        fine = true;
      } else {
        step = -step;
        pt = std::fabs(step) > 2 ? Pi : pb;
        continue;
      }
    }
    if (InBand(x, 0.99995f, 1.00005f) || std::fabs(step) <= 1) {
      step = 0;
      pt = pb;
      finalTrial = true;
      continue;
    }
    step = std::fabs(step) / 2;
    c = 0;
    pt = pb;
  }
}

SearchResult SearchFourStageInterstage(float Pi, const RunTrial& run, const StoreTrial& store,
                                       float Pmin, float Pmax) {
  SearchResult result;
  if (Pmax > 0 && Pi > Pmax) Pi = Pmax;
  if (Pi < Pmin) Pi = Pmin;
  float best = kNoDesignYet;
  float step = 1;
  float pb = Pi;
  float pt = Pi;
  int c = 0;
  bool first = true;
  bool finalTrial = false;
  for (;;) {
    if (!first) {
      const float next = F32(D(pt) + step);
      const bool pastMax = Pmax > 0 && next > Pmax;
      const bool pastMin = next < Pmin;
      if (pastMax || pastMin) {
        // A step past a bound is made at the bound; a search that would go
        // on past it from there ends with the final trial.
        const float bound = pastMax ? Pmax : Pmin;
        if (pt != bound) {
          pt = bound;
        } else {
          step = 0;
          pt = pb;
          finalTrial = true;
        }
      } else if (next > 0) {
        pt = next;
      } else {
        step = step >= 0 ? 0.1f : -1.0f;
        if (!(pt > 0)) pt = 1;
      }
    }
    first = false;
    if (result.trials >= kMaxFourStageTrials && !finalTrial) {
      result.status = kStagingSearchLimit;
      finalTrial = true;
      step = 0;
      pt = pb;
    }
    const SearchTrial t = RunSearchTrial(pt, finalTrial, best, pb, c, result, run, store);
    if (t.aborted) return result;
    const float x = t.x;
    const bool better = t.better;

    if (finalTrial || step == 0) return result;
    // The search settles: one more trial at the best pressure, so that what
    // goes on to the condenser and the last stages is the stored design.
    if (InBand(x, 0.99995f, 1.00005f)) {
      step = 0;
      pt = pb;
      finalTrial = true;
      continue;
    }
    if (better) continue;
    if (c >= 0 && step > 0) {
      step = -step;
      pt = std::fabs(step) > 0.51f ? Pi : pb;
      continue;
    }
    if (std::fabs(step) > 0.51f) {
      step = 0.5f;
      pt = pb;
      continue;
    }
    step = 0;
    pt = pb;
    finalTrial = true;
  }
}

PumpSearchResult SearchPumpInterstage(float Pt, float C, float Fl, float DM, float Pdis,
                                      const PumpTrialResult* First, const RunPumpTrial& run) {
  const float lo = F32(D(DM) * 0.99);
  const float hi = F32(D(DM) * 1.15);
  float b = C;
  float a = Pt;
  if (First && First->status == 0 && First->ratio >= lo && First->ratio < hi) return {true, Pt};

  int n = 0;
  float pt = F32((D(a) + b) * 0.5);
  for (;;) {
    const PumpTrialResult r = run(pt);
    ++n;
    if (r.status == 0 && std::fabs(D(a) - b) < 0.2) return {true, pt};
    if (pt < C) {
      if (a < C) a = C;
      if (b < C) b = C;
    }
    if (n > kPumpBisectionTrials) {
      if (r.status == 0) return {true, pt};
      // The pressure climbs until the pump evaluates; a pump that fails up
      // to the discharge pressure, or within the trials, cannot serve.
      a = F32(D(a) + 1.0);
      if (a >= Pdis || n >= kMaxPumpSearchTrials) return {false, pt};
      pt = a;
      continue;
    }
    if (r.status != 0 || r.ratio < lo) {
      b = pt < Fl ? Fl : pt;
      pt = F32((D(a) + b) * 0.5);
      continue;
    }
    if (r.ratio >= hi) {
      a = pt;
      pt = F32((D(a) + b) * 0.5);
      continue;
    }
    return {true, pt};
  }
}

// ---------------------------------------------------------------------------
// Two stages

float TwoStageStartPressure(DesignModel& model, const float& P2, const float& Pdis,
                            platform::RunReporter& messages) {
  float pi = F32(std::pow(D(Pdis) / P2, 0.5) * P2);
  platform::RoundToStep(pi, 1);
  if (model.CondPresent2 > 0) {
    bool ok = false;
    float pmin = SaturationPressure(model, F32(D(model.CondTemp2) + 15.0), ok, messages);
    if (ok) {
      platform::RoundToStep(pmin, 1);
      if (pmin > pi) pi = pmin;
    }
  }
  return pi;
}

float LRVPStartPressure(DesignModel& model, platform::RunReporter& messages, const float& P2,
                        const float& Pdis, const float& Given) {
  const float mean = F32(std::pow(D(Pdis) / P2, 0.5) * P2);
  bool ok = false;
  float pmin = SaturationPressure(model, F32(D(model.CondInput(2, kCondInWaterOut)) + 6.0), ok, messages);
  const float slotFloor = SlotFloor(model, 2, messages);
  if (slotFloor > pmin) {
    pmin = slotFloor;
    ok = true;
  }
  // The nearest whole mmHg; only when that lies below the minimum, the
  // minimum rounded up.
  float chosen = ok && pmin > mean ? pmin : mean;
  platform::RoundToStep(chosen, 1);
  if (ok && chosen < pmin) {
    chosen = pmin;
    platform::RoundUpToStep(chosen, 1);
  }
  if (Given > 0) {
    if (ok && Given < pmin) {
      messages.Show(kInterstageTooLowMessage);
      messages.Show(kInterstageContinueMessage);
      return chosen;
    }
    return Given;
  }
  return chosen;
}

StagingResult DesignTwoStages(DesignModel& model, platform::RunReporter& messages,
                              const float& Load2, const float& P2, const float& Pdis,
                              const float& T2, const LoadVector& InletLoads, float MinRatio) {
  StagingResult result;
  LoadVector& Loads = result.Loads;
  Loads = InletLoads;
  model.FailedStage = 0;
  result.TotalMotive = kNoDesignYet;
  CopyRow(model.StageComp, 2, Loads);
  model.StageRes(2, kStageSuctionPressure) = P2;
  const TwoStageDesign design(model, messages, Load2, P2, Pdis, T2);
  if (model.LRVPLastStage == 1) {
    DesignTwoStagesPump(design, MinRatio, Loads, result);
  } else {
    DesignTwoStagesEjector(design, MinRatio, Loads, result);
  }
  return result;
}

FindLRVPInterstagePressureResult FindLRVPInterstagePressure(
    DesignModel& model, platform::RunReporter& messages,
    const FindLRVPInterstagePressureInput& In) {
  FindLRVPInterstagePressureResult R;
  const bool slot2 = model.CondPresent2 > 0;
  const double divisor = slot2 ? kFlashFraction : 1.0;
  const Int16 pump = In.Pump;
  const float curveMin = (pump >= 1 && pump <= kLRVPPumps) ? LRVPCurve(1, 1, pump) : 0.0f;
  float b = F32(D(curveMin) / divisor);
  const float fl = F32(1.2 * In.P2 / divisor);
  if (fl > b) b = fl;
  float a = In.Pi;
  const float pdis = F32((D(In.DischargePsig) + kAtmPsi) * kMmHgPerPsi);
  const TwoStageDesign design(model, messages, In.Load2, In.P2, pdis, In.T2);
  const float lo = F32(D(model.DesignMargin) * 0.99);
  const float hi = F32(D(model.DesignMargin) * 1.15);

  R.Pi = F32((D(b) + a) * 0.5);
  int n = 0;
  bool atUpperEnd = false;
  for (;;) {
    TwoStageTrial t;
    design.Upstream(R.Pi, t);
    R.Loads = t.Loads;
    R.Motive2 = t.Stage2.Motive;
    R.Status = SelectLRVP(model, messages, t.Pf, In.DischargePsig, R.Loads, pump).Status;
    ++n;
    const float ratio = model.LRVPRes(1, kLRVPResOverSize);
    if (n > kAltPumpTrials) {
      // Out of trials: one evaluation at the upper end, whose status is
      // the answer (repeating it could not change it).
      if (R.Status == 0 || atUpperEnd) return R;
      R.Pi = a;
      atUpperEnd = true;
      continue;
    }
    if (R.Status != 0 || ratio < lo) {
      b = R.Pi;
      R.Pi = F32((D(b) + a) * 0.5);
      continue;
    }
    if (ratio >= hi) {
      a = R.Pi;
      R.Pi = F32((D(b) + a) * 0.5);
      continue;
    }
    return R;
  }
}

// ---------------------------------------------------------------------------
// One, three and four stages

StagingResult DesignSingleStage(DesignModel& model, platform::RunReporter& messages,
                                const float& SuctionP, const float& DischargeP,
                                const float& SuctionT, const LoadVector& InletLoads) {
  StagingResult result;
  LoadVector& Loads = result.Loads;
  Loads = InletLoads;
  model.FailedStage = 0;
  const float load = CalcEquivLoad(model, Loads, SuctionT);

  if (model.LRVPLastStage == 1) {
    result.TotalMotive = 0;
    const float psig = F32(DischargeP / kMmHgPerPsi - kAtmPsi);
    model.LRVPError = SelectLRVP(model, messages, SuctionP, psig, Loads, 0).Status;
    if (model.LRVPError != 0) {
      // No pump (1) or more than the catalogue's capacity (2): the pump
      // design failed.
      model.LRVPError = 1;
      result.Status = kStagingPumpFailed;
      return result;
    }
    // A pump stage has no motive steam, no throat and no discharge
    // temperature of its own.
    StoreStage(model, 1,
               {.Suction = SuctionP,
                .Discharge = DischargeP,
                .ML = model.LRVPRes(1, kLRVPResOverSize),
                .Size = static_cast<float>(platform::ToInt16(model.LRVPRes(1, kLRVPResPump))),
                .Load = load,
                .TSuction = SuctionT});
    CopyRow(model.StageComp, 1, Loads);
    return result;
  }

  const CalcEjectorStageResult stage =
      CalcEjectorStage(SuctionP, DischargeP, model.MotivePressure, model.MotiveTemp, load, messages);
  model.SteamLookups |= stage.Steam;
  const float ml = stage.ML, dia = stage.Dia, size = stage.Size;
  const Int16 stageStatus = stage.Status;
  const float motive = LastStageMotive(ml, load);
  result.TotalMotive = motive;
  if (stageStatus != 0 || !std::isfinite(motive)) {
    model.FailedStage = 1;
    result.Status = kStagingStageFailed;
    return result;
  }
  StoreStage(model, 1,
             {.Suction = SuctionP,
              .Discharge = DischargeP,
              .Motive = motive,
              .ML = ml,
              .Size = size,
              .Dia = dia,
              .Load = load,
              .TSuction = SuctionT,
              .TDischarge = DischargeTemp(model, ml, DischargeP, SuctionT, messages)});
  CopyRow(model.StageComp, 1, Loads);
  return result;
}

ThreeStageStartPressureResult ThreeStageStartPressure(DesignModel& model, const float& SuctionP,
                                                      const float& DischargeP,
                                                      platform::RunReporter& messages) {
  ThreeStageStartPressureResult out;
  float& Pmin = out.Pmin;
  bool ok = false;
  Pmin = SaturationPressure(model, F32(D(model.CondInput(3, kCondInWaterOut)) + 6.0), ok, messages);
  const float slotFloor = SlotFloor(model, 3, messages);
  if (slotFloor > Pmin) {
    Pmin = slotFloor;
    ok = true;
  }
  float pi = F32(std::pow(D(DischargeP) / SuctionP, 0.333) * SuctionP);
  if (model.CondPresent3 > 0 && ok && !(pi > Pmin)) pi = Pmin;
  platform::RoundToStep(pi, 1);
  out.Pi = pi;
  return out;
}

StagingResult DesignThreeStage(DesignModel& model, platform::RunReporter& messages,
                               const float& SuctionP, const float& DischargeP,
                               const float& SuctionT, const LoadVector& InletLoads) {
  StagingResult result;
  LoadVector& Loads = result.Loads;
  Loads = InletLoads;
  model.FailedStage = 0;
  result.TotalMotive = kNoDesignYet;
  CopyRow(model.StageComp, 3, Loads);
  model.StageRes(3, kStageSuctionPressure) = SuctionP;
  const float suctionP = SuctionP, dischargeP = DischargeP, suctionT = SuctionT;
  const bool slot3 = model.CondPresent3 > 0;

  const ThreeStageStartPressureResult start =
      ThreeStageStartPressure(model, suctionP, dischargeP, messages);
  const float pi = start.Pi, pmin = start.Pmin;

  // Every stage keeps the least compression ratio: stage 3 from below; with
  // an ejector last stage, stages 2 and 1 from above (the pump needs none).
  const float least3 = LeastDischarge(suctionP, kMinStageRatio);
  const float searchMin = least3 > pmin ? least3 : pmin;
  float searchMax = 0;
  if (model.LRVPLastStage != 1) {
    const double k2 = model.CondPresent2 > 0 ? kFlashFraction : 1.0;
    const double k3 = slot3 ? kFlashFraction : 1.0;
    const float top1 = GreatestSuctionSide(dischargeP, kMinStageRatio, k2);
    if (SlotFloor(model, 2, messages) > top1 || !(top1 > 0)) {
      model.FailedStage = 1;
      result.Status = kStagingNoRoom;
      return result;
    }
    // The highest first interstage pressure whose flash leaves stage 2 its
    // ratio below stage 1's highest suction side.
    searchMax = GreatestSuctionSide(top1, kMinStageRatio, k3);
    if (!(searchMax >= searchMin)) {
      model.FailedStage = 2;
      result.Status = kStagingNoRoom;
      return result;
    }
  }

  const float load3 = CalcEquivLoad(model, Loads, suctionT);

  struct Trial {
    float Pt = 0;
    EjectorTrial Stage3;
    float Motive12 = 0;
  } last;
  Int16 lastFailed = 0;
  Int16 lastFailedStatus = kStagingStageFailed;
  bool lastDone = false;
  const RunTrial run = [&](float pt) {
    lastDone = false;
    lastFailedStatus = kStagingStageFailed;
    last = Trial{};
    last.Pt = pt;
    LoadRow(model.StageComp, 3, Loads);
    EjectorTrial& stage3 = last.Stage3;
    stage3 = TrialEjectorStage(model, suctionP, pt, load3, kHighStageMargin, messages);
    if (stage3.Status != 0 || !std::isfinite(stage3.Motive)) {
      lastFailed = 3;
      return TrialResult{TrialOutcome::Failed, 0};
    }
    stage3.Tdis = DischargeTemp(model, stage3.ML, pt, suctionT, messages);
    Loads(1) = F32(D(Loads(1)) + stage3.Motive);

    float pf = pt, load2 = 0, t2 = 0;
    if (slot3) {
      pf = FlashThroughSlot(model, Loads, pt, kCompVpSlot3);
      load2 = CalcEquivLoad(model, Loads, model.CondTemp3);
      t2 = model.CondTemp3;
    } else {
      t2 = stage3.Tdis;
      load2 = EquivLoadWithMotiveMargin(model, Loads, stage3.Motive, t2);
    }
    const StagingResult inner =
        DesignTwoStages(model, messages, load2, pf, dischargeP, t2, Loads, kMinStageRatio);
    Loads = inner.Loads;
    last.Motive12 = inner.TotalMotive;
    const Int16 innerStatus = inner.Status;
    if (innerStatus == kStagingPumpFailed) return TrialResult{TrialOutcome::Abort, 0};
    if (innerStatus != kStagingDone) {
      // A search of the last two stages that ran out of trials names the
      // stage it was searching for.
      if (innerStatus == kStagingNoRoom) lastFailedStatus = kStagingNoRoom;
      lastFailed = model.FailedStage != 0 ? model.FailedStage : Int16{2};
      return TrialResult{TrialOutcome::Failed, 0};
    }
    const float total = F32(D(stage3.Motive) + last.Motive12);
    if (!(total < kNoDesignYet)) {
      lastFailed = stage3.Motive >= last.Motive12 ? 3 : 2;
      return TrialResult{TrialOutcome::Failed, 0};
    }
    lastDone = true;
    return TrialResult{TrialOutcome::Done, total};
  };
  const StoreTrial store = [&] {
    result.TotalMotive = F32(D(last.Stage3.Motive) + last.Motive12);
    StoreStage(model, 3, EjectorRow(suctionP, last.Pt, last.Stage3, load3, suctionT));
    model.CondRes(3, kCondInletPressure) = last.Pt;
    model.CondRes(3, kCondOutletPressure) = F32(kFlashFraction * last.Pt);
  };

  const SearchResult r = SearchFirstInterstage(pi, searchMin, run, store, searchMax);
  if (r.status == kStagingPumpFailed) {
    result.Status = kStagingPumpFailed;
    return result;
  }
  // The search always ends with the trial at the best pressure; a failure
  // there leaves the last two stages without a design.
  if (!r.stored || !lastDone || last.Pt != r.best) {
    model.FailedStage = lastFailed;
    result.Status = lastFailedStatus;
    return result;
  }
  model.FailedStage = 0;
  result.Status = r.status;
  return result;
}

StagingResult DesignFourStage(DesignModel& model, platform::RunReporter& messages,
                              const float& SuctionP, const float& DischargeP,
                              const float& SuctionT, const float& IntercondenserP,
                              const LoadVector& InletLoads) {
  StagingResult result;
  LoadVector& Loads = result.Loads;
  Loads = InletLoads;
  model.FailedStage = 0;
  result.TotalMotive = kNoDesignYet;
  CopyRow(model.StageComp, 4, Loads);
  model.StageRes(4, kStageSuctionPressure) = SuctionP;
  const float suctionP = SuctionP, dischargeP = DischargeP, suctionT = SuctionT;
  const float pc = IntercondenserP;

  // Stages 4 and 3 share the compression from the suction to the fixed
  // intercondenser pressure, each with the least ratio.
  const float searchMin = LeastDischarge(suctionP, kMinStageRatio);
  const float searchMax = GreatestSuctionSide(pc, kMinStageRatio, 1.0);
  if (!(searchMax > 0) || searchMin > searchMax) {
    model.FailedStage = 3;
    result.Status = kStagingNoRoom;
    return result;
  }

  float pi = F32(std::pow(D(pc) / suctionP, 0.5) * suctionP);
  platform::RoundToStep(pi, 1);
  const float load4 = CalcEquivLoad(model, Loads, suctionT);

  struct Trial {
    float Pt = 0;
    EjectorTrial Stage4, Stage3;
    float Load3 = 0;
  } last;
  Int16 lastFailed = 0;
  bool lastDone = false;
  const RunTrial run = [&](float pt) {
    lastDone = false;
    last = Trial{};
    last.Pt = pt;
    LoadRow(model.StageComp, 4, Loads);
    EjectorTrial& stage4 = last.Stage4;
    EjectorTrial& stage3 = last.Stage3;
    stage4 = TrialEjectorStage(model, suctionP, pt, load4, kHighStageMargin, messages);
    stage4.Tdis = DischargeTemp(model, stage4.ML, pt, suctionT, messages);
    Loads(1) = F32(D(Loads(1)) + stage4.Motive);
    last.Load3 = EquivLoadWithMotiveMargin(model, Loads, stage4.Motive, stage4.Tdis);
    stage3 = TrialEjectorStage(model, pt, pc, last.Load3, kHighStageMargin, messages);
    stage3.Tdis = DischargeTemp(model, stage3.ML, pc, stage4.Tdis, messages);
    const float total = F32(D(stage3.Motive) + stage4.Motive);
    if (stage4.Status != 0 || stage3.Status != 0 || !(total < kNoDesignYet)) {
      lastFailed = stage4.Status != 0                 ? 4
                   : stage3.Status != 0               ? 3
                   : !(stage3.Motive >= stage4.Motive) ? 4
                                                       : 3;
      return TrialResult{TrialOutcome::Failed, total};
    }
    lastDone = true;
    return TrialResult{TrialOutcome::Done, total};
  };
  const StoreTrial store = [&] {
    StoreStage(model, 4, EjectorRow(suctionP, last.Pt, last.Stage4, load4, suctionT));
    StoreStage(model, 3, EjectorRow(last.Pt, pc, last.Stage3, last.Load3, last.Stage4.Tdis));
    CopyRow(model.StageComp, 3, Loads);
  };

  const SearchResult r = SearchFourStageInterstage(pi, run, store, searchMin, searchMax);
  if (!r.stored || !lastDone || last.Pt != r.best) {
    model.FailedStage = lastFailed;
    result.Status = kStagingStageFailed;
    return result;
  }

  // The discharge of stage 3, with its motive steam, to condenser slot 3
  // and the last two stages.
  Loads(1) = F32(D(Loads(1)) + last.Stage3.Motive);
  float pf = pc, load2 = 0, t2 = 0;
  if (model.CondPresent3 > 0) {
    pf = FlashThroughSlot(model, Loads, pc, kCompVpSlot3);
    load2 = CalcEquivLoad(model, Loads, model.CondTemp3);
    t2 = model.CondTemp3;
    model.CondRes(3, kCondInletPressure) = pc;
    model.CondRes(3, kCondOutletPressure) = pf;
  } else {
    t2 = last.Stage3.Tdis;
    load2 = EquivLoadWithMotiveMargin(model, Loads, last.Stage3.Motive, t2);
  }
  const StagingResult inner =
      DesignTwoStages(model, messages, load2, pf, dischargeP, t2, Loads, kMinStageRatio);
  Loads = inner.Loads;
  const float motive12 = inner.TotalMotive;
  result.TotalMotive = F32(D(last.Stage3.Motive) + last.Stage4.Motive + motive12);
  if (inner.Status != kStagingDone) {
    result.Status = inner.Status;
    return result;
  }
  result.Status = r.status;
  return result;
}

}  // namespace design
