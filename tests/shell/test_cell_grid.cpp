// The cell grid's column widths: shares of its width, never narrower than
// a column's texts; a column that needs more than its share takes the room
// from the others' slack before the grid scrolls sideways.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

#include "../common/grid_texts.h"
#include "shell/cell_grid.h"

namespace {

TEST(CellGrid, ColumnsFitTheirTextsAndTakeRoomFromTheSlackOfOthers) {
  enum Expect { kShares, kFillsTheWidth, kScrolls };
  struct Case {
    const char* what;
    QString long_text;  // in column 0
    Expect expect;
  };
  const Case cases[] = {
      {"short texts keep their shares", "ab", kShares},
      {"a long text takes the others' slack", QString(30, 'x'), kFillsTheWidth},
      {"texts wider than the grid scroll it", QString(90, 'x'), kScrolls},
  };
  for (const Case& c : cases) {
    shell::CellGrid grid(3);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid.resize(400, 200);
    grid.SetRows(3);
    grid.SetTextMatrix(0, 0, "Head");
    grid.SetTextMatrix(1, 0, c.long_text + "      ");  // blanks padded to a field
    grid.SetTextMatrix(1, 1, "12.5");
    grid.SetTextMatrix(2, 2, "Alcohol=1");
    grid.SetColumnShares({0.2, 0.4, 0.4});
    grid.FitColumnsToTexts();
    grid.show();
    QApplication::processEvents();
    const int width = grid.viewport()->width();
    int total = 0;
    for (int col = 0; col < 3; ++col) {
      EXPECT_GE(grid.columnWidth(col), fixture::ColumnWidthForTexts(grid, col)) << c.what << ", column " << col;
      total += grid.columnWidth(col);
    }
    if (c.expect == kScrolls) {
      EXPECT_GT(total, width) << c.what;
      EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0) << c.what;
    } else {
      EXPECT_NEAR(total, width, 1) << c.what;
    }
    if (c.expect == kShares) {
      EXPECT_NEAR(grid.columnWidth(0), width * 0.2, 1) << c.what;
    }
  }
}

}  // namespace
