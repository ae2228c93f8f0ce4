#pragma once
// The design data model: the shared state of one vacuum system design.
//
// The input check of the design input window fills the inputs and clears the
// results before every design run; the design engine writes its results here
// only; the results window, drawings, printouts and pricing read them
// afterwards.
//
// Units are English throughout: pressures mmHg absolute unless psig is said,
// temperatures deg F, flows lb/h, water flows US gpm, lengths inches, heat
// Btu/h. Engineering values are 32-bit floats; counters, codes and flags are
// 16-bit integers.
//
// Stage numbers count from the discharge end: 1 is the last stage ("C", or
// the liquid ring pump), 2 "B", 3 "A", 4 "AA", 5 is a reserved row. Condenser
// slots: 1 the after-condenser behind stage 1, 2 between stages 2 and 1 (the
// precondenser of a one-stage design), 3 between stages 3 and 2 (the
// precondenser of a two-stage design). Slot s condenses at CondTemp<s> and
// its vapour pressures are CompTable column 6 - s.
#include <algorithm>
#include <array>
#include <string>

#include "design/design_columns.h"
#include "platform/array1.h"
#include "platform/numbers.h"
#include "properties/steam_table.h"

namespace design {

using platform::Int16;

// Rows of the component table and length of a load or vapour-pressure vector.
inline constexpr int kMaxComponents = 60;

// A load vector: the load of each component in lb/h, indexed like the rows of
// CompTable (1 is water). The staging routines, the flash and the condenser
// design pass these to one another and change them in place.
using LoadVector = platform::Vec1<float, kMaxComponents>;
// A vapour-pressure vector: the vapour pressure of each component in mmHgA at
// one temperature, indexed like a load vector. An entry of 0 or below marks a
// component the flash treats as non-condensable.
using VaporVector = platform::Vec1<float, kMaxComponents>;

// A three-index array with inclusive bounds, row-major, for the condenser
// load table (slot, in/out, component).
template <typename T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3>
class Array3 {
 public:
  static constexpr int kN2 = Hi2 - Lo2 + 1;
  static constexpr int kN3 = Hi3 - Lo3 + 1;
  static constexpr int kSize = (Hi1 - Lo1 + 1) * kN2 * kN3;

  T& operator()(int i, int j, int k) {
    KESTROVA_CHECK_INDEX(i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2 && k >= Lo3 && k <= Hi3);
    return data_[Offset(i, j, k)];
  }
  const T& operator()(int i, int j, int k) const {
    KESTROVA_CHECK_INDEX(i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2 && k >= Lo3 && k <= Hi3);
    return data_[Offset(i, j, k)];
  }
  void Fill(const T& v) { data_.fill(v); }
  void Clear() { data_.fill(T{}); }
  // Entries (i, j, k) and (i, j + 1, k) lie this many places apart, for
  // loops that walk the middle index by pointer.
  static constexpr std::ptrdiff_t kStride2 = kN3;

 private:
  static std::size_t Offset(int i, int j, int k) {
    return static_cast<std::size_t>(((i - Lo1) * kN2 + (j - Lo2)) * kN3 + (k - Lo3));
  }
  std::array<T, static_cast<std::size_t>(kSize)> data_{};
};

inline constexpr int kMaxZones = 50;  // condensing zones of one condenser, at most

inline constexpr Int16 kVpSourceWater = 4;
inline constexpr Int16 kVpSourceAntoine = 5;
inline constexpr int kMaxStages = 5;
inline constexpr int kLRVPResRows = 89;
// A 1-based table filled from its first row down, as the pump selection
// fills LRVPRes: it keeps the highest row a write may have reached (every
// row below it is 0), so that clearing it touches only the rows in use. It
// reads and writes as a Mat1.
template <typename T, int Rows, int Cols>
class TopFilledMat {
 public:
  T& operator()(int i, int j) {
    if (i > inUse_ && i <= Rows) inUse_ = i;
    return cells_(i, j);
  }
  const T& operator()(int i, int j) const { return cells_(i, j); }
  void Fill(const T& v) {
    cells_.Fill(v);
    inUse_ = Rows;
  }
  // Every element 0: the rows in use are cleared, the others are already.
  void Clear() {
    if (inUse_ > 0) std::fill_n(&cells_(1, 1), static_cast<std::size_t>(inUse_) * Cols, T{});
    inUse_ = 0;
  }
  // Exchanges rows a and b whole.
  void SwapRows(int a, int b) {
    std::swap_ranges(&(*this)(a, 1), &(*this)(a, 1) + Cols, &(*this)(b, 1));
  }
  bool operator==(const TopFilledMat& other) const { return cells_ == other.cells_; }

 private:
  platform::Mat1<T, Rows, Cols> cells_{};
  int inUse_ = 0;
};

using CompTableData = platform::Array2<float, 1, kMaxComponents, 0, 7>;
using StageResData = platform::Mat1<float, kMaxStages, kStageResColumns>;
using CondResData = platform::Mat1<float, 3, kCondResColumns>;
// The values the design run takes from controls of the input window; the
// window fills this record before it starts a design run.
struct DesignWindowInputs {
  // Texts of the utility price boxes: 0 steam per 1000 lb (metric: per
  // 1000 kg), 1 electricity per kWh, 2 water per 1000 US gallons (metric: per
  // cubic metre). The engine takes the number at the start of each text.
  std::array<std::string, 3> txtCost;
  // Selected item of the unit option group: 0 standard units, 1 metric.
  Int16 OptionUnits = 0;
  // Selected indexes of the condenser head lists (-1 no selection):
  // inlet 0 "Bonnet", 1 "Channel"; return 0 "Bonnet", 1 "Channel".
  Int16 cmboInletHead = -1;
  Int16 cmboReturnHead = -1;
};

// The shared state of one vacuum system design: the case's inputs, the
// results of the design run, the run's status and the working tables of
// the condenser design. Each design document owns one (the program's
// document, a tool's, a test's); there is no program-wide instance. The
// engine's routines are handed the instance they work on, so two designs
// never disturb each other.
struct DesignModel {
  // ---------------------------------------------------------------------------
  // Operating inputs (set by PrepareDesign from the checked case)

  float SuctionPressure{};    // mmHgA, 1 to 500
  float SuctionTemp{};        // deg F, 35 to 500
  float DischargePressure{};  // mmHgA, 759.9 to 900.1
  float MotivePressure{};     // psig, 50 to 250
  float MotiveTemp{};         // deg F; 0 = dry and saturated. The
                              // preparation of a design with ejector
                              // stages puts the saturation temperature in
                              // place of 0.
  float CoolingWaterTemp{};   // deg F, 35 to 125; also the pump seal water

  // ---------------------------------------------------------------------------
  // Options and flags

  Int16 NStagesOption{};       // 0 automatic, 1 to 4 as chosen
  Int16 NStages{};             // 1 to 4, a liquid ring pump included
  Int16 CondenserType{};       // 1 shell-and-tube, 2 direct contact, 0 none
  Int16 VerticalCondenser{};   // 1 shell-and-tube condensing in the tubes
  Int16 PrecondenserOption{};  // -1 selected, else 0
  Int16 LRVPLastStage{};       // 1 when stage 1 is a liquid ring pump
  Int16 CyclesOption{};        // 0 = 60 cycles, 1 = 50 cycles
  Int16 CondPresent1{};        // 1 when the slot's condenser is designed
  Int16 CondPresent2{};
  Int16 CondPresent3{};
  Int16 WaterSaturated{};      // 1 with direct-contact condensers or a pump last stage
  Int16 WaterSaturatedCond{};  // 1: the condenser-mode flash holds water
                               // at saturation (direct contact)
  Int16 WaterSaturatedLRVP{};  // 1: the pump-mode flash holds water at
                               // saturation (pump last stage)
  Int16 LRVPError{};           // 1 when the liquid ring pump design failed

  // ---------------------------------------------------------------------------
  // Derived design values

  float CondTemp1{};              // CoolingWaterTemp + 30
  float CondTemp2{};              // CoolingWaterTemp + 20
  float CondTemp3{};              // CoolingWaterTemp + 10 or + 15
  float MinInterstagePressure{};  // four stages only; the preparation sets 0 for other counts
  float DesignMargin{};           // 1.1, capacity margin of the pump
  float LRVPCapacityFactor{};     // 1.0

  // ---------------------------------------------------------------------------
  // Load components

  // Rows of CompTable in use: 1 water, then the condensible vapours, then the
  // non-condensible gases; at most 20.
  Int16 NumComponents{};

  // Rows 1..60, columns 0..7:
  //   0 vapour record: > 0 a row of the built-in vapour data base, -k the
  //     user-defined vapour k, 0 water and gases
  //   1 load, lb/h
  //   2 molecular weight (Fix(MW x 1000) = 18000 marks water in the
  //     equivalent-load rule)
  //   3, 4, 5 vapour pressure at CondTemp3, CondTemp2, CondTemp1, mmHgA
  //   6, 7 unused, 0
  CompTableData CompTable{};

  // How the flash gets a component's vapour pressure: 4 water (steam table),
  // 5 the vapour record through the Antoine routine, 0 none (gas).
  platform::Vec1<Int16, kMaxComponents> CompVpSource{};

  // Heat of condensation, Btu/lb; entries 1..60 used.
  platform::Array1<float, 0, kMaxComponents> CompLatent{};

  // Range flags of the vapour pressures in columns 3..5 of CompTable, rows 1..10
  // (water and the condensibles) by columns 1..3 (CondTemp3, CondTemp2,
  // CondTemp1); non-zero outside the stored data.
  platform::Mat1<Int16, 10, 3> CompVpFlag{};

  // ---------------------------------------------------------------------------
  // Condenser inputs

  // Slots 1..3 by columns 1..11: 1 unused (0), 2 tube length fixed flag,
  // 3 shell fixed flag, 4 given tube passes, 5 cooling water inlet, 6 cooling
  // water outlet (deg F), 7 given water flow (gpm, 0 = computed), 8 fouling
  // factor, 9 shell flow code, 10 design water velocity of vertical units,
  // 11 surface factor.
  platform::Mat1<float, 3, kCondInputColumns> CondInput{};

  // Construction parameters 1..25 (3 tube OD, 4 BWG, 5 pitch, 6 layout code,
  // 7 tube material, 15 construction code + 1, 16 water nozzle rule,
  // 17 direct-contact material, 23 condenser kind mark, 24 condensing zones,
  // 25 direct-contact water-side pressure drop).
  platform::Vec1<float, kCondDesignParamCount> CondDesignParams{};

  // The pump's seal liquid 1..11 (3 specific heat, 4 specific gravity,
  // 5 thermal conductivity).
  platform::Vec1<float, kSealLiquidPropCount> SealLiquidProps{};

  // ---------------------------------------------------------------------------
  // Stage results

  // Stages 1..5 by columns 1..60:
  //   1 suction pressure   2 discharge pressure   3 motive steam (with margin)
  //   4 M/L (pump: over-size ratio)   5 size number (pump: catalogue number)
  //   6 throat diameter   7 equivalent load   8, 9, 10 outline A, B, C
  //   45 suction connection   46 its velocity   47 discharge connection
  //   48 its velocity   49 suction temperature   50 discharge temperature
  //   51, 52 maximum suction and discharge velocities   53 motive connection
  //   54 compression efficiency at the design M/L   55 throat diameter from the
  //   stage model   56 efficiency at the design-curve M/L   57 design-curve M/L
  //   58 motive connection velocity. Others 0.
  StageResData StageRes{};

  // Stages 1..5 by components 1..60: the load of each component entering the
  // stage, lb/h (the motive steam of the stage before, as water, included).
  platform::Mat1<float, kMaxStages, kMaxComponents> StageComp{};

  // ---------------------------------------------------------------------------
  // Condenser results

  // Slots 1..3 by columns 1..160 (1 inlet pressure, 2 outlet pressure,
  // 3 condensing temperature, 17..27 outline dimensions and connections,
  // 78..160 as the results window's diagnostic grid numbers them).
  CondResData CondRes{};

  // (slot, 1, i) load of component i entering the condenser; (slot, 2, i) the
  // load leaving it, lb/h.
  Array3<float, 1, 3, 1, 2, 1, kMaxComponents> CondComp{};

  // ---------------------------------------------------------------------------
  // Utilities

  // (1, 1) total motive steam lb/h, (1, 2) its annual cost; (2, 1) cooling water
  // gpm, (2, 2) its annual cost; (3, 1) pump motor kW, (3, 2) its annual cost;
  // (0, 0) total annual utility cost.
  platform::Array2<float, 0, 3, 0, 2> UtilSummary{};

  // ---------------------------------------------------------------------------
  // Liquid ring pump results

  // One row per accepted candidate pump, sorted so that row 1 is the selected
  // pump; columns 1..68 as the pump selection writes them (1 catalogue number,
  // 3 brake horsepower, 4 seal water gpm, 5 required ACFM, 10 over-size ratio).
  TopFilledMat<float, kLRVPResRows, kLRVPResColumns> LRVPRes{};

  // The pump selection's working values.
  float LRVPSuctionTemp{};  // deg F, CondTemp2 at every selection
  float RequiredACFM{};     // ACFM of the current selection
  float SealFactor{};       // 1.0 for water

  // ---------------------------------------------------------------------------
  // What the engine reads from the design windows

  DesignWindowInputs DesignWindow{};

  // ---------------------------------------------------------------------------

  // Clears what the input check clears before every design run: CompTable,
  // CompVpSource, CompLatent, CompVpFlag, StageComp, CondComp, StageRes,
  // CondRes, LRVPRes and UtilSummary; LRVPError = 0. The inputs, options,
  // MinInterstagePressure and the pump's working values are left alone.
  void ClearRunResults();

  // ---------------------------------------------------------------------------
  // The run's status

  // The stage that could not be designed when a staging routine failed, else 0.
  Int16 FailedStage{};
  // The worst of the run's steam look-ups, with the steam table's message of
  // the first that went beyond the steam data; cleared at the start of every
  // run. Such a look-up has shown that message, which ends the run on its
  // own.
  properties::SteamLookupLog SteamLookups{};
  // How the design of each condenser slot ended (kCondDesigned and so on,
  // condenser_design.h); cleared at the start of every run.
  platform::Vec1<Int16, 3> CondDesignStatus{};

  // ---------------------------------------------------------------------------
  // Zone tables of the condenser design, per condenser slot (the last index).
  // Boundary 0 is the vapour-inlet end; zone z lies between boundaries z - 1
  // and z. Entries are component rows of CompTable; entry 61 is reserved and
  // stays 0. A slot's tables hold its last curve until the next curve for the
  // same slot clears them.

  // Temperature at each boundary: 0 the initial condensing temperature, z the
  // end of zone z.
  platform::Array2<float, 0, kMaxZones, 1, 3> ZoneTemp{};
  // Load of each component still in the vapour at each boundary; boundary 0
  // holds the entering loads.
  Array3<float, 0, kMaxZones, 1, kMaxComponents, 1, 3> ZoneVapor{};
  // Heat released by each component in each zone, Btu/h.
  Array3<float, 1, kMaxZones, 1, kMaxComponents + 1, 1, 3> ZoneHeat{};
  // Condensing film coefficient of each component in each zone (0 where it
  // does not condense).
  Array3<float, 1, kMaxZones, 1, kMaxComponents + 1, 1, 3> ZoneFilmCoef{};
  // Required surface of each component in each zone, ft2 (from ZoneAreas).
  Array3<float, 1, kMaxZones, 1, kMaxComponents + 1, 1, 3> ZoneSurface{};
  // Log-mean temperature difference of each zone (from ZoneAreas).
  platform::Array2<float, 1, kMaxZones, 1, 3> ZoneLMTD{};
  // Number of zones in use.
  platform::Vec1<Int16, 3> ZoneCount{};
};

}  // namespace design
