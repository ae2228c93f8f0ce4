#pragma once
// The tail leg window: receiver pressure, condenser pressure and the
// condensate's specific gravity in, the minimum height of the barometric
// leg out in feet and metres, beside a fixed sketch of condenser, leg and
// receiver.
#include <array>

#include "shell/kwindow.h"
#include "shell/print_seam.h"
#include "shell/widgets_fwd.h"
#include "shell/MainForm.h"

namespace calculators {

class TailLeg : public shell::KWindow, public shell::PrintSeam {
  Q_OBJECT

 public:
  TailLeg();
  ~TailLeg() override;

  void cmdCalculate_Click();
  void Command1_Click();
  // Prints the sketch (calculating first when the answers are empty).
  void printout();

  QGroupBox* frameTailLeg = nullptr;
  std::array<QLineEdit*, 3> txtTailLeg{};
  std::array<QLabel*, 3> lblTailLeg{};
  std::array<QLabel*, 3> lblUnits{};
  QFrame* Frame1 = nullptr;
  QLabel* lblHeading = nullptr;
  QLabel* lblCondenser = nullptr;
  QLabel* lblReceiver = nullptr;
  QLabel* lblMinHeight = nullptr;
  QLabel* lblBendsNote = nullptr;
  QLabel* lblOutletNote = nullptr;
  std::array<QLabel*, 2> lblAns{};
  QLabel* Label2 = nullptr;
  QPushButton* cmdCalculate = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void FormActivate() override;
  void FormCloseRequest() override;

 private:
  void BuildControls();
};

// What the main window's "Tail Leg Height" button opens: this window.
shell::MainForm::ButtonTarget TailLegButton();

}  // namespace calculators
