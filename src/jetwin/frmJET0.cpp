#include "jetwin/frmJET0.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <memory>
#include <span>

#include "design/design_driver.h"
#include "design/design_model.h"
#include "drawing/component_drawings.h"
#include "drawing/drawing_panel.h"
#include "drawing/pfd_print.h"
#include "drawing/picture_box.h"
#include "jetui/component_strip.h"
#include "jetui/design_command.h"
#include "jetui/diagnostic_grid.h"
#include "jetui/jet_document.h"
#include "jetui/jet_input.h"
#include "jetui/results_display.h"
#include "jetwin/frmJetInput.h"
#include "jetwin/vapor_grids.h"
#include "platform/message_sink.h"
#include "platform/qt_message_sink.h"
#include "platform/program_paths.h"
#include "platform/qt_page_device.h"
#include "reports/KSPrice.h"
#include "reports/report_print.h"
#include "shell/HelpWindow.h"
#include "shell/MainForm.h"
#include "shell/case_file_menu.h"
#include "shell/company_block.h"
#include "shell/drawing_room.h"
#include "shell/help_topics.h"
#include "shell/input_form.h"
#include "shell/whole_text_box.h"
#include "shell/window_switching.h"

namespace jetwin {

using jetui::JetWindow;

namespace {

constexpr int kPictureWidth = 80;
constexpr int kPictureHeight = 64;
// The widest a column of results grows in a wide window.
constexpr int kMaxColumnWidth = 170;

constexpr const char* kStageCaptions[] = {"", "1st Stage", "2nd Stage", "3rd Stage", "4th Stage"};
constexpr const char* kCondenserCaptions[] = {"", "1st Condenser", "2nd Condenser",
                                              "3rd Condenser"};
constexpr const char* kComponentNames[] = {"", "Ejector", "Condenser", "Condenser", "Pump"};

// The name the main window keeps the results window under.
const QString kResultsWindowName = "frmJET0";

using shell::Q;

// The narrowest a result box becomes in a small window.
constexpr int kMinBoxWidth = 56;

// A result box is never narrower than its whole text (a large figure is
// never shown as its tail): the layout, and with it the window, makes room.
QLineEdit* ResultBox(QWidget* parent) {
  auto* box = new shell::WholeTextBox(parent, kMinBoxWidth);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::ClickFocus);
  box->setAlignment(Qt::AlignRight);
  return box;
}

using shell::Tight;

// A picture of the strip, from the program's data folder (null when the
// file cannot be read).
QPixmap StripPicture(const std::string& file) {
  QPixmap pixmap;
  if (!file.empty()) pixmap.load(Q(platform::PgmFile(file).string()));
  return pixmap;
}

// The sink of a design command: progress texts go to the message label, and
// while they are shown only repainting is processed, so that no command of
// any window can start in the middle of the run. The start of the run (a
// case that passed its check) turns the window busy: the busy pointer, the
// commands disabled, the message label emptied and shown.
// Messages and the beep go to the program's sink; a message box of the run
// opens over the results window, whichever window the platform holds active
// when it opens (the input window the run came from is hidden by then, and
// a box without its window may stand behind it), so that every run's notes
// are seen.
class DesignRunSink : public platform::MessageSink {
 public:
  DesignRunSink(platform::MessageSink& outer, frmJetInput& input, frmJET0& window,
                std::function<void(const QString&)> observer)
      : outer_(outer), input_(input), window_(window), over_(&input), observer_(std::move(observer)) {}

  // The check's messages open over the input window, the run's over the
  // results window.
  platform::Answer Show(const std::string& text, platform::Buttons buttons,
                        const std::string& caption) override {
    if (auto* boxes = dynamic_cast<platform::QtMessageSink*>(&outer_))
      return boxes->ShowOver(over_, text, buttons, caption);
    return outer_.Show(text, buttons, caption);
  }
  // The case passed its check: the results window takes over, busy.
  void RunStarted() override {
    shell::SwitchForm(&input_, &window_);
    over_ = &window_;
    shell::SetBusyPointer(true);
    window_.SetCommandsEnabled(false);
    window_.lblMessage->clear();
    window_.lblMessage->show();
    ProcessEvents();
  }
  void Progress(const std::string& text) override {
    const QString t = Q(text);
    window_.lblMessage->setText(t);
    if (observer_ && !t.isEmpty()) observer_(t);
    ProcessEvents();
  }
  void ProcessEvents() override {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  void Beep() override { outer_.Beep(); }

 private:
  platform::MessageSink& outer_;
  frmJetInput& input_;
  frmJET0& window_;
  QWidget* over_;
  std::function<void(const QString&)> observer_;
};

// The printout of each print item, with the window's print context.
using Printout = platform::PrintoutOutcome (*)(const JetDocument&, const platform::PrintContext&);
constexpr std::array<Printout, 4> kPrintouts = {&reports::PrintDataSheet, &reports::PrintQuotationRequest,
                                                &drawing::PrintDrawings, &drawing::PrintProcessFlowDiagram};

}  // namespace

// ---------------------------------------------------------------------------
// Construction

frmJET0::frmJET0(JetDocument& doc) : CaseFileWindow(Placement::kShared), doc_(doc) {
  SetIdentity("frmJET0", kCaption, shell::kHelpSystemDesignResults);

  BuildMenus();
  auto* root = new QVBoxLayout(this);
  lblMessage = AddMessageLine(root);

  root->addWidget(BuildInformationPanel(), 1);

  Grid1 = new CellGrid(jetui::kGridCols, this);
  Grid1->setObjectName("Grid1");
  // The cells hold texts padded with blanks to a fixed width; they are shown
  // whole (cut at the cell's edge rather than shortened with an ellipsis).
  Grid1->setTextElideMode(Qt::ElideNone);
  Grid1->horizontalHeader()->setTextElideMode(Qt::ElideNone);
  Grid1->SetRows(jetui::kGridRows);
  Grid1->SetColumnShares({2.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7});
  // The grid scrolls: it needs no more room than the results.
  Grid1->setMinimumHeight(120);
  root->addWidget(Grid1, 1);

  root->addWidget(BuildResultsPanels(), 1);

  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(6);
  bottom->addWidget(BuildStrip(), 1);
  auto* buttons = new QVBoxLayout;
  buttons->addStretch(1);
  cmdPricePrint = new QPushButton("Print Price", this);
  cmdPricePrint->setObjectName("cmdPricePrint");
  cmdDebugger = new QPushButton(kShowDebuggerCaption, this);
  cmdDebugger->setObjectName("cmdDebugger");
  buttons->addWidget(cmdPricePrint);
  buttons->addWidget(cmdDebugger);
  bottom->addLayout(buttons);
  root->addLayout(bottom);

  connect(cmdPricePrint, &QPushButton::clicked, this, [this] { cmdPricePrint_Click(); });
  connect(cmdDebugger, &QPushButton::clicked, this, [this] { cmdDebugger_Click(); });

  case_file_ = {.New = [this] { return JetFileNew(doc_, JetWindow::Results, Dialog(), platform::Sink()); },
                .Open = [this] { return JetFileOpen(doc_, JetWindow::Results, Dialog(), platform::Sink()); },
                .Save = [this] { JetFileSave(doc_, JetWindow::Results, Dialog(), platform::Sink()); },
                .SaveAs = [this] { JetFileSaveAs(doc_, JetWindow::Results, Dialog(), platform::Sink()); },
                .after = [this](bool ok) { AfterFileCommand(ok); },
                .start_new = [this] {
                  if (frmJetInput* input = InputWindow()) input->StartNewCase(input->txtInput[0]);
                },
                .busy_save = false};
  FormLoad();
}

frmJET0::~frmJET0() = default;

void frmJET0::BuildMenus() {
  MakeMenuBar();
  shell::BuildCaseFileMenu(this);
  mnuReviseData = AddCommand(menuBar, "&Revise Data", [this] { mnuReviseData_Click(); });
  mnuPrint = menuBar->addMenu("&Print");
  mnuPrintDataSheet = AddCommand(mnuPrint, "Print Data Sheet", [this] { mnuPrintDataSheet_Click(); });
  mnuPrintQuotationRequest =
      AddCommand(mnuPrint, "Print Quotation Request", [this] { mnuPrintQuotationRequest_Click(); });
  mnuPrintDrawings = AddCommand(mnuPrint, "Print Drawing(s)", [this] { mnuPrintDrawings_Click(); });
  mnuPrintProcessFlowDiagram =
      AddCommand(mnuPrint, "Print Process Flow Diagram", [this] { mnuPrintProcessFlowDiagram_Click(); });
  mnuPrintAllOutput = AddCommand(mnuPrint, "Print All Output", [this] { mnuPrintAllOutput_Click(); });
  mnuHelp = AddCommand(menuBar, "&Help", [this] { mnuHelp_Click(); });
}

QWidget* frmJET0::BuildInformationPanel() {
  AdvertizeFrameNew = new QFrame(this);
  AdvertizeFrameNew->setObjectName("AdvertizeFrameNew");
  AdvertizeFrameNew->setFrameShape(QFrame::StyledPanel);
  // The emblem and the company texts, and under them, across the panel, the
  // message of a design that stopped.
  auto* outer = new QVBoxLayout(AdvertizeFrameNew);
  Tight(outer, 12, 8);
  advert_ = new QWidget(AdvertizeFrameNew);
  auto* layout = new QHBoxLayout(advert_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  outer->addWidget(advert_, 1);

  Image1[7] = shell::AddCompanyBlock(layout, AdvertizeFrameNew);

  lblStopMessage = new QLabel(AdvertizeFrameNew);
  lblStopMessage->setObjectName("lblStopMessage");
  lblStopMessage->setWordWrap(true);
  lblStopMessage->setFrameShape(QFrame::StyledPanel);
  lblStopMessage->setMargin(8);
  lblStopMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblStopMessage->setTextFormat(Qt::PlainText);
  lblStopMessage->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  lblStopMessage->hide();
  outer->addWidget(lblStopMessage);
  return AdvertizeFrameNew;
}

// A column of five result boxes under its caption; the caption column of
// row labels is built the same way (without a frame) so that every label
// stands level with its boxes.
QFrame* frmJET0::MakeColumn(QWidget* parent, const QString& caption, bool framed,
                            std::array<QWidget*, 5>& cells, QLabel** caption_label) {
  auto* column = new QFrame(parent);
  column->setFrameShape(framed ? QFrame::StyledPanel : QFrame::NoFrame);
  auto* layout = new QVBoxLayout(column);
  // The frame's own border counts in the framed columns' insets.
  QFrame probe;
  probe.setFrameShape(QFrame::StyledPanel);
  const int inset = framed ? 3 : 3 + probe.frameWidth();
  layout->setContentsMargins(framed ? 3 : 0, inset, framed ? 3 : 0, inset);
  layout->setSpacing(2);
  auto* head = new QLabel(caption, column);
  head->setAlignment(framed ? Qt::AlignCenter : Qt::AlignLeft);
  head->setFixedHeight(row_height_);
  layout->addWidget(head);
  if (caption_label) *caption_label = head;
  for (QWidget*& cell : cells) {
    cell->setParent(column);
    cell->setFixedHeight(row_height_);
    layout->addWidget(cell);
  }
  return column;
}

QWidget* frmJET0::BuildResultsPanels() {
  auto* panels = new QWidget(this);
  results_panels_ = panels;
  auto* layout = new QGridLayout(panels);
  Tight(layout, 0, 4);
  // Rows a little tighter than a line edit's own height, so that the
  // results fit the first placement of the program's windows.
  row_height_ = std::min(QLineEdit().sizeHint().height(), QFontMetrics(font()).height() + 5);

  // Utilities: one row per utility with its quantity and annual cost, then
  // the total annual cost.
  frameUtilities = new QGroupBox("Utilities", panels);
  frameUtilities->setObjectName("frameUtilities");
  auto* u = new QGridLayout(frameUtilities);
  Tight(u, 6, 2);
  auto* quantity = new QLabel("Quantity", frameUtilities);
  auto* cost = new QLabel("Annual Cost ($)", frameUtilities);
  quantity->setAlignment(Qt::AlignCenter);
  cost->setAlignment(Qt::AlignCenter);
  u->addWidget(quantity, 0, 1);
  u->addWidget(cost, 0, 2);
  for (int i = 0; i < 7; ++i) {
    txtOUTA[static_cast<std::size_t>(i)] = ResultBox(frameUtilities);
    txtOUTA[static_cast<std::size_t>(i)]->setFixedHeight(row_height_);
  }
  for (int i = 0; i < 4; ++i) {
    lblOUTA[static_cast<std::size_t>(i)] = new QLabel(frameUtilities);
    u->addWidget(lblOUTA[static_cast<std::size_t>(i)], i + 1, 0);
  }
  for (int i = 0; i < 3; ++i) {
    u->addWidget(txtOUTA[static_cast<std::size_t>(i)], i + 1, 1);
    u->addWidget(txtOUTA[static_cast<std::size_t>(i + 3)], i + 1, 2);
  }
  u->addWidget(txtOUTA[6], 4, 2);
  lblOUTA[3]->setText("Total Annual Utility Cost ($)");
  u->setRowStretch(5, 1);
  layout->addWidget(frameUtilities, 0, 0);

  // A frame of result columns: the row labels, then columns 1 onwards
  // (index 0 unused), each framed under its caption with its five boxes.
  auto result_columns = [&](const char* title, const char* name, std::array<QLabel*, 5>& labels,
                            const char* const* captions, const char* column_name,
                            std::span<std::array<QLineEdit*, 5>> boxes, std::span<QFrame*> columns,
                            std::span<QLabel*> column_captions) {
    auto* frame = new QGroupBox(title, panels);
    frame->setObjectName(name);
    auto* row = new QHBoxLayout(frame);
    Tight(row, 6, 3);
    std::array<QWidget*, 5> cells{};
    for (std::size_t i = 0; i < 5; ++i) cells[i] = labels[i] = new QLabel;
    row->addWidget(MakeColumn(frame, QString(), false, cells, nullptr));
    for (std::size_t k = 1; k < columns.size(); ++k) {
      for (std::size_t i = 0; i < 5; ++i) cells[i] = boxes[k][i] = ResultBox(nullptr);
      QLabel* head = nullptr;
      QFrame* column = MakeColumn(frame, captions[k], true, cells, &head);
      column->setObjectName(QString("%1_%2").arg(column_name).arg(k));
      columns[k] = column;
      column_captions[k] = head;
      column->setMaximumWidth(kMaxColumnWidth);
      row->addWidget(column, 1);
    }
    row->addStretch(0);
    return frame;
  };
  // Ejector stages: four stage columns; condensers: three.
  frameEjectors = result_columns("Ejector Data", "frameEjectors", lblOUTB, kStageCaptions, "frameJet1", txtOutJet,
                                 frameJet1, frameJet1Caption);
  layout->addWidget(frameEjectors, 0, 1);
  FrameCondensers = result_columns("Condenser Data", "FrameCondensers", lblOUTC, kCondenserCaptions, "frameCND1",
                                   txtOutCND, frameCND1, frameCND1Caption);
  layout->addWidget(FrameCondensers, 1, 0, 1, 2);

  // The drawing viewer takes the place of the ejector and condenser frames
  // while a component's drawing is shown: its legends stand beside the
  // utilities, which stay, and the picture with its buttons has the whole
  // width under them.
  FrameDrawing = new QGroupBox("Preliminary Drawing", panels);
  FrameDrawing->setObjectName("FrameDrawing");
  auto* d = new QVBoxLayout(FrameDrawing);
  Tight(d, 6, 4);
  DrawingViewer = new drawing::DrawingPanel(FrameDrawing, drawing::DrawingPanel::LegendPlace::kByWindow);
  DrawingViewer->setObjectName("DrawingViewer");
  Picture1 = DrawingViewer->Picture1;
  d->addWidget(DrawingViewer, 1);
  connect(DrawingViewer, &drawing::DrawingPanel::Closed, this, [this] { ViewerClosed(); });
  DrawingLegends = DrawingViewer->Legends();
  if (DrawingLegends) {
    DrawingLegends->hide();
    layout->addWidget(DrawingLegends, 0, 1);
  }
  FrameDrawing->hide();
  layout->addWidget(FrameDrawing, 1, 0, 2, 2);
  layout->setColumnStretch(1, 1);
  // In a tall window the results stay together at the top.
  layout->setRowStretch(2, 1);

  // The unit captions of a standard-units display until the first results.
  const char* utility_labels[] = {"Total Motive Steam (#/hr)", "Total Water (gpm)",
                                  "Total Power (KW)"};
  const char* ejector_labels[] = {"Model", "Motive (#/hr)", "Suction Dia. (in.)",
                                  "Discharge Dia. (in.)", "Motive Dia. (in.)"};
  const char* condenser_labels[] = {"Model", "Surface (sq.ft.)", "Water Flow (gpm)",
                                    "Water Inlet / Outlet (degF)", "Water Pressure Drop (psi)"};
  for (int i = 0; i < 3; ++i) lblOUTA[static_cast<std::size_t>(i)]->setText(utility_labels[i]);
  for (int i = 0; i < 5; ++i) {
    lblOUTB[static_cast<std::size_t>(i)]->setText(ejector_labels[i]);
    lblOUTC[static_cast<std::size_t>(i)]->setText(condenser_labels[i]);
  }
  return panels;
}

QWidget* frmJET0::BuildStrip() {
  Frame4 = new QGroupBox("System Components", this);
  Frame4->setObjectName("Frame4");
  Frame4->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  Frame4->setToolTip("Use the mouse to select component(s) shown for dimensional information.");
  auto* layout = new QVBoxLayout(Frame4);
  Tight(layout, 4, 0);
  strip_area_ = new QWidget(Frame4);
  const int caption_height = QFontMetrics(font()).height() + 4;
  strip_area_->setMinimumHeight(kPictureHeight + 2 * caption_height + 4);
  strip_area_->setMinimumWidth(7 * (kPictureWidth + 4));
  strip_area_->installEventFilter(this);
  layout->addWidget(strip_area_);
  for (int i = 0; i < jetui::kStripPlaces; ++i) {
    auto* picture = new QLabel(strip_area_);
    picture->setObjectName(QString("Image1_%1").arg(i));
    picture->setFixedSize(kPictureWidth, kPictureHeight);
    picture->setAlignment(Qt::AlignCenter);
    picture->setCursor(Qt::PointingHandCursor);
    picture->installEventFilter(this);
    picture->hide();
    Image1[static_cast<std::size_t>(i)] = picture;
    auto* caption = new QLabel(strip_area_);
    caption->setObjectName(QString("txtboxImageDescription_%1").arg(i));
    caption->setAlignment(Qt::AlignCenter);
    caption->setFixedHeight(caption_height);
    caption->hide();
    txtboxImageDescription[static_cast<std::size_t>(i)] = caption;
  }
  return Frame4;
}

// What a newly created window does: the information view, no message,
// printing disabled, and no pricing buttons until it shows with its price
// level.
void frmJET0::FormLoad() {
  SetJetView(kInformationView);
  lblMessage->clear();
  lblMessage->hide();
  EnablePrinting(false);
  cmdPricePrint->hide();
  cmdDebugger->hide();
}

void frmJET0::showEvent(QShowEvent* event) {
  // The level is handed to the window once it is made, before it first
  // shows.
  cmdPricePrint->setVisible(PriceLevel() >= 1);
  cmdDebugger->setVisible(PriceLevel() >= 2);
  CaseFileWindow::showEvent(event);
}

// ---------------------------------------------------------------------------
// Views

bool frmJET0::AnyCondenserPresent() const {
  const design::DesignModel& m = doc_.Design();
  return m.CondPresent3 > 0 || m.CondPresent2 > 0 || m.CondPresent1 > 0;
}

void frmJET0::ShowStopMessage(const std::string& text) {
  lblStopMessage->setText(Q(text));
  lblStopMessage->setVisible(!text.empty());
  // The emblem and the company texts give way to the message; the strip
  // shows no components of an earlier design under it.
  advert_->setVisible(text.empty());
  if (!text.empty()) ClearComponentStrip();
}

void frmJET0::SetJetView(const Int16& Mode) {
  if (Mode < 0) return;
  const Int16 view = Mode > kInformationView ? static_cast<Int16>(kInformationView) : Mode;
  // Every change of view closes the drawing viewer (the selected picture
  // stays bright).
  view_change_ = true;
  DrawingViewer->CloseViewer();
  view_change_ = false;
  view_ = view;
  // The button says what its next click does.
  JetDebugView = view == kDiagnosticView ? 1 : 0;
  cmdDebugger->setText(JetDebugView == 1 ? kHideDebuggerCaption : kShowDebuggerCaption);
  // What the view hides goes first, so that the window never holds two
  // views at once and grows to fit them; the results' own area goes with
  // its frames.
  const std::pair<QWidget*, bool> parts[] = {
      {results_panels_, view == kResultsView},
      {AdvertizeFrameNew, view == kInformationView},
      {Grid1, view == kDiagnosticView},
      {frameUtilities, view == kResultsView},
      {frameEjectors, view == kResultsView},
      {FrameCondensers, view == kResultsView && AnyCondenserPresent()},
      {FrameDrawing, false},
      {DrawingLegends, false}};
  for (const auto& [part, shown] : parts)
    if (part && !shown) part->hide();
  // A drawing that made the window grow gives the room back.
  shell::GiveBackDrawingRoom(this, room_before_);
  for (const auto& [part, shown] : parts)
    if (part && shown) part->show();
  // Enabling a button does not show it; nor does a view enable it while a
  // command is running.
  cmdPricePrint->setEnabled(view != kInformationView && !busy_);
  cmdDebugger->setEnabled(view != kInformationView && !busy_);
}

void frmJET0::SetCommandsEnabled(bool on) {
  busy_ = !on;
  menuBar->setEnabled(on);
  Frame4->setEnabled(on);
  cmdPricePrint->setEnabled(on && view_ != kInformationView);
  cmdDebugger->setEnabled(on && view_ != kInformationView);
}

void frmJET0::EnablePrinting(bool on) {
  // The menu itself, not only its entry in the menu bar: a menu follows the
  // enabled state of its bar unless it was disabled on its own, so the busy
  // state of a command cannot switch printing back on.
  mnuPrint->setEnabled(on);
  mnuPrint->menuAction()->setEnabled(on);
}

bool frmJET0::PrintingEnabled() const { return mnuPrint->menuAction()->isEnabled(); }

// ---------------------------------------------------------------------------
// Results

void frmJET0::ApplyResultsTexts(const JetResultsTexts& t) {
  for (int i = 0; i < 3; ++i)
    lblOUTA[static_cast<std::size_t>(i)]->setText(Q(t.lblOUTA[static_cast<std::size_t>(i)]));
  for (int i = 0; i < 5; ++i) {
    lblOUTB[static_cast<std::size_t>(i)]->setText(Q(t.lblOUTB[static_cast<std::size_t>(i)]));
    lblOUTC[static_cast<std::size_t>(i)]->setText(Q(t.lblOUTC[static_cast<std::size_t>(i)]));
  }
  for (int i = 0; i < 7; ++i)
    txtOUTA[static_cast<std::size_t>(i)]->setText(Q(t.txtOUTA[static_cast<std::size_t>(i)]));

  // The stage and condenser columns 1 to `count` shown with their texts
  // (texts[k - 1] in column k); boxes of hidden columns keep their old texts.
  auto show_columns = [](std::span<QFrame* const> columns, std::span<const std::array<QLineEdit*, 5>> boxes,
                         int count, const auto& texts) {
    for (std::size_t k = 1; k < columns.size(); ++k) {
      const bool shown = static_cast<int>(k) <= count;
      columns[k]->setVisible(shown);
      if (!shown) continue;
      for (std::size_t i = 0; i < 5; ++i) boxes[k][i]->setText(Q(texts[k - 1][i]));
    }
  };
  show_columns(frameJet1, txtOutJet, t.ejector_columns, t.txtOutJet);
  show_columns(frameCND1, txtOutCND, t.condenser_columns, t.txtOutCND);
  // A column grows past its usual widest where its boxes need the room.
  auto widen = [](QFrame* column) {
    column->setMaximumWidth(std::max(kMaxColumnWidth, column->minimumSizeHint().width()));
  };
  for (int k = 1; k <= 4; ++k) widen(frameJet1[static_cast<std::size_t>(k)]);
  for (int n = 1; n <= 3; ++n) widen(frameCND1[static_cast<std::size_t>(n)]);
}

void frmJET0::ShowJetResults(const design::DesignOutcome& outcome) {
  const Int16 NStages = outcome.NStages;
  const float TotalMotive = outcome.TotalMotive;
  const bool metric = doc_.JetInput.OptionUnits == 1;
  ApplyResultsTexts(BuildJetResultsTexts(doc_, NStages, metric));

  // The diagnostic grid, always in the engine's units.
  auto grid = std::make_unique<jetui::DiagnosticGrid>();
  jetui::FillDiagnosticGrid(doc_.Design(), *grid, NStages, TotalMotive);
  Grid1->SetRows(jetui::kGridRows);
  for (int r = 0; r < jetui::kGridRows; ++r)
    for (int c = 0; c < jetui::kGridCols; ++c) Grid1->SetTextMatrix(r, c, Q(grid->Cell(r, c)));
  Grid1->SetColumnShares({2.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7, 1.0 / 7});
  Grid1->SetCurrentCell(1, 1);
  Grid1->SetTopRow(1);
  if (PriceLevel() == 2) jetui::WriteDiagnosticDump(*grid, jetui::DiagnosticDumpPath());

  ShowComponentStrip();
}

// ---------------------------------------------------------------------------
// The component strip

void frmJET0::ShowPicture(int Index, bool bright) {
  QLabel* picture = Image1[static_cast<std::size_t>(Index)];
  const QPixmap pixmap = StripPicture(doc_.ComponentPictureFiles(Index, bright ? 2 : 1));
  if (pixmap.isNull()) {
    // A picture file that cannot be read: the component's kind in words.
    const Int16 kind = doc_.ComponentImageState(Index, 1);
    picture->setPixmap(QPixmap());
    picture->setText(kind >= 1 && kind <= 4 ? kComponentNames[kind] : "");
    picture->setFrameShape(QFrame::Box);
    picture->setStyleSheet(bright ? "background: rgb(255, 255, 232); font-weight: bold;" : "");
  } else {
    picture->setFrameShape(QFrame::NoFrame);
    picture->setStyleSheet(QString());
    picture->setPixmap(pixmap);
  }
  picture->show();
}

void frmJET0::ShowComponentStrip() {
  for (int i = 0; i < jetui::kStripPlaces; ++i) {
    Image1[static_cast<std::size_t>(i)]->hide();
    txtboxImageDescription[static_cast<std::size_t>(i)]->hide();
  }
  for (int i = 0; i <= doc_.LastComponentIndex; ++i) {
    ShowPicture(i, false);
    QLabel* caption = txtboxImageDescription[static_cast<std::size_t>(i)];
    caption->setText(Q(doc_.ComponentDesignation(i)));
    caption->show();
  }
  PlaceStrip();
}

void frmJET0::ClearComponentStrip() {
  doc_.LastComponentIndex = -1;
  for (int i = 0; i < jetui::kStripPlaces; ++i) {
    Image1[static_cast<std::size_t>(i)]->hide();
    txtboxImageDescription[static_cast<std::size_t>(i)]->hide();
  }
}

void frmJET0::DimAllComponents() {
  jetui::DimAllComponents(doc_);
  for (int i = 0; i <= doc_.LastComponentIndex; ++i) ShowPicture(i, false);
}

void frmJET0::HighlightComponent(const Int16& Index) {
  if (Index < 0 || Index > doc_.LastComponentIndex) return;
  jetui::HighlightComponent(doc_, Index);
  ShowPicture(Index, true);
}

// The entries stand centred in the strip, one place each; the captions of
// places 0, 2, 4 and 6 above the pictures and those of 1, 3 and 5 below, so
// that a caption may be twice as wide as a place.
void frmJET0::PlaceStrip() {
  const int width = strip_area_->width();
  const int caption_height = txtboxImageDescription[0]->height();
  const int pitch = std::clamp(width / jetui::kStripPlaces, kPictureWidth + 4, kPictureWidth + 40);
  const int entries = doc_.LastComponentIndex + 1;
  const int left = (width - entries * pitch) / 2;
  for (int i = 0; i < entries && i < jetui::kStripPlaces; ++i) {
    const int centre = left + i * pitch + pitch / 2;
    Image1[static_cast<std::size_t>(i)]->move(centre - kPictureWidth / 2, caption_height + 2);
    const int caption_width = 2 * pitch - 6;
    const int y = i % 2 == 0 ? 0 : caption_height + kPictureHeight + 4;
    int x = centre - caption_width / 2;
    x = std::clamp(x, 0, std::max(0, width - caption_width));
    QLabel* caption = txtboxImageDescription[static_cast<std::size_t>(i)];
    caption->setGeometry(x, y, caption_width, caption_height);
  }
}

void frmJET0::Image1_Click(int Index) {
  // Picture 7 belongs to the information panel. Without a completed design
  // (printing disabled) there are no results to draw.
  if (Index < 0 || Index >= jetui::kStripPlaces || Index > doc_.LastComponentIndex || busy_ || !PrintingEnabled())
    return;
  if (doc_.ComponentImageState(Index, 3) == 1) {
    DimAllComponents();
    CloseDrawing();
    return;
  }
  // The drawing takes the place of the results frames: from the diagnostic
  // view the window first returns to the results.
  if (view_ != kResultsView) SetJetView(kResultsView);
  DimAllComponents();
  HighlightComponent(static_cast<Int16>(Index));
  const Int16 metric = doc_.Design().DesignWindow.OptionUnits == 1 ? 1 : 0;
  if (drawing::PrepareComponentDrawing(DrawingViewer->ShownDrawing().DrawingModel, doc_,
                                      doc_.ComponentImageState(Index, 1), doc_.ComponentImageState(Index, 2),
                                      metric, platform::Sink()) != 0) {
    // The template could not be read (its reader said so): no drawing, and
    // none of another component in its place.
    DrawingViewer->CloseViewer();
    ViewerClosed();
    return;
  }
  const QRect before = geometry();
  frameEjectors->hide();
  FrameCondensers->hide();
  FrameDrawing->show();
  if (DrawingLegends) DrawingLegends->show();
  // A window too small for a useful picture grows while the drawing is
  // open (once: a drawing opened over another keeps the room it has).
  if (room_before_.isEmpty()) room_before_ = shell::MakeDrawingRoom(this, before, Picture1);
  DrawingViewer->OpenDrawing();
}

void frmJET0::CloseDrawing() {
  if (FrameDrawing->isHidden()) return;
  if (DrawingViewer->ViewerOpen())
    DrawingViewer->CloseViewer();
  else
    ViewerClosed();
}

void frmJET0::ViewerClosed() {
  if (view_change_) return;
  FrameDrawing->hide();
  if (DrawingLegends) DrawingLegends->hide();
  shell::GiveBackDrawingRoom(this, room_before_);
  if (view_ == kResultsView) {
    frameEjectors->show();
    FrameCondensers->setVisible(AnyCondenserPresent());
  }
  DimAllComponents();
}

// ---------------------------------------------------------------------------
// Commands

frmJetInput* frmJET0::InputWindow() const { return input_ ? input_.data() : JetInputWindow(); }

void frmJET0::mnuReviseData_Click() {
  SetJetView(kInformationView);
  EnablePrinting(false);
  if (frmJetInput* input = InputWindow()) shell::SwitchForm(this, input);
}

void frmJET0::AfterFileCommand(bool ok) {
  ShowCaption();
  frmJetInput* input = InputWindow();
  if (input) input->ShowCaption();
  if (!ok) return;
  if (input) input->ShowRecord();
  mnuReviseData->setEnabled(true);
  mnuReviseData_Click();
}

JetFileDialog frmJET0::Dialog() { return dialog_ ? dialog_ : NativeJetFileDialog(this); }

void frmJET0::mnuExit_Click() {
  // Cancel in the save question keeps the window and the case as they are.
  if (!CheckToStoreJetFile(doc_, JetWindow::Results, Dialog(), platform::Sink()))
    return;
  ResetJetInput(doc_);
  if (frmJetInput* input = InputWindow()) input->ShowRecord();
  // An open drawing closes and gives its room back, so that the window
  // opens next time at the shared placement and not grown around it.
  CloseDrawing();
  EnablePrinting(false);
  shell::ReturnToMainWindow(this);
}

void frmJET0::FormCloseRequest() {
  if (busy_) return;
  if (!CheckToStoreJetFile(doc_, JetWindow::Results, Dialog(), platform::Sink()))
    return;
  // Closed for good: the next use creates the window afresh.
  shell::ReturnToMainWindowForGood(this);
}

void frmJET0::mnuHelp_Click() {
  shell::MainForm* main = shell::MainForm::Instance();
  if (!main) return;
  QWidget* focus = QApplication::focusWidget();
  main->ShowHelp(shell::HelpTopicOf(focus && focus->window() == this ? focus : this), this);
}

void frmJET0::cmdDebugger_Click() {
  // From the view on screen, whatever left it there (a design run, Revise
  // Data, a printout, a picture): every click shows the grid or hides it.
  SetJetView(view_ == kDiagnosticView ? kResultsView : kDiagnosticView);
}

void frmJET0::cmdPricePrint_Click() {
  reports::KSPrice* pricing = reports::PricingWindow(doc_);
  if (!pricing) return;
  pricing->SetReturnWindow(this);
  // The window's own printer seam reaches the pricing documents too.
  HandPrintSeamOn(*pricing);
  pricing->setEnabled(true);
  pricing->show();
  setEnabled(false);
  hide();
}

frmJET0::PrintOutcome frmJET0::RunPrintCommand(const std::string& name, const std::string& text,
                                               const std::vector<PrintItem>& items) {
  PrintOutcome outcome;
  if (busy_) return outcome;
  shell::PrintCommandHooks hooks;
  hooks.set_commands_enabled = [this](bool on) { SetCommandsEnabled(on); };
  hooks.show_printing = [this, &text] {
    SetJetView(kInformationView);
    lblMessage->setText(Q(text));
    lblMessage->show();
  };
  hooks.show_results = [this] {
    // The label goes before the results return: an empty label left in the
    // window would take a line of its height.
    lblMessage->clear();
    lblMessage->hide();
    SetJetView(kResultsView);
  };
  // Every document is tried: a failure of one (even one its printout did
  // not trap) leaves the others to be printed.
  std::vector<shell::Printout> documents;
  for (PrintItem item : items) {
    documents.push_back([this, item](const platform::PrintContext& context) {
      return kPrintouts[static_cast<std::size_t>(item)](doc_, context);
    });
  }
  const std::vector<platform::PrintoutOutcome> outcomes =
      shell::PrintDocuments(name, *this, hooks, {"printouts"}, documents);
  for (std::size_t i = 0; i < outcomes.size() && i < items.size(); ++i) {
    const platform::PrintoutOutcome& one = outcomes[i];
    (one.Failed() ? outcome.failed : outcome.printed).push_back(items[i]);
    if (!one.saved.empty()) outcome.saved.push_back({items[i], one.saved, one.saved_message});
    if (one.untrapped) outcome.failure = one.failure;
  }
  return outcome;
}

frmJET0::PrintOutcome frmJET0::mnuPrintDataSheet_Click() {
  return RunPrintCommand("Print Data Sheet", "Patience....printing data sheet... ", {PrintItem::DataSheet});
}

frmJET0::PrintOutcome frmJET0::mnuPrintQuotationRequest_Click() {
  return RunPrintCommand("Print Quotation Request", "Patience....printing quotation request... ",
                         {PrintItem::QuotationRequest});
}

frmJET0::PrintOutcome frmJET0::mnuPrintDrawings_Click() {
  return RunPrintCommand("Print Drawing(s)", "Patience....printing drawings... ", {PrintItem::Drawings});
}

frmJET0::PrintOutcome frmJET0::mnuPrintProcessFlowDiagram_Click() {
  return RunPrintCommand("Print Process Flow Diagram", "Patience....printing process flow diagram... ",
                         {PrintItem::ProcessFlowDiagram});
}

frmJET0::PrintOutcome frmJET0::mnuPrintAllOutput_Click() {
  return RunPrintCommand("Print All Output", "Patience....printing all output... ",
                         {PrintItem::DataSheet, PrintItem::QuotationRequest, PrintItem::Drawings,
                          PrintItem::ProcessFlowDiagram});
}

void frmJET0::ShowCaption() {
  ShowDocumentCaption(doc_.JetWindowCaption, kCaption);
}

// ---------------------------------------------------------------------------
// Window events

void frmJET0::FormActivate() {
  KWindow::FormActivate();
  ShowCaption();
}

bool frmJET0::eventFilter(QObject* watched, QEvent* event) {
  if (watched == strip_area_ && event->type() == QEvent::Resize) {
    PlaceStrip();
    return false;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int i = 0; i < jetui::kStripPlaces; ++i) {
      if (watched == Image1[static_cast<std::size_t>(i)]) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) Image1_Click(i);
        return true;
      }
    }
  }
  return KWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// The window of the run and the Design System command

frmJET0* JetResultsWindow(JetDocument& doc) { return shell::KeptWindowFor<frmJET0>(kResultsWindowName, doc); }

frmJET0* ExistingJetResultsWindow() { return shell::ExistingKeptWindow<frmJET0>(kResultsWindowName); }

void frmJET0::RunDesignSystem(frmJetInput& input) {
  if (busy_) return;
  input_ = &input;
  // Whatever happens below, nothing prints a mix of old and new results.
  // The window shows only once the case has passed its check (the sink's
  // start of the run): a refused case stays in the input window.
  EnablePrinting(false);
  SetJetView(kInformationView);
  ShowStopMessage({});
  // The new case is not designed yet: no components of the previous one
  // stand under its check.
  ClearComponentStrip();

  jetui::DesignCaseOutcome outcome;
  bool failed = false;
  std::string failure;
  // The command reports to the window's sink: its progress texts go to the
  // message label, its messages to the program's sink.
  DesignRunSink sink(platform::Sink(), input, *this, message_observer_);
  try {
    outcome = DesignCase(doc_, sink);
    if (outcome.Completed()) ShowJetResults(outcome.Run);
  } catch (const std::exception& e) {
    failed = true;
    failure = e.what();
  } catch (...) {
    failed = true;
  }
  if (!failed && outcome.Refused) {
    // The user mends the case where the message points, the refused boxes
    // marked.
    input.ShowRefusal(outcome.RefusedBox, outcome.RefusedBoxes);
    return;
  }
  // The check writes "0" into empty design boxes: the input window shows
  // the case as it now stands (and as Save would write it).
  input.ShowRecord();
  SetCommandsEnabled(true);
  if (failed) {
    lblMessage->clear();
    lblMessage->hide();
    SetJetView(kResultsView);
    shell::SetBusyPointer(false);
    platform::ShowMessage(shell::CommandFailureMessage("Design System", failure));
    return;
  }
  if (outcome.PumpFailed) {
    // The pump design failed and said so; the window stays in the
    // information view with the mark of the failure.
    lblMessage->setText("LRVP Error");
    lblMessage->show();
    Grid1->hide();
    ShowStopMessage(outcome.StopText);
  } else if (outcome.Completed()) {
    lblMessage->clear();
    lblMessage->hide();
    EnablePrinting(true);
    SetJetView(kResultsView);
  } else {
    // Stopped with its own message: no results to show. The information
    // view keeps the message and names the way on.
    lblMessage->setText("Design stopped");
    lblMessage->show();
    Grid1->hide();
    ShowStopMessage(outcome.StopText);
  }
  shell::SetBusyPointer(false);
}

namespace {

// Gives an input window its Design System command (RunDesignSystem of the
// results window of its document) and its activation step for the results
// window. The results window returns to the input window of its last
// design.
void ConnectJetInputWindow(frmJetInput& input) {
  frmJetInput* in = &input;
  input.SetDesignSystemHandler([in] { JetResultsWindow(in->Document())->RunDesignSystem(*in); });
  input.SetActivationHook([] {
    if (frmJET0* w = ExistingJetResultsWindow()) {
      w->lblMessage->hide();
      w->Grid1->hide();
    }
  });
}

}  // namespace

shell::MainForm::ButtonTarget DesignButton(JetDocument& doc) {
  shell::MainForm::ButtonTarget target;
  // The window is connected to the results window where it is made.
  target.window = [&doc] {
    auto* w = new frmJetInput(doc);
    ConnectJetInputWindow(*w);
    return w;
  };
  target.before = [&doc](QWidget* w) {
    // Every visit from the main window starts without a design file, and
    // the caption names none.
    doc.JetFileName.clear();
    doc.JetFileTitle.clear();
    doc.JetWindowCaption = std::string(jetui::kNewDesignCaption);
    if (auto* input = qobject_cast<frmJetInput*>(w)) input->ShowCaption();
  };
  target.after = [](QWidget* w) {
    if (auto* input = qobject_cast<frmJetInput*>(w)) input->ShowPage(0);
  };
  return target;
}

}  // namespace jetwin
