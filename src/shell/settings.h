#pragma once
// Installation settings: the texts that belong to the installation rather
// than to the program (the status-line banner, the company line and address
// block of the printouts, the addressee of the registration request, the
// About window's notices). They are read at start-up from a Key=Value text
// file in pgmfiles/; every key missing from the file keeps its default.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace shell {

struct InstallationSettings {
  // Status line of the main window outside start-up.
  std::string BannerText = "Vacuum systems designed right.";
  // Bold company line at the top of the printouts. The page frame centres
  // an 18-character heading on 80 columns.
  std::string CompanyHeading = "Oxbrin Corporation";
  // Three lines of company address at the foot of the printouts.
  std::array<std::string, 3> CompanyAddressBlock = {
      "Oxbrin Corporation  *  410 Millrace Road  *  Harlow Falls, OH 44999",
      "Phone (555) 014-2270  *  Fax (555) 014-2279",
      "Vacuum ejectors, condensers and liquid ring pump systems"};
  // The company's contact details in the title block of the process flow
  // diagram.
  std::string CompanyName = "Oxbrin Corporation";
  std::string CompanyStreet = "410 Millrace Road";
  std::string CompanyTown = "Harlow Falls";
  std::string CompanyState = "OH";
  std::string CompanyPostalCode = "44999";
  std::string CompanyTelephone = "(555) 014-2270";
  std::string CompanyFax = "(555) 014-2279";
  std::string CompanyEmail = "sales@oxbrin.example";
  std::string CompanyWebsite = "www.oxbrin.example";
  // Addressee of the registration request.
  struct Addressee {
    std::string Organisation = "Oxbrin Corporation";
    std::string Fax = "(555) 014-2279";
    std::string Department = "Software Registration";
    std::array<std::string, 4> MailingAddress = {
        "Oxbrin Corporation", "Attn: Software Registration", "410 Millrace Road",
        "Harlow Falls, OH 44999"};
    bool operator==(const Addressee&) const = default;
  } RegistrationAddressee;
  // Addressee of the quotation requests (the "To:" and "Attention:" lines).
  struct RequestAddressee {
    std::string Company = "Oxbrin Corporation";
    std::string Fax = "(555) 014-2279";
    std::string Department = "Applications Engineering";
    bool operator==(const RequestAddressee&) const = default;
  } QuotationAddressee;
  // The pricing printouts: where the prices are ex works, the number of the
  // conditions-of-sale form, and the sender of the quotation cover fax.
  std::string WorksLocation = "Harlow Falls, Ohio";
  std::string ConditionsOfSaleForm = "OX-114";
  std::string FaxSenderName = "Jules R. Hartwell";
  std::string FaxSenderTitle = "Manager, Sales Support";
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
