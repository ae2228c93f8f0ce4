#pragma once
// Installation settings: the texts that belong to the installation rather
// than to the program (the status-line banner, the company line and address
// block of the printouts, the addressee of the registration request, the
// About window's notices). They are read at start-up from a Key=Value text
// file in pgmfiles/; every key missing from the file keeps its default.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/installation_texts.h"

namespace shell {

// The installation's texts that printed pages carry are its
// platform::InstallationTexts, which the print seam hands to every printout;
// the others belong to the windows.
struct InstallationSettings : platform::InstallationTexts {
  // Status line of the main window outside start-up.
  std::string BannerText = "Vacuum systems designed right.";
  // The About window's two text boxes.
  std::string UsageNotice =
      "This program gives preliminary designs for budget and planning purposes. "
      "Final designs are confirmed by Oxbrin Corporation engineering.";
  std::string SupportContact =
      "Technical support: Oxbrin Corporation, Applications Engineering, "
      "phone (555) 014-2270, fax (555) 014-2279.";

  bool operator==(const InstallationSettings&) const = default;
};

// The settings of this run (defaults until LoadSettings succeeds).
InstallationSettings& Settings();

// Reads a settings file of "Key=Value" lines (UTF-8; keys without regard to
// case; blank lines and lines starting with ';' or '#' are skipped; unknown
// keys and lines without '=' are ignored; a value may be put in double
// quotes to keep leading or trailing blanks). Keys missing from the file keep
// their current values. Returns false and leaves the settings unchanged when
// the file cannot be read or is damaged (not UTF-8 text: UTF-16, binary
// bytes, control characters other than tab, CR and LF); `error` (when given)
// then names the file and says why.
bool LoadSettings(const std::filesystem::path& file, std::string* error);

// What the start-up read: the files taken, in order, and one line for each
// file that is there but could not be taken.
struct InstallationSettingsLoad {
  std::vector<std::filesystem::path> read;
  std::vector<std::string> problems;
  // The one message that names every such file and says that the shipped
  // texts stand in their place; empty when there is nothing to say.
  std::string Message() const;
};

// The installation's settings: the shipped pgmfiles/SETTINGS.INI, then
// usrfiles/SETTINGS.INI over it when there is one, so that an installation's
// own texts survive a new build or copy of the program's files. A file that
// cannot be read or is damaged is taken not at all (the texts before it
// stand) and is listed among the problems; a missing file is not.
InstallationSettingsLoad LoadInstallationSettings();

// Reads settings text into `settings` (the parsing step of LoadSettings).
// Damaged text (see LoadSettings) changes nothing and gives false.
bool ParseSettings(const std::string& text, InstallationSettings& settings);

// The settings as the text of a settings file, every key with its value.
std::string SettingsFileText(const InstallationSettings& settings);

}  // namespace shell
