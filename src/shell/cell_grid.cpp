#include "shell/cell_grid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace shell {

CellGrid::CellGrid(int cols, QWidget* parent) : QTableWidget(1, cols, parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setWordWrap(false);
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  for (int c = 0; c < cols; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem());
  setRowCount(0);

  connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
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
  setRowCount(std::max(rows, 1) - 1);
  if (row_ >= Rows()) row_ = 0;
}

QString CellGrid::TextMatrix(int row, int col) const {
  if (col < 0 || col >= columnCount()) return {};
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
  const QModelIndex index = row == 0 ? QModelIndex() : model()->index(row - 1, col);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  row_ = row;
  col_ = col;
}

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

void CellGrid::updateGeometries() {
  // Setting the margins below resizes the view, which asks for this again.
  if (fitting_rows_) return;
  QTableWidget::updateGeometries();
  if (!whole_rows_) return;
  const QMargins m = viewportMargins();
  const int row_height = verticalHeader()->defaultSectionSize();
  const int room = contentsRect().height() - m.top();
  const int spare = row_height > 0 && room > row_height ? room % row_height : 0;
  if (spare == m.bottom()) return;
  fitting_rows_ = true;
  setViewportMargins(m.left(), m.top(), m.right(), spare);
  fitting_rows_ = false;
}

void CellGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    emit GotFocus();
}

SearchResult SearchGrid(const CellGrid& grid, int from, bool forward, const QString& text,
                        int last_row, int last_col) {
  SearchResult result;
  const QString wanted = text.toUpper();
  const int step = forward ? 1 : -1;
  for (int r = from + step; forward ? r <= last_row : r >= 1; r += step) {
    result.last_examined = r;
    const int cols = last_col < 0 ? grid.Cols() : std::min(last_col + 1, grid.Cols());
    for (int c = 0; c < cols; ++c) {
      if (grid.TextMatrix(r, c).toUpper().contains(wanted)) {
        result.match = r;
        return result;
      }
    }
  }
  return result;
}

}  // namespace shell
