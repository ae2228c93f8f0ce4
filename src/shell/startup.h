#pragma once
// The steps of the main window's start-up: one step per data set, each
// announced in the main window's status label before its loader runs. The
// program's data and the price data load above the shell, so the program's
// start gives their loaders to the main window (StartupLoaders), as it
// gives the buttons their windows; the main window adds its own steps.
#include <functional>
#include <string>
#include <vector>

#include "platform/numbers.h"

namespace shell {

struct StartupStep {
  // The text shown in the status label while the step runs.
  std::string text;
  // The step's name in the message of an unexpected failure.
  std::string name;
  // Loads the step's data; empty when the step has nothing to load yet.
  // Returns false when the program must end: the loader has already shown
  // its message (a required data file that cannot be read). Loaders whose
  // failure is silent or only reported return true.
  std::function<bool()> loader;
};

// What the start-up loads from above the shell.
struct StartupLoaders {
  // The program's data steps in their one order (the design engine's
  // LoadProgramData sequence); none: the start-up loads no program data.
  std::function<std::vector<StartupStep>()> program_data;
  // The price configuration and price files, the last step: returns the
  // price level the main window keeps (0 after any failure); none: the step
  // loads nothing and the level stays 0.
  std::function<platform::Int16()> price_data;
};

}  // namespace shell
