// The installation settings (SETTINGS.INI): settings read from any text are
// written and read again to the same settings and the same text.
#include "fuzz_support.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  shell::InstallationSettings first;
  shell::ParseSettings(fuzz::Text(data, size), first);
  const std::string text = shell::SettingsFileText(first);

  shell::InstallationSettings again;
  shell::ParseSettings(text, again);
  FUZZ_CHECK(again == first);
  FUZZ_CHECK(shell::SettingsFileText(again) == text);

  // The same through the file the program reads at start-up.
  shell::InstallationSettings& current = shell::Settings();
  current = shell::InstallationSettings{};
  std::string error;
  FUZZ_CHECK(shell::LoadSettings(fuzz::ScratchFile("SETTINGS.INI", text), &error));
  FUZZ_CHECK(current == first);
  return 0;
}
