/*
 * Builds CellGrid on QTableWidget by shifting row numbers: grid row 0 is the horizontal header and
 * grid row r is the table's row r-1. row_ and col_ keep the current cell in grid numbering and are
 * set by the two signal handlers and SetCurrentCell. Column widths are recomputed from shares_ and
 * text_widths_ after each resize, SetColumnShares and FitColumnsToTexts. updateGeometries trims
 * the viewport to whole rows. SearchGrid reads the grid only through TextMatrix and Cols.
 */
#include "shell/cell_grid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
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
  // The grid starts with its header row alone, so Rows() is 1.
  setRowCount(0);

  connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
    if (r < 0) return;  // the header row was made current, or the rows went
    // Table row r is grid row r+1.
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
  // rows counts the header, so the table gets one row fewer. SetRows(5) makes table rows 0 to 3,
  // which are grid rows 1 to 4, and 0 or less leaves the header alone. A current row past the new
  // end falls back to 0.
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
  // The header row has no model index, so the invalid index leaves no table cell current while
  // row_ holds 0.
  const QModelIndex index = row == 0 ? QModelIndex() : model()->index(row - 1, col);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  row_ = row;
  col_ = col;
}

// Scrolling is per item, so the scroll bar's value counts the whole table rows hidden above. A
// value of 3 gives top row 4.
int CellGrid::TopRow() const { return rowCount() == 0 ? 0 : verticalScrollBar()->value() + 1; }

void CellGrid::SetTopRow(int row) {
  if (rowCount() == 0) return;
  // The scroll range follows the rows and the height only once the view
  // has laid itself out; bring it up to date first.
  updateGeometries();
  QScrollBar* bar = verticalScrollBar();
  // Clamping to the maximum gives the last row that can stand at the top when the asked row lies
  // too near the end.
  bar->setValue(std::clamp(row - 1, 0, bar->maximum()));
}

void CellGrid::SetSelection(int row1, int col1, int row2, int col2) {
  // The header row is never selected, so the block is cut to rows 1 to Rows()-1. A block left
  // empty after the cut clears the selection.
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
  // Only the first range is read.
  const QTableWidgetSelectionRange& r = ranges.front();
  return CellRange{r.topRow() + 1, r.leftColumn(), r.bottomRow() + 1, r.rightColumn()};
}

void CellGrid::SetColumnShares(std::vector<double> shares) {
  shares_ = std::move(shares);
  ApplyColumnShares();
}

void CellGrid::FitColumnsToTexts() {
  text_widths_.assign(static_cast<std::size_t>(columnCount()), 0);
  // A cell's text stands between the delegate's margins and the grid line;
  // the delegate's own layout of the text may round a pixel up.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  // With a focus frame margin of 2 and the grid shown, margin is 3 and pad is 6+1+2 = 9 pixels.
  const int pad = 2 * margin + (showGrid() ? 1 : 0) + 2;
  const QFontMetrics metrics(font());
  const QFontMetrics head_metrics(horizontalHeader()->font());
  const int head_pad = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 2;
  for (int c = 0; c < columnCount(); ++c) {
    const QString head = horizontalHeaderItem(c) ? horizontalHeaderItem(c)->text() : QString();
    // The head is measured with the header's font and margins, which differ from the cells'.
    int widest = head.isEmpty() ? 0 : head_metrics.horizontalAdvance(head) + head_pad;
    for (int r = 0; r < rowCount(); ++r) {
      const QTableWidgetItem* it = item(r, c);
      if (!it) continue;
      QString text = it->text();
      while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
      if (!text.isEmpty()) widest = std::max(widest, metrics.horizontalAdvance(text) + pad);
    }
    text_widths_[static_cast<std::size_t>(c)] = widest;
  }
  ApplyColumnShares();
}

int CellGrid::ColumnTextWidth(int c) const {
  return c >= 0 && c < static_cast<int>(text_widths_.size()) ? text_widths_[static_cast<std::size_t>(c)] : 0;
}

void CellGrid::ApplyColumnShares() {
  // Only columns that have a share are sized, so without shares no width changes.
  const int n = std::min(columnCount(), static_cast<int>(shares_.size()));
  const double width = viewport()->width();
  std::vector<double> widths(static_cast<std::size_t>(n));
  double intended = 0;
  for (int c = 0; c < n; ++c) {
    widths[static_cast<std::size_t>(c)] = shares_[static_cast<std::size_t>(c)] * width;
    intended += widths[static_cast<std::size_t>(c)];
  }
  // Columns narrower than their texts widen; the room comes from the
  // columns that have more than their texts need, as far as they have it.
  double total = 0, slack = 0;
  for (int c = 0; c < n; ++c) {
    double& w = widths[static_cast<std::size_t>(c)];
    w = std::max(w, static_cast<double>(ColumnTextWidth(c)));
    total += w;
    slack += w - ColumnTextWidth(c);
  }
  if (total > intended && slack > 0) {
    // For example, with share widths of 120 and 180 (intended 300) and texts needing 200 and 40,
    // the widths become 200 and 180. That makes the total 380 and the slack 0+140, so give is
    // 80/140. The second column then drops to 180-80 = 100, bringing the total back to 300. When
    // the slack is too small, give caps at 1 and each column falls to its text width, so the total
    // stays above the shares.
    const double give = std::min(1.0, (total - intended) / slack);
    for (int c = 0; c < n; ++c) {
      double& w = widths[static_cast<std::size_t>(c)];
      w -= (w - ColumnTextWidth(c)) * give;
    }
  }
  // Widths from the running sum, so that the columns fill their width
  // exactly whatever the rounding.
  double sum = 0;
  int left = 0;
  for (int c = 0; c < n; ++c) {
    sum += widths[static_cast<std::size_t>(c)];
    // For widths 100.4, 100.4 and 100.2, the rounded running sums are 100, 201 and 301, which
    // gives the columns 100, 101 and 100 pixels.
    const int right = static_cast<int>(std::lround(sum));
    // The text width and the 1-pixel floor win over the running sum, so a column can end up wider
    // than its slice.
    setColumnWidth(c, std::max({right - left, ColumnTextWidth(c), 1}));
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
  // spare is the room below the last whole row. With rows 20 high and a room of 205, 5 pixels go
  // into the bottom margin. A room holding one row or less keeps no margin.
  const int spare = row_height > 0 && room > row_height ? room % row_height : 0;
  // An unchanged margin ends here without touching the viewport.
  if (spare == m.bottom()) return;
  fitting_rows_ = true;
  setViewportMargins(m.left(), m.top(), m.right(), spare);
  fitting_rows_ = false;
}

void CellGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  // Focus that returns with window activation or after a popup closes emits nothing. Other focus
  // changes report GotFocus.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    emit GotFocus();
}

SearchResult SearchGrid(const CellGrid& grid, int from, bool forward, const QString& text,
                        int last_row, int last_col) {
  SearchResult result;
  const QString wanted = text.toUpper();
  const int step = forward ? 1 : -1;
  // The search starts beside `from`, not on it, so passing the last match as `from` moves on to
  // the next. Going backward it stops at row 1, so the header is never searched.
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
  // With no match, match stays 0. last_examined holds the last row looked at, or 0 when the loop
  // looked at no row, for example when `from` already equals last_row going forward.
  return result;
}

}  // namespace shell
