#pragma once
// The search of a vapor grid: a search box and two arrow buttons step
// through the rows above or below the current one for the search text, and
// when none holds it the line under them says so. The keyboard searches as
// the mouse does: Enter in the search box searches forward, Shift+Enter
// backward, and Tab reaches both arrows, where Enter or the space bar
// presses them.
#include <QObject>
#include <QPalette>
#include <QString>

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace shell {

class CellGrid;

inline constexpr const char* kSearchLimitMessage = "Reached limits of data base";

// What a window's vapor grid searches.
struct VaporSearchRange {
  int last_row = 0;    // the last data row
  int last_col = -1;   // the last column searched (all when below 0)
  int rows_above = 0;  // rows kept in view above the found row
};

// The two arrow buttons that search a vapor grid backward ("Image1") and
// forward ("Image2"), and the line that shows the limit message
// ("lblSrchMessage"), made in `parent` beside the search box `box`. A
// click on an arrow runs the window's own search command (which calls
// SearchVaporGrid); Enter in the box clicks the forward arrow and
// Shift+Enter the backward one. The message stays until the next search or
// until the search text changes.
class VaporSearchControls : public QObject {
 public:
  VaporSearchControls(QWidget* parent, QLineEdit* box);

  QToolButton* back = nullptr;
  QToolButton* forward = nullptr;
  QLabel* message = nullptr;

  // The message line empty, in its own colours.
  void ClearMessage();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* box_;
  QPalette quiet_;  // the message line's colours while it is empty
};

// Searches `grid` from its current row, forward or backward, for `text`.
// `picture` shows pressed while the search runs; `controls.message` shows
// the limit message (yellow on a dark ground) when no row matched, until
// the next search or until the search text changes. `running` guards
// against a second search while one runs: it does nothing.
void SearchVaporGrid(CellGrid& grid, QToolButton& picture, VaporSearchControls& controls, const QString& text,
                     const VaporSearchRange& range, bool forward, bool& running);

}  // namespace shell
