// The Design System command from the design input window to the results
// window, on the reference design cases: the boxes it fills in both unit
// systems, the busy state of the run, "LRVP Error", a refused case, Revise
// Data, and a new user's road from the main window to a saved file.
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "design/design_driver.h"
#include "design/design_model.h"
#include "drawing/component_drawings.h"
#include "drawing/drawing_model.h"
#include "drawing/drawing_panel.h"
#include "drawing/picture_box.h"
#include "drawing/render.h"
#include "jetui/component_names.h"
#include "jetui/component_strip.h"
#include "jetui/jet_input.h"
#include "jetui/results_display.h"
#include "jetwin/vapor_grids.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/qt_message_sink.h"
#include "properties/steam_states.h"
#include "shell/window_switching.h"
#include "test_frmJET0_fixture.h"

namespace jetwin::test {
namespace {

bool IsNumberText(const QString& s) { return platform::IsNumber(s.toStdString()); }
double Number(const QLineEdit* box) { return platform::LeadingNumber(box->text().toStdString()); }

class DesignSystemCommand : public ResultsWindowTest {
 protected:
  // What the window looked like at each progress text of the run.
  struct Moment {
    QString text;
    bool busy;
    bool menus;
    bool strip;
  };

  // Opens the input window from the main window, reads the case and runs
  // Design System from its menu.
  frmJET0* RunCase(const std::string& file, bool metric = false) {
    frmJetInput* input = OpenInput();
    EXPECT_NE(input, nullptr);
    if (!input) return nullptr;
    LoadCase(file);
    if (metric && Doc().JetInput.OptionUnits != 1) {
      input->OptionUnits[1]->click();
      Pump();
    }
    return RunDesign(input);
  }

  frmJET0* RunDesign(frmJetInput* input) {
    moments_.clear();
    frmJET0* w = JetResultsWindow(Doc());
    w->SetMessageObserver([this, w](const QString& text) {
      moments_.push_back({text, QApplication::overrideCursor() != nullptr,
                          w->menuBar->isEnabled(), w->Frame4->isEnabled()});
    });
    EXPECT_TRUE(input->mnuDesignSystem->isEnabled());
    input->mnuDesignSystem->trigger();
    Pump();
    return w;
  }

  std::vector<Moment> moments_;
};

// Every box the results view names is filled: the utilities, the model and
// four numbers of each shown stage column, the model and four values of
// each shown condenser column; hidden columns match the design.
void ExpectFilledResults(frmJET0* w, const std::string& file) {
  const JetDocument& doc = w->Document();
  SCOPED_TRACE(file);
  const int stages = doc.Design().NStages;
  for (int i = 0; i < 7; ++i)
    EXPECT_TRUE(IsNumberText(w->txtOUTA[static_cast<std::size_t>(i)]->text())) << "utility " << i;
  for (int k = 1; k <= 4; ++k) {
    const auto col = static_cast<std::size_t>(k);
    ASSERT_EQ(w->frameJet1[col]->isVisible(), k <= stages) << "stage column " << k;
    if (k > stages) continue;
    const int stage = stages - k + 1;
    const bool pump = stage == 1 && doc.Design().LRVPLastStage == 1;
    QString model = QString::fromStdString(doc.StageModel(stage)).remove(' ');
    EXPECT_EQ(w->txtOutJet[col][0]->text(), model);
    EXPECT_FALSE(model.isEmpty()) << "column " << k;
    if (pump) {
      EXPECT_EQ(w->txtOutJet[col][1]->text(), "-");
    } else {
      EXPECT_TRUE(IsNumberText(w->txtOutJet[col][1]->text())) << "column " << k;
    }
    for (int i = 2; i <= 4; ++i)
      EXPECT_TRUE(IsNumberText(w->txtOutJet[col][static_cast<std::size_t>(i)]->text()))
          << "column " << k << " item " << i;
  }
  const int present =
      doc.Design().CondPresent1 + doc.Design().CondPresent2 + doc.Design().CondPresent3;
  EXPECT_EQ(w->FrameCondensers->isVisible(), present > 0);
  for (int n = 1; n <= 3; ++n) {
    const auto col = static_cast<std::size_t>(n);
    ASSERT_EQ(w->frameCND1[col]->isVisible(), n <= present) << "condenser column " << n;
    if (n > present) continue;
    EXPECT_FALSE(w->txtOutCND[col][0]->text().isEmpty());
    for (int i = 1; i <= 4; ++i) {
      const QString t = w->txtOutCND[col][static_cast<std::size_t>(i)]->text();
      EXPECT_TRUE(IsNumberText(t) || t == "-" || t.contains(" / ")) << n << "," << i << " " << t.toStdString();
    }
  }
  // The strip: one picture per component, each with its caption.
  EXPECT_EQ(doc.LastComponentIndex, stages + present - 1);
  for (int i = 0; i <= doc.LastComponentIndex; ++i) {
    EXPECT_TRUE(w->Image1[static_cast<std::size_t>(i)]->isVisible()) << i;
    EXPECT_EQ(w->txtboxImageDescription[static_cast<std::size_t>(i)]->text().toStdString(),
              doc.ComponentDesignation(i));
  }
}

class ReferenceCase : public DesignSystemCommand,
                      public ::testing::WithParamInterface<const char*> {};

TEST_P(ReferenceCase, FillsEveryBoxInStandardAndMetricUnits) {
  const std::string file = GetParam();
  frmJET0* w = RunCase(file);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(Doc().Design().LRVPError, 0) << Messages();
  ASSERT_EQ(w->CurrentView(), frmJET0::kResultsView) << Messages();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->lblMessage->isVisible());
  EXPECT_TRUE(w->PrintingEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(w->menuBar->isEnabled());

  // The run showed its progress in the message label while the window's
  // commands were off and the pointer busy.
  ASSERT_FALSE(moments_.empty());
  for (const Moment& m : moments_) {
    EXPECT_TRUE(m.busy) << m.text.toStdString();
    EXPECT_FALSE(m.menus) << m.text.toStdString();
    EXPECT_FALSE(m.strip) << m.text.toStdString();
  }
  const bool metric = Doc().JetInput.OptionUnits == 1;
  EXPECT_EQ(w->lblOUTA[0]->text(),
            metric ? "Total Motive Steam (kg/h)" : "Total Motive Steam (#/hr)");
  ExpectFilledResults(w, file);

  // The same case in the other units: the engine's results are the same,
  // the flows are converted and the diameters are not.
  std::vector<double> motive, water, diameters;
  auto read = [&] {
    motive = {Number(w->txtOUTA[0])};
    water = {Number(w->txtOUTA[1])};
    diameters.clear();
    for (int k = 1; k <= Doc().Design().NStages; ++k)
      for (int i = 2; i <= 4; ++i)
        diameters.push_back(Number(w->txtOutJet[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)]));
  };
  read();
  const auto first_motive = motive[0], first_water = water[0];
  const auto first_diameters = diameters;
  w->mnuReviseData->trigger();
  frmJetInput* input = JetInputWindow();
  input->OptionUnits[metric ? 0 : 1]->click();
  Pump();
  RunDesign(input);
  ASSERT_EQ(w->CurrentView(), frmJET0::kResultsView) << Messages();
  EXPECT_EQ(w->lblOUTA[0]->text(),
            metric ? "Total Motive Steam (#/hr)" : "Total Motive Steam (kg/h)");
  ExpectFilledResults(w, file + " (other units)");
  read();
  const double lb = metric ? motive[0] : first_motive;
  const double kg = metric ? first_motive : motive[0];
  EXPECT_NEAR(kg, lb / 2.2046, 1.0);
  const double gpm = metric ? water[0] : first_water;
  const double m3h = metric ? first_water : water[0];
  EXPECT_NEAR(m3h, gpm / 4.4029, 1.0);
  EXPECT_EQ(diameters, first_diameters);
}


// Every strip entry of the case opens its drawing in both unit systems with
// every placeholder filled. With KESTROVA_DRAWING_PNG set to a folder, each
// drawing is also saved there as the viewer shows it.
TEST_P(ReferenceCase, EveryComponentDrawingIsFilledInBothUnitSystems) {
  const std::string file = GetParam();
  frmJET0* w = RunCase(file);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->CurrentView(), frmJET0::kResultsView) << Messages();
  const char* png_dir = std::getenv("KESTROVA_DRAWING_PNG");
  if (png_dir) {
    w->resize(1400, 950);
    Pump();
  }
  // The design run's own notes are not the drawings' concern.
  sink_.messages.clear();
  const Int16 units = Doc().Design().DesignWindow.OptionUnits;
  // Opens entry i, checks its texts, saves its picture, closes it again.
  auto check = [&](int i, bool metric, const std::string& png) {
    w->Image1_Click(i);
    ASSERT_TRUE(ViewerPanel(w)->ViewerOpen()) << Messages();
    const drawing::DrawingModelRec& m = ViewerPanel(w)->ShownDrawing().DrawingModel;
    ASSERT_GT(m.Lines.Count, 0);
    for (int k = 1; k <= m.Texts.Count; ++k) {
      const std::string t = platform::Trim(m.Texts(k).Text.Str());
      EXPECT_TRUE(t.empty() || t.back() != '?') << t;
    }
    for (int k = 1; k <= m.LinearDims.Count; ++k) {
      const std::string t = platform::Trim(m.LinearDims(k).Text.Str());
      EXPECT_FALSE(t.empty()) << "dimension " << k;
      EXPECT_TRUE(t.empty() || t.back() != '?') << t;
      if (metric && !t.empty()) {
        EXPECT_EQ(t.substr(t.size() - 2), "mm") << t;
      }
    }
    if (png_dir)
      ViewerPanel(w)->Picture1->grab().save(
          QString::fromStdString((std::filesystem::path(png_dir) / (file.substr(0, file.find('.')) + "_" + png + ".png")).string()));
    w->Image1_Click(i);
    ASSERT_FALSE(ViewerPanel(w)->ViewerOpen());
  };
  for (Int16 metric : {0, 1}) {
    Doc().Design().DesignWindow.OptionUnits = metric;
    for (int i = 0; i <= Doc().LastComponentIndex; ++i) {
      SCOPED_TRACE(file + " entry " + std::to_string(i) + (metric ? " metric" : " standard"));
      check(i, metric == 1,
            std::to_string(i) + "_" + std::to_string(Doc().ComponentImageState(i, 1)) + (metric ? "_metric" : ""));
    }
  }
  // The first surface condenser also under the other head choices and pass
  // parity, so that every condenser template is filled from a design.
  for (int i = 0; i <= Doc().LastComponentIndex; ++i) {
    if (Doc().ComponentImageState(i, 1) != jetui::kSurfaceCondenser) continue;
    const Int16 slot = Doc().ComponentImageState(i, 2);
    const auto saved = Doc().Design().DesignWindow;
    const float passes = Doc().Design().CondRes(slot, 103);
    Doc().Design().DesignWindow.OptionUnits = 0;
    for (Int16 inlet : {0, 1})
      for (Int16 ret : {0, 1})
        for (float extra : {0.0f, 1.0f}) {
          Doc().Design().DesignWindow.cmboInletHead = inlet;
          Doc().Design().DesignWindow.cmboReturnHead = ret;
          Doc().Design().CondRes(slot, 103) = passes + extra;
          const std::string name = drawing::SurfaceCondenserTemplate(
              inlet ? "A" : "B", ret ? "L" : "M", passes + extra, Doc().Design().VerticalCondenser == 1);
          SCOPED_TRACE(file + " " + name);
          check(i, false, name.substr(0, name.find('.')));
        }
    Doc().Design().CondRes(slot, 103) = passes;
    Doc().Design().DesignWindow = saved;
    break;
  }
  Doc().Design().DesignWindow.OptionUnits = units;
  EXPECT_TRUE(sink_.messages.empty()) << Messages();
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferenceCase,
                         ::testing::Values("ONE_STAGE_DC.JET", "ONE_STAGE_PRECOND_HS.JET",
                                           "ONE_STAGE_LRVP.JET", "TWO_STAGE_HS.JET",
                                           "TWO_STAGE_VS_PRECOND.JET", "TWO_STAGE_LRVP_HS.JET",
                                           "TWO_STAGE_NOCOND.JET", "THREE_STAGE_DC.JET",
                                           "THREE_STAGE_HS_UDV.JET", "THREE_STAGE_LRVP_DC.JET",
                                           "FOUR_STAGE_HS10.JET", "FOUR_STAGE_VS_METRIC.JET"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

TEST_F(DesignSystemCommand, FailedPumpDesignLeavesLRVPErrorOverTheInformationPanel) {
  // A completed design first: printing is on.
  frmJET0* w = RunCase("TWO_STAGE_HS.JET");
  ASSERT_TRUE(w->PrintingEnabled()) << Messages();

  // No pump of the catalogue takes half a million pounds of water vapour
  // an hour.
  w->mnuReviseData->trigger();
  LoadCase("ONE_STAGE_LRVP.JET");
  Doc().JetInput.txtCpph(0) = "500000";
  MOVEtxtCpph(Doc().JetInput, 0);
  JetInputWindow()->ShowRecord();
  sink_.messages.clear();
  RunDesign(JetInputWindow());

  EXPECT_NE(Doc().Design().LRVPError, 0);
  EXPECT_NE(Messages().find(design::kLRVPFailureMessage), std::string::npos) << Messages();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->lblMessage->text(), "LRVP Error");
  EXPECT_TRUE(w->lblMessage->isVisible());
  EXPECT_TRUE(w->AdvertizeFrameNew->isVisible());
  EXPECT_FALSE(w->Grid1->isVisible());
  EXPECT_FALSE(w->frameEjectors->isVisible());
  EXPECT_FALSE(w->PrintingEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(w->menuBar->isEnabled());

  // The way out is Revise Data, with the case as it was.
  const jetui::JetInputRecord before = Doc().JetInput;
  w->mnuReviseData->trigger();
  Pump();
  EXPECT_TRUE(JetInputWindow()->isVisible());
  EXPECT_EQ(Doc().JetInput, before);
  // The input window's activation takes the mark away.
  EXPECT_TRUE(w->lblMessage->isHidden());
}

// The input check's messages are answered while the pointer and the
// results window are watched.
class PointerSink : public platform::RecordingSink {
 public:
  platform::Answer Show(const std::string& text, platform::Buttons buttons,
                        const std::string& caption) override {
    busy_at_message = busy_at_message || QApplication::overrideCursor() != nullptr;
    if (frmJET0* w = ExistingJetResultsWindow()) results_at_message = results_at_message || w->isVisible();
    return RecordingSink::Show(text, buttons, caption);
  }
  bool busy_at_message = false;
  bool results_at_message = false;
};

TEST_F(DesignSystemCommand, RefusedCaseReturnsToTheInputAtOnce) {
  PointerSink sink;
  platform::ScopedSink scoped(&sink);
  frmJetInput* input = OpenInput();
  ASSERT_NE(input, nullptr);
  // A new case: every main input is empty.
  frmJET0* w = RunDesign(input);
  EXPECT_FALSE(sink.messages.empty());
  EXPECT_FALSE(sink.busy_at_message);
  EXPECT_FALSE(sink.results_at_message);
  EXPECT_TRUE(moments_.empty());
  EXPECT_TRUE(input->isVisible());
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->CurrentView(), frmJET0::kInformationView);
  EXPECT_FALSE(w->PrintingEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Types over a box's whole text as the user does (an empty text deletes it).
void TypeInto(QLineEdit* box, const QString& text) {
  box->setFocus(Qt::TabFocusReason);
  Pump();
  box->selectAll();
  if (text.isEmpty())
    QTest::keyClick(box, Qt::Key_Delete);
  else
    QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Tab);
  Pump();
}

// A refused case never leaves the input window: the results window shows
// neither behind the refusal nor after it. Every box the refusal names
// stays or turns light red (the fouling factor of 5 its box marked when
// left, a motive pressure typed but not left), the focus in the first of
// them; a refused box left as it stands says nothing more.
TEST_F(DesignSystemCommand, ARefusedCaseKeepsItsBoxesMarkedAndShowsNoResults) {
  frmJetInput* input = OpenInput();
  ASSERT_NE(input, nullptr);
  LoadCase("TWO_STAGE_HS.JET");
  const QColor kRed = shell::PaletteColour(12);
  auto colour = [](const QLineEdit* box) { return box->palette().color(QPalette::Base); };
  PointerSink sink;
  platform::ScopedSink scoped(&sink);
  TypeInto(input->txtInput[7], "5");
  ASSERT_EQ(sink.messages.size(), 1u);  // said when its box is left
  TypeInto(input->txtInput[0], "0.5");
  ASSERT_EQ(sink.messages.size(), 2u);  // and this one too
  // Emptied by the user: white when left, nothing said.
  TypeInto(input->txtInput[2], "");
  ASSERT_EQ(colour(input->txtInput[2]), shell::PaletteColour(15));
  ASSERT_EQ(sink.messages.size(), 2u);
  input->txtInput[3]->setFocus(Qt::TabFocusReason);
  Pump();
  input->txtInput[3]->selectAll();
  QTest::keyClicks(input->txtInput[3], "20");
  frmJET0* w = RunDesign(input);
  ASSERT_EQ(sink.messages.size(), 3u);
  EXPECT_EQ(sink.messages[2].text.rfind("Suction pressure outside the range", 0), 0u) << sink.messages[2].text;
  EXPECT_FALSE(sink.results_at_message);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(input->isVisible());
  EXPECT_TRUE(moments_.empty());
  EXPECT_EQ(QApplication::focusWidget(), input->txtInput[0]);
  EXPECT_EQ(colour(input->txtInput[7]), kRed);
  EXPECT_EQ(colour(input->txtInput[3]), kRed);
  EXPECT_EQ(colour(input->txtInput[2]), kRed);  // empty, read as 0 mmHgA
  // Left as they stand: still marked, nothing more said; the empty one too.
  for (QLineEdit* box : {input->txtInput[0], input->txtInput[7], input->txtInput[2]}) {
    box->setFocus(Qt::TabFocusReason);
    Pump();
    QTest::keyClick(box, Qt::Key_Tab);
    Pump();
  }
  EXPECT_EQ(sink.messages.size(), 3u);
  EXPECT_EQ(colour(input->txtInput[0]), kRed);
  EXPECT_EQ(colour(input->txtInput[7]), kRed);
  EXPECT_EQ(colour(input->txtInput[2]), kRed);
}

TEST_F(DesignSystemCommand, ANegativeOrAbsurdCostIsRefusedByNameBeforeTheRun) {
  struct CostCase {
    int box;
    const char* typed;
    const char* named;
  };
  const CostCase cases[] = {{0, "-1", "Cost of steam"},
                            {1, "1e30", "Cost of electricity"},
                            {2, "1000000.01", "Cost of water"},
                            {0, "1e400", "Cost of steam"}};  // beyond any number
  frmJetInput* input = OpenInput();
  ASSERT_NE(input, nullptr);
  LoadCase("TWO_STAGE_HS.JET");
  for (const CostCase& c : cases) {
    SCOPED_TRACE(c.typed);
    LoadCase("TWO_STAGE_HS.JET");
    TypeInto(input->txtCost[static_cast<std::size_t>(c.box)], c.typed);
    sink_.messages.clear();
    frmJET0* w = RunDesign(input);
    ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
    const std::string& text = sink_.messages[0].text;
    EXPECT_EQ(text.rfind(std::string(c.named) + ": \"" + c.typed + "\"", 0), 0u) << text;
    EXPECT_TRUE(moments_.empty());
    EXPECT_TRUE(input->isVisible());
    EXPECT_FALSE(w->isVisible());
  }
  // The largest price the check takes designs.
  LoadCase("TWO_STAGE_HS.JET");
  TypeInto(input->txtCost[0], "1000000");
  sink_.messages.clear();
  frmJET0* w = RunDesign(input);
  EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView) << Messages();
}

// A metric case is judged by the values typed into its metric column,
// whatever its standard twin shows (a temperature below 0 degC leaves that
// empty): a motive temperature below the steam data is refused as one
// above it is, 0 is dry saturated steam, one below saturation is refused
// when its box is left and designed as saturated steam with a note in degC,
// and a range line names both units, the same range when the box is left
// as when the case is refused.
TEST_F(DesignSystemCommand, AMetricCaseIsJudgedByTheValuesTypedInIt) {
  enum class Outcome { Refused, Designs, Saturated, Wet };
  struct Case {
    int row;
    const char* typed;
    Outcome outcome;
    const char* line;            // the range line of a refusal
    const char* left = nullptr;  // what leaving the box says, when its words differ
  };
  const char* kMotive =
      "Motive temperature outside the range of the steam data: (-125 - 1597 degF, -87.2 - 869.4 "
      "degC)";
  const char* kWater =
      "Cooling Water Temperature outside the range: (35 - 125 degF, 1.7 - 51.6 degC)";
  const char* kOutlet =
      "Cooling Water Outlet Temperature is outside allowed range: (100 - 212 degF, 37.8 - 100 degC; not given: "
      "empty, or 0 down to -459.67 degF, -273.15 degC)";
  const char* kOutletTooClose =
      "Cooling Water Outlet Temperature must be at least 15 deg F greater than the inlet temperature! (100 - 212 "
      "degF, 37.8 - 100 degC; not given: empty, or 0 down to -459.67 degF, -273.15 degC)";
  const Case cases[] = {
      {4, "-500", Outcome::Refused, kMotive},   {4, "-1e30", Outcome::Refused, kMotive},
      {4, "-87.3", Outcome::Refused, kMotive},  {4, "-87.2", Outcome::Wet, nullptr},
      {4, "-20", Outcome::Wet, nullptr},        {4, "-10", Outcome::Wet, nullptr},
      {4, "0", Outcome::Saturated, nullptr},    {4, "869.4", Outcome::Designs, nullptr},
      {4, "869.5", Outcome::Refused, kMotive},  {5, "-5", Outcome::Refused, kWater},
      // A maximum water outlet temperature: 0 or below gives none, down to
      // absolute zero; a given one up to where water boils.
      {6, "-5", Outcome::Designs, nullptr},     {6, "-273.16", Outcome::Refused, kOutlet},
      {6, "100", Outcome::Designs, nullptr},    {6, "100.5", Outcome::Refused, kOutlet},
      // A given one at least 15 degF (8.3 degC) above the 29.4 degC inlet.
      {6, "37.7", Outcome::Refused, kOutlet, kOutletTooClose},
      {6, "37.8", Outcome::Designs, nullptr},
  };
  frmJetInput* input = OpenInput();
  ASSERT_NE(input, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " " + c.typed + " degC");
    LoadCase("TWO_STAGE_HS.JET");
    input->OptionUnits[1]->click();
    Pump();
    TypeInto(input->txtInputA[3], "10");  // bar(g)
    sink_.messages.clear();
    TypeInto(input->txtInputA[static_cast<std::size_t>(c.row)], c.typed);
    frmJET0* w = RunDesign(input);
    if (c.outcome == Outcome::Refused) {
      // The box says it when it is left, and the check when it refuses.
      ASSERT_EQ(sink_.messages.size(), 2u) << Messages();
      EXPECT_EQ(sink_.messages[0].text, std::string(c.left ? c.left : c.line) + "\r\n");
      EXPECT_EQ(sink_.messages[1].text, std::string(c.line) + "\r\n");
      EXPECT_TRUE(moments_.empty());
      EXPECT_TRUE(input->isVisible());
      EXPECT_FALSE(w->isVisible());
      continue;
    }
    ASSERT_EQ(w->CurrentView(), frmJET0::kResultsView) << Messages();
    const design::DesignModel& m = Doc().Design();
    EXPECT_NEAR(m.MotivePressure, 145.038, 0.001);
    const float saturation =
        properties::SteamPropsPT(platform::F32((m.MotivePressure + 14.696) * 51.7144), 0.0f).T;
    if (c.outcome == Outcome::Wet) {
      // Said when the box is left, then by the design in the case's units.
      ASSERT_GE(sink_.messages.size(), 2u) << Messages();
      EXPECT_EQ(sink_.messages[0].text.rfind("Motive temperature must be greater than or equal to "
                                             "the saturation temperature.", 0),
                0u)
          << Messages();
      EXPECT_EQ(std::count_if(sink_.messages.begin(), sink_.messages.end(),
                              [&](const auto& msg) {
                                return msg.text == "Input conditions " + std::string(c.typed) +
                                                       " degC is WET...changed to saturation and "
                                                       "continued...\r\n";
                              }),
                1)
          << Messages();
    }
    if (c.outcome == Outcome::Saturated || c.outcome == Outcome::Wet) {
      EXPECT_NEAR(m.MotiveTemp, saturation, 0.01);
    } else {
      EXPECT_GE(m.MotiveTemp, saturation);
    }
    w->mnuReviseData->trigger();
    Pump();
  }
}

// Records whether the component strip shows anything when a message opens.
class StripSink : public platform::RecordingSink {
 public:
  platform::Answer Show(const std::string& text, platform::Buttons buttons,
                        const std::string& caption) override {
    if (frmJET0* w = ExistingJetResultsWindow())
      for (int i = 0; i < jetui::kStripPlaces; ++i)
        strip_at_message = strip_at_message || w->Image1[static_cast<std::size_t>(i)]->isVisible();
    return RecordingSink::Show(text, buttons, caption);
  }
  bool strip_at_message = false;
};

// A refused case comes back with the focus in the box its message names,
// on that box's page and in the column typed in, so the next keys mend it;
// the components of the design before are not shown under the check.
TEST_F(DesignSystemCommand, ARefusedCaseLeavesTheFocusInTheBoxItNames) {
  frmJetInput* input = OpenInput();
  ASSERT_NE(input, nullptr);
  LoadCase("TWO_STAGE_HS.JET");
  RunDesign(input)->mnuReviseData->trigger();
  Pump();
  ASSERT_GE(Doc().LastComponentIndex, 0);
  struct Case {
    const char* name;
    bool metric;
    int page;
    QLineEdit* box;
    const char* typed;
  };
  const Case cases[] = {
      {"cost of steam", false, 0, input->txtCost[0], "-1"},
      {"metric suction pressure", true, 0, input->txtInputA[0], "0.01"},
      {"motive temperature beyond the steam data", false, 0, input->txtInput[4], "1700"},
      {"condensible load, row 3", false, 1, input->txtCpph[2], "2000000"},
      {"tube side design temperature", false, 3, input->txtDesign[1], "hot"},
      {"metric shell side design temperature", true, 3, input->txtDesignA[3], "hot"},
      {"shell side design pressure beyond the pages", false, 3, input->txtDesign[2], "3.5e38"},
      {"maximum water outlet temperature beyond the pages", false, 0, input->txtInput[6], "1e300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadCase("TWO_STAGE_HS.JET");
    if (c.metric) input->OptionUnits[1]->click();
    input->ShowPage(c.page);
    TypeInto(c.box, c.typed);
    input->ShowPage((c.page + 2) % 4);  // elsewhere when Design System is chosen
    Pump();
    StripSink sink;
    platform::ScopedSink scoped(&sink);
    RunDesign(input);
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_FALSE(sink.strip_at_message);
    EXPECT_TRUE(input->isVisible());
    EXPECT_EQ(input->SStabInput->currentIndex(), c.page);
    EXPECT_EQ(QApplication::focusWidget(), c.box);
  }
}

// A metric main input's range message is shown when its box is left and
// again when Design System refuses the case; leaving the box the refusal
// sent the user to, as it stands, does not show it a third time. Once the
// box is typed into, leaving it says what is wrong again.
TEST_F(DesignSystemCommand, LeavingTheRefusedBoxDoesNotRepeatTheRefusal) {
  struct Case {
    int row;
    const char* typed;
    const char* line;
  };
  const Case cases[] = {
      {0, "0.01", "Suction pressure outside the range: (1 - 500 mmHga, 0.134 - 66.666 KpaA)"},
      {3, "20", "Motive pressure outside the range: (50 - 250 psig, 3.45 - 17.23 bar(g))"},
      {4, "-500",
       "Motive temperature outside the range of the steam data: (-125 - 1597 degF, -87.2 - 869.4 "
       "degC)"},
  };
  frmJetInput* input = OpenInput();
  ASSERT_NE(input, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    LoadCase("TWO_STAGE_HS.JET");
    input->OptionUnits[1]->click();
    Pump();
    QLineEdit* box = input->txtInputA[static_cast<std::size_t>(c.row)];
    sink_.messages.clear();
    TypeInto(box, c.typed);
    RunDesign(input);
    ASSERT_EQ(sink_.messages.size(), 2u) << Messages();
    ASSERT_EQ(QApplication::focusWidget(), box);
    // Left as it stands: the box stays red, nothing more is said.
    QTest::keyClick(box, Qt::Key_Tab);
    Pump();
    EXPECT_EQ(sink_.messages.size(), 2u) << Messages();
    EXPECT_NE(QApplication::focusWidget(), box);
    EXPECT_EQ(box->palette().color(QPalette::Base), shell::PaletteColour(12));
    // Left again after another refused value is typed: said once more.
    TypeInto(box, QString(c.typed) + "0");
    ASSERT_EQ(sink_.messages.size(), 3u) << Messages();
    EXPECT_EQ(sink_.messages[2].text, std::string(c.line) + "\r\n");
  }
}

// After Revise Data the focus is in a box, the one the help box speaks of:
// the box last edited where the run came from it, else the first box of
// the page shown; a digit typed at once goes into it.
TEST_F(DesignSystemCommand, ReviseDataPutsTheFocusInTheBoxTheHelpDescribes) {
  frmJetInput* input = OpenInput();
  ASSERT_NE(input, nullptr);
  struct Row {
    const char* what;
    int page;
    QLineEdit* edited;  // none: the page is only shown
    QLineEdit* focus;
  };
  const Row rows[] = {
      {"nothing edited, first page", 0, nullptr, input->txtInput[0]},
      {"nothing edited, loads page", 1, nullptr, input->txtCpph[0]},
      {"a load edited", 1, input->txtCpph[2], input->txtCpph[2]},
      {"a cost edited", 0, input->txtCost[0], input->txtCost[0]},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    LoadCase("TWO_STAGE_HS.JET");
    input->ShowPage(r.page);
    Pump();
    if (r.edited) {
      // Typed into, and left with the focus (and the help box) on it.
      r.edited->setFocus(Qt::TabFocusReason);
      Pump();
      r.edited->end(false);
      QTest::keyClick(r.edited, Qt::Key_0);
    }
    Pump();
    frmJET0* w = RunDesign(input);
    ASSERT_EQ(w->CurrentView(), frmJET0::kResultsView) << Messages();
    w->mnuReviseData->trigger();
    Pump();
    ASSERT_TRUE(input->isVisible());
    EXPECT_EQ(input->SStabInput->currentIndex(), r.page);
    EXPECT_EQ(QApplication::focusWidget(), r.focus)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    const QString before = r.focus->text();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : input, Qt::Key_7);
    Pump();
    EXPECT_NE(r.focus->text(), before);
  }
}

TEST_F(DesignSystemCommand, AStoppedDesignShowsItsMessageAndTheWayOn) {
  frmJetInput* input = OpenInput();
  ASSERT_NE(input, nullptr);
  // A completed design first fills the component strip.
  LoadCase("TWO_STAGE_HS.JET");
  RunDesign(input)->mnuReviseData->trigger();
  Pump();
  ASSERT_GE(Doc().LastComponentIndex, 0);
  // No pump of the catalogue takes half a million pounds of water vapour
  // an hour: the run stops.
  LoadCase("ONE_STAGE_LRVP.JET");
  input->ShowPage(1);
  TypeInto(input->txtCpph[0], "500000");
  sink_.messages.clear();
  frmJET0* w = RunDesign(input);

  ASSERT_TRUE(w->isVisible()) << Messages();
  EXPECT_EQ(w->CurrentView(), frmJET0::kInformationView);
  EXPECT_TRUE(w->AdvertizeFrameNew->isVisible());
  EXPECT_FALSE(w->frameEjectors->isVisible());
  EXPECT_FALSE(w->Grid1->isVisible());
  EXPECT_EQ(w->lblMessage->text(), "LRVP Error");
  ASSERT_TRUE(w->lblStopMessage->isVisible());
  const QString shown = w->lblStopMessage->text();
  EXPECT_TRUE(shown.startsWith("Error encountered in liquid ring vacuum pump design.\n"))
      << shown.toStdString();
  EXPECT_TRUE(shown.endsWith("Use Revise Data to change the case and design it again."))
      << shown.toStdString();
  EXPECT_FALSE(shown.contains('\r'));
  // No component of an earlier design stays in the strip.
  EXPECT_EQ(Doc().LastComponentIndex, -1);
  for (int i = 0; i < jetui::kStripPlaces; ++i) EXPECT_FALSE(w->Image1[static_cast<std::size_t>(i)]->isVisible()) << i;
  EXPECT_FALSE(w->PrintingEnabled());
  EXPECT_TRUE(w->menuBar->isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // Revise Data leads back to the case; the next run that completes shows
  // its results and no stop message.
  ASSERT_TRUE(w->mnuReviseData->isEnabled());
  w->mnuReviseData->trigger();
  Pump();
  EXPECT_TRUE(input->isVisible());
  EXPECT_EQ(input->txtCpph[0]->text(), "500000");
  LoadCase("TWO_STAGE_HS.JET");
  RunDesign(input);
  EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView) << Messages();
  EXPECT_FALSE(w->lblStopMessage->isVisible());
  EXPECT_FALSE(w->lblMessage->isVisible());
}

// A design beyond the size tables in every stage and condenser completes
// with one message box that names each as the results columns do.
TEST_F(DesignSystemCommand, SizeNotesOfARunComeInOneMessage) {
  frmJetInput* input = OpenInput();
  ASSERT_NE(input, nullptr);
  LoadCase("FOUR_STAGE_HS10.JET");
  input->ShowPage(1);
  for (std::size_t r = 0; r <= 4; ++r) TypeInto(input->txtNCpph[r], "999999");
  sink_.messages.clear();
  frmJET0* w = RunDesign(input);
  ASSERT_EQ(w->CurrentView(), frmJET0::kResultsView) << Messages();
  ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
  const std::string& box = sink_.messages[0].text;
  EXPECT_EQ(box.rfind("1st Stage (AA) ejector design beyond size limits", 0), 0u) << box;
  for (const char* name : {"2nd Stage (A)", "3rd Stage (B)", "4th Stage (C)", "1st Condenser",
                           "2nd Condenser", "3rd Condenser"})
    EXPECT_NE(box.find(std::string("\r\n") + name + " "), std::string::npos) << name;
  // The condensers beyond their size limit show what they were designed for.
  for (std::size_t n = 1; n <= 3; ++n) {
    EXPECT_EQ(w->txtOutCND[n][0]->text().toStdString(), jetui::kBeyondSizeLimit) << n;
    EXPECT_GT(Number(w->txtOutCND[n][2]), 0) << n;
  }
}

// Every design shows its notes, whatever the windows did before it: cycles
// of Design System, a component's drawing opened and zoomed (closed, or left
// open), the diagnostic view, Revise Data, a change of units, and another
// window holding the activation when the run's box opens. Each run names
// the stage below the smallest size once, in one box over the results
// window (through the program's own message boxes).
TEST_F(DesignSystemCommand, EveryRedesignShowsItsNotes) {
  frmJetInput* input = OpenInput();
  ASSERT_NE(input, nullptr);
  LoadCase("ONE_STAGE_PRECOND_HS.JET");
  const std::string note = "1st Stage (C) ejector design below the smallest size";
  frmJET0* w = JetResultsWindow(Doc());
  drawing::DrawingPanel* panel = ViewerPanel(w);

  // The boxes the runs open: their texts and the windows they open over;
  // each is answered at once.
  platform::QtMessageSink boxes;
  platform::ScopedSink program(&boxes);
  std::vector<std::pair<std::string, QWidget*>> opened;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      opened.push_back({box->text().toStdString(), box->parentWidget()});
      box->button(QMessageBox::Ok)->click();
    }
  });
  answer.start(1);
  // A window that takes the activation while a run goes on.
  QWidget other;
  other.setWindowTitle("other");
  bool steal = false;

  const std::pair<const char*, std::function<void()>> steps[] = {
      {"nothing", [] {}},
      {"a drawing zoomed and left open",
       [&] {
         QTest::mouseClick(w->Image1[0], Qt::LeftButton);
         ASSERT_TRUE(panel->ViewerOpen());
         QTest::mouseClick(panel->cmdDwgCtrl[4], Qt::LeftButton);
         QTest::keyClick(w, Qt::Key_Insert);
       }},
      {"a drawing zoomed, panned and closed with Esc",
       [&] {
         QTest::mouseClick(w->Image1[1], Qt::LeftButton);
         ASSERT_TRUE(panel->ViewerOpen());
         QTest::mouseClick(panel->Picture1, Qt::LeftButton, {}, panel->Picture1->rect().center());
         QTest::keyClick(w, Qt::Key_Left);
         QTest::keyClick(w, Qt::Key_Escape);
         EXPECT_FALSE(panel->ViewerOpen());
       }},
      {"the diagnostic view", [&] { w->cmdDebugger_Click(); }},
      {"a drawing opened from the diagnostic view",
       [&] {
         w->cmdDebugger_Click();
         QTest::mouseClick(w->Image1[2], Qt::LeftButton);
         QTest::mouseClick(panel->cmdDwgCtrl[5], Qt::LeftButton);
       }},
      {"metric units", [] {}},
      {"another window taking the activation during the next run", [&] { steal = true; }},
      {"standard units after a drawing", [&] { QTest::mouseClick(w->Image1[0], Qt::LeftButton); }},
  };
  for (int round = 0; round < 2; ++round) {
    for (const auto& [what, act] : steps) {
      SCOPED_TRACE(std::string(what) + " round " + std::to_string(round));
      opened.clear();
      w->SetMessageObserver([&](const QString&) {
        if (!steal || other.isVisible()) return;
        other.show();
        other.activateWindow();
      });
      input->mnuDesignSystem->trigger();
      Pump();
      other.hide();
      steal = false;
      ASSERT_EQ(w->CurrentView(), frmJET0::kResultsView);
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_NE(opened[0].first.find(note), std::string::npos) << opened[0].first;
      EXPECT_EQ(opened[0].second, w) << (opened[0].second ? opened[0].second->objectName().toStdString() : "none");
      act();
      Pump();
      w->mnuReviseData->trigger();
      Pump();
      ASSERT_TRUE(input->isVisible());
      if (std::string(what) == "metric units") input->OptionUnits[1]->click();
      if (std::string(what).starts_with("standard units")) input->OptionUnits[0]->click();
      Pump();
    }
  }
  w->SetMessageObserver(nullptr);
}

TEST_F(DesignSystemCommand, AFileWithNoCondenserTypeIsDesignedWithTheFirstAndSaysSo) {
  frmJetInput* input = OpenInput();
  ASSERT_NE(input, nullptr);
  // A reference case whose four condenser type lines are all 0.
  jetui::JetInputRecord known;
  ASSERT_TRUE(jetui::ReadJetFile(CasesDir() / "TWO_STAGE_HS.JET", known, sink_));
  std::vector<std::string> lines = platform::SplitLines(jetui::JetFileImage(known));
  for (int l = 23; l <= 26; ++l) lines[static_cast<std::size_t>(l)] = " 0 ";
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  const auto file = usrfiles_ / "NOTYPE.JET";
  ASSERT_TRUE(platform::WriteFileAtomic(file, bytes));
  AnswerDialog(file);
  input->mnuOpen->trigger();
  Pump();
  ASSERT_EQ(Doc().JetFileName, file.string()) << Messages();
  EXPECT_TRUE(input->OptionCondenserType[0]->isChecked());

  sink_.messages.clear();
  frmJET0* w = RunDesign(input);
  ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
  EXPECT_EQ(sink_.messages[0].text,
            "The design file selected no condenser type: the system is designed with Shell & "
            "Tube (SS condensing) condensers.");
  EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView);
  // Said once: the next run says nothing.
  w->mnuReviseData->trigger();
  Pump();
  sink_.messages.clear();
  RunDesign(input);
  EXPECT_TRUE(sink_.messages.empty()) << Messages();
}

TEST_F(DesignSystemCommand, ReviseDataKeepsTheCaseAndTheNextRunGivesTheSameResults) {
  frmJET0* w = RunCase("THREE_STAGE_DC.JET");
  ASSERT_EQ(w->CurrentView(), frmJET0::kResultsView) << Messages();
  const jetui::JetInputRecord before = Doc().JetInput;
  const QString model = w->txtOutJet[1][0]->text();
  const QString motive = w->txtOUTA[0]->text();

  w->mnuReviseData->trigger();
  Pump();
  frmJetInput* input = JetInputWindow();
  EXPECT_TRUE(input->isVisible());
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(Doc().JetInput, before);
  EXPECT_EQ(input->txtInput[0]->text().toStdString(), before.txtInput(0));
  EXPECT_EQ(input->txtHeadingInput[1]->text().toStdString(), before.txtHeadingInput(1));
  // The check wrote "0" into the empty design temperature boxes; the window
  // shows the case it will save.
  EXPECT_EQ(before.txtDesign(1), "0");
  EXPECT_EQ(input->txtDesign[1]->text(), "0");
  EXPECT_EQ(input->txtDesign[3]->text(), "0");

  RunDesign(input);
  EXPECT_EQ(w->txtOutJet[1][0]->text(), model);
  EXPECT_EQ(w->txtOUTA[0]->text(), motive);
}

TEST_F(DesignSystemCommand, UnexpectedFailureIsReportedAndTheWindowStaysUsable) {
  frmJetInput* input = OpenInput();
  LoadCase("TWO_STAGE_HS.JET");
  frmJET0* w = JetResultsWindow(Doc());
  struct Unexpected {};
  RunDesign(input);  // the observer below replaces the test's own
  w->SetMessageObserver([](const QString&) { throw Unexpected{}; });
  w->mnuReviseData->trigger();
  sink_.messages.clear();
  input->mnuDesignSystem->trigger();
  Pump();
  ASSERT_EQ(sink_.messages.size(), 1u) << Messages();
  EXPECT_EQ(sink_.messages[0].text, "An error has occurred during Design System.");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(w->CurrentView(), frmJET0::kResultsView);
  EXPECT_FALSE(w->lblMessage->isVisible());
  EXPECT_TRUE(w->menuBar->isEnabled());
  EXPECT_FALSE(w->PrintingEnabled());
  w->SetMessageObserver(nullptr);
}

TEST_F(DesignSystemCommand, NewUserRoadFromTheMainWindowToASavedFile) {
  main_->show();
  Pump();
  // System Design opens the input window without a design file.
  Doc().JetFileName = "stale.JET";
  main_->cmdMain_Click(0);
  Pump();
  frmJetInput* input = JetInputWindow();
  ASSERT_NE(input, nullptr);
  input->SetFileDialog(Dialog());
  EXPECT_TRUE(input->isVisible());
  EXPECT_TRUE(Doc().JetFileName.empty());

  // Open a case from the user's folder and give it a description.
  const auto copy = usrfiles_ / "ROAD.JET";
  std::filesystem::copy_file(CasesDir() / "TWO_STAGE_HS.JET", copy);
  AnswerDialog(copy);
  input->mnuOpen->trigger();
  Pump();
  ASSERT_EQ(Doc().JetFileName, copy.string()) << Messages();
  input->ShowPage(3);
  input->txtHeadingInput[1]->setFocus();
  input->txtHeadingInput[1]->selectAll();
  QTest::keyClicks(input->txtHeadingInput[1], "Road test");
  Pump();
  EXPECT_EQ(Doc().JetInput.txtHeadingInput(1), "Road test");

  // Design System, read the results, back to the input, save.
  input->mnuDesignSystem->trigger();
  Pump();
  frmJET0* w = ExistingJetResultsWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible()) << Messages();
  ASSERT_EQ(w->CurrentView(), frmJET0::kResultsView) << Messages();
  EXPECT_FALSE(input->isVisible());
  EXPECT_FALSE(w->txtOutJet[1][0]->text().isEmpty());
  w->mnuReviseData->trigger();
  Pump();
  EXPECT_TRUE(input->isVisible());
  input->mnuSave->trigger();
  Pump();
  jetui::JetInputRecord saved;
  ASSERT_TRUE(jetui::ReadJetFile(copy, saved, sink_)) << Messages();
  EXPECT_EQ(saved.txtHeadingInput(1), "Road test");
  EXPECT_EQ(saved, Doc().JetInput);
  EXPECT_EQ(Doc().JetFileChanged, 0);

  // Exit, then System Design again: a new case, and a caption that names no file.
  input->mnuExit->trigger();
  Pump();
  ASSERT_TRUE(main_->isVisible());
  main_->cmdMain_Click(0);
  Pump();
  EXPECT_TRUE(Doc().JetFileName.empty());
  EXPECT_EQ(input->windowTitle().toStdString(), std::string(jetui::kNewDesignCaption));
}

}  // namespace
}  // namespace jetwin::test
