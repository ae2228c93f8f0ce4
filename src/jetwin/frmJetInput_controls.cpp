// Building the design input window: its menus, its four pages with their
// controls, frames and tab order, and the help topics of the controls. The
// window's behaviour is in frmJetInput.cpp.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "jetui/jet_help_texts.h"
#include "jetui/jet_input.h"
#include "jetwin/frmJetInput.h"
#include "platform/message_sink.h"
#include "shell/HelpWindow.h"
#include "shell/case_file_menu.h"
#include "shell/cell_grid.h"
#include "shell/cp1252_guard.h"
#include "shell/help_topics.h"
#include "shell/input_form.h"
#include "shell/vapor_search.h"

namespace jetwin {

using jetui::JetWindow;

namespace {

using shell::Caption;
using shell::Q;
using shell::SetHelp;

// Every help box of this window is made with the same third argument, true, so the pages call this
// instead of repeating it.
QPlainTextEdit* MakeHelpBox(const char* name, QWidget* parent) { return shell::MakeHelpBox(name, parent, true); }

// The object name is optional. Callers that build a name from an index pass none and set it
// afterwards, as the unit labels and cost captions do.
QLabel* MakeLabel(const QString& text, QWidget* parent, const char* name = nullptr) {
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(name);
  return l;
}

}  // namespace

// The order matters. The menus and pages must exist before the layout takes menuBar and
// SStabInput. Help topics read the control pointers that the page builders fill in. FormLoad and
// ResetControlStates need every control built.
frmJetInput::frmJetInput(JetDocument& doc) : InputFormWindow(Placement::kShared), doc_(doc) {
  setObjectName("frmJetInput");
  setWindowTitle(kCaption);
  shell::SetFormFont(this);

  // The menus are built first because the layout below places menuBar, and BuildMenus disables
  // mnuDesignSystem until a handler is set.
  BuildMenus();
  // The pages are built in this order, which gives page numbers 0 to 3 as the header's page
  // sections use them. Each lambda fills the member pointers of its page.
  MakePages({{"Main Input", [this] { return BuildMainPage(); }},
              {"Condensible Loads", [this] { return BuildCondensiblePage(); }},
              {"Non-condensible Loads", [this] { return BuildNonCondensiblePage(); }},
              {"Material / Design Data", [this] { return BuildMaterialPage(); }}});

  // The menu bar goes in through setMenuBar, so it sits above the tab widget rather than being one
  // of the layout's items.
  auto* root = new QVBoxLayout(this);
  root->setMenuBar(menuBar);
  root->setContentsMargins(6, 4, 6, 6);
  root->addWidget(SStabInput);

  // Runs after MakePages because it reads the box, list and button pointers, which are null until
  // the pages are built.
  SetHelpTopics();
  // The File command lambdas below capture this and read dialog_ at each call. A dialog later set
  // through SetFileDialog, as tests do, therefore takes effect without rebuilding case_file_.
  dialog_ = NativeJetFileDialog(this);
  // Each File command passes the document, the Input window tag, the current dialog and the
  // platform message sink to its jetui function. After any command, `after` shows the record and
  // caption again whatever its bool says. start_new is given the first main input box.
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

  // The tab change signal is connected only after creation. Any page change made while the lists,
  // new case and grids are set up therefore does not run SStabInput_GotFocus on a half-prepared
  // window.
  FormLoad();
  ResetControlStates();
  // Every change of page prepares the page now in view: its enabled columns, focus and, on the
  // material page, its frames.
  connect(SStabInput, &QTabWidget::currentChanged, this, [this] { SStabInput_GotFocus(); });
  // Sized once all four pages are laid out, so the size hint covers the largest page.
  resize(sizeHint());
}

frmJetInput::~frmJetInput() = default;

// Builds the menu bar, the shared case File menu, and the Design and Help items, in that order.
void frmJetInput::BuildMenus() {
  MakeMenuBar();
  shell::BuildCaseFileMenu(this);
  AddDesignAndHelpItems("Design &System");
  // No results window to go to yet.
  mnuDesignSystem->setEnabled(false);
}

// The kind's enum value indexes kNames, so kNames must keep the exact order of Box's thirteen
// enumerators. For example, MakeBox(Box::CpphA, 4, p) gives id {5, 4}, the name "txtCpphA_4", and
// a number box. The single search box keeps its bare name. Only the heading and search boxes are
// not number boxes, and only the search box is plain.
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
  // Rows 0 to 7, caption and both columns each. Row 7's caption is renamed and kept in
  // lblFoulingFactor rather than lblInput[7], because lblInput[7..9] hold the cost captions.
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
    // Each row has its own standard and metric unit label, taken from the jetui arrays at the same
    // index.
    lblUnitsBase[k] = MakeLabel(Q(jetui::lblUnitsBase[k]), data);
    lblUnitsBase[k]->setObjectName(QString("lblUnitsBase_%1").arg(i));
    lblUnitsAlt[k] = MakeLabel(Q(jetui::lblUnitsAlt[k]), data);
    lblUnitsAlt[k]->setObjectName(QString("lblUnitsAlt_%1").arg(i));
    // The caption's buddy is the standard box, so its mnemonic moves the focus to the standard
    // column.
    caption->setBuddy(txtInput[k]);
    // Grid columns are: 0 caption, 1 standard box, 2 its unit, 3 metric box, 4 its unit. Row 0
    // holds the two column headings spanning 1–2 and 3–4, so main row i lands in grid row i + 1.
    dg->addWidget(caption, i + 1, 0);
    dg->addWidget(txtInput[k], i + 1, 1);
    dg->addWidget(lblUnitsBase[k], i + 1, 2);
    dg->addWidget(txtInputA[k], i + 1, 3);
    dg->addWidget(lblUnitsAlt[k], i + 1, 4);
  }
  // Column 5 is empty and takes the spare width, keeping the boxes and units packed to the left.
  dg->setColumnStretch(5, 1);

  auto* costs = new QGroupBox("Utility Costs", Frame1);
  costs->setObjectName("frameUtilityCosts");
  auto* cg = new QGridLayout(costs);
  cg->setContentsMargins(6, 4, 6, 6);
  cg->setVerticalSpacing(3);
  for (int i = 0; i <= 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    txtCost[k] = MakeBox(Box::Cost, i, costs);
    // Cost i's caption is stored after the seven main input captions: cost 0 goes to lblInput[7]
    // and cost 2 to lblInput[9].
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
  // Radio buttons are named by index, for example "OptionStages_4" for the fifth stage choice.
  auto radio = [&](QGroupBox* f, std::string_view text, const char* name, int index) {
    auto* b = new QRadioButton(Caption(text), f);
    b->setObjectName(QString("%1_%2").arg(name).arg(index));
    f->layout()->addWidget(b);
    return b;
  };

  // Each option group's buttons share their frame as parent, so Qt's auto-exclusive radio buttons
  // make each group choose exactly one, independently of the other groups.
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
    // The two cycle buttons get their own inner widget as parent. They are exclusive between
    // themselves only, and sit in one row under the pump check box.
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

// Grid row 0 holds the three captions and load row r goes in grid row r + 1. Rows 1 to 10 hold the
// boxes and row 11 stretches to keep them at the top. Every box is written into the caller's array
// through column.boxes, with its row as its index.
QGroupBox* frmJetInput::BuildLoadFrame(const char* title, const char* name, QWidget* page,
                                       const std::array<LoadColumn, 3>& columns) {
  auto* frame = new QGroupBox(title, page);
  frame->setObjectName(name);
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(6, 4, 6, 6);
  grid->setVerticalSpacing(3);
  for (int c = 0; c < 3; ++c) {
    const LoadColumn& column = columns[static_cast<std::size_t>(c)];
    grid->addWidget(MakeLabel(column.caption, frame, column.label), 0, c);
  }
  QWidget* previous = nullptr;
  // Tab order goes across a row before going down: for three columns the order is (0,0), (0,1),
  // (0,2), (1,0), and so on. The last box in the chain is row 9 of the third column.
  for (int r = 0; r <= 9; ++r) {
    for (int c = 0; c < 3; ++c) {
      const LoadColumn& column = columns[static_cast<std::size_t>(c)];
      QLineEdit* box = (*column.boxes)[static_cast<std::size_t>(r)] = MakeBox(column.kind, r, frame);
      grid->addWidget(box, r + 1, c);
      if (previous) QWidget::setTabOrder(previous, box);
      previous = box;
    }
  }
  grid->setRowStretch(11, 1);
  return frame;
}

QWidget* frmJetInput::BuildCondensiblePage() {
  auto* page = new QWidget;
  page->setObjectName("pageCondensibleLoads");

  Frame14 = BuildLoadFrame("Condensible Loads", "Frame14", page,
                           {{{"Vapor ID #", "lblCondensibleID", Box::CID, &txtCID},
                             {"lbs/hr", "lblCondensibleLb", Box::Cpph, &txtCpph},
                             {"kg/hr", "lblCondensibleKg", Box::CpphA, &txtCpphA}}});
  // Water is always the first condensible.
  txtCID[0]->setEnabled(false);

  framePropertyData = new QGroupBox("Kestrova Built-In Vapor Property Data Base", page);
  framePropertyData->setObjectName("framePropertyData");
  Grid1 = new CellGrid(4, framePropertyData);
  Grid1->SetWholeRows(true);
  Grid1->setObjectName("Grid1");
  // Made through MakeBox so the search string has a BoxId (Search, 0) and passes through the same
  // change and focus handling as the load boxes.
  txtSearch = MakeBox(Box::Search, 0, framePropertyData);
  // The search controls own the arrow buttons and message label. The window keeps them under the
  // names Image1, Image2 and lblSrchMessage, so the rest of the window reaches them through these
  // fields.
  search_ = new shell::VaporSearchControls(framePropertyData, txtSearch);
  Image1 = search_->back;
  Image2 = search_->forward;
  lblSrchMessage = search_->message;
  auto* note =
      MakeLabel("* indicates estimated vapor properties", framePropertyData, "lblEstimatedNote");

  // Captions sit over the two arrows and the string, with the string box between the arrows.
  // Column 1 stretches so the box takes the spare width.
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
  // The property grid has stretch 1 and grows with the frame, while the search row and the note
  // line below it keep their height.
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

  // After the loads the search string, its arrows as they stand (left to
  // right), then the grids.
  QWidget::setTabOrder(txtCpphA[9], txtSearch);
  QWidget::setTabOrder(txtSearch, Image1);
  QWidget::setTabOrder(Image1, Image2);
  QWidget::setTabOrder(Image2, Grid1);
  QWidget::setTabOrder(Grid1, GridUDV);

  // The grids are not boxes made by MakeBox, so they show their help paragraph on their own
  // GotFocus here, and their double-clicks go to the look-up handlers.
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
  // The built-in data takes three parts of the right column's height to one for the user-defined
  // grid. The right column also takes the page's spare width.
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

  // Columns are ordered lbs/hr, kg/hr, then MW, so tabbing across a row reaches the molecular
  // weight last.
  Frame15 = BuildLoadFrame("NonCondensible Loads", "Frame15", page,
                           {{{"lbs/hr", "lblNonCondensibleLb", Box::NCpph, &txtNCpph},
                             {"kg/hr", "lblNonCondensibleKg", Box::NCpphA, &txtNCpphA},
                             {"MW", "lblNonCondensibleMW", Box::NCMW, &txtNCMW}}});

  // The note of typical molecular weights: a fixed text on the window's
  // own background.
  Text3 = new QPlainTextEdit(page);
  Text3->setObjectName("Text3");
  Text3->setReadOnly(true);
  // Without focus the note is skipped by Tab and never takes the help box's place.
  Text3->setFocusPolicy(Qt::NoFocus);
  Text3->setFrameShape(QFrame::NoFrame);
  Text3->viewport()->setAutoFillBackground(false);
  Text3->setStyleSheet("QPlainTextEdit { background: transparent; }");
  Text3->setPlainText(
      "Molecular Weights of common non-condensibles:\n\nAir:\t29\nNitrogen (N2):\t28\n"
      "Oxygen (02):\t32\nCarbon Dioxide (CO2)\t44");
  // The tab stop is set to the width of the longest name plus 16 pixels, so every weight after a
  // tab lines up in one column.
  Text3->setTabStopDistance(Text3->fontMetrics().horizontalAdvance("Carbon Dioxide (CO2)") + 16);
  Text3->setMinimumWidth(
      Text3->fontMetrics().horizontalAdvance("Molecular Weights of common non-condensibles:") + 24);

  txtboxNCInputDescription = MakeHelpBox("txtboxNCInputDescription", page);

  auto* top = new QHBoxLayout;
  top->addWidget(Frame15, 0);
  top->addWidget(Text3, 1);
  auto* pl = new QVBoxLayout(page);
  pl->setContentsMargins(4, 4, 4, 4);
  // The loads and note take the spare height; the help box along the bottom keeps its own.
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
  // Each heading caption is the buddy of its box, so its mnemonic moves the focus there.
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
  // The two side frames span both list columns below the lists, and row 8 stretches so everything
  // stays at the top.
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
  // The condenser frame keeps its own width and stays at the top. The left column takes the spare
  // width.
  pl->addWidget(FrameCondensers, 0, Qt::AlignTop);
  pl->addLayout(right, 0);
  return page;
}

// Both columns of a main row share one topic. Rows 0 to 5 get 4 + i, row 6 gets 45 and row 7 gets
// 41; for example, txtInput[3] and txtInputA[3] both get 7. The costs get 10 to 12. Every box of a
// load page shares that page's topic, and every material page control shares one topic.
void frmJetInput::SetHelpTopics() {
  using shell::SetHelpTopic;
  SetHelpTopic(this, shell::kHelpSystemDesignInput);
  SetHelpTopic(txtboxMainInputDescription, 3);
  for (int i = 0; i <= 7; ++i) {
    // Worked cases: i = 5 gives 9, i = 6 gives 45, i = 7 gives 41.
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

}  // namespace jetwin
