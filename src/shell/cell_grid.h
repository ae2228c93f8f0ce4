#pragma once
// The cell grid of the vapor data-base windows and its text search.
//
// CellGrid is a read-only table addressed the way the window's code thinks
// of it: row 0 is the fixed header row, rows 1.. are the data rows; the
// current cell may sit on the header row (row 0) while nothing is current
// among the data; the top row is the first data row in view. Column widths
// are kept as shares of the grid's width.
#include <QString>
#include <QTableWidget>
#include <optional>
#include <vector>

namespace shell {

class CellGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit CellGrid(int cols, QWidget* parent = nullptr);

  // Rows including the header row (at least 1) and columns.
  int Rows() const { return rowCount() + 1; }
  void SetRows(int rows);
  int Cols() const { return columnCount(); }

  // The text of a cell; row 0 is the header.
  QString TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const QString& text);
  // Empties every cell and header text.
  void ClearTexts();

  // The current cell. Setting it changes no selection.
  int Row() const { return row_; }
  int Col() const { return col_; }
  void SetCurrentCell(int row, int col);

  // The first data row in view (1 when the grid shows its top). Setting it
  // scrolls; a row the grid cannot bring to the top (near its end) gives
  // the last row that can be.
  int TopRow() const;
  void SetTopRow(int row);

  // The selected block of cells, rows 1.. only.
  struct CellRange {
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
    bool operator==(const CellRange&) const = default;
  };
  void SetSelection(int row1, int col1, int row2, int col2);
  std::optional<CellRange> Selection() const;

  // Whole rows only in view (see updateGeometries); on unless turned off.
  void SetWholeRows(bool on) {
    whole_rows_ = on;
    updateGeometries();
  }

  // Column widths as shares of the width inside the grid's frame.
  void SetColumnShares(std::vector<double> shares);
  // Keeps every column at least as wide as its texts need: its head and its
  // widest cell as shown (trailing blanks left out), measured now, once the
  // cells are filled. A column that needs more than its share takes the
  // room from the slack of the others before the columns together grow
  // wider than the shares make them (the grid then scrolls sideways).
  void FitColumnsToTexts();
  // The width column c needs for its texts (0 before FitColumnsToTexts).
  int ColumnTextWidth(int c) const;

 signals:
  // A data row was double-clicked (it is then the current row).
  void DblClick();
  // The grid received the focus.
  void GotFocus();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // With whole rows on, the view shows whole rows only: the space below the
  // last whole row is kept out of it, so that a grid scrolled to its end
  // leaves no half row under its header.
  void updateGeometries() override;

 private:
  void ApplyColumnShares();
  bool fitting_rows_ = false;
  bool whole_rows_ = true;

  int row_ = 0;
  int col_ = 0;
  std::vector<double> shares_;
  std::vector<int> text_widths_;
};

// Where a search of a grid ends.
struct SearchResult {
  int match = 0;          // the matching row, 0 when none matched
  int last_examined = 0;  // the last row looked at, 0 when there was none
};
// Looks through rows below (forward) or above (backward) the row `from`,
// up to `last_row` or down to row 1, for the first row one of whose cell
// texts (as shown) contains `text`, without regard to case. Only the
// columns 0 to `last_col` are looked at (all of them when it is below 0).
// An empty text matches the first row looked at.
SearchResult SearchGrid(const CellGrid& grid, int from, bool forward, const QString& text,
                        int last_row, int last_col = -1);

}  // namespace shell
