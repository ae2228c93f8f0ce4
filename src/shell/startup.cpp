#include "shell/startup.h"

#include "shell/MainForm.h"
#include "platform/program_paths.h"
#include "shell/settings.h"
#include "shell/user_info.h"
#include "platform/message_sink.h"

namespace shell {

std::vector<StartupStep> BuildStartupSteps(MainForm& form, const StartupLoaders& loaders) {
  std::vector<StartupStep> steps;

  // The program's data files and tables, in their one order, as the program
  // gives them.
  if (loaders.program_data) steps = loaders.program_data();

  // The user information. A missing file opens the user-information window
  // when the start-up ends; a read error shows its message and the start-up
  // goes on.
  steps.push_back({"Reading User Data........................", "Reading the user data", [&form] {
                     const UserInfoReadResult read = ReadUserInfo(form.UserInformation());
                     form.SetUserInformation(read.fields);
                     if (read.status == UserInfoRead::kMissing) form.OpenUserWindowAfterStartup();
                     if (!read.message.empty()) platform::ShowMessage(read.message);
                     return true;
                   }});

  // The price configuration and price files (silent on failure), while the
  // status label shows the banner.
  steps.push_back({Settings().BannerText, "Reading the price data", [&form, prices = loaders.price_data] {
                     form.SetPriceLevel(prices ? prices() : platform::Int16{0});
                     return true;
                   }});

  return steps;
}

}  // namespace shell
