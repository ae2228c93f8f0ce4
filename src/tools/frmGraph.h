#pragma once
// The chart window: shows the chart handed to it by the window that opened
// it, over that window, and prints it on a page of its own. It takes that
// window's place when it opens but never saves the shared placement, and it
// hides itself as soon as another window becomes active.
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "platform/page_device.h"
#include "shell/kwindow.h"
#include "shell/print_seam.h"
#include "tools/chart.h"

class QGroupBox;
class QPushButton;

namespace tools {

class ChartWidget;


class frmGraph : public shell::KWindow, public shell::PrintSeam {
  Q_OBJECT

 public:
  frmGraph();

  // Takes the chart, then enables, shows and focuses the window over the
  // caller's window (which stays visible), in its place: the window takes
  // the caller's position, size and state, and so covers it. No caller
  // given: the active window's place.
  void ShowChart(const ChartRecord& chart, const QWidget* caller = nullptr);
  const ChartRecord& Chart() const;
  // Width / height of the chart on the window.
  double ChartAspect() const;

  void cmdPrint_Click();
  void cmdExit_Click();

  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdExit = nullptr;
  QGroupBox* FrameGraph = nullptr;
  ChartWidget* MSChart1 = nullptr;

 protected:
  // Takes the caller's place (the shared placement when shown by none).
  void FormActivate() override;
  void FormDeactivate() override;
  void FormCloseRequest() override;
  // Keys that reach the window itself (not taken by a button): Enter moves
  // on like Tab and is swallowed, Down and Up move between the buttons.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPointer<const QWidget> caller_;
};

// The chart window of the run, made on first use and kept by the main
// window (none without one).
frmGraph* GraphWindow();
// Whether it exists now (it is discarded by its close box).
bool GraphWindowExists();
// The aspect a printout gives the chart: the chart window's when it exists,
// else the design aspect.
double GraphWindowAspect();
// Deletes the chart window now (end of the run, tests).
void DiscardGraphWindow();

}  // namespace tools
