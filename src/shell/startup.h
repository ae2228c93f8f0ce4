#pragma once
// The start-up loading sequence of the main window: one step per data set,
// each announced in the main window's status label before its loader runs.
// The shell's own steps are built here; the program's data and the price
// data load above the shell, so the program's start gives their loaders to
// the main window (StartupLoaders), as it gives the buttons their windows.
#include <functional>
#include <string>
#include <vector>

#include "platform/numbers.h"

namespace shell {

class MainForm;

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

// The steps in their order: the program's data steps (steam table, design
// curves, vapor data bases, constant tables, drawing engine, liquid ring pump
// tables), user information, price data.
std::vector<StartupStep> BuildStartupSteps(MainForm& form, const StartupLoaders& loaders);

}  // namespace shell
