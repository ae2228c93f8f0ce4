#pragma once
// The user-defined vapor editor: the vapors of the user in a grid, added,
// edited and deleted through an edit view with checks, every stored change
// written to UDV.DTA at once; a vapor's vapor pressure curve in the chart
// window; one vapor with its chart, or a table of all vapors, printed.
// Temperatures are shown and typed in deg F or deg C and stored in deg C.
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/page_device.h"
#include "shell/kwindow.h"
#include "shell/print_seam.h"
#include "shell/widgets_fwd.h"
#include "shell/MainForm.h"

class QAction;

namespace shell {
class CellGrid;
}

namespace tools {


class frmUDV : public shell::KWindow, public shell::PrintSeam {
  Q_OBJECT

 public:
  frmUDV();

  // Checks the edit view's vapor and, when it passes, stores it and writes
  // UDV.DTA. Flag 1 after a refused vapor (its message shown), else 0.
  void ValidateInfo(int& Flag);
  // The data base's file, where the program keeps it (pgmfiles/UDV.DTA, or
  // the user's data folder's copy).
  static bool WriteUDV();
  static bool ReadUDV();
  void UDVGridFiller();
  void UDVGrid_DblClick();
  void EnableInput();
  void DisableInput();
  void GridClick();

  void mnuAddVapor_Click();
  void mnuEditVapor_Click();
  void mnuDeleteVapor_Click();
  void mnuGraph_Click();
  void mnuPrintCurrent_Click();
  void mnuPrintAll_Click();
  void mnudegF_Click();
  void mnudegC_Click();
  void cmdUpDate_Click();
  void cmdAbortChange_Click();
  void cmdExit_Click();

  // The unit in use: deg C when mnudegC is checked.
  bool Celsius() const;
  // Whether the edit view is showing.
  bool Editing() const;

  // Controls.
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLineEdit* TextID = nullptr;
  QLineEdit* TextVapor = nullptr;
  QLineEdit* TextUnits = nullptr;
  QPushButton* cmdExit = nullptr;
  shell::CellGrid* UDVGrid = nullptr;
  QGroupBox* frameUDV = nullptr;
  std::array<QLineEdit*, 9> TextUDV{};
  std::array<QLabel*, 9> lbl1UDV{};
  std::array<QLabel*, 3> Label1{};
  QGroupBox* frameVaporType = nullptr;
  std::array<QRadioButton*, 2> OptionAlcohol{};
  QPushButton* cmdUpDate = nullptr;
  QPushButton* cmdAbortChange = nullptr;
  QAction* mnuAddVapor = nullptr;
  QAction* mnuEditVapor = nullptr;
  QAction* mnuDeleteVapor = nullptr;
  QAction* mnuGraph = nullptr;
  QAction* mnuPrint = nullptr;
  QAction* mnuPrintCurrent = nullptr;
  QAction* mnuPrintAll = nullptr;
  QAction* mnuUnits = nullptr;
  QAction* mnudegF = nullptr;
  QAction* mnudegC = nullptr;
  QAction* mnuHelp = nullptr;

 protected:
  // The grid's keys choose a row; a box that fails its check when the user
  // leaves it keeps the focus and says why.
  bool PreviewKey(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FormActivate() override;
  void FormCloseRequest() override;

 private:
  void BuildControls();
  void GraphVapor(int mode);
  void SetUnit(bool celsius);
  // The row of the vapor the ID# box names (the grid's chosen row); 0 when
  // none is chosen.
  int SelectedRow() const;
  // Box `index` keeps the focus, and says why the first time it refuses a
  // text.
  void RefuseBox(int index);

  bool celsius_ = false;
  // The grid's rows are being filled, or the boxes are showing a row: the
  // grid's changes of its current cell are the window's own.
  bool filling_ = false;
  bool showing_ = false;
  // The box that last said why it refused, and the text it refused.
  int told_box_ = 0;
  QString told_text_;
};

// What the main window's "User Defined Vapors" button opens: this window.
shell::MainForm::ButtonTarget UDVButton();

}  // namespace tools
