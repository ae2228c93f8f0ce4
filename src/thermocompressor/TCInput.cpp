#include "thermocompressor/TCInput.h"

#include <QApplication>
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
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "platform/message_sink.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/case_file_menu.h"
#include "platform/common_routines.h"
#include "shell/cp1252_guard.h"
#include "shell/file_dialog.h"
#include "shell/help_topics.h"
#include "shell/input_form.h"
#include "shell/window_switching.h"
#include "jetui/jet_input.h"
#include "thermocompressor/tc_check.h"
#include "thermocompressor/tc_input.h"
#include "thermocompressor/tc_print.h"

namespace thermocompressor::ui {

namespace {

using shell::Caption;
using shell::kLeftColour;
using shell::Q;
using shell::SetHelp;

QPlainTextEdit* MakeHelpBox(const char* name, QWidget* parent) { return shell::MakeHelpBox(name, parent, false); }

QLabel* MakeLabel(const QString& text, QWidget* parent, const QString& name = {}) {
  auto* l = new QLabel(text, parent);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

QGroupBox* MakeFrame(const char* title, const char* name, QWidget* parent) {
  auto* f = new QGroupBox(title, parent);
  f->setObjectName(name);
  return f;
}

}  // namespace

// ---------------------------------------------------------------------------
// Building the window

TCInput::TCInput(TCDocument& doc) : InputFormWindow(Placement::kShared), doc_(doc) {
  setObjectName("TCInput");
  setWindowTitle(kCaption);
  shell::SetFormFont(this);

  BuildMenus();
  MakePages({{"Main Input", [this] { return BuildMainPage(); }},
              {"Material / Design", [this] { return BuildMaterialPage(); }}});

  lblFluidNote = MakeLabel(Q(kTCFluidNote), this, "lblFluidNote");
  lblFluidNote->setWordWrap(true);
  QFont bold = lblFluidNote->font();
  bold.setBold(true);
  lblFluidNote->setFont(bold);

  auto* root = new QVBoxLayout(this);
  root->setMenuBar(menuBar);
  root->setContentsMargins(6, 4, 6, 6);
  root->setSpacing(4);
  root->addWidget(SStabInput, 1);
  root->addWidget(lblFluidNote);

  SetHelpTopics();
  dialog_ = NativeTCFileDialog(this);
  case_file_ = {.New = [this] { return TCFileNew(doc_, dialog_, platform::Sink()); },
                .Open = [this] { return TCFileOpen(doc_, dialog_, platform::Sink()); },
                .Save = [this] { TCFileSave(doc_, dialog_, platform::Sink()); },
                .SaveAs = [this] { TCFileSaveAs(doc_, dialog_, platform::Sink()); },
                .after = [this](bool replaced) { AfterFileCommand(replaced); },
                .start_new = [this] { StartNewCase(txtInput[0]); }};
  // The boxes go to the 8-bit case file: keep out what it cannot hold.
  shell::GuardCp1252Boxes(this);

  FormLoad();
  connect(SStabInput, &QTabWidget::currentChanged, this, [this] { SStabInput_GotFocus(); });
  resize(sizeHint().expandedTo(QSize(640, 440)));
}

TCInput::~TCInput() = default;

void TCInput::BuildMenus() {
  MakeMenuBar();
  shell::BuildCaseFileMenu(this);
  AddDesignAndHelpItems("&Design Thermo Compressor");
  mnuDesignSystem->setEnabled(false);  // until the results window's link is set
}

QLineEdit* TCInput::MakeBox(Box kind, int index, QWidget* parent) {
  static const char* const kNames[] = {"txtInput", "txtInputA", "txtHeadingInput"};
  return form_.AddBox({static_cast<int>(kind), index},
                      QString("%1_%2").arg(kNames[static_cast<int>(kind)]).arg(index), parent,
                      {.number = kind != Box::Heading, .padding = 12});
}

QComboBox* TCInput::MakeList(const char* name, QWidget* parent) { return shell::MakeList(name, parent); }

QWidget* TCInput::BuildMainPage() {
  auto* page = new QWidget;
  page->setObjectName("pageMainInput");
  Frame1 = MakeFrame("Thermo Compressor Input", "Frame1", page);

  // Design data: caption, standard box and unit, metric box and unit.
  frameDesignData = MakeFrame("Design Data", "frameDesignData", Frame1);
  auto* dg = new QGridLayout(frameDesignData);
  dg->setContentsMargins(6, 4, 6, 6);
  dg->setHorizontalSpacing(6);
  dg->setVerticalSpacing(4);
  dg->addWidget(MakeLabel("Standard Units", frameDesignData, "lblStandardUnits"), 0, 1, 1, 2);
  dg->addWidget(MakeLabel("Metric Units", frameDesignData, "lblMetricUnits"), 0, 3, 1, 2);
  for (int i = 0; i <= 5; ++i) {
    const auto k = static_cast<std::size_t>(i);
    lblInput[k] = MakeLabel(Caption(kTCInputCaptions[k]), frameDesignData,
                            QString("lblInput_%1").arg(i));
    txtInput[k] = MakeBox(Box::Input, i, frameDesignData);
    txtInputA[k] = MakeBox(Box::InputA, i, frameDesignData);
    lblUnitsStandard[k] = MakeLabel(Q(thermocompressor::lblUnitsStandard[k]), frameDesignData,
                                    QString("lblUnitsStandard_%1").arg(i));
    lblUnitsMetric[k] = MakeLabel(Q(thermocompressor::lblUnitsMetric[k]), frameDesignData,
                                  QString("lblUnitsMetric_%1").arg(i));
    // With a buddy the label reads "&&" as one ampersand.
    lblInput[k]->setBuddy(txtInput[k]);
    dg->addWidget(lblInput[k], i + 1, 0);
    dg->addWidget(txtInput[k], i + 1, 1);
    dg->addWidget(lblUnitsStandard[k], i + 1, 2);
    dg->addWidget(txtInputA[k], i + 1, 3);
    dg->addWidget(lblUnitsMetric[k], i + 1, 4);
  }
  dg->setColumnStretch(5, 1);

  frameUnits = MakeFrame("Units", "frameUnits", Frame1);
  auto* ul = new QVBoxLayout(frameUnits);
  ul->setContentsMargins(6, 2, 6, 4);
  ul->setSpacing(2);
  for (int i = 0; i <= 1; ++i) {
    auto* b = new QRadioButton(Caption(OptionUnitsCaptions[static_cast<std::size_t>(i)]), frameUnits);
    b->setObjectName(QString("OptionUnits_%1").arg(i));
    ul->addWidget(b);
    OptionUnits[static_cast<std::size_t>(i)] = b;
  }
  ul->addStretch(1);

  txtboxMainInputDescription = MakeHelpBox("txtboxMainInputDescription", Frame1);

  auto* fl = new QGridLayout(Frame1);
  fl->setContentsMargins(6, 4, 6, 6);
  fl->setHorizontalSpacing(8);
  fl->setVerticalSpacing(6);
  fl->addWidget(frameDesignData, 0, 0);
  fl->addWidget(frameUnits, 0, 1, Qt::AlignTop);
  fl->addWidget(txtboxMainInputDescription, 1, 0, 1, 2);
  fl->setRowStretch(1, 1);
  fl->setColumnStretch(0, 1);

  // Tab order: the pairs row by row, then the units.
  QWidget* previous = nullptr;
  for (int i = 0; i <= 5; ++i) {
    for (QWidget* w : {static_cast<QWidget*>(txtInput[static_cast<std::size_t>(i)]),
                       static_cast<QWidget*>(txtInputA[static_cast<std::size_t>(i)])}) {
      if (previous) QWidget::setTabOrder(previous, w);
      previous = w;
    }
  }
  QWidget::setTabOrder(previous, OptionUnits[0]);
  QWidget::setTabOrder(OptionUnits[0], OptionUnits[1]);

  auto* pl = new QVBoxLayout(page);
  pl->setContentsMargins(4, 4, 4, 4);
  pl->addWidget(Frame1);
  return page;
}

QWidget* TCInput::BuildMaterialPage() {
  auto* page = new QWidget;
  page->setObjectName("pageMaterialDesign");

  frameHeading = MakeFrame("Heading Input", "frameHeading", page);
  auto* hg = new QGridLayout(frameHeading);
  hg->setContentsMargins(6, 4, 6, 6);
  hg->setVerticalSpacing(4);
  for (int i = 0; i <= 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    lblHeadingInput[k] = MakeLabel(Q(thermocompressor::lblHeadingInput[k]), frameHeading,
                                   QString("lblHeadingInput_%1").arg(i));
    txtHeadingInput[k] = MakeBox(Box::Heading, i, frameHeading);
    lblHeadingInput[k]->setBuddy(txtHeadingInput[k]);
    hg->addWidget(lblHeadingInput[k], i, 0);
    hg->addWidget(txtHeadingInput[k], i, 1);
  }
  hg->setColumnStretch(1, 1);

  FrameEjector = MakeFrame("Ejector Parameters", "FrameEjector", page);
  frameMaterials = MakeFrame("Materials", "frameMaterials", FrameEjector);
  frameConstructionCode = MakeFrame("Construction Code", "frameConstructionCode", FrameEjector);
  cmboSuctionChamberMaterial = MakeList("cmboSuctionChamberMaterial", frameMaterials);
  cmboSteamNozzleMaterial = MakeList("cmboSteamNozzleMaterial", frameMaterials);
  cmboSteamChestMaterial = MakeList("cmboSteamChestMaterial", frameMaterials);
  cmboNozzlePlateMaterial = MakeList("cmboNozzlePlateMaterial", frameMaterials);
  cmboJetCode = MakeList("cmboJetCode", frameConstructionCode);

  // A caption over its list.
  auto labelled = [](QGridLayout* g, int row, int col, QLabel* label, QComboBox* list) {
    label->setBuddy(list);
    g->addWidget(label, row, col);
    g->addWidget(list, row + 1, col);
  };
  auto* mg = new QGridLayout(frameMaterials);
  mg->setContentsMargins(6, 4, 6, 6);
  mg->setVerticalSpacing(1);
  mg->setHorizontalSpacing(10);
  labelled(mg, 0, 0, MakeLabel("Suction Chamber / Diffuser", frameMaterials),
           cmboSuctionChamberMaterial);
  labelled(mg, 0, 1, MakeLabel("Steam Nozzle", frameMaterials), cmboSteamNozzleMaterial);
  mg->setRowMinimumHeight(2, 6);
  labelled(mg, 3, 0, MakeLabel("Steam Chest", frameMaterials), cmboSteamChestMaterial);
  labelled(mg, 3, 1, MakeLabel("Nozzle Plate", frameMaterials), cmboNozzlePlateMaterial);
  mg->setColumnStretch(2, 1);
  auto* cl = new QVBoxLayout(frameConstructionCode);
  cl->setContentsMargins(6, 4, 6, 6);
  cl->addWidget(cmboJetCode);
  cl->addStretch(1);

  auto* el = new QHBoxLayout(FrameEjector);
  el->setContentsMargins(6, 4, 6, 6);
  el->setSpacing(8);
  el->addWidget(frameMaterials, 1);
  el->addWidget(frameConstructionCode, 0);

  txtboxinputdescription = MakeHelpBox("txtboxinputdescription", page);

  // Tab order: the headings, then the lists as they stand.
  QWidget* chain[] = {txtHeadingInput[0],       txtHeadingInput[1],      txtHeadingInput[2],
                      cmboSuctionChamberMaterial, cmboSteamNozzleMaterial, cmboSteamChestMaterial,
                      cmboNozzlePlateMaterial,  cmboJetCode};
  for (std::size_t i = 1; i < std::size(chain); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);

  auto* pl = new QVBoxLayout(page);
  pl->setContentsMargins(4, 4, 4, 4);
  pl->setSpacing(6);
  pl->addWidget(frameHeading);
  pl->addWidget(FrameEjector);
  pl->addWidget(txtboxinputdescription, 1);
  return page;
}

void TCInput::SetHelpTopics() {
  shell::SetHelpTopic(this, shell::kHelpThermoCompressor);
}

// ---------------------------------------------------------------------------
// Creation, activation, closing

void TCInput::FormLoad() {
  form_.FillLists(TCFileLists());
  if (!handlers_connected_) {
    handlers_connected_ = true;
    form_.ConnectLists(TCFileLists(), std::function<TCInputRecord&()>([this]() -> TCInputRecord& { return doc_.TCInput; }),
                       [this] { MarkChanged(); });
    for (std::size_t i = 0; i < OptionUnits.size(); ++i) {
      connect(OptionUnits[i], &QRadioButton::toggled, this, [this, i](bool on) {
        if (form_.updating || !on) return;
        doc_.TCInput.OptionUnits = static_cast<Int16>(i);
        OptionUnits_Click();
        MarkChanged();
      });
    }
  }
  ResetTCInput(doc_);
  ShowRecord();
  for (QPlainTextEdit* help : {txtboxMainInputDescription, txtboxinputdescription}) help->clear();
  SelectPageQuietly(0);
}

void TCInput::FormActivate() {
  if (needs_creation_) {
    // Closed by its close box: this opening is a new window with a new case.
    needs_creation_ = false;
    FormLoad();
  }
  KWindow::FormActivate();
  ShowCaption();
  // Back from the results (or opened anew), the keys go to a box at once.
  FocusDescribedBox();
}

void TCInput::FormCloseRequest() {
  if (results_.busy && results_.busy()) return;
  if (!CheckToStoreTCFile()) {
    ShowCaption();
    return;
  }
  LeaveTool();
  needs_creation_ = true;
}

void TCInput::LeaveTool() {
  TCLeaveCase(doc_);
  if (results_.case_changed) results_.case_changed(true);
  ShowRecord();
  ShowCaption();
  shell::ReturnToMainWindow(this);
}

// ---------------------------------------------------------------------------
// The record in the controls

std::string& TCInput::Field(BoxId id) {
  TCInputRecord& r = doc_.TCInput;
  switch (KindOf(id)) {
    case Box::Input: return r.txtInput(id.index);
    case Box::InputA: return r.txtInputA(id.index);
    case Box::Heading: break;
  }
  return r.txtHeadingInput(id.index);
}

void TCInput::ShowRecord() {
  const bool was = form_.updating;
  form_.updating = true;
  // A heading box takes no more than the printouts print whole, but never
  // cuts a longer text read from a case file.
  for (int i = 0; i <= 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int length = static_cast<int>(QString::fromStdString(doc_.TCInput.txtHeadingInput(i)).size());
    txtHeadingInput[k]->setMaxLength(std::max(jetui::kHeadingBoxLength[k], length));
  }
  // A case shown anew has every box in its plain state: no red mark of an
  // earlier case, green only for the box that has the focus.
  form_.ShowFields([this](BoxId id) { return Field(id); });
  const TCInputRecord& r = doc_.TCInput;
  if (r.OptionUnits == 0 || r.OptionUnits == 1) {
    OptionUnits[static_cast<std::size_t>(r.OptionUnits)]->setChecked(true);
  } else {
    for (QRadioButton* b : OptionUnits) b->setAutoExclusive(false);
    for (QRadioButton* b : OptionUnits) b->setChecked(false);
    for (QRadioButton* b : OptionUnits) b->setAutoExclusive(true);
  }
  form_.ShowLists(TCFileLists(), r);
  form_.updating = was;
  ApplyUnits();
}

void TCInput::ShowCaption() {
  ShowDocumentCaption(doc_.TCWindowCaption, kCaption);
}

void TCInput::ShowTwin(int index) {
  const auto k = static_cast<std::size_t>(index);
  form_.SetBoxText(txtInput[k], doc_.TCInput.txtInput(index));
  form_.SetBoxText(txtInputA[k], doc_.TCInput.txtInputA(index));
}

void TCInput::MoveVariables(int Index) {
  if (Index < 0 || Index > 5) return;
  thermocompressor::MoveVariables(doc_.TCInput, Index);
  ShowTwin(Index);
}

void TCInput::BoxChanged(BoxId id, const QString& text) {
  Field(id) = text.toStdString();
  MarkChanged();
  // The other column follows while the user types.
  if (KindOf(id) != Box::Heading) MoveVariables(id.index);
}

void TCInput::MarkChanged() { doc_.TCData.TCChanged = 1; }

// ---------------------------------------------------------------------------
// Focus, help paragraphs and the checks on leaving a box

void TCInput::txtMainInputMessages(int Index) {
  SetHelp(txtboxMainInputDescription, thermocompressor::txtMainInputMessages(Index));
}

Int16 TCInput::ChkTxtInput(int Index, Int16 Quiet) {
  return thermocompressor::ChkTxtInput(doc_.TCInput, Index, Quiet, platform::Sink());
}

void TCInput::BoxGotFocus(QLineEdit*, BoxId id) {
  if (KindOf(id) == Box::Heading)
    SetHelp(txtboxinputdescription, std::string(kHeadingHelp));
  else
    txtMainInputMessages(id.index);
}

void TCInput::BoxLostFocus(QLineEdit* box, BoxId id) {
  if (KindOf(id) == Box::Heading) {
    shell::SetBackColour(box, kLeftColour);
    return;
  }
  // An empty box is white, unless it is left as it stands with a mark (a
  // refused Design command set it), which stays while the value it reads as
  // (0) is refused.
  const std::string text = box->text().toStdString();
  if (platform::Trim(text).empty() && !form_.RefusedAsItStands(box)) {
    shell::SetBackColour(box, kLeftColour);
    return;
  }
  if (KindOf(id) == Box::InputA && form_.IsNumber(text)) {
    // The metric value is taken first; the check then runs on the standard
    // value it gives.
    shell::SetBackColour(box, kLeftColour);
    MoveVariables(id.index);
  }
  // A refused value is marked and says why once; the user goes on.
  if (const std::optional<std::string> why = ChkTxtInputLine(doc_.TCInput, id.index, platform::Sink())) {
    form_.Refuse(box, *why + "\r\n");
  } else if (KindOf(id) == Box::Input) {
    shell::SetBackColour(box, kLeftColour);
    MoveVariables(id.index);
  }
  SetHelp(txtboxMainInputDescription, std::string());
}

bool TCInput::RowRefused(std::size_t i) const {
  platform::RecordingSink quiet;
  return ChkTxtInputLine(doc_.TCInput, static_cast<int>(i), quiet).has_value();
}

void TCInput::ShowRefusal(const std::vector<int>& refused) {
  if (refused.empty()) return;
  const bool metric = MetricUnits(doc_.TCInput);
  auto box_of = [&](int i) { return (metric ? txtInputA : txtInput)[static_cast<std::size_t>(i)]; };
  // The window moves the focus itself, to the first box the message named:
  // the box the focus leaves is not left by the user and runs no check.
  form_.Quietly([&] {
    SelectPageQuietly(0);
    box_of(refused.front())->setFocus(Qt::OtherFocusReason);
  });
  // Each box named is marked (the one with the focus shows it when left);
  // the message said why, so leaving one as it stands says nothing more.
  for (int i : refused) form_.MarkNamed(box_of(i));
}

bool TCInput::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (!form_.FilterFocus(watched, event) && type == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
      if (watched == OptionUnits[0] || watched == OptionUnits[1]) {
        SetHelp(txtboxMainInputDescription, kUnitsHelp);
      } else if (watched == SStabInput->tabBar()) {
        // The focus came onto the tabs: from the keyboard, on into the page
        // (its first box, or its last field going backward). A click on a
        // tab does this through the page change.
        TabStripGotFocus(reason);
      }
    }
  }
  return KWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Units and pages

void TCInput::ApplyUnits() {
  const bool standard = doc_.TCInput.OptionUnits != 1;
  form_.SwitchColumns(standard ? txtInput : txtInputA, standard ? txtInputA : txtInput);
  // A value refused in one column is refused in the other: its mark follows.
  form_.CarryMarks(standard ? txtInput : txtInputA, standard ? txtInputA : txtInput,
                   [this](std::size_t i) { return RowRefused(i); });
}

void TCInput::OptionUnits_Click() { ApplyUnits(); }

void TCInput::SStabInput_GotFocus() {
  if (SStabInput->currentIndex() == 1) {
    txtHeadingInput[0]->setFocus(Qt::OtherFocusReason);
    return;
  }
  const bool standard = doc_.TCInput.OptionUnits != 1;
  (standard ? txtInput[0] : txtInputA[0])->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Commands

void TCInput::SetCommandsEnabled(bool on) { menuBar->setEnabled(on); }

bool TCInput::CheckToStoreTCFile() {
  return thermocompressor::CheckToStoreTCFile(doc_, dialog_, platform::Sink());
}

void TCInput::AfterFileCommand(bool replaced) {
  ShowRecord();
  ShowCaption();
  if (results_.case_changed) results_.case_changed(replaced);
}

void TCInput::mnuExit_Click() {
  // Cancel in the save question, or a save that did not happen, keeps the
  // window and the case as they are.
  if (!CheckToStoreTCFile()) {
    ShowCaption();
    return;
  }
  LeaveTool();
}

void TCInput::mnuDesignSystem_Click() {
  if (results_.design) results_.design();
}

void TCInput::SetResultsLink(ResultsLink link) {
  results_ = std::move(link);
  mnuDesignSystem->setEnabled(static_cast<bool>(results_.design));
}

// ---------------------------------------------------------------------------

TCFileDialog NativeTCFileDialog(QWidget* parent) {
  return shell::NativeFileDialog<TCFileDialogRequest>(parent);
}

}  // namespace thermocompressor::ui
