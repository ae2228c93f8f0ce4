#pragma once
// The gas flow converter window: molecular weight, pressure, temperature,
// mass flow and volumetric flow, each in all of its units, with a choice of
// the unit typed in and of whether the mass or the volumetric flow is
// entered. It keeps its values while hidden, also when its close box is
// used, and writes no file.
#include <array>

#include "calculators/gas_flow.h"
#include "shell/kwindow.h"
#include "shell/widgets_fwd.h"
#include "shell/MainForm.h"

namespace calculators {

class GasMassVol : public shell::KWindow {
  Q_OBJECT

 public:
  GasMassVol();
  ~GasMassVol() override;

  // The record of the boxes and options as shown, and the controls set
  // from a record.
  GasFlowRecord Record() const;
  void ShowRecord(const GasFlowRecord& r);

  void EnableInputs();
  void ClearInputs();
  void cmdCalculate_Click();
  void cmdExit_Click();

  QGroupBox* frameMolecularWeight = nullptr;
  QGroupBox* framePressure = nullptr;
  QGroupBox* frameTemperature = nullptr;
  QGroupBox* frameMassFlow = nullptr;
  QGroupBox* frameVolumetricFlow = nullptr;
  QLineEdit* txtMW = nullptr;
  QLabel* lblMW = nullptr;
  std::array<QRadioButton*, 5> OptionPressure{};
  std::array<QLineEdit*, 5> txtPressure{};
  std::array<QLabel*, 5> lblPressure{};
  std::array<QRadioButton*, 2> OptionTemperature{};
  std::array<QLineEdit*, 2> txtTemperature{};
  std::array<QLabel*, 2> lblTemperature{};
  std::array<QRadioButton*, 2> OptionMassFlow{};
  std::array<QLineEdit*, 2> txtMassFlow{};
  std::array<QLabel*, 2> lblMassFlow{};
  std::array<QRadioButton*, 4> OptionVolFlow{};
  std::array<QLineEdit*, 4> txtVolFlow{};
  std::array<QLabel*, 4> lblVolFlow{};
  std::array<QRadioButton*, 2> OptionMassVolume{};
  QLabel* Label1 = nullptr;
  QPushButton* cmdCalculate = nullptr;
  QPushButton* cmdExit = nullptr;

 protected:
  void FormActivate() override;

 private:
  void BuildControls();
  // Empties every box that holds a result (ClearResults of the record).
  void ClearResults();
  // The box the value of `q` is typed in, as the units and mode stand.
  QLineEdit* TypedBox(GasQuantity q) const;
};

// What the main window's "Gas Volume && Mass" button opens: this window.
shell::MainForm::ButtonTarget GasFlowButton();

}  // namespace calculators
