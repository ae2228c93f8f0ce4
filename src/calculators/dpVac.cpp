#include "calculators/dpVac.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calculators/box_check.h"
#include "calculators/dp_file.h"
#include "platform/files.h"
#include "platform/message_sink.h"
#include "platform/qt_page_device.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/cp1252_guard.h"
#include "shell/document_window.h"
#include "shell/file_dialog.h"
#include "platform/formatting.h"
#include "shell/help_topics.h"
#include "shell/input_form.h"
#include "platform/program_paths.h"
#include "shell/window_switching.h"

namespace calculators {

namespace {

const std::string kDialogFilter = "QDP Files (*.QDP)|*.QDP";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Design captions of the input labels 1 to 19: the fluid and the pipe, then
// the fittings under the names the report gives them (the report's second
// swing check valve row has no box of its own).
std::string LabelCaption(int i) {
  static const char* const kFluidAndPipe[] = {"",
                                              "Mass flow (#/hr)",
                                              "Temperature (degF)",
                                              "Molecular Weight",
                                              "Viscosity (cP) (Air ~ 0.015 cP)",
                                              "Initial pressure (mmHgA)",
                                              "Pipe inside diameter (in)",
                                              "Length of straight pipe (ft)"};
  constexpr int kPipeBoxes = 7;
  if (i <= kPipeBoxes) return kFluidAndPipe[i];
  const int fitting = i - kPipeBoxes;
  return kFittingLabels[static_cast<std::size_t>(fitting <= 7 ? fitting : fitting + 1)];
}

}  // namespace

DpFileDialog NativeDpFileDialog(QWidget* parent) { return shell::NativeFileDialog<DpFileDialogRequest>(parent); }

// ---------------------------------------------------------------------------
// Building the window

dpVac::dpVac() : DocumentWindow(Placement::kShared) {
  SetIdentity("dpVac", "Gas Pressure Loss", shell::kHelpGasPressureLoss);
  SetKeyboardConventions(true);
  BuildControls();
  dialog_ = NativeDpFileDialog(this);
  // The boxes go to an 8-bit file: keep out what it cannot hold.
  shell::GuardCp1252Boxes(this);
  // Window load.
  ResetDpVac();
}

dpVac::~dpVac() = default;

void dpVac::BuildControls() {
  MakeMenuBar();
  menuBar->setNativeMenuBar(false);
  shell::BuildFileMenu(this, [this] { cmdExit_Click(); });
  mnuReviseData = menuBar->addAction("&Revise Data");
  mnuPrint = menuBar->addAction("&Print");
  mnuUnits = menuBar->addMenu("&Units");
  mnuStandardUnits = mnuUnits->addAction("Standard Units");
  mnuMetricUnits = mnuUnits->addAction("Metric Units");
  mnuHelp = menuBar->addAction("&Help");
  mnuStandardUnits->setCheckable(true);
  mnuMetricUnits->setCheckable(true);
  mnuStandardUnits->setChecked(true);
  mnuReviseData->setEnabled(false);
  mnuPrint->setEnabled(false);
  connect(mnuReviseData, &QAction::triggered, this, [this] { mnuReviseData_Click(); });
  connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
  connect(mnuStandardUnits, &QAction::triggered, this, [this] { mnuUnits_Click(mnuStandardUnits); });
  connect(mnuMetricUnits, &QAction::triggered, this, [this] { mnuUnits_Click(mnuMetricUnits); });
  connect(mnuHelp, &QAction::triggered, this, [this] { mnuHelp_Click(); });

  FrameInput = new QGroupBox(this);
  FrameInput->setObjectName("FrameInput");
  auto* grid = new QGridLayout(FrameInput);
  grid->setVerticalSpacing(2);
  Label1 = new QLabel("Pressure Drop Estimation Method:", FrameInput);
  auto* methods = new QHBoxLayout;
  methods->addWidget(Label1);
  const char* const kMethodCaptions[2] = {"HEI", "Oxbrin"};
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(kMethodCaptions[i], FrameInput);
    o->setObjectName(QString("OptionCalculationMethod_%1").arg(i));
    OptionCalculationMethod[static_cast<std::size_t>(i)] = o;
    methods->addWidget(o);
    connect(o, &QRadioButton::clicked, this, [this] {
      Changed = 1;
      OptionInputSwitch();
    });
  }
  methods->addStretch();
  grid->addLayout(methods, 0, 0, 1, 2);

  QFont fixed("Courier New");
  fixed.setStyleHint(QFont::Monospace);
  for (int i = 1; i <= kDpBoxes; ++i) {
    auto* label = new QLabel(Q(LabelCaption(i)), FrameInput);
    label->setObjectName(QString("lblED_%1").arg(i));
    auto* box = new QLineEdit(FrameInput);
    box->setObjectName(QString("txtEV_%1").arg(i));
    box->setFixedWidth(110);
    box->setAlignment(Qt::AlignRight);
    if (i < kBoxFirstFitting) {
      InstallBoxCheck(box, NumberOrEmpty);
    } else {
      // A count of fittings: any text that is no whole count (a text that
      // is no number among them) is refused with the range, as Calculate
      // refuses it.
      InstallBoxCheck(
          box, [](const QString& t) { return FittingCountTaken(t.toStdString()); }, {},
          [i](const QString&) { return FittingCountMessage(i); });
    }
    // Only an edit that changes a box's text changes the case; access keys,
    // menu keys and moves between the boxes do not.
    connect(box, &QLineEdit::textEdited, this, [this] { Changed = 1; });
    lblED[static_cast<std::size_t>(i)] = label;
    txtEV[static_cast<std::size_t>(i)] = box;
    grid->addWidget(label, i, 0);
    grid->addWidget(box, i, 1);
  }
  // Tab order 1 to 19.
  for (int i = 1; i < kDpBoxes; ++i)
    setTabOrder(txtEV[static_cast<std::size_t>(i)], txtEV[static_cast<std::size_t>(i + 1)]);
  Label2 = new QLabel(QString("* L/D=100  <= 6.625\"        L/D=  50   >  6.625\""), FrameInput);
  grid->addWidget(Label2, kDpBoxes + 1, 0, 1, 2);

  txtOutput = new QPlainTextEdit(this);
  txtOutput->setObjectName("txtOutput");
  txtOutput->setReadOnly(true);
  // Read-only, the report shows no caret: Tab leaves it out and goes between
  // the fields that show the focus. A click still gives it the focus, to
  // select and copy.
  txtOutput->setFocusPolicy(Qt::ClickFocus);
  txtOutput->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont courier(Q(platform::PrinterFontFamily("Courier New")), 10);
  courier.setStyleHint(QFont::Monospace);
  txtOutput->setFont(courier);

  cmdCalculate = shell::MakeButton("&Calculate", "cmdCalculate", this, [this] { cmdCalculate_Click(); });
  cmdExit = shell::MakeButton("E&xit", "cmdExit", this, [this] { cmdExit_Click(); });

  auto* main = new QVBoxLayout(this);
  main->setMenuBar(menuBar);
  auto* area = new QGridLayout;
  area->addWidget(FrameInput, 0, 0);
  area->addWidget(txtOutput, 0, 0);
  main->addLayout(area, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdCalculate);
  buttons->addWidget(cmdExit);
  main->addLayout(buttons);
  txtOutput->hide();
  txtOutput->setMinimumWidth(txtOutput->fontMetrics().horizontalAdvance(QString(78, 'M')));
}

// ---------------------------------------------------------------------------
// Case and controls

DpCase dpVac::CurrentCase() const {
  DpCase c;
  for (int i = 1; i <= kDpBoxes; ++i) c.txtEV(i) = txtEV[static_cast<std::size_t>(i)]->text().toStdString();
  c.method = OptionCalculationMethod[1]->isChecked() ? kMethodPowerLaw : kMethodHEI;
  c.standard_units = StandardUnits();
  return c;
}

void dpVac::ShowCase(const DpCase& c) {
  // A box text longer than a box holds stays whole, so that Calculate reads
  // what the file holds ("5", blanks and "abc" is no count of 5).
  for (int i = 1; i <= kDpBoxes; ++i) shell::SetWholeText(txtEV[static_cast<std::size_t>(i)], Q(c.txtEV(i)));
  OptionCalculationMethod[c.method == kMethodHEI ? 0 : 1]->setChecked(true);
  mnuStandardUnits->setChecked(c.standard_units);
  mnuMetricUnits->setChecked(!c.standard_units);
}

bool dpVac::StandardUnits() const { return mnuStandardUnits->isChecked(); }

bool dpVac::ReportShown() const { return !txtOutput->isHidden(); }

void dpVac::ResetDpVac() {
  OptionCalculationMethod[0]->setChecked(true);
  for (int i = 1; i <= kDpBoxes; ++i) txtEV[static_cast<std::size_t>(i)]->clear();
  OptionInputSwitch();
  txtOutput->clear();
  last_ = DpResult{};
  Changed = 0;
  FilePath.clear();
  FileTitle.clear();
}

void dpVac::OptionInputSwitch() {
  const bool hei = OptionCalculationMethod[0]->isChecked();
  lblED[3]->setText(hei ? "Fluid: 0 = Air,  1 = Steam" : "Molecular weight");
  lblED[4]->setVisible(!hei);
  txtEV[4]->setVisible(!hei);
  // Grown for the viscosity box, the window takes its size again without it.
  shell::GiveBackViewRoom(this);
}

void dpVac::UnitsCheck() {
  if (mnuStandardUnits->isChecked() == mnuMetricUnits->isChecked()) {
    mnuStandardUnits->setChecked(true);
    mnuMetricUnits->setChecked(false);
  }
  const bool standard = StandardUnits();
  lblED[1]->setText(standard ? "Mass flow (#/hr)" : "Mass flow (kg/hr)");
  lblED[2]->setText(standard ? "Temperature (deg.F)" : "Temperature (deg.C)");
  lblED[6]->setText(standard ? "Pipe inside diameter (in)" : "Pipe inside diameter (mm)");
  lblED[7]->setText(standard ? "Length of Straight Pipe (ft)" : "Length of Straight Pipe (m)");
}

void dpVac::ShowInputView() {
  mnuPrint->setEnabled(false);
  mnuReviseData->setEnabled(false);
  txtOutput->hide();
  FrameInput->show();
  cmdCalculate->show();
}

void dpVac::SetCaptionForFile() { setWindowTitle(Q(kDpFileCaption + FileTitle)); }

// ---------------------------------------------------------------------------
// Files

bool dpVac::ReadDpFile() {
  std::string why;
  const auto c = calculators::ReadDpFile(FilePath, &why);
  if (!c) {
    platform::ShowMessage("The file \"" + std::filesystem::path(FilePath).filename().string() +
                          "\" could not be read: " + why + ".");
    return false;
  }
  ShowCase(*c);
  Changed = 0;
  OptionInputSwitch();
  UnitsCheck();
  return true;
}

bool dpVac::WriteDpFile() {
  std::string why;
  if (!calculators::WriteDpFile(FilePath, CurrentCase(), &why)) {
    platform::ShowMessage("The file \"" + std::filesystem::path(FilePath).filename().string() +
                          "\" could not be saved: " + why + ".");
    return false;
  }
  Changed = 0;
  return true;
}

bool dpVac::CheckToStoreDPFile() {
  if (Changed != 1) return true;
  platform::Answer a;
  if (FilePath.empty()) {
    a = platform::ShowMessage("Save file?", platform::Buttons::YesNoCancel);
    if (a == platform::Answer::Yes) return mnuSaveAs_Click();
  } else {
    a = platform::ShowMessage("The file \"" + FileTitle + "\" has been changed!\r\n\r\nDo you want to save changes?",
                              platform::Buttons::YesNoCancel, "DpVac");
    if (a == platform::Answer::Yes) return WriteDpFile();
  }
  return a == platform::Answer::No;
}

// ---------------------------------------------------------------------------
// Events and commands

void dpVac::FormActivate() {
  KWindow::FormActivate();
  // Every visit starts with an empty case, and the caption no longer names
  // a file the case does not come from.
  ResetDpVac();
  setWindowTitle(Q(kDpNewCaption));
  ShowInputView();
  txtEV[1]->setFocus(Qt::OtherFocusReason);
}

void dpVac::LeaveToMain() {
  shell::ReturnToMainWindow(this);
}

void dpVac::FormCloseRequest() {
  if (!CheckToStoreDPFile()) return;
  // The close box discards the window; the next visit makes a new one.
  shell::ReturnToMainWindowForGood(this);
}

void dpVac::cmdExit_Click() {
  if (!CheckToStoreDPFile()) return;
  ResetDpVac();
  LeaveToMain();
}

void dpVac::cmdCalculate_Click() {
  // A box the calculation would refuse (a text that is no number, read from
  // a file or typed and not left yet, or a number outside the box's range)
  // keeps the inputs on the screen, with the focus in its box and its range
  // named.
  const DpCase c = CurrentCase();
  if (const int refused = RefusedDpBox(c)) {
    RefuseBoxText(txtEV[static_cast<std::size_t>(refused)], DpBoxMessage(c, refused));
    return;
  }
  FrameInput->hide();
  txtOutput->show();
  cmdCalculate->hide();
  txtOutput->clear();
  last_ = Calculate_DP(c, 0, platform::Sink());
  QString text = Q(last_.report);
  text.replace("\r\n", "\n");
  if (text.endsWith('\n')) text.chop(1);
  txtOutput->setPlainText(text);
  mnuPrint->setEnabled(true);
  mnuReviseData->setEnabled(true);
}

void dpVac::mnuReviseData_Click() {
  ShowInputView();
  txtEV[1]->setFocus(Qt::OtherFocusReason);
}

void dpVac::mnuNew_Click() {
  if (!CheckToStoreDPFile()) return;
  ResetDpVac();
  setWindowTitle(Q(kDpNewCaption));
  mnuReviseData_Click();
}

void dpVac::mnuOpen_Click() {
  if (!CheckToStoreDPFile()) return;
  // The file is read into a staging case; the window takes the case, the
  // name and the caption only when the whole file was good.
  shell::TakeDocumentFile(dialog_ ? dialog_(shell::DocumentDialogRequest(false, kDialogFilter, "QDP")) : std::nullopt,
                          {FilePath, FileTitle}, [this] { return ReadDpFile(); }, [this] {
                            mnuReviseData_Click();
                            SetCaptionForFile();
                          });
}

void dpVac::mnuSave_Click() {
  shell::SetBusyPointer(true);
  if (!FilePath.empty())
    WriteDpFile();
  else
    mnuSaveAs_Click();
  shell::SetBusyPointer(false);
}

bool dpVac::mnuSaveAs_Click() {
  return shell::SaveDocumentAs(dialog_ ? dialog_(shell::DocumentDialogRequest(true, kDialogFilter, "QDP")) : std::nullopt,
                               {FilePath, FileTitle},
                               [this] { return WriteDpFile(); }, [this] { SetCaptionForFile(); });
}

void dpVac::mnuPrint_Click() {
  // The report the box shows, and the messages the calculation showed.
  shell::PrintDocument(kDpPrintTitle, *this, [this](const platform::PrintContext& context) {
    return PrintDpReport(last_, FileTitle, context);
  });
}

void dpVac::mnuUnits_Click(QAction* clicked) {
  // The click has toggled its own item already: put it back, then invert
  // both, so that each click switches to the other unit system.
  clicked->setChecked(!clicked->isChecked());
  mnuStandardUnits->setChecked(!mnuStandardUnits->isChecked());
  mnuMetricUnits->setChecked(!mnuMetricUnits->isChecked());
  UnitsCheck();
}

void dpVac::mnuHelp_Click() { shell::PressHelpKey(this); }

shell::MainForm::ButtonTarget PressureLossButton() { return {[] { return new dpVac(); }}; }

}  // namespace calculators
