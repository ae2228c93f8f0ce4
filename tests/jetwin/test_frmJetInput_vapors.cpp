// The vapor grids of the condensible loads page: their contents, the double
// clicks that copy an ID or bring a vapor into view, and the search.
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <functional>
#include <memory>

#include "../common/udv_fixture.h"
#include "../common/vapor_search_keys.h"
#include "frmJetInput_fixture.h"
#include "jetui/jet_help_texts.h"
#include "jetui/jet_input.h"
#include "jetwin/vapor_grids.h"
#include "properties/vapor_database.h"

namespace jetwin::test {
namespace {

class VaporGrids : public JetWindowTest {
 protected:
  void SetUp() override {
    JetWindowTest::SetUp();
    OpenWindow();
    w_->ShowPage(1);
  }
  CellGrid& Grid() { return *w_->Grid1; }
  // A row of the built-in grid whose name holds `name`.
  int RowOf(const QString& name) {
    for (int r = 1; r < Grid().Rows(); ++r)
      if (Grid().TextMatrix(r, 1).contains(name)) return r;
    return 0;
  }
  void DoubleClickRow(CellGrid& grid, int row) {
    grid.SetTopRow(row);
    const QRect cell = grid.visualItemRect(grid.item(row - 1, 1));
    DoubleClick(grid.viewport(), cell.center());
  }
};

TEST_F(VaporGrids, TheGridsHoldEveryVaporOfBothDataBases) {
  using namespace properties;
  ASSERT_GT(PsatCount, 1262);  // more vapors than the old grid had rows for
  EXPECT_EQ(Grid().Rows(), PsatCount + 1);
  EXPECT_EQ(Grid().TextMatrix(0, 0), "ID#");
  EXPECT_EQ(Grid().TextMatrix(0, 3), "MW");
  EXPECT_EQ(Grid().TextMatrix(PsatCount, 0), QString::number(PsatCount));
  EXPECT_EQ(Grid().TextMatrix(57, 1), QString::fromStdString(PsatName(57)));
  EXPECT_EQ(Grid().TextMatrix(57, 3),
            QString::number(static_cast<double>(PsatData(57, kPsatMW)), 'f', 2));
  EXPECT_EQ(w_->GridUDV->Rows(), 4);
  EXPECT_EQ(w_->GridUDV->TextMatrix(3, 0), "-3");
  EXPECT_EQ(w_->GridUDV->TextMatrix(3, 1).trimmed(), "Wash ether");
  EXPECT_EQ(w_->GridUDV->TextMatrix(3, 2), "53");
}

TEST_F(VaporGrids, ShowingThePageBringsTheGridToItsTop) {
  Grid().SetTopRow(400);
  Grid().SetCurrentCell(400, 1);
  w_->ShowPage(0);
  w_->ShowPage(1);
  EXPECT_EQ(Grid().TopRow(), 1);
  EXPECT_EQ(Grid().Row(), 0);
  EXPECT_EQ(Grid().Selection(), (CellGrid::CellRange{1, 0, 1, 2}));
}

TEST_F(VaporGrids, ScrolledAnywhereTheGridShowsWholeRowsUnderItsHeader) {
  CellGrid& grid = Grid();
  const int row_height = grid.rowHeight(0);
  // Heights that leave a part of a row spare, and one that does not.
  for (int extra : {0, 1, row_height / 2, row_height - 1}) {
    SCOPED_TRACE(extra);
    grid.setFixedHeight(grid.horizontalHeader()->height() + 2 * grid.frameWidth() +
                        7 * row_height + extra);
    Pump();
    EXPECT_EQ(grid.viewport()->height() % row_height, 0);
    for (int top : {1, 200, grid.Rows()}) {
      grid.SetTopRow(top);
      Pump();
      // The first row in view starts right under the header, and the last
      // row of the data base can be seen whole.
      EXPECT_EQ(grid.rowViewportPosition(grid.TopRow() - 1), 0) << top;
    }
    const int last = grid.rowCount() - 1;
    EXPECT_LE(grid.rowViewportPosition(last) + row_height, grid.viewport()->height());
    EXPECT_GE(grid.rowViewportPosition(last), 0);
  }
}

TEST_F(VaporGrids, ADoubleClickCopiesTheIDIntoTheFirstEmptyBox) {
  Type(w_->txtCID[1], "5");
  Type(w_->txtCID[2], "6");
  Type(w_->txtCID[4], " ");  // a blank counts as filled
  Doc().JetFileChanged = 0;
  DoubleClickRow(Grid(), 57);
  EXPECT_EQ(w_->txtCID[3]->text(), "57");
  EXPECT_EQ(Doc().JetInput.txtCID(3), "57");
  DoubleClickRow(*w_->GridUDV, 3);
  EXPECT_EQ(w_->txtCID[5]->text(), "-3");
  EXPECT_EQ(Doc().JetFileChanged, 0);  // a copy, not an edit
  EXPECT_EQ(w_->txtCID[0]->text(), "WATER");

  for (int r = 6; r <= 9; ++r) DoubleClickRow(Grid(), 10 + r);
  EXPECT_EQ(w_->txtCID[9]->text(), "19");
  DoubleClickRow(Grid(), 30);  // every box is taken: nothing happens
  for (int r = 1; r <= 9; ++r) EXPECT_NE(w_->txtCID[static_cast<std::size_t>(r)]->text(), "30");
}

TEST_F(VaporGrids, ADoubleClickOnAnIDBoxBringsItsVaporIntoView) {
  Type(w_->txtCID[1], "400");
  DoubleClick(w_->txtCID[1]);
  EXPECT_EQ(Grid().Row(), 400);
  EXPECT_EQ(Grid().TopRow(), 399);
  EXPECT_EQ(Grid().Selection(), (CellGrid::CellRange{400, 0, 400, 2}));

  Type(w_->txtCID[2], "-2");
  DoubleClick(w_->txtCID[2]);
  EXPECT_EQ(w_->GridUDV->Row(), 2);
  EXPECT_EQ(w_->GridUDV->Selection(), (CellGrid::CellRange{2, 0, 2, 2}));

  // The last vapor cannot be the second row in view: the grid shows its end.
  w_->txtCID_DblClick(1);
  const int last = properties::PsatCount;
  Doc().JetInput.txtCID(3) = std::to_string(last);
  w_->txtCID_DblClick(3);
  EXPECT_EQ(Grid().Row(), last);
  EXPECT_LT(Grid().TopRow(), last - 1);
  EXPECT_GT(Grid().TopRow(), last - 40);

  // IDs that name no vapor do nothing.
  for (const char* id : {"0", "-9", "99999"}) {
    Doc().JetInput.txtCID(4) = id;
    w_->txtCID_DblClick(4);
    EXPECT_EQ(Grid().Row(), last);
  }
  w_->txtCID_DblClick(0);  // WATER
  EXPECT_EQ(Grid().Row(), last);
}

// A user-defined vapor is shown, copied and found by its ID, not its row:
// "Wash ether" kept in row 3 under -4; -3 names no vapor.
TEST_F(VaporGrids, AUserVaporIsShownCopiedAndFoundByItsID) {
  fixture::SetUDVValue(3, properties::kUDVId, -4);
  w_->hide();
  w_->show();
  Pump();
  w_->ShowPage(1);
  ASSERT_EQ(w_->GridUDV->Rows(), 4);
  EXPECT_EQ(w_->GridUDV->TextMatrix(3, 0), "-4");
  EXPECT_EQ(w_->GridUDV->TextMatrix(3, 1).trimmed(), "Wash ether");
  DoubleClickRow(*w_->GridUDV, 3);
  EXPECT_EQ(w_->txtCID[1]->text(), "-4");

  Doc().JetInput.txtCID(2) = "-1";
  w_->txtCID_DblClick(2);
  ASSERT_EQ(w_->GridUDV->Row(), 1);
  w_->txtCID_DblClick(1);
  EXPECT_EQ(w_->GridUDV->Row(), 3);
  EXPECT_EQ(w_->GridUDV->Selection(), (CellGrid::CellRange{3, 0, 3, 2}));
  Doc().JetInput.txtCID(4) = "-3";
  w_->txtCID_DblClick(4);
  EXPECT_EQ(w_->GridUDV->Row(), 3);
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(VaporGrids, TheSearchFindsANameForwardAndBackward) {
  const int first = RowOf("CHLORO");
  ASSERT_GT(first, 0);
  int second = 0;
  for (int r = first + 1; r < Grid().Rows() && !second; ++r)
    if (Grid().TextMatrix(r, 1).contains("CHLORO")) second = r;
  ASSERT_GT(second, 0);

  w_->txtSearch->setText("chloro");  // found without regard to case
  w_->Image2->click();
  EXPECT_EQ(Grid().Row(), first);
  EXPECT_EQ(Grid().Selection(), (CellGrid::CellRange{first, 0, first, 3}));
  EXPECT_EQ(Grid().TopRow(), first);
  w_->Image2->click();
  EXPECT_EQ(Grid().Row(), second);
  w_->Image1->click();
  EXPECT_EQ(Grid().Row(), first);
  EXPECT_EQ(w_->lblSrchMessage->text(), "");
  EXPECT_FALSE(w_->Image1->isDown());

  // An empty search text takes the next row.
  w_->txtSearch->clear();
  w_->Image2->click();
  EXPECT_EQ(Grid().Row(), first + 1);
}

// A search that finds nothing says so, and keeps saying it until the next
// search or a new search text; a click while a search runs starts none.
TEST_F(VaporGrids, TheSearchSaysWhenItFindsNothingUntilTheNextSearch) {
  w_->txtSearch->setText("no such vapor at all");
  bool down = false;
  bool busy = false;
  // While the search runs: the arrow pressed, and a second click.
  sink_.during_events = [&] {
    down = w_->Image2->isDown();
    busy = w_->Searching();
    w_->Image1->click();
  };
  w_->Image2->click();
  sink_.during_events = nullptr;
  EXPECT_TRUE(down);
  EXPECT_TRUE(busy);
  EXPECT_EQ(w_->lblSrchMessage->text(), "Reached limits of data base");
  EXPECT_FALSE(w_->Image2->isDown());
  EXPECT_FALSE(w_->Searching());
  // The forward search ended on the last vapor; the click while it ran
  // started no backward search from there.
  EXPECT_EQ(Grid().Row(), properties::PsatCount);
  Pump();
  EXPECT_EQ(w_->lblSrchMessage->text(), "Reached limits of data base");
  // A new search text has not been searched for: the message goes.
  w_->txtSearch->setText("no such vapor");
  EXPECT_EQ(w_->lblSrchMessage->text(), "");

  // From the top there is nothing above: the message comes at once, and
  // the next search that finds a row takes it away.
  w_->ShowPage(1);
  w_->Image1->click();
  EXPECT_EQ(w_->lblSrchMessage->text(), "Reached limits of data base");
  EXPECT_EQ(Grid().Row(), 0);
  w_->txtSearch->clear();
  w_->Image2->click();
  EXPECT_EQ(Grid().Row(), 1);
  EXPECT_EQ(w_->lblSrchMessage->text(), "");
}

// The search by the keys alone: Enter in the search string searches
// forward from the current row, Shift+Enter backward, the text staying for
// the next search; Tab goes on to the two arrows, which show the focus and
// search as a click does with Enter or the space bar, then to the grids.
TEST_F(VaporGrids, TheKeysSearchForwardAndBackward) {
  // From the last load row the Tab key reaches the search string.
  w_->txtCpph[9]->setFocus(Qt::TabFocusReason);
  Pump();
  Press(Qt::Key_Tab);
  ASSERT_EQ(Focus(), w_->txtSearch);
  EXPECT_EQ(w_->txtboxCondensibleInputDescription->toPlainText().toStdString(), jetui::kSearchHelp);
  fixture::ExpectTheKeysSearch({&Grid(), w_->txtSearch, w_->Image1, w_->Image2, w_->lblSrchMessage, w_->Grid1});
  // None of it is an edit of the case, and nothing was copied.
  EXPECT_EQ(Doc().JetFileChanged, 0);
  EXPECT_EQ(w_->txtCID[1]->text(), "");
  EXPECT_TRUE(sink_.messages.empty());
}

}  // namespace
}  // namespace jetwin::test
