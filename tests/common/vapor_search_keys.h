#pragma once
// The search of a vapor grid by the keys alone, as every window with a
// vapor grid has it (shell::VaporSearchControls): Enter in the search
// string searches forward from the current row, Shift+Enter backward, the
// text staying for the next search; a search that finds nothing says so;
// Tab goes on to the two arrows as they stand, which show the focus and
// search as a click does with Enter or the space bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <vector>

#include "focus_mark.h"
#include "properties/vapor_database.h"
#include "shell/cell_grid.h"

namespace fixture {

struct VaporSearchKeys {
  shell::CellGrid* grid;
  QLineEdit* box;
  QToolButton* back;
  QToolButton* forward;
  QLabel* message;
  // Where Tab goes from the forward arrow.
  QWidget* after_arrows;
};

// The rows of `grid` whose name, formula, ID or molecular weight (its first
// four columns) hold `text`, top to bottom.
inline std::vector<int> RowsHolding(const shell::CellGrid& grid, const QString& text) {
  std::vector<int> rows;
  for (int r = 1; r <= properties::PsatCount; ++r)
    for (int c = 0; c < 4; ++c)
      if (grid.TextMatrix(r, c).toUpper().contains(text)) {
        rows.push_back(r);
        break;
      }
  return rows;
}

// From the empty search string, which has the focus, with the grid at its
// top: finds ANILINE forward and backward, searches for a text that is
// nowhere, then walks the arrows.
inline void ExpectTheKeysSearch(const VaporSearchKeys& w) {
  const std::vector<int> rows = RowsHolding(*w.grid, "ANILINE");
  ASSERT_GE(rows.size(), 2u);
  auto focus = [] { return QApplication::focusWidget(); };
  auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(focus(), key, mods);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  };
  auto type = [&](const char* text) {
    w.box->selectAll();
    QTest::keyClicks(w.box, text);
  };
  ASSERT_EQ(focus(), w.box);
  QTest::keyClicks(w.box, "aniline");
  press(Qt::Key_Return);
  EXPECT_EQ(w.grid->Row(), rows[0]);
  EXPECT_EQ(w.grid->Selection(), (shell::CellGrid::CellRange{rows[0], 0, rows[0], 3}));
  EXPECT_EQ(focus(), w.box);
  EXPECT_EQ(w.box->text(), "aniline");
  press(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(w.grid->Row(), rows[1]);
  press(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(w.grid->Row(), rows[0]);
  EXPECT_EQ(w.message->text(), "");
  // Nothing above the first: said, and the search stops at the top.
  press(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(w.message->text(), "Reached limits of data base");
  EXPECT_EQ(w.grid->Row(), 1);
  EXPECT_EQ(focus(), w.box);
  EXPECT_EQ(w.box->text(), "aniline");

  // A text found nowhere.
  type("zz no such vapor");
  EXPECT_EQ(w.message->text(), "");
  press(Qt::Key_Return);
  EXPECT_EQ(w.message->text(), "Reached limits of data base");
  EXPECT_EQ(w.grid->Row(), properties::PsatCount);

  // The arrows, in the order they stand, each showing the focus.
  type("aniline");
  press(Qt::Key_Tab);
  ASSERT_EQ(focus(), w.back);
  EXPECT_TRUE(test_support::FocusShown(w.back));
  press(Qt::Key_Return);  // backward from the last vapor: the last ANILINE
  EXPECT_EQ(w.grid->Row(), rows.back());
  press(Qt::Key_Tab);
  ASSERT_EQ(focus(), w.forward);
  EXPECT_TRUE(test_support::FocusShown(w.forward));
  press(Qt::Key_Space);  // forward from there: nothing below
  EXPECT_EQ(w.message->text(), "Reached limits of data base");
  press(Qt::Key_Tab);
  EXPECT_EQ(focus(), w.after_arrows);
}

}  // namespace fixture
