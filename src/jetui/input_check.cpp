#include "jetui/input_check.h"

#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

#include "design/design_model.h"
#include "design/design_prepare.h"
#include "design/motive_steam_range.h"
#include "platform/conversion_constants.h"
#include "platform/formatting.h"
#include "platform/message_sink.h"
#include "platform/run_reporter.h"
#include "platform/numbers.h"
#include "properties/steam_states.h"
#include "properties/steam_table.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "properties/water_pipe.h"
#include "platform/common_routines.h"

namespace jetui {

namespace {

constexpr const char* kBreak = "\r\n";

// The value of a numeric box: the number at the start of its text (0 when
// there is none), in single precision.
float BoxValue(const std::string& text) { return platform::F32(platform::LeadingNumber(text)); }

// Whether a box holds a number as a whole: an empty box counts as 0, a comma
// or anything after the number refuses it.
bool IsNumericBox(const std::string& text) {
  std::string copy = text;
  return platform::CheckNumeric(copy).ErrFlag != 1;
}

// A box text (a vapor ID, a price) as a message shows it: a long one is cut
// with "..." so that the message box does not clip it mid-line.
constexpr std::size_t kShownTextLength = 20;
std::string ShownText(const std::string& text) {
  std::string shown = platform::Trim(text);
  if (shown.size() > kShownTextLength) shown = shown.substr(0, kShownTextLength - 3) + "...";
  return shown;
}

std::string RowText(int row) { return "row " + std::to_string(row + 1); }

std::string NotANumber(std::string_view field, const std::string& text) {
  return std::string(field) + ": \"" + text + "\" is not a valid number.";
}

// A standard bound as a range names it; one below 1 keeps its "0" before the
// point, as its metric twin does.
std::string BoundText(double v) {
  const std::string text = platform::GeneralTextTrim(v);
  const std::size_t point = text.find('.');
  return point == (text.starts_with('-') ? 1u : 0u) ? text.substr(0, point) + "0" + text.substr(point) : text;
}

// The figures of a range in both units: the bounds the check takes
// (standard units) and, beside them, the metric ones to `decimals` places,
// rounded inward so that each one named passes when typed.
std::string RangeFigures(double lo, double hi, std::string_view unit, double (*to_metric)(double), int decimals,
                         std::string_view metric_unit) {
  return BoundText(lo) + " - " + BoundText(hi) + " " + std::string(unit) + ", " +
         platform::InwardBoundText(to_metric(lo), true, decimals) + " - " +
         platform::InwardBoundText(to_metric(hi), false, decimals) + " " + std::string(metric_unit);
}

// The range line of a box in both units.
std::string RangeLine(std::string_view what, double lo, double hi, std::string_view unit,
                      double (*to_metric)(double), int decimals, std::string_view metric_unit) {
  return std::string(what) + " outside the range: (" + RangeFigures(lo, hi, unit, to_metric, decimals, metric_unit) +
         ")";
}

// A refusal whose own words name no figure, followed by its range in
// brackets.
std::string WithRange(std::string_view message, const std::string& range) {
  const bool word_end = !message.empty() && std::isalnum(static_cast<unsigned char>(message.back()));
  return std::string(message) + (word_end ? ": (" : " (") + range + ")";
}

// The range messages of the main inputs, shared by the full check and the
// check on leaving a box. The discharge pressure line names the whole
// millimetres of the range the check takes (759.9 to 900.1 mmHgA).
std::string SuctionPressureMsg() {
  return RangeLine("Suction pressure", 1, 500, "mmHga", platform::MmHgToKPa, 3, "KpaA");
}
std::string SuctionTempMsg() {
  return RangeLine("Suction temperature", 35, 500, "degF", platform::FtoC, 1, "degC");
}
std::string DischargeMsg() {
  return RangeLine("Discharge pressure", 760, 900, "mmHga", platform::MmHgToKPa, 2, "KpaA");
}
std::string MotivePressureMsg() {
  return RangeLine("Motive pressure", 50, 250, "psig", platform::PsigToBarg, 2, "bar(g)");
}
std::string CoolingWaterMsg() {
  return RangeLine("Cooling Water Temperature", 35, 125, "degF", platform::FtoC, 1, "degC");
}
constexpr const char* kFoulingMsg = "Overall fouling factor outside the range";

// Loads and molecular weights the design can take.
constexpr float kMaxLoadLbPerHour = 1000000.0f;  // 453,597 kg/h at 2.2046 lb/kg
// The design counts a component of 0.0001 lb/h or less in a stage as a
// trace and leaves it out, so a case whose gas is all that small leaves later
// stages without any load to design for. Beside a larger gas load such a
// row is a trace of the design like any other.
constexpr float kMinGasLoadLbPerHour = 0.001f;  // 0.00046 kg/h is the metric load above it
constexpr float kMinMolWeight = 2.0f;
constexpr float kMaxMolWeight = 1000.0f;

bool SuctionPressureOk(float v) { return v >= 1.0f && v <= 500.0f; }
bool SuctionTempOk(float v) { return v >= 35.0f && v <= 500.0f; }
bool DischargeOk(float v) { return v >= 759.9f && v <= 900.1f; }
constexpr float kMinMotivePsig = 50.0f, kMaxMotivePsig = 250.0f;
bool MotivePressureOk(float v) { return v >= kMinMotivePsig && v <= kMaxMotivePsig; }
bool CoolingWaterOk(float v) { return v >= 35.0f && v <= 125.0f; }
// 0 (or below, in the units it is typed in) means that no maximum outlet
// temperature is given.
bool OutletGiven(const PairValue& outlet) { return outlet.typed > 0.0f; }
bool OutletOk(const PairValue& outlet, float tw) {
  return !OutletGiven(outlet) || outlet.value >= platform::F32(tw + 15.0f);
}
// The quotation request prints the maximum outlet temperature as typed, in
// both columns, so it is held to what a temperature can be: a given one is
// the temperature of water leaving a condenser, at most 212 degF (100 degC),
// where water boils at the atmosphere's pressure (the design's outlets lie
// well below it); one that marks none given is a temperature all the same,
// not below absolute zero, -459.67 degF (-273.15 degC).
constexpr float kAbsoluteZeroDegF = -459.67f;
constexpr float kMaxOutletDegF = 212.0f;
bool OutletInRange(const PairValue& outlet) {
  return outlet.value >= kAbsoluteZeroDegF && outlet.value <= kMaxOutletDegF;
}
// The words of the two outlet refusals: the full check's, for any value
// outside the range, and the check on leaving the box's, for a given one
// too close to the inlet temperature. Both are followed by OutletRange.
constexpr const char* kOutletMsg = "Cooling Water Outlet Temperature is outside allowed range";
constexpr const char* kOutletAboveInletMsg =
    "Cooling Water Outlet Temperature must be at least 15 deg F greater than the inlet temperature!";
// The range of the case's maximum outlet temperature in both units, which
// both refusals name: a given one from 15 degF above the inlet temperature
// (as OutletOk compares it) up to where water boils; empty, or 0 down to
// absolute zero in the units typed in, gives none. The lower figures are
// named only for an inlet temperature the check takes; otherwise the rule is.
std::string OutletRange(const JetInputRecord& rec) {
  const PairValue inlet = MainInputValue(rec, 5);
  const bool inlet_ok = IsNumericBox(inlet.text) && CoolingWaterOk(inlet.value);
  const float lo = platform::F32(inlet.value + 15.0f);
  const std::string given =
      inlet_ok ? platform::InwardBoundText(lo, true, 2) + " - " + BoundText(kMaxOutletDegF) + " degF, " +
                     platform::InwardBoundText(platform::FtoC(lo), true, 1) + " - " +
                     platform::InwardBoundText(platform::FtoC(kMaxOutletDegF), false, 1) + " degC"
               : "15 degF (8.3 degC) above the inlet temperature up to " + BoundText(kMaxOutletDegF) + " degF (" +
                     platform::InwardBoundText(platform::FtoC(kMaxOutletDegF), false, 1) + " degC)";
  return given + "; not given: empty, or 0 down to " + BoundText(kAbsoluteZeroDegF) + " degF, " +
         platform::InwardBoundText(platform::FtoC(kAbsoluteZeroDegF), true, 2) + " degC";
}
// 0 asks for dry saturated steam; any other motive temperature must be one
// the design can follow at every motive pressure the check admits.
design::MotiveTempRange MotiveTempLimits() { return design::MotiveTempLimits(kMinMotivePsig); }
bool MotiveTempOk(float v) { return design::MotiveTempInRange(v, MotiveTempLimits()); }
std::string MotiveTempMessage() { return design::MotiveTempRangeLine(MotiveTempLimits()); }
// Whether the motive temperature box asks for dry saturated steam, as the
// check on leaving it sees it: 0, in either column. Every other value is a
// temperature to be compared with saturation, whatever its sign: -4 degF as
// much as -20 degC.
bool MotiveSaturationAsked(const JetInputRecord& rec) { return MainInputValue(rec, 4).typed == 0.0f; }

// A motive temperature below saturation is designed as dry saturated steam,
// and the steam table says so naming the figure in deg F. The note the check
// gives in its place names the temperature as typed, in the units of the
// column typed in; empty when the temperature is not below saturation.
struct WetMotive {
  std::string table_note;  // the steam table's words, which the run withholds
  std::string note;
};
WetMotive WetMotiveNote(const JetInputRecord& rec, float MotivePressure, float MotiveTemp) {
  if (MotiveTemp == 0.0f) return {};
  const properties::SteamPressureRow row(
      platform::F32((MotivePressure + 14.696) * platform::kMmHgPerPsi));
  const properties::SteamState state =
      properties::SteamPropsPT(row, MotiveTemp, properties::SteamVolume::kNotWanted);
  if (state.Message.Note != properties::SteamNote::kWetInput) return {};
  const bool metric = rec.OptionUnits == 1;
  return {state.Message.Text(), "Input conditions " +
                                    platform::GeneralTextTrim(MainInputValue(rec, 4).typed) +
                                    (metric ? " degC" : " degF") +
                                    " is WET...changed to saturation and continued...\r\n"};
}

// The fouling factor. With shell-and-tube condensers the design takes 0.001
// to 0.1 (a clean service has 0.001 to 0.004, as the help says, but the
// design takes any within the wider range), the same on leaving the box as
// on Design. With other condensers, or none, the design does not use it,
// but the quotation request prints it as typed: it is held to one a
// shell-and-tube condenser could be designed with, or 0 (none, as an empty
// box is), so that both columns print whole.
struct FoulingLimits {
  float min, max;
};
constexpr FoulingLimits kFoulingDesign{0.001f, 0.1f};
constexpr FoulingLimits kFoulingUnused{0.0f, kFoulingDesign.max};
bool Within(float v, FoulingLimits l) { return v >= l.min && v <= l.max; }
// The limits the fouling factor is held to with a condenser type.
FoulingLimits FoulingLimitsOf(Int16 condenserType) {
  return condenserType == 1 ? kFoulingDesign : kFoulingUnused;
}
// The refusal of a fouling factor outside `l`, naming its range and, where
// the design does not use the factor, what gives none.
std::string FoulingMessage(FoulingLimits l) {
  std::string range = RangeFigures(l.min, l.max, "hr-ft2-F/Btu", platform::FoulingToMetric, 6, "hr-m2-C/Kcal");
  if (l.min == 0.0f) range += "; not given: empty or 0";
  return WithRange(kFoulingMsg, range);
}

// Field names of the boxes the full check refuses when they hold no number.
constexpr std::string_view kCostNames[3] = {"Cost of steam", "Cost of electricity",
                                            "Cost of water"};
constexpr std::string_view kDesignNames[4] = {
    "Tube Side Design Pressure", "Tube Side Design Temperature", "Shell Side Design Pressure",
    "Shell Side Design Temperature"};

// The numeric checks of every box the design reads apart from the main
// inputs, in the order of the window's pages, then the range checks of the
// loads and molecular weights.
// Each refusal adds its line to the message and its box to the boxes
// refused; the first names the box the user is sent to.
struct Refusals {
  std::string msg;
  std::optional<InputBox> first;
  std::vector<InputBox> boxes;
  void Add(const std::string& line, InputBoxKind kind, int index) {
    msg += line + kBreak;
    if (!first) first = InputBox{kind, index};
    boxes.push_back(InputBox{kind, index});
  }
};

// The unit of the load boxes of the selected units, as their refusals name it.
std::string LoadUnit(const JetInputRecord& rec) {
  return rec.OptionUnits == 1 ? "(kg/hr)" : "(lbs/hr)";
}

void CheckOtherBoxes(const JetInputRecord& rec, Refusals& out) {
  auto check = [&](const std::string& text, const std::string& field, InputBoxKind kind, int index) {
    if (!IsNumericBox(text)) out.Add(NotANumber(field, text), kind, index);
  };
  for (int i = 0; i <= 2; ++i) check(rec.txtCost(i), std::string(kCostNames[i]), InputBoxKind::Cost, i);
  for (int r = 0; r <= 9; ++r) {
    if (r >= 1) {
      const std::string field = "Vapor ID #, condensible loads " + RowText(r);
      if (!IsNumericBox(rec.txtCID(r))) {
        out.Add(NotANumber(field, ShownText(rec.txtCID(r))), InputBoxKind::CID, r);
      } else if (auto problem = VaporIDProblem(rec.txtCID(r), r)) {
        out.Add(*problem, InputBoxKind::CID, r);
      }
    }
    check(CpphValue(rec, r).text, "Condensible load " + LoadUnit(rec) + ", " + RowText(r),
          InputBoxKind::Cpph, r);
  }
  for (int r = 0; r <= 9; ++r) {
    check(NCpphValue(rec, r).text, "Non-condensible load " + LoadUnit(rec) + ", " + RowText(r),
          InputBoxKind::NCpph, r);
    check(rec.txtNCMW(r), "Molecular weight, non-condensible loads " + RowText(r), InputBoxKind::NCMW, r);
  }
  // The condenser design boxes of the column of the selected units, as the
  // other pairs: a metric box a design file filled with text is refused,
  // not read as 0.
  for (int i = 0; i <= 3; ++i)
    check(DesignValue(rec, i).text, std::string(kDesignNames[i]), InputBoxKind::Design, i);
  // The ranges of the loads are named only for a case whose every other box
  // passed: a refused operating condition or a box without a number is the
  // whole message. The first refusal stays the box the user is sent to.
  if (!out.msg.empty()) return;
  for (int r = 0; r <= 9; ++r)
    if (auto problem = LoadRangeProblem(rec, LoadField::Condensible, r))
      out.Add(*problem, InputBoxKind::Cpph, r);
  for (int r = 0; r <= 9; ++r) {
    if (auto problem = LoadRangeProblem(rec, LoadField::Gas, r)) out.Add(*problem, InputBoxKind::NCpph, r);
    if (auto problem = LoadRangeProblem(rec, LoadField::GasMW, r)) out.Add(*problem, InputBoxKind::NCMW, r);
  }
}

}  // namespace

CondenserChoice CondenserChoiceOf(Int16 OptionCondenserType) {
  CondenserChoice choice;
  if (OptionCondenserType == 1) choice.VerticalCondenser = 1;
  if (OptionCondenserType == 2) choice.CondenserType = 2;
  if (OptionCondenserType == 3) choice.CondenserType = 0;
  return choice;
}

std::string CondenserTypeDefaultedMessage() {
  return "The design file selected no condenser type: the system is designed with " +
         std::string(OptionCondenserTypeCaptions[0]) + " condensers.";
}

std::optional<std::string> CostProblem(const std::string& text, int index) {
  if (index < 0 || index > 2) return std::nullopt;
  if (platform::Trim(text).empty() || !IsNumericBox(text)) return std::nullopt;
  const double price = platform::LeadingNumber(text);
  if (std::isfinite(price) && price >= 0.0 && price <= kMaxCost) return std::nullopt;
  return std::string(kCostNames[static_cast<std::size_t>(index)]) + ": \"" + ShownText(text) +
         "\" is not a valid cost; enter a price from 0 to 1,000,000.";
}

namespace {

// The condenser design conditions the printed pages show whole. The design
// pressure is the pressure above the atmosphere: the sheet prints it after
// "FV&" (every condenser is designed for full vacuum as well) and prints 1.5
// times it as the hydro test pressure, so a pressure below 0 psig names no
// test that can be made. 3000 psig is as far as the general rules of the
// vessel code the construction code lists name (ASME Section VIII, Division
// 1) are meant to go; its hydro test, 4500.0 psig, fills the sheet's six
// places. A design temperature of 0 marks one not given; a given one lies
// between freezing, 32 degF (0 degC), below which a condenser that water
// cools is not designed and a temperature would have no twin in the other
// column, and 1500 degF, where that code's stress tables end for the
// stainless steels, the hottest metals of the material lists; its 815.5
// degC fills the five places of the request's metric column.
constexpr float kMaxDesignPsig = 3000.0f;
constexpr float kMinDesignDegF = 32.0f;
constexpr float kMaxDesignDegF = 1500.0f;

bool DesignTemperatureBox(int Index) { return Index == 1 || Index == 3; }

std::string DesignRangeLine(int Index) {
  const std::string what(kDesignNames[static_cast<std::size_t>(Index)]);
  // 0 marks a temperature not given in either column; so does an empty box,
  // which reads as 0. In the metric column every temperature above 0 degC
  // is a given one.
  return DesignTemperatureBox(Index)
             ? what + " outside the range: (" +
                   RangeFigures(kMinDesignDegF, kMaxDesignDegF, "degF", platform::FtoC, 1, "degC") +
                   "; not given: empty or 0)"
             : RangeLine(what, 0, kMaxDesignPsig, "psig", platform::PsigToBarg, 2, "bar(g)");
}

}  // namespace

std::optional<std::string> DesignRangeProblem(const std::string& text, int Index, bool metric) {
  if (Index < 0 || Index > 3) return std::nullopt;
  if (platform::Trim(text).empty() || !IsNumericBox(text)) return std::nullopt;
  const bool temperature = DesignTemperatureBox(Index);
  // A metric value is judged in standard units, as its twin shows it.
  const float typed = BoxValue(text);
  const float v = !metric     ? typed
                  : temperature ? platform::F32(platform::CtoF(typed))
                                : platform::F32(platform::BargToPsig(typed));
  const float min = temperature ? kMinDesignDegF : 0.0f;
  const float max = temperature ? kMaxDesignDegF : kMaxDesignPsig;
  if (typed == 0.0f || (std::isfinite(v) && v >= min && v <= max)) return std::nullopt;
  return DesignRangeLine(Index);
}

bool DesignBoxLostFocus(JetInputRecord& rec, int Index, bool metric, platform::MessageSink& sink) {
  if (Index < 0 || Index > 3) return true;
  const std::string& text = metric ? rec.txtDesignA(Index) : rec.txtDesign(Index);
  if (!IsNumericBox(text)) return false;
  if (auto problem = DesignRangeProblem(text, Index, metric)) {
    sink.Show(*problem, platform::Buttons::OK, platform::kAppTitle);
    return false;
  }
  return metric ? txtDesignA_LostFocus(rec, Index) : txtDesign_LostFocus(rec, Index);
}

std::optional<std::string> VaporIDProblem(const std::string& text, int row) {
  if (platform::Trim(text).empty() || !IsNumericBox(text)) return std::nullopt;
  const double id = platform::LeadingNumber(text);
  const int psat = properties::PsatCount;
  const bool whole = id == std::floor(id);
  const int udv_row = properties::UDVRowOfID(id);
  // A user-defined vapor whose data the vapor editor would refuse (a file
  // edited by hand) gives no vapor pressures to design with.
  if (const properties::UDVFault fault = properties::UDVRowFault(udv_row); fault != properties::UDVFault::kNone) {
    const std::string name = platform::Trim(properties::UDVName(udv_row));
    const std::string start = "Vapor ID # " + ShownText(text) + " in " + RowText(row) + " of the condensible loads names ";
    const std::string mend = ": correct it with Edit Vapor in User Defined Vapors.";
    if (name.empty()) {
      return start + "a user-defined vapor without a name" +
             (fault == properties::UDVFault::kNoName ? "" : std::string(", which has ") + properties::UDVFaultText(fault)) +
             mend;
    }
    return start + "the user-defined vapor " + name + ", which has " + properties::UDVFaultText(fault) + mend;
  }
  if (whole && (id == 0 || (id >= 1 && id <= psat) || udv_row != 0)) return std::nullopt;
  std::string msg = "Vapor ID # " + ShownText(text) + " in " + RowText(row) +
                    " of the condensible loads names no vapor: use 1 to " +
                    std::to_string(psat) + " (built-in vapors)";
  // The IDs of the user-defined vapors a design can use, as the vapor grid
  // shows them.
  std::vector<int> udv;
  for (int r = 1; r <= properties::UDVCount; ++r)
    if (properties::UDVRowFault(r) == properties::UDVFault::kNone)
      udv.push_back(static_cast<int>(properties::UDVData(r, properties::kUDVId)));
  if (!udv.empty()) msg += " or " + properties::UDVIDRanges(udv) + " (user-defined vapors)";
  msg += ".";
  return msg;
}

namespace {

// Whether a non-condensible row that the load table takes (a load and a
// molecular weight above 0) carries at least the smallest gas load the
// design can be made for.
bool CarriesGasLoad(const JetInputRecord& rec) {
  for (int r = 0; r <= 9; ++r) {
    const PairValue gas = NCpphValue(rec, r);
    if (!IsNumericBox(gas.text) || !IsNumericBox(rec.txtNCMW(r))) continue;
    const float load = gas.value;
    if (load >= kMinGasLoadLbPerHour && load <= kMaxLoadLbPerHour && BoxValue(rec.txtNCMW(r)) > 0.0f)
      return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> LoadRangeProblem(const JetInputRecord& rec, LoadField field, int row) {
  if (row < 0 || row > 9) return std::nullopt;
  // A load is read from the column of the selected units, in lb/h.
  const PairValue value =
      field == LoadField::Condensible ? CpphValue(rec, row)
      : field == LoadField::Gas       ? NCpphValue(rec, row)
                                      : PairValue{rec.txtNCMW(row), BoxValue(rec.txtNCMW(row)),
                                                  BoxValue(rec.txtNCMW(row))};
  const std::string& text = value.text;
  if (!IsNumericBox(text)) return std::nullopt;  // the numeric check names it
  const float v = value.value;
  if (field == LoadField::GasMW) {
    // An empty box leaves the row out of the load table (with its load).
    if (platform::Trim(text).empty()) return std::nullopt;
    if (std::isfinite(v) && v >= kMinMolWeight && v <= kMaxMolWeight) return std::nullopt;
    return "Molecular weight, non-condensible loads " + RowText(row) +
           ": outside the range (2 - 1000).";
  }
  const std::string name = field == LoadField::Condensible ? "Condensible load, "
                                                           : "Non-condensible load, ";
  if (!(std::isfinite(v) && v >= 0.0f && v <= kMaxLoadLbPerHour))
    return name + RowText(row) + ": outside the range (0 - 1,000,000 lbs/hr, 0 - 453,597 kg/hr).";
  // A gas load that small is designed beside a larger one, which carries the
  // stages; alone it leaves them nothing to design for.
  if (field == LoadField::Gas && v > 0.0f && v < kMinGasLoadLbPerHour && !CarriesGasLoad(rec))
    return name + RowText(row) +
           ": below 0.001 lbs/hr (0.00046 kg/hr), the smallest load the program designs; enter 0 "
           "to leave the row out.";
  return std::nullopt;
}

Int16 ChkLoadBox(const JetInputRecord& rec, LoadField field, int row) {
  return LoadRangeProblem(rec, field, row) ? 1 : 0;
}

bool txtCID_LostFocus(const JetInputRecord& rec, int row, platform::MessageSink& sink) {
  if (row < 0 || row > 9) return true;
  if (!IsNumericBox(rec.txtCID(row))) return false;
  if (auto problem = VaporIDProblem(rec.txtCID(row), row)) {
    sink.Show(*problem, platform::Buttons::OK, platform::kAppTitle);
    return false;
  }
  return true;
}

std::optional<std::string> ChkTxtInputLine(const JetInputRecord& rec, int Index, platform::MessageSink& sink) {
  if (Index < 0 || Index > 7) return std::nullopt;
  platform::RunReporter messages(sink);
  // The value as typed into the column of the selected units.
  const PairValue typed = MainInputValue(rec, Index);
  if (!IsNumericBox(typed.text)) return NotANumber(kMainInputCaptions[static_cast<std::size_t>(Index)], typed.text);
  const float v = typed.value;
  switch (Index) {
    case 0:
      if (!SuctionPressureOk(v)) return SuctionPressureMsg();
      break;
    case 1:
      if (!SuctionTempOk(v)) return SuctionTempMsg();
      break;
    case 2:
      if (!DischargeOk(v)) return DischargeMsg();
      break;
    case 3:
      if (!MotivePressureOk(v)) return MotivePressureMsg();
      break;
    case 4: {
      // A motive temperature beyond the steam table is refused first; one
      // within it is compared with saturation at the motive pressure unless
      // it asks for saturated steam.
      if (!MotiveTempOk(v)) return MotiveTempMessage();
      const float p = MainInputValue(rec, 3).value;
      if (!MotiveSaturationAsked(rec) && p > 0.0f) {
        const float pabs = platform::F32((static_cast<double>(p) + 14.696) * platform::kMmHgPerPsi);
        const properties::SteamState sat = properties::SteamPropsPT(pabs, 0.0f);
        if (sat.Message) messages.ShowOnce(sat.Message.Text());
        if (v < sat.T)
          return std::string(
              "Motive temperature must be greater than or equal to the saturation "
              "temperature.  If you leave the temperature as 0, the program will use the "
              "saturation temperature.");
        // A motive pressure beyond the steam data: the steam table said why.
        if (properties::SteamStatusFlag(sat.Status) != 0) return std::string();
      }
      break;
    }
    case 5:
      if (!CoolingWaterOk(v)) return CoolingWaterMsg();
      {
        const float ps = MainInputValue(rec, 0).value;
        const Int16 type = CondenserChoiceOf(rec.OptionCondenserType).CondenserType;
        if (design::CompressionCheckApplies(ps, type)) CheckRc(ps, v, messages);
      }
      break;
    case 6:
      // Both refusals name the range the full check names.
      if (!OutletInRange(typed)) return WithRange(kOutletMsg, OutletRange(rec));
      if (!OutletOk(typed, MainInputValue(rec, 5).value)) return WithRange(kOutletAboveInletMsg, OutletRange(rec));
      break;
    case 7: {
      const FoulingLimits limits = FoulingLimitsOf(CondenserChoiceOf(rec.OptionCondenserType).CondenserType);
      if (!Within(v, limits)) return FoulingMessage(limits);
      break;
    }
  }
  return std::nullopt;
}

Int16 ChkTxtInput(const JetInputRecord& rec, int Index, int Mode, platform::MessageSink& sink) {
  const std::optional<std::string> line = ChkTxtInputLine(rec, Index, sink);
  if (!line) return 0;
  if (Mode == 0 && !platform::Trim(*line).empty()) sink.Show(*line + kBreak, platform::Buttons::OK, platform::kAppTitle);
  return 1;
}

InputCheckResult CheckInputNamingBox(JetInputRecord& rec, design::DesignModel& model,
                                     platform::RunReporter& messages) {
  Int16 Err = 0;
  Refusals refused;

  // Operating conditions: each value is read into the case, then tested. A
  // box that holds no number is refused by name instead. The values are
  // those of the column of the selected units.
  bool numeric[8];
  for (int i = 0; i <= 7; ++i) numeric[i] = IsNumericBox(MainInputValue(rec, i).text);
  auto test = [&](int i, bool ok, const std::string& failure) {
    if (!numeric[i]) {
      refused.Add(NotANumber(kMainInputCaptions[static_cast<std::size_t>(i)],
                             MainInputValue(rec, i).text),
                  InputBoxKind::Main, i);
      Err = 1;
    } else if (!ok) {
      refused.Add(failure, InputBoxKind::Main, i);
      Err = 1;
    }
  };
  // The case in plain numbers, which the design run is prepared from. The
  // design model is not touched until the whole input has passed.
  design::CaseInputs c;
  c.SuctionPressure = MainInputValue(rec, 0).value;
  test(0, SuctionPressureOk(c.SuctionPressure), SuctionPressureMsg());
  c.SuctionTemp = MainInputValue(rec, 1).value;
  test(1, SuctionTempOk(c.SuctionTemp), SuctionTempMsg());
  c.DischargePressure = MainInputValue(rec, 2).value;
  test(2, DischargeOk(c.DischargePressure), DischargeMsg());
  c.MotivePressure = MainInputValue(rec, 3).value;
  test(3, MotivePressureOk(c.MotivePressure), MotivePressureMsg());
  c.MotiveTemp = MainInputValue(rec, 4).value;
  const bool motiveTempOk = MotiveTempOk(c.MotiveTemp);
  test(4, motiveTempOk, motiveTempOk ? std::string() : MotiveTempMessage());
  c.CoolingWaterTemp = MainInputValue(rec, 5).value;
  const float Tw = c.CoolingWaterTemp;
  test(5, CoolingWaterOk(Tw), CoolingWaterMsg());
  const PairValue outlet = MainInputValue(rec, 6);
  c.MaxOutletTemp = OutletGiven(outlet) ? outlet.value : 0.0f;
  test(6, OutletInRange(outlet) && OutletOk(outlet, Tw),
       WithRange(kOutletMsg, OutletRange(rec)));
  const CondenserChoice condenser = CondenserChoiceOf(rec.OptionCondenserType);
  c.CondenserType = condenser.CondenserType;
  c.VerticalCondenser = condenser.VerticalCondenser;
  c.FoulingFactor = MainInputValue(rec, 7).value;
  const FoulingLimits fouling = FoulingLimitsOf(c.CondenserType);
  test(7, Within(c.FoulingFactor, fouling), FoulingMessage(fouling));

  // The other boxes the design reads must hold numbers, and the vapor IDs
  // must name vapors.
  const std::size_t before = refused.msg.size();
  CheckOtherBoxes(rec, refused);
  for (int i = 0; i <= 2; ++i)
    if (auto problem = CostProblem(rec.txtCost(i), i)) refused.Add(*problem, InputBoxKind::Cost, i);
  // The design conditions as the pages print them: the standard column, and
  // in metric units the metric column typed in as well.
  for (int i = 0; i <= 3; ++i) {
    std::optional<std::string> problem = DesignRangeProblem(rec.txtDesign(i), i, false);
    if (!problem && rec.OptionUnits == 1) problem = DesignRangeProblem(rec.txtDesignA(i), i, true);
    if (problem) refused.Add(*problem, InputBoxKind::Design, i);
  }
  if (refused.msg.size() != before) Err = 1;

  if (Err == 1) {
    if (platform::Trim(refused.msg).empty()) return {Err, refused.first, {}, refused.boxes};
    messages.Show(refused.msg);
    return {Err, refused.first, refused.msg, refused.boxes};
  }

  if (rec.Read.CondenserTypeDefaulted) {
    // Said once for the file; a condenser type the user chose since needs
    // no word.
    rec.Read.CondenserTypeDefaulted = false;
    if (rec.OptionCondenserType == 0)
      messages.Show(CondenserTypeDefaultedMessage());
  }

  c.PrecondenserOption = rec.chkboxPreCondenser == 1 ? -1 : 0;
  if (c.PrecondenserOption == -1 && c.CondenserType == 0)
    messages.Show(
        "Warning: Precondenser option cannot be used unless type of condenser (S&T or Direct "
        "Contact) is selected.");

  c.LRVPLastStage = rec.chkboxLRVP == 1 ? 1 : 0;
  c.CyclesOption = rec.OptionCycles == 0 ? 0 : 1;
  switch (rec.OptionStages) {
    case 1:
      c.NStagesOption = 4;
      break;
    case 2:
      c.NStagesOption = 3;
      break;
    case 3:
      c.NStagesOption = 2;
      break;
    case 4:
      c.NStagesOption = 1;
      break;
    default:
      c.NStagesOption = 0;
      break;
  }
  c.MinimizeUtilityCosts = rec.OptionOptimize == 0;
  c.WaterLoad = CpphValue(rec, 0).value;
  for (int r = 1; r <= 9; ++r) {
    c.CondensibleLoad[static_cast<std::size_t>(r)] = CpphValue(rec, r).value;
    c.CondensibleID[static_cast<std::size_t>(r)] = BoxValue(rec.txtCID(r));
  }
  for (int r = 0; r <= 9; ++r) {
    c.GasLoad[static_cast<std::size_t>(r)] = NCpphValue(rec, r).value;
    c.GasMW[static_cast<std::size_t>(r)] = BoxValue(rec.txtNCMW(r));
  }
  // The values the design run takes from the window: costs, units, heads.
  for (int i = 0; i <= 2; ++i) c.Window.txtCost[static_cast<std::size_t>(i)] = rec.txtCost(i);
  c.Window.OptionUnits = rec.OptionUnits;
  c.Window.cmboInletHead = rec.cmboInletHead;
  c.Window.cmboReturnHead = rec.cmboReturnHead;
  const WetMotive wet = WetMotiveNote(rec, c.MotivePressure, c.MotiveTemp);
  if (!wet.note.empty()) messages.Withhold(wet.table_note);
  const design::PrepareDesignResult prepared = design::PrepareDesign(model, c, messages);
  // Said where the steam table would have said it: for a design that passed
  // and uses motive steam (not one whose only stage is the pump).
  if (!wet.note.empty() && prepared.Err == 0 && model.NStages > (model.LRVPLastStage == 1 ? 1 : 0))
    messages.Show(wet.note);
  std::optional<InputBox> named;
  if (prepared.Err != 0) {
    Err = 1;
    // The preparation refuses a case without a non-condensible load (named
    // by the first row of the loads) or a first stage compressing beyond
    // what the program designs (named by the suction pressure).
    bool any_gas = false;
    for (int r = 0; r <= 9; ++r)
      any_gas = any_gas || (c.GasLoad[static_cast<std::size_t>(r)] > 0.0f &&
                            c.GasMW[static_cast<std::size_t>(r)] > 0.0f);
    named = any_gas ? InputBox{InputBoxKind::Main, 0} : InputBox{InputBoxKind::NCpph, 0};
  }

  // Empty condenser design boxes read as 0 on the data sheet. An empty twin
  // takes what leaving the box with 0 gives it (a pressure 0.0000, a
  // temperature nothing), so that the pair stays in step and a case saved
  // after its design reopens as it stands.
  for (int i = 0; i <= 3; ++i) {
    if (!platform::Trim(rec.txtDesign(i)).empty()) continue;
    rec.txtDesign(i) = "0";
    if (rec.txtDesignA(i).empty()) txtDesign_LostFocus(rec, i);
  }
  return {Err, named, prepared.Message, {}};
}

Int16 CheckInput(JetInputRecord& rec, design::DesignModel& model, platform::MessageSink& sink) {
  platform::RunReporter messages(sink);
  return CheckInputNamingBox(rec, model, messages).Err;
}

}  // namespace jetui
