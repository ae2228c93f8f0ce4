#pragma once
// The thermo-compressor case: one steam-to-steam thermo-compressor as its
// input window shows and edits it, the state a document keeps beside it
// (accepted input, file name, changed flag), and the rules that keep the
// standard and metric columns in step.
//
// The tool keeps its own state: nothing here reads or writes the system
// design's data model.
//
// Texts are UTF-8 (the .QTC files hold Windows-1252). Six operating values,
// each held twice: standard units in txtInput, metric units in txtInputA.
// The units option chooses the column the user types into; the other follows
// by conversion. The checks and the design read the column of the selected
// units (TypedValue).
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/array1.h"
#include "platform/numbers.h"

namespace thermocompressor {

using platform::Int16;

// Operating value rows, the same index in both columns, in TCInputArray and
// in the file.
inline constexpr int kSuctionPressure = 0;     // psia | bar (a)
inline constexpr int kSuctionTemperature = 1;  // deg F | deg C, 0 = dry saturated
inline constexpr int kDischargePressure = 2;   // psia | bar (a)
inline constexpr int kMotivePressure = 3;      // psig | bar (g)
inline constexpr int kMotiveTemperature = 4;   // deg F | deg C, 0 = dry saturated
inline constexpr int kLoad = 5;                // lb/h | kg/h of steam

// Captions of the window (an ampersand shows as written here).
inline constexpr std::array<std::string_view, 3> lblHeadingInput = {"Item:", "Description:",
                                                                   "Engineer (initials):"};
inline constexpr std::array<std::string_view, 6> kTCInputCaptions = {
    "Suction Pressure",   "Suction Temperature (0=D&S)", "Discharge Pressure",
    "Motive Pressure",    "Motive Temperature (0=D&S)",  "Load (mass flow rate of steam)"};
inline constexpr std::array<std::string_view, 6> lblUnitsStandard = {"psia", "°F", "psia",
                                                                     "psig", "°F", "#/hr"};
inline constexpr std::array<std::string_view, 6> lblUnitsMetric = {
    "Bar (a)", "°C", "Bar (a)", "Bar (g)", "°C", "kg/hr"};
inline constexpr std::array<std::string_view, 2> OptionUnitsCaptions = {"Standard Units",
                                                                       "Metric Units"};
inline constexpr std::string_view kTCFluidNote =
    "This program will design steam to steam thermo-compressors.  For other fluids, contact "
    "Oxbrin Corporation.";
inline constexpr std::string_view kTCInputCaption = "Thermo Compressor Input";

// Items of the five lists, in list order.
inline constexpr std::array<std::string_view, 3> cmboSuctionChamberMaterialItems = {
    "CAST IRON", "STEEL", "STAINLESS STEEL"};
inline constexpr std::array<std::string_view, 3> cmboSteamNozzleMaterialItems = {"416SS", "304SS",
                                                                                "316SS"};
inline constexpr std::array<std::string_view, 1> cmboSteamChestMaterialItems = {"STEEL"};
inline constexpr std::array<std::string_view, 3> cmboNozzlePlateMaterialItems = {"STEEL", "304SS",
                                                                                "316SS"};
inline constexpr std::array<std::string_view, 3> cmboJetCodeItems = {
    "Oxbrin Standard", "ASME Sect. VIII, Div I", "HEI"};

// One control of the window for each field.
struct TCInputRecord {
  // Heading boxes: 0 item, 1 description, 2 engineer's initials.
  platform::Array1<std::string, 0, 2> txtHeadingInput;
  // The six operating values, standard and metric column.
  platform::Array1<std::string, 0, 5> txtInput;
  platform::Array1<std::string, 0, 5> txtInputA;
  // Selected units button: 0 standard, 1 metric, -1 none.
  Int16 OptionUnits = 0;
  // Lists: the 0-based position of the selected item.
  Int16 cmboSuctionChamberMaterial = 0;
  Int16 cmboSteamNozzleMaterial = 0;
  Int16 cmboSteamChestMaterial = 0;
  Int16 cmboNozzlePlateMaterial = 0;
  Int16 cmboJetCode = 0;

  bool operator==(const TCInputRecord&) const = default;
};

// One list of the record: its name, its member and its items.
struct TCListInfo {
  std::string_view name;
  Int16 TCInputRecord::*position;
  std::span<const std::string_view> items;
};
// The five lists in the order the files store them.
const std::array<TCListInfo, 5>& TCFileLists();
// The text of a list's selected item; empty when the position is outside it.
std::string_view SelectedItem(const TCListInfo& list, const TCInputRecord& rec);

// The accepted design input: 0 suction pressure (psia), 1 suction
// temperature (deg F, saturation when 0 was entered), 2 discharge pressure
// (psia), 3 motive pressure (psig), 4 motive temperature (deg F, saturation
// when 0 or less than saturation was entered), 5 load (lb/h of steam).
using TCInputValues = platform::Array1<float, 0, 5>;

// What a document keeps beside its case.
struct TCDataRecord {
  TCInputValues TCInputArray{};  // written by every CheckTCInput
  Int16 TCChanged = 0;           // 1: the case changed since reset, read or write
  std::string TCFileName;        // full path of the current .QTC file, empty when none
  std::string TCFileTitle;       // its file name without folder
};

// Empties the case: headings and both columns emptied, standard units
// selected, every list on its first item.
void ResetTCInput(TCInputRecord& rec);

// Brings operating value Index (0..5) into step: from the column of the
// selected units (MetricUnits) to the other one. An empty source empties
// the target, and so does one that starts with no number ("abc"): no figure
// stands beside what is not one. Otherwise the number at the start of the
// source is converted and written with four decimals. A temperature of
// exactly 0 gives an empty target. A pair already in step (the source is
// exactly the twin of the target's number) is left alone, so a number typed
// in one column stays as typed until the user edits its twin.
void MoveVariables(TCInputRecord& rec, int Index);

// The text of a converted value: four decimals, blanks trimmed; empty where
// it would not fit the box's twelve places (platform::TwinText).
std::string TwinText(double value);

// Whether the metric column is the one typed into. With neither units
// button selected (a file may say so) it is the standard column, which the
// window then leaves editable.
inline bool MetricUnits(const TCInputRecord& rec) { return rec.OptionUnits == 1; }

// Operating value Index (0..5) as the case was typed, in standard units.
//
// The value comes from the box of the selected units. Switching the units
// rewrites no box, so a value typed as 10 psia and then shown with metric
// units selected stands in the metric box as its four-decimal twin 0.6895,
// which converts back to 10.0004. Where the box of the selected units holds
// exactly the twin of the other box's number, and the other box is not in
// turn the twin of it, the number was typed into the other box: that exact
// number is taken, so the case designs what was typed, before a save and
// after it. A box that disagrees with the selected one, or holds no number,
// is never read.
struct TCTypedValue {
  std::string shown;     // the text of the box of the selected units
  bool numeric = false;  // that text is empty (0) or wholly a finite number, without a comma
  float value = 0;       // standard units (psia, deg F, psig, lb/h); a temperature of 0 stays 0
  double exact = 0;      // value before its rounding to 32 bits (1e-50 is above 0, its value 0)
};
TCTypedValue TypedValue(const TCInputRecord& rec, int Index);

// Whether row Index stands as the window leaves it: one box holds exactly
// the twin MoveVariables writes beside the other (platform::PairInStep). A
// case file keeps such a row as it stands.
bool PairInStep(const TCInputRecord& rec, int Index);

// Whether row Index holds a number typed into the column of the units not
// selected (the selected box holds exactly its twin): then that column is
// the source of the row and is kept as it stands.
bool TypedInOtherColumn(const TCInputRecord& rec, int Index);

// The help paragraph of operating value Index (0..5) for the description box.
std::string txtMainInputMessages(int Index);
// Help texts of the units option and the heading boxes.
inline constexpr std::string_view kUnitsHelp =
    "The units for input can be selected as either standard or metric units. This sets the units "
    "for all subsequent input and output.";
inline constexpr std::string_view kHeadingHelp =
    "The heading information is used to identify the output.";

}  // namespace thermocompressor
