#include "calculators/calculator_windows.h"

#include "calculators/dpVac.h"

namespace calculators {

void RegisterCalculatorWindows() {
  RegisterPressureLossWindow();
}

}  // namespace calculators
