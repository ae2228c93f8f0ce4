#pragma once
// The width a cell grid's column needs to show its texts whole: its head in
// the header's font between the header's margins, and its widest cell as
// shown (trailing blanks left out) in the grid's font between the margins
// the style keeps around a cell's text.
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <algorithm>

#include "shell/cell_grid.h"

namespace fixture {

inline int ColumnWidthForTexts(const shell::CellGrid& grid, int col) {
  const QFontMetrics heads(grid.horizontalHeader()->font());
  const QFontMetrics cells(grid.font());
  const int head_margins = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.horizontalHeader());
  const int cell_margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
  int widest = heads.horizontalAdvance(grid.TextMatrix(0, col)) + head_margins;
  for (int r = 1; r < grid.Rows(); ++r) {
    QString text = grid.TextMatrix(r, col);
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    if (!text.isEmpty()) widest = std::max(widest, cells.horizontalAdvance(text) + cell_margins);
  }
  return widest;
}

}  // namespace fixture
