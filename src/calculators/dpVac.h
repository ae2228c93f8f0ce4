#pragma once
// The gas pressure loss window: the nineteen inputs of a case with the
// method and the unit system, the text report shown in place of the inputs,
// its printout, and the cases kept in .QDP files in usrfiles/.
#include <QPointer>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "calculators/dp_print.h"
#include "calculators/pressure_loss.h"
#include "platform/page_device.h"
#include "shell/document_window.h"
#include "shell/file_dialog.h"
#include "shell/widgets_fwd.h"
#include "shell/MainForm.h"

namespace calculators {

// The window's file dialog of Open and Save As and what it is asked to show.
using DpFileDialogRequest = shell::FileDialogRequest;
using DpFileDialog = shell::FileDialog;
// The platform's file dialog.
DpFileDialog NativeDpFileDialog(QWidget* parent);

inline const std::string kDpNewCaption = "Kestrova-Gas Pressure Drop Estimation ";
inline const std::string kDpFileCaption = "Kestrova-Gas Pressure Drop Estimation   Current File:";

class dpVac : public shell::DocumentWindow {
  Q_OBJECT

 public:
  dpVac();
  ~dpVac() override;

  // The window's fields.
  Int16 Changed = 0;
  std::string FilePath;
  std::string FileTitle;

  // The case as the controls hold it, and the controls set from a case.
  DpCase CurrentCase() const;
  void ShowCase(const DpCase& c);

  void ResetDpVac();
  void OptionInputSwitch();
  void UnitsCheck();
  // The file routines on FilePath. Both report a failure with a message
  // naming the file and leave the window as it was.
  bool ReadDpFile();
  bool WriteDpFile();
  // The save question before New, Open, Exit and the close box. Returns
  // whether the command that asked may go on (false after Cancel, a
  // cancelled Save As or a failed write).
  bool CheckToStoreDPFile();
  bool StandardUnits() const;
  // The last calculation's result (its status and figures).
  const DpResult& LastResult() const { return last_; }

  // Commands.
  void cmdCalculate_Click();
  void cmdExit_Click();
  void mnuNew_Click();
  void mnuOpen_Click();
  void mnuSave_Click();
  bool mnuSaveAs_Click();
  void mnuReviseData_Click();
  void mnuPrint_Click();
  void mnuUnits_Click(QAction* clicked);
  void mnuHelp_Click();
  // Whether the report is shown (else the inputs).
  bool ReportShown() const;

  // Controls.
  QAction* mnuReviseData = nullptr;
  QAction* mnuPrint = nullptr;
  QMenu* mnuUnits = nullptr;
  QAction* mnuStandardUnits = nullptr;
  QAction* mnuMetricUnits = nullptr;
  QGroupBox* FrameInput = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  std::array<QRadioButton*, 2> OptionCalculationMethod{};
  std::array<QLineEdit*, kDpBoxes + 1> txtEV{};  // 1 to 19
  std::array<QLabel*, kDpBoxes + 1> lblED{};     // 1 to 19
  QPlainTextEdit* txtOutput = nullptr;
  QPushButton* cmdCalculate = nullptr;
  QPushButton* cmdExit = nullptr;

 protected:
  void FormActivate() override;
  void FormCloseRequest() override;

 private:
  void BuildControls();
  void ShowInputView();
  void SetCaptionForFile();
  void LeaveToMain();

  DpResult last_;
};

// What the main window's "Gas Pressure Loss" button opens: this window.
shell::MainForm::ButtonTarget PressureLossButton();

}  // namespace calculators
