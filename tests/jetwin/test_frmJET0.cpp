// The results window driven with a design data model filled by hand: its
// views, menus and buttons, the panels and the diagnostic grid, the
// component strip, the print frame, Revise Data, Exit and the close box.
#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "../common/focus_mark.h"
#include "../common/vpx_fixture.h"
#include "design/condenser_design.h"
#include "design/design_model.h"
#include "design/lrvp_catalog.h"
#include "drawing/drawing_model.h"
#include "drawing/drawing_panel.h"
#include "drawing/picture_box.h"
#include "drawing/render.h"
#include "jetui/component_strip.h"
#include "jetui/diagnostic_grid.h"
#include "jetui/results_display.h"
#include "jetwin/vapor_grids.h"
#include "platform/files.h"
#include "platform/formatting.h"
#include "platform/program_paths.h"
#include "test_frmJET0_fixture.h"

namespace jetwin::test {
namespace {

// A design of NStages ejector stages (or a pump last stage) with the given
// condenser slots, written into the design data model as a run leaves it.
void FillDesign(JetDocument& doc, int stages, std::vector<int> condensers, bool pump = false, int pump_number = 7) {
  design::DesignModel& m = doc.Design();
  m.ClearRunResults();
  design::ClearCondDesignStatus(m);
  m.NStages = static_cast<Int16>(stages);
  m.CondPresent1 = m.CondPresent2 = m.CondPresent3 = 0;
  m.CondenserType = condensers.empty() ? 0 : 1;
  m.CondDesignParams(23) = 0;
  m.LRVPLastStage = pump ? 1 : 0;
  m.NumComponents = 2;
  m.CompTable(1, 1) = 50;
  m.CompTable(1, 2) = 18.02f;
  m.CompTable(2, 1) = 10;
  m.CompTable(2, 2) = 29;
  const float sizes[] = {1.5f, 2.5f, 3, 4};
  for (int k = 1; k <= stages; ++k) {
    m.StageRes(k, 1) = 10.0f * static_cast<float>(k);
    m.StageRes(k, 2) = 10.0f * static_cast<float>(k + 1);
    m.StageRes(k, 3) = 100.0f * static_cast<float>(k);
    m.StageRes(k, 5) = sizes[k - 1];
    m.StageRes(k, 45) = static_cast<float>(k) + 1;
    m.StageRes(k, 47) = static_cast<float>(k);
    m.StageRes(k, 53) = 1;
    m.StageComp(k, 1) = 50;
    m.StageComp(k, 2) = 10;
  }
  if (pump) {
    m.StageRes(1, 3) = 0;
    m.LRVPRes(1, 1) = static_cast<float>(pump_number);
    // The loaded catalogue with pump 7 renamed, loaded through ReadVPX.
    auto catalogue = std::make_unique<design::LRVPCatalogData>(design::LRVPCatalog);
    catalogue->LRVPName(7) = "LRS00120-60 ";
    EXPECT_TRUE(fixture::LoadVPX(*catalogue));
  }
  for (int n : condensers) {
    (n == 1   ? m.CondPresent1
     : n == 2 ? m.CondPresent2
              : m.CondPresent3) = 1;
    m.CondRes(n, 79) = 10.0f + static_cast<float>(n);
    m.CondRes(n, 80) = 6;
    m.CondRes(n, 81) = 100.0f * static_cast<float>(n);
    m.CondRes(n, 82) = 50;
    m.CondRes(n, 83) = 85;
    m.CondRes(n, 84) = 95;
    m.CondRes(n, 85) = 1.5f;
  }
  m.UtilSummary(1, 1) = 1000;
  m.UtilSummary(2, 1) = 200;
  m.UtilSummary(0, 0) = 45000;
}

void Show(frmJET0* w, int stages) {
  // The design command names the components and builds their strip before
  // the window shows them.
  BuildComponentStrip(w->Document());
  const design::DesignModel& m = w->Document().Design();
  design::DesignOutcome outcome;
  outcome.Completed = true;
  outcome.NStages = static_cast<Int16>(stages);
  for (int k = 1; k <= stages; ++k) outcome.TotalMotive += m.StageRes(k, 3);
  w->ShowJetResults(outcome);
  // As a completed run leaves the window.
  w->EnablePrinting(true);
  w->SetJetView(frmJET0::kResultsView);
}

QString Text(const QLineEdit* box) { return box->text(); }

class ResultsWindow : public ResultsWindowTest {};

// ---------------------------------------------------------------------------
// Creation, views and buttons

TEST_F(ResultsWindow, NewWindowShowsTheInformationPanelWithPrintingDisabled) {
  frmJET0* w = Results();
  EXPECT_EQ(w->windowTitle(), "Kestrova-System Design");
  EXPECT_EQ(w->CurrentView(), frmJET0::kInformationView);
  EXPECT_TRUE(w->AdvertizeFrameNew->isVisible());
  EXPECT_FALSE(w->frameEjectors->isVisible());
  EXPECT_FALSE(w->lblMessage->isVisible());
  EXPECT_TRUE(w->Frame4->isVisible());
  EXPECT_FALSE(w->PrintingEnabled());
  EXPECT_FALSE(w->mnuPrint->isEnabled());
  EXPECT_EQ(w->mnuPrint->title(), "&Print");
  QStringList items;
  for (QAction* item : w->mnuPrint->actions()) items << item->text();
  EXPECT_EQ(items, (QStringList{"Print Data Sheet", "Print Quotation Request", "Print Drawing(s)",
                                "Print Process Flow Diagram", "Print All Output"}));
}

TEST_F(ResultsWindow, PriceLevelShowsButtonsEachTimeTheWindowIsCreated) {
  struct Level {
    Int16 level;
    bool price, debugger;
  };
  for (Level l : {Level{0, false, false}, Level{1, true, false}, Level{2, true, true}}) {
    SetPriceLevel(l.level);
    frmJET0* w = Results();
    EXPECT_EQ(w->cmdPricePrint->isVisible(), l.price) << l.level;
    EXPECT_EQ(w->cmdDebugger->isVisible(), l.debugger) << l.level;
    // Closed by its close box, the next use creates it afresh.
    w->close();
    Pump();
    EXPECT_EQ(ExistingJetResultsWindow(), nullptr);
  }
}

TEST_F(ResultsWindow, SetJetViewShowsOneViewAndNegativeChangesNothing) {
  SetPriceLevel(2);
  frmJET0* w = Results();
  struct Row {
    Int16 mode;
    bool condensers;
    bool info, grid, utilities, ejectors, condenser_frame, buttons;
  };
  const Row rows[] = {
      {0, true, false, false, true, true, true, true},
      {0, false, false, false, true, true, false, true},
      {1, true, false, true, false, false, false, true},
      {2, true, true, false, false, false, false, false},
      {5, true, true, false, false, false, false, false},
  };
  for (const Row& r : rows) {
    FillDesign(Doc(), 2, r.condensers ? std::vector<int>{2, 1} : std::vector<int>{});
    w->SetJetView(r.mode);
    SCOPED_TRACE(r.mode);
    EXPECT_EQ(w->AdvertizeFrameNew->isVisible(), r.info);
    EXPECT_EQ(w->Grid1->isVisible(), r.grid);
    EXPECT_EQ(w->frameUtilities->isVisible(), r.utilities);
    EXPECT_EQ(w->frameEjectors->isVisible(), r.ejectors);
    EXPECT_EQ(w->FrameCondensers->isVisible(), r.condenser_frame);
    EXPECT_FALSE(w->FrameDrawing->isVisible());
    EXPECT_EQ(w->cmdPricePrint->isEnabled(), r.buttons);
    EXPECT_EQ(w->cmdDebugger->isEnabled(), r.buttons);
    EXPECT_TRUE(w->cmdDebugger->isVisible());
  }
  w->SetJetView(1);
  w->SetJetView(-1);
  EXPECT_TRUE(w->Grid1->isVisible());
  EXPECT_EQ(w->CurrentView(), frmJET0::kDiagnosticView);
}

// Every click of the Debugger button shows the grid or hides it, from the
// view on screen whatever left it there (a design run after Revise Data, a
// printout, a picture opened from the grid), and its caption says which a
// click does next.
TEST_F(ResultsWindow, TheDebuggerShowsOrHidesTheGridAtEveryClickAndSaysWhich) {
  SetPriceLevel(2);
  frmJetInput* input = OpenInput();
  ASSERT_NE(input, nullptr);
  LoadCase("TWO_STAGE_HS.JET");
  frmJET0* w = JetResultsWindow(Doc());
  w->SetPrintDeviceFactory([] { return std::make_unique<platform::RecordingDevice>(); });
  auto design = [&] {
    input->mnuDesignSystem->trigger();
    Pump();
  };
  auto click = [&] { QTest::mouseClick(w->cmdDebugger, Qt::LeftButton); };
  // The button pressed from the keyboard, as Tab and the space bar press it.
  auto press = [&] {
    w->cmdDebugger->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->cmdDebugger, Qt::Key_Space);
  };
  const struct Step {
    const char* what;
    std::function<void()> act;
    Int16 view;
    bool keeps_keys = false;  // the focus stays on the Debugger button, shown
  } steps[] = {
      {"a design", design, frmJET0::kResultsView},
      {"a click", click, frmJET0::kDiagnosticView},
      {"Revise Data and a new design from the grid",
       [&] {
         w->mnuReviseData->trigger();
         Pump();
         design();
       },
       frmJET0::kResultsView},
      {"the first click after it", click, frmJET0::kDiagnosticView},
      {"the next", click, frmJET0::kResultsView},
      {"and the next, by the keys", press, frmJET0::kDiagnosticView, true},
      {"Print All Output from the grid", [&] { w->mnuPrintAllOutput->trigger(); }, frmJET0::kResultsView, true},
      {"the first click after it", click, frmJET0::kDiagnosticView},
      {"a picture opened from the grid", [&] { QTest::mouseClick(w->Image1[0], Qt::LeftButton); },
       frmJET0::kResultsView},
      {"the first click after it", click, frmJET0::kDiagnosticView},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    ASSERT_TRUE(w->isVisible()) << Messages();
    EXPECT_EQ(w->CurrentView(), step.view);
    const bool grid = step.view == frmJET0::kDiagnosticView;
    EXPECT_EQ(w->Grid1->isVisible(), grid);
    EXPECT_EQ(w->frameUtilities->isVisible(), !grid);
    EXPECT_EQ(w->cmdDebugger->text(), grid ? "Hide Debugger" : "Show Debugger");
    EXPECT_TRUE(w->cmdDebugger->isVisible());
    EXPECT_TRUE(w->cmdDebugger->isEnabled());
    if (step.keeps_keys) {
      EXPECT_EQ(QApplication::focusWidget(), w->cmdDebugger);
      EXPECT_TRUE(test_support::FocusShown(w->cmdDebugger));
    }
  }
}

// ---------------------------------------------------------------------------
// Panels and grid

TEST_F(ResultsWindow, ColumnsFollowTheDesignAndHiddenColumnsKeepTheirTexts) {
  frmJET0* w = Results();
  FillDesign(Doc(), 3, {3, 2, 1});
  Show(w, 3);
  EXPECT_TRUE(w->frameJet1[3]->isVisible());
  EXPECT_FALSE(w->frameJet1[4]->isVisible());
  EXPECT_EQ(w->frameJet1Caption[1]->text(), "1st Stage");
  EXPECT_EQ(Text(w->txtOutJet[1][0]), "3A");
  EXPECT_EQ(Text(w->txtOutJet[3][0]), "1.5C");
  EXPECT_EQ(Text(w->txtOutJet[3][2]), "2.00");
  EXPECT_EQ(Text(w->txtOutCND[1][0]), "13x6BEM");
  EXPECT_EQ(Text(w->txtOutCND[3][0]), "11x6BEM");
  EXPECT_EQ(Text(w->txtOutCND[3][3]), "85.0 / 95.0");
  EXPECT_EQ(w->frameCND1Caption[3]->text(), "3rd Condenser");
  EXPECT_EQ(Text(w->txtOUTA[0]), "1000");
  EXPECT_EQ(Text(w->txtOUTA[6]), "45000");
  EXPECT_EQ(w->lblOUTA[3]->text(), "Total Annual Utility Cost ($)");

  FillDesign(Doc(), 1, {});
  Show(w, 1);
  EXPECT_TRUE(w->frameJet1[1]->isVisible());
  EXPECT_FALSE(w->frameJet1[2]->isVisible());
  EXPECT_FALSE(w->FrameCondensers->isVisible());
  EXPECT_EQ(Text(w->txtOutJet[1][0]), "1.5C");
  EXPECT_EQ(Text(w->txtOutJet[3][0]), "1.5C");  // from the run before
  EXPECT_EQ(Text(w->txtOutCND[1][0]), "13x6BEM");
}

TEST_F(ResultsWindow, MetricUnitsChangeTheCaptions) {
  frmJET0* w = Results();
  FillDesign(Doc(), 2, {2, 1});
  Doc().JetInput.OptionUnits = 1;
  Show(w, 2);
  EXPECT_EQ(w->lblOUTA[0]->text(), "Total Motive Steam (kg/h)");
  EXPECT_EQ(w->lblOUTB[1]->text(), "Motive (kg/hr)");
  EXPECT_EQ(w->lblOUTC[1]->text(), "Surface (sq.M.)");
  EXPECT_EQ(Text(w->txtOUTA[0]), "454");  // 1000 lb/h
  EXPECT_EQ(Text(w->txtOutJet[1][2]), "3.00");  // inches either way
}

// Whether a result box shows its text whole: the width of the text in the
// box's font, with the pixel the line edit keeps for its cursor, within the
// room the box lays its text out in (its contents inside the frame, less
// its text margins and its own margin of two pixels each side). A text
// wider than that is scrolled, right-aligned, to its end.
bool ShowsWholeText(const QLineEdit* box) {
  QStyleOptionFrame option;
  option.initFrom(box);
  option.rect = box->contentsRect();
  option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  if (box->isReadOnly()) option.state |= QStyle::State_ReadOnly;
  option.features = QStyleOptionFrame::None;
  const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box)
                             .marginsRemoved(box->textMargins());
  const int room = contents.width() - 2 * 2;
  return box->fontMetrics().horizontalAdvance(box->text()) + 1 <= room;
}

// A figure of `digits` digits before its point: 2 followed by zeros, which a
// 32-bit number holds exactly.
float Digits(int digits) { return 2.0f * std::pow(10.0f, static_cast<float>(digits - 1)); }

TEST_F(ResultsWindow, EveryResultBoxShowsItsWholeText) {
  frmJET0* w = Results();
  // Each row of the table puts figures of one length into every box: the
  // utilities (whole numbers), the stage models (size and letters), motive
  // steam (whole numbers) and connections (two decimals), the condenser
  // models (shell diameter x tube length and heads), surface, water flow
  // and pressure drop (one decimal), and the water temperatures (two
  // figures of one decimal, nine characters at the least).
  for (int length = 7; length <= 11; ++length) {
    SCOPED_TRACE(length);
    FillDesign(Doc(), 4, {3, 2, 1});
    design::DesignModel& m = Doc().Design();
    for (int row : {1, 2, 3})
      for (int col : {1, 2}) m.UtilSummary(row, col) = Digits(length);
    m.UtilSummary(0, 0) = Digits(length);
    const int letters[] = {0, 1, 1, 1, 2};  // C, B, A and AA
    for (int k = 1; k <= 4; ++k) {
      m.StageRes(k, 5) = Digits(length - letters[k]);
      m.StageRes(k, 3) = Digits(length);
      for (int c : {45, 47, 53}) m.StageRes(k, c) = Digits(length - 3);
    }
    const int temperatures = std::max(length, 9) - 7;  // digits of the two figures
    for (int n = 1; n <= 3; ++n) {
      m.CondRes(n, 79) = Digits(length - 5);
      m.CondRes(n, 80) = 6;
      for (int c : {81, 82, 85}) m.CondRes(n, c) = Digits(length - 2);
      m.CondRes(n, 83) = Digits(temperatures - temperatures / 2);
      m.CondRes(n, 84) = Digits(temperatures / 2);
    }
    Show(w, 4);
    Pump();
    std::vector<const QLineEdit*> boxes(w->txtOUTA.begin(), w->txtOUTA.end());
    for (int k = 1; k <= 4; ++k)
      for (int i = 0; i < 5; ++i) boxes.push_back(w->txtOutJet[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)]);
    for (int n = 1; n <= 3; ++n)
      for (int i = 0; i < 5; ++i) boxes.push_back(w->txtOutCND[static_cast<std::size_t>(n)][static_cast<std::size_t>(i)]);
    for (const QLineEdit* box : boxes) {
      const bool temperatures_box = box == w->txtOutCND[1][3] || box == w->txtOutCND[2][3] ||
                                    box == w->txtOutCND[3][3];
      ASSERT_TRUE(box->isVisible());
      ASSERT_EQ(box->text().size(), temperatures_box ? std::max(length, 9) : length) << box->text().toStdString();
      EXPECT_TRUE(ShowsWholeText(box)) << box->text().toStdString() << " in a box " << box->width()
                                       << " wide";
    }
  }
}

TEST_F(ResultsWindow, GridHoldsTheDiagnosticCellsAndAFreshGridEachRun) {
  frmJET0* w = Results();
  FillDesign(Doc(), 4, {3, 2, 1});
  Show(w, 4);
  jetui::DiagnosticGrid expected;
  jetui::FillDiagnosticGrid(Doc().Design(), expected, 4, 1000);
  ASSERT_EQ(w->Grid1->Rows(), jetui::kGridRows);
  ASSERT_EQ(w->Grid1->Cols(), jetui::kGridCols);
  for (int r = 0; r < jetui::kGridRows; ++r)
    for (int c = 0; c < jetui::kGridCols; ++c)
      ASSERT_EQ(w->Grid1->TextMatrix(r, c).toStdString(), expected.Cell(r, c)) << r << "," << c;
  EXPECT_EQ(w->Grid1->Row(), 1);
  EXPECT_EQ(w->Grid1->Col(), 1);
  w->SetJetView(1);
  Pump();
  EXPECT_NEAR(w->Grid1->columnWidth(0), 2 * w->Grid1->columnWidth(1), 2);

  // A smaller design leaves no rows of the first.
  FillDesign(Doc(), 1, {});
  Show(w, 1);
  jetui::DiagnosticGrid small;
  const int rows = jetui::FillDiagnosticGrid(Doc().Design(), small, 1, 100);
  for (int r = rows; r < jetui::kGridRows; ++r)
    for (int c = 0; c < jetui::kGridCols; ++c) ASSERT_TRUE(w->Grid1->TextMatrix(r, c).isEmpty()) << r;
}

TEST_F(ResultsWindow, ScrolledGridShowsWholeRowsUnderItsHeaderAndKeepsItsCurrentRow) {
  frmJET0* w = Results();
  FillDesign(Doc(), 4, {3, 2, 1});
  Show(w, 4);
  w->SetJetView(frmJET0::kDiagnosticView);
  Pump();
  CellGrid& grid = *w->Grid1;
  // The user picks a row with the mouse.
  const QRect cell = grid.visualItemRect(grid.item(4, 2));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
  ASSERT_EQ(grid.Row(), 5);
  ASSERT_EQ(grid.Col(), 2);
  const int row_height = grid.rowHeight(0);
  const int last = grid.rowCount() - 1;
  const std::vector<std::pair<const char*, std::function<void()>>> scrolls = {
      {"top row 60", [&] { grid.SetTopRow(60); }},
      {"wheel", [&] {
         const QPointF at = grid.viewport()->rect().center();
         QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -360),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
         QApplication::sendEvent(grid.viewport(), &wheel);
       }},
      {"scroll bar to its end",
       [&] { grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum()); }},
      {"top row past the end", [&] { grid.SetTopRow(grid.Rows()); }},
      {"top row 1", [&] { grid.SetTopRow(1); }},
  };
  // Window heights that leave a part of a row spare, and one that does not.
  const int height = w->height();
  for (int extra : {0, 1, row_height / 2, row_height - 1}) {
    w->resize(w->width(), height + extra);
    Pump();
    SCOPED_TRACE(extra);
    EXPECT_EQ(grid.viewport()->height() % row_height, 0);
    for (const auto& [what, scroll] : scrolls) {
      scroll();
      Pump();
      // The first row in view starts right under the header.
      EXPECT_EQ(grid.rowViewportPosition(grid.TopRow() - 1), 0) << what;
      EXPECT_EQ(grid.Row(), 5) << what;
      EXPECT_EQ(grid.Col(), 2) << what;
    }
    grid.SetTopRow(grid.Rows());
    Pump();
    EXPECT_EQ(grid.rowViewportPosition(last) + row_height, grid.viewport()->height());
  }
  // A new run starts at its top with the first value current, whichever
  // row was current before.
  for (int current : {5, 1}) {
    grid.SetCurrentCell(current, 1);
    grid.SetTopRow(100);
    Show(w, 4);
    w->SetJetView(frmJET0::kDiagnosticView);
    Pump();
    EXPECT_EQ(grid.TopRow(), 1) << current;
    EXPECT_EQ(grid.Row(), 1) << current;
  }
}

TEST_F(ResultsWindow, DumpIsWrittenAtPriceLevelTwoOnlyAndFailsSilently) {
  const std::filesystem::path temp = std::filesystem::path(folder_->path().toStdString()) / "tmp";
  std::filesystem::create_directory(temp);
  const std::string old_tmpdir = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  setenv("TMPDIR", temp.c_str(), 1);
  frmJET0* w = Results();
  FillDesign(Doc(), 2, {2});

  SetPriceLevel(1);
  Show(w, 2);
  EXPECT_FALSE(std::filesystem::exists(temp / "OUT.CSV"));

  SetPriceLevel(2);
  Show(w, 2);
  const auto bytes = platform::ReadBytes(temp / "OUT.CSV");
  ASSERT_TRUE(bytes.has_value());
  const std::string dump(bytes->begin(), bytes->end());
  std::istringstream lines(dump);
  std::string first;
  std::getline(lines, first);
  EXPECT_EQ(first, w->Grid1->TextMatrix(0, 0).toStdString() + "," +
                       w->Grid1->TextMatrix(0, 1).toStdString() + "," +
                       w->Grid1->TextMatrix(0, 2).toStdString() + ",,, \r");
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), jetui::kGridRows);

  // No temporary folder: nothing written, nothing said.
  setenv("TMPDIR", (temp / "missing").c_str(), 1);
  sink_.messages.clear();
  Show(w, 2);
  EXPECT_TRUE(sink_.messages.empty());
  if (old_tmpdir.empty())
    unsetenv("TMPDIR");
  else
    setenv("TMPDIR", old_tmpdir.c_str(), 1);
}

// ---------------------------------------------------------------------------
// The component strip

TEST_F(ResultsWindow, StripShowsEntriesWithCaptionsAlternatingAboveAndBelow) {
  frmJET0* w = Results();
  FillDesign(Doc(), 4, {3, 2, 1});
  Show(w, 4);
  ASSERT_EQ(Doc().LastComponentIndex, 6);
  for (int i = 0; i < 7; ++i) {
    QLabel* picture = w->Image1[static_cast<std::size_t>(i)];
    QLabel* caption = w->txtboxImageDescription[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(caption->text().toStdString(), Doc().ComponentDesignation(i));
    if (i % 2 == 0) {
      EXPECT_LE(caption->geometry().bottom(), picture->geometry().top());
    } else {
      EXPECT_GE(caption->geometry().top(), picture->geometry().bottom());
    }
    if (i > 0) {
      EXPECT_GT(picture->x(), w->Image1[static_cast<std::size_t>(i - 1)]->x());
    }
  }
  EXPECT_EQ(w->txtboxImageDescription[0]->text(), "4AA");
  EXPECT_EQ(w->txtboxImageDescription[2]->text(), "13x6BEM");

  FillDesign(Doc(), 1, {});
  Show(w, 1);
  EXPECT_TRUE(w->Image1[0]->isVisible());
  for (int i = 1; i < 7; ++i) {
    EXPECT_FALSE(w->Image1[static_cast<std::size_t>(i)]->isVisible()) << i;
    EXPECT_FALSE(w->txtboxImageDescription[static_cast<std::size_t>(i)]->isVisible()) << i;
  }
}

TEST_F(ResultsWindow, ClickingAPictureHighlightsItAndASecondClickDimsIt) {
  frmJET0* w = Results();
  FillDesign(Doc(), 2, {2, 1});
  Show(w, 2);
  const QImage dim = w->Image1[1]->pixmap().toImage();
  QTest::mouseClick(w->Image1[1], Qt::LeftButton);
  EXPECT_EQ(Doc().ComponentImageState(1, 3), 1);
  EXPECT_NE(w->Image1[1]->pixmap().toImage(), dim);

  QTest::mouseClick(w->Image1[0], Qt::LeftButton);
  EXPECT_EQ(Doc().ComponentImageState(0, 3), 1);
  EXPECT_EQ(Doc().ComponentImageState(1, 3), 0);
  EXPECT_EQ(w->Image1[1]->pixmap().toImage(), dim);

  QTest::mouseClick(w->Image1[0], Qt::LeftButton);
  EXPECT_EQ(Doc().ComponentImageState(0, 3), 0);
  // The second click closed the drawing: the results are back.
  EXPECT_TRUE(w->frameEjectors->isVisible());
  EXPECT_FALSE(w->FrameDrawing->isVisible());

  // The information panel's picture is not part of the strip.
  w->Image1_Click(7);
  for (int i = 0; i <= Doc().LastComponentIndex; ++i) EXPECT_EQ(Doc().ComponentImageState(i, 3), 0);

  // A new run makes every picture dim again.
  QTest::mouseClick(w->Image1[2], Qt::LeftButton);
  Show(w, 2);
  for (int i = 0; i <= Doc().LastComponentIndex; ++i) EXPECT_EQ(Doc().ComponentImageState(i, 3), 0);
}

TEST_F(ResultsWindow, PumpWithoutSelectionHasAnEmptyModelAndBlankCaption) {
  frmJET0* w = Results();
  FillDesign(Doc(), 2, {3, 2}, true, 0);
  Show(w, 2);
  EXPECT_EQ(Text(w->txtOutJet[2][0]), "");
  EXPECT_EQ(Text(w->txtOutJet[2][1]), "-");
  ASSERT_EQ(Doc().LastComponentIndex, 3);
  EXPECT_EQ(Doc().ComponentImageState(3, 1), jetui::kVacuumPump);
  EXPECT_EQ(w->txtboxImageDescription[3]->text(), QString(12, ' '));
  EXPECT_TRUE(w->Image1[3]->isVisible());
}

// ---------------------------------------------------------------------------
// Printing

struct PrintObservation {
  Int16 view = -1;
  QString message;
  bool message_shown = false;
  bool busy = false;
  bool menus = true;
};

TEST_F(ResultsWindow, PrintCommandPassesThroughTheInformationViewToTheResults) {
  frmJET0* w = Results();
  FillDesign(Doc(), 2, {2, 1});
  Show(w, 2);
  w->EnablePrinting(true);
  // Each printout opens its device while the window shows the printing.
  int opened = 0;
  PrintObservation seen;
  w->SetPrintDeviceFactory([&]() -> std::unique_ptr<platform::PageDevice> {
    ++opened;
    seen = {w->CurrentView(), w->lblMessage->text(), w->lblMessage->isVisible(),
            QApplication::overrideCursor() != nullptr, w->menuBar->isEnabled()};
    return std::make_unique<platform::RecordingDevice>();
  });
  for (QAction* item : w->mnuPrint->actions()) EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();

  w->SetJetView(frmJET0::kDiagnosticView);
  w->mnuPrintDataSheet->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(seen.view, frmJET0::kInformationView);
  EXPECT_EQ(seen.message, "Patience....printing data sheet... ");
  EXPECT_TRUE(seen.message_shown);
  EXPECT_TRUE(seen.busy);
  EXPECT_FALSE(seen.menus);
  // After printing: the results (not the grid), the label empty and hidden.
  EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView);
  EXPECT_FALSE(w->lblMessage->isVisible());
  EXPECT_TRUE(w->lblMessage->text().isEmpty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(w->menuBar->isEnabled());

  using Item = frmJET0::PrintItem;
  const frmJET0::PrintOutcome all = w->mnuPrintAllOutput_Click();
  EXPECT_EQ(all.printed,
            (std::vector<Item>{Item::DataSheet, Item::QuotationRequest, Item::Drawings, Item::ProcessFlowDiagram}));
  EXPECT_TRUE(all.failed.empty());
  EXPECT_TRUE(all.saved.empty());
  EXPECT_EQ(opened, 5);
  EXPECT_EQ(seen.message, "Patience....printing all output... ");
  EXPECT_TRUE(sink_.messages.empty()) << Messages();
}

TEST_F(ResultsWindow, FailedPrintingIsReportedAndTheWindowStaysUsable) {
  frmJET0* w = Results();
  FillDesign(Doc(), 2, {2, 1});
  Show(w, 2);
  w->EnablePrinting(true);
  // A printer that cannot be opened.
  w->SetPrintDeviceFactory([] { return std::unique_ptr<platform::PageDevice>(); });
  w->mnuPrintProcessFlowDiagram->trigger();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "Error printing process flow diagram! 482 Printer error");
  EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(w->menuBar->isEnabled());

  // Print All Output tries every document and names each failure, in order,
  // in one message.
  sink_.messages.clear();
  using Item = frmJET0::PrintItem;
  const frmJET0::PrintOutcome all = w->mnuPrintAllOutput_Click();
  EXPECT_EQ(all.failed,
            (std::vector<Item>{Item::DataSheet, Item::QuotationRequest, Item::Drawings, Item::ProcessFlowDiagram}));
  EXPECT_TRUE(all.printed.empty());
  EXPECT_EQ(all.failure, "");
  ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
  EXPECT_EQ(sink_.messages[0].text,
            "Error creating specification sheet! 482 Printer error\r\n\r\n"
            "Error printing input data!  482 Printer error\r\n\r\n"
            "Error printing drawings! 482 Printer error\r\n\r\n"
            "Error printing process flow diagram! 482 Printer error");
  EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView);
  EXPECT_TRUE(w->menuBar->isEnabled());
}

// ---------------------------------------------------------------------------
// Leaving the window

TEST_F(ResultsWindow, ReviseDataReturnsToTheInputWithPrintingDisabled) {
  frmJetInput* input = OpenInput();
  ASSERT_NE(input, nullptr);
  frmJET0* w = Results();
  FillDesign(Doc(), 2, {2, 1});
  Show(w, 2);
  w->EnablePrinting(true);
  w->mnuReviseData->trigger();
  Pump();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(input->isVisible());
  EXPECT_EQ(w->CurrentView(), frmJET0::kInformationView);
  EXPECT_FALSE(w->PrintingEnabled());
}

TEST_F(ResultsWindow, ExitAsksToSaveThenStartsANewCaseAtTheMainWindow) {
  OpenInput();
  frmJET0* w = Results();
  w->EnablePrinting(true);
  Doc().JetInput.txtInput(0) = "50";
  Doc().JetFileChanged = 1;

  sink_.answers = {platform::Answer::Cancel};
  w->mnuExit->trigger();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Doc().JetInput.txtInput(0), "50");

  sink_.answers = {platform::Answer::No};
  w->mnuExit->trigger();
  Pump();
  ASSERT_EQ(sink_.messages.size(), 2u);
  EXPECT_EQ(sink_.messages[1].text, "Save changes?");
  EXPECT_EQ(Doc().JetInput, jetui::JetInputRecord());
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(main_->isVisible());
  EXPECT_FALSE(w->PrintingEnabled());
}

TEST_F(ResultsWindow, CloseBoxKeepsTheCaseAndTheNextUseIsANewWindow) {
  OpenInput();
  frmJET0* w = Results();
  FillDesign(Doc(), 2, {2, 1});
  Show(w, 2);
  w->EnablePrinting(true);
  Doc().JetInput.txtInput(0) = "50";
  Doc().JetFileChanged = 1;
  sink_.answers = {platform::Answer::No};
  w->close();
  Pump();
  EXPECT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(ExistingJetResultsWindow(), nullptr);
  EXPECT_TRUE(main_->isVisible());
  EXPECT_EQ(Doc().JetInput.txtInput(0), "50");

  frmJET0* again = Results();
  EXPECT_EQ(again->CurrentView(), frmJET0::kInformationView);
  EXPECT_FALSE(again->PrintingEnabled());
}

TEST_F(ResultsWindow, OpenAndNewEndInReviseDataWithTheCaseShown) {
  frmJetInput* input = OpenInput();
  frmJET0* w = Results();
  w->EnablePrinting(true);
  AnswerDialog(CasesDir() / "TWO_STAGE_HS.JET");
  w->mnuOpen->trigger();
  Pump();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(input->isVisible());
  EXPECT_FALSE(w->PrintingEnabled());
  EXPECT_EQ(Doc().JetFileTitle, "TWO_STAGE_HS.JET");
  EXPECT_EQ(input->txtHeadingInput[0]->text().toStdString(), Doc().JetInput.txtHeadingInput(0));
  EXPECT_FALSE(Doc().JetInput.txtInput(0).empty());
  EXPECT_EQ(w->windowTitle().toStdString(), jetui::FileCaption("TWO_STAGE_HS.JET"));

  // A cancelled dialog changes nothing and stays in the results window.
  w = Results();
  w->mnuOpen->trigger();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Doc().JetFileTitle, "TWO_STAGE_HS.JET");

  w->mnuNew->trigger();
  Pump();
  EXPECT_TRUE(input->isVisible());
  EXPECT_TRUE(Doc().JetFileName.empty());
  EXPECT_EQ(Doc().JetInput, jetui::JetInputRecord());
  EXPECT_EQ(input->txtInput[0]->text(), "");
}

TEST_F(ResultsWindow, CaptionFollowsTheFileCommands) {
  frmJET0* w = Results();
  w->hide();
  Doc().JetWindowCaption = jetui::FileCaption("PUMPS.JET");
  w->show();
  Pump();
  EXPECT_EQ(w->windowTitle().toStdString(), jetui::FileCaption("PUMPS.JET"));
}


// ---------------------------------------------------------------------------
// The drawing viewer

// The drawing the window's viewer shows.
drawing::Drawing& Shown(const frmJET0* w) { return ViewerPanel(w)->ShownDrawing(); }

bool DrawingHolds(const frmJET0* w, const std::string& text) {
  const drawing::DrawingModelRec& m = Shown(w).DrawingModel;
  for (int k = 1; k <= m.Texts.Count; ++k)
    if (platform::Trim(m.Texts(k).Text.Str()) == text) return true;
  return false;
}

struct ViewBox {
  float x0, y0, x1, y1;
  float Width() const { return x1 - x0; }
  float CentreX() const { return (x0 + x1) / 2; }
  float CentreY() const { return (y0 + y1) / 2; }
};
ViewBox CurrentView(const frmJET0* w) {
  const auto& v = Shown(w).DrawingView;
  return {v.ViewXMin, v.ViewYMin, v.ViewXMax, v.ViewYMax};
}
// The view shows the whole sheet with little more around it.
bool WholeSheet(const frmJET0* window, const ViewBox& v) {
  const auto& m = Shown(window).DrawingModel;
  const float w = m.DrawingHeader.Scale * m.SheetSizes(m.DrawingHeader.SheetSize).Width;
  const float h = m.DrawingHeader.Scale * m.SheetSizes(m.DrawingHeader.SheetSize).Height;
  return w > 0 && v.x0 <= 0 && v.y0 <= 0 && v.x1 >= w && v.y1 >= h && (v.x1 - v.x0 < 1.6f * w || v.y1 - v.y0 < 1.6f * h);
}

class DrawingViewer : public ResultsWindowTest {
 protected:
  // Two ejector stages with the after-condenser and the precondenser:
  // stage 2, slot 2, stage 1, slot 1.
  frmJET0* Designed() {
    frmJET0* w = Results();
    w->resize(1100, 800);
    FillDesign(Doc(), 2, {2, 1});
    Show(w, 2);
    Pump();
    return w;
  }
  static bool Open(frmJET0* w) {
    return w->FrameDrawing->isVisible() && ViewerPanel(w)->ViewerOpen() && !w->frameEjectors->isVisible() &&
           !w->FrameCondensers->isVisible();
  }
  static bool ResultsBack(frmJET0* w) {
    return !w->FrameDrawing->isVisible() && !ViewerPanel(w)->ViewerOpen() && w->frameEjectors->isVisible() &&
           w->FrameCondensers->isVisible();
  }
  bool AllDim() {
    for (int i = 0; i <= Doc().LastComponentIndex; ++i)
      if (Doc().ComponentImageState(i, 3) != 0) return false;
    return true;
  }
};

TEST_F(DrawingViewer, ClickOpensTheWholeSheetAnotherSwitchesAndASecondClickCloses) {
  frmJET0* w = Designed();
  QTest::mouseClick(w->Image1[0], Qt::LeftButton);
  ASSERT_TRUE(Open(w));
  EXPECT_TRUE(w->frameUtilities->isVisible());
  EXPECT_EQ(Doc().ComponentImageState(0, 3), 1);
  EXPECT_TRUE(DrawingHolds(w, Doc().StageModel(2)));  // the ejector of stage 2
  EXPECT_TRUE(WholeSheet(w, CurrentView(w)));
  EXPECT_EQ(ViewerPanel(w)->Target().DrawingDevice, &ViewerPanel(w)->Picture1->Surface());

  QTest::mouseClick(w->Image1[1], Qt::LeftButton);
  ASSERT_TRUE(Open(w));
  EXPECT_EQ(Doc().ComponentImageState(0, 3), 0);
  EXPECT_EQ(Doc().ComponentImageState(1, 3), 1);
  EXPECT_TRUE(DrawingHolds(w, Doc().CondenserModel(2)));
  EXPECT_FALSE(DrawingHolds(w, Doc().StageModel(2)));

  QTest::mouseClick(w->Image1[1], Qt::LeftButton);
  EXPECT_TRUE(ResultsBack(w));
  EXPECT_TRUE(AllDim());
  EXPECT_TRUE(sink_.messages.empty()) << Messages();
}

TEST_F(DrawingViewer, ButtonsKeysAndMouseChangeTheViewWhileOpenOnly) {
  frmJET0* w = Designed();
  // Keys do nothing while the viewer is closed.
  const ViewBox before = CurrentView(w);
  QTest::keyClick(w, Qt::Key_Insert);
  EXPECT_EQ(CurrentView(w).Width(), before.Width());
  ViewerPanel(w)->cmdDwgCtrl_Click(4);
  EXPECT_EQ(CurrentView(w).Width(), before.Width());

  QTest::mouseClick(w->Image1[2], Qt::LeftButton);
  ASSERT_TRUE(Open(w));
  const ViewBox whole = CurrentView(w);
  struct Step { const char* what; std::function<void()> act; std::function<bool(const ViewBox&, const ViewBox&)> changed; };
  auto* panel = ViewerPanel(w);
  auto smaller = [](const ViewBox& a, const ViewBox& b) { return b.Width() < a.Width() * 0.99f; };
  auto larger = [](const ViewBox& a, const ViewBox& b) { return b.Width() > a.Width() * 1.01f; };
  auto up = [](const ViewBox& a, const ViewBox& b) { return b.CentreY() > a.CentreY(); };
  auto down = [](const ViewBox& a, const ViewBox& b) { return b.CentreY() < a.CentreY(); };
  auto left = [](const ViewBox& a, const ViewBox& b) { return b.CentreX() < a.CentreX(); };
  auto right = [](const ViewBox& a, const ViewBox& b) { return b.CentreX() > a.CentreX(); };
  auto whole_again = [w](const ViewBox&, const ViewBox& b) { return WholeSheet(w, b); };
  const QPoint centre = panel->Picture1->rect().center();
  const Step steps[] = {
      {"Zoom In button", [&] { QTest::mouseClick(panel->cmdDwgCtrl[4], Qt::LeftButton); }, smaller},
      {"arrow up button", [&] { QTest::mouseClick(panel->cmdDwgCtrl[0], Qt::LeftButton); }, up},
      {"arrow left button", [&] { QTest::mouseClick(panel->cmdDwgCtrl[1], Qt::LeftButton); }, left},
      {"arrow down button", [&] { QTest::mouseClick(panel->cmdDwgCtrl[2], Qt::LeftButton); }, down},
      {"arrow right button", [&] { QTest::mouseClick(panel->cmdDwgCtrl[3], Qt::LeftButton); }, right},
      {"Zoom Out button", [&] { QTest::mouseClick(panel->cmdDwgCtrl[5], Qt::LeftButton); }, larger},
      {"Normal View button", [&] { QTest::mouseClick(panel->cmdDwgCtrl[6], Qt::LeftButton); }, whole_again},
      {"Insert", [&] { QTest::keyClick(w, Qt::Key_Insert); }, smaller},
      {"Up", [&] { QTest::keyClick(w, Qt::Key_Up); }, up},
      {"Left", [&] { QTest::keyClick(w, Qt::Key_Left); }, left},
      {"Down", [&] { QTest::keyClick(w, Qt::Key_Down); }, down},
      {"Right", [&] { QTest::keyClick(w, Qt::Key_Right); }, right},
      {"Delete", [&] { QTest::keyClick(w, Qt::Key_Delete); }, larger},
      {"Home", [&] { QTest::keyClick(w, Qt::Key_Home); }, whole_again},
      {"left mouse button", [&] { QTest::mouseClick(panel->Picture1, Qt::LeftButton, {}, centre); }, smaller},
      {"right mouse button", [&] { QTest::mouseClick(panel->Picture1, Qt::RightButton, {}, centre); }, larger},
      {"End key", [&] { QTest::keyClick(w, Qt::Key_End); }, whole_again},
  };
  (void)whole;
  for (const Step& s : steps) {
    const ViewBox a = CurrentView(w);
    s.act();
    Pump();
    EXPECT_TRUE(s.changed(a, CurrentView(w))) << s.what;
    EXPECT_TRUE(Open(w)) << s.what;
  }

  // Esc and the End button close the viewer and dim the picture.
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_TRUE(ResultsBack(w));
  EXPECT_TRUE(AllDim());
  QTest::mouseClick(w->Image1[2], Qt::LeftButton);
  ASSERT_TRUE(Open(w));
  QTest::mouseClick(panel->cmdDwgCtrl[7], Qt::LeftButton);
  EXPECT_TRUE(ResultsBack(w));
  EXPECT_TRUE(AllDim());
  // Closing released the picture box: no redraw goes on there.
  EXPECT_NE(panel->Target().DrawingDevice, &panel->Picture1->Surface());
}

// At the size the program first gives its windows the picture is too small
// for a drawing: the window makes room (the legends move beside the
// utilities, the window grows within the screen) and every way of closing
// the drawing gives the room back.
TEST_F(DrawingViewer, OpensWithAUsablePictureAndClosingGivesTheRoomBack) {
  frmJET0* w = Results();
  FillDesign(Doc(), 4, {3, 2, 1});
  Show(w, 4);
  w->resize(648, 460);  // the main window's first placement
  Pump();
  const QRect opening = w->geometry();
  auto* panel = ViewerPanel(w);
  const std::pair<const char*, std::function<void()>> closers[] = {
      {"End button", [&] { QTest::mouseClick(panel->cmdDwgCtrl[7], Qt::LeftButton); }},
      {"Esc", [&] { QTest::keyClick(w, Qt::Key_Escape); }},
      {"second click", [&] { QTest::mouseClick(w->Image1[0], Qt::LeftButton); }},
      {"change of view", [&] { w->SetJetView(frmJET0::kDiagnosticView); }},  // the last: it keeps the selection
  };
  for (const auto& [how, close] : closers) {
    QTest::mouseClick(w->Image1[0], Qt::LeftButton);
    Pump();
    ASSERT_TRUE(Open(w)) << how;
    EXPECT_GE(panel->Picture1->width(), 480) << how;
    EXPECT_GE(panel->Picture1->height(), 360) << how;
    EXPECT_TRUE(w->frameUtilities->isVisible());
    EXPECT_TRUE(w->DrawingLegends->isVisible());
    EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry())) << how;
    close();
    Pump();
    EXPECT_FALSE(w->FrameDrawing->isVisible()) << how;
    EXPECT_FALSE(w->DrawingLegends->isVisible()) << how;
    EXPECT_EQ(w->geometry(), opening) << how;
  }
}

TEST_F(DrawingViewer, OpensOnlyOverACompletedDesign) {
  frmJET0* w = Designed();
  // A failed or stopped run disables printing and leaves the old strip.
  w->EnablePrinting(false);
  QTest::mouseClick(w->Image1[0], Qt::LeftButton);
  EXPECT_FALSE(w->FrameDrawing->isVisible());
  EXPECT_TRUE(AllDim());

  // Revise Data with a drawing open, then a new design: every picture is
  // dim and the first click opens its drawing.
  w->EnablePrinting(true);
  QTest::mouseClick(w->Image1[0], Qt::LeftButton);
  ASSERT_TRUE(Open(w));
  w->mnuReviseData_Click();
  EXPECT_FALSE(w->FrameDrawing->isVisible());
  EXPECT_FALSE(ViewerPanel(w)->ViewerOpen());
  w->show();
  Show(w, 2);
  EXPECT_TRUE(AllDim());
  QTest::mouseClick(w->Image1[0], Qt::LeftButton);
  EXPECT_TRUE(Open(w));
}

TEST_F(DrawingViewer, ViewChangesCloseItAndTheDiagnosticViewGivesWayToTheDrawing) {
  frmJET0* w = Designed();
  QTest::mouseClick(w->Image1[0], Qt::LeftButton);
  ASSERT_TRUE(Open(w));
  // A change of view closes the viewer and leaves the picture selected;
  // the next click only dims it, the one after opens again.
  w->SetJetView(frmJET0::kDiagnosticView);
  EXPECT_FALSE(w->FrameDrawing->isVisible());
  EXPECT_FALSE(ViewerPanel(w)->ViewerOpen());
  EXPECT_FALSE(w->frameEjectors->isVisible());
  EXPECT_EQ(Doc().ComponentImageState(0, 3), 1);
  QTest::mouseClick(w->Image1[0], Qt::LeftButton);
  EXPECT_TRUE(AllDim());
  EXPECT_EQ(w->CurrentView(), frmJET0::kDiagnosticView);
  EXPECT_FALSE(w->frameEjectors->isVisible());

  // From the diagnostic view a click first returns to the results, so that
  // closing the drawing shows the results frames and not the grid.
  QTest::mouseClick(w->Image1[3], Qt::LeftButton);
  EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView);
  ASSERT_TRUE(Open(w));
  EXPECT_FALSE(w->Grid1->isVisible());
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_TRUE(ResultsBack(w));
  EXPECT_FALSE(w->Grid1->isVisible());
}

TEST_F(DrawingViewer, UnreadableTemplateOpensNothingAndShowsNoOtherDrawing) {
  frmJET0* w = Designed();
  QTest::mouseClick(w->Image1[0], Qt::LeftButton);
  ASSERT_TRUE(Open(w));
  // A program folder without the templates.
  const std::filesystem::path empty = std::filesystem::path(folder_->path().toStdString()) / "bare";
  std::filesystem::create_directories(empty / "pgmfiles");
  platform::SetProgramFolders(empty, {});
  QTest::mouseClick(w->Image1[1], Qt::LeftButton);
  EXPECT_EQ(sink_.messages.size(), 1u);
  EXPECT_NE(Messages().find("Drawing file read failed"), std::string::npos) << Messages();
  EXPECT_TRUE(ResultsBack(w));
  EXPECT_TRUE(AllDim());
  EXPECT_EQ(Shown(w).DrawingModel.Lines.Count, 0);
}


TEST_F(DrawingViewer, EscDuringTheFirstRedrawClosesAndReleasesThePicture) {
  frmJET0* w = Designed();
  // The key waits in the queue; the redraw lets input in between entities.
  QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  QTest::mouseClick(w->Image1[0], Qt::LeftButton);
  Pump();
  EXPECT_TRUE(ResultsBack(w));
  EXPECT_TRUE(AllDim());
  EXPECT_NE(ViewerPanel(w)->Target().DrawingDevice, &ViewerPanel(w)->Picture1->Surface());
  // The next click opens it again.
  QTest::mouseClick(w->Image1[0], Qt::LeftButton);
  EXPECT_TRUE(Open(w));
}

}  // namespace
}  // namespace jetwin::test
