#pragma once
// The start-up loading sequence of the main window: one step per data set,
// each announced in the main window's status label before its loader runs.
// Subsystems join the sequence by giving their step a loader in
// BuildStartupSteps.
#include <functional>
#include <string>
#include <vector>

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

// The steps in their order: the program's data steps (steam table, design
// curves, vapor data bases, constant tables, drawing engine, liquid ring pump
// tables), user information, price data.
std::vector<StartupStep> BuildStartupSteps(MainForm& form);

// The program's data steps. The loaders live above the shell (the design
// engine's LoadProgramData sequence), so the program gives them here before
// the start-up runs; without them the start-up loads no program data.
void SetProgramDataSteps(std::function<std::vector<StartupStep>()> steps);

// The loader of the last step, the price configuration and price files. The
// pricing lives above the shell, so the program gives it here before the
// start-up runs; without one the step loads nothing.
void SetPriceDataLoader(std::function<void()> loader);

}  // namespace shell
