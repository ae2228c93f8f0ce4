/*
 * Registers the three calculator windows: tail leg, then gas flow, then pressure loss.
 */
#include "calculators/calculator_windows.h"

#include "calculators/GasMassVol.h"
#include "calculators/TailLeg.h"
#include "calculators/dpVac.h"

namespace calculators {

void RegisterCalculatorWindows() {
  RegisterTailLegWindow();
  RegisterGasFlowWindow();
  RegisterPressureLossWindow();
}

}  // namespace calculators
