#pragma once
// The design input record: one system design case as the design input window
// shows and edits it. The window keeps no other copy; the input check, the
// design files, the results display, the drawings and the printouts read the
// case from here.
//
// Every dimensioned number is held twice, in a standard column (English
// units: txtInput, txtCpph, txtNCpph, txtDesign) and a metric column (the
// same names ending in A). The units option chooses the source column; the
// other follows by conversion. The input check, and with it the design,
// reads the value of the source column (MainInputValue and the load readers
// below), so that a value is judged as typed.
//
// Texts are UTF-8 (the design files hold Windows-1252). An option group holds
// the index of its selected button, -1 when none is selected. A check box is
// 1 when ticked, else 0. A list holds the 0-based position of its selected
// item, -1 for none.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/array1.h"
#include "platform/formatting.h"
#include "platform/numbers.h"

namespace jetui {

using platform::Int16;

// ---------------------------------------------------------------------------
// Captions and list items

// Heading boxes 0..2.
inline constexpr std::array<std::string_view, 3> lblHeadingInput = {"Item:", "Description:",
                                                                   "Engineer (initials):"};
// The most characters each heading box takes: item 100, description 200,
// engineer 100 (a longer text read from a design file stays whole). The
// printed pages carry each whole at this length, in as many lines as it
// needs.
inline constexpr std::array<int, 3> kHeadingBoxLength = {100, 200, 100};

// Main input rows 0..7 (an ampersand shows as written here; the window
// doubles it where its toolkit would read an access key).
inline constexpr std::array<std::string_view, 8> kMainInputCaptions = {
    "Suction Pressure",           "Suction Temperature",
    "Discharge Pressure",         "Motive Pressure",
    "Motive Temperature (0=D&S)", "Cooling/Seal Water Inlet Temp.",
    "Maximum Water Outlet Temp.", "Overall S&T Fouling Factor"};
inline constexpr std::array<std::string_view, 8> lblUnitsBase = {
    "mmHgA", "°F", "mmHgA", "psig", "°F", "°F", "°F", "hr-ft2-F/Btu"};
inline constexpr std::array<std::string_view, 8> lblUnitsAlt = {
    "KpaA", "°C", "KpaA", "Bar (g)", "°C", "°C", "°C", "hr-m2-C/Kcal"};

// Cost captions lblInput(7), (8), (9) by units option (0 standard, 1 metric).
std::string_view CostCaption(int Index, Int16 OptionUnits);

// Option group captions.
inline constexpr std::array<std::string_view, 2> OptionUnitsCaptions = {"Standard Units",
                                                                       "Metric Units"};
inline constexpr std::array<std::string_view, 4> OptionCondenserTypeCaptions = {
    "Shell & Tube (SS condensing)", "Shell & Tube (TS condensing)", "Direct Contact",
    "No Condensers"};
inline constexpr std::array<std::string_view, 5> OptionStagesCaptions = {
    "Automatic", "4 Stages", "3 Stages", "2 Stages", "1 Stage"};
inline constexpr std::array<std::string_view, 2> OptionCyclesCaptions = {"60 Cycles",
                                                                        "50 Cycles"};
inline constexpr std::array<std::string_view, 2> OptionOptimizeCaptions = {
    "Minimize Utility Costs", "Minimize Capital Costs"};
inline constexpr std::string_view chkboxLRVPCaption = "Use LRVP for last stage";
inline constexpr std::string_view chkboxPreCondenserCaption = "Use precondenser (< 3 stages)";

// Items of the thirteen lists, in list order.
inline constexpr std::array<std::string_view, 6> cmboCNDCodeItems = {
    "Oxbrin Standard",
    "ASME Sect. VIII, Div I",
    "TEMA C & ASME Sect. VIII, Div I",
    "TEMA B & ASME Sect. VIII, Div I",
    "TEMA R & ASME Sect. VIII, Div I",
    "API 660 & ASME Sect. VIII, Div I"};
inline constexpr std::array<std::string_view, 3> cmboJetCodeItems = {
    "Oxbrin Standard", "ASME Sect. VIII, Div I", "HEI"};
inline constexpr std::array<std::string_view, 3> cmboLRVPMaterialItems = {"CAST IRON", "STEEL",
                                                                         "STAINLESS STEEL"};
inline constexpr std::array<std::string_view, 3> cmboNozzlePlateMaterialItems = {"STEEL", "304SS",
                                                                                "316SS"};
inline constexpr std::array<std::string_view, 3> cmboProcessSideMaterialItems = {"STEEL", "304SS",
                                                                                "316SS"};
inline constexpr std::array<std::string_view, 1> cmboSteamChestMaterialItems = {"STEEL"};
inline constexpr std::array<std::string_view, 3> cmboSteamNozzleMaterialItems = {"416SS", "304SS",
                                                                                "316SS"};
inline constexpr std::array<std::string_view, 3> cmboSuctionChamberMaterialItems = {
    "CAST IRON", "STEEL", "STAINLESS STEEL"};
inline constexpr std::array<std::string_view, 2> cmboInletHeadItems = {"Bonnet", "Channel"};
inline constexpr std::array<std::string_view, 2> cmboReturnHeadItems = {"Bonnet", "Channel"};
inline constexpr std::array<std::string_view, 13> cmboTubeMaterialItems = {
    "ADMIRALTY",  "304SS",  "316SS",  "304L SS", "316L SS",       "ALUMINUM BRASS", "70/30 CUNI",
    "90/10 CUNI", "MONEL", "HAST-B", "HAST-C",  "TITANIUM GR-2", "ALLOY 20"};
inline constexpr std::array<std::string_view, 14> cmboTubeSheetMaterialItems = {
    "STEEL",      "NRB",        "304SS", "316SS",  "304L SS", "316L SS",       "ALUMINUM BRONZE",
    "70/30 CUNI", "90/10 CUNI", "MONEL", "HAST-B", "HAST-C",  "TITANIUM GR-2", "ALLOY 20"};
inline constexpr std::array<std::string_view, 3> cmboWaterSideMaterialItems = {"STEEL", "304SS",
                                                                              "316SS"};

// ---------------------------------------------------------------------------
// The record

struct JetInputRecord {
  // A new design case: the values the new-design reset gives, with
  // "Minimize Utility Costs" selected.
  JetInputRecord();

  // Heading: 0 item, 1 description, 2 engineer.
  platform::Array1<std::string, 0, 2> txtHeadingInput;
  // Main input rows 0..7 (kMainInputCaptions): standard and metric column.
  platform::Array1<std::string, 0, 7> txtInput;
  platform::Array1<std::string, 0, 7> txtInputA;
  // Utility costs: 0 steam, 1 electricity, 2 water; units follow OptionUnits.
  platform::Array1<std::string, 0, 2> txtCost;
  // Condensible loads, rows 0..9: vapor ID (row 0 holds "WATER"), lb/h, kg/h.
  platform::Array1<std::string, 0, 9> txtCID;
  platform::Array1<std::string, 0, 9> txtCpph;
  platform::Array1<std::string, 0, 9> txtCpphA;
  // Non-condensible loads, rows 0..9: lb/h, kg/h, molecular weight.
  platform::Array1<std::string, 0, 9> txtNCpph;
  platform::Array1<std::string, 0, 9> txtNCpphA;
  platform::Array1<std::string, 0, 9> txtNCMW;
  // Condenser design conditions: 0 tube-side pressure (psig), 1 tube-side
  // temperature, 2 shell-side pressure, 3 shell-side temperature.
  platform::Array1<std::string, 0, 3> txtDesign;
  platform::Array1<std::string, 0, 3> txtDesignA;

  // Option groups (selected index, -1 none).
  Int16 OptionUnits = 0;          // 0 standard, 1 metric
  Int16 OptionCondenserType = 0;  // 0 S&T shell side, 1 S&T tube side, 2 direct contact, 3 none
  Int16 OptionStages = 0;         // 0 automatic, 1 four, 2 three, 3 two, 4 one stage
  Int16 OptionCycles = 0;         // 0 60 cycles, 1 50 cycles
  Int16 OptionOptimize = 0;       // 0 minimise utility costs, 1 capital costs

  // Check boxes (1 ticked).
  Int16 chkboxPreCondenser = 0;
  Int16 chkboxLRVP = 0;

  // Lists (selected position, -1 none).
  Int16 cmboCNDCode = 0;
  Int16 cmboJetCode = 0;
  Int16 cmboLRVPMaterial = 0;
  Int16 cmboNozzlePlateMaterial = 0;
  Int16 cmboProcessSideMaterial = 0;
  Int16 cmboSteamChestMaterial = 0;
  Int16 cmboSteamNozzleMaterial = 0;
  Int16 cmboSuctionChamberMaterial = 0;
  Int16 cmboInletHead = 0;
  Int16 cmboReturnHead = 0;
  Int16 cmboTubeMaterial = 1;
  Int16 cmboTubeSheetMaterial = 0;
  Int16 cmboWaterSideMaterial = 0;

  // How the record was read, not part of the case (records that differ
  // only here are equal): the design file selected no condenser type and
  // the first one was taken, which the input check then says once.
  struct ReadNote {
    bool CondenserTypeDefaulted = false;
    bool operator==(const ReadNote&) const { return true; }
  };
  ReadNote Read;

  bool operator==(const JetInputRecord&) const = default;
};

// One list of the record: its name, its member and its items.
struct JetListInfo {
  std::string_view name;
  Int16 JetInputRecord::*position;
  std::span<const std::string_view> items;
};
// The thirteen lists in the order the design files store them.
const std::array<JetListInfo, 13>& JetFileLists();
// The text of a list's selected item; empty when none is selected.
std::string_view SelectedItem(const JetListInfo& list, const JetInputRecord& rec);
// The entry of a list at a position; empty when the position is outside it
// (-1: no selection).
std::string_view SelectedItem(std::span<const std::string_view> items, Int16 position);

// ---------------------------------------------------------------------------
// Standard and metric columns in step

// Brings one pair into step from the source column (metric when
// OptionUnits is 1, else standard) to the other. An empty source empties the
// target, and so does a source that starts with no number ("abc", "-"):
// no figure stands beside what is not one. Otherwise the number at the
// start of the source text is converted and written with four decimals (six
// for the fouling factor). Temperatures: a standard value of exactly 0 gives an empty metric
// box; a metric value of 0 or below an empty standard box. The source box is
// never written, and a pair already in step (the source is exactly the twin
// of the target's number) is left alone: a number typed in one column stays
// as typed until the user edits its twin. The window calls these on every
// change of either box of a pair and when a box of a pair is left.
void MoveTxtInput(JetInputRecord& rec, int Index);  // main inputs 0..7
void MOVEtxtCpph(JetInputRecord& rec, int Index);   // condensible loads 0..9
void MOVEtxtNCpph(JetInputRecord& rec, int Index);  // non-condensible loads 0..9

// What the input check reads: the value of a pair in the column of the
// selected units (metric when OptionUnits is 1), in standard units (mmHgA,
// deg F, psig, hr-ft2-F/Btu, lb/h), so that a value is judged as it was
// typed whatever its twin shows. A metric temperature of 0 stays 0 (not
// given: saturated steam, no outlet limit) and one below 0 is converted like
// any other. A metric value is converted as its twin is written and read
// back from that text, so that the design reads the figure the standard
// column shows; one the twin cannot hold (not finite, beyond twelve places)
// is the conversion itself. A metric box that holds exactly the twin of the
// standard box's number, where that number is not in turn the metric box's
// twin, was not typed into: the number typed into the standard box is the
// value. The text is the selected column's, as typed,
// and `typed` its number in that column's units (0 or below marks a
// maximum water outlet temperature that is not given, in either column).
struct PairValue {
  const std::string& text;
  float value;
  float typed;
};
PairValue MainInputValue(const JetInputRecord& rec, int Index);  // 0..7
PairValue CpphValue(const JetInputRecord& rec, int Index);       // 0..9
PairValue NCpphValue(const JetInputRecord& rec, int Index);      // 0..9
PairValue DesignValue(const JetInputRecord& rec, int Index);     // condenser design 0..3

// Leaving a condenser design box (standard or metric column, Index 0..3),
// whatever the units option: a text that is not a number is refused (false;
// the window puts the focus back) and nothing changes. An empty box empties
// its twin; otherwise the twin gets the conversion, where a temperature of
// 0 or below gives an empty twin. A box left as it was written, the twin of
// the other box's number, leaves that number as typed.
bool txtDesign_LostFocus(JetInputRecord& rec, int Index);
bool txtDesignA_LostFocus(JetInputRecord& rec, int Index);

// Whether a pair stands as the window leaves it: one box holds exactly the
// twin the window writes beside the other (platform::PairInStep), by the
// rule of its kind (MoveTxtInput, MOVEtxtCpph, MOVEtxtNCpph, the design
// boxes' leave check). A design file keeps such a pair as it stands.
enum class PairKind { Main, Cpph, NCpph, Design };
bool PairInStep(const JetInputRecord& rec, PairKind kind, int Index);

// The text of a converted value in a twin box (platform::TwinText).
using platform::TwinText;
// Decimals of the twin of main input row i: six for the fouling factor.
int MainInputDecimals(int Index);

// Puts the record into the state of a new design case (OptionOptimize is
// kept). ResetJetInput of a whole document (jet_document.h) also clears its
// changed mark.
void ResetJetInput(JetInputRecord& rec);

}  // namespace jetui
