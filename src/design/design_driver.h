#pragma once
// The design run: from the case the input check has loaded into the design
// data model to a complete vacuum system. The precondenser decision, the
// stages, the load entering and leaving every condenser slot with its heat
// load, the connections, velocities, efficiencies and outline dimensions of
// the stages, the condensers from slot 3 down to slot 1, the utilities and
// their annual cost, the notes on stages and condensers beyond the size
// tables, and the warning about vapour pressures outside their data.
// Progress texts and messages go through the message sink; the run returns
// its outcome, and the caller shows the results after it.
#include <array>
#include <string>
#include <vector>

#include "design/design_model.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/run_reporter.h"

namespace design {

using platform::Int16;

// How a design run ended.
struct DesignOutcome {
  // The run completed: its results may be shown and printed.
  bool Completed = false;
  // The run met a steam state beyond the steam data and stopped on it; the
  // steam table's message, shown once, is the run's last.
  bool SteamLimit = false;
  // The stage that could not be designed, else 0.
  Int16 FailedStage = 0;
  // How the design of condenser slots 1, 2 and 3 (elements 0, 1, 2) ended:
  // kCondDesigned and the other codes of condenser_design.h.
  std::array<Int16, 3> SlotStatus{};
  // The precondenser slot (2 or 3) the run dropped because nothing condenses
  // in it, else 0; the model's presence flag of that slot is then 0.
  Int16 DroppedPrecondenser = 0;
  // What the results window shows: the number of stages and the total
  // motive steam, lb/h.
  Int16 NStages = 0;
  float TotalMotive = 0;
  // The notes of a completed run, one line each (DesignNotes): the run
  // showed them in one message box.
  std::vector<std::string> Notes;
  // After a run that stopped: the message it stopped with (its own, or the
  // steam table's of the look-up it stopped on).
  std::string StopMessage;
};

// Runs the design of the case the input check has just prepared in model
// (the input check must have succeeded in the same command) and returns
// how it ended (Completed: the results may be shown and printed). Its
// messages, questions and progress texts go to sink. A failed pump design
// leaves the model's LRVPError at 1. The run stops, with its message,
// when a steam state lies beyond the steam data (the motive steam is looked
// up first of all), the liquid ring pump design failed, a stage could not be
// designed or its search did not settle, or a step gave a result that is not
// a number;
// the results are then not to be shown. The run is one command: a message
// raised inside its loops is shown once per run. Every value the run reads
// or writes is model's.
DesignOutcome DesignSystem(DesignModel& model, platform::MessageSink& sink);
// The same inside a command that reports through messages: a message the
// command has already shown once is not shown again.
DesignOutcome DesignSystem(DesignModel& model, platform::RunReporter& messages);

// Steps of the run that stand on their own:
//
// The utilities of the design in model with TotalMotive lb/h of motive
// steam into its UtilSummary: steam, cooling water (the GPMUSE of every
// condenser slot but one with nothing designed, CondNotDesigned, and the
// pump's seal water) and pump power (kW of the pump's brake
// horsepower, a whole number, halves to even), each with its annual cost for
// 8000 hours at the prices of DesignWindow.txtCost (metric: steam per
// 1000 kg, water per cubic metre), the power cost through a drive
// efficiency of 0.9.
void CalcUtilities(DesignModel& model, const float& TotalMotive);
// One message naming the condensibles (rows 1 to 10 of model's CompVpFlag)
// whose vapour pressures at the condensing temperatures lie outside their
// data, with each one's data range; water's is the steam table's saturation
// range. Nothing is shown when no flag is set.
void VaporPressureWarning(const DesignModel& model, platform::RunReporter& messages);

// ---------------------------------------------------------------------------
// Texts of the run

inline constexpr const char* kNothingCondensesAdvice =
    "The precondenser doesn't reduce the load since nothing condenses.... continuing without a "
    "precondenser...\r\nSuggest you check the cooling water temperature or eliminate the "
    "precondenser.  \r\n";
inline constexpr const char* kSmallBenefitAdvice =
    "The precondenser reduces the condensible vapor equivalent load by less than 50%.\r\n"
    "Suggest you review a design without the precondenser.\r\n";
inline constexpr const char* kConsiderPrecondenserAdvice =
    "You may wish to consider a precondenser which will lower vacuum system utility "
    "requirements.\r\n  Select the precondenser option from the main input menu.\r\n";
inline constexpr const char* kLRVPFailureMessage =
    "Error encountered in liquid ring vacuum pump design.\r\nThe conditions may be beyond the "
    "capacity of a vacuum pump.\r\nSuggestions:\r\n-If cooling water is hot, try cold water "
    "(~50F) to prove if conditions are beyond the limits of the vacuum pump.\r\n-Disable the "
    "vacuum pump option and run as ejector(s) only.\r\n";

// The names of the components as the results window captions their
// columns. Stage Stage of a design of NStages stages: "1st Stage" for the
// suction stage (NStages) to "4th Stage", with the stage letter: "1st Stage
// (AA)" for stage 4 of a four-stage design. Condenser slot Slot: its place
// among the slots the design holds, counted from slot 3 ("1st Condenser"
// for slot 2 of a two-stage design without a precondenser).
std::string StageName(Int16 NStages, Int16 Stage);
std::string CondenserName(const DesignModel& model, Int16 Slot);

// The message of a stage that could not be designed (named as above), of a
// search that did not settle, and of a step whose result is not a number.
std::string StageFailureMessage(Int16 NStages, Int16 Stage);
// The message of a stage that the fixed pressures leave no room for the
// least compression ratio of three- and four-stage designs (staging.h).
std::string StageNoRoomMessage(Int16 NStages, Int16 Stage);
std::string SearchLimitMessage(Int16 NStages);
std::string StepFaultMessage(const std::string& Step);

// The notes of a designed system, one line per component in the order of
// the results window (the stages from the suction, then the condensers):
// an ejector stage beyond the largest size of the size table
// (EjectorBeyondSizeTable) or below its smallest (EjectorBelowSizeTable, its
// motive steam judged in the units of the design's DesignWindow), a
// condenser beyond its largest size (kCondSizeLimit), a condenser slot with
// nothing to condense (kCondNothingCondenses; the run says so here, in
// place of the condensing routines' own message). The design keeps its
// figures; the notes say what cannot be built as shown.
std::vector<std::string> DesignNotes(const DesignModel& model);
// The wording of a design outside the ejector size table, the same for an
// ejector stage and a thermo-compressor. Subject names the design ("1st
// Stage (A) ejector", "Thermo compressor"). Beyond the largest size:
// "<Subject> design beyond size limits and may require multiple
// <Several>." Below the smallest: "<Subject> design below the smallest
// size: " and what the results hide: ThroatClause where its throat is
// below that of size 1, "its motive steam shows as 0" where it shows so on
// a page in the case's units (MotiveShowsAsZero), both where both hold,
// joined by ", and ".
std::string BeyondSizeNote(const std::string& Subject, const std::string& Several);
std::string BelowSizeNote(const std::string& Subject, const std::string& ThroatClause,
                          bool ThroatBelow, bool MotiveZero);
std::string EjectorSizeLimitNote(Int16 NStages, Int16 Stage);
std::string EjectorBelowSizeNote(Int16 NStages, Int16 Stage, bool ThroatBelow, bool MotiveZero);
std::string CondenserSizeLimitNote(const DesignModel& model, Int16 Slot);
std::string NothingCondensingNote(const DesignModel& model, Int16 Slot);
// The one message box of a run's notes: the notes, a line each, and the
// advice to have the design evaluated.
std::string DesignNotesMessage(const std::vector<std::string>& Notes);
inline constexpr const char* kSizeNotesAdvice =
    "Suggest design requirements be forwarded to Oxbrin Corporation for evaluation.";

}  // namespace design
