#pragma once
// The unit conversion window: a value converted from one unit to another of
// one of 21 categories, recomputed on every change of the value, a unit or
// the category. The units come from CVRT.DTA, read when the window is made.
#include <array>

#include "shell/kwindow.h"
#include "tools/conversion.h"
#include "shell/MainForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTabBar;

namespace tools {

class ConvertForm : public shell::KWindow {
  Q_OBJECT

 public:
  ConvertForm();

  // Reads CVRT.DTA of the program's pgmfiles/ into the tables.
  void ReadCvrt();
  // Converts the value box into the result box.
  void CVRT();

  void SSTab1_Click();
  // The next (by 1) or previous (by -1) category, round the tabs.
  void StepCategory(int by);
  void VScroll_Change(int Index);
  void cmdExit_Click();

  const CvrtTables& Tables() const { return tables_; }
  Int16 CvrtCategory = 1;

  QTabBar* SSTab1 = nullptr;
  QLabel* Label2 = nullptr;
  std::array<QLineEdit*, 2> Text1{};
  std::array<QLabel*, 2> Label1{};
  std::array<QScrollBar*, 2> VScroll{};
  std::array<QLineEdit*, 2> txtUnits{};
  QPushButton* cmdExit = nullptr;

 protected:
  // Ctrl+Tab and Ctrl+Shift+Tab from any field step the category.
  bool PreviewKey(QKeyEvent* event) override;
  void FormActivate() override;
  void FormCloseRequest() override;

 private:
  CvrtTables tables_;
};

// What the main window's "Conversions" button opens: this window.
shell::MainForm::ButtonTarget ConversionsButton();

}  // namespace tools
