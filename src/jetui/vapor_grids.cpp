/*
 * Wraps a QTableWidget so it is addressed like a grid whose row 0 is the column header: grid row r
 * is table row r - 1, and every method shifts by one on the way in and out. The cell signals keep
 * row_ and col_ in grid numbering. Column widths are kept as fractions of the viewport and
 * reapplied on each resize. FillPsatGrid and FillUDVGrid load the vapor tables into such a grid,
 * CurrentRowID reads back the ID in column 0 of the current row, and SearchGrid scans the body
 * rows for a text.
 */
#include "jetui/vapor_grids.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "shell/formatting.h"

namespace jetui {

CellGrid::CellGrid(int cols, QWidget* parent) : QTableWidget(1, cols, parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Scrolling per item makes the vertical scroll bar's value the index of the first visible table
  // row, which TopRow and SetTopRow rely on.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setWordWrap(false);
  // With Tab navigation off, Tab moves focus out of the grid instead of from cell to cell.
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  for (int c = 0; c < cols; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem());
  // The grid starts with its header and no body rows; SetRows sets the size later.
  setRowCount(0);

  connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
    // A negative row leaves row_ and col_ at their previous values.
    if (r < 0) return;  // the header row was made current, or the rows went
    row_ = r + 1;
    col_ = c;
  });
  connect(this, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
    row_ = r + 1;
    col_ = c;
    emit DblClick();
  });
}

void CellGrid::SetRows(int rows) {
  // The header counts as a row, so SetRows(5) makes 4 table rows; 0 or a negative count leaves
  // none. A current row beyond the new size falls back to the header.
  setRowCount(std::max(rows, 1) - 1);
  if (row_ >= Rows()) row_ = 0;
}

QString CellGrid::TextMatrix(int row, int col) const {
  if (col < 0 || col >= columnCount()) return {};
  // A row with no item yet reads as empty, as does a column out of range.
  const QTableWidgetItem* it = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
  return it ? it->text() : QString();
}

void CellGrid::SetTextMatrix(int row, int col, const QString& text) {
  if (col < 0 || col >= columnCount() || row < 0 || row >= Rows()) return;
  if (row == 0) {
    horizontalHeaderItem(col)->setText(text);
    return;
  }
  if (QTableWidgetItem* it = item(row - 1, col)) {
    it->setText(text);
  } else {
    setItem(row - 1, col, new QTableWidgetItem(text));
  }
}

void CellGrid::ClearTexts() {
  clearContents();
  for (int c = 0; c < columnCount(); ++c) horizontalHeaderItem(c)->setText(QString());
}

void CellGrid::SetCurrentCell(int row, int col) {
  if (row < 0 || row >= Rows() || col < 0 || col >= columnCount()) return;
  // Row 0 has no table index: the table is left with no current cell while row_ records the
  // header.
  const QModelIndex index = row == 0 ? QModelIndex() : model()->index(row - 1, col);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  row_ = row;
  col_ = col;
}

// Example: a scroll value of 3 means table row 3, grid row 4, is at the top.
int CellGrid::TopRow() const { return rowCount() == 0 ? 0 : verticalScrollBar()->value() + 1; }

void CellGrid::SetTopRow(int row) {
  if (rowCount() == 0) return;
  // The scroll range follows the rows and the height only once the view
  // has laid itself out; bring it up to date first.
  updateGeometries();
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(std::clamp(row - 1, 0, bar->maximum()));
}

void CellGrid::SetSelection(int row1, int col1, int row2, int col2) {
  // The header can never be selected: the block is cut to rows 1 to Rows() - 1, and a block left
  // empty clears the selection.
  row1 = std::max(row1, 1);
  row2 = std::min(row2, Rows() - 1);
  if (row2 < row1 || col2 < col1) {
    selectionModel()->clearSelection();
    return;
  }
  const QItemSelection block(model()->index(row1 - 1, col1), model()->index(row2 - 1, col2));
  selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
}

std::optional<CellGrid::CellRange> CellGrid::Selection() const {
  // Only the first of several selected ranges is reported.
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  if (ranges.isEmpty()) return std::nullopt;
  const QTableWidgetSelectionRange& r = ranges.front();
  return CellRange{r.topRow() + 1, r.leftColumn(), r.bottomRow() + 1, r.rightColumn()};
}

void CellGrid::SetColumnShares(std::vector<double> shares) {
  shares_ = std::move(shares);
  ApplyColumnShares();
}

void CellGrid::ApplyColumnShares() {
  // Widths from the running sum of the shares, so that the columns fill the
  // width exactly whatever the rounding.
  const double width = viewport()->width();
  double sum = 0;
  int left = 0;
  // Example: a 700-pixel viewport with shares 2/7 and then 1/7 each gives running edges 200, 300,
  // 400 and so on, so the widths are 200, 100, 100. Columns without a share keep their width, and
  // every width is at least 1 pixel.
  for (int c = 0; c < columnCount() && c < static_cast<int>(shares_.size()); ++c) {
    sum += shares_[static_cast<std::size_t>(c)];
    const int right = static_cast<int>(std::lround(sum * width));
    setColumnWidth(c, std::max(right - left, 1));
    left = right;
  }
}

void CellGrid::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  ApplyColumnShares();
}

void CellGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  // Focus that returns with the window's activation or a closed popup does not count as the user
  // entering the grid.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    emit GotFocus();
}

// ---------------------------------------------------------------------------
// Vapor look-ups

namespace {

QString Plain(double v) { return QString::fromStdString(platform::GeneralTextTrim(v)); }

}  // namespace

void FillPsatGrid(CellGrid& grid) {
  using namespace properties;
  // One row per vapor the data base holds, however many that is.
  grid.ClearTexts();
  // One row more than the data base holds, for the header.
  grid.SetRows(PsatCount + 1);
  const char* headers[] = {"ID#", "Name", "Formula", "MW"};
  for (int c = 0; c < 4; ++c) grid.SetTextMatrix(0, c, headers[c]);
  for (int k = 1; k <= PsatCount; ++k) {
    grid.SetTextMatrix(k, 0, Plain(PsatID(k)));
    grid.SetTextMatrix(k, 1, QString::fromStdString(PsatName(k)));
    grid.SetTextMatrix(k, 2, QString::fromStdString(PsatFormula(k)));
    grid.SetTextMatrix(k, 3, QString::fromStdString(shell::FormatFixed(PsatData(k, kPsatMW), 0.2)));
  }
  grid.SetColumnShares({0.09, 0.54, 0.19, 0.18});
  // The header is made current, so no vapor is chosen until the user picks a row.
  grid.SetCurrentCell(0, 0);
}

void FillUDVGrid(CellGrid& grid) {
  using namespace properties;
  grid.ClearTexts();
  // With no user-defined vapors the grid keeps one empty row under a blank header, and its column
  // shares stay as they were.
  if (UDVCount < 1) {
    grid.SetRows(2);
    grid.SetCurrentCell(0, 0);
    return;
  }
  grid.SetRows(UDVCount + 1);
  const char* headers[] = {"ID#", "Name", "MW"};
  for (int c = 0; c < 3; ++c) grid.SetTextMatrix(0, c, headers[c]);
  for (int k = 1; k <= UDVCount; ++k) {
    grid.SetTextMatrix(k, 0, Plain(UDVData(k, kUDVId)));
    grid.SetTextMatrix(k, 1, QString::fromStdString(UDVName(k)));
    grid.SetTextMatrix(k, 2, Plain(UDVData(k, kUDVMW)));
  }
  grid.SetColumnShares({0.09, 0.72, 0.19});
  grid.SetCurrentCell(0, 0);
}

std::string CurrentRowID(CellGrid& grid) {
  // Column 0 is made current first, so that the row's ID cell is the current cell after the call.
  grid.SetCurrentCell(grid.Row(), 0);
  const double id = platform::LeadingNumber(grid.TextMatrix(grid.Row(), 0).toStdString());
  return platform::GeneralTextTrim(id);
}

SearchResult SearchGrid(const CellGrid& grid, int from, bool forward, const QString& text,
                        int last_row) {
  SearchResult result;
  const QString wanted = text.toUpper();
  const int step = forward ? 1 : -1;
  // The search starts next to `from`, never at it. Example: from 3 forward with last_row 5 tries
  // rows 4 and 5. Going backward it stops at row 1, so the header is never searched. Case is
  // ignored by upper-casing both texts.
  for (int r = from + step; forward ? r <= last_row : r >= 1; r += step) {
    // When nothing matches, last_examined still tells where the scan ended.
    result.last_examined = r;
    for (int c = 0; c < grid.Cols(); ++c) {
      if (grid.TextMatrix(r, c).toUpper().contains(wanted)) {
        result.match = r;
        return result;
      }
    }
  }
  return result;
}

}  // namespace jetui
