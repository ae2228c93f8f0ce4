#pragma once
// The vapor pressure window: a table of vapor pressures of one vapor of the
// built-in data base over a range of temperatures, its chart, its printout,
// and the data base in a grid with a text search backward and forward.
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/page_device.h"
#include "shell/kwindow.h"
#include "shell/print_seam.h"
#include "tools/chart.h"
#include "shell/widgets_fwd.h"
#include "shell/MainForm.h"

namespace shell {
class CellGrid;
class VaporSearchControls;
}

namespace tools {


class VaporPressureForm : public shell::KWindow, public shell::PrintSeam {
  Q_OBJECT

 public:
  VaporPressureForm();

  void cmdCalculate_Click();
  void cmdGraph_Click();
  void cmdPrint_Click();
  void cmdExit_Click();
  void Grid1_DblClick();
  void Text1_DblClick(int Index);
  void Image1_Click();  // search backward
  void Image2_Click();  // search forward

  // The chart of this window's last calculation.
  const ChartRecord& Chart() const { return chart_; }
  // The lines of the result table as last calculated.
  const std::vector<std::string>& TableLines() const { return lines_; }

  // Controls.
  std::array<QLineEdit*, 4> Text1{};
  std::array<QLabel*, 4> Label1{};
  std::array<QRadioButton*, 2> OptionDegrees{};
  QPushButton* cmdCalculate = nullptr;
  QPlainTextEdit* Text2 = nullptr;
  shell::CellGrid* Grid1 = nullptr;
  QLineEdit* txtSearch = nullptr;
  QToolButton* Image1 = nullptr;
  QToolButton* Image2 = nullptr;
  QLabel* lblSrchMessage = nullptr;
  QPushButton* cmdGraph = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdExit = nullptr;
  QGroupBox* Frame1 = nullptr;
  QGroupBox* framePropertyData = nullptr;

 protected:
  void FormActivate() override;
  void FormCloseRequest() override;
  // Enter from the last box, or on the unit, goes on to Calculate.
  bool PreviewKey(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void FillGrid();
  void Search(bool forward);

  ChartRecord chart_;
  std::vector<std::string> lines_;
  shell::VaporSearchControls* search_ = nullptr;
  bool searching_ = false;
};

// What the main window's "Vapor Pressures" button opens: this window.
shell::MainForm::ButtonTarget VaporPressureButton();

}  // namespace tools
