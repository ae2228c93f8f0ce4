#pragma once
// The diagnostic grid of the results window (Grid1): every stage and
// condenser result of the last design run in the engine's own units, as
// label and value texts, and its dump layout. Headless: the results window
// shows the grid's cells, the developer tools print the dump.
#include <array>
#include <filesystem>
#include <string>

#include "design/design_model.h"
#include "platform/numbers.h"

namespace jetui {

using platform::Int16;

inline constexpr int kGridRows = 162;
inline constexpr int kGridCols = 6;

// A grid of 162 rows by 6 columns of texts (row and column from 0); column
// 0 holds the labels, columns 1 to 5 the values.
class DiagnosticGrid {
 public:
  std::string& Cell(int Row, int Col);
  const std::string& Cell(int Row, int Col) const;
  // Every cell empty.
  void Clear();

 private:
  std::array<std::string, kGridRows * kGridCols> cells_;
};

// The head of stage s's column: " <-C------->" and so on with "100%" over
// characters 8 to 11, and "LRVP" over characters 4 to 7 of stage 1 when the
// last stage is a liquid ring pump.
std::string StageColumnHead(const design::DesignModel& model, int s);

// The label of CondRes column j (17 to 27 and 78 to 160): j right-aligned in
// three characters, a blank and the column's name (" 17 dim #1 ",
// " 78 WLMTD", "159 ").
std::string CondResLabel(int j);

// Clears the grid and writes the stage section (when NStages is 1 to 4) and
// the condenser section (when a slot is present) of the design data model `model`,
// with TotalMotive (lb/h) in the stage heads. Returns the number of rows
// written.
int FillDiagnosticGrid(const design::DesignModel& model, DiagnosticGrid& Grid1, Int16 NStages,
                       float TotalMotive);

// The dump layout: for each row 0 to 161 the texts of columns 0 to 4, each
// followed by a comma, then one blank and CR LF.
std::string DiagnosticDumpText(const DiagnosticGrid& Grid1);

// Writes the dump to Path (created or replaced). Any failure ends the dump
// silently; returns whether the file was written whole.
bool WriteDiagnosticDump(const DiagnosticGrid& Grid1, const std::filesystem::path& Path);

}  // namespace jetui
