#pragma once
// The expression evaluator window: the expression with its history, five
// variable rows, degrees or radians, and the coloured result log. It keeps
// its state in .GFR files, prints it, and asks before unsaved work is lost.
// It opens over the main window, takes no part in the shared window
// placement, and every way of leaving it discards it.
#include <QString>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculators/evaluator.h"
#include "calculators/gofigure_file.h"
#include "platform/page_device.h"
#include "shell/document_window.h"
#include "shell/file_dialog.h"
#include "shell/widgets_fwd.h"
#include "shell/MainForm.h"

namespace calculators {

// The window's file dialog and what it is asked to show.
using GoFigureDialogRequest = shell::FileDialogRequest;
using GoFigureFileDialog = shell::FileDialog;
// The platform's file dialog.
GoFigureFileDialog NativeGoFigureFileDialog(QWidget* parent);

class GoFigure : public shell::DocumentWindow {
  Q_OBJECT

 public:
  // The caption as the window is made.
  static const QString kCaption;
  static constexpr int kRows = 6;  // five variable rows and the PI row

  GoFigure();
  ~GoFigure() override;

  // Menus (beside File and Help).
  QAction* mnuPrint = nullptr;
  // Controls.
  QComboBox* cmboExprText = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* cmdCalculate = nullptr;
  QPushButton* cmdGrab = nullptr;
  QPushButton* cmdCLR = nullptr;
  QPushButton* cmdClearResultBox = nullptr;
  QPushButton* cmdExit = nullptr;
  QGroupBox* frameAngle = nullptr;
  std::array<QRadioButton*, 2> OptionDegrees{};
  QGroupBox* Frame1 = nullptr;
  QLabel* Label4 = nullptr;
  std::array<QLabel*, 2> Label1{};
  std::array<QLineEdit*, kRows> NameText{};
  std::array<QLineEdit*, kRows> ValueText{};
  QPlainTextEdit* Text1 = nullptr;
  QLabel* Label5 = nullptr;
  QTextEdit* ETEXT = nullptr;

  // The current file (empty: none) and whether the window holds changes
  // not saved (1) or not (0).
  std::string FilePath;
  std::string FileTitle;
  std::int16_t Changed = 0;
  // The evaluation state, with the last result.
  Evaluator Eval;

  // The expression's history, newest first.
  std::vector<std::string> History() const;
  // The window's state as the file keeps it, and back (the history as given).
  GoFigureRecord Record() const;
  void ShowRecord(const GoFigureRecord& rec);

  void PreCalc();
  void Evaluate();
  // Reads FilePath: the whole file is checked before the window takes it.
  bool ReadGoFigure();
  // Writes the window to FilePath; false (after a message) when it failed.
  bool WriteGoFigure();
  // The save question when there are unsaved changes: Yes saves, No goes
  // on, Cancel stops. False when the caller must stop (Cancel, a cancelled
  // Save As or a failed write).
  bool CheckToStoreGoFigureFile();

  void cmdCalculate_Click();
  void cmdGrab_Click();
  void cmdCLR_Click();
  void cmdClearResultBox_Click();
  void mnuNew_Click();
  void mnuOpen_Click();
  bool mnuSave_Click();
  bool mnuSaveAs_Click();
  void mnuPrint_Click();
  void mnuHelp_Click();
  // Exit button, Exit menu, Escape and the close box: the save question,
  // then the window is discarded. False when the save question stopped it.
  bool CloseWindow();

 protected:
  void FormActivate() override;
  void FormCloseRequest() override;
  bool PreviewKey(QKeyEvent* event) override;

 private:
  void BuildControls();
  void SetHistory(const std::vector<std::string>& items);
  void SetExpressionText(const QString& text);
  void ExpressionTextChanged();
  void SetFileCaption();
  void AppendEntry(const EvaluateOutcome& out);

  bool updating_ = false;
};

// What the main window's evaluator button opens: this window.
shell::MainForm::ButtonTarget EvaluatorButton();

}  // namespace calculators
