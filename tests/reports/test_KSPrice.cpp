// The pricing input window driven as a user drives it: the lists, the focus
// colours and keys, the agent chosen by EG number, a second opening, agent
// files that cannot be read whole, the close box, and Done with the pricing
// run from the results window (also when the printer fails, and on the
// results window's own printer).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>

#include "jetui/results_display.h"
#include "reports/KSPrice.h"
#include "reports/price_data.h"
#include "shell/HelpWindow.h"
#include "shell/help_topics.h"
#include "shell/window_switching.h"
#include "../jetwin/test_frmJET0_fixture.h"
#include "../common/kept_device.h"

namespace reports {
namespace {

namespace fs = std::filesystem;

void Pump() { jetwin::test::Pump(); }

void Open(QWidget* w) {
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  Pump();
}

void Type(QLineEdit* box, const QString& text) {
  if (QApplication::focusWidget() != box) {
    box->setFocus(Qt::TabFocusReason);
    Pump();
  }
  box->selectAll();
  if (text.isEmpty())
    QTest::keyClick(box, Qt::Key_Delete);
  else
    QTest::keyClicks(box, text);
}

void Press(Qt::Key key) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, key);
  Pump();
}

std::string Record(const std::string& code, const std::string& name, int values = kAgentValues) {
  std::string r = "\"" + code + "\"";
  for (int v = 2; v <= values; ++v) r += ",\"" + (v == 3 ? name : std::string("x")) + "\"";
  return r + "\r\n";
}

std::string Agents(int n) {
  std::string text = Record("CODE", "AGENT");
  for (int i = 1; i <= n; ++i) text += Record("Q" + std::to_string(i), "AGENT " + std::to_string(i));
  return text;
}

// A program folder of its own with an agent file.
class PricingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    folder_ = dir_.path().toStdString();
    shell::FormPosition = {};
  }
  void WriteAgents(const std::string& text) {
    std::ofstream(folder_ / "AgentPath.dta", std::ios::binary) << "\"agents.dta\"\r\n";
    std::ofstream(folder_ / "AGENTS.DTA", std::ios::binary) << text;
  }
  std::unique_ptr<KSPrice> Make() {
    auto w = std::make_unique<KSPrice>(folder_);
    return w;
  }
  QStringList Items(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  }
  QTemporaryDir dir_;
  fs::path folder_;
  platform::RecordingSink sink_;
  platform::ScopedSink scoped_{&sink_};
};

TEST_F(PricingWindowTest, ListsCaptionsAndTheBlankAgent) {
  WriteAgents(Agents(2));
  auto w = Make();
  EXPECT_EQ(w->windowTitle(), "Kestrova pricing input");
  EXPECT_EQ(Items(w->cmboShipment), (QStringList{"6-8 weeks AAD.", "8-10 weeks AAD.", "10-12 weeks AAD.",
                                                 "12-14 weeks AAD.", "14-16 weeks AAD."}));
  EXPECT_EQ(Items(w->cmboDrawings), (QStringList{"1-2 weeks ARO.", "2-3 weeks ARO.", "3-4 weeks ARO.",
                                                 "4-5 weeks ARO.", "6-8 weeks ARO."}));
  EXPECT_EQ(Items(w->cmboAgent), (QStringList{"  ", "AGENT 1", "AGENT 2"}));
  EXPECT_EQ(w->cmboShipment->currentIndex(), 0);
  EXPECT_EQ(w->cmboAgent->currentIndex(), 0);
  EXPECT_EQ(w->cmdDone->text(), "&Done");
  EXPECT_EQ(shell::HelpTopicOf(w.get()), shell::kHelpPricingInput);
  EXPECT_TRUE(sink_.messages.empty());
  // The lead times take a typed text; a chosen entry prints as listed.
  w->cmboShipment->setCurrentIndex(3);
  w->cmboDrawings->setEditText("ten days");
  const PricingInputs in = w->Inputs();
  EXPECT_EQ(in.Shipment, "12-14 weeks AAD.");
  EXPECT_EQ(in.Drawings, "ten days");
  EXPECT_EQ(w->AgentText(), "  ");
}

TEST_F(PricingWindowTest, FocusColoursEnterAndArrows) {
  WriteAgents(Agents(1));
  auto w = Make();
  Open(w.get());
  EXPECT_EQ(QApplication::focusWidget(), w->txtKSPrice[0]);
  EXPECT_EQ(w->txtKSPrice[0]->palette().color(QPalette::Base), shell::PaletteColour(10));
  Press(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->txtKSPrice[1]);
  EXPECT_EQ(w->txtKSPrice[0]->palette().color(QPalette::Base), shell::PaletteColour(15));
  Press(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), w->txtKSPrice[2]);
  Press(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), w->txtKSPrice[1]);
  Press(Qt::Key_Return);
  Press(Qt::Key_Return);
  Press(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->cmboShipment);
  w->hide();
}

// Every text the pricing documents print takes no more than they print
// whole: the four boxes and the lead times typed by hand keep their first
// kPricingTextLength characters of a longer text typed.
TEST_F(PricingWindowTest, TypedTextsTakeAtMostTheLengthThePagesPrint) {
  WriteAgents(Agents(1));
  auto w = Make();
  Open(w.get());
  const QString typed = QString("Gulfport Refining ").repeated(8);  // 144 characters
  ASSERT_GT(typed.size(), kPricingTextLength);
  std::vector<QLineEdit*> boxes(w->txtKSPrice.begin(), w->txtKSPrice.end());
  boxes.push_back(w->cmboShipment->lineEdit());
  boxes.push_back(w->cmboDrawings->lineEdit());
  for (QLineEdit* box : boxes) {
    SCOPED_TRACE(box->parentWidget()->objectName().toStdString() + "/" + box->objectName().toStdString());
    Type(box, typed);
    EXPECT_EQ(box->text(), typed.left(kPricingTextLength));
  }
  const PricingInputs in = w->Inputs();
  for (const std::string* text : {&in.CompanyName, &in.UserName, &in.EGNumber, &in.InquiryDate, &in.Shipment,
                                  &in.Drawings})
    EXPECT_EQ(static_cast<int>(text->size()), kPricingTextLength);
  w->hide();
}

TEST_F(PricingWindowTest, AgentByEGNumberOnLeavingTheBox) {
  std::string text = Record("CODE", "AGENT");
  text += Record("NW", "NORTHWEST");
  text += Record("GL", "GREAT LAKES");
  text += Record("   ", "BLANK CODE");
  text += Record("lc", "LOWER CASE");
  text += Record("GLT", "GREAT LAKES THERMAL");
  WriteAgents(text);
  auto w = Make();
  Open(w.get());
  struct {
    const char* eg;
    int hand;  // agent chosen by hand before (-1 none)
    int row;
  } cases[] = {
      {"nw-1234", -1, 1},  // lower case finds a code in capitals
      {"GLT-55", -1, 5},   // GL and GLT: the later row
      {"lc-9", -1, 0},     // a code in lower case is never found
      {"   ", 2, 0},       // blanks find nothing, replacing a hand choice
      {"XY-00", 4, 0},     // no code after a hand choice: the blank choice
  };
  for (const auto& c : cases) {
    if (c.hand >= 0) w->cmboAgent->setCurrentIndex(c.hand);
    Type(w->txtKSPrice[2], c.eg);
    Press(Qt::Key_Tab);
    EXPECT_EQ(w->cmboAgent->currentIndex(), c.row) << c.eg;
  }
  // Leaving another box leaves the agent alone.
  w->cmboAgent->setCurrentIndex(2);
  Type(w->txtKSPrice[3], "Dec 1");
  Press(Qt::Key_Tab);
  EXPECT_EQ(w->cmboAgent->currentIndex(), 2);
  EXPECT_EQ(w->AgentText(), "GREAT LAKES");
  w->hide();
}

TEST_F(PricingWindowTest, AgentFilesThatCannotBeReadWhole) {
  struct {
    const char* name;
    std::string text;  // empty: no AgentPath.dta
    int agents;
    bool message;
  } cases[] = {
      {"one record", Agents(0), 0, false},
      {"101 records", Agents(100), 100, false},
      {"102 records", Agents(101), 100, true},
      {"short last record", Agents(2) + Record("Z", "ZED", 5), 2, true},
      {"missing files", "", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(folder_ / "AgentPath.dta");
    if (!c.text.empty()) WriteAgents(c.text);
    sink_.messages.clear();
    auto w = Make();
    EXPECT_EQ(w->cmboAgent->count(), c.agents + 1);
    EXPECT_EQ(w->cmboAgent->itemText(0), "  ");
    ASSERT_EQ(sink_.messages.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_NE(sink_.messages[0].text.find(c.text.empty() ? "AgentPath.dta" : "AGENTS.DTA"), std::string::npos)
          << sink_.messages[0].text;
    }
  }
}

// With the results window of a designed case and the sample prices.
class PricingFromResults : public jetwin::test::ResultsWindowTest {
 protected:
  void SetUp() override {
    ResultsWindowTest::SetUp();
    const fs::path folder = folder_->path().toStdString();
    std::ofstream(folder / "RARorore.DTA", std::ios::binary) << "2,\"pgmfiles/prices/\"\r\n";
    std::ofstream(folder / "AgentPath.dta", std::ios::binary) << "\"pgmfiles/prices/AGENTS.DTA\"\r\n";
    const PriceLoadResult prices = LoadPriceData(folder);
    ASSERT_TRUE(prices.loaded);
    ASSERT_EQ(prices.level, 2);
    // The level the start-up hands the main window.
    SetPriceLevel(prices.level);
    // The pricing window's printer seam.
    PricingWindow(Doc())->SetPrintJobOpener([this](const std::string& name) -> std::unique_ptr<platform::PageDevice> {
      const bool fails = static_cast<int>(devices_.size()) + 1 == fail_at_;
      names_.push_back(name);
      return std::make_unique<test_support::KeptDevice>(&devices_.emplace_back(), fails);
    });
  }
  void TearDown() override {
    delete PricingWindow(Doc());
    ResultsWindowTest::TearDown();
  }
  jetwin::frmJET0* Designed(const char* file) {
    jetwin::frmJetInput* input = OpenInput();
    LoadCase(file);
    input->mnuDesignSystem->trigger();
    Pump();
    jetwin::frmJET0* w = jetwin::JetResultsWindow(Doc());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->cmdPricePrint->isVisible());
    return w;
  }
  // The pages of each job, kept when the run lets its device go (a deque:
  // a job's place stays where it is while the next ones are added).
  std::deque<std::vector<platform::RecordingDevice::Page>> devices_;
  std::vector<std::string> names_;
  int fail_at_ = 0;
};

TEST_F(PricingFromResults, PrintPriceDoneAndTheCloseBox) {
  jetwin::frmJET0* results = Designed("TWO_STAGE_HS.JET");
  results->cmdPricePrint->click();
  Pump();
  KSPrice* w = PricingWindow(Doc());
  ASSERT_TRUE(w->isVisible());
  EXPECT_FALSE(results->isVisible());
  EXPECT_FALSE(results->isEnabled());

  // The close box: back to the results window, nothing printed.
  Type(w->txtKSPrice[0], "ACME PROCESS");
  w->cmboDrawings->setCurrentIndex(2);
  w->close();
  Pump();
  EXPECT_TRUE(results->isVisible());
  EXPECT_TRUE(results->isEnabled());
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(devices_.empty());

  // A second opening keeps the entries; Done prints the three documents.
  results->cmdPricePrint->click();
  Pump();
  ASSERT_EQ(PricingWindow(Doc()), w);
  EXPECT_EQ(w->txtKSPrice[0]->text(), "ACME PROCESS");
  EXPECT_EQ(w->cmboDrawings->currentIndex(), 2);
  Type(w->txtKSPrice[2], "glt-2207");
  Press(Qt::Key_Tab);
  EXPECT_EQ(w->AgentText(), "GREAT LAKES THERMAL INC.");
  w->cmdDone->click();
  Pump();
  EXPECT_TRUE(results->isVisible());
  EXPECT_TRUE(results->isEnabled());
  EXPECT_FALSE(w->isVisible());
  ASSERT_EQ(devices_.size(), 3u);
  EXPECT_EQ(names_[2], "Kestrova Quotation Cover Fax");
  const auto fax = devices_[2][0].Lines();
  EXPECT_NE(fax[8 + 3].find("GREAT LAKES THERMAL INC."), std::string::npos);
  const auto sheet = devices_[1][0].Lines();
  const auto drawings = std::find_if(sheet.begin(), sheet.end(),
                                     [](const std::string& l) { return l.find("Certified Drawings:") == 6; });
  ASSERT_NE(drawings, sheet.end());
  EXPECT_NE(drawings->find("3-4 weeks ARO."), std::string::npos);
  EXPECT_TRUE(sink_.messages.empty()) << Messages();
}

TEST_F(PricingFromResults, PrinterFailureAtTheSecondDocument) {
  jetwin::frmJET0* results = Designed("TWO_STAGE_HS.JET");
  fail_at_ = 2;
  results->cmdPricePrint->click();
  Pump();
  PricingWindow(Doc())->cmdDone->click();
  Pump();
  EXPECT_EQ(devices_.size(), 2u);
  ASSERT_EQ(sink_.messages.size(), 1u);
  EXPECT_EQ(sink_.messages[0].text, "Error printing pricing output! 482 Printer error");
  EXPECT_TRUE(results->isVisible());
  EXPECT_TRUE(results->isEnabled());
  // Still usable: Print Price opens the window again.
  results->cmdPricePrint->click();
  Pump();
  EXPECT_TRUE(PricingWindow(Doc())->isVisible());
}

// Done prints what the price level the windows were handed allows: at 1
// the quotation sheet alone, at 3 nothing, and tells nothing.
TEST_F(PricingFromResults, DonePrintsWhatThePriceLevelAllows) {
  jetwin::frmJET0* results = Designed("TWO_STAGE_HS.JET");
  const struct {
    Int16 level;
    std::vector<std::string> jobs;
  } rows[] = {{1, {"Kestrova Quotation Sheet"}}, {3, {}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.level);
    SetPriceLevel(r.level);
    names_.clear();
    devices_.clear();
    sink_.messages.clear();
    results->cmdPricePrint->click();
    Pump();
    PricingWindow(Doc())->cmdDone->click();
    Pump();
    EXPECT_EQ(names_, r.jobs);
    EXPECT_TRUE(sink_.messages.empty()) << Messages();
    EXPECT_TRUE(results->isVisible());
  }
}

// A kept device that stands for the PDF written where no printer is
// installed.
class SavedDevice : public test_support::KeptDevice {
 public:
  SavedDevice(std::vector<Page>* out, std::string file, bool fail) : KeptDevice(out, fail), file_(std::move(file)) {}
  std::string OutputDescription() const override { return file_; }

 private:
  std::string file_;
};

// An incomplete pricing (a liquid ring pump last stage) prints its documents
// and Done tells the user once, as every print command does: the note naming
// what was not priced, then a failure or the files saved (the one file of
// the quotation sheet alone after its name).
TEST_F(PricingFromResults, AnIncompletePricingIsToldInTheOneMessageOfDone) {
  const std::string note =
      "Pricing could not be completed!\r\n\r\n2nd Stage (C): a liquid ring pump is not priced.\r\n"
      "Contact Oxbrin Corporation for assistance.";
  struct Row {
    Int16 level;
    int fail_at;
    std::string message;
  };
  const Row rows[] = {
      {2, 0, note + "\r\n\r\nNo printer is installed.  The pricing output was saved as\r\n"
                    "/usr/p1.pdf\r\n/usr/p2.pdf\r\n/usr/p3.pdf"},
      // The run stops at the failure; the breakdown was saved before it.
      {2, 2, note + "\r\n\r\nError printing pricing output! 482 Printer error\r\n\r\n"
                    "No printer is installed.  The pricing output was saved as\r\n/usr/p1.pdf"},
      {2, 1, note + "\r\n\r\nError printing pricing output! 482 Printer error"},
      {1, 0, note + "\r\n\r\nNo printer is installed.  The pricing output was saved as /usr/p1.pdf"},
  };
  jetwin::frmJET0* results = Designed("TWO_STAGE_LRVP_HS.JET");
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "level " << r.level << ", failing at " << r.fail_at);
    SetPriceLevel(r.level);
    devices_.clear();
    PricingWindow(Doc())->SetPrintJobOpener([&](const std::string&) -> std::unique_ptr<platform::PageDevice> {
      const int n = static_cast<int>(devices_.size()) + 1;
      return std::make_unique<SavedDevice>(&devices_.emplace_back(), "/usr/p" + std::to_string(n) + ".pdf",
                                           n == r.fail_at);
    });
    sink_.messages.clear();
    results->cmdPricePrint->click();
    Pump();
    PricingWindow(Doc())->cmdDone->click();
    Pump();
    EXPECT_EQ(devices_.size(), r.fail_at ? static_cast<std::size_t>(r.fail_at) : r.level == 2 ? 3u : 1u);
    ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
    EXPECT_EQ(sink_.messages[0].text, r.message);
    EXPECT_TRUE(results->isVisible());
  }
}

TEST_F(PricingFromResults, TheResultsWindowsPrinterSeamReachesThePricingDocuments) {
  jetwin::frmJET0* results = Designed("TWO_STAGE_HS.JET");
  std::vector<std::string> jobs;
  std::deque<std::vector<platform::RecordingDevice::Page>> pages;
  results->SetPrintJobOpener([&](const std::string& name) -> std::unique_ptr<platform::PageDevice> {
    jobs.push_back(name);
    return std::make_unique<test_support::KeptDevice>(&pages.emplace_back());
  });
  results->SetPrintDate([] { return std::string("Feb 29, 2028"); });
  results->cmdPricePrint->click();
  Pump();
  PricingWindow(Doc())->cmdDone->click();
  Pump();
  EXPECT_TRUE(devices_.empty());
  EXPECT_EQ(jobs, (std::vector<std::string>{"Kestrova Pricing Breakdown Summary", "Kestrova Quotation Sheet",
                                            "Kestrova Quotation Cover Fax"}));
  EXPECT_TRUE(sink_.messages.empty()) << Messages();
  // The results window's date too: the quotation sheet carries it.
  ASSERT_EQ(pages.size(), 3u);
  const auto sheet = pages[1][0].Lines();
  EXPECT_TRUE(std::any_of(sheet.begin(), sheet.end(),
                          [](const std::string& l) { return l.find("Feb 29, 2028") != std::string::npos; }));
}

}  // namespace
}  // namespace reports
