#pragma once
// Gives the main window's calculator buttons their windows: "Tail Leg
// Height" (6), "Gas Volume && Mass" (7) and "Gas Pressure Loss" (8).

namespace calculators {

void RegisterCalculatorWindows();

}  // namespace calculators
