#include "tools/frmGraph.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/message_sink.h"
#include "shell/MainForm.h"
#include "shell/document_window.h"
#include "shell/window_switching.h"
#include "tools/chart_widget.h"

namespace tools {

namespace {

// The name the main window keeps the chart window under.
const QString kGraphWindowName = "frmGraph";

}  // namespace

frmGraph::frmGraph() : KWindow(Placement::kApplyOnly) {
  setObjectName("frmGraph");
  setWindowTitle("Kestrova - Graph");

  FrameGraph = new QGroupBox(this);
  FrameGraph->setObjectName("FrameGraph");
  MSChart1 = new ChartWidget(FrameGraph);
  MSChart1->setObjectName("MSChart1");
  auto* fl = new QVBoxLayout(FrameGraph);
  fl->setContentsMargins(4, 4, 4, 4);
  fl->addWidget(MSChart1);

  cmdPrint = new QPushButton("&Print", this);
  cmdPrint->setObjectName("cmdPrint");
  cmdExit = new QPushButton("E&xit", this);
  cmdExit->setObjectName("cmdExit");
  connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdPrint);
  buttons->addWidget(cmdExit);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(10, 10, 10, 10);
  root->addWidget(FrameGraph, 1);
  root->addLayout(buttons);
  resize(800, 560);
}

void frmGraph::ShowChart(const ChartRecord& chart, const QWidget* caller) {
  if (!caller && QApplication::activeWindow() != this) caller = QApplication::activeWindow();
  caller_ = caller;
  MSChart1->SetChart(chart);
  setEnabled(true);
  show();
  raise();
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}

const ChartRecord& frmGraph::Chart() const { return MSChart1->Chart(); }

double frmGraph::ChartAspect() const { return MSChart1->Aspect(); }

void frmGraph::cmdPrint_Click() {
  shell::PrintDocument(kChartPrintTitle, *this, [this](const platform::PrintContext& context) {
    return PrintChart(Chart(), ChartAspect(), context);
  });
}

void frmGraph::cmdExit_Click() {
  hide();
  setEnabled(false);
}

void frmGraph::FormActivate() {
  // The caller's place rather than the shared one: a caller may be larger
  // than the shared size (its least size), and the chart covers it whole.
  if (caller_ && caller_->isVisible())
    shell::TakePlaceOf(this, caller_);
  else
    KWindow::FormActivate();
}

void frmGraph::FormDeactivate() {
  // Never saves the shared placement; the chart goes as soon as another
  // window is active. A message box opened over it (Print's) is no other
  // window: the chart stays, enabled, under the box.
  hide();
  setEnabled(false);
}

void frmGraph::FormCloseRequest() {
  if (shell::MainForm* main = shell::MainForm::Instance()) {
    shell::SwitchForm(this, main);
  } else {
    hide();
  }
  // Discarded: the next use makes a new window without a chart.
  if (shell::MainForm* main = shell::MainForm::Instance())
    main->ForgetWindowLater(this);
  else
    deleteLater();
}

void frmGraph::keyPressEvent(QKeyEvent* event) {
  if (shell::ApplyKeyboardConventions(event)) return;
  KWindow::keyPressEvent(event);
}

frmGraph* GraphWindow() {
  shell::MainForm* main = shell::MainForm::Instance();
  if (!main) return nullptr;
  return static_cast<frmGraph*>(main->OpenedWindow(kGraphWindowName, [] { return new frmGraph; }));
}

namespace {

frmGraph* ExistingGraphWindow() {
  shell::MainForm* main = shell::MainForm::Instance();
  return main ? static_cast<frmGraph*>(main->ExistingOpenedWindow(kGraphWindowName)) : nullptr;
}

}  // namespace

bool GraphWindowExists() { return ExistingGraphWindow() != nullptr; }

double GraphWindowAspect() {
  const frmGraph* graph = ExistingGraphWindow();
  return graph ? graph->ChartAspect() : kDesignChartAspect;
}

void DiscardGraphWindow() { delete ExistingGraphWindow(); }

}  // namespace tools
