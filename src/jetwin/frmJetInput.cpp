#include "jetwin/frmJetInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <span>
#include <vector>

#include "design/design_model.h"
#include "jetui/input_check.h"
#include "jetui/jet_document.h"
#include "jetui/jet_help_texts.h"
#include "jetui/jet_input.h"
#include "jetwin/vapor_grids.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/numbers.h"
#include "properties/udv_database.h"
#include "properties/vapor_database.h"
#include "shell/HelpWindow.h"
#include "shell/case_file_menu.h"
#include "shell/MainForm.h"
#include "platform/common_routines.h"
#include "shell/cp1252_guard.h"
#include "shell/file_dialog.h"
#include "shell/help_topics.h"
#include "shell/input_form.h"
#include "shell/vapor_search.h"
#include "shell/window_switching.h"

namespace jetwin {

using jetui::JetInputRecord;
using jetui::JetWindow;

namespace {

// Whether every line of Text is a line of Shown (blank lines aside).
bool LinesShown(const std::string& Text, const std::string& Shown) {
  auto lines = [](const std::string& t) {
    std::vector<std::string> out;
    for (const std::string& line : platform::SplitLines(t))
      if (const std::string l = platform::Trim(line); !l.empty()) out.push_back(l);
    return out;
  };
  const std::vector<std::string> shown = lines(Shown);
  const std::vector<std::string> text = lines(Text);
  return !text.empty() && std::all_of(text.begin(), text.end(), [&](const std::string& l) {
    return std::find(shown.begin(), shown.end(), l) != shown.end();
  });
}

// The program's sink for the check of a box left as the refused Design
// System found it: a message whose every line that refusal has just shown
// is not shown again.
class NotShownAgain : public platform::MessageSink {
 public:
  NotShownAgain(platform::MessageSink& outer, const std::string& shown)
      : outer_(outer), shown_(shown) {}
  platform::Answer Show(const std::string& text, platform::Buttons buttons,
                        const std::string& caption) override {
    if (buttons == platform::Buttons::OK && LinesShown(text, shown_)) return platform::Answer::OK;
    return outer_.Show(text, buttons, caption);
  }
  void Progress(const std::string& text) override { outer_.Progress(text); }
  void RunStarted() override { outer_.RunStarted(); }
  void ProcessEvents() override { outer_.ProcessEvents(); }
  void Beep() override { outer_.Beep(); }

 private:
  platform::MessageSink& outer_;
  const std::string& shown_;
};

using platform::Int16;
using shell::Caption;
using shell::kLeftColour;
using shell::Q;
using shell::SetHelp;

template <std::size_t N>
void SetOptionGroup(const std::array<QRadioButton*, N>& group, int index) {
  // A group may have no button selected (a design file can say so); the
  // buttons then stop excluding each other for a moment to be cleared.
  if (index < 0 || index >= static_cast<int>(N)) {
    for (QRadioButton* b : group) b->setAutoExclusive(false);
    for (QRadioButton* b : group) b->setChecked(false);
    for (QRadioButton* b : group) b->setAutoExclusive(true);
    return;
  }
  group[static_cast<std::size_t>(index)]->setChecked(true);
}

QPlainTextEdit* MakeHelpBox(const char* name, QWidget* parent) { return shell::MakeHelpBox(name, parent, true); }

QLabel* MakeLabel(const QString& text, QWidget* parent, const char* name = nullptr) {
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(name);
  return l;
}

}  // namespace

// ---------------------------------------------------------------------------
// Building the window

frmJetInput::frmJetInput(JetDocument& doc) : InputFormWindow(Placement::kShared), doc_(doc) {
  setObjectName("frmJetInput");
  setWindowTitle(kCaption);
  shell::SetFormFont(this);

  BuildMenus();
  MakePages({{"Main Input", [this] { return BuildMainPage(); }},
              {"Condensible Loads", [this] { return BuildCondensiblePage(); }},
              {"Non-condensible Loads", [this] { return BuildNonCondensiblePage(); }},
              {"Material / Design Data", [this] { return BuildMaterialPage(); }}});

  auto* root = new QVBoxLayout(this);
  root->setMenuBar(menuBar);
  root->setContentsMargins(6, 4, 6, 6);
  root->addWidget(SStabInput);

  SetHelpTopics();
  dialog_ = NativeJetFileDialog(this);
  case_file_ = {.New = [this] { return JetFileNew(doc_, JetWindow::Input, dialog_, platform::Sink()); },
                .Open = [this] { return JetFileOpen(doc_, JetWindow::Input, dialog_, platform::Sink()); },
                .Save = [this] { JetFileSave(doc_, JetWindow::Input, dialog_, platform::Sink()); },
                .SaveAs = [this] { JetFileSaveAs(doc_, JetWindow::Input, dialog_, platform::Sink()); },
                .after = [this](bool) {
                  ShowRecord();
                  ShowCaption();
                },
                .start_new = [this] { StartNewCase(txtInput[0]); }};
  // Every box goes to the 8-bit design file: keep out what it cannot hold.
  shell::GuardCp1252Boxes(this);

  FormLoad();
  ResetControlStates();
  connect(SStabInput, &QTabWidget::currentChanged, this, [this] { SStabInput_GotFocus(); });
  resize(sizeHint());
}

frmJetInput::~frmJetInput() = default;

void frmJetInput::BuildMenus() {
  MakeMenuBar();
  shell::BuildCaseFileMenu(this);
  AddDesignAndHelpItems("Design &System");
  // No results window to go to yet.
  mnuDesignSystem->setEnabled(false);
}

QLineEdit* frmJetInput::MakeBox(Box kind, int index, QWidget* parent) {
  static const char* const kNames[] = {"txtInput", "txtInputA", "txtCost",    "txtCID",
                                       "txtCpph",  "txtCpphA",  "txtNCpph",   "txtNCpphA",
                                       "txtNCMW",  "txtDesign", "txtDesignA", "txtHeadingInput",
                                       "txtSearch"};
  const char* name = kNames[static_cast<int>(kind)];
  return form_.AddBox({static_cast<int>(kind), index},
                      kind == Box::Search ? QString(name) : QString("%1_%2").arg(name).arg(index),
                      parent,
                      {.number = kind != Box::Heading && kind != Box::Search,
                       .plain = kind == Box::Search});
}

QWidget* frmJetInput::BuildMainPage() {
  auto* page = new QWidget;
  page->setObjectName("pageMainInput");
  Frame1 = new QGroupBox("Main Input", page);
  Frame1->setObjectName("Frame1");

  // Design data: caption, standard box and unit, metric box and unit.
  auto* data = new QGroupBox("Design Data", Frame1);
  data->setObjectName("frameDesignData");
  auto* dg = new QGridLayout(data);
  dg->setContentsMargins(6, 4, 6, 6);
  dg->setHorizontalSpacing(6);
  dg->setVerticalSpacing(3);
  dg->addWidget(MakeLabel("Standard Units", data, "lblStandardUnits"), 0, 1, 1, 2);
  dg->addWidget(MakeLabel("Metric Units", data, "lblMetricUnits"), 0, 3, 1, 2);
  for (int i = 0; i <= 7; ++i) {
    const auto k = static_cast<std::size_t>(i);
    auto* caption = new QLabel(Caption(jetui::kMainInputCaptions[k]), data);
    caption->setObjectName(QString("lblInput_%1").arg(i));
    if (i <= 6) {
      lblInput[k] = caption;
    } else {
      caption->setObjectName("lblFoulingFactor");
      lblFoulingFactor = caption;
    }
    txtInput[k] = MakeBox(Box::Input, i, data);
    txtInputA[k] = MakeBox(Box::InputA, i, data);
    lblUnitsBase[k] = MakeLabel(Q(jetui::lblUnitsBase[k]), data);
    lblUnitsBase[k]->setObjectName(QString("lblUnitsBase_%1").arg(i));
    lblUnitsAlt[k] = MakeLabel(Q(jetui::lblUnitsAlt[k]), data);
    lblUnitsAlt[k]->setObjectName(QString("lblUnitsAlt_%1").arg(i));
    caption->setBuddy(txtInput[k]);
    dg->addWidget(caption, i + 1, 0);
    dg->addWidget(txtInput[k], i + 1, 1);
    dg->addWidget(lblUnitsBase[k], i + 1, 2);
    dg->addWidget(txtInputA[k], i + 1, 3);
    dg->addWidget(lblUnitsAlt[k], i + 1, 4);
  }
  dg->setColumnStretch(5, 1);

  auto* costs = new QGroupBox("Utility Costs", Frame1);
  costs->setObjectName("frameUtilityCosts");
  auto* cg = new QGridLayout(costs);
  cg->setContentsMargins(6, 4, 6, 6);
  cg->setVerticalSpacing(3);
  for (int i = 0; i <= 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    txtCost[k] = MakeBox(Box::Cost, i, costs);
    lblInput[k + 7] = MakeLabel(Q(jetui::CostCaption(i, 0)), costs);
    lblInput[k + 7]->setObjectName(QString("lblInput_%1").arg(i + 7));
    lblInput[k + 7]->setBuddy(txtCost[k]);
    cg->addWidget(lblInput[k + 7], i, 0);
    cg->addWidget(txtCost[k], i, 1);
  }
  cg->setColumnStretch(2, 1);

  // The option frames.
  auto frame = [&](const char* title, const char* name) {
    auto* f = new QGroupBox(title, Frame1);
    f->setObjectName(name);
    auto* l = new QVBoxLayout(f);
    l->setContentsMargins(6, 2, 6, 4);
    l->setSpacing(1);
    return f;
  };
  auto radio = [&](QGroupBox* f, std::string_view text, const char* name, int index) {
    auto* b = new QRadioButton(Caption(text), f);
    b->setObjectName(QString("%1_%2").arg(name).arg(index));
    f->layout()->addWidget(b);
    return b;
  };

  QGroupBox* units = frame("Units", "frameUnits");
  for (int i = 0; i <= 1; ++i)
    OptionUnits[static_cast<std::size_t>(i)] =
        radio(units, jetui::OptionUnitsCaptions[static_cast<std::size_t>(i)], "OptionUnits", i);
  QGroupBox* condensers = frame("Condenser Type", "frameCondenserType");
  for (int i = 0; i <= 3; ++i)
    OptionCondenserType[static_cast<std::size_t>(i)] =
        radio(condensers, jetui::OptionCondenserTypeCaptions[static_cast<std::size_t>(i)],
              "OptionCondenserType", i);
  QGroupBox* stages = frame("Number of Stages", "frameStages");
  for (int i = 0; i <= 4; ++i)
    OptionStages[static_cast<std::size_t>(i)] =
        radio(stages, jetui::OptionStagesCaptions[static_cast<std::size_t>(i)], "OptionStages", i);
  QGroupBox* lrvp = frame("Liquid Ring Vacuum Pump", "frameLRVPOption");
  chkboxLRVP = new QCheckBox(Caption(jetui::chkboxLRVPCaption), lrvp);
  chkboxLRVP->setObjectName("chkboxLRVP");
  lrvp->layout()->addWidget(chkboxLRVP);
  {
    auto* cycles = new QWidget(lrvp);
    auto* cl = new QHBoxLayout(cycles);
    cl->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i <= 1; ++i) {
      auto* b = new QRadioButton(Q(jetui::OptionCyclesCaptions[static_cast<std::size_t>(i)]), cycles);
      b->setObjectName(QString("OptionCycles_%1").arg(i));
      cl->addWidget(b);
      OptionCycles[static_cast<std::size_t>(i)] = b;
    }
    cl->addStretch(1);
    lrvp->layout()->addWidget(cycles);
  }
  QGroupBox* pre = frame("Pre-Condenser Option", "framePreCondenser");
  chkboxPreCondenser = new QCheckBox(Caption(jetui::chkboxPreCondenserCaption), pre);
  chkboxPreCondenser->setObjectName("chkboxPreCondenser");
  pre->layout()->addWidget(chkboxPreCondenser);
  QGroupBox* optimize = frame("Optimize", "frameOptimize");
  for (int i = 0; i <= 1; ++i)
    OptionOptimize[static_cast<std::size_t>(i)] =
        radio(optimize, jetui::OptionOptimizeCaptions[static_cast<std::size_t>(i)], "OptionOptimize", i);

  txtboxMainInputDescription = MakeHelpBox("txtboxMainInputDescription", Frame1);

  // Left: the design data over the costs; middle and right: the options;
  // the help box along the bottom.
  auto* fl = new QGridLayout(Frame1);
  fl->setContentsMargins(6, 4, 6, 6);
  fl->setHorizontalSpacing(6);
  fl->setVerticalSpacing(4);
  auto* middle = new QVBoxLayout;
  middle->setSpacing(4);
  middle->addWidget(units);
  middle->addWidget(condensers);
  middle->addWidget(pre);
  middle->addStretch(1);
  auto* right = new QVBoxLayout;
  right->setSpacing(4);
  right->addWidget(stages);
  right->addWidget(lrvp);
  right->addWidget(optimize);
  right->addStretch(1);
  fl->addWidget(data, 0, 0);
  fl->addWidget(costs, 1, 0);
  fl->addLayout(middle, 0, 1, 2, 1);
  fl->addLayout(right, 0, 2, 2, 1);
  fl->addWidget(txtboxMainInputDescription, 2, 0, 1, 3);
  fl->setRowStretch(2, 1);

  // Tab order: the pairs row by row, then the costs.
  QWidget* previous = nullptr;
  for (int i = 0; i <= 7; ++i) {
    for (QWidget* w : {static_cast<QWidget*>(txtInput[static_cast<std::size_t>(i)]),
                       static_cast<QWidget*>(txtInputA[static_cast<std::size_t>(i)])}) {
      if (previous) QWidget::setTabOrder(previous, w);
      previous = w;
    }
  }
  for (QLineEdit* w : txtCost) {
    QWidget::setTabOrder(previous, w);
    previous = w;
  }

  auto* pl = new QVBoxLayout(page);
  pl->setContentsMargins(4, 4, 4, 4);
  pl->addWidget(Frame1);
  return page;
}

QWidget* frmJetInput::BuildCondensiblePage() {
  auto* page = new QWidget;
  page->setObjectName("pageCondensibleLoads");

  Frame14 = new QGroupBox("Condensible Loads", page);
  Frame14->setObjectName("Frame14");
  auto* lg = new QGridLayout(Frame14);
  lg->setContentsMargins(6, 4, 6, 6);
  lg->setVerticalSpacing(3);
  lg->addWidget(MakeLabel("Vapor ID #", Frame14, "lblCondensibleID"), 0, 0);
  lg->addWidget(MakeLabel("lbs/hr", Frame14, "lblCondensibleLb"), 0, 1);
  lg->addWidget(MakeLabel("kg/hr", Frame14, "lblCondensibleKg"), 0, 2);
  QWidget* previous = nullptr;
  for (int r = 0; r <= 9; ++r) {
    const auto k = static_cast<std::size_t>(r);
    txtCID[k] = MakeBox(Box::CID, r, Frame14);
    txtCpph[k] = MakeBox(Box::Cpph, r, Frame14);
    txtCpphA[k] = MakeBox(Box::CpphA, r, Frame14);
    lg->addWidget(txtCID[k], r + 1, 0);
    lg->addWidget(txtCpph[k], r + 1, 1);
    lg->addWidget(txtCpphA[k], r + 1, 2);
    for (QWidget* w : {static_cast<QWidget*>(txtCID[k]), static_cast<QWidget*>(txtCpph[k]),
                       static_cast<QWidget*>(txtCpphA[k])}) {
      if (previous) QWidget::setTabOrder(previous, w);
      previous = w;
    }
  }
  // Water is always the first condensible.
  txtCID[0]->setEnabled(false);
  lg->setRowStretch(11, 1);

  framePropertyData = new QGroupBox("Kestrova Built-In Vapor Property Data Base", page);
  framePropertyData->setObjectName("framePropertyData");
  Grid1 = new CellGrid(4, framePropertyData);
  Grid1->SetWholeRows(true);
  Grid1->setObjectName("Grid1");
  txtSearch = MakeBox(Box::Search, 0, framePropertyData);
  const shell::VaporSearchControls search_controls = shell::MakeVaporSearchControls(framePropertyData);
  Image1 = search_controls.back;
  Image2 = search_controls.forward;
  lblSrchMessage = search_controls.message;
  auto* note =
      MakeLabel("* indicates estimated vapor properties", framePropertyData, "lblEstimatedNote");

  auto* search = new QGridLayout;
  search->setHorizontalSpacing(6);
  search->setVerticalSpacing(1);
  auto* backward = MakeLabel("Backward Search", framePropertyData, "Label5");
  auto* string_label = MakeLabel("Search String", framePropertyData, "Label4");
  auto* forward = MakeLabel("Forward Search", framePropertyData, "Label6");
  string_label->setAlignment(Qt::AlignCenter);
  search->addWidget(backward, 0, 0, Qt::AlignLeft);
  search->addWidget(string_label, 0, 1);
  search->addWidget(forward, 0, 2, Qt::AlignRight);
  search->addWidget(Image1, 1, 0, Qt::AlignCenter);
  search->addWidget(txtSearch, 1, 1);
  search->addWidget(Image2, 1, 2, Qt::AlignCenter);
  search->setColumnStretch(1, 1);

  auto* pg = new QVBoxLayout(framePropertyData);
  pg->setContentsMargins(6, 4, 6, 6);
  pg->setSpacing(3);
  pg->addWidget(Grid1, 1);
  pg->addLayout(search);
  auto* under = new QHBoxLayout;
  under->addWidget(note);
  under->addWidget(lblSrchMessage, 1);
  pg->addLayout(under);

  frameUDV = new QGroupBox("User Defined Vapor Pressure Data Base", page);
  frameUDV->setObjectName("frameUDV");
  GridUDV = new CellGrid(3, frameUDV);
  GridUDV->SetWholeRows(true);
  GridUDV->setObjectName("GridUDV");
  auto* ug = new QVBoxLayout(frameUDV);
  ug->setContentsMargins(6, 4, 6, 6);
  ug->addWidget(GridUDV);

  txtboxCondensibleInputDescription = MakeHelpBox("txtboxCondensibleInputDescription", page);

  QWidget::setTabOrder(previous, txtSearch);
  QWidget::setTabOrder(txtSearch, Grid1);
  QWidget::setTabOrder(Grid1, GridUDV);

  connect(Grid1, &CellGrid::DblClick, this, [this] { Grid1_DblClick(); });
  connect(GridUDV, &CellGrid::DblClick, this, [this] { GridUDV_DblClick(); });
  connect(Grid1, &CellGrid::GotFocus, this,
          [this] { SetHelp(txtboxCondensibleInputDescription, jetui::kGridHelp); });
  connect(GridUDV, &CellGrid::GotFocus, this,
          [this] { SetHelp(txtboxCondensibleInputDescription, jetui::kGridHelp); });
  connect(Image1, &QToolButton::clicked, this, [this] { Image1_Click(); });
  connect(Image2, &QToolButton::clicked, this, [this] { Image2_Click(); });

  auto* left = new QVBoxLayout;
  left->addWidget(Frame14);
  left->addWidget(txtboxCondensibleInputDescription, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(framePropertyData, 3);
  right->addWidget(frameUDV, 1);
  auto* pl = new QHBoxLayout(page);
  pl->setContentsMargins(4, 4, 4, 4);
  pl->addLayout(left, 0);
  pl->addLayout(right, 1);
  return page;
}

QWidget* frmJetInput::BuildNonCondensiblePage() {
  auto* page = new QWidget;
  page->setObjectName("pageNonCondensibleLoads");

  Frame15 = new QGroupBox("NonCondensible Loads", page);
  Frame15->setObjectName("Frame15");
  auto* lg = new QGridLayout(Frame15);
  lg->setContentsMargins(6, 4, 6, 6);
  lg->setVerticalSpacing(3);
  lg->addWidget(MakeLabel("lbs/hr", Frame15, "lblNonCondensibleLb"), 0, 0);
  lg->addWidget(MakeLabel("kg/hr", Frame15, "lblNonCondensibleKg"), 0, 1);
  lg->addWidget(MakeLabel("MW", Frame15, "lblNonCondensibleMW"), 0, 2);
  QWidget* previous = nullptr;
  for (int r = 0; r <= 9; ++r) {
    const auto k = static_cast<std::size_t>(r);
    txtNCpph[k] = MakeBox(Box::NCpph, r, Frame15);
    txtNCpphA[k] = MakeBox(Box::NCpphA, r, Frame15);
    txtNCMW[k] = MakeBox(Box::NCMW, r, Frame15);
    lg->addWidget(txtNCpph[k], r + 1, 0);
    lg->addWidget(txtNCpphA[k], r + 1, 1);
    lg->addWidget(txtNCMW[k], r + 1, 2);
    for (QWidget* w : {static_cast<QWidget*>(txtNCpph[k]), static_cast<QWidget*>(txtNCpphA[k]),
                       static_cast<QWidget*>(txtNCMW[k])}) {
      if (previous) QWidget::setTabOrder(previous, w);
      previous = w;
    }
  }
  lg->setRowStretch(11, 1);

  // The note of typical molecular weights: a fixed text on the window's
  // own background.
  Text3 = new QPlainTextEdit(page);
  Text3->setObjectName("Text3");
  Text3->setReadOnly(true);
  Text3->setFocusPolicy(Qt::NoFocus);
  Text3->setFrameShape(QFrame::NoFrame);
  Text3->viewport()->setAutoFillBackground(false);
  Text3->setStyleSheet("QPlainTextEdit { background: transparent; }");
  Text3->setPlainText(
      "Molecular Weights of common non-condensibles:\n\nAir:\t29\nNitrogen (N2):\t28\n"
      "Oxygen (02):\t32\nCarbon Dioxide (CO2)\t44");
  Text3->setTabStopDistance(Text3->fontMetrics().horizontalAdvance("Carbon Dioxide (CO2)") + 16);
  Text3->setMinimumWidth(
      Text3->fontMetrics().horizontalAdvance("Molecular Weights of common non-condensibles:") + 24);

  txtboxNCInputDescription = MakeHelpBox("txtboxNCInputDescription", page);

  auto* top = new QHBoxLayout;
  top->addWidget(Frame15, 0);
  top->addWidget(Text3, 1);
  auto* pl = new QVBoxLayout(page);
  pl->setContentsMargins(4, 4, 4, 4);
  pl->addLayout(top, 1);
  pl->addWidget(txtboxNCInputDescription, 0);
  return page;
}

QWidget* frmJetInput::BuildMaterialPage() {
  auto* page = new QWidget;
  page->setObjectName("pageMaterialDesignData");

  // Heading.
  Frame9 = new QGroupBox("Heading Input", page);
  Frame9->setObjectName("Frame9");
  auto* hg = new QGridLayout(Frame9);
  hg->setContentsMargins(6, 4, 6, 6);
  hg->setVerticalSpacing(3);
  for (int i = 0; i <= 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    lblHeadingInput[k] = MakeLabel(Q(jetui::lblHeadingInput[k]), Frame9);
    lblHeadingInput[k]->setObjectName(QString("lblHeadingInput_%1").arg(i));
    txtHeadingInput[k] = MakeBox(Box::Heading, i, Frame9);
    lblHeadingInput[k]->setBuddy(txtHeadingInput[k]);
    hg->addWidget(lblHeadingInput[k], i, 0);
    hg->addWidget(txtHeadingInput[k], i, 1);
  }

  // A caption over its list.
  auto labelled = [](QGridLayout* g, int row, int col, QLabel* label, QComboBox* list) {
    g->addWidget(label, row, col);
    g->addWidget(list, row + 1, col);
  };

  FrameEjector = new QGroupBox("Ejector Parameters", page);
  FrameEjector->setObjectName("FrameEjector");
  cmboSuctionChamberMaterial = shell::MakeList("cmboSuctionChamberMaterial", FrameEjector);
  cmboSteamNozzleMaterial = shell::MakeList("cmboSteamNozzleMaterial", FrameEjector);
  cmboSteamChestMaterial = shell::MakeList("cmboSteamChestMaterial", FrameEjector);
  cmboNozzlePlateMaterial = shell::MakeList("cmboNozzlePlateMaterial", FrameEjector);
  cmboJetCode = shell::MakeList("cmboJetCode", FrameEjector);
  auto* eg = new QGridLayout(FrameEjector);
  eg->setContentsMargins(6, 4, 6, 6);
  eg->setVerticalSpacing(1);
  eg->setHorizontalSpacing(8);
  labelled(eg, 0, 0, MakeLabel("Suction Chamber / Diffuser", FrameEjector),
           cmboSuctionChamberMaterial);
  labelled(eg, 0, 1, MakeLabel("Steam Nozzle", FrameEjector), cmboSteamNozzleMaterial);
  labelled(eg, 2, 0, MakeLabel("Steam Chest", FrameEjector), cmboSteamChestMaterial);
  labelled(eg, 2, 1, MakeLabel("Nozzle Plate", FrameEjector), cmboNozzlePlateMaterial);
  labelled(eg, 4, 0, MakeLabel("Construction Code", FrameEjector), cmboJetCode);

  FrameCondensers = new QGroupBox("Condenser Parameters", page);
  FrameCondensers->setObjectName("FrameCondensers");
  cmboCNDCode = shell::MakeList("cmboCNDCode", FrameCondensers);
  cmboTubeMaterial = shell::MakeList("cmboTubeMaterial", FrameCondensers);
  cmboTubeSheetMaterial = shell::MakeList("cmboTubeSheetMaterial", FrameCondensers);
  cmboProcessSideMaterial = shell::MakeList("cmboProcessSideMaterial", FrameCondensers);
  cmboWaterSideMaterial = shell::MakeList("cmboWaterSideMaterial", FrameCondensers);
  const char* material_captions[4] = {"Tube Material", "Tube Sheet Material",
                                      "Process Side (Shell) Material", "Water Side Material"};
  for (int i = 0; i <= 3; ++i) {
    lblCondenserMaterial[static_cast<std::size_t>(i)] =
        MakeLabel(material_captions[i], FrameCondensers);
    lblCondenserMaterial[static_cast<std::size_t>(i)]->setObjectName(
        QString("lblCondenserMaterial_%1").arg(i));
  }
  // The design pressure and temperature of each side.
  auto side = [&](const char* title, const char* name, int first) {
    auto* f = new QGroupBox(title, FrameCondensers);
    f->setObjectName(name);
    auto* g = new QGridLayout(f);
    g->setContentsMargins(6, 2, 6, 4);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(5);
    g->addWidget(MakeLabel("Standard", f), 0, 1, 1, 2);
    g->addWidget(MakeLabel("Metric", f), 0, 3, 1, 2);
    const char* captions[2] = {"Design Pressure", "Design Temperature"};
    const char* standard_units[2] = {"psig", "°F"};
    const char* metric_units[2] = {"Bar (g)", "°C"};
    for (int j = 0; j <= 1; ++j) {
      const auto k = static_cast<std::size_t>(first + j);
      txtDesign[k] = MakeBox(Box::Design, first + j, f);
      txtDesignA[k] = MakeBox(Box::DesignA, first + j, f);
      g->addWidget(MakeLabel(captions[j], f), j + 1, 0);
      g->addWidget(txtDesign[k], j + 1, 1);
      g->addWidget(MakeLabel(standard_units[j], f), j + 1, 2);
      g->addWidget(txtDesignA[k], j + 1, 3);
      g->addWidget(MakeLabel(metric_units[j], f), j + 1, 4);
    }
    g->setColumnStretch(5, 1);
    return f;
  };
  FrameTubeSide = side("Tube Side", "FrameTubeSide", 0);
  FrameShellSide = side("Shell Side", "FrameShellSide", 2);

  auto* cg = new QGridLayout(FrameCondensers);
  cg->setContentsMargins(6, 4, 6, 6);
  cg->setVerticalSpacing(1);
  cg->setHorizontalSpacing(8);
  labelled(cg, 0, 0, MakeLabel("Construction Code", FrameCondensers), cmboCNDCode);
  labelled(cg, 2, 0, lblCondenserMaterial[0], cmboTubeMaterial);
  labelled(cg, 2, 1, lblCondenserMaterial[1], cmboTubeSheetMaterial);
  labelled(cg, 4, 0, lblCondenserMaterial[2], cmboProcessSideMaterial);
  labelled(cg, 4, 1, lblCondenserMaterial[3], cmboWaterSideMaterial);
  cg->addWidget(FrameTubeSide, 6, 0, 1, 2);
  cg->addWidget(FrameShellSide, 7, 0, 1, 2);
  cg->setRowMinimumHeight(6, 0);
  cg->setRowStretch(8, 1);

  FrameCondenserHeads = new QGroupBox("Condenser Heads", page);
  FrameCondenserHeads->setObjectName("FrameCondenserHeads");
  cmboInletHead = shell::MakeList("cmboInletHead", FrameCondenserHeads);
  cmboReturnHead = shell::MakeList("cmboReturnHead", FrameCondenserHeads);
  auto* hh = new QGridLayout(FrameCondenserHeads);
  hh->setContentsMargins(6, 4, 6, 6);
  hh->setVerticalSpacing(1);
  labelled(hh, 0, 0, MakeLabel("Inlet End", FrameCondenserHeads), cmboInletHead);
  labelled(hh, 2, 0, MakeLabel("Return / Outlet End", FrameCondenserHeads), cmboReturnHead);

  FrameLRVP = new QGroupBox("LRVP Material", page);
  FrameLRVP->setObjectName("FrameLRVP");
  cmboLRVPMaterial = shell::MakeList("cmboLRVPMaterial", FrameLRVP);
  auto* lg = new QGridLayout(FrameLRVP);
  lg->setContentsMargins(6, 4, 6, 6);
  lg->setVerticalSpacing(1);
  labelled(lg, 0, 0, MakeLabel("Pump Material", FrameLRVP), cmboLRVPMaterial);

  txtboxMaterialInputDescription = MakeHelpBox("txtboxMaterialInputDescription", page);

  // Tab order: the heading boxes, then the design pairs pair by pair.
  QWidget* previous = txtHeadingInput[0];
  for (QWidget* w :
       {static_cast<QWidget*>(txtHeadingInput[1]), static_cast<QWidget*>(txtHeadingInput[2])}) {
    QWidget::setTabOrder(previous, w);
    previous = w;
  }
  for (int i = 0; i <= 3; ++i) {
    for (QWidget* w : {static_cast<QWidget*>(txtDesign[static_cast<std::size_t>(i)]),
                       static_cast<QWidget*>(txtDesignA[static_cast<std::size_t>(i)])}) {
      QWidget::setTabOrder(previous, w);
      previous = w;
    }
  }

  // Left: heading, ejector and help; middle: condensers; right: heads and
  // pump.
  auto* left = new QVBoxLayout;
  left->addWidget(Frame9);
  left->addWidget(FrameEjector);
  left->addWidget(txtboxMaterialInputDescription, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(FrameCondenserHeads);
  right->addWidget(FrameLRVP);
  right->addStretch(1);
  auto* pl = new QHBoxLayout(page);
  pl->setContentsMargins(4, 4, 4, 4);
  pl->addLayout(left, 1);
  pl->addWidget(FrameCondensers, 0, Qt::AlignTop);
  pl->addLayout(right, 0);
  return page;
}

void frmJetInput::SetHelpTopics() {
  using shell::SetHelpTopic;
  SetHelpTopic(this, shell::kHelpSystemDesignInput);
  SetHelpTopic(txtboxMainInputDescription, 3);
  for (int i = 0; i <= 7; ++i) {
    const int topic = i <= 5 ? 4 + i : (i == 6 ? 45 : 41);
    SetHelpTopic(txtInput[static_cast<std::size_t>(i)], topic);
    SetHelpTopic(txtInputA[static_cast<std::size_t>(i)], topic);
  }
  for (int i = 0; i <= 2; ++i) SetHelpTopic(txtCost[static_cast<std::size_t>(i)], 10 + i);
  for (QRadioButton* b : OptionCondenserType) SetHelpTopic(b, 13);
  for (QRadioButton* b : OptionStages) SetHelpTopic(b, 14);
  SetHelpTopic(chkboxPreCondenser, 15);
  SetHelpTopic(chkboxLRVP, 16);
  for (QRadioButton* b : OptionUnits) SetHelpTopic(b, 44);
  for (int r = 0; r <= 9; ++r) {
    const auto k = static_cast<std::size_t>(r);
    for (QWidget* w : {txtCID[k], txtCpph[k], txtCpphA[k]}) SetHelpTopic(w, 17);
    for (QWidget* w : {txtNCpph[k], txtNCpphA[k], txtNCMW[k]}) SetHelpTopic(w, 18);
  }
  SetHelpTopic(txtSearch, 17);
  SetHelpTopic(txtboxCondensibleInputDescription, 17);
  SetHelpTopic(txtboxNCInputDescription, 18);
  for (QWidget* w : txtHeadingInput) SetHelpTopic(w, 19);
  for (int i = 0; i <= 3; ++i) {
    SetHelpTopic(txtDesign[static_cast<std::size_t>(i)], 19);
    SetHelpTopic(txtDesignA[static_cast<std::size_t>(i)], 19);
  }
  for (QComboBox* list :
       {cmboCNDCode, cmboJetCode, cmboLRVPMaterial, cmboNozzlePlateMaterial,
        cmboProcessSideMaterial, cmboSteamChestMaterial, cmboSteamNozzleMaterial,
        cmboSuctionChamberMaterial, cmboTubeMaterial, cmboTubeSheetMaterial, cmboWaterSideMaterial})
    SetHelpTopic(list, 19);
  SetHelpTopic(txtboxMaterialInputDescription, 19);
  // No topic of their own.
  for (QWidget* w :
       {static_cast<QWidget*>(cmboInletHead), static_cast<QWidget*>(cmboReturnHead),
        static_cast<QWidget*>(OptionCycles[0]), static_cast<QWidget*>(OptionCycles[1]),
        static_cast<QWidget*>(OptionOptimize[0]), static_cast<QWidget*>(OptionOptimize[1])})
    SetHelpTopic(w, 0);
}

// ---------------------------------------------------------------------------
// Creation, activation, closing

void frmJetInput::FormLoad() {
  doc_.JetFileChanged = 0;
  shell::SetBusyPointer(true);

  // The thirteen lists and their items.
  form_.FillLists(jetui::JetFileLists());
  if (!lists_connected_) {
    lists_connected_ = true;
    form_.ConnectLists(jetui::JetFileLists(),
                       std::function<JetInputRecord&()>([this]() -> JetInputRecord& { return doc_.JetInput; }),
                       [this] { MarkChanged(); });
    ConnectOptions();
    // A box changes the case when the user changes its text (typing, Delete,
    // paste); keys that change no text (access keys, menu keys, moves
    // between fields, a key on the page tabs) do not.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
      const BoxId* id = form_.Find(box);
      if (id && KindOf(*id) != Box::Search) connect(box, &QLineEdit::textEdited, this, [this] { MarkChanged(); });
    }
  }

  ResetJetInput(doc_);
  ShowRecord();

  FillPsatGrid(*Grid1);
  FillUDVGrid(*GridUDV);
  shell::SetBusyPointer(false);
}

void frmJetInput::ConnectOptions() {
  auto group = [this](auto& buttons, Int16 JetInputRecord::*member, auto reaction) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      connect(buttons[i], &QRadioButton::toggled, this, [this, i, member, reaction](bool on) {
        if (form_.updating || !on) return;
        doc_.JetInput.*member = static_cast<Int16>(i);
        reaction();
      });
    }
  };
  group(OptionUnits, &JetInputRecord::OptionUnits, [this] { OptionUnits_Click(); });
  group(OptionCondenserType, &JetInputRecord::OptionCondenserType, [this] { MarkChanged(); });
  group(OptionStages, &JetInputRecord::OptionStages, [this] { MarkChanged(); });
  group(OptionCycles, &JetInputRecord::OptionCycles, [this] { MarkChanged(); });
  group(OptionOptimize, &JetInputRecord::OptionOptimize, [this] {
    SetHelp(txtboxMainInputDescription, jetui::kOptimizeHelp);
    MarkChanged();
  });
  // A click on the selected button selects nothing new but still shows
  // the paragraph.
  for (QRadioButton* b : OptionOptimize)
    connect(b, &QRadioButton::clicked, this,
            [this] { SetHelp(txtboxMainInputDescription, jetui::kOptimizeHelp); });

  connect(chkboxLRVP, &QCheckBox::toggled, this, [this](bool on) {
    if (form_.updating) return;
    doc_.JetInput.chkboxLRVP = on ? 1 : 0;
    SetHelp(txtboxMainInputDescription, jetui::kLRVPHelp);
    MarkChanged();
  });
  connect(chkboxPreCondenser, &QCheckBox::toggled, this, [this](bool on) {
    if (form_.updating) return;
    doc_.JetInput.chkboxPreCondenser = on ? 1 : 0;
    SetHelp(txtboxMainInputDescription, jetui::kPreCondenserHelp);
    MarkChanged();
  });
}

void frmJetInput::ResetControlStates() {
  setWindowTitle(kCaption);
  // Load and design columns are both open until their page is first shown;
  // the main input columns follow the units option at once.
  for (int r = 0; r <= 9; ++r) {
    const auto k = static_cast<std::size_t>(r);
    for (QLineEdit* b : {txtCpph[k], txtCpphA[k], txtNCpph[k], txtNCpphA[k]}) b->setEnabled(true);
  }
  for (int i = 0; i <= 3; ++i) {
    txtDesign[static_cast<std::size_t>(i)]->setEnabled(true);
    txtDesignA[static_cast<std::size_t>(i)]->setEnabled(true);
  }
  ApplyUnitsToMainInputs();
  form_.WhitenBoxes();
  for (QPlainTextEdit* help : {txtboxMainInputDescription, txtboxCondensibleInputDescription,
                               txtboxNCInputDescription, txtboxMaterialInputDescription})
    help->clear();
  for (QWidget* w : {static_cast<QWidget*>(FrameCondensers), static_cast<QWidget*>(FrameTubeSide),
                     static_cast<QWidget*>(FrameLRVP), static_cast<QWidget*>(cmboTubeMaterial),
                     static_cast<QWidget*>(cmboTubeSheetMaterial),
                     static_cast<QWidget*>(lblCondenserMaterial[0]),
                     static_cast<QWidget*>(lblCondenserMaterial[1])})
    w->setVisible(true);
  lblCondenserMaterial[2]->setText("Process Side (Shell) Material");
  lblCondenserMaterial[3]->setText("Water Side Material");
  form_.updating = true;
  txtSearch->clear();
  form_.updating = false;
  lblSrchMessage->clear();
  Grid1->SetTopRow(1);
  Grid1->clearSelection();
  SStabInput->blockSignals(true);
  SStabInput->setCurrentIndex(0);
  SStabInput->blockSignals(false);
}

void frmJetInput::FormActivate() {
  if (needs_creation_) {
    // Closed by its close box: this opening is a new window with a new case.
    needs_creation_ = false;
    FormLoad();
    ResetControlStates();
  }
  KWindow::FormActivate();
  if (activation_hook_) activation_hook_();
  // The user-defined vapors may have been edited while the window was
  // hidden: show the ones that exist now, and the frame only when there
  // are any.
  FillUDVGrid(*GridUDV);
  frameUDV->setVisible(properties::UDVCount >= 1);
  // Back from the results (or opened anew), the keys go to a box at once.
  FocusDescribedBox();
}

void frmJetInput::FocusDescribedBox() {
  const QWidget* page = SStabInput->currentWidget();
  if (!page) return;
  auto usable = [this, page](const QWidget* w) {
    return w && qobject_cast<const QLineEdit*>(w) && page->isAncestorOf(w) && w->isEnabled() &&
           w->isVisibleTo(this);
  };
  if (usable(focusWidget())) return;
  if (usable(described_box_))
    described_box_->setFocus(Qt::OtherFocusReason);
  else
    SStabInput_GotFocus();
}

void frmJetInput::FormCloseRequest() {
  if (!CheckToStoreJetFile(doc_, JetWindow::Input, dialog_, platform::Sink())) return;
  shell::ReturnToMainWindow(this);
  needs_creation_ = true;
}

// ---------------------------------------------------------------------------
// The record in the controls

std::string* frmJetInput::Field(BoxId id) {
  jetui::JetInputRecord& r = doc_.JetInput;
  switch (KindOf(id)) {
    case Box::Input: return &r.txtInput(id.index);
    case Box::InputA: return &r.txtInputA(id.index);
    case Box::Cost: return &r.txtCost(id.index);
    case Box::CID: return &r.txtCID(id.index);
    case Box::Cpph: return &r.txtCpph(id.index);
    case Box::CpphA: return &r.txtCpphA(id.index);
    case Box::NCpph: return &r.txtNCpph(id.index);
    case Box::NCpphA: return &r.txtNCpphA(id.index);
    case Box::NCMW: return &r.txtNCMW(id.index);
    case Box::Design: return &r.txtDesign(id.index);
    case Box::DesignA: return &r.txtDesignA(id.index);
    case Box::Heading: return &r.txtHeadingInput(id.index);
    case Box::Search: break;
  }
  return nullptr;
}

void frmJetInput::ShowRecord() {
  // A record loaded anew shows every box in its plain state: no red mark of
  // an earlier case, and green only for the box that has the focus; no
  // refusal stands against it.
  refusal_.clear();
  refused_texts_ = {};
  form_.ShowFields([this](BoxId id) {
    const std::string* field = Field(id);
    return field ? *field : std::string();
  });
  ShowTextStarts();
  const bool was = form_.updating;
  form_.updating = true;
  const JetInputRecord& r = doc_.JetInput;
  SetOptionGroup(OptionUnits, r.OptionUnits);
  SetOptionGroup(OptionCondenserType, r.OptionCondenserType);
  SetOptionGroup(OptionStages, r.OptionStages);
  SetOptionGroup(OptionCycles, r.OptionCycles);
  SetOptionGroup(OptionOptimize, r.OptionOptimize);
  chkboxLRVP->setChecked(r.chkboxLRVP == 1);
  chkboxPreCondenser->setChecked(r.chkboxPreCondenser == 1);
  form_.ShowLists(jetui::JetFileLists(), r);
  form_.updating = was;
  ApplyUnitsToMainInputs();
}

void frmJetInput::ShowTextStarts() {
  // A text set into a box leaves the cursor at its end, and a text longer
  // than its box (a long description) would show only its end. The box
  // that has the focus keeps its whole text selected, the cursor at its
  // start.
  for (QLineEdit* box : findChildren<QLineEdit*>()) {
    const BoxId* id = form_.Find(box);
    if (!id || KindOf(*id) == Box::Search) continue;
    const auto length = static_cast<int>(box->text().size());
    if (!box->hasFocus()) {
      box->setCursorPosition(0);
    } else if (box->selectedText() == box->text()) {
      box->setSelection(length, -length);
    }
  }
}

void frmJetInput::ShowCaption() {
  ShowDocumentCaption(doc_.JetWindowCaption, windowTitle());
}

void frmJetInput::ShowTwin(Box kind, int index) {
  switch (kind) {
    case Box::Input:
    case Box::InputA:
      form_.SetBoxText(txtInput[static_cast<std::size_t>(index)], doc_.JetInput.txtInput(index));
      form_.SetBoxText(txtInputA[static_cast<std::size_t>(index)], doc_.JetInput.txtInputA(index));
      break;
    case Box::Cpph:
    case Box::CpphA:
      form_.SetBoxText(txtCpph[static_cast<std::size_t>(index)], doc_.JetInput.txtCpph(index));
      form_.SetBoxText(txtCpphA[static_cast<std::size_t>(index)], doc_.JetInput.txtCpphA(index));
      break;
    case Box::NCpph:
    case Box::NCpphA:
      form_.SetBoxText(txtNCpph[static_cast<std::size_t>(index)], doc_.JetInput.txtNCpph(index));
      form_.SetBoxText(txtNCpphA[static_cast<std::size_t>(index)], doc_.JetInput.txtNCpphA(index));
      break;
    case Box::Design:
    case Box::DesignA:
      form_.SetBoxText(txtDesign[static_cast<std::size_t>(index)], doc_.JetInput.txtDesign(index));
      form_.SetBoxText(txtDesignA[static_cast<std::size_t>(index)], doc_.JetInput.txtDesignA(index));
      break;
    default: break;
  }
}

void frmJetInput::BoxChanged(BoxId id, const QString& text) {
  std::string* field = Field(id);
  if (!field) return;
  *field = text.toStdString();
  if (KindOf(id) == Box::Input || KindOf(id) == Box::InputA)
    refused_texts_[static_cast<std::size_t>(id.index)].reset();
  // The twin follows while the user types.
  switch (KindOf(id)) {
    case Box::Input:
    case Box::InputA: MoveTxtInput(doc_.JetInput, id.index); break;
    case Box::Cpph:
    case Box::CpphA: MOVEtxtCpph(doc_.JetInput, id.index); break;
    case Box::NCpph:
    case Box::NCpphA: MOVEtxtNCpph(doc_.JetInput, id.index); break;
    default: return;
  }
  ShowTwin(KindOf(id), id.index);
}

// ---------------------------------------------------------------------------
// Focus, help paragraphs and the checks on leaving a box

void frmJetInput::txtInputMessages(int Index) {
  SetHelp(txtboxMainInputDescription, jetui::InputHelpText(Index));
}
void frmJetInput::txtSearchMessages() { SetHelp(txtboxCondensibleInputDescription, jetui::kSearchHelp); }
void frmJetInput::txtCIDMessages() { SetHelp(txtboxCondensibleInputDescription, jetui::kCIDHelp); }
void frmJetInput::txtCpphMessages() { SetHelp(txtboxCondensibleInputDescription, jetui::kCpphHelp); }
void frmJetInput::txtNCMWMessages() { SetHelp(txtboxNCInputDescription, jetui::kNCMWHelp); }
void frmJetInput::txtNCpphMessages() { SetHelp(txtboxNCInputDescription, jetui::kNCpphHelp); }
void frmJetInput::txtDesignMessages() { SetHelp(txtboxMaterialInputDescription, jetui::kDesignHelp); }

void frmJetInput::BoxGotFocus(QLineEdit* box, BoxId id) {
  described_box_ = box;
  switch (KindOf(id)) {
    case Box::Input:
    case Box::InputA: txtInputMessages(id.index); break;
    case Box::Cost: SetHelp(txtboxMainInputDescription, jetui::CostHelpText(id.index)); break;
    case Box::CID: txtCIDMessages(); break;
    case Box::Cpph:
    case Box::CpphA: txtCpphMessages(); break;
    case Box::NCMW: txtNCMWMessages(); break;
    case Box::NCpph:
    case Box::NCpphA: txtNCpphMessages(); break;
    case Box::Design:
    case Box::DesignA: txtDesignMessages(); break;
    case Box::Heading: SetHelp(txtboxMaterialInputDescription, jetui::kHeadingHelp); break;
    case Box::Search: txtSearchMessages(); break;
  }
}

// A load or molecular weight outside the range the design takes: the box
// turns red with a beep, as a rejected main input does; the full check
// refuses the case.
void frmJetInput::MarkLoadBox(QLineEdit* box, LoadField field, int row) {
  if (ChkLoadBox(doc_.JetInput, field, row) == 1) {
    shell::TwinUnitForm::Refuse(box);
  }
}

void frmJetInput::BoxLostFocus(QLineEdit* box, BoxId id) {
  const std::string text = box->text().toStdString();
  const int i = id.index;
  auto numeric = [&text] { return shell::TwinUnitForm::IsNumber(text); };
  const Box kind = KindOf(id);
  switch (kind) {
    case Box::Input:
    case Box::InputA: {
      if (platform::Trim(text).empty()) {
        shell::SetBackColour(box, kLeftColour);
        return;
      }
      if (!numeric()) {
        shell::TwinUnitForm::Refuse(box);
      } else if (kind == Box::Input) {
        if (ChkTxtInput(doc_.JetInput, i, 1, platform::Sink()) == 1) {
          shell::TwinUnitForm::Refuse(box);
        } else {
          shell::SetBackColour(box, kLeftColour);
          MoveTxtInput(doc_.JetInput, i);
          ShowTwin(kind, i);
        }
      } else {
        shell::SetBackColour(box, kLeftColour);
        MoveTxtInput(doc_.JetInput, i);
        ShowTwin(kind, i);
        // Left as the refused Design System found it: what that refusal
        // said is not said again.
        const bool as_refused = refused_texts_[static_cast<std::size_t>(i)] == text;
        NotShownAgain sink(platform::Sink(), refusal_);
        if (ChkTxtInput(doc_.JetInput, i, 0, as_refused ? sink : platform::Sink()) == 1) {
          shell::TwinUnitForm::Refuse(box);
        }
      }
      SetHelp(txtboxMainInputDescription, " ");
      return;
    }
    case Box::Cost:
      if (!numeric()) {
        form_.FocusBack(box);
      } else if (jetui::CostProblem(text, i)) {
        // A price the design would refuse: marked, the full check names it.
        shell::TwinUnitForm::Refuse(box);
      } else {
        shell::SetBackColour(box, kLeftColour);
      }
      return;
    case Box::NCMW:
      if (!numeric()) {
        form_.FocusBack(box);
      } else {
        shell::SetBackColour(box, kLeftColour);
        if (kind == Box::NCMW) MarkLoadBox(box, LoadField::GasMW, i);
      }
      return;
    case Box::CID:
      if (!txtCID_LostFocus(doc_.JetInput, i, platform::Sink())) {
        form_.FocusBack(box);
      } else {
        shell::SetBackColour(box, kLeftColour);
      }
      return;
    case Box::Cpph:
    case Box::CpphA:
    case Box::NCpph:
    case Box::NCpphA:
      if (!numeric()) {
        form_.FocusBack(box);
        return;
      }
      shell::SetBackColour(box, kLeftColour);
      if (kind == Box::Cpph || kind == Box::CpphA)
        MOVEtxtCpph(doc_.JetInput, i);
      else
        MOVEtxtNCpph(doc_.JetInput, i);
      ShowTwin(kind, i);
      MarkLoadBox(box, kind == Box::Cpph || kind == Box::CpphA ? LoadField::Condensible
                                                                       : LoadField::Gas,
                  i);
      return;
    case Box::Design:
    case Box::DesignA: {
      // A value outside the range the pages print takes the focus back with
      // its range line, as one that is not a number does without a word.
      if (!jetui::DesignBoxLostFocus(doc_.JetInput, i, kind == Box::DesignA, platform::Sink())) {
        form_.FocusBack(box);
        return;
      }
      shell::SetBackColour(box, kLeftColour);
      ShowTwin(kind, i);
      return;
    }
    case Box::Heading: shell::SetBackColour(box, kLeftColour); return;
    case Box::Search: return;
  }
}

bool frmJetInput::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (const BoxId* id = form_.Find(watched)) {
    if (type == QEvent::MouseButtonDblClick) {
      if (KindOf(*id) == Box::CID) txtCID_DblClick(id->index);
    } else {
      form_.FilterFocus(watched, event);
    }
  } else if (type == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
      auto in = [watched](const auto& group) {
        for (QObject* b : group)
          if (b == watched) return true;
        return false;
      };
      if (in(OptionCondenserType)) {
        SetHelp(txtboxMainInputDescription, jetui::kCondenserTypeHelp);
      } else if (in(OptionStages)) {
        SetHelp(txtboxMainInputDescription, jetui::kStagesHelp);
      } else if (in(OptionUnits)) {
        SetHelp(txtboxMainInputDescription, jetui::kUnitsHelp);
      } else if (watched == SStabInput->tabBar() && reason != Qt::MouseFocusReason) {
        // The focus landed on the tab strip from the keyboard; a click
        // on a tab prepares its page through the page change.
        SStabInput_GotFocus();
      }
    }
  }
  return KWindow::eventFilter(watched, event);
}

void frmJetInput::MarkChanged() { doc_.JetFileChanged = 1; }

// ---------------------------------------------------------------------------
// Units and pages

void frmJetInput::ApplyUnitsToMainInputs() {
  const bool standard = doc_.JetInput.OptionUnits != 1;
  std::array<QLineEdit*, 8> on{}, off{};
  for (std::size_t i = 0; i < 8; ++i) {
    on[i] = standard ? txtInput[i] : txtInputA[i];
    off[i] = standard ? txtInputA[i] : txtInput[i];
  }
  form_.SwitchColumns(on, off);
  lblInput[7]->setText(Q(jetui::CostCaption(0, doc_.JetInput.OptionUnits)));
  lblInput[8]->setText(Q(jetui::CostCaption(1, doc_.JetInput.OptionUnits)));
  lblInput[9]->setText(Q(jetui::CostCaption(2, doc_.JetInput.OptionUnits)));
}

void frmJetInput::OptionUnits_Click() {
  ApplyUnitsToMainInputs();
  MarkChanged();
}

void frmJetInput::EnableColumn(std::span<QLineEdit* const> standard,
                               std::span<QLineEdit* const> metric) {
  const bool is_standard = doc_.JetInput.OptionUnits != 1;
  form_.SwitchColumns(is_standard ? standard : metric, is_standard ? metric : standard);
}

void frmJetInput::FocusNamedBox(const std::optional<jetui::InputBox>& named,
                                const std::string& Refusal) {
  const bool metric = doc_.JetInput.OptionUnits == 1;
  refusal_ = Refusal;
  for (int i = 0; i <= 7; ++i) {
    std::optional<std::string>& kept = refused_texts_[static_cast<std::size_t>(i)];
    kept.reset();
    if (!Refusal.empty()) kept = metric ? doc_.JetInput.txtInputA(i) : doc_.JetInput.txtInput(i);
  }
  int page = SStabInput->currentIndex();
  QLineEdit* box = nullptr;
  if (named) {
    const auto i = static_cast<std::size_t>(named->index);
    switch (named->kind) {
      case jetui::InputBoxKind::Main:
        if (i < txtInput.size()) box = metric ? txtInputA[i] : txtInput[i];
        page = 0;
        break;
      case jetui::InputBoxKind::Cost:
        if (i < txtCost.size()) box = txtCost[i];
        page = 0;
        break;
      case jetui::InputBoxKind::CID:
        if (i < txtCID.size()) box = txtCID[i];
        page = 1;
        break;
      case jetui::InputBoxKind::Cpph:
        if (i < txtCpph.size()) box = metric ? txtCpphA[i] : txtCpph[i];
        page = 1;
        break;
      case jetui::InputBoxKind::NCpph:
        if (i < txtNCpph.size()) box = metric ? txtNCpphA[i] : txtNCpph[i];
        page = 2;
        break;
      case jetui::InputBoxKind::NCMW:
        if (i < txtNCMW.size()) box = txtNCMW[i];
        page = 2;
        break;
      case jetui::InputBoxKind::Design:
        if (i < txtDesign.size()) box = metric ? txtDesignA[i] : txtDesign[i];
        page = 3;
        break;
    }
  }
  // The window moves the focus itself: the box the page starts in is not
  // left by the user, so it runs no leave check.
  form_.Quietly([&] {
    ShowPage(page);
    if (box && box->isEnabled()) box->setFocus(Qt::OtherFocusReason);
  });
}

void frmJetInput::SStabInput_GotFocus() {
  const bool standard = doc_.JetInput.OptionUnits != 1;
  switch (SStabInput->currentIndex()) {
    case 0: (standard ? txtInput[0] : txtInputA[0])->setFocus(Qt::OtherFocusReason); break;
    case 1:
      EnableColumn(txtCpph, txtCpphA);
      (standard ? txtCpph[0] : txtCpphA[0])->setFocus(Qt::OtherFocusReason);
      Grid1->SetCurrentCell(0, 0);
      Grid1->SetTopRow(1);
      Grid1->SetSelection(1, 0, 1, 2);
      break;
    case 2:
      EnableColumn(txtNCpph, txtNCpphA);
      (standard ? txtNCpph[0] : txtNCpphA[0])->setFocus(Qt::OtherFocusReason);
      break;
    case 3: {
      txtHeadingInput[0]->setFocus(Qt::OtherFocusReason);
      EnableColumn(txtDesign, txtDesignA);
      switch (jetui::CondenserChoiceOf(doc_.JetInput.OptionCondenserType).CondenserType) {
        case 0: FrameCondensers->setVisible(false); break;
        case 1:
          FrameCondensers->setVisible(true);
          FrameTubeSide->setVisible(true);
          for (QWidget* w : {static_cast<QWidget*>(lblCondenserMaterial[0]),
                             static_cast<QWidget*>(lblCondenserMaterial[1]),
                             static_cast<QWidget*>(cmboTubeMaterial),
                             static_cast<QWidget*>(cmboTubeSheetMaterial)})
            w->setVisible(true);
          lblCondenserMaterial[2]->setText("Process Side (Shell) Material");
          lblCondenserMaterial[3]->setText("Water Side Material");
          break;
        case 2:
          FrameCondensers->setVisible(true);
          FrameTubeSide->setVisible(false);
          for (QWidget* w : {static_cast<QWidget*>(lblCondenserMaterial[0]),
                             static_cast<QWidget*>(lblCondenserMaterial[1]),
                             static_cast<QWidget*>(cmboTubeMaterial),
                             static_cast<QWidget*>(cmboTubeSheetMaterial)})
            w->setVisible(false);
          lblCondenserMaterial[2]->setText("Shell Material");
          lblCondenserMaterial[3]->setText("Spray Nozzle Material");
          break;
        default: break;
      }
      FrameLRVP->setVisible(doc_.JetInput.chkboxLRVP == 1);
      break;
    }
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Vapor look-ups

void frmJetInput::CopyIDToFirstEmptyBox(CellGrid* grid) {
  const std::string id = CurrentRowID(*grid);
  for (int r = 0; r <= 9; ++r) {
    if (!doc_.JetInput.txtCID(r).empty()) continue;
    // A copy, not an edit: no check and no changed flag.
    doc_.JetInput.txtCID(r) = id;
    form_.SetBoxText(txtCID[static_cast<std::size_t>(r)], id);
    return;
  }
}

void frmJetInput::Grid1_DblClick() { CopyIDToFirstEmptyBox(Grid1); }
void frmJetInput::GridUDV_DblClick() { CopyIDToFirstEmptyBox(GridUDV); }

void frmJetInput::ShowVaporRow(CellGrid* grid, int row, int last_col) {
  grid->SetCurrentCell(row, 0);
  grid->SetSelection(row, 0, row, last_col);
  // The vapor as the second row in view, the row above it first.
  grid->SetTopRow(std::max(row - 1, 1));
}

void frmJetInput::txtCID_DblClick(int Index) {
  if (Index < 0 || Index > 9) return;
  const int n = platform::ToInt32(platform::LeadingNumber(doc_.JetInput.txtCID(Index)));
  if (n > 0) {
    if (n <= properties::PsatCount) ShowVaporRow(Grid1, n, 2);
  } else if (n < 0) {
    // The grid lists the vapors in the order they are kept.
    const int row = properties::UDVRowOfID(n);
    if (row >= 1 && row < GridUDV->Rows()) ShowVaporRow(GridUDV, row, 2);
  }
}

void frmJetInput::Image1_Click() { Search(false); }
void frmJetInput::Image2_Click() { Search(true); }

void frmJetInput::Search(bool forward) {
  // The found row becomes the grid's first visible row.
  shell::SearchVaporGrid(*Grid1, forward ? *Image2 : *Image1, *lblSrchMessage, txtSearch->text(),
                         {.last_row = properties::PsatCount}, forward, searching_);
}

// ---------------------------------------------------------------------------
// Commands

void frmJetInput::mnuExit_Click() {
  // The save question may stop the way out (Cancel, or a save that did not
  // happen): the window stays with the case as it is.
  if (!CheckToStoreJetFile(doc_, JetWindow::Input, dialog_, platform::Sink())) {
    ShowCaption();
    return;
  }
  ResetJetInput(doc_);
  ShowRecord();
  ShowCaption();
  shell::ReturnToMainWindow(this);
}


void frmJetInput::mnuDesignSystem_Click() {
  if (design_system_) design_system_();
}

void frmJetInput::SetDesignSystemHandler(std::function<void()> handler) {
  design_system_ = std::move(handler);
  mnuDesignSystem->setEnabled(static_cast<bool>(design_system_));
}

// ---------------------------------------------------------------------------

JetFileDialog NativeJetFileDialog(QWidget* parent) {
  return shell::NativeFileDialog<jetui::JetFileDialogRequest>(parent);
}

frmJetInput* JetInputWindow() {
  shell::MainForm* main = shell::MainForm::Instance();
  return main ? qobject_cast<frmJetInput*>(main->ButtonWindow(0)) : nullptr;
}

}  // namespace jetwin
