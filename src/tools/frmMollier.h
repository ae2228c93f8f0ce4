#pragma once
// The steam window: the state of steam from its pressure and at most one of
// temperature, enthalpy and entropy, in standard or metric units.
#include <array>

#include "shell/kwindow.h"
#include "tools/mollier.h"
#include "shell/MainForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tools {

class frmMollier : public shell::KWindow {
  Q_OBJECT

 public:
  frmMollier();

  void clearoutput();
  void CALCIT();
  void SetLabels();
  void cmdExit_Click();

  std::array<QLineEdit*, 4> Text1{};
  std::array<QLabel*, 9> lblResults{};
  std::array<QRadioButton*, 2> OptionUnits{};
  QComboBox* cmboUnits = nullptr;
  QLabel* Label1 = nullptr;   // temperature unit
  QLabel* Label11 = nullptr;  // enthalpy unit
  QLabel* Label12 = nullptr;  // entropy unit
  QLabel* Label6 = nullptr;   // volume unit
  QLabel* Label8 = nullptr;   // superheat
  QPushButton* cmdCalc = nullptr;
  QPushButton* cmdExit = nullptr;

 protected:
  void FormActivate() override;
  void FormCloseRequest() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// What the main window's "Mollier" button opens: this window.
shell::MainForm::ButtonTarget MollierButton();

}  // namespace tools
