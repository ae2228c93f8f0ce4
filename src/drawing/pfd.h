#pragma once
// The printed process flow diagram: the symbol templates of PFD.DTA, the
// components of the designed system in flow order with their process values,
// their layout as a drawing built by program, and its printing on one
// landscape page with a title block.
//
// The design's results reach this code through one plain record, PFDDesign,
// filled by PFDDesignFromResults (pfd_design.h); everything here works on
// that record alone.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/installation_texts.h"
#include "platform/page_device.h"

namespace drawing {

extern const char* const kPFDErrorMessage;

// ---------------------------------------------------------------------------
// Symbol templates

struct PFDLineRec {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, BaseX = 0, BaseY = 0, Pen = 0, Transform = 0, EndFlag = 0;
};
struct PFDArcRec {
  double BaseX = 0, BaseY = 0, CentreX = 0, CentreY = 0, Radius = 0, StartAngle = 0, EndAngle = 0;
  double Pen = 0, Transform = 0, EndFlag = 0;
};
struct PFDTextRec {
  double BaseX = 0, BaseY = 0, X = 0, Y = 0, Height = 0, Angle = 0, Slant = 0;
  double Pen = 0, Unused = 0, Origin = 0, Frame = 0, WidthFactor = 0;
};

// One symbol: its records, at most 22 lines, 2 arcs and 10 texts.
struct PFDSymbol {
  int LineCount = 0, ArcCount = 0, TextCount = 0;
  std::array<PFDLineRec, 22> Lines{};
  std::array<PFDArcRec, 2> Arcs{};
  std::array<PFDTextRec, 10> Texts{};
};

// The texts of one placed symbol: the symbol's text record i + 1 gets
// label i.
using PFDLabels = std::array<std::string, 10>;

struct PFDTemplatesRec {
  PFDSymbol Jet, Condenser, Pump;
  // Whether the templates were read whole; the diagram prints only from
  // templates that were.
  bool Valid = false;
};

// Parses the whole text of a symbol file into `out`. True only when all
// three sections are present and complete, every value is a number and
// every code (pen, transform, end flag, origin, frame, width factor) fits in
// 16 bits; a section that occurs twice is read twice, the later winning.
bool ParsePFDData(const std::string& bytes, PFDTemplatesRec& out);
// The templates of the symbol file `file` (pgmfiles/PFD.DTA), read afresh
// for each diagram; nullopt when the file cannot be read whole, which the
// printout tells with kPFDErrorMessage.
std::optional<PFDTemplatesRec> ReadPFDData(const std::filesystem::path& file);

// ---------------------------------------------------------------------------
// The design as the diagram sees it

struct PFDDesign {
  int NStages = 0;         // 1..4
  int LRVPLastStage = 0;   // 1: stage 1 is a liquid ring pump
  float MotivePressure = 0;  // psig
  float MotiveTemp = 0;      // F, 0 = dry and saturated
  float CoolingWaterTemp = 0;
  struct Stage {
    std::string Model;
    float MotiveFlow = 0, SuctionPressure = 0, SuctionTemp = 0, DischargePressure = 0, DischargeTemp = 0;
  };
  std::array<Stage, 5> Stages{};  // 1..4
  struct Condenser {
    bool Present = false;
    bool Designed = true;  // false: nothing designed ("Not designed"); the diagram shows no water figures for it
    std::string Model;
    float WaterFlow = 0, WaterIn = 0, WaterOut = 0, PressureDrop = 0;
    float InletPressure = 0, InletTemp = 0, OutletPressure = 0, OutletTemp = 0;
  };
  std::array<Condenser, 4> Condensers{};  // slots 1..3
  float PumpSuctionTemp = 0, PumpDischargeTemp = 0, PumpSealWaterFlow = 0;
  float TotalMotiveSteam = 0;  // lb/h
  float TotalCoolingWater = 0; // gpm, of the designed condensers and the pump
  int Metric = 0;              // 1: metric units
  std::string FileTitle;       // the design file's title
  std::string PrintDate;       // "MMM DD, YYYY"
};

// ---------------------------------------------------------------------------
// Components

struct Drawing;
struct DrawingModelRec;

// The kinds of component.
constexpr int kPFDEjector = 1;
constexpr int kPFDCondenser = 2;
constexpr int kPFDPump = 3;

// The columns of a component's values; what a column holds depends on the
// component's kind.
// An ejector:
constexpr int kPFDJetMotiveFlow = 1;        // lb/h
constexpr int kPFDJetMotivePressure = 2;    // psig
constexpr int kPFDJetMotiveTemp = 3;        // F
constexpr int kPFDJetSuctionPressure = 4;   // mmHgA
constexpr int kPFDJetSuctionTemp = 5;       // F
constexpr int kPFDJetDischargePressure = 6; // mmHgA
constexpr int kPFDJetDischargeTemp = 7;     // F
// A condenser:
constexpr int kPFDCondWaterFlow = 1;        // gpm
constexpr int kPFDCondWaterIn = 2;          // F
constexpr int kPFDCondWaterOut = 3;         // F
constexpr int kPFDCondPressureDrop = 4;     // psi
constexpr int kPFDCondCondensateTemp = 5;   // F, 0: no condensate leg
constexpr int kPFDCondInletPressure = 6;    // mmHgA
constexpr int kPFDCondInletTemp = 7;        // F
constexpr int kPFDCondOutletPressure = 8;   // mmHgA
constexpr int kPFDCondOutletTemp = 9;       // F
// A liquid ring pump:
constexpr int kPFDPumpSuctionPressure = 1;   // mmHgA
constexpr int kPFDPumpSuctionTemp = 2;       // F
constexpr int kPFDPumpDischargePressure = 3; // mmHgA
constexpr int kPFDPumpDischargeTemp = 4;     // F
constexpr int kPFDPumpSealWaterFlow = 5;     // gpm
constexpr int kPFDPumpSealWaterIn = 6;       // F
constexpr int kPFDPumpSealWaterOut = 7;      // F

struct PFDComponentsRec {
  int PFDCount = 0;
  std::array<int, 9> PFDKind{};   // kPFDEjector, kPFDCondenser or kPFDPump
  std::array<int, 9> PFDUnits{};
  std::array<std::string, 9> PFDModel{};  // unit 1, padded to 12 characters (a longer one whole)
  std::array<std::array<float, 16>, 9> PFDValue{};  // unit 1, values 1..15 by the columns above
};
// The design's components in flow order.
PFDComponentsRec BuildPFDComponents(const PFDDesign& design);

// Fills `components` from the design and lays the diagram out in `drawing`
// from the symbols of `templates` (LayoutPFD: from the components as they
// are). Returns false when there is nothing to print (no components, or
// templates not read whole).
bool BuildPFD(const PFDTemplatesRec& templates, Drawing& drawing, PFDComponentsRec& components,
              const PFDDesign& design);
bool LayoutPFD(const PFDTemplatesRec& templates, Drawing& drawing, PFDComponentsRec& components,
               const PFDDesign& design);

// The values a symbol shows, in the order of its labels.
struct PFDJetValues {
  std::string Model;
  float MotiveFlow = 0, MotivePressure = 0, MotiveTemp = 0;
  float SuctionPressure = 0, SuctionTemp = 0, DischargePressure = 0, DischargeTemp = 0;
};
struct PFDCondenserValues {
  std::string Model;
  float WaterFlow = 0, WaterIn = 0, WaterOut = 0, PressureDrop = 0, CondensateTemp = 0;
  float InletPressure = 0, InletTemp = 0, OutletPressure = 0, OutletTemp = 0;
};
struct PFDPumpValues {
  std::string Model;
  float SuctionPressure = 0, SuctionTemp = 0, DischargePressure = 0, DischargeTemp = 0;
  float SealWaterFlow = 0, SealWaterIn = 0, SealWaterOut = 0;
};
// Adds a symbol with its values at (X, Y) to `m`, drawn from `symbol`.
void AddJetSymbolPFD(DrawingModelRec& m, double X, double Y, const PFDJetValues& values, int Metric,
                     const PFDSymbol& symbol);
void AddCondenserSymbolPFD(DrawingModelRec& m, double X, double Y, const PFDCondenserValues& values, int Metric,
                           const PFDSymbol& symbol);
void AddPumpSymbolPFD(DrawingModelRec& m, double X, double Y, const PFDPumpValues& values, int Metric,
                      const PFDSymbol& symbol);

// Adds the title block (the company heading and contact details of
// `installation`, the title, the file line) to the laid-out diagram in
// `drawing` and draws it on `printer` (one landscape page); the printer is
// put back when it returns. The printout ends the job.
void DrawPFD(Drawing& drawing, const PFDDesign& design, const platform::InstallationTexts& installation,
             platform::PageDevice& printer);

// The first symbol's x for n components.
double PFDFirstX(int n);

}  // namespace drawing
