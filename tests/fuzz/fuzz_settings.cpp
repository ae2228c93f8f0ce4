// The installation settings (SETTINGS.INI): any text is either refused
// whole (not UTF-8 text) or read; settings read are written and read again to
// the same settings and the same text.
#include "fuzz_support.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzz::Text(data, size);
  shell::InstallationSettings& current = shell::Settings();
  std::string error;

  shell::InstallationSettings first;
  if (!shell::ParseSettings(input, first)) {
    // Refused whole: nothing parsed, and the file is named and changes nothing.
    FUZZ_CHECK(first == shell::InstallationSettings{});
    current = shell::InstallationSettings{};
    current.BannerText = "unchanged";
    FUZZ_CHECK(!shell::LoadSettings(fuzz::ScratchFile("SETTINGS.INI", input), &error));
    FUZZ_CHECK(error.find("SETTINGS.INI") != std::string::npos);
    FUZZ_CHECK(current.BannerText == "unchanged");
    return 0;
  }
  const std::string text = shell::SettingsFileText(first);

  shell::InstallationSettings again;
  FUZZ_CHECK(shell::ParseSettings(text, again));
  FUZZ_CHECK(again == first);
  FUZZ_CHECK(shell::SettingsFileText(again) == text);

  // The same through the file the program reads at start-up.
  current = shell::InstallationSettings{};
  FUZZ_CHECK(shell::LoadSettings(fuzz::ScratchFile("SETTINGS.INI", text), &error));
  FUZZ_CHECK(current == first);
  return 0;
}
