#include "design/design_driver.h"

#include <cmath>
#include <exception>

#include "design/condenser_design.h"
#include "design/condenser_dimensions.h"
#include "design/design_model.h"
#include "design/ejector_dimensions.h"
#include "design/ejector_stage.h"
#include "design/flash.h"
#include "design/stage_performance.h"
#include "design/staging.h"
#include "platform/message_sink.h"
#include "properties/program_constants.h"
#include "properties/steam_table.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "shell/common_routines.h"
#include "shell/formatting.h"

namespace design {

std::function<void(Int16& NStages, float& TotalMotive)> ShowJetResults;

namespace {

using platform::F32;

constexpr const char* kCRLF = "\r\n";
constexpr double kPrecondenserFlash = 0.95;  // of the suction pressure
constexpr float kAfterCondenserAllowance = 25;  // mmHg on the last stage's discharge
constexpr float kNothingCondenses = 0.1f;      // lb/h
constexpr float kBenefitLimit = 50;            // per cent of the equivalent load
constexpr float kTraceLoad = 0.0001f;          // lb/h
constexpr double kHoursPerYear = 8000;
constexpr double kKWPerHP = 0.7457;
constexpr double kDriveEfficiency = 0.9;
constexpr double kLbPerKg = 2.205;
constexpr double kGallonsPerM3 = 264.173;

double D(float v) { return static_cast<double>(v); }

void Progress(const std::string& text) {
  platform::ShowProgress(text);
  platform::ProcessEvents();
}

template <typename Array>
bool Finite(const Array& a, int rows, int cols) {
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c)
      if (!std::isfinite(a(r, c))) return false;
  return true;
}

// Every result of the run so far is a number: a step whose arithmetic went
// wrong (a division by zero, an overflow) leaves an infinite or undefined
// value behind.
bool ResultsFinite() {
  if (!Finite(StageRes, kMaxStages, kStageResColumns) ||
      !Finite(StageComp, kMaxStages, kMaxComponents) || !Finite(CondRes, 3, kCondResColumns)) {
    return false;
  }
  for (int s = 1; s <= 3; ++s)
    for (int k = 1; k <= 2; ++k)
      for (int i = 1; i <= kMaxComponents; ++i)
        if (!std::isfinite(CondComp(s, k, i))) return false;
  for (int r = 0; r <= 3; ++r)
    for (int c = 0; c <= 2; ++c)
      if (!std::isfinite(UtilSummary(r, c))) return false;
  return true;
}

std::string LetterOf(Int16 stage) {
  if (stage >= 1 && stage <= 5 && !properties::StageLetter(stage).empty())
    return properties::StageLetter(stage);
  static const char* const kLetters[] = {"C", "B", "A", "AA", "AAA"};
  return stage >= 1 && stage <= 5 ? kLetters[stage - 1] : "?";
}

// The load vector of CompTable column 1.
void InitialLoads(LoadVector& loads) {
  loads.Clear();
  for (int i = 1; i <= NumComponents; ++i) loads(i) = CompTable(i, kCompLoad);
}

float Sum(const LoadVector& loads) {
  float sum = 0;
  for (int i = 1; i <= NumComponents; ++i) sum = F32(D(sum) + loads(i));
  return sum;
}

// One design run with its working values.
class DesignRun {
 public:
  bool Run();

 private:
  // Runs one step; an exception or a result that is not a number stops the
  // run with a message naming the step.
  template <typename Fn>
  bool Step(const char* name, Fn&& fn) {
    try {
      if (!fn()) return false;
    } catch (const std::exception&) {
      platform::ShowMessage(StepFaultMessage(name));
      return false;
    }
    if (!ResultsFinite()) {
      platform::ShowMessage(StepFaultMessage(name));
      return false;
    }
    return true;
  }

  void PrecondenserCheck();
  bool DesignStages();
  void CondenserLoads();
  void Condensers();

  LoadVector loads_;
  VaporVector vp_;
  float p_ = 0, t_ = 0, pd_ = 0;
  float totalMotive_ = 0;
  float precondInletSize_ = 0, ventSize_ = 0;
  Int16 condError_ = 0;
};

// Whether a precondenser pays: the trial flash of the suction load at 95 %
// of the suction pressure against the equivalent load it removes.
void DesignRun::PrecondenserCheck() {
  const bool one = NStages == 1;
  Int16& present = one ? CondPresent2 : CondPresent3;
  const Int16 column = one ? kCompVpSlot2 : kCompVpSlot3;
  const float tc = one ? CondTemp2 : CondTemp3;

  InitialLoads(loads_);
  const float totalIn = Sum(loads_);
  float el0 = 0, el1 = 0;
  CalcEquivLoad(loads_, SuctionTemp, el0);
  GetCompColumn(column, vp_);
  const float pf = F32(kPrecondenserFlash * D(p_));
  CondenseAtPressure(loads_, vp_, pf, kFlashCondenser);
  CalcEquivLoad(loads_, tc, el1);
  const float totalOut = Sum(loads_);

  if (std::fabs(D(totalIn) - totalOut) < kNothingCondenses && present > 0) {
    present = 0;
    platform::ShowMessage(kNothingCondensesAdvice);
    return;
  }
  const float r = F32(D(el1) / el0 * 100.0);
  if (r > kBenefitLimit && present > 0) {
    platform::ShowMessage(kSmallBenefitAdvice);
  } else if (r <= kBenefitLimit && present < 1) {
    platform::ShowMessage(kConsiderPrecondenserAdvice);
  }
}

// A precondenser in front of the first stage: its loads in and out, and the
// suction of the first stage behind it.
void Precondense(Int16 slot, Int16 column, float condTemp, LoadVector& loads, float& p,
                 float& t) {
  for (int i = 1; i <= kMaxComponents; ++i) CondComp(slot, 1, i) = loads(i);
  CondRes(slot, kCondInletPressure) = p;
  p = F32(kPrecondenserFlash * D(p));
  VaporVector vp;
  GetCompColumn(column, vp);
  CondenseAtPressure(loads, vp, p, kFlashCondenser);
  CondRes(slot, kCondOutletPressure) = p;
  CondRes(slot, kCondTemp) = condTemp;
  t = condTemp;
  for (int i = 1; i <= kMaxComponents; ++i) CondComp(slot, 2, i) = loads(i);
}

bool DesignRun::DesignStages() {
  InitialLoads(loads_);
  float motive = 0;
  Int16 status = kStagingDone;
  switch (NStages) {
    case 1:
      Progress("Calculating.....single stage design... ");
      if (CondPresent2 > 0) Precondense(2, kCompVpSlot2, CondTemp2, loads_, p_, t_);
      DesignSingleStage(p_, pd_, t_, loads_, motive, status);
      break;
    case 2: {
      Progress("Calculating.....two stage design... ");
      float el = 0;
      if (CondPresent3 > 0) {
        Precondense(3, kCompVpSlot3, CondTemp3, loads_, p_, t_);
        CalcEquivLoad(loads_, CondTemp3, el);
      } else {
        CalcEquivLoad(loads_, t_, el);
      }
      DesignTwoStages(el, p_, pd_, t_, loads_, motive, status);
      break;
    }
    case 3:
      Progress("Calculating.....three stage design... ");
      DesignThreeStage(p_, pd_, t_, loads_, motive, status);
      break;
    case 4: {
      const float intercondenser = MinInterstagePressure;
      DesignFourStage(p_, pd_, t_, intercondenser, loads_, motive, status);
      break;
    }
    default:
      return true;
  }

  if (LRVPError == 1) {
    platform::ShowMessage(kLRVPFailureMessage);
    return false;
  }
  if (status == kStagingStageFailed) {
    platform::ShowMessage(StageFailureMessage(FailedStage));
    return false;
  }
  if (status != kStagingDone) {
    platform::ShowMessage(SearchLimitMessage(NStages));
    return false;
  }
  // Every ejector stage of the design has its motive steam.
  for (Int16 s = 1; s <= NStages; ++s) {
    if (s == 1 && LRVPLastStage == 1) continue;
    if (!(StageRes(s, kStageMotiveFlow) > 0) || !std::isfinite(StageRes(s, kStageMotiveFlow))) {
      platform::ShowMessage(StageFailureMessage(s));
      return false;
    }
  }
  return true;
}

// The load entering and leaving each slot behind the stages, and the heat
// each present condenser takes out.
void DesignRun::CondenserLoads() {
  totalMotive_ = 0;
  for (int s = 1; s <= NStages; ++s)
    totalMotive_ = F32(D(totalMotive_) + StageRes(s, kStageMotiveFlow));
  UtilSummary(kUtilSteam, kUtilAmount) = totalMotive_;

  if (CondPresent1 > 0) {
    // After-condenser: the last stage's discharge with its motive steam,
    // flashed at the design discharge pressure.
    CondRes(1, kCondInletPressure) = pd_;
    CondRes(1, kCondTemp) = CondTemp1;
    for (int i = 1; i <= kMaxComponents; ++i) {
      loads_(i) = StageComp(1, i);
      CondComp(1, 1, i) = loads_(i);
    }
    loads_(1) = F32(D(loads_(1)) + StageRes(1, kStageMotiveFlow));
    CondComp(1, 1, 1) = F32(D(CondComp(1, 1, 1)) + StageRes(1, kStageMotiveFlow));

    pd_ = F32(D(pd_) - kAfterCondenserAllowance);
    GetCompColumn(kCompVpSlot1, vp_);
    CondenseAtPressure(loads_, vp_, pd_, kFlashCondenser);
    CondRes(1, kCondOutletPressure) = pd_;
    for (int i = 1; i <= kMaxComponents; ++i) CondComp(1, 2, i) = loads_(i);
  }

  // Intercondensers: what enters the stage before, with that stage's motive
  // steam as water, in; what enters the stage after, out.
  if (NStages >= 3) {
    CondRes(3, kCondTemp) = CondTemp3;
    for (int i = 1; i <= kMaxComponents; ++i) {
      CondComp(3, 1, i) = StageComp(3, i);
      CondComp(3, 2, i) = StageComp(2, i);
    }
    CondComp(3, 1, 1) = F32(D(CondComp(3, 1, 1)) + StageRes(3, kStageMotiveFlow));
  }
  if (NStages >= 2) {
    CondRes(2, kCondTemp) = CondTemp2;
    for (int i = 1; i <= kMaxComponents; ++i) {
      CondComp(2, 1, i) = StageComp(2, i);
      CondComp(2, 2, i) = StageComp(1, i);
    }
    CondComp(2, 1, 1) = F32(D(CondComp(2, 1, 1)) + StageRes(2, kStageMotiveFlow));
  }

  Progress("Calculating.....condenser heat loads... ");
  const Int16 present[4] = {0, CondPresent1, CondPresent2, CondPresent3};
  for (int c = 1; c <= 3; ++c) {
    CondRes(c, kCondQNoSub) = 0;
    if (!(present[c] > 0)) continue;
    float q = 0;
    for (int i = 1; i <= NumComponents; ++i) {
      const float in = CondComp(c, 1, i), out = CondComp(c, 2, i);
      if (in >= kTraceLoad || out >= kTraceLoad) {
        q = F32(D(q) + (D(in) - out) * CompLatent(i));
      }
    }
    CondRes(c, kCondQNoSub) = q;
  }
}

void DesignRun::Condensers() {
  int n = 0;
  for (Int16 slot = 3; slot >= 1; --slot) {
    const Int16 present = slot == 3 ? CondPresent3 : slot == 2 ? CondPresent2 : CondPresent1;
    if (!(present > 0)) continue;
    ++n;
    Progress("Calculating.....condenser #" + platform::GeneralText(n));
    CondenserDesign(NStages, slot, precondInletSize_, ventSize_, condError_);
    // A failed slot gets no outline dimensions.
    if (!CondDesignFailed(slot)) CondenserDimensions(slot);
  }
}

bool DesignRun::Run() {
  Progress("Calculating..... ");
  ClearCondDesignStatus();
  FailedStage = 0;

  // The stages discharge 25 mmHg above the design pressure when an
  // after-condenser follows; the after-condenser takes it back.
  pd_ = DischargePressure;
  if (CondPresent1 > 0 && NStages > 0) pd_ = F32(D(DischargePressure) + kAfterCondenserAllowance);
  p_ = SuctionPressure;
  t_ = SuctionTemp;

  if (NStages < 3 && !Step("precondenser check", [&] {
        PrecondenserCheck();
        return true;
      })) {
    return false;
  }

  // The stage design reports its own stops; only a fault is named here.
  bool staged = false;
  if (!Step("stage design", [&] {
        staged = DesignStages();
        return true;
      }) ||
      !staged) {
    return false;
  }

  if (!Step("condenser loads", [&] {
        CondenserLoads();
        return true;
      })) {
    return false;
  }
  if (NStages > 0 && !Step("velocities", [&] {
        Progress("Calculating.....velocities... ");
        CalcVelocities(NStages);
        return true;
      })) {
    return false;
  }
  if (!Step("efficiencies", [&] {
        Progress("Calculating.....efficiencies... ");
        CalcEfficiencies(NStages);
        StagePerformance(NStages);
        return true;
      })) {
    return false;
  }
  if (!Step("vent connections", [&] {
        VentNozzleFlows(SuctionTemp, NStages, precondInletSize_, ventSize_);
        return std::isfinite(precondInletSize_) && std::isfinite(ventSize_);
      })) {
    return false;
  }
  if (!Step("ejector dimensions", [&] {
        for (Int16 s = 1; s <= NStages; ++s) {
          if (s == 1 && LRVPLastStage == 1) continue;
          const float stage = s;
          const float size = StageRes(s, kStageSize), dt = StageRes(s, kStageThroat),
                      dm = StageRes(s, kStageModelThroat);
          const float suction = StageRes(s, kStageSuctionConn),
                      discharge = StageRes(s, kStageDischargeConn);
          const float motiveSize = StageRes(s, kStageMotiveConn), motivePressure = MotivePressure;
          const float motiveTemp = MotiveTemp, flow = StageRes(s, kStageMotiveFlow),
                      p1 = StageRes(s, kStageSuctionPressure);
          EjectorDimensions(stage, size, dt, dm, suction, discharge, motiveSize, motivePressure,
                            motiveTemp, flow, p1);
        }
        return true;
      })) {
    return false;
  }
  if (!Step("condenser design", [&] {
        Condensers();
        return true;
      })) {
    return false;
  }
  if (!Step("utilities", [&] {
        CalcUtilities(totalMotive_);
        return true;
      })) {
    return false;
  }

  PrintMenuEnabled = true;
  VaporPressureWarning();

  Int16 stages = NStages;
  float total = totalMotive_;
  if (ShowJetResults) ShowJetResults(stages, total);
  return true;
}

}  // namespace

void CalcUtilities(const float& TotalMotive) {
  const bool metric = DesignWindow.OptionUnits == 1;
  double steamPrice = platform::LeadingNumber(DesignWindow.txtCost[0]);
  const double powerPrice = platform::LeadingNumber(DesignWindow.txtCost[1]);
  double waterPrice = platform::LeadingNumber(DesignWindow.txtCost[2]);

  if (metric) steamPrice = steamPrice / kLbPerKg;
  UtilSummary(kUtilSteam, kUtilCost) = F32(D(TotalMotive) * kHoursPerYear / 1000.0 * steamPrice);

  float water = F32(D(CondRes(1, kCondGPMUSE)) + CondRes(2, kCondGPMUSE) + CondRes(3, kCondGPMUSE));
  if (LRVPLastStage == 1) water = F32(D(water) + LRVPRes(1, kLRVPResSealFlow));
  UtilSummary(kUtilWater, kUtilAmount) = water;
  if (metric) waterPrice = waterPrice / kGallonsPerM3 * 1000.0;
  UtilSummary(kUtilWater, kUtilCost) = F32(D(water) * 60.0 * kHoursPerYear / 1000.0 * waterPrice);

  const float kw = F32(platform::RoundHalfEven(D(LRVPRes(1, kLRVPResBHP)) * kKWPerHP));
  UtilSummary(kUtilPower, kUtilAmount) = kw;
  UtilSummary(kUtilPower, kUtilCost) = F32(D(kw) * kHoursPerYear * powerPrice / kDriveEfficiency);

  UtilSummary(kUtilTotalRow, kUtilTotalCost) =
      F32(D(UtilSummary(kUtilWater, kUtilCost)) + UtilSummary(kUtilSteam, kUtilCost) +
          UtilSummary(kUtilPower, kUtilCost));
}

// The condensibles whose vapour pressures lie outside the data they come
// from, in one message.
void VaporPressureWarning() {
  const bool english = DesignWindow.OptionUnits == 0;
  std::string text;
  int flags = 0;
  for (int i = 1; i <= 10; ++i) {
    const int f = CompVpFlag(i, 1) + CompVpFlag(i, 2) + CompVpFlag(i, 3);
    if (!(f > 0)) continue;

    std::string name;
    double tmin = 0, tmax = 0;  // deg C, or deg F for water
    bool fahrenheit = false;
    const Int16 record = platform::ToInt16(CompTable(i, kCompRecord));
    if (i == 1) {
      // Water: the saturation range of the steam table.
      name = "WATER";
      fahrenheit = true;
      if (properties::SteamRowCount > 0) {
        tmin = properties::SteamTable(1, 2);
        tmax = properties::SteamTable(properties::SteamRowCount, 2);
      }
    } else if (record > 0 && record <= properties::kPsatMax) {
      name = properties::PsatName(record);
      tmin = properties::PsatData(record, properties::kPsatTmin);
      tmax = properties::PsatData(record, properties::kPsatTmax);
    } else if (record <= 0 && -record >= 1 && -record <= properties::kUDVMax) {
      const int k = -record;
      name = properties::UDVName(k);
      tmin = properties::UDVData(k, properties::kUDVT1);
      tmax = properties::UDVData(k, properties::kUDVT3);
    }
    if (english && !fahrenheit) {
      tmin = shell::CtoF(tmin);
      tmax = shell::CtoF(tmax);
    } else if (!english && fahrenheit) {
      tmin = shell::FtoC(tmin);
      tmax = shell::FtoC(tmax);
    }
    text += " Warning: vapor pressure data for " + platform::Trim(name) +
            " beyond normal range of stored properties..." + " Temperature range= " +
            platform::Trim(shell::FormatFixed(F32(tmin), 8)) + " to " +
            platform::Trim(shell::FormatFixed(F32(tmax), 8)) + (english ? " deg.F" : " deg.C") +
            kCRLF;
    flags += f;
  }
  if (flags > 0) {
    text += std::string(kCRLF) +
            "Suggest that you review the accuracy of the suspect vapor pressures. " +
            "This can be done by running the Vapor Pressure option from the main screen.  This "
            "will enable " +
            " you to review the calculated vapor pressures over a temperature range for "
            "comparison to your in-house data." +
            kCRLF;
    platform::ShowMessage(text);
  }
}

std::string StageFailureMessage(Int16 Stage) {
  return "Stage " + platform::GeneralTextTrim(Stage) + " (" + LetterOf(Stage) +
         ") could not be designed: no motive steam ratio reaches the design efficiency at the "
         "pressures tried." +
         kCRLF +
         "The design was stopped. Review the number of stages and the operating conditions." +
         kCRLF;
}

std::string SearchLimitMessage(Int16 NStages) {
  return "The interstage pressure search of the " + platform::GeneralTextTrim(NStages) +
         " stage design did not settle within its number of trials." + kCRLF +
         "The design was stopped." + kCRLF;
}

std::string StepFaultMessage(const std::string& Step) {
  return "Error during Design Calculation: the " + Step +
         " gave a result that is not a number (a division by zero or an overflow)." + kCRLF +
         "The design was stopped." + kCRLF;
}

bool DesignSystem() {
  platform::CommandScope command;
  DesignRun run;
  return run.Run();
}

}  // namespace design
