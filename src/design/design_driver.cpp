#include "design/design_driver.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "design/condenser_design.h"
#include "design/condenser_dimensions.h"
#include "design/design_model.h"
#include "design/ejector_dimensions.h"
#include "design/ejector_stage.h"
#include "design/flash.h"
#include "design/stage_performance.h"
#include "design/staging.h"
#include "platform/conversion_constants.h"
#include "platform/message_sink.h"
#include "platform/run_reporter.h"
#include "properties/program_constants.h"
#include "properties/steam_table.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"

namespace design {

namespace {

using platform::F32;

constexpr const char* kCRLF = "\r\n";
constexpr double kPrecondenserFlash = 0.95;  // of the suction pressure
constexpr float kAfterCondenserAllowance = 25;  // mmHg on the last stage's discharge
constexpr float kBenefitLimit = 50;            // per cent of the equivalent load
constexpr float kTraceLoad = 0.0001f;          // lb/h
constexpr double kHoursPerYear = 8000;
constexpr double kDriveEfficiency = 0.9;
constexpr double kLbPerKg = 2.205;
constexpr double kGallonsPerM3 = 264.173;

using platform::D;

// Whether the n values from first on are all numbers: none has an exponent
// of all ones (an infinity, or not a number). Every value is looked at,
// without a branch, so that the compiler checks several at a time.
bool AllFinite(const float* first, std::size_t n) {
  std::uint32_t bad = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t exponent = std::bit_cast<std::uint32_t>(first[i]) & 0x7f800000u;
    bad |= static_cast<std::uint32_t>(exponent == 0x7f800000u);
  }
  return bad == 0;
}

// Every result of the run so far is a number: a step whose arithmetic went
// wrong (a division by zero, an overflow) leaves an infinite or undefined
// value behind. (Each table is one block of values, from its first
// element.)
bool ResultsFinite(const DesignModel& model) {
  return AllFinite(&model.StageRes(1, 1), std::size_t{kMaxStages} * kStageResColumns) &&
         AllFinite(&model.StageComp(1, 1), std::size_t{kMaxStages} * kMaxComponents) &&
         AllFinite(&model.CondRes(1, 1), std::size_t{3} * kCondResColumns) &&
         AllFinite(&model.CondComp(1, 1, 1), std::size_t{3} * 2 * kMaxComponents) &&
         AllFinite(&model.UtilSummary(0, 0), std::size_t{4} * 3);
}

std::string LetterOf(Int16 stage) {
  return stage >= 1 && stage <= 5 ? std::string(properties::StageLetter(stage)) : "?";
}

// "1st" to "4th" (the results window has four stage and three condenser
// columns).
std::string Ordinal(int n) {
  static constexpr const char* kOrdinals[] = {"1st", "2nd", "3rd", "4th"};
  if (n >= 1 && n <= 4) return kOrdinals[n - 1];
  return platform::GeneralTextTrim(n) + "th";
}

// The load vector of CompTable column 1.
void InitialLoads(const DesignModel& model, LoadVector& loads) {
  loads.Clear();
  for (int i = 1; i <= model.NumComponents; ++i) loads(i) = model.CompTable(i, kCompLoad);
}

float Sum(const DesignModel& model, const LoadVector& loads) {
  float sum = 0;
  for (int i = 1; i <= model.NumComponents; ++i) sum = F32(D(sum) + loads(i));
  return sum;
}

// One design run on its model, with its working values.
class DesignRun {
 public:
  DesignRun(DesignModel& model, platform::RunReporter& messages) : model_(model), messages_(messages) {}
  bool Run();
  float TotalMotive() const { return totalMotive_; }
  Int16 DroppedPrecondenser() const { return droppedPrecondenser_; }
  const std::vector<std::string>& Notes() const { return notes_; }

 private:
  // Runs one step; an exception or a result that is not a number (the
  // model's, or one the step says it got) stops the run with a message
  // naming the step.
  template <typename Fn>
  bool Step(const char* name, Fn&& fn) {
    bool finite = true;
    try {
      finite = fn();
    } catch (const std::exception&) {
      return SteamLimitHit() ? StopOnSteamLimit() : Stop(StepFaultMessage(name));
    }
    // The steam table's limit message ends the design on its own: what
    // the step computed from beyond the table is not to be used.
    if (SteamLimitHit()) return StopOnSteamLimit();
    if (!finite || !ResultsFinite(model_)) return Stop(StepFaultMessage(name));
    return true;
  }

 public:
  // A steam look-up of this run went beyond the steam data (its message has
  // been shown).
  bool SteamLimitHit() const { return properties::SteamLimitReported(model_.SteamLookups); }
  // The message the run stopped with (empty while it has not).
  const std::string& StopMessage() const { return stop_; }

 private:
  // Stops the run with `text`, shown here.
  bool Stop(const std::string& text) {
    messages_.Show(text);
    stop_ = text;
    return false;
  }
  // Stops the run on the steam table's message, shown where the look-up
  // was made.
  bool StopOnSteamLimit() {
    stop_ = model_.SteamLookups.Message.Text();
    return false;
  }

  // A progress text of the run; the windows repaint.
  void Progress(const std::string& text) {
    messages_.Sink().Progress(text);
    messages_.Sink().ProcessEvents();
  }

  void PrecondenserCheck();
  bool DesignStages();
  void CondenserLoads();
  void Condensers();

  DesignModel& model_;
  platform::RunReporter& messages_;
  LoadVector loads_;
  VaporVector vp_;
  float p_ = 0, t_ = 0, pd_ = 0;
  float totalMotive_ = 0;
  VentNozzleSizes ventNozzles_;
  Int16 droppedPrecondenser_ = 0;
  std::vector<std::string> notes_;
  std::string stop_;
};

// Whether a precondenser pays: the trial flash of the suction load at 95 %
// of the suction pressure against the equivalent load it removes.
void DesignRun::PrecondenserCheck() {
  const bool one = model_.NStages == 1;
  Int16& present = one ? model_.CondPresent2 : model_.CondPresent3;
  const Int16 column = one ? kCompVpSlot2 : kCompVpSlot3;
  const float tc = one ? model_.CondTemp2 : model_.CondTemp3;

  InitialLoads(model_, loads_);
  const float totalIn = Sum(model_, loads_);
  const float el0 = CalcEquivLoad(model_, loads_, model_.SuctionTemp);
  vp_ = GetCompColumn(model_, column);
  const float pf = F32(kPrecondenserFlash * D(p_));
  loads_ = CondenseAtPressure(model_, loads_, vp_, pf, kFlashCondenser).Loads;
  const float el1 = CalcEquivLoad(model_, loads_, tc);
  const float totalOut = Sum(model_, loads_);

  if (std::fabs(D(totalIn) - totalOut) < kLeastCondensed && present > 0) {
    present = 0;
    droppedPrecondenser_ = one ? 2 : 3;
    messages_.Show(kNothingCondensesAdvice);
    return;
  }
  const float r = F32(D(el1) / el0 * 100.0);
  if (r > kBenefitLimit && present > 0) {
    messages_.Show(kSmallBenefitAdvice);
  } else if (r <= kBenefitLimit && present < 1) {
    messages_.Show(kConsiderPrecondenserAdvice);
  }
}

// A precondenser in front of the first stage: its loads in and out, and the
// suction of the first stage behind it.
void Precondense(DesignModel& model, Int16 slot, Int16 column, float condTemp, LoadVector& loads,
                 float& p, float& t) {
  for (int i = 1; i <= kMaxComponents; ++i) model.CondComp(slot, 1, i) = loads(i);
  model.CondRes(slot, kCondInletPressure) = p;
  p = F32(kPrecondenserFlash * D(p));
  VaporVector vp = GetCompColumn(model, column);
  loads = CondenseAtPressure(model, loads, vp, p, kFlashCondenser).Loads;
  model.CondRes(slot, kCondOutletPressure) = p;
  model.CondRes(slot, kCondTemp) = condTemp;
  t = condTemp;
  for (int i = 1; i <= kMaxComponents; ++i) model.CondComp(slot, 2, i) = loads(i);
}

bool DesignRun::DesignStages() {
  InitialLoads(model_, loads_);
  StagingResult staged;
  switch (model_.NStages) {
    case 1:
      Progress("Calculating.....single stage design... ");
      if (model_.CondPresent2 > 0)
        Precondense(model_, 2, kCompVpSlot2, model_.CondTemp2, loads_, p_, t_);
      staged = DesignSingleStage(model_, messages_, p_, pd_, t_, loads_);
      break;
    case 2: {
      Progress("Calculating.....two stage design... ");
      float el = 0;
      if (model_.CondPresent3 > 0) {
        Precondense(model_, 3, kCompVpSlot3, model_.CondTemp3, loads_, p_, t_);
        el = CalcEquivLoad(model_, loads_, model_.CondTemp3);
      } else {
        el = CalcEquivLoad(model_, loads_, t_);
      }
      staged = DesignTwoStages(model_, messages_, el, p_, pd_, t_, loads_);
      break;
    }
    case 3:
      Progress("Calculating.....three stage design... ");
      staged = DesignThreeStage(model_, messages_, p_, pd_, t_, loads_);
      break;
    case 4: {
      const float intercondenser = model_.MinInterstagePressure;
      staged = DesignFourStage(model_, messages_, p_, pd_, t_, intercondenser, loads_);
      break;
    }
    default:
      return true;
  }
  loads_ = staged.Loads;
  const Int16 status = staged.Status;

  // Beyond the steam data: its message stands alone.
  if (SteamLimitHit()) return StopOnSteamLimit();
  if (model_.LRVPError == 1) return Stop(kLRVPFailureMessage);
  if (status == kStagingStageFailed) return Stop(StageFailureMessage(model_.NStages, model_.FailedStage));
  if (status == kStagingNoRoom) return Stop(StageNoRoomMessage(model_.NStages, model_.FailedStage));
  if (status != kStagingDone) return Stop(SearchLimitMessage(model_.NStages));
  // Every ejector stage of the design has its motive steam.
  for (Int16 s = 1; s <= model_.NStages; ++s) {
    if (s == 1 && model_.LRVPLastStage == 1) continue;
    if (!(model_.StageRes(s, kStageMotiveFlow) > 0) ||
        !std::isfinite(model_.StageRes(s, kStageMotiveFlow)))
      return Stop(StageFailureMessage(model_.NStages, s));
  }
  return true;
}

// The load entering and leaving each slot behind the stages, and the heat
// each present condenser takes out.
void DesignRun::CondenserLoads() {
  totalMotive_ = 0;
  for (int s = 1; s <= model_.NStages; ++s)
    totalMotive_ = F32(D(totalMotive_) + model_.StageRes(s, kStageMotiveFlow));
  model_.UtilSummary(kUtilSteam, kUtilAmount) = totalMotive_;

  if (model_.CondPresent1 > 0) {
    // After-condenser: the last stage's discharge with its motive steam,
    // flashed at the design discharge pressure.
    model_.CondRes(1, kCondInletPressure) = pd_;
    model_.CondRes(1, kCondTemp) = model_.CondTemp1;
    for (int i = 1; i <= kMaxComponents; ++i) {
      loads_(i) = model_.StageComp(1, i);
      model_.CondComp(1, 1, i) = loads_(i);
    }
    loads_(1) = F32(D(loads_(1)) + model_.StageRes(1, kStageMotiveFlow));
    model_.CondComp(1, 1, 1) =
        F32(D(model_.CondComp(1, 1, 1)) + model_.StageRes(1, kStageMotiveFlow));

    pd_ = F32(D(pd_) - kAfterCondenserAllowance);
    vp_ = GetCompColumn(model_, kCompVpSlot1);
    loads_ = CondenseAtPressure(model_, loads_, vp_, pd_, kFlashCondenser).Loads;
    model_.CondRes(1, kCondOutletPressure) = pd_;
    for (int i = 1; i <= kMaxComponents; ++i) model_.CondComp(1, 2, i) = loads_(i);
  }

  // Intercondensers, slot 3 then slot 2: what enters the stage before (stage
  // `slot`), with that stage's motive steam as water, in; what enters the
  // stage after, out.
  for (int slot = 3; slot >= 2; --slot) {
    if (model_.NStages < slot) continue;
    model_.CondRes(slot, kCondTemp) = slot == 3 ? model_.CondTemp3 : model_.CondTemp2;
    for (int i = 1; i <= kMaxComponents; ++i) {
      model_.CondComp(slot, 1, i) = model_.StageComp(slot, i);
      model_.CondComp(slot, 2, i) = model_.StageComp(slot - 1, i);
    }
    model_.CondComp(slot, 1, 1) =
        F32(D(model_.CondComp(slot, 1, 1)) + model_.StageRes(slot, kStageMotiveFlow));
  }

  Progress("Calculating.....condenser heat loads... ");
  const Int16 present[4] = {0, model_.CondPresent1, model_.CondPresent2, model_.CondPresent3};
  for (int c = 1; c <= 3; ++c) {
    model_.CondRes(c, kCondQNoSub) = 0;
    if (!(present[c] > 0)) continue;
    float q = 0;
    for (int i = 1; i <= model_.NumComponents; ++i) {
      const float in = model_.CondComp(c, 1, i), out = model_.CondComp(c, 2, i);
      if (in >= kTraceLoad || out >= kTraceLoad) {
        q = F32(D(q) + (D(in) - out) * model_.CompLatent(i));
      }
    }
    model_.CondRes(c, kCondQNoSub) = q;
  }
}

void DesignRun::Condensers() {
  // A slot with nothing to condense is named in the run's notes.
  messages_.Withhold(kNothingCondensingMessage);
  int n = 0;
  for (Int16 slot = 3; slot >= 1; --slot) {
    const Int16 present = slot == 3   ? model_.CondPresent3
                          : slot == 2 ? model_.CondPresent2
                                      : model_.CondPresent1;
    if (!(present > 0)) continue;
    ++n;
    Progress("Calculating.....condenser #" + platform::GeneralText(n));
    // How the slot's design ended is kept in CondDesignStatus. A slot with
    // nothing designed gets no outline dimensions; one beyond the size
    // limit gets them for its shell size 0, as any designed slot.
    CondenserDesign(model_, messages_, model_.NStages, slot, ventNozzles_);
    if (!CondNotDesigned(model_, slot)) CondenserDimensions(model_, slot);
  }
}

bool DesignRun::Run() {
  Progress("Calculating..... ");
  ClearCondDesignStatus(model_);
  model_.FailedStage = 0;
  model_.SteamLookups = {};

  // The stages discharge 25 mmHg above the design pressure when an
  // after-condenser follows; the after-condenser takes it back.
  pd_ = model_.DischargePressure;
  if (model_.CondPresent1 > 0 && model_.NStages > 0)
    pd_ = F32(D(model_.DischargePressure) + kAfterCondenserAllowance);
  p_ = model_.SuctionPressure;
  t_ = model_.SuctionTemp;

  // Every ejector stage expands the motive steam: a motive state beyond the
  // steam data stops the run before anything is designed or advised.
  const bool ejectors = model_.NStages > (model_.LRVPLastStage == 1 ? 1 : 0);
  if (ejectors && !Step("motive steam", [&] {
        model_.SteamLookups |= MotiveSteamStatus(model_.MotivePressure, model_.MotiveTemp, messages_);
        return true;
      })) {
    return false;
  }

  if (model_.NStages < 3 && !Step("precondenser check", [&] {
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
  if (model_.NStages > 0 && !Step("velocities", [&] {
        Progress("Calculating.....velocities... ");
        CalcVelocities(model_, model_.NStages, messages_);
        return true;
      })) {
    return false;
  }
  if (!Step("efficiencies", [&] {
        Progress("Calculating.....efficiencies... ");
        CalcEfficiencies(model_, model_.NStages, messages_);
        StagePerformance(model_, model_.NStages, messages_);
        return true;
      })) {
    return false;
  }
  if (!Step("vent connections", [&] {
        ventNozzles_ = VentNozzleFlows(model_, model_.SuctionTemp, model_.NStages);
        return std::isfinite(ventNozzles_.PrecondInletSize) && std::isfinite(ventNozzles_.VentSize);
      })) {
    return false;
  }
  if (!Step("ejector dimensions", [&] {
        for (Int16 s = 1; s <= model_.NStages; ++s) {
          if (s == 1 && model_.LRVPLastStage == 1) continue;
          const DesignModel& m = model_;
          EjectorDimensionsInput in;
          in.StageNo = s;
          in.Size = m.StageRes(s, kStageSize);
          in.Dt = m.StageRes(s, kStageThroat);
          in.Dm = m.StageRes(s, kStageModelThroat);
          in.SuctionSize = m.StageRes(s, kStageSuctionConn);
          in.DischargeSize = m.StageRes(s, kStageDischargeConn);
          in.MotiveSize = m.StageRes(s, kStageMotiveConn);
          EjectorDimensions(model_, in);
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
        CalcUtilities(model_, totalMotive_);
        return true;
      })) {
    return false;
  }

  // Stages and condensers beyond the tables keep their figures; what cannot
  // be built as shown is said once, in one message.
  notes_ = DesignNotes(model_);
  if (!notes_.empty()) messages_.Show(DesignNotesMessage(notes_));
  VaporPressureWarning(model_, messages_);
  return true;
}

}  // namespace

void CalcUtilities(DesignModel& model, const float& TotalMotive) {
  const bool metric = model.DesignWindow.OptionUnits == 1;
  double steamPrice = platform::LeadingNumber(model.DesignWindow.txtCost[0]);
  const double powerPrice = platform::LeadingNumber(model.DesignWindow.txtCost[1]);
  double waterPrice = platform::LeadingNumber(model.DesignWindow.txtCost[2]);

  if (metric) steamPrice = steamPrice / kLbPerKg;
  model.UtilSummary(kUtilSteam, kUtilCost) =
      F32(D(TotalMotive) * kHoursPerYear / 1000.0 * steamPrice);

  // A slot with nothing designed uses no water; one beyond the size limit
  // uses the water it was designed for.
  auto gpm = [&](int slot) { return CondNotDesigned(model, slot) ? 0.0f : model.CondRes(slot, kCondGPMUSE); };
  float water = F32(D(gpm(1)) + gpm(2) + gpm(3));
  if (model.LRVPLastStage == 1) water = F32(D(water) + model.LRVPRes(1, kLRVPResSealFlow));
  model.UtilSummary(kUtilWater, kUtilAmount) = water;
  if (metric) waterPrice = waterPrice / kGallonsPerM3 * 1000.0;
  model.UtilSummary(kUtilWater, kUtilCost) =
      F32(D(water) * 60.0 * kHoursPerYear / 1000.0 * waterPrice);

  const float kw = F32(platform::RoundHalfEven(D(model.LRVPRes(1, kLRVPResBHP)) * platform::kKWPerHP));
  model.UtilSummary(kUtilPower, kUtilAmount) = kw;
  model.UtilSummary(kUtilPower, kUtilCost) =
      F32(D(kw) * kHoursPerYear * powerPrice / kDriveEfficiency);

  model.UtilSummary(kUtilTotalRow, kUtilTotalCost) =
      F32(D(model.UtilSummary(kUtilWater, kUtilCost)) +
          model.UtilSummary(kUtilSteam, kUtilCost) + model.UtilSummary(kUtilPower, kUtilCost));
}

// The condensibles whose vapour pressures lie outside the data they come
// from, in one message.
void VaporPressureWarning(const DesignModel& model, platform::RunReporter& messages) {
  const bool english = model.DesignWindow.OptionUnits == 0;
  std::string text;
  int flags = 0;
  for (int i = 1; i <= 10; ++i) {
    const int f = model.CompVpFlag(i, 1) + model.CompVpFlag(i, 2) + model.CompVpFlag(i, 3);
    if (!(f > 0)) continue;

    std::string name;
    double tmin = 0, tmax = 0;  // deg C, or deg F for water
    bool fahrenheit = false;
    const Int16 record = platform::ToInt16(model.CompTable(i, kCompRecord));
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
    } else if (const int k = record <= 0 ? properties::UDVRowOfID(record) : 0) {
      name = properties::UDVName(k);
      tmin = properties::UDVData(k, properties::kUDVT1);
      tmax = properties::UDVData(k, properties::kUDVT3);
    }
    if (english && !fahrenheit) {
      tmin = platform::CtoF(tmin);
      tmax = platform::CtoF(tmax);
    } else if (!english && fahrenheit) {
      tmin = platform::FtoC(tmin);
      tmax = platform::FtoC(tmax);
    }
    text += " Warning: vapor pressure data for " + platform::Trim(name) +
            " beyond normal range of stored properties..." + " Temperature range= " +
            platform::Trim(platform::FormatFixed(F32(tmin), 8)) + " to " +
            platform::Trim(platform::FormatFixed(F32(tmax), 8)) + (english ? " deg.F" : " deg.C") +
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
    messages.Show(text);
  }
}

std::string StageName(Int16 NStages, Int16 Stage) {
  return Ordinal(NStages - Stage + 1) + " Stage (" + LetterOf(Stage) + ")";
}

std::string CondenserName(const DesignModel& model, Int16 Slot) {
  // The results window fills its condenser columns with the slots present,
  // slot 3 first.
  const Int16 present[4] = {0, model.CondPresent1, model.CondPresent2, model.CondPresent3};
  int column = 1;
  for (int s = 3; s > Slot; --s)
    if (present[s] > 0) ++column;
  return Ordinal(column) + " Condenser";
}

std::string StageFailureMessage(Int16 NStages, Int16 Stage) {
  return StageName(NStages, Stage) +
         " could not be designed: no motive steam ratio reaches the design efficiency at the "
         "pressures tried." +
         kCRLF +
         "The design was stopped. Review the number of stages and the operating conditions." +
         kCRLF;
}

std::string StageNoRoomMessage(Int16 NStages, Int16 Stage) {
  return StageName(NStages, Stage) +
         " could not be designed: the pressures fixed by the suction, the condensers and the "
         "discharge leave it no room for a compression ratio of " +
         platform::GeneralTextTrim(kMinStageRatio) + "." + kCRLF +
         "The design was stopped. Review the number of stages and the operating conditions." +
         kCRLF;
}

std::string BeyondSizeNote(const std::string& Subject, const std::string& Several) {
  return Subject + " design beyond size limits and may require multiple " + Several + ".";
}

std::string BelowSizeNote(const std::string& Subject, const std::string& ThroatClause,
                          bool ThroatBelow, bool MotiveZero) {
  // The results show such a design as size 1, or its steam as none: the
  // note says what that hides.
  std::string note = Subject + " design below the smallest size: ";
  if (ThroatBelow) note += ThroatClause;
  if (ThroatBelow && MotiveZero) note += ", and ";
  if (MotiveZero) note += "its motive steam shows as 0";
  return note + ".";
}

std::string EjectorSizeLimitNote(Int16 NStages, Int16 Stage) {
  return BeyondSizeNote(StageName(NStages, Stage) + " ejector", "ejectors");
}

std::string EjectorBelowSizeNote(Int16 NStages, Int16 Stage, bool ThroatBelow, bool MotiveZero) {
  return BelowSizeNote(StageName(NStages, Stage) + " ejector",
                       "it is shown as size 1, whose throat is larger than the design's", ThroatBelow,
                       MotiveZero);
}

std::string CondenserSizeLimitNote(const DesignModel& model, Int16 Slot) {
  return BeyondSizeNote(CondenserName(model, Slot), "condensers");
}

std::string NothingCondensingNote(const DesignModel& model, Int16 Slot) {
  return CondenserName(model, Slot) + " not designed: nothing condensing.";
}

std::vector<std::string> DesignNotes(const DesignModel& model) {
  std::vector<std::string> notes;
  for (Int16 s = model.NStages; s >= 1; --s) {
    if (s == 1 && model.LRVPLastStage == 1) continue;
    if (EjectorBeyondSizeTable(model.StageRes(s, kStageSize))) {
      notes.push_back(EjectorSizeLimitNote(model.NStages, s));
      continue;
    }
    const bool throat = model.StageRes(s, kStageThroat) < properties::EjectorSizeTable(1, 2);
    const bool motive =
        MotiveShowsAsZero(model.StageRes(s, kStageMotiveFlow), model.DesignWindow.OptionUnits == 1);
    if (throat || motive) notes.push_back(EjectorBelowSizeNote(model.NStages, s, throat, motive));
  }
  const Int16 present[4] = {0, model.CondPresent1, model.CondPresent2, model.CondPresent3};
  for (Int16 slot = 3; slot >= 1; --slot) {
    if (!(present[slot] > 0)) continue;
    if (model.CondDesignStatus(slot) == kCondSizeLimit)
      notes.push_back(CondenserSizeLimitNote(model, slot));
    else if (model.CondDesignStatus(slot) == kCondNothingCondenses)
      notes.push_back(NothingCondensingNote(model, slot));
  }
  return notes;
}

std::string DesignNotesMessage(const std::vector<std::string>& Notes) {
  std::string text;
  for (const std::string& note : Notes) text += note + kCRLF;
  return text + kSizeNotesAdvice;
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

DesignOutcome DesignSystem(DesignModel& model, platform::MessageSink& sink) {
  platform::RunReporter messages(sink);
  return DesignSystem(model, messages);
}

DesignOutcome DesignSystem(DesignModel& model, platform::RunReporter& messages) {
  DesignRun run(model, messages);
  DesignOutcome outcome;
  outcome.Completed = run.Run();
  if (!outcome.Completed) outcome.StopMessage = run.StopMessage();
  outcome.SteamLimit = properties::SteamLimitReported(model.SteamLookups);
  // A stage the steam data stopped did not fail on its own.
  outcome.FailedStage = outcome.SteamLimit ? Int16{0} : model.FailedStage;
  for (int slot = 1; slot <= 3; ++slot)
    outcome.SlotStatus[static_cast<std::size_t>(slot - 1)] = model.CondDesignStatus(slot);
  outcome.DroppedPrecondenser = run.DroppedPrecondenser();
  outcome.NStages = model.NStages;
  outcome.TotalMotive = run.TotalMotive();
  outcome.Notes = run.Notes();
  return outcome;
}

}  // namespace design
