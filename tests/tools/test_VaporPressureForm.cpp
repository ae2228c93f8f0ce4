// The vapor pressure window and the chart window on the offscreen platform,
// driven as a user drives them: typing, clicks, double clicks, the search
// arrows, Graph, Print, Exit and the close box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "../common/grid_texts.h"
#include "../common/vapor_search_keys.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "properties/vapor_database.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/help_topics.h"
#include "shell/cell_grid.h"
#include "shell/window_switching.h"
#include "tools/VaporPressureForm.h"
#include "tools/chart_widget.h"
#include "tools/frmGraph.h"
#include "tools/vapor_pressure.h"
#include "../common/kept_device.h"

namespace tools {
namespace {

class PsatEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(properties::ReadPSAT(platform::FindNoCase(KESTROVA_PGMFILES_DIR, "PSAT.DTA"), platform::Sink()));
  }
};
[[maybe_unused]] ::testing::Environment* const kEnv =
    ::testing::AddGlobalTestEnvironment(new PsatEnvironment);

// Records messages and beeps; runs the window's events where the program
// processes them, and lets a test act at that moment.
class EventSink : public platform::RecordingSink {
 public:
  std::function<void()> during_events;
  // What a test looks at while a message is shown.
  std::function<void()> on_show;
  platform::Answer Show(const std::string& text, platform::Buttons buttons, const std::string& caption) override {
    if (on_show) on_show();
    return RecordingSink::Show(text, buttons, caption);
  }
  void ProcessEvents() override {
    RecordingSink::ProcessEvents();
    QCoreApplication::processEvents();
    if (during_events) during_events();
  }
};

class VaporPressureWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    scoped_ = std::make_unique<platform::ScopedSink>(&sink_);
    shell::FormPosition = {};
    main_ = std::make_unique<shell::MainForm>();
    main_->SetButtonTarget(shell::MainForm::kVaporPressureButton, VaporPressureButton());
    main_->cmdMain[2]->click();
    w_ = qobject_cast<VaporPressureForm*>(main_->ButtonWindow(2));
    ASSERT_NE(w_, nullptr);
    w_->SetPrintDate([] { return std::string("Dec 14, 2026"); });
    w_->SetPrintDeviceFactory([this] { return std::make_unique<test_support::KeptDevice>(&printed_); });
  }
  void TearDown() override {
    DiscardGraphWindow();
    main_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scoped_.reset();
    shell::SetBusyPointer(false);
  }
  shell::CellGrid& Grid() { return *w_->Grid1; }
  QString Table() const { return w_->Text2->toPlainText(); }
  QString FirstLine() const { return Table().section('\n', 0, 0); }
  void Calculate(const char* id, const char* start, const char* end, const char* step) {
    const char* texts[] = {id, start, end, step};
    for (int i = 0; i < 4; ++i) w_->Text1[static_cast<std::size_t>(i)]->setText(texts[i]);
    w_->cmdCalculate->click();
  }
  static void DoubleClick(QWidget* w, QPoint pos) {
    QTest::mouseClick(w, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(w, Qt::LeftButton, {}, pos);
  }
  void DoubleClickRow(int row) {
    Grid().SetTopRow(row);
    const QRect cell = Grid().visualItemRect(Grid().item(row - 1, 1));
    DoubleClick(Grid().viewport(), cell.center());
  }
  void SearchFor(const QString& text, bool forward) {
    w_->txtSearch->setText(text);
    (forward ? w_->Image2 : w_->Image1)->click();
  }

  EventSink sink_;
  std::unique_ptr<platform::ScopedSink> scoped_;
  std::unique_ptr<shell::MainForm> main_;
  VaporPressureForm* w_ = nullptr;
  std::vector<platform::RecordingDevice::Page> printed_;
};

TEST_F(VaporPressureWindow, OpensWithItsDefaultsAndEveryVaporInTheGrid) {
  EXPECT_EQ(w_->windowTitle(), "Kestrova-Vapor Pressures");
  EXPECT_EQ(shell::HelpTopicOf(w_->Text1[2]), shell::kHelpVaporPressures);
  EXPECT_TRUE(w_->isVisible());
  EXPECT_FALSE(main_->isVisible());
  EXPECT_EQ(w_->Text1[0]->text(), "1");
  EXPECT_EQ(w_->Text1[3]->text(), "5");
  EXPECT_TRUE(w_->OptionDegrees[0]->isChecked());
  ASSERT_EQ(Grid().Rows(), properties::PsatCount + 1);
  EXPECT_EQ(Grid().Rows(), 1345);
  const char* titles[] = {"ID#", "Name", "Formula", "MW", "Tmin(\u00B0C)", "Tmax(\u00B0C)"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(Grid().TextMatrix(0, c), QString::fromUtf8(titles[c]));
  EXPECT_EQ(Grid().TextMatrix(34, 0), "34");
  EXPECT_EQ(Grid().TextMatrix(34, 1).trimmed(), "BENZENE");
  EXPECT_EQ(Grid().TextMatrix(34, 3), "78.11");
  EXPECT_EQ(Grid().TextMatrix(1, 4), "-92.00");
  EXPECT_EQ(Grid().TextMatrix(34, 5), "100.85");
  EXPECT_EQ(Grid().TextMatrix(1344, 0), "1344");
  EXPECT_EQ(Grid().Row(), 0);
  EXPECT_EQ(Grid().Selection(), (shell::CellGrid::CellRange{1, 0, 1, 0}));
}

// Opened from the main window at its first size, the result table and the
// data base are shown whole: the table's heading and rows fit the result
// box (a longer line, the vapor's name or the note, wraps instead of being
// cut), every grid column is as wide as its head and widest text, and the
// ID, the longest name and the formula are in view (the other columns
// scroll). The window keeps the height it is given and widens only as far
// as that needs.
TEST_F(VaporPressureWindow, TableAndDataBaseFitTheirTextsAtTheFirstWindowSize) {
  w_->cmdExit->click();
  main_->resize(648, 460);  // the main window's first placement
  shell::SaveFormPosition(main_.get());
  main_->cmdMain[2]->click();
  QCoreApplication::processEvents();
  ASSERT_TRUE(w_->isVisible());
  const QSize opened = w_->size();
  EXPECT_EQ(opened.height(), 460);
  EXPECT_EQ(opened.width(), std::max(648, w_->minimumSizeHint().width()));
  EXPECT_LE(opened.width(), 1000);
  for (int c = 0; c < 3; ++c) {
    EXPECT_LE(Grid().columnViewportPosition(c) + Grid().columnWidth(c), Grid().viewport()->width())
        << Grid().TextMatrix(0, c).toStdString();
  }
  int longest = 1;
  for (int k = 1; k <= properties::PsatCount; ++k)
    if (platform::Trim(properties::PsatName(k)).size() > platform::Trim(properties::PsatName(longest)).size())
      longest = k;
  // From far below its valid range: marked rows and the note.
  Calculate(std::to_string(longest).c_str(), "-200", "100", "10");
  QCoreApplication::processEvents();
  const std::vector<std::string>& lines = w_->TableLines();
  ASSERT_GT(lines.size(), 5u);
  ASSERT_EQ(lines.back(), kNoteLine);
  const QFontMetrics fixed(w_->Text2->font());
  const int room = w_->Text2->viewport()->width() - 2 * static_cast<int>(w_->Text2->document()->documentMargin());
  for (std::size_t i = 3; i + 1 < lines.size(); ++i)
    EXPECT_LE(fixed.horizontalAdvance(QString::fromStdString(lines[i])), room) << lines[i];
  EXPECT_GT(fixed.horizontalAdvance(QString::fromStdString(lines[1])), room);  // the name line wraps
  EXPECT_EQ(w_->Text2->horizontalScrollBar()->maximum(), 0);
  for (int c = 0; c < Grid().Cols(); ++c)
    EXPECT_GE(Grid().columnWidth(c), fixture::ColumnWidthForTexts(Grid(), c)) << Grid().TextMatrix(0, c).toStdString();
  EXPECT_EQ(w_->size(), opened);
}

TEST_F(VaporPressureWindow, CalculateFillsTheBoxAndDegreesCelsiusChangeTheUnit) {
  w_->cmdCalculate->click();
  platform::RecordingSink table_messages;
  const std::vector<std::string> lines = CalculateVaporPressures({}, table_messages).lines;
  ASSERT_EQ(lines.size(), 4u + 21u);
  EXPECT_EQ(w_->TableLines(), lines);
  EXPECT_EQ(Table(), QString::fromStdString(TableText(lines)).replace("\r\n", "\n"));
  EXPECT_EQ(sink_.beeps, 0);
  // The row cap beeps and leaves the end box as typed.
  Calculate("1", "0", "100", "3");
  EXPECT_EQ(w_->TableLines().size(), 4u + 31u);
  EXPECT_EQ(w_->Text1[2]->text(), "100");
  EXPECT_EQ(sink_.beeps, 1);
  sink_.beeps = 0;
  // The cap counts the whole degrees of the span: 3 / 0.1 = 30 steps, so
  // no beep, and the 40 rows 0.0 to 3.9.
  Calculate("1", "0", "3.95", "0.1");
  EXPECT_EQ(w_->TableLines().size(), 4u + 40u);
  EXPECT_EQ(w_->Chart().RowCount(), 40);
  EXPECT_EQ(sink_.beeps, 0);
  w_->OptionDegrees[1]->click();
  Calculate("34", "0", "110", "10");
  EXPECT_TRUE(Table().contains("Temp\u00B0C"));
  EXPECT_EQ(w_->Chart().x_title, "Temperature \u00B0C");
  // Refused index: empty box, a beep, an empty chart.
  Calculate("0", "0", "110", "10");
  EXPECT_EQ(Table(), "");
  EXPECT_EQ(sink_.beeps, 1);
  EXPECT_EQ(w_->Chart().RowCount(), 0);
}

// A start, end or step beyond the table's range is refused with a message
// naming the range in the unit chosen, over an empty result box (not the
// table before it); the box then shows the heading alone and there is no
// chart to show.
TEST_F(VaporPressureWindow, TemperaturesBeyondTheTableAreRefusedWithTheirRange) {
  Calculate("34", "50", "150", "5");
  ASSERT_EQ(w_->TableLines().size(), 4u + 21u);
  QStringList shown;
  sink_.on_show = [&] { shown << Table(); };
  Calculate("1", "-1e300", "1e300", "1e299");
  sink_.on_show = nullptr;
  EXPECT_EQ(shown, QStringList{""});
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text,
            "Beyond the range of the table:\r\n"
            "Starting Temperature -1e300: range -459.67 to 1832 \u00B0F\r\n"
            "Ending Temperature 1e300: range -459.67 to 1832 \u00B0F\r\n"
            "Temperature Step 1e299: range -2291.67 to 2291.67 \u00B0F");
  EXPECT_EQ(w_->TableLines().size(), 4u);
  EXPECT_EQ(Table().count('\n'), 4);
  EXPECT_EQ(sink_.beeps, 0);
  w_->cmdGraph->click();
  EXPECT_EQ(sink_.beeps, 1);
  EXPECT_FALSE(GraphWindowExists() && GraphWindow()->isVisible());
  w_->OptionDegrees[1]->click();
  Calculate("1", "1e38", "500", "10");
  ASSERT_EQ(sink_.messages.size(), 2u);
  EXPECT_EQ(sink_.messages[1].text,
            "Beyond the range of the table:\r\nStarting Temperature 1e38: range -273.15 to 1000 \u00B0C");
  EXPECT_TRUE(Table().contains("Temp\u00B0C"));
  EXPECT_EQ(w_->Chart().RowCount(), 0);
}

TEST_F(VaporPressureWindow, GridDoubleClickCalculatesThatVapor) {
  DoubleClickRow(34);
  EXPECT_EQ(w_->Text1[0]->text(), "34");
  EXPECT_EQ(FirstLine(), "     Vapor ID# 34");
  EXPECT_EQ(w_->Chart().RowCount(), 21);
}

TEST_F(VaporPressureWindow, IdBoxDoubleClickSelectsItsRow) {
  w_->Text1[0]->setText("400");
  DoubleClick(w_->Text1[0], w_->Text1[0]->rect().center());
  EXPECT_EQ(Grid().Row(), 400);
  EXPECT_EQ(Grid().Selection(), (shell::CellGrid::CellRange{400, 0, 400, 3}));
  EXPECT_EQ(Grid().TopRow(), 399);
  // Beyond the data base: nothing moves.
  w_->Text1[0]->setText(QString::number(properties::PsatCount + 1));
  w_->Text1_DblClick(0);
  EXPECT_EQ(Grid().Row(), 400);
  // The last vapor: the grid goes as far as it can.
  w_->Text1[0]->setText(QString::number(properties::PsatCount));
  w_->Text1_DblClick(0);
  EXPECT_EQ(Grid().Row(), properties::PsatCount);
}

TEST_F(VaporPressureWindow, SearchFindsNamesBothWaysInAnyCaseButNeverTheTemperatures) {
  SearchFor("benzene", true);
  const int first = Grid().Row();
  EXPECT_TRUE(Grid().TextMatrix(first, 1).toUpper().contains("BENZENE"));
  EXPECT_EQ(Grid().Selection(), (shell::CellGrid::CellRange{first, 0, first, 3}));
  SearchFor("BENZENE", true);
  const int second = Grid().Row();
  EXPECT_GT(second, first);
  EXPECT_TRUE(Grid().TextMatrix(second, 1).contains("BENZENE"));
  SearchFor("Benzene", false);
  EXPECT_EQ(Grid().Row(), first);
  EXPECT_EQ(w_->lblSrchMessage->text(), "");

  // Formaldehyde's lowest temperature stands only in a temperature column.
  Grid().SetCurrentCell(0, 0);
  SearchFor("-92.00", true);
  EXPECT_EQ(w_->lblSrchMessage->text(), "Reached limits of data base");
  EXPECT_EQ(Grid().Row(), properties::PsatCount);
}

// The limits are said until the next search or a new search text; a click
// while a search runs starts none.
TEST_F(VaporPressureWindow, SearchReachesTheLimitsAndSaysSoUntilTheNextSearch) {
  int during = 0;
  sink_.during_events = [&] {
    ++during;
    const int row = Grid().Row();
    w_->Image1->click();
    w_->Image2->click();
    EXPECT_EQ(Grid().Row(), row);
  };
  // Backward from the title row: the limit at once, nothing examined.
  SearchFor("", false);
  EXPECT_GT(during, 0);
  EXPECT_EQ(Grid().Row(), 0);
  EXPECT_EQ(w_->lblSrchMessage->text(), "Reached limits of data base");
  // Forward from the last vapor.
  Grid().SetCurrentCell(properties::PsatCount, 0);
  SearchFor("", true);
  EXPECT_EQ(Grid().Row(), properties::PsatCount);
  EXPECT_EQ(w_->lblSrchMessage->text(), "Reached limits of data base");
  // An empty text selects the neighbouring row; the message goes.
  sink_.during_events = nullptr;
  SearchFor("", false);
  EXPECT_EQ(Grid().Row(), properties::PsatCount - 1);
  EXPECT_EQ(w_->lblSrchMessage->text(), "");
  // A search text changed, or the window opened again, says nothing yet.
  SearchFor("no such vapor", true);
  ASSERT_EQ(w_->lblSrchMessage->text(), "Reached limits of data base");
  w_->txtSearch->setText("no such");
  EXPECT_EQ(w_->lblSrchMessage->text(), "");
  SearchFor("no such vapor", true);
  w_->cmdExit->click();
  main_->cmdMain[2]->click();
  EXPECT_EQ(w_->lblSrchMessage->text(), "");
}

// The search by the keys alone, from the box the window opens in: Tab to
// the search string, Enter searches forward from the current row and
// Shift+Enter backward, the text staying for the next search; the arrows
// are the next stops, show the focus and search with Enter or the space
// bar.
TEST_F(VaporPressureWindow, TheKeysSearchForwardAndBackward) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(w_));
  ASSERT_EQ(QApplication::focusWidget(), w_->Text1[0]);
  for (int i = 0; i < 12 && QApplication::focusWidget() != w_->txtSearch; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
  }
  fixture::ExpectTheKeysSearch({&Grid(), w_->txtSearch, w_->Image1, w_->Image2, w_->lblSrchMessage, w_->cmdGraph});
  // Nothing was calculated on the way.
  EXPECT_EQ(w_->Text2->toPlainText(), "");
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(VaporPressureWindow, GraphShowsThisWindowsOwnChartAndRefusesLessThanTwoRows) {
  Calculate("34", "50", "150", "5");
  w_->cmdGraph->click();
  ASSERT_TRUE(GraphWindowExists());
  frmGraph* graph = GraphWindow();
  EXPECT_TRUE(graph->isVisible());
  EXPECT_EQ(graph->windowTitle(), "Kestrova - Graph");
  EXPECT_EQ(graph->Chart(), w_->Chart());
  EXPECT_TRUE(w_->isVisible());
  // Another chart shown by another window does not become this window's.
  ChartRecord other;
  fillgraph(other, 1, 1, 1);
  fillgraph(other, 2, 2, 2);
  graph->ShowChart(other);
  w_->cmdGraph->click();
  EXPECT_EQ(graph->Chart(), w_->Chart());

  graph->cmdExit->click();
  EXPECT_FALSE(graph->isVisible());
  const int beeps = sink_.beeps;
  Calculate("34", "75", "75", "5");  // one row
  w_->cmdGraph->click();
  EXPECT_FALSE(graph->isVisible());
  Calculate("34", "50", "150", "-5");  // no rows
  w_->cmdGraph->click();
  EXPECT_FALSE(graph->isVisible());
  EXPECT_EQ(sink_.beeps, beeps + 2);
}

TEST_F(VaporPressureWindow, PrintRecordsTheTableAndTheChart) {
  w_->cmdPrint->click();  // before any calculation
  EXPECT_EQ(sink_.beeps, 1);
  EXPECT_TRUE(printed_.empty());

  // A table short enough for its chart under it, at the chart's size.
  Calculate("34", "50", "100", "5");
  w_->cmdPrint->click();
  ASSERT_EQ(printed_.size(), 1u);
  const auto lines = printed_[0].Lines();
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != w_->TableLines()[0]) ++i;
  ASSERT_LT(i + w_->TableLines().size(), lines.size());
  for (const std::string& l : w_->TableLines()) EXPECT_EQ(lines[i++], l);
  bool title = false;
  for (const auto& t : printed_[0].texts) title = title || t.text == w_->Chart().title;
  EXPECT_TRUE(title);
  EXPECT_FALSE(printed_[0].strokes.empty());
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // Without a printer the page went to a PDF, which a message names.
  struct NoPrinter : platform::RecordingDevice {
    std::string OutputDescription() const override { return "/u/usrfiles/vp.pdf"; }
  };
  w_->SetPrintDeviceFactory([] { return std::make_unique<NoPrinter>(); });
  w_->cmdPrint->click();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text,
            "No printer is installed.  The vapor pressure table was saved as /u/usrfiles/vp.pdf");
  sink_.messages.clear();

  // A failed job names the printout.
  w_->SetPrintDeviceFactory([] {
    auto d = std::make_unique<platform::RecordingDevice>();
    d->fail_on_end = true;
    return d;
  });
  w_->cmdPrint->click();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, std::string(kVaporPressurePrintError) + "482 Printer error");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(VaporPressureWindow, ChartWindowPrintsItsChartOnAPageOfItsOwn) {
  Calculate("34", "50", "150", "5");
  w_->cmdGraph->click();
  frmGraph* graph = GraphWindow();
  graph->SetPrintDeviceFactory([this] { return std::make_unique<test_support::KeptDevice>(&printed_); });
  graph->cmdPrint->click();
  ASSERT_EQ(printed_.size(), 1u);
  double top = 1e9;
  for (const auto& s : printed_[0].strokes) top = std::min({top, s.y1, s.y2});
  EXPECT_GE(top, 1000);
  bool label = false;
  for (const auto& t : printed_[0].texts) label = label || t.text == "150";
  EXPECT_TRUE(label);
}

TEST_F(VaporPressureWindow, ExitKeepsTheWindowAndTheCloseBoxDiscardsIt) {
  Calculate("34", "50", "150", "5");
  w_->cmdExit->click();
  EXPECT_FALSE(w_->isVisible());
  EXPECT_TRUE(main_->isVisible());
  main_->cmdMain[2]->click();
  EXPECT_EQ(main_->ButtonWindow(2), w_);
  EXPECT_EQ(FirstLine(), "     Vapor ID# 34");

  QPointer<QWidget> old = w_;
  w_->close();
  EXPECT_TRUE(main_->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old.isNull());
  main_->cmdMain[2]->click();
  w_ = qobject_cast<VaporPressureForm*>(main_->ButtonWindow(2));
  ASSERT_NE(w_, nullptr);
  EXPECT_EQ(Table(), "");
  EXPECT_EQ(w_->Text1[0]->text(), "1");
}

TEST_F(VaporPressureWindow, ChartWindowHidesWhenAnotherWindowBecomesActive) {
  Calculate("34", "50", "150", "5");
  w_->cmdGraph->click();
  frmGraph* graph = GraphWindow();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), graph);
  ASSERT_TRUE(graph->isVisible());
  QApplication::setActiveWindow(w_);
  QCoreApplication::processEvents();
  EXPECT_FALSE(graph->isVisible());
  EXPECT_FALSE(graph->isEnabled());
  EXPECT_TRUE(w_->isVisible());
}

TEST_F(VaporPressureWindow, ChartWindowClosedByItsCloseBoxIsMadeAnew) {
  Calculate("34", "50", "150", "5");
  w_->cmdGraph->click();
  QPointer<frmGraph> graph = GraphWindow();
  graph->close();
  EXPECT_TRUE(main_->isVisible());
  EXPECT_FALSE(GraphWindowExists());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(graph.isNull());
  EXPECT_EQ(GraphWindow()->Chart().RowCount(), 0);
}

TEST_F(VaporPressureWindow, ABoxLeftEmptyOrNotNumericKeepsTheFocus) {
  QApplication::setActiveWindow(w_);
  for (const char* bad : {"", "abc", "1,5"}) {
    w_->Text1[1]->setFocus(Qt::OtherFocusReason);
    w_->Text1[1]->setText(bad);
    QTest::keyClick(w_->Text1[1], Qt::Key_Tab);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w_->Text1[1]) << bad;
  }
  w_->Text1[1]->setText("60");
  QTest::keyClick(w_->Text1[1], Qt::Key_Return);  // Enter moves on like Tab
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), w_->Text1[2]);
}

// Enter walks the four boxes and goes on to Calculate, passing the unit by
// (and from the unit too), where it calculates; Tab still reaches the unit.
TEST_F(VaporPressureWindow, EnterGoesFromTheLastBoxOnToCalculate) {
  QApplication::setActiveWindow(w_);
  const auto press = [](QWidget* from, Qt::Key key) {
    from->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(from, key);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    return QApplication::focusWidget();
  };
  const struct {
    QWidget* from;
    Qt::Key key;
    QWidget* to;
  } moves[] = {
      {w_->Text1[0], Qt::Key_Return, w_->Text1[1]},      {w_->Text1[2], Qt::Key_Return, w_->Text1[3]},
      {w_->Text1[3], Qt::Key_Return, w_->cmdCalculate},  {w_->Text1[3], Qt::Key_Enter, w_->cmdCalculate},
      {w_->Text1[3], Qt::Key_Tab, w_->OptionDegrees[0]}, {w_->OptionDegrees[0], Qt::Key_Return, w_->cmdCalculate},
      {w_->OptionDegrees[1], Qt::Key_Return, w_->cmdCalculate},
  };
  for (const auto& m : moves) {
    EXPECT_EQ(press(m.from, m.key), m.to) << m.from->objectName().toStdString() << " " << m.key;
  }
  EXPECT_TRUE(w_->TableLines().empty());
  press(w_->cmdCalculate, Qt::Key_Return);
  EXPECT_FALSE(w_->TableLines().empty());
}

}  // namespace
}  // namespace tools
