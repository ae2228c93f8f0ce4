#pragma once
// The search of a vapor grid by its two arrow pictures: step through the rows
// above or below the current one for the search text, and when none holds it,
// show the limit message in yellow for a second.
#include <QString>

class QLabel;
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

// The two arrow pictures that search a vapor grid backward ("Image1") and
// forward ("Image2"), and the line that shows the limit message
// ("lblSrchMessage"), made in `parent`.
struct VaporSearchControls {
  QToolButton* back = nullptr;
  QToolButton* forward = nullptr;
  QLabel* message = nullptr;
};
VaporSearchControls MakeVaporSearchControls(QWidget* parent);

// Searches `grid` from its current row, forward or backward, for `text`.
// `picture` shows pressed while the search runs; `message` shows the limit
// message when no row matched. `running` guards against a second click while
// the message shows: that click does nothing.
void SearchVaporGrid(CellGrid& grid, QToolButton& picture, QLabel& message, const QString& text,
                     const VaporSearchRange& range, bool forward, bool& running);

}  // namespace shell
