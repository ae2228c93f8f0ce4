#pragma once
// Staging: the ejector stages of a design from its suction to its discharge,
// one to four of them, with the interstage pressures searched for the least
// total motive steam, and the liquid ring vacuum pump as the last stage.
//
// Stages count from the discharge end (1 is the last stage, "C" or the
// pump). Every routine works on the design model it is given: it reads the
// case's inputs there, writes its stages' rows of StageRes and StageComp and
// the pressures of the intercondenser slots it passes (CondRes columns 1 and
// 2), restores its load vector from StageComp before every trial, and keeps
// nothing between calls. The pump's progress texts and the staging's
// messages go to the run's messages it is given.
//
// Motive margins: the last stage x 1.05 with a floor of 57.75 lb/h (55 x
// 1.05), stage 2 x 1.04, stages 3 and 4 x 1.07.
//
// Units: pressures mmHgA (the pump's discharge psig), temperatures deg F,
// flows lb/h.
#include <functional>

#include "design/design_model.h"
#include "platform/numbers.h"
#include "platform/run_reporter.h"

namespace design {

using platform::Int16;

// Outcome of a staging routine (the Status of its result).
enum StagingStatus : Int16 {
  kStagingDone = 0,
  // The liquid ring pump design failed; LRVPError is 1.
  kStagingPumpFailed = 1,
  // An ejector stage could not be sized (no motive ratio reaches the design
  // efficiency at any pressure tried); FailedStage names it. No design of
  // it was stored.
  kStagingStageFailed = 2,
  // An interstage search did not settle within its number of trials. The
  // best design found is stored, but it is not the settled optimum.
  kStagingSearchLimit = 3,
  // The pressures the condensers fix (the suction, an intercondenser's
  // pressure or floor, the discharge) leave FailedStage no room for a
  // compression ratio of kMinStageRatio. Nothing of it was stored.
  kStagingNoRoom = 4,
};

// The least compression ratio (discharge over suction pressure) of every
// stage of a three- or four-stage design: the interstage searches keep their
// trials within it, so that no stage is left with next to nothing to do
// while another does all the compression. Two-stage designs have no such
// bound (a huge condensible load ahead of the first condenser keeps the
// first stage's ratio small there).
inline constexpr float kMinStageRatio = 1.5f;

// Bounds of the searches. Every search ends within its bound; a bound that
// is reached ends the routine with kStagingSearchLimit (interstage walks) or
// the pump failure (pump searches).
inline constexpr int kMaxTwoStageTrials = 200;    // ejector interstage walk
inline constexpr int kMaxThreeStageTrials = 400;  // first interstage search
inline constexpr int kMaxFourStageTrials = 2000;  // pressure between stages 4 and 3
inline constexpr int kPumpBisectionTrials = 50;   // then the pump search climbs
inline constexpr int kMaxPumpSearchTrials = 1000;  // bisection and climb together
inline constexpr int kAltPumpTrials = 20;          // alternative pump, then one at its top

// The best total of a search before its first trial (9 x 10^9 as a 32-bit
// float), so that the first trial is always better.
inline constexpr float kNoDesignYet = 8999999488.0f;

// ---------------------------------------------------------------------------
// The staging routines

// What a staging routine reports.
struct StagingResult {
  // How it ended (a StagingStatus). With kStagingStageFailed the model's
  // FailedStage names the stage that could not be sized.
  Int16 Status = kStagingDone;
  // The motive steam of the stages it designed, lb/h (the single stage's
  // Motive, the others' TotalMotive). A search that stored no design leaves
  // kNoDesignYet.
  float TotalMotive = 0;
  // The load vector as the routine left it, lb/h: the stage-1 inlet loads
  // of its last trial (the loads given when it stopped before a trial).
  LoadVector Loads;
};

// One stage from SuctionP to DischargeP for the loads Loads entering at
// SuctionT: an ejector, or the liquid ring pump alone (LRVPLastStage 1, with
// the selection's status in LRVPError: 1 no pump, 2 over capacity turned
// into 1). TotalMotive: the stage's motive steam (0 for the pump). A pump
// stage records its suction temperature in StageRes(1, kStageSuctionTemp).
StagingResult DesignSingleStage(DesignModel& model, platform::RunReporter& messages,
                                const float& SuctionP, const float& DischargeP,
                                const float& SuctionT, const LoadVector& Loads);

// Stages 2 and 1 for the equivalent load Load2 and the loads Loads entering
// stage 2 at P2 and T2, discharging at Pdis, with condenser slot 2 between
// them when CondPresent2 is set. An ejector stage 1: the interstage
// pressure is walked in steps of 10 mmHg from the geometric mean of P2 and
// Pdis (with slot 2 at least the saturation pressure at CondTemp2 + 15) and
// the trial of least total motive steam is stored. A pump stage 1: the
// interstage pressure is bisected until the selected pump is just big
// enough (over-size ratio DesignMargin x 0.99 .. x 1.15), and a series-2
// pump may replace a series-1 pump when stage 2 then needs less motive.
// TotalMotive: stages 2 and 1 of the stored design (stage 2 only with a
// pump).
// MinRatio above 0 (three- and four-stage designs give kMinStageRatio):
// every interstage pressure tried keeps both stages at that compression
// ratio or more, the walk ending at a bound it reaches; a pump search that
// settles below it takes the bound. kStagingNoRoom when stage 2 or stage 1
// cannot have that ratio at any interstage pressure.
StagingResult DesignTwoStages(DesignModel& model, platform::RunReporter& messages,
                              const float& Load2, const float& P2, const float& Pdis,
                              const float& T2, const LoadVector& Loads, float MinRatio = 0);

// What FindLRVPInterstagePressure needs: the pump and the two-stage duty.
struct FindLRVPInterstagePressureInput {
  Int16 Pump = 0;           // catalogue number of the pump
  float Pi = 0;             // upper end of the bisection, mmHgA
  float Load2 = 0;          // equivalent load of stage 2, lb/h
  float P2 = 0;             // stage-2 suction pressure, mmHgA
  float DischargePsig = 0;  // the pump's discharge pressure, psig
  float T2 = 0;             // stage-2 suction temperature, deg F
};

// What FindLRVPInterstagePressure reports.
struct FindLRVPInterstagePressureResult {
  // That of the last pump evaluation (a SelectLRVP status, 0: found).
  Int16 Status = 0;
  float Pi = 0;       // the last pressure tried, mmHgA
  float Motive2 = 0;  // the stage-2 motive steam at that pressure, lb/h
  LoadVector Loads;   // the stage-1 inlet loads at that pressure, lb/h
};

// The interstage pressure at which the pump In.Pump is just big enough, by
// bisection between its lowest suction pressure (or 1.2 x P2, the larger)
// and the upper end In.Pi. After kAltPumpTrials evaluations one more is made
// at the upper end, and the routine then returns whatever that gives.
// LRVPRes holds the selection of the last evaluation.
FindLRVPInterstagePressureResult FindLRVPInterstagePressure(
    DesignModel& model, platform::RunReporter& messages,
    const FindLRVPInterstagePressureInput& In);

// Stage 3, condenser slot 3 (when CondPresent3 is set) and stages 2 and 1:
// the first interstage pressure is searched from ThreeStageStartPressure in
// steps of 16 mmHg (4 below 15 mmHg), then in halved steps; a step that
// would go below the saturation pressure 6 deg F above the slot-3
// cooling-water outlet tries that pressure instead. One final trial at the
// best pressure stores the consistent design of all three stages. Slot 3's
// pressure is searched here; only a four-stage design fixes it
// (MinInterstagePressure). Every stage keeps a compression ratio of
// kMinStageRatio: the search stays between 1.5 x SuctionP (or the minimum
// above, the higher) and the highest pressure that leaves stages 2 and 1
// theirs, and kStagingNoRoom names the stage that cannot have it.
// TotalMotive: the three stages of the stored design.
StagingResult DesignThreeStage(DesignModel& model, platform::RunReporter& messages,
                               const float& SuctionP, const float& DischargeP,
                               const float& SuctionT, const LoadVector& Loads);

// Stages 4 and 3 in series compressing to IntercondenserP, condenser slot 3
// and stages 2 and 1. The driver gives MinInterstagePressure as
// IntercondenserP: the saturation pressure of water 15 deg F above CondTemp3,
// which the preparation sets for four stages (0 for any other count). The
// pressure between stages 4 and 3 is searched in steps of 1 and 0.5 mmHg
// from the geometric mean of SuctionP and IntercondenserP, between
// 1.5 x SuctionP and IntercondenserP / 1.5 so that both stages keep a
// compression ratio of kMinStageRatio (kStagingNoRoom, naming stage 3, when
// IntercondenserP is below 2.25 x SuctionP); the search always ends with a
// trial at the best pressure, whose loads go on to slot 3 and the last two
// stages, designed with the same least ratio. TotalMotive: the four stages.
StagingResult DesignFourStage(DesignModel& model, platform::RunReporter& messages,
                              const float& SuctionP, const float& DischargeP,
                              const float& SuctionT, const float& IntercondenserP,
                              const LoadVector& Loads);

// ---------------------------------------------------------------------------
// Pieces of the staging, exposed for their own tests

// The motive steam (lb/h) of an ejector last stage with the ratio ML and the
// equivalent load Load: ML x Load x 1.05, and 57.75 (55 x 1.05) when that
// is below 55.
float LastStageMotive(const float& ML, const float& Load);

// The starting interstage pressure of the ejector walk of the two-stage
// design: the geometric mean of P2 and Pdis to the nearest mmHg; with
// condenser slot 2 at least the saturation pressure at CondTemp2 + 15 deg F,
// rounded the same way.
float TwoStageStartPressure(DesignModel& model, const float& P2, const float& Pdis,
                            platform::RunReporter& messages);

// The starting pressure of the three-stage search: (DischargeP / SuctionP)
// ^ 0.333 x SuctionP, raised to the minimum when condenser slot 3 is present
// and the start is not above it, to the nearest mmHg. Pmin: the saturation
// pressure 6 deg F above the slot-3 cooling-water outlet, raised with slot 3
// to the pressure whose 95 % is the saturation pressure at CondTemp3 (the
// slot's outlet never below it); 0 when the steam table has neither.
struct ThreeStageStartPressureResult {
  float Pi = 0;    // the starting pressure, mmHgA
  float Pmin = 0;  // mmHgA
};
ThreeStageStartPressureResult ThreeStageStartPressure(DesignModel& model, const float& SuctionP,
                                                      const float& DischargeP,
                                                      platform::RunReporter& messages);

// The starting interstage pressure of a pump last stage: the geometric mean
// of P2 and Pdis, never below the minimum Psat(CondInput(2, kCondInWaterOut) + 6) (the
// saturation pressure 6 deg F above the slot-2 cooling-water outlet, when
// the steam table has it) nor below the slot-2 floor (its outlet at the
// saturation pressure of CondTemp2), to the nearest whole mmHg; when that
// lies below the minimum, the minimum rounded up. Given: an
// interstage pressure the user chose (0 when none); one below the minimum
// is refused with two messages and the program's own choice is
// taken. Returns the pressure, mmHgA.
float LRVPStartPressure(DesignModel& model, platform::RunReporter& messages, const float& P2,
                        const float& Pdis, const float& Given);

// The message that refuses a given interstage pressure below the minimum. It
// states the rule the check applies: the saturation pressure 6 deg F above
// the intercondenser's water outlet.
inline constexpr const char* kInterstageTooLowMessage =
    "Spec d interstage B-C too low (min= Psat(C2 water outlet +6deg)).  This is to avoid "
    "cavitation problems.";
inline constexpr const char* kInterstageContinueMessage =
    "Continuing and will calculate interstage pressure...";

// ---------------------------------------------------------------------------
// The search rules, apart from the stage calculations they steer

enum class TrialOutcome {
  Done,    // the trial gave a design with the total below
  Failed,  // the trial gave no design (a stage could not be sized)
  Abort,   // the whole search must end now (the pump design failed)
};
struct TrialResult {
  TrialOutcome outcome = TrialOutcome::Done;
  float total = 0;  // total motive steam of the trial, lb/h
};
// Runs the trial at the interstage pressure Pt.
using RunTrial = std::function<TrialResult(float Pt)>;
// Stores the trial run last as the design.
using StoreTrial = std::function<void()>;

struct SearchResult {
  Int16 status = kStagingDone;  // kStagingDone, kStagingSearchLimit, or
                                // kStagingPumpFailed after an Abort
  bool stored = false;          // at least one trial was stored
  float best = 0;               // pressure of the stored trial
  int trials = 0;
};

// The walk of the two-stage ejector design: from Pi in steps of +10 while
// each trial is better, the direction reversed once (from Pi - 10), ending
// when a trial changes the best total by less than 3 %, when a worse trial
// follows a better one, after the reversed walk's first worse trial, when no
// positive pressure is left, or after kMaxTwoStageTrials. No trial lies below
// Pmin (the floor ahead of an intercondenser) nor above Pmax (0: no upper
// bound): a step that would pass a bound tries the bound itself, and the
// walk ends there. A start outside the bounds starts at the nearer one.
SearchResult WalkTwoStageInterstage(float Pi, const RunTrial& run, const StoreTrial& store,
                                    float Pmin = 0, float Pmax = 0);

// The search of the three-stage design from Pi (step 16 from 15 mmHg up,
// else 4) with the minimum Pmin (0 for none), ending with a trial at the
// best pressure that is always stored. No trial lies below Pmin: a trial
// that would, the first one included, is made at Pmin and the walk goes on
// in steps of +1. No trial lies above Pmax either (0: no upper bound): a
// step past it is made at Pmax, and a step past it from Pmax ends the search
// with the final trial at the best pressure.
SearchResult SearchFirstInterstage(float Pi, float Pmin, const RunTrial& run,
                                   const StoreTrial& store, float Pmax = 0);

// The search of the four-stage design from Pi in steps of 1, then 0.5,
// ending with a trial at the best pressure that is always stored. No trial
// lies below Pmin nor above Pmax (0: no bound): a step that would pass a
// bound is made at the bound, and a search that would go on past it ends
// there (with the final trial at the best pressure).
SearchResult SearchFourStageInterstage(float Pi, const RunTrial& run, const StoreTrial& store,
                                       float Pmin = 0, float Pmax = 0);

// One evaluation of the pump at a trial pressure: the selection's status
// and the pump's over-size ratio LRVPRes(1, kLRVPResOverSize).
struct PumpTrialResult {
  Int16 status = 0;
  float ratio = 0;
};
using RunPumpTrial = std::function<PumpTrialResult(float Pt)>;

// The pump search of the two-stage design for one pump: bisection between
// the floor C and the upper end Pt (the current pressure) until the
// over-size ratio lies in DM x 0.99 .. DM x 1.15 (0.2 mmHg apart, or after
// kPumpBisectionTrials trials, any pressure where the pump evaluates), with
// B never below Fl; after the bisection trials the pressure climbs 1 mmHg
// per trial until the pump evaluates. First: the
// result of the trial already run at Pt, accepted without searching when
// its ratio lies in the band (pass nullptr on a later search). Settled is
// false when the climb reaches Pdis or kMaxPumpSearchTrials without an
// evaluation that succeeds; Pt is the accepted pressure (the last tried, or
// the one given when First is accepted).
struct PumpSearchResult {
  bool Settled = false;
  float Pt = 0;  // mmHgA
};
PumpSearchResult SearchPumpInterstage(float Pt, float C, float Fl, float DM, float Pdis,
                                      const PumpTrialResult* First, const RunPumpTrial& run);

}  // namespace design
