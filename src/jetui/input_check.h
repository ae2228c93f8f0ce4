#pragma once
// The checks between the design input record and the design engine: the
// full check of a case before a design run (which also copies the case into
// the design data model and chooses the number of stages), the first-stage
// compression check, the range check of one main input when its box is left,
// and the vapor ID rule.
#include <optional>
#include <string>
#include <vector>

#include "design/design_prepare.h"
#include "jetui/jet_input.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "platform/run_reporter.h"

namespace jetui {

using platform::Int16;

// Checks the case and prepares the design run from
// its numbers (design::PrepareDesign): the operating conditions, options,
// load table, condenser and pump parameters of the design data model
// `model`, cleared results, and the number of stages. The model is not
// touched when the case is refused.
// Every numeric box is checked as a whole number text; range failures and
// refused boxes are listed in one message box. The main inputs, the loads
// and the condenser design boxes are read from the column of the selected
// units (MainInputValue and the pair readers of jet_input.h), converted to
// standard units; a range line names its range in both units. Returns 1 when the design must
// not run, else 0. Empty condenser design boxes receive "0", and an empty
// twin of one the twin leaving the box with 0 gives it. Its messages go to
// sink.
Int16 CheckInput(JetInputRecord& rec, design::DesignModel& model, platform::MessageSink& sink);

// A box of the design input window, by its row of the record: main input
// 0..7 (standard column), cost 0..2, vapor ID, condensible load,
// non-condensible load and molecular weight rows 0..9, condenser design
// box 0..3.
enum class InputBoxKind { Main, Cost, CID, Cpph, NCpph, NCMW, Design };
struct InputBox {
  InputBoxKind kind = InputBoxKind::Main;
  int index = 0;
  bool operator==(const InputBox&) const = default;
};
// CheckInput, also saying which box its message names first: where the
// user goes to mend a refused case. Err is CheckInput's answer; box is none
// when the case passed. The messages go to those of the command that
// checks (a message the command has shown once is not shown again).
// Refusal is the message the case was refused with (empty when it passed,
// or when it showed none); refused, every box a line of it names as holding
// no number or one out of its range (a case refused for want of a
// non-condensible load, or for its first stage's compression, names none).
struct InputCheckResult {
  Int16 Err = 0;
  std::optional<InputBox> box;
  std::string Refusal;
  std::vector<InputBox> refused;
};
InputCheckResult CheckInputNamingBox(JetInputRecord& rec, design::DesignModel& model,
                                     platform::RunReporter& messages);

// The first-stage compression check belongs to the design preparation.
using design::CheckRc;

// The range check of main input Index (0..7), as typed into the column of
// the selected units, made when a main input box is left. Mode 0 shows the message of a failed test,
// any other Mode shows none. Returns 1 when the value fails, else 0. Rows 5
// and 7 test against the condenser type of the record's condenser option.
// Rows 6 and 7, which the quotation request prints as typed, are held to
// what it shows whole, as in the full check: a given maximum water outlet
// temperature at most 212 degF (empty, or 0 down to absolute zero in the
// units typed in, gives none), and the fouling factor of a case without
// shell-and-tube condensers (which the design does not use) from 0 to 0.1
// hr-ft2-F/Btu. The refusals of both rows name their range in both units
// and what gives none, the same range the full check names; with
// shell-and-tube condensers the fouling factor is held to the design's 0.001
// to 0.1 here as well.
// Row 4, the motive temperature, is compared with saturation at the motive
// pressure unless it asks for dry saturated steam: 0, in either column. (The
// full check designs a temperature below saturation as saturated steam,
// with a note naming it in the case's units.)
// Messages go to sink.
// A box that holds no number as a whole (a comma, letters) is refused with
// the line the full check names it by.
Int16 ChkTxtInput(const JetInputRecord& rec, int Index, int Mode, platform::MessageSink& sink);
// The line of ChkTxtInput's refusal of main input Index; nothing when the
// value passes, and an empty line for a motive temperature refused because
// its pressure lies beyond the steam data, which the steam table's own
// message (shown through sink, as the cooling water's compression check
// is) explains.
std::optional<std::string> ChkTxtInputLine(const JetInputRecord& rec, int Index, platform::MessageSink& sink);

// The design's CondenserType (1 shell-and-tube, 2 direct contact, 0 none)
// and VerticalCondenser (1 when the shell-and-tube unit is vertical) of a
// condenser type option (0 horizontal, 1 vertical shell-and-tube, 2 direct
// contact, 3 none).
struct CondenserChoice {
  Int16 CondenserType = 1;
  Int16 VerticalCondenser = 0;
};
CondenserChoice CondenserChoiceOf(Int16 OptionCondenserType);

// The vapor ID rule: an ID box is accepted when it is empty, 0 (no vapor),
// a whole number from 1 to PsatCount (a built-in vapor) or the ID of a
// user-defined vapor (UDVRowOfID) whose data pass the vapor editor's checks
// (UDVRowFault); the message lists those IDs, or names the user-defined
// vapor and what its data have. A text that is not a number is left to the
// numeric check. Returns the message naming the row (0..9) when refused.
std::optional<std::string> VaporIDProblem(const std::string& text, int row);
// The range rule of the load tables: a load (condensible or
// non-condensible, of the selected units' column) from 0 to 1,000,000 lb/h (453,597 kg/h),
// a finite number; a non-condensible load that is not 0 but below 0.001 lb/h
// (a metric 0.00046 kg/h is above it) only beside a row whose load reaches
// it (with a molecular weight above 0); a molecular weight of a
// non-condensible, when its box is not empty, from 2 to 1,000. Returns the
// message naming the row (0..9) when the box breaks it; a box that is not a
// number is left to the numeric check.
enum class LoadField { Condensible, Gas, GasMW };
std::optional<std::string> LoadRangeProblem(const JetInputRecord& rec, LoadField field, int row);
// Whether a load or molecular weight box breaks the range rule: 1 when it
// does, else 0 (no message: the window marks the box and shows
// LoadRangeProblem's).
Int16 ChkLoadBox(const JetInputRecord& rec, LoadField field, int row);
// Leaving vapor ID box `row`: false (the focus goes back) when the text is
// not a number or not an ID the rule accepts; a refused ID shows its message
// through sink.
bool txtCID_LostFocus(const JetInputRecord& rec, int row, platform::MessageSink& sink);

// The range of the condenser design boxes, which the data sheet
// and the quotation request print whole (with the hydro test pressure, 1.5
// times the design pressure): a design pressure from 0 to 3000 psig (0 to
// 206.84 bar(g)), a design temperature of 0 (not given) or from 32 to 1500
// degF (above 0 to 815.5 degC); the temperature's range line says that 0
// (or an empty box) is not given. Returns the range line naming box Index (0..3)
// when `text`, a box of the standard or (metric) the metric column, holds a
// number outside it; nothing for an empty box or a text that is not a
// number (the numeric check refuses that one).
std::optional<std::string> DesignRangeProblem(const std::string& text, int Index, bool metric);
// Leaving condenser design box Index of the standard or (metric) the metric
// column: false (the focus goes back) when its text is not a number, or a
// number outside the box's range, whose line is shown through sink;
// otherwise its twin follows (txtDesign_LostFocus, txtDesignA_LostFocus).
bool DesignBoxLostFocus(JetInputRecord& rec, int Index, bool metric, platform::MessageSink& sink);

// The price in cost box `index` (0 steam, 1 electricity, 2 water) must be
// a number from 0 to kMaxCost: a negative price gives a negative annual
// cost, a huge one a figure no sheet can print. Returns the message naming
// the box when a numeric text is negative, not finite or above the limit;
// nothing for an empty box or a text that is not a number (the numeric
// check refuses that one).
// What the input check says once after a design file that selected no
// condenser type was read (the first type was taken).
std::string CondenserTypeDefaultedMessage();

inline constexpr double kMaxCost = 1000000.0;
std::optional<std::string> CostProblem(const std::string& text, int index);

}  // namespace jetui
