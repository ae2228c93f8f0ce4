#include "thermocompressor/TCform.h"

#include <algorithm>

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "drawing/drawing_panel.h"
#include "drawing/picture_box.h"
#include "platform/message_sink.h"
#include "shell/document_window.h"
#include "shell/HelpWindow.h"
#include "shell/company_block.h"
#include "shell/drawing_room.h"
#include "shell/MainForm.h"
#include "platform/common_routines.h"
#include "platform/formatting.h"
#include "shell/help_topics.h"
#include "shell/input_form.h"
#include "platform/program_paths.h"
#include "shell/window_switching.h"
#include "thermocompressor/TCInput.h"
#include "thermocompressor/tc_design.h"
#include "thermocompressor/tc_design_command.h"
#include "thermocompressor/tc_files.h"
#include "thermocompressor/tc_input.h"
#include "thermocompressor/tc_print.h"

namespace thermocompressor::ui {

namespace {

// The main window's button of the thermo-compressor.

constexpr const char* kDimPicture = "JSMdim.bmp";
constexpr const char* kBrightPicture = "JSMbrt.bmp";

// The name the main window keeps the results window under.
const QString kResultsWindowName = "TCform";

QString Q(const std::string& s) { return QString::fromStdString(s); }

using shell::Tight;

// The captions of the result panel: standard units, metric units.
constexpr const char* kOutCaptions[5][2] = {
    {"Model                ", "Model                "},
    {"Motive (#/hr)", "Motive (kg/hr)"},
    {"Suction Dia. (in.)", "Suction Dia. (in.)"},
    {"Discharge Dia. (in.)", "Discharge Dia. (in.)"},
    {"Motive Dia. (in.)", "Motive Dia. (in.)"}};

}  // namespace

// ---------------------------------------------------------------------------
// Construction

TCform::TCform(TCDocument& doc) : CaseFileWindow(Placement::kShared), doc_(doc) {
  SetIdentity("TCform", kCaption, shell::kHelpThermoCompressorResults);
  shell::SetFormFont(this);

  BuildMenus();
  auto* root = new QVBoxLayout(this);
  lblMessage = AddMessageLine(root);
  root->addWidget(BuildCompanyPanel(), 1);
  root->addWidget(BuildResultPanel(), 0);
  root->addWidget(BuildDrawingPanel(), 1);
  root->addStretch(0);

  native_dialog_ = NativeTCFileDialog(this);
  case_file_ = {.New = [this] { return TCFileNew(doc_, Dialog(), platform::Sink()); },
                .Open = [this] { return TCFileOpen(doc_, Dialog(), platform::Sink()); },
                .Save = [this] { TCFileSave(doc_, Dialog(), platform::Sink()); },
                .SaveAs = [this] { TCFileSaveAs(doc_, Dialog(), platform::Sink()); },
                .after = [this](bool replaced) { AfterFileCommand(replaced); },
                .start_new = [] {
                  if (TCInput* input = TCInputWindow()) input->StartNewCase(input->txtInput[0]);
                }};
  FormLoad();
  resize(QSize(620, 360));
}

TCform::~TCform() = default;

void TCform::BuildMenus() {
  MakeMenuBar();
  shell::BuildFileMenu(this, [this] { mnuExit_Click(); });
  mnuReviseData = AddCommand(menuBar, "&Revise Data", [this] { mnuReviseData_Click(); });
  mnuPrint = AddCommand(menuBar, "&Print", [this] { mnuPrint_Click(); });
  mnuHelp = AddCommand(menuBar, "&Help", [this] { mnuHelp_Click(); });
}

QWidget* TCform::BuildCompanyPanel() {
  AdvertizeFrameNew = new QFrame(this);
  AdvertizeFrameNew->setObjectName("AdvertizeFrameNew");
  AdvertizeFrameNew->setFrameShape(QFrame::StyledPanel);
  auto* layout = new QHBoxLayout(AdvertizeFrameNew);
  Tight(layout, 12, 16);

  shell::AddCompanyBlock(layout, AdvertizeFrameNew);
  return AdvertizeFrameNew;
}

QWidget* TCform::BuildResultPanel() {
  frameEjectors = new QGroupBox("Ejector Data", this);
  frameEjectors->setObjectName("frameEjectors");

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(6);
  for (int i = 0; i <= 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    lblOUTB[k] = new QLabel(kOutCaptions[i][0], frameEjectors);
    lblOUTB[k]->setObjectName(QString("lblOUTB_%1").arg(i));
    auto* box = new QLineEdit(frameEjectors);
    box->setObjectName(QString("txtOutJet1_%1").arg(i));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance("00000x00000TC") + 12);
    txtOutJet1[k] = box;
    grid->addWidget(lblOUTB[k], i, 0);
    grid->addWidget(box, i, 1);
  }
  grid->setRowStretch(5, 1);

  Image1 = new QLabel(frameEjectors);
  Image1->setObjectName("Image1");
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setMinimumSize(120, 96);
  // The picture opens the drawing from the keyboard as well: Tab reaches
  // it, Enter or the space bar clicks it (eventFilter); a dotted frame shows
  // that it has the focus.
  Image1->setFocusPolicy(Qt::StrongFocus);
  Image1->setStyleSheet("QLabel#Image1 { border: 1px solid transparent; }"
                        " QLabel#Image1:focus { border: 1px dotted palette(text); }");
  Text3 = new QLabel(kText3, frameEjectors);
  Text3->setObjectName("Text3");
  Text3->setAlignment(Qt::AlignCenter);
  Text3->setWordWrap(true);

  auto* picture = new QVBoxLayout;
  picture->setSpacing(6);
  picture->addWidget(Image1, 0, Qt::AlignCenter);
  picture->addWidget(Text3);
  picture->addStretch(1);

  auto* layout = new QHBoxLayout(frameEjectors);
  Tight(layout, 10, 16);
  layout->addLayout(grid, 0);
  layout->addLayout(picture, 1);
  return frameEjectors;
}

QWidget* TCform::BuildDrawingPanel() {
  FrameDrawing = new QGroupBox("Preliminary Drawing", this);
  FrameDrawing->setObjectName("FrameDrawing");
  auto* layout = new QVBoxLayout(FrameDrawing);
  Tight(layout, 6, 4);
  DrawingViewer = new drawing::DrawingPanel(FrameDrawing, drawing::DrawingPanel::LegendPlace::kByWindow);
  DrawingViewer->setObjectName("DrawingViewer");
  layout->addWidget(DrawingViewer, 1);
  Picture1 = DrawingViewer->Picture1;
  cmdDwgCtrl = DrawingViewer->cmdDwgCtrl;
  txtboxDrawing = DrawingViewer->lblLegendKeys;
  txtboxDrawing->setObjectName("txtboxDrawing");
  // The legends stand in the result panel beside the picture of the unit,
  // so that the drawing has the panel's height beside its buttons.
  DrawingLegends = DrawingViewer->Legends();
  DrawingLegends->hide();
  frameEjectors->layout()->addWidget(DrawingLegends);
  // End, Esc, or a drawing loaded elsewhere since: the panel goes away.
  connect(DrawingViewer, &drawing::DrawingPanel::Closed, this, [this] { DrawingClosed(); });
  FrameDrawing->hide();
  return FrameDrawing;
}

// What a newly created window does: the company panel, no message, no
// result and printing disabled.
void TCform::FormLoad() {
  lblMessage->clear();
  lblMessage->hide();
  ClearTCGrid();
  ShowPicture(false);
  EnablePrinting(false);
  ShowTCView(2);
}

const TCFileDialog& TCform::Dialog() { return dialog_ ? dialog_ : native_dialog_; }

// ---------------------------------------------------------------------------
// Results and views

void TCform::FillTCGrid() {
  const bool metric = doc_.TCInput.OptionUnits == 1;
  const TCStageResRow& res = doc_.TCStageRes;
  for (int i = 0; i <= 4; ++i)
    lblOUTB[static_cast<std::size_t>(i)]->setText(kOutCaptions[i][metric ? 1 : 0]);
  doc_.TCStageModel = TCDesignation(res(kTCSuctionConnection), res(kTCDischargeConnection));
  const std::array<std::string, 5> texts = TCResultTexts(res, metric);
  for (std::size_t i = 0; i < texts.size(); ++i) txtOutJet1[i]->setText(Q(texts[i]));
}

void TCform::ClearTCGrid() {
  const bool metric = doc_.TCInput.OptionUnits == 1;
  for (int i = 0; i <= 4; ++i) {
    lblOUTB[static_cast<std::size_t>(i)]->setText(kOutCaptions[i][metric ? 1 : 0]);
    txtOutJet1[static_cast<std::size_t>(i)]->clear();
  }
}

void TCform::ShowTCView(const Int16& Mode) {
  if (Mode < 0) return;
  view_ = Mode == 0 ? 0 : 2;
  // Neither view keeps a drawing open: it belongs to the result it was
  // opened from.
  CloseDrawing();
  if (view_ == 0) {
    AdvertizeFrameNew->hide();
    frameEjectors->show();
    ShowPicture(false);
  } else {
    frameEjectors->hide();
    AdvertizeFrameNew->show();
  }
}

void TCform::ShowPicture(bool bright) {
  picture_bright_ = bright;
  QPixmap pixmap;
  // A picture that cannot be read leaves the place empty.
  if (!pixmap.load(Q(platform::PgmFile(bright ? kBrightPicture : kDimPicture).string())))
    pixmap = QPixmap();
  Image1->setPixmap(pixmap);
}

void TCform::EnablePrinting(bool on) {
  designed_ = on;
  mnuPrint->setEnabled(on);
}

bool TCform::PrintingEnabled() const { return mnuPrint->isEnabled(); }

void TCform::SetCommandsEnabled(bool on) {
  busy_ = !on;
  menuBar->setEnabled(on);
}

void TCform::ShowCaption() {
  ShowDocumentCaption(doc_.TCWindowCaption, kCaption);
}

// ---------------------------------------------------------------------------
// Commands

bool TCform::CheckToStoreTCFile() {
  return thermocompressor::CheckToStoreTCFile(doc_, Dialog(), platform::Sink());
}

void TCform::mnuReviseData_Click() {
  if (busy_) return;
  ShowTCView(2);
  EnablePrinting(false);
  if (TCInput* input = TCInputWindow()) shell::SwitchForm(this, input);
}

void TCform::AfterFileCommand(bool replaced) {
  ShowCaption();
  TCInput* input = TCInputWindow();
  if (input) {
    input->ShowCaption();
    input->ShowRecord();
  }
  if (replaced) mnuReviseData_Click();
}

void TCform::mnuExit_Click() {
  if (busy_) return;
  // Cancel in the save question keeps the window and the case as they are.
  if (!CheckToStoreTCFile()) return;
  TCLeaveCase(doc_);
  CloseDrawing();
  EnablePrinting(false);
  ShowCaption();
  ReturnToMainWindow();
}

void TCform::ReturnToMainWindow() {
  if (TCInput* input = TCInputWindow()) {
    input->ShowRecord();
    input->ShowCaption();
  }
  shell::ReturnToMainWindow(this);
}

void TCform::FormCloseRequest() {
  if (busy_) return;
  if (!CheckToStoreTCFile()) return;
  TCLeaveCase(doc_);
  CloseDrawing();
  ReturnToMainWindow();
  // Closed for good: the next use creates the window afresh.
  if (shell::MainForm* main = shell::MainForm::Instance()) main->ForgetWindowLater(this);
}

void TCform::mnuPrint_Click() {
  if (busy_ || !PrintingEnabled()) return;
  shell::PrintCommandHooks hooks;
  hooks.set_commands_enabled = [this](bool on) { SetCommandsEnabled(on); };
  hooks.show_printing = [this] {
    ShowTCView(2);
    lblMessage->setText(kPrintingMessage);
    lblMessage->show();
  };
  hooks.show_results = [this] {
    ShowTCView(0);
    lblMessage->clear();
    lblMessage->hide();
  };
  // The sheet, then the request; the user is told once at the end what
  // failed and where the pages went when no printer is installed.
  const std::vector<shell::Printout> documents = {
      [this](const platform::PrintContext& context) { return PrintTCSpecSheet(doc_, context); },
      [this](const platform::PrintContext& context) { return PrintTCQuotationRequest(doc_, context); }};
  shell::PrintDocuments("Print", *this, hooks, {"thermo compressor printouts"}, documents);
}

void TCform::mnuHelp_Click() {
  shell::MainForm* main = shell::MainForm::Instance();
  if (!main) return;
  QWidget* focus = QApplication::focusWidget();
  main->ShowHelp(shell::HelpTopicOf(focus && focus->window() == this ? focus : this));
}

void TCform::Image1_Click() {
  if (busy_) return;
  if (DrawingShown()) {
    CloseDrawing();
    return;
  }
  // The drawing opens only over a completed result.
  if (view_ != 0 || !designed_) return;
  ShowPicture(true);
  // Prepared afresh from the result shown. A template that cannot be read
  // has said so and left the model empty: nothing opens, not even the
  // drawing some other window loaded before.
  if (PrepareTCDrawing(DrawingViewer->ShownDrawing().DrawingModel, doc_, platform::Sink()) != 0) {
    ShowPicture(false);
    return;
  }
  const QRect before = geometry();
  FrameDrawing->show();
  DrawingLegends->show();
  // A window too small for a useful picture grows while the drawing is
  // open; closing it gives the room back.
  room_before_ = shell::MakeDrawingRoom(this, before, Picture1);
  DrawingViewer->OpenDrawing();
}

bool TCform::DrawingShown() const { return !FrameDrawing->isHidden(); }

void TCform::CloseDrawing() {
  if (DrawingViewer->ViewerOpen())
    DrawingViewer->CloseViewer();  // reports Closed
  else
    DrawingClosed();
}

void TCform::DrawingClosed() {
  FrameDrawing->hide();
  DrawingLegends->hide();
  if (picture_bright_) ShowPicture(false);
  shell::GiveBackDrawingRoom(this, room_before_);
}

// ---------------------------------------------------------------------------
// Window events

void TCform::FormActivate() {
  KWindow::FormActivate();
  ShowCaption();
}

bool TCform::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) Image1_Click();
    return true;
  }
  if (watched == Image1 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool click = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    if (click && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      // Held down, the key clicks once.
      if (!key->isAutoRepeat()) Image1_Click();
      return true;
    }
  }
  return KWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// The windows of the run and the Design command

TCInput* TCInputWindow() {
  if (shell::MainForm* main = shell::MainForm::Instance()) {
    if (auto* input = qobject_cast<TCInput*>(main->ButtonWindow(shell::MainForm::kThermoCompressorButton)))
      return input;
  }
  // Without the main window's button: the input window that exists.
  TCInput* found = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* input = qobject_cast<TCInput*>(w)) found = input;
  return found;
}

TCform* TCformWindow(TCDocument& doc) { return shell::KeptWindowFor<TCform>(kResultsWindowName, doc); }

TCform* ExistingTCformWindow() { return shell::ExistingKeptWindow<TCform>(kResultsWindowName); }

namespace {

// The sink of a Design command: the start of its run (a case that passed
// its check) turns both windows busy: the busy pointer,
// their commands disabled, the message label emptied and shown, the windows
// repainted. Everything goes on to the program's sink.
class TCDesignSink : public platform::MessageSink {
 public:
  TCDesignSink(platform::MessageSink& outer, TCInput& input, TCform& form)
      : outer_(outer), input_(input), form_(form) {}

  platform::Answer Show(const std::string& text, platform::Buttons buttons,
                        const std::string& caption) override {
    return outer_.Show(text, buttons, caption);
  }
  void RunStarted() override {
    // The results window shows only once the case has passed its check: a
    // refused case stays in the input window.
    shell::SwitchForm(&input_, &form_);
    shell::SetBusyPointer(true);
    input_.SetCommandsEnabled(false);
    form_.SetCommandsEnabled(false);
    form_.lblMessage->clear();
    form_.lblMessage->show();
    outer_.ProcessEvents();
  }
  void Progress(const std::string& text) override {
    form_.lblMessage->setText(Q(text));
    outer_.ProcessEvents();
  }
  void ProcessEvents() override { outer_.ProcessEvents(); }
  void Beep() override { outer_.Beep(); }

 private:
  platform::MessageSink& outer_;
  TCInput& input_;
  TCform& form_;
};

}  // namespace

void RunDesignTC(TCInput& input) {
  TCDocument& doc = input.Document();
  TCform* w = TCformWindow(doc);
  if (w->Busy()) return;
  // Whatever happens below, nothing shows or prints the previous result.
  w->EnablePrinting(false);
  w->ClearTCGrid();
  w->ShowTCView(2);
  w->ShowCaption();

  TCDesignSink sink(platform::Sink(), input, *w);
  TCDesignCaseOutcome outcome;
  std::string failure;
  try {
    outcome = DesignCase(doc, sink);
  } catch (const std::exception& e) {
    failure = shell::CommandFailureMessage("Design Thermo Compressor", e.what());
  } catch (...) {
    failure = shell::CommandFailureMessage("Design Thermo Compressor", {});
  }
  if (failure.empty() && outcome.Refused) {
    // The user mends the case where the message points, the refused boxes
    // marked.
    input.ShowRefusal(outcome.RefusedBoxes);
    return;
  }
  const bool ok = outcome.Completed();
  w->lblMessage->clear();
  w->lblMessage->hide();
  if (ok) {
    w->FillTCGrid();
  } else {
    ClearTCResults(doc);
    w->ClearTCGrid();
  }
  w->ShowTCView(0);
  input.SetCommandsEnabled(true);
  w->SetCommandsEnabled(true);
  w->EnablePrinting(ok);
  shell::SetBusyPointer(false);
  if (!failure.empty()) platform::ShowMessage(failure);
}

namespace {

// Gives an input window its Design Thermo Compressor command (RunDesignTC)
// and what it asks of the results window: whether that window is busy, and
// its caption and printing after the input window's case changed. The
// results window returns to the input window of the run.
void ConnectTCInputWindow(TCInput& input) {
  TCInput* in = &input;
  input.SetResultsLink({.design = [in] { RunDesignTC(*in); },
                        .busy = [] {
                          const TCform* form = ExistingTCformWindow();
                          return form && form->Busy();
                        },
                        .case_changed = [](bool replaced) {
                          TCform* form = ExistingTCformWindow();
                          if (!form) return;
                          if (replaced) form->EnablePrinting(false);
                          form->ShowCaption();
                        }});
}

}  // namespace

shell::MainForm::ButtonTarget ThermoCompressorButton(TCDocument& doc) {
  shell::MainForm::ButtonTarget target;
  // The window is connected to the results window where it is made.
  target.window = [&doc] {
    auto* w = new TCInput(doc);
    ConnectTCInputWindow(*w);
    return w;
  };
  target.before = [&doc](QWidget* w) {
    TCStartVisit(doc);
    if (auto* input = qobject_cast<TCInput*>(w)) {
      input->ShowCaption();
      input->SelectPageQuietly(0);
    }
  };
  target.after = [](QWidget* w) {
    if (auto* input = qobject_cast<TCInput*>(w)) input->ShowPage(0);
  };
  return target;
}

}  // namespace thermocompressor::ui
