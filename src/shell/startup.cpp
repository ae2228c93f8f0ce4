#include "shell/startup.h"

#include "shell/MainForm.h"
#include "platform/program_paths.h"
#include "shell/settings.h"
#include "shell/user_info.h"

namespace shell {

namespace {
std::function<void()>& PriceDataLoader() {
  static std::function<void()> loader;
  return loader;
}
std::function<std::vector<StartupStep>()>& ProgramDataSteps() {
  static std::function<std::vector<StartupStep>()> steps;
  return steps;
}
}  // namespace

void SetPriceDataLoader(std::function<void()> loader) { PriceDataLoader() = std::move(loader); }

void SetProgramDataSteps(std::function<std::vector<StartupStep>()> steps) {
  ProgramDataSteps() = std::move(steps);
}

std::vector<StartupStep> BuildStartupSteps(MainForm& form) {
  std::vector<StartupStep> steps;

  // The program's data files and tables, in their one order, as the program
  // gives them.
  if (ProgramDataSteps()) steps = ProgramDataSteps()();

  // The user information. A missing file opens the user-information window
  // when the start-up ends; a read error has shown its message and the
  // start-up goes on.
  steps.push_back({"Reading User Data........................", "Reading the user data", [&form] {
                     if (ReadUserInfo() == UserInfoRead::kMissing) form.OpenUserWindowAfterStartup();
                     return true;
                   }});

  // The price configuration and price files (silent on failure), while the
  // status label shows the banner.
  steps.push_back({Settings().BannerText, "Reading the price data", [] {
                     if (PriceDataLoader()) PriceDataLoader()();
                     return true;
                   }});

  return steps;
}

}  // namespace shell
