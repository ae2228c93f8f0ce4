/*
 * Fills a 162-by-6 text grid with the stage and condenser results of a DesignModel, and turns the
 * grid into a comma-separated dump. GridWriter advances a row counter and a column counter, and
 * any cell beyond the grid is dropped without notice. The stage section has one row per quantity,
 * with columns running from the suction stage (NStages) down to stage 1. The condenser section has
 * columns for slot 3 down to slot 1, present slots only, so a slot's column depends on which slots
 * exist. The dump is written atomically.
 */
#include "jetui/diagnostic_grid.h"

#include <algorithm>

#include "design/design_model.h"
#include "design/lrvp_catalog.h"
#include "jetui/component_names.h"
#include "platform/array1.h"
#include "platform/files.h"
#include "properties/program_constants.h"
#include "platform/formatting.h"

namespace jetui {

namespace {

using namespace design;

// spec is passed to FormatFixed unchanged; integer indices are formatted through it too.
std::string F(double value, double spec) { return platform::FormatFixed(value, spec); }

// Names of CondRes columns 78 to 158.
constexpr std::array<const char*, 81> kCondResNames = {
    "WLMTD",      "OD",        "TL",        "AREA",       "GPMUSE",   "WATER IN", "WATER OUT",
    "DELTAP",     "UD",        "USTM",      "UVAP",       "HT",       "HSTM",     "HVAP",
    "AREQSTM",    "AREQVAP",   "VEL",       "FPSWI",      "FFACT",    "DOME",     "DOMECALC",
    "DIAVI",      "DIAVO",     "DIAWI",     "DIAWO",      "PASS",     "DIACOUT",  "Q NO SUB",
    "ISTANDARD",  "AREQSUB",   "BAFFLES",   "BSP",        "CTOTHER",  "CTSTEAM",  "DOMEOUT",
    "DOMEVMAX",   "FF",        "WALL",      "IVERT",      "MW CV",    "NC MOL WGT", "PCTCUT",
    "PCTQ",       "PPH CVIN",  "PPH CVOUT", "PPH NC",     "Q TOTAL",  "QSTEAM",   "QSUB",
    "QUSE",       "QVAP",      "RNFA",      "IHFLOW",     "MODEL",    "STEPS",    "T1",
    "T1F",        "T2F",       "TCOND",     "TMSHL",      "TMTUBE",   "TOD",      "TUBES",
    "VELSLOT",    "VIF",       "VTUBES",    "WALL",       "WALL RESIST", "WLMTDSTM", "WLMTDVAP",
    "FPSVI",      "FPSVO",     "FPSWI",     "FPSWO",      "BARO A",   "BARO B",   "BARO C",
    "BARO D",     "BARO E",    "BARO F",    "BARO G"};

// Indexed by stage number minus 1, so stage 1 is the "C" head. StageColumnHead overwrites parts of
// these texts.
constexpr std::array<const char*, 5> kStageHeads = {" <-C------->", " <-B------->", " <-A------->",
                                                    " <-AA------>", " <-AAA----->"};

// Writes the rows of the grid one after the other.
class GridWriter {
 public:
  // row_ starts at -1, so the first Row call writes row 0. Column 0 holds the label, and each
  // Value pre-increments to the next column from 1.
  explicit GridWriter(DiagnosticGrid& grid) : grid_(grid) {}
  // Starts the next row with its label.
  bool Row(const std::string& label) {
    ++row_;
    col_ = 0;
    // Callers ignore the false return. Value also checks bounds, so rows past the grid are
    // silently lost.
    if (row_ >= kGridRows) return false;
    grid_.Cell(row_, 0) = label;
    return true;
  }
  // The next value of the current row.
  void Value(const std::string& text) {
    ++col_;
    // At most five values fit a row. The stage section writes up to four and the condenser section
    // up to three.
    if (row_ < kGridRows && col_ < kGridCols) grid_.Cell(row_, col_) = text;
  }
  // Counts every row started, including dropped ones, so FillDiagnosticGrid caps the count.
  int rows() const { return row_ + 1; }

 private:
  DiagnosticGrid& grid_;
  int row_ = -1;
  int col_ = 0;
};

bool SlotPresent(const DesignModel& model, int slot) {
  // Any slot other than 1 or 2 reads CondPresent3.
  const Int16 flag = slot == 1   ? model.CondPresent1
                     : slot == 2 ? model.CondPresent2
                                 : model.CondPresent3;
  return flag > 0;
}

}  // namespace

std::string& DiagnosticGrid::Cell(int Row, int Col) {
  KESTROVA_CHECK_INDEX(Row >= 0 && Row < kGridRows && Col >= 0 && Col < kGridCols);
  // The layout is row-major: cell (2, 3) is element 2 * 6 + 3 = 15.
  return cells_[static_cast<std::size_t>(Row * kGridCols + Col)];
}

const std::string& DiagnosticGrid::Cell(int Row, int Col) const {
  KESTROVA_CHECK_INDEX(Row >= 0 && Row < kGridRows && Col >= 0 && Col < kGridCols);
  return cells_[static_cast<std::size_t>(Row * kGridCols + Col)];
}

void DiagnosticGrid::Clear() {
  for (auto& c : cells_) c.clear();
}

std::string StageColumnHead(const DesignModel& model, int s) {
  // Five heads exist, but the stage section only asks for stages 1 to 4.
  if (s < 1 || s > 5) return {};
  std::string head = kStageHeads[static_cast<std::size_t>(s - 1)];
  head.replace(7, 4, "100%");
  if (s == 1 && model.LRVPLastStage == 1) head.replace(3, 4, "LRVP");
  return head;
}

std::string CondResLabel(int j) {
  std::string number = std::to_string(j);
  // Pads the number to three characters: 17 becomes " 17". The min keeps the pad count from
  // underflowing for longer numbers.
  number.insert(0, 3 - std::min<std::size_t>(3, number.size()), ' ');
  std::string name;
  if (j >= kCondDimA && j <= kCondDimWater) {
    name = "dim #" + std::to_string(j - kCondDimA + 1);
    // Pads "dim #1" to seven characters, "dim #1 ", so the dim labels line up.
    name.resize(7, ' ');
  } else if (j >= kCondWLMTD && j <= kCondBaroG) {
    name = kCondResNames[static_cast<std::size_t>(j - kCondWLMTD)];
  }
  // A j outside both ranges gets the number and a blank only.
  return number + " " + name;
}

int FillDiagnosticGrid(const DesignModel& model, DiagnosticGrid& Grid1, Int16 NStages, float TotalMotive) {
  // Clearing first keeps rows from an earlier, longer fill from surviving.
  Grid1.Clear();
  GridWriter w(Grid1);

  if (NStages >= 1 && NStages <= 4) {
    const std::string totalLabel = "Total Motive: " + F(TotalMotive, 11.0);
    // Values of each stage, suction stage first.
    auto perStage = [&](const std::string& label, auto&& value) {
      w.Row(label);
      for (int s = NStages; s >= 1; --s) w.Value(value(s));
    };
    perStage(totalLabel, [&model](int s) { return StageColumnHead(model, s); });
    perStage("Size ", [&model](int s) { return StageModelText(model, s); });
    perStage("Motive (#/hr)  ",
             [&model](int s) { return F(model.StageRes(s, kStageMotiveFlow), 12.0); });
    perStage("P in/out (mm)     ", [&](int s) {
      // Only stage 4 of a four-stage system gets the 5.2 spec.
      const double p = (NStages == 4 && s == 4) ? 5.2 : 5.1;
      return F(model.StageRes(s, kStageSuctionPressure), p) + "/" +
             F(model.StageRes(s, kStageDischargePressure), p) + " ";
    });
    perStage("M/L Ratio (over size (LRVP))",
             [&model](int s) { return F(model.StageRes(s, kStageML), 12.3); });
    perStage("Throat dia (in)  ", [&model](int s) { return F(model.StageRes(s, kStageThroat), 12.3); });
    perStage("VE (#/hr)  ", [&model](int s) { return F(model.StageRes(s, kStageEquivLoad), 12.1); });
    auto pair = [&model](int s, int a, int b, double spec) {
      return F(model.StageRes(s, a), spec) + "/" + F(model.StageRes(s, b), spec) + " ";
    };
    perStage("DIA S/D (in)     ",
             [&](int s) { return pair(s, kStageSuctionConn, kStageDischargeConn, 5.1); });
    perStage("VEL S/D (fps)     ",
             [&](int s) { return pair(s, kStageSuctionVel, kStageDischargeVel, 5.0); });
    perStage("Vmax S/D (fps)     ",
             [&](int s) { return pair(s, kStageMaxSuctionVel, kStageMaxDischargeVel, 5.0); });
    perStage("Temp S/D (degF)     ",
             [&](int s) { return pair(s, kStageSuctionTemp, kStageDischargeTemp, 5.0); });
    perStage("DIA Motive (in)  ",
             [&model](int s) { return F(model.StageRes(s, kStageMotiveConn), 12.2); });
    perStage("Vel Motive (fps)  ",
             [&model](int s) { return F(model.StageRes(s, kStageMotiveVel), 12.0); });
    perStage("BTU 3-5 Eff. ", [&model](int s) { return F(model.StageRes(s, kStageEfficiency), 12.2); });
    perStage("BTU35 THR.(in.)  ",
             [&model](int s) { return F(model.StageRes(s, kStageModelThroat), 12.2); });
    perStage("*Eff-Curve  ",
             [&model](int s) { return F(model.StageRes(s, kStageCurveEfficiency), 12.2); });
    perStage("*M/L calc curve  ",
             [&model](int s) { return F(model.StageRes(s, kStageCurveML), 12.2); });
    // A blank row, then the head row repeated above the load rows.
    w.Row("");
    perStage(totalLabel, [&model](int s) { return StageColumnHead(model, s); });
    for (int i = 1; i <= model.NumComponents; ++i) {
      // Written in negated form, so a NaN load is skipped as well as one below 0.0001.
      if (!(model.CompTable(i, kCompLoad) >= 0.0001f)) continue;
      perStage(" Load#" + F(i, 3.0) + "    (" + F(model.CompTable(i, kCompMW), 5.1) + ")  ",
               [&model, i](int s) { return F(model.StageComp(s, i), 12.1); });
    }
  }

  if (model.CondPresent1 + model.CondPresent2 + model.CondPresent3 > 0) {
    auto perSlot = [&](const std::string& label, auto&& value) {
      w.Row(label);
      // With slots 1 and 3 present, slot 3 fills column 1 and slot 1 fills column 2. Each slot
      // keeps its own head from kSlotHeads.
      for (int n = 3; n >= 1; --n)
        if (SlotPresent(model, n)) w.Value(value(n));
    };
    // Summed in double over all three slots, present or not.
    const double q = static_cast<double>(model.CondRes(1, kCondQNoSub)) +
                     model.CondRes(2, kCondQNoSub) + model.CondRes(3, kCondQNoSub);
    static constexpr std::array<const char*, 3> kSlotHeads = {
        " <------ AC ------>", " <------ C2 ------>", " <------ C1 ------>"};
    perSlot("QT" + F(static_cast<float>(q), 13.0) + std::string(7, ' '),
            [](int n) { return std::string(kSlotHeads[static_cast<std::size_t>(n - 1)]); });
    perSlot("P in/out (mm)      ", [&model](int n) {
      return F(model.CondRes(n, kCondInletPressure), 9.1) + "/" +
             F(model.CondRes(n, kCondOutletPressure), 8.1) + " ";
    });
    perSlot("Sat. Temp.", [&model](int n) { return F(model.CondRes(n, kCondTemp), 19.1); });
    // Unlike the stage section, every component gets a row here, loaded or not.
    for (int i = 1; i <= model.NumComponents; ++i) {
      perSlot("Loads in/out#" + F(i, 3.0) + "    (" + F(model.CompTable(i, kCompMW), 5.1) + ")",
              [&model, i](int n) {
                return F(model.CondComp(n, 1, i), 9.1) + "/" + F(model.CondComp(n, 2, i), 8.1) +
                       " ";
              });
    }
    perSlot("*** Q (100%)", [&model](int n) { return F(model.CondRes(n, kCondQNoSub), 19.0); });
    auto column = [&](int j) {
      perSlot(CondResLabel(j), [&model, j](int n) { return F(model.CondRes(n, j), 12.4); });
    };
    for (int j = kCondDimA; j <= kCondDimWater; ++j) column(j);
    // Rows past the grid's last row are dropped by the writer.
    for (int j = kCondWLMTD; j <= kCondResColumns; ++j) column(j);
  }
  // This is the same as min(rows, kGridRows).
  return w.rows() < kGridRows ? w.rows() : kGridRows;
}

std::string DiagnosticDumpText(const DiagnosticGrid& Grid1) {
  std::string text;
  for (int r = 0; r < kGridRows; ++r) {
    // Only the label and four value columns are dumped; the fill never writes past column 4.
    for (int c = 0; c <= 4; ++c) {
      text += Grid1.Cell(r, c);
      text += ',';
    }
    // Every row, empty or not, ends this way, so the dump always has 162 lines.
    text += " \r\n";
  }
  return text;
}

bool WriteDiagnosticDump(const DiagnosticGrid& Grid1, const std::filesystem::path& Path) {
  // A failed write leaves the previous dump whole rather than half of a new one.
  return platform::WriteFileAtomic(Path, DiagnosticDumpText(Grid1)).ok;
}

}  // namespace jetui
