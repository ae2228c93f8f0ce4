// The diagnostic grid of a design run and its dump layout, on design results
// set in the test.
#include <gtest/gtest.h>

#include <string>

#include "design/design_model.h"
#include "design/lrvp_catalog.h"
#include "test_design_driver_support.h"
#include "jetui/diagnostic_grid.h"
#include "platform/files.h"

namespace {

using namespace design;
using jetui::CondResLabel;
using jetui::DiagnosticGrid;
using jetui::FillDiagnosticGrid;

// Grid fixture: each test starts from a model with no run results, no pump stage, no condensers
// and three components, so it only sets the results it checks.
class Grid : public driver_test::DesignRunTest {
 protected:
  // The base SetUp runs first, so the shipped data is loaded before the model is reset.
  void SetUp() override {
    DesignRunTest::SetUp();
    model.ClearRunResults();
    model.LRVPLastStage = 0;
    model.CondPresent1 = model.CondPresent2 = model.CondPresent3 = 0;
    // Water, a trace of carbon dioxide and air.
    model.NumComponents = 3;
    // Column 1 is the load and column 2 the molecular weight, which the load rows show in
    // parentheses, e.g. "( 18.0)".
    model.CompTable(1, 1) = 100;
    model.CompTable(1, 2) = 18;
    model.CompTable(2, 1) = 0.00005f;
    model.CompTable(2, 2) = 44;
    model.CompTable(3, 1) = 10;
    model.CompTable(3, 2) = 29;
  }
  // The row whose label is `label`, -1 when none.
  static int RowOf(const DiagnosticGrid& g, const std::string& label) {
    // Scans every grid row, not just the filled ones, and matches column 0 exactly, including
    // padding; the first match wins.
    for (int r = 0; r < jetui::kGridRows; ++r)
      if (g.Cell(r, 0) == label) return r;
    return -1;
  }
  DiagnosticGrid grid;
};

// With two stages, column 1 holds stage 2 (the suction ejector B) and column 2 the pump, so stage
// numbers run right to left in the model but left to right in the grid.
TEST_F(Grid, StageColumnsRunFromTheSuctionStage) {
  // An ejector in front of a liquid ring pump.
  model.LRVPLastStage = 1;
  // Result 5 of stage 2 shows in row 1 as "2.5" followed by the stage letter.
  model.StageRes(2, 5) = 2.5f;
  model.StageRes(2, 3) = 141.4f;
  model.StageRes(2, 1) = 50;
  model.StageRes(2, 2) = 133.26f;
  model.LRVPRes(1, 1) = 7;
  model.StageComp(2, 1) = 100;
  model.StageComp(1, 1) = 17.44f;
  // The last two arguments are the stage count and the total motive steam; 141.4 appears rounded
  // as "141" in the title cell.
  FillDiagnosticGrid(model, grid, 2, 141.4f);

  EXPECT_EQ(grid.Cell(0, 0), "Total Motive:         141");
  EXPECT_EQ(grid.Cell(0, 1), " <-B---100%>");
  EXPECT_EQ(grid.Cell(0, 2), " <-LRVP100%>");
  EXPECT_EQ(grid.Cell(1, 1), "2.5B");
  // The pump column is named from the catalogue entry selected by LRVPRes(1, 1), cut to six
  // characters from index 2 and trimmed.
  EXPECT_EQ(grid.Cell(1, 2), platform::Trim(LRVPName(7).substr(2, 6)));
  EXPECT_EQ(grid.Cell(2, 1), "         141");
  EXPECT_EQ(grid.Cell(3, 0), "P in/out (mm)     ");
  // Suction 50 and discharge 133.26 are shown with one decimal, as 50.0/133.3.
  EXPECT_EQ(grid.Cell(3, 1), " 50.0/133.3 ");
  EXPECT_EQ(grid.Cell(17, 0), "");
  // Row 17 is blank, and row 18 repeats the column headings above the load rows.
  EXPECT_EQ(grid.Cell(18, 2), " <-LRVP100%>");
  // Stage rows for the loads the input has (a trace of 0.00005 lb/h has
  // none).
  EXPECT_EQ(grid.Cell(19, 0), " Load#  1    ( 18.0)  ");
  EXPECT_EQ(grid.Cell(19, 1), "       100.0");
  // StageComp(1, 1), the pump stage, fills the second column: 17.44 is shown as 17.4.
  EXPECT_EQ(grid.Cell(19, 2), "        17.4");
  EXPECT_EQ(grid.Cell(20, 0), " Load#  3    ( 29.0)  ");
  EXPECT_EQ(grid.Cell(21, 0), "");
}

TEST_F(Grid, FourStagesGiveTheFirstStageTwoDecimals) {
  model.StageRes(4, 1) = 2;
  model.StageRes(4, 2) = 6.123f;
  model.StageRes(3, 1) = 6.123f;
  model.StageRes(3, 2) = 30.9f;
  FillDiagnosticGrid(model, grid, 4, 255);
  EXPECT_EQ(grid.Cell(0, 1), " <-AA--100%>");
  EXPECT_EQ(grid.Cell(0, 4), " <-C---100%>");
  // With four stages the first column (stage 4) gets two decimals, 6.123 showing as 6.12; the next
  // column gets one.
  EXPECT_EQ(grid.Cell(3, 1), " 2.00/ 6.12 ");
  EXPECT_EQ(grid.Cell(3, 2), "  6.1/ 30.9 ");
}

TEST_F(Grid, CondenserSectionFollowsTheStages) {
  model.CondPresent1 = model.CondPresent2 = 1;
  model.CondRes(2, 1) = 203;
  model.CondRes(2, 2) = 192.85f;
  model.CondRes(2, 3) = 105;
  model.CondRes(2, 105) = 377133;
  model.CondRes(1, 105) = 200443;
  model.CondRes(1, 17) = 116;
  model.CondRes(1, 82) = 12.3456f;
  model.CondComp(2, 1, 2) = 0.00005f;
  model.CondComp(2, 2, 2) = 0.00005f;
  const int rows = FillDiagnosticGrid(model, grid, 1, 100);

  // QT is the sum of result 105 over both slots: 377133 + 200443 = 577576.
  const int first = RowOf(grid, "QT       577576       ");
  ASSERT_EQ(first, 19 + 2);  // after the stage rows and two load rows
  // Slot 2 takes the first condenser column and slot 1 the second.
  EXPECT_EQ(grid.Cell(first, 1), " <------ C2 ------>");
  EXPECT_EQ(grid.Cell(first, 2), " <------ AC ------>");
  EXPECT_EQ(grid.Cell(first + 1, 0), "P in/out (mm)      ");
  EXPECT_EQ(grid.Cell(first + 1, 1), "    203.0/   192.9 ");
  EXPECT_EQ(grid.Cell(first + 2, 0), "Sat. Temp.");
  EXPECT_EQ(grid.Cell(first + 2, 1), "              105.0");
  // Every component has its condenser row, the trace included.
  EXPECT_EQ(grid.Cell(first + 4, 0), "Loads in/out#  2    ( 44.0)");
  EXPECT_EQ(grid.Cell(first + 4, 1), "      0.0/     0.0 ");
  EXPECT_EQ(grid.Cell(first + 6, 0), "*** Q (100%)");
  EXPECT_EQ(grid.Cell(first + 6, 1), "             377133");
  const int dim1 = RowOf(grid, " 17 dim #1 ");
  EXPECT_EQ(dim1, first + 7);
  EXPECT_EQ(grid.Cell(dim1, 2), "    116.0000");
  EXPECT_EQ(grid.Cell(RowOf(grid, " 82 GPMUSE"), 2), "     12.3456");
  EXPECT_EQ(RowOf(grid, "160 "), rows - 1);
  EXPECT_EQ(rows, first + 7 + 11 + 83);
}

TEST_F(Grid, ResultColumnLabels) {
  // Labels are the column number right-aligned in three characters, followed by the column name;
  // 159 and 160 have no name.
  EXPECT_EQ(CondResLabel(17), " 17 dim #1 ");
  EXPECT_EQ(CondResLabel(26), " 26 dim #10");
  EXPECT_EQ(CondResLabel(78), " 78 WLMTD");
  EXPECT_EQ(CondResLabel(105), "105 Q NO SUB");
  EXPECT_EQ(CondResLabel(144), "144 WALL");
  EXPECT_EQ(CondResLabel(158), "158 BARO G");
  EXPECT_EQ(CondResLabel(159), "159 ");
  EXPECT_EQ(CondResLabel(160), "160 ");
}

TEST_F(Grid, DumpLayoutAndASecondSmallerRun) {
  model.CondPresent1 = 1;
  FillDiagnosticGrid(model, grid, 2, 100);
  const std::string dump = jetui::DiagnosticDumpText(grid);
  const auto lines = platform::SplitLines(dump);
  ASSERT_GE(lines.size(), 162u);
  // Each dump line joins a row's cells with commas and ends in a space.
  EXPECT_EQ(lines[0], "Total Motive:         100, <-B---100%>, <-C---100%>,,, ");
  EXPECT_EQ(lines[161], ",,,,, ");
  std::size_t crlf = 0;
  for (std::size_t p = dump.find("\r\n"); p != std::string::npos; p = dump.find("\r\n", p + 2))
    ++crlf;
  // 162 CRLFs for 162 lines: the last line is terminated too.
  EXPECT_EQ(crlf, 162u);

  // Fewer rows the next time: nothing of the first run is left.
  model.CondPresent1 = 0;
  const int rows = FillDiagnosticGrid(model, grid, 1, 50);
  // 21 rows are rows 0 to 18 plus the two load rows; no condenser section follows.
  EXPECT_EQ(rows, 21);
  for (int r = rows; r < jetui::kGridRows; ++r)
    for (int c = 0; c < jetui::kGridCols; ++c) EXPECT_EQ(grid.Cell(r, c), "") << r << "," << c;
}

}  // namespace
