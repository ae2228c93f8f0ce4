// The user-defined vapor editor on the offscreen platform, driven as a user
// drives it: the menus, typing into the boxes, Update Database, Abort
// Change, the delete confirmation, the unit items, Graph, Print, Exit and
// the close box. UDV.DTA is compared byte for byte after each change.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include "../common/grid_texts.h"
#include "../common/udv_fixture.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/page_device.h"
#include "properties/udv_database.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/cell_grid.h"
#include "shell/help_topics.h"
#include "platform/program_paths.h"
#include "shell/window_switching.h"
#include "tools/chart_widget.h"
#include "tools/frmGraph.h"
#include "tools/frmUDV.h"
#include "tools/udv_editor.h"
#include "../common/kept_device.h"

namespace tools {
namespace {

using namespace properties;
namespace fs = std::filesystem;

constexpr int kButton = 5;

const UDVVapor kSolventA{20, 44.5f, 50, 222, 78, 760, 46.07f, 1, "SOLVENT A"};

class UDVWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    folder_ = fs::path(dir_.path().toStdString());
    fs::create_directories(folder_ / "pgmfiles");
    platform::SetProgramFolders(folder_, {});
    fixture::ClearUDV();
    scoped_ = std::make_unique<platform::ScopedSink>(&sink_);
    shell::FormPosition = {};
    main_ = std::make_unique<shell::MainForm>();
    main_->SetButtonTarget(shell::MainForm::kUDVButton, UDVButton());
  }
  void TearDown() override {
    DiscardGraphWindow();
    main_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scoped_.reset();
    shell::SetBusyPointer(false);
    platform::SetProgramFolders({}, {});
    fixture::ClearUDV();
  }
  // Stores vapors as the file of an earlier run, then opens the window.
  void Start(int vapors) {
    UDVVapor v = kSolventA;
    for (int r = 1; r <= vapors; ++r) {
      v.name = "VAPOR " + std::to_string(r);
      v.MW = static_cast<float>(40 + r);
      ASSERT_TRUE(StoreUDV(-r, v));
    }
    if (vapors > 0) {
      ASSERT_TRUE(WriteUDV(File(), platform::Sink()));
    }
    Open();
  }
  void Open() {
    main_->cmdMain[kButton]->click();
    w_ = qobject_cast<frmUDV*>(main_->ButtonWindow(kButton));
    ASSERT_NE(w_, nullptr);
    w_->SetPrintDate([] { return std::string("Dec 14, 2026"); });
    w_->SetPrintDeviceFactory([this] { return std::make_unique<test_support::KeptDevice>(&printed_); });
  }
  void CloseBox() {
    QPointer<frmUDV> old = w_;
    w_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    w_ = nullptr;
  }
  fs::path File() const { return folder_ / "pgmfiles" / "UDV.DTA"; }
  std::optional<std::string> FileText() const {
    const auto bytes = platform::ReadBytes(File());
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
  }
  void Type(std::array<const char*, 8> texts, bool alcohol = false) {
    for (std::size_t i = 1; i <= 8; ++i) w_->TextUDV[i]->setText(texts[i - 1]);
    w_->OptionAlcohol[alcohol ? 1 : 0]->setChecked(true);
  }
  shell::CellGrid& Grid() { return *w_->UDVGrid; }
  QString Box(int i) const { return w_->TextUDV[static_cast<std::size_t>(i)]->text(); }

  QTemporaryDir dir_;
  fs::path folder_;
  platform::RecordingSink sink_;
  std::unique_ptr<platform::ScopedSink> scoped_;
  std::unique_ptr<shell::MainForm> main_;
  frmUDV* w_ = nullptr;
  std::vector<platform::RecordingDevice::Page> printed_;
};

TEST_F(UDVWindow, OpensInTheGridViewWithItsCaptionsAndMenus) {
  Start(2);
  EXPECT_TRUE(main_->cmdMain[kButton]->isEnabledTo(main_.get()));
  EXPECT_EQ(w_->windowTitle(), "User Defined Vapor Pressure Data ");
  EXPECT_TRUE(w_->isVisible());
  EXPECT_FALSE(main_->isVisible());
  EXPECT_EQ(shell::HelpTopicOf(w_->TextUDV[1]), shell::kHelpUserDefinedVapors);
  EXPECT_FALSE(w_->Editing());
  EXPECT_TRUE(w_->UDVGrid->isVisible());
  EXPECT_FALSE(w_->frameUDV->isVisible());
  EXPECT_EQ(w_->Label3->text(), "Up to 50 vapors can be defined for use in  the vacuum system design calculations.");
  EXPECT_EQ(w_->lbl1UDV[2]->text(), "Vapor Press. # 1  (mmHgA)");
  EXPECT_EQ(w_->cmdUpDate->text(), "Upda&te  Database");
  EXPECT_EQ(w_->mnuPrintCurrent->text(), "Print &Current Vapor (with graph)");
  EXPECT_EQ(w_->TextUnits->text(), "\u00B0F");
  // The grid: heads in deg C, row 1 selected and shown in the boxes.
  EXPECT_EQ(Grid().Rows(), 3);
  EXPECT_EQ(Grid().TextMatrix(0, 3), "T1 \u00B0C");
  EXPECT_EQ(Grid().TextMatrix(0, 9), "Alcohol=1");
  const QStringList row2 = {"-2", "VAPOR 2", "42", "20.00", "44.5", "50.00", "222", "78.00", "760", "1"};
  for (int c = 0; c < 10; ++c) EXPECT_EQ(Grid().TextMatrix(2, c), row2[c]) << c;
  EXPECT_EQ(Grid().Row(), 1);
  EXPECT_EQ(w_->TextID->text(), "-1");
  EXPECT_EQ(w_->TextVapor->text(), "VAPOR 1");
  EXPECT_EQ(Box(1), "68");  // 20 deg C in deg F
  EXPECT_EQ(Box(8), "VAPOR 1");
  EXPECT_TRUE(w_->OptionAlcohol[1]->isChecked());
  // The boxes that only show a value look it: in the window's colour, not
  // the white of the boxes to type into.
  const QColor window = w_->palette().color(QPalette::Window);
  for (QLineEdit* shown : {w_->TextID, w_->TextVapor, w_->TextUnits, w_->TextUDV[0]}) {
    EXPECT_TRUE(shown->isReadOnly()) << shown->objectName().toStdString();
    EXPECT_EQ(shown->palette().color(QPalette::Base), window) << shown->objectName().toStdString();
  }
  EXPECT_NE(w_->TextUDV[1]->palette().color(QPalette::Base), window);
  // Exit goes back to the main window and keeps the window.
  w_->cmdExit->click();
  EXPECT_TRUE(main_->isVisible());
  EXPECT_FALSE(w_->isVisible());
}

// At the size the program first gives its windows every head and value of
// the grid is shown whole and in view, the last head among them: the window
// keeps that size where its grid fits, and widens as far as a long name
// needs; the edit view fits the window: it neither widens nor lengthens it,
// and its name box shows a name of full length.
TEST_F(UDVWindow, GridAndEditViewFitTheFirstWindowSize) {
  ASSERT_TRUE(StoreUDV(-1, kSolventA));
  ASSERT_TRUE(WriteUDV(File(), platform::Sink()));
  Open();
  w_->resize(648, 460);  // the main window's first placement
  QCoreApplication::processEvents();
  EXPECT_EQ(w_->size(), QSize(648, 460));
  w_->cmdExit->click();

  ASSERT_TRUE(StoreUDV(-1, UDVVapor{-10, 0.000123f, 40, 11, 120.5f, 300, 90.12f, 1, "TETRAHYDROFURAN-DIOL"}));
  ASSERT_TRUE(StoreUDV(-2, kSolventA));
  ASSERT_TRUE(WriteUDV(File(), platform::Sink()));
  Open();
  w_->resize(648, 460);
  QCoreApplication::processEvents();
  EXPECT_EQ(w_->height(), 460);
  EXPECT_GE(w_->width(), 648);
  int columns = 0;
  for (int c = 0; c < Grid().Cols(); ++c) {
    EXPECT_GE(Grid().columnWidth(c), fixture::ColumnWidthForTexts(Grid(), c)) << Grid().TextMatrix(0, c).toStdString();
    columns += Grid().columnWidth(c);
  }
  EXPECT_LE(columns, Grid().viewport()->width());
  const QSize grid_view = w_->size();

  w_->mnuEditVapor->trigger();
  QCoreApplication::processEvents();
  ASSERT_TRUE(w_->Editing());
  EXPECT_EQ(w_->size(), grid_view);
  QLineEdit* name = w_->TextUDV[8];
  ASSERT_EQ(name->text(), "TETRAHYDROFURAN-DIOL");
  EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->contentsRect().width() - 4);
}

// Every access key of the window opens one thing: Update Database runs from
// the keyboard in the edit view, beside the Units menu.
TEST_F(UDVWindow, EveryAccessKeyIsTheWindowsOnlyOneAndUpdateRunsFromTheKeyboard) {
  Start(1);
  QApplication::setActiveWindow(w_);
  w_->mnuEditVapor->trigger();
  ASSERT_TRUE(w_->Editing());
  std::map<QKeySequence, QString> keys;
  const auto take = [&keys](const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (key.isEmpty()) return;
    const auto [it, added] = keys.emplace(key, text);
    EXPECT_TRUE(added) << text.toStdString() << " and " << it->second.toStdString() << " share "
                       << key.toString().toStdString();
  };
  for (QAction* a : w_->findChild<QMenuBar*>()->actions()) take(a->text());
  for (QAbstractButton* b : w_->findChildren<QAbstractButton*>()) take(b->text());
  for (QLabel* l : w_->findChildren<QLabel*>())
    if (l->buddy()) take(l->text());
  for (QGroupBox* g : w_->findChildren<QGroupBox*>()) take(g->title());
  EXPECT_TRUE(keys.count(QKeySequence::mnemonic(w_->cmdUpDate->text())));

  w_->TextUDV[8]->setFocus(Qt::OtherFocusReason);
  w_->TextUDV[8]->setText("RENAMED");
  QTest::keyClick(w_->TextUDV[8], QKeySequence::mnemonic(w_->cmdUpDate->text())[0].key(), Qt::AltModifier);
  // An access key clicks its button as the mouse would: pressed, released
  // a moment later.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !w_->Editing(); }, 5000));
  EXPECT_EQ(UDVName(1), UDVNameField("RENAMED"));
  EXPECT_EQ(FileText(), UDVFileText());
}

TEST_F(UDVWindow, AnAddedVaporIsStoredWrittenAndSeenWhenReopened) {
  Start(0);
  EXPECT_FALSE(FileText().has_value());
  w_->mnuAddVapor->trigger();
  EXPECT_TRUE(w_->Editing());
  EXPECT_FALSE(w_->mnuAddVapor->isEnabled());
  EXPECT_FALSE(w_->mnuPrint->isEnabled());
  EXPECT_FALSE(w_->cmdExit->isEnabled());
  EXPECT_EQ(Box(0), "-1");
  EXPECT_EQ(UDVCount, 0) << "nothing is counted before it is stored";
  w_->mnudegC->trigger();
  Type({"20", "44.5", "50", "222", "78", "760", "46.07", "SOLVENT A"}, true);
  w_->cmdUpDate->click();
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_FALSE(w_->Editing());
  EXPECT_EQ(UDVCount, 1);
  EXPECT_EQ(FileText(), " 1 \r\n-1 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 1 ,SOLVENT A           \r\n");
  EXPECT_EQ(Grid().Rows(), 2);
  EXPECT_EQ(Grid().TextMatrix(1, 1), "SOLVENT A");

  // The close box discards the window; the next opening shows the vapor.
  CloseBox();
  EXPECT_TRUE(main_->isVisible());
  Open();
  EXPECT_EQ(w_->TextUnits->text(), "\u00B0F") << "a new window starts in deg F";
  EXPECT_EQ(Grid().TextMatrix(1, 1), "SOLVENT A");
  EXPECT_EQ(w_->TextVapor->text(), "SOLVENT A");
  // And the next start of the program reads it back.
  fixture::ClearUDV();
  ASSERT_TRUE(frmUDV::ReadUDV());
  EXPECT_EQ(UDVCount, 1);
  EXPECT_EQ(UDVData(1, kUDVMW), 46.07f);
}

// A UDV.DTA whose count says 1 over three whole rows: the start-up reads all
// three and says so, and an added vapor is the fourth, ID -4, so that a
// design naming -2 still gets PROPANOL BLEND; the file as it was is kept.
TEST_F(UDVWindow, AVaporAddedAfterACountThatSaidTooFewTakesAnIdOfItsOwn) {
  const auto fixture = platform::ReadBytes(fs::path(KESTROVA_TEST_DIR) / ".." / "fuzz" / "corpus" / "udv" / "count_too_small");
  ASSERT_TRUE(fixture.has_value());
  const std::string original(fixture->begin(), fixture->end());
  {
    std::ofstream(File(), std::ios::binary) << original;
  }
  EXPECT_FALSE(frmUDV::ReadUDV());
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_NE(sink_.messages[0].text.find(File().string() + " is damaged"), std::string::npos);
  EXPECT_NE(sink_.messages[0].text.find("all 3 were read"), std::string::npos) << sink_.messages[0].text;
  sink_.messages.clear();
  Open();
  EXPECT_EQ(Grid().Rows(), 4);
  EXPECT_EQ(Grid().TextMatrix(2, 0), "-2");
  EXPECT_EQ(Grid().TextMatrix(2, 1), "PROPANOL BLEND");
  w_->mnuAddVapor->trigger();
  EXPECT_EQ(Box(0), "-4");
  w_->mnudegC->trigger();
  Type({"20", "44.5", "50", "222", "78", "760", "46.07", "SOLVENT A"}, true);
  w_->cmdUpDate->click();
  EXPECT_TRUE(sink_.messages.empty()) << sink_.messages.front().text;
  ASSERT_EQ(UDVCount, 4);
  EXPECT_EQ(FileText(), original.substr(0, 1) + "4" + original.substr(2) +
                            "-4 , 20 , 44.5 , 50 , 222 , 78 , 760 , 46.07 , 1 ,SOLVENT A           \r\n");
  const auto kept = platform::ReadBytes(folder_ / "pgmfiles" / "UDV.DTA.bak");
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(std::string(kept->begin(), kept->end()), original);
}

TEST_F(UDVWindow, TheFiftiethVaporCanBeAddedAndNoMore) {
  Start(49);
  w_->mnuAddVapor->trigger();
  EXPECT_EQ(Box(0), "-50");
  Type({"68", "44.5", "122", "222", "172.4", "760", "50", "LAST"});
  w_->cmdUpDate->click();
  ASSERT_EQ(UDVCount, 50);
  EXPECT_EQ(FileText(), UDVFileText());
  EXPECT_EQ(UDVName(50), UDVNameField("LAST"));
  EXPECT_EQ(UDVData(50, kUDVT3), 78.0f);
  EXPECT_EQ(Grid().Rows(), 51);
  const int beeps = sink_.beeps;
  w_->mnuAddVapor->trigger();
  EXPECT_EQ(sink_.beeps, beeps + 1);
  EXPECT_FALSE(w_->Editing());
  EXPECT_EQ(UDVCount, 50);
}

TEST_F(UDVWindow, AnAddThatIsNotStoredLeavesCountAndFileAsTheyWere) {
  enum Ending { kAbort, kCloseBox, kUnitChange };
  for (Ending ending : {kAbort, kCloseBox, kUnitChange}) {
    SCOPED_TRACE(ending);
    if (!w_) {
      Start(2);
    }
    const std::optional<std::string> before = FileText();
    w_->mnuAddVapor->trigger();
    Type({"100", "10", "200", "20", "212", "30", "18", "NEW"});
    if (ending == kAbort) {
      w_->cmdAbortChange->click();
      EXPECT_FALSE(w_->Editing());
      EXPECT_EQ(Box(8), "VAPOR 1") << "the boxes show the data base again";
    } else if (ending == kCloseBox) {
      CloseBox();
      Open();
      EXPECT_FALSE(w_->Editing());
    } else {
      // A unit change converts the temperatures and keeps the new vapor's ID.
      w_->mnudegC->trigger();
      EXPECT_TRUE(w_->Editing());
      EXPECT_EQ(Box(0), "-3");
      EXPECT_EQ(Box(1), "37.78");
      EXPECT_EQ(Box(5), "100");
      EXPECT_EQ(Box(2), "10");
      EXPECT_EQ(Box(8), "NEW");
      w_->cmdAbortChange->click();
    }
    EXPECT_EQ(UDVCount, 2);
    EXPECT_EQ(FileText(), before);
    EXPECT_EQ(Grid().Rows(), 3);
  }
}

// An edit stores what the user typed, converted from deg F where that is
// the unit, and every value, the name and the type the user left as shown
// as they were read: a temperature shown in deg F (rounded to 0.01), or a
// value of more digits than its box shows, is not rewritten. An Add starts
// from the selected vapor's boxes, and what it leaves of them is that
// vapor's as read.
TEST_F(UDVWindow, AnEditStoresWhatWasTypedAndLeavesTheRestAsItWasRead) {
  const UDVRowValues one{-1, 5, 10, 6, 20, 7, 30, 50, 0};
  struct Case {
    const char* what;
    bool celsius;
    bool add;
    UDVRowValues read;
    std::vector<std::pair<int, const char*>> typed;
    UDVRowValues stored;  // the row the vapor is stored in: 1, or 2 after an Add
    const char* name;
    const char* line;  // the vapor's line of UDV.DTA, where given
  } cases[] = {
      {"only the name, deg F", false, false, one, {{8, "RENAMED"}}, one, "RENAMED",
       "-1 , 5 , 10 , 6 , 20 , 7 , 30 , 50 , 0 ,RENAMED             \r\n"},
      {"only the name, deg C", true, false, one, {{8, "RENAMED"}}, one, "RENAMED",
       "-1 , 5 , 10 , 6 , 20 , 7 , 30 , 50 , 0 ,RENAMED             \r\n"},
      {"more digits than shown, and a type read as 2", true, false,
       {-1, 5.9999995f, 1.2345678f, 6.999999f, 2, 30, 30, 46.07f, 2}, {{8, "RENAMED"}},
       {-1, 5.9999995f, 1.2345678f, 6.999999f, 2, 30, 30, 46.07f, 2}, "RENAMED",
       "-1 , 5.9999995 , 1.2345678 , 6.999999 , 2 , 30 , 30 , 46.07 , 2 ,RENAMED             \r\n"},
      {"one temperature typed in deg F", false, false, {-1, 21.3f, 44.5f, 50, 222, 78, 760, 46.07f, 1},
       {{5, "212"}}, {-1, 21.3f, 44.5f, 50, 222, 100, 760, 46.07f, 1}, "ONE", nullptr},
      {"typed temperatures in deg F converted", false, false, one, {{3, "42"}, {5, "46.4"}},
       {-1, 5, 10, static_cast<float>((42.0f - 32.0) * 5.0 / 9.0), 20, static_cast<float>((46.4f - 32.0) * 5.0 / 9.0),
        30, 50, 0},
       "ONE", nullptr},
      {"an Add from the selected vapor, deg F", false, true, one, {{5, "46.4"}, {8, "TWO"}},
       {-2, 5, 10, 6, 20, static_cast<float>((46.4f - 32.0) * 5.0 / 9.0), 30, 50, 0}, "TWO", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (w_) CloseBox();
    fixture::ClearUDV();
    ASSERT_TRUE(StoreUDVRow(1, c.read, "ONE"));
    ASSERT_TRUE(WriteUDV(File(), platform::Sink()));
    Open();
    if (c.celsius) w_->mnudegC->trigger();
    (c.add ? w_->mnuAddVapor : w_->mnuEditVapor)->trigger();
    ASSERT_TRUE(w_->Editing());
    for (const auto& [box, text] : c.typed) w_->TextUDV[static_cast<std::size_t>(box)]->setText(text);
    w_->cmdUpDate->click();
    ASSERT_TRUE(sink_.messages.empty()) << sink_.messages.front().text;
    ASSERT_FALSE(w_->Editing());
    const int row = c.add ? 2 : 1;
    ASSERT_EQ(UDVCount, row);
    for (int col = 0; col <= 8; ++col) EXPECT_EQ(UDVData(row, col), c.stored[static_cast<std::size_t>(col)]) << col;
    EXPECT_EQ(UDVName(row), UDVNameField(c.name));
    if (c.add) {
      EXPECT_EQ(fixture::UDVRow(1), c.read);
      EXPECT_EQ(UDVName(1), UDVNameField("ONE"));
    }
    EXPECT_EQ(FileText(), UDVFileText());
    if (c.line) {
      EXPECT_EQ(FileText(), std::string(" 1 \r\n") + c.line);
    }
  }
}

TEST_F(UDVWindow, BadValuesAreRefusedAndNothingIsStored) {
  Start(1);
  const std::optional<std::string> before = FileText();
  QApplication::setActiveWindow(w_);
  w_->mnuEditVapor->trigger();
  struct Case {
    std::array<const char*, 8> boxes;
    const char* message;
  } cases[] = {
      {{"50", "10", "50", "5", "60", "1", "50", "A"}, kUDVTemperatureMessage},
      {{"50", "10", "60", "5", "70", "1", "50", "A"}, kUDVCurveMessage},
      {{"-40", "1", "0.01", "5", "20", "30", "50", "A"}, kUDVSteepensMessage},
      {{"50", "10", "60", "10", "70", "20", "50", "A"}, kUDVPressureMessage},
      {{"50", "10", "60", "20", "70", "30", "", "A"}, kUDVPositiveMessage},
      {{"50", "10", "60", "20", "70", "30", "50", " "}, kUDVNameMessage},
      {{"50", "10", "60", "1e300", "70", "30", "50", "A"}, kUDVPositiveMessage},
      {{"50", "10", "1e300", "20", "70", "30", "50", "A"}, kUDVTemperatureRangeMessage},
  };
  for (const Case& c : cases) {
    sink_.messages.clear();
    Type(c.boxes);
    w_->cmdUpDate->click();
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_EQ(sink_.messages[0].text, c.message);
    EXPECT_EQ(sink_.messages[0].caption, platform::kAppTitle);
    EXPECT_TRUE(w_->Editing());
    EXPECT_EQ(QApplication::focusWidget(), w_->TextUDV[1]);
  }
  EXPECT_EQ(UDVCount, 1);
  EXPECT_EQ(UDVData(1, kUDVT1), 20.0f);
  EXPECT_EQ(FileText(), before);
}

// A box that fails its check keeps the focus and says why, once, naming
// its range: Tab again, or a click in another box, is refused without a
// further word. Update Database refuses such a box with its own message
// alone, and Abort Change drops it without one.
TEST_F(UDVWindow, ABoxThatFailsItsCheckKeepsTheFocusAndSaysWhyOnce) {
  Start(1);
  QApplication::setActiveWindow(w_);
  w_->mnuEditVapor->trigger();
  const std::string temperature = " must be a number between -3.402823E+38 and 3.402823E+38, and not 0!";
  const std::string positive = " must be a number greater than 0 and at most 3.402823E+38!";
  struct Case {
    int box;
    const char* text;
    std::string message;  // empty: the box lets the focus go
  } cases[] = {{1, "0", "ERROR: Temperature #1" + temperature},
               {1, "0.01", ""},
               {1, "-5", ""},
               {2, "0", "ERROR: Vapor Press. # 1 (mmHgA)" + positive},
               {7, "-2", "ERROR: Vapor Molecular Weight" + positive},
               {3, "", ""},
               {4, "x", "ERROR: Vapor Press. # 2 (mmHgA)" + positive},
               {4, "1e300", "ERROR: Vapor Press. # 2 (mmHgA)" + positive},
               {5, "1e300", "ERROR: Temperature #3" + temperature},
               {6, "3.4e38", ""}};
  const auto settle = [] {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.box) + " '" + c.text + "'");
    QLineEdit* box = w_->TextUDV[static_cast<std::size_t>(c.box)];
    QLineEdit* other = w_->TextUDV[c.box == 1 ? 2u : 1u];
    box->setFocus(Qt::OtherFocusReason);
    box->setText(c.text);
    sink_.messages.clear();
    QTest::keyClick(box, Qt::Key_Tab);
    settle();
    if (c.message.empty()) {
      EXPECT_NE(QApplication::focusWidget(), box);
      EXPECT_TRUE(sink_.messages.empty());
    } else {
      EXPECT_EQ(QApplication::focusWidget(), box);
      ASSERT_EQ(sink_.messages.size(), 1u);
      EXPECT_EQ(sink_.messages[0].text, c.message);
      EXPECT_EQ(sink_.messages[0].caption, platform::kAppTitle);
      QTest::keyClick(box, Qt::Key_Tab);
      settle();
      QTest::mouseClick(other, Qt::LeftButton);
      settle();
      EXPECT_EQ(QApplication::focusWidget(), box);
      EXPECT_EQ(sink_.messages.size(), 1u);
    }
    box->setText("1");
  }

  // Update Database with a box that fails: its one message, the box's range.
  Type({"50", "10", "60", "20", "70", "30", "50", "A"});
  QLineEdit* pressure = w_->TextUDV[4];
  pressure->setFocus(Qt::OtherFocusReason);
  pressure->setText("1e300");
  sink_.messages.clear();
  QTest::mouseClick(w_->cmdUpDate, Qt::LeftButton);
  settle();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, kUDVPositiveMessage);
  EXPECT_TRUE(w_->Editing());
  // Abort Change: no word, the grid view, nothing stored.
  pressure->setFocus(Qt::OtherFocusReason);
  sink_.messages.clear();
  QTest::mouseClick(w_->cmdAbortChange, Qt::LeftButton);
  settle();
  EXPECT_TRUE(sink_.messages.empty());
  EXPECT_FALSE(w_->Editing());
  EXPECT_EQ(UDVData(1, kUDVP2), 222.0f);
}

// However a vapor is chosen in the grid (the arrows, Page Up and Page Down,
// Home and End), the focus stays in the grid, its name is selected, the ID#
// and Vapor boxes name it, and Graph plots it.
TEST_F(UDVWindow, EveryKeyThatChoosesARowShowsItsVaporAndGraphPlotsIt) {
  Start(40);
  QApplication::setActiveWindow(w_);
  Grid().setFocus(Qt::OtherFocusReason);
  const struct {
    Qt::Key key;
    int row;  // 0: a row below the one before
  } keys[] = {{Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2}, {Qt::Key_End, 40}, {Qt::Key_Up, 39},
              {Qt::Key_Home, 1}, {Qt::Key_PageDown, 0}, {Qt::Key_PageUp, 1}};
  int before = Grid().Row();
  for (const auto& k : keys) {
    SCOPED_TRACE(QTest::toString(k.key));
    QTest::keyClick(QApplication::focusWidget(), k.key);
    EXPECT_EQ(QApplication::focusWidget(), &Grid());
    const int row = Grid().Row();
    if (k.row > 0) {
      EXPECT_EQ(row, k.row);
    } else {
      EXPECT_GT(row, before + 1);
    }
    before = row;
    EXPECT_EQ(Grid().Selection(), (shell::CellGrid::CellRange{row, 1, row, 1}));
    const std::string id = std::to_string(-row);
    EXPECT_EQ(w_->TextID->text().toStdString(), id);
    EXPECT_EQ(w_->TextVapor->text().toStdString(), "VAPOR " + std::to_string(row));
    EXPECT_EQ(Box(7).toStdString(), std::to_string(40 + row));
    w_->mnuGraph->trigger();
    EXPECT_EQ(GraphWindow()->Chart().title, " ID# " + id + ": VAPOR " + std::to_string(row) + "   (MW: " +
                                                std::to_string(40 + row) + ")");
    QApplication::setActiveWindow(w_);
    Grid().setFocus(Qt::OtherFocusReason);
  }
  EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(UDVWindow, DeletingTheMiddleVaporKeepsTheOtherIDsAndSelectsTheLast) {
  Start(3);
  // A delete that is not confirmed beeps and changes nothing.
  Grid().SetCurrentCell(2, 0);
  sink_.answers = {platform::Answer::No};
  w_->mnuDeleteVapor->trigger();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "You are about to delete the data for VAPOR 2\r\n\r\n  Confirm Delete?");
  EXPECT_EQ(sink_.messages[0].buttons, platform::Buttons::YesNoDefaultNo);
  EXPECT_EQ(sink_.beeps, 1);
  EXPECT_EQ(UDVCount, 3);

  sink_.answers = {platform::Answer::Yes};
  w_->mnuDeleteVapor->trigger();
  ASSERT_EQ(UDVCount, 2);
  EXPECT_EQ(Grid().Rows(), 3);
  // VAPOR 3 keeps -3: a case naming it designs it still, and one naming
  // -2 is refused.
  EXPECT_EQ(Grid().TextMatrix(1, 0), "-1");
  EXPECT_EQ(Grid().TextMatrix(2, 0), "-3");
  EXPECT_EQ(Grid().TextMatrix(2, 1), "VAPOR 3");
  EXPECT_EQ(Grid().TextMatrix(2, 2), "43");
  EXPECT_EQ(Grid().Row(), 2);
  EXPECT_EQ(w_->TextVapor->text(), "VAPOR 3");
  EXPECT_EQ(w_->TextID->text(), "-3");
  EXPECT_EQ(FileText(), UDVFileText());
  EXPECT_NE(FileText()->find("-3 ,"), std::string::npos);
  EXPECT_EQ(FileText()->find("-2 ,"), std::string::npos);
  EXPECT_EQ(FileText()->find("VAPOR 2"), std::string::npos);
}

// A file whose IDs are not the rows' positions, and one whose middle row is
// damaged: each vapor is shown, charted and edited under the ID it has, and
// an added vapor takes an ID that none of them had (the damaged row's -2
// among them).
TEST_F(UDVWindow, EachVaporIsShownEditedAndChartedUnderItsOwnID) {
  const std::string first = "-1 , 20 , 6.514 , 60 , 51.436 , 100 , 240.432 , 106.17 , 0 ,HEAVY AROMATIC CUT  \r\n";
  const std::string second = "-2 , 20 , 14.922 , 50 , 91.223 , 90 , 574.636 , 60.1 , 1 ,PROPANOL BLEND      \r\n";
  const std::string naphtha = " , 30 , 10 , 60 , 100 , 90 , 700 , 78.1 , 0 ,LIGHT NAPHTHA       \r\n";
  const struct {
    const char* what;
    std::string file;
    bool damaged;
    QStringList ids;  // as the grid shows them
    const char* added;
  } cases[] = {
      {"a vapor deleted before", " 3 \r\n" + first + second + "-4" + naphtha, false, {"-1", "-2", "-4"}, "-5"},
      {"a middle row cut short", " 3 \r\n" + first + "-2 , 20 , 14.9\r\n" + "-3" + naphtha, true, {"-1", "-3"},
       "-4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fixture::ClearUDV();
    {
      std::ofstream(File(), std::ios::binary) << c.file;
    }
    sink_.messages.clear();
    EXPECT_EQ(frmUDV::ReadUDV(), !c.damaged);
    EXPECT_EQ(sink_.messages.size(), c.damaged ? 1u : 0u);
    sink_.messages.clear();
    Open();
    const int last = static_cast<int>(c.ids.size());
    ASSERT_EQ(Grid().Rows(), last + 1);
    for (int r = 1; r <= last; ++r) EXPECT_EQ(Grid().TextMatrix(r, 0), c.ids[r - 1]) << r;

    // LIGHT NAPHTHA, the last row: its ID in the boxes, the chart and an
    // edit, which stores it over itself.
    Grid().SetCurrentCell(last, 0);
    w_->GridClick();
    EXPECT_EQ(w_->TextID->text(), c.ids.back());
    EXPECT_EQ(Box(0), c.ids.back());
    EXPECT_EQ(w_->TextVapor->text(), "LIGHT NAPHTHA");
    w_->mnuGraph->trigger();
    EXPECT_EQ(GraphWindow()->Chart().title, " ID# " + c.ids.back().toStdString() + ": LIGHT NAPHTHA   (MW: 78.1)");
    w_->mnuEditVapor->trigger();
    w_->TextUDV[7]->setText("78.2");
    w_->cmdUpDate->click();
    ASSERT_TRUE(sink_.messages.empty()) << sink_.messages.front().text;
    ASSERT_EQ(UDVCount, last);
    EXPECT_EQ(UDVData(last, kUDVMW), 78.2f);
    EXPECT_EQ(UDVRowOfID(c.ids.back().toDouble()), last);

    // An added vapor: an ID of its own, the others kept.
    w_->mnuAddVapor->trigger();
    EXPECT_EQ(Box(0), c.added);
    w_->TextUDV[8]->setText("ADDED");
    w_->cmdUpDate->click();
    ASSERT_TRUE(sink_.messages.empty()) << sink_.messages.front().text;
    ASSERT_EQ(UDVCount, last + 1);
    EXPECT_EQ(Grid().TextMatrix(last + 1, 0), c.added);
    EXPECT_EQ(Grid().TextMatrix(last + 1, 1), "ADDED");
    for (int r = 1; r <= last; ++r) EXPECT_EQ(Grid().TextMatrix(r, 0), c.ids[r - 1]) << r;
    EXPECT_EQ(FileText(), UDVFileText());
    w_->cmdExit->click();
  }
}

TEST_F(UDVWindow, DeletingTheOnlyVaporLeavesTheHeaderRowAlone) {
  Start(1);
  sink_.answers = {platform::Answer::Yes};
  w_->mnuDeleteVapor->trigger();
  EXPECT_EQ(UDVCount, 0);
  EXPECT_EQ(Grid().Rows(), 1);
  EXPECT_EQ(Grid().Row(), 0);
  EXPECT_GE(sink_.beeps, 1);
  EXPECT_EQ(FileText(), " 0 \r\n");
  EXPECT_EQ(w_->TextVapor->text(), "");
  // Nothing is selected now: Edit, Delete, Graph and the printouts beep.
  for (QAction* a : {w_->mnuEditVapor, w_->mnuDeleteVapor, w_->mnuGraph, w_->mnuPrintCurrent, w_->mnuPrintAll}) {
    const int beeps = sink_.beeps;
    a->trigger();
    EXPECT_EQ(sink_.beeps, beeps + 1) << a->objectName().toStdString();
  }
  EXPECT_TRUE(printed_.empty());
}

TEST_F(UDVWindow, TheUnitItemsToggleAndTheGridStaysInDegreesC) {
  Start(1);
  EXPECT_TRUE(w_->mnudegF->isChecked());
  EXPECT_FALSE(w_->mnudegC->isChecked());
  w_->mnudegF->trigger();  // the checked item: switches to deg C
  EXPECT_TRUE(w_->Celsius());
  EXPECT_TRUE(w_->mnudegC->isChecked());
  EXPECT_FALSE(w_->mnudegF->isChecked());
  EXPECT_EQ(w_->TextUnits->text(), "\u00B0C");
  EXPECT_EQ(Box(1), "20");
  w_->mnudegC->trigger();  // checked again: back to deg F
  EXPECT_FALSE(w_->Celsius());
  EXPECT_TRUE(w_->mnudegF->isChecked());
  EXPECT_EQ(Box(1), "68");
  w_->mnudegC->trigger();  // the unchecked item: deg C
  EXPECT_TRUE(w_->Celsius());
  EXPECT_EQ(Grid().TextMatrix(1, 3), "20.00");
  EXPECT_EQ(Grid().TextMatrix(0, 5), "T2 \u00B0C");
}

TEST_F(UDVWindow, GraphShowsTheCurveInTheChartWindow) {
  Start(1);
  w_->mnuGraph->trigger();
  ASSERT_TRUE(GraphWindowExists());
  EXPECT_TRUE(GraphWindow()->isVisible());
  const ChartRecord& chart = GraphWindow()->Chart();
  EXPECT_EQ(chart.RowCount(), 41);
  EXPECT_EQ(chart.title, " ID# -1: VAPOR 1   (MW: 41)");
  EXPECT_EQ(chart.x_title, "Temperature \u00B0F");
  EXPECT_EQ(chart.Row(1).x, 68.0f);
  EXPECT_EQ(chart, GraphVaporPoints(1, false).chart);
}

// A curve that does not rise: the window tells why, once, and the printed
// vapor carries no chart and tells it with the print command.
TEST_F(UDVWindow, ACurveThatDoesNotRiseIsToldOnceByGraphAndByPrint) {
  Start(1);
  fixture::SetUDVValue(1, kUDVP2, 1.0e-3f);
  const std::vector<std::string> notes = GraphVaporPoints(1, false).notes;
  ASSERT_EQ(notes.size(), 1u);
  w_->mnuGraph->trigger();
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, notes[0]);
  sink_.messages.clear();
  w_->mnuPrintCurrent->trigger();
  ASSERT_EQ(printed_.size(), 1u);
  EXPECT_TRUE(printed_[0].strokes.empty());
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, notes[0]);
}

TEST_F(UDVWindow, PrintsGoToTheDeviceAndAFailureIsNamed) {
  Start(2);
  w_->mnuPrintAll->trigger();
  ASSERT_EQ(printed_.size(), 1u);
  EXPECT_EQ(printed_[0].Lines()[6], "      Vapor Name: VAPOR 1     Type: Alcohol");
  Grid().SetCurrentCell(2, 0);
  w_->GridClick();
  w_->mnuPrintCurrent->trigger();
  ASSERT_EQ(printed_.size(), 1u);
  EXPECT_EQ(printed_[0].Lines()[6], "      Vapor Name: VAPOR 2");
  EXPECT_FALSE(printed_[0].strokes.empty());
  EXPECT_TRUE(sink_.messages.empty());

  w_->SetPrintDeviceFactory([] {
    auto dev = std::make_unique<platform::RecordingDevice>();
    dev->fail_on_end = true;
    return dev;
  });
  w_->mnuPrintCurrent->trigger();
  w_->mnuPrintAll->trigger();
  ASSERT_EQ(sink_.messages.size(), 2u);
  EXPECT_EQ(sink_.messages[0].text, std::string(kUDVCurrentPrintError) + "482 Printer error");
  EXPECT_EQ(sink_.messages[1].text, std::string(kUDVTablePrintError) + "482 Printer error");
}

}  // namespace
}  // namespace tools
