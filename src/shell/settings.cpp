#include "shell/settings.h"

#include "platform/program_paths.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <map>
#include <vector>

#include "platform/files.h"
#include "platform/numbers.h"

namespace shell {

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Every key of the settings file with the text it sets, in file order.
std::vector<std::pair<std::string, std::string*>> Keys(InstallationSettings& s) {
  auto& a = s.RegistrationAddressee;
  auto& q = s.QuotationAddressee;
  return {
      {"BannerText", &s.BannerText},
      {"CompanyHeading", &s.CompanyHeading},
      {"CompanyAddressBlock1", &s.CompanyAddressBlock[0]},
      {"CompanyAddressBlock2", &s.CompanyAddressBlock[1]},
      {"CompanyAddressBlock3", &s.CompanyAddressBlock[2]},
      {"CompanyName", &s.CompanyName},
      {"CompanyStreet", &s.CompanyStreet},
      {"CompanyTown", &s.CompanyTown},
      {"CompanyState", &s.CompanyState},
      {"CompanyPostalCode", &s.CompanyPostalCode},
      {"CompanyTelephone", &s.CompanyTelephone},
      {"CompanyFax", &s.CompanyFax},
      {"CompanyEmail", &s.CompanyEmail},
      {"CompanyWebsite", &s.CompanyWebsite},
      {"RegistrationOrganisation", &a.Organisation},
      {"RegistrationFax", &a.Fax},
      {"RegistrationDepartment", &a.Department},
      {"RegistrationMailing1", &a.MailingAddress[0]},
      {"RegistrationMailing2", &a.MailingAddress[1]},
      {"RegistrationMailing3", &a.MailingAddress[2]},
      {"RegistrationMailing4", &a.MailingAddress[3]},
      {"RequestCompany", &q.Company},
      {"RequestFax", &q.Fax},
      {"RequestDepartment", &q.Department},
      {"WorksLocation", &s.WorksLocation},
      {"ConditionsOfSaleForm", &s.ConditionsOfSaleForm},
      {"FaxSenderName", &s.FaxSenderName},
      {"FaxSenderTitle", &s.FaxSenderTitle},
      {"UsageNotice", &s.UsageNotice},
      {"SupportContact", &s.SupportContact},
  };
}

}  // namespace

InstallationSettings& Settings() {
  static InstallationSettings settings;
  return settings;
}

void ParseSettings(const std::string& text, InstallationSettings& settings) {
  std::map<std::string, std::string*> byKey;
  for (auto& [key, field] : Keys(settings)) byKey[Lower(key)] = field;

  std::string body = text;
  if (body.rfind("\xEF\xBB\xBF", 0) == 0) body.erase(0, 3);  // UTF-8 byte order mark
  for (const std::string& raw : platform::SplitLines(body)) {
    const std::string line = platform::Trim(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const auto it = byKey.find(Lower(platform::Trim(line.substr(0, eq))));
    if (it == byKey.end()) continue;
    std::string value = platform::Trim(line.substr(eq + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    *it->second = value;
  }
}

bool LoadSettings(const std::filesystem::path& file, std::string* error) {
  const auto bytes = platform::ReadBytes(file);
  if (!bytes) {
    if (error) *error = "cannot read " + file.string();
    return false;
  }
  InstallationSettings staged = Settings();
  ParseSettings(std::string(bytes->begin(), bytes->end()), staged);
  Settings() = staged;
  return true;
}

std::vector<std::filesystem::path> LoadInstallationSettings() {
  std::vector<std::filesystem::path> read;
  const std::filesystem::path shipped = PgmFile("SETTINGS.INI");
  if (LoadSettings(shipped, nullptr)) read.push_back(shipped);
  const std::filesystem::path usr = UserFilesFolder();
  if (!usr.empty()) {
    const std::filesystem::path own = platform::FindNoCase(usr, "SETTINGS.INI");
    if (LoadSettings(own, nullptr)) read.push_back(own);
  }
  return read;
}

std::string SettingsFileText(const InstallationSettings& settings) {
  InstallationSettings copy = settings;
  std::string text;
  for (const auto& [key, field] : Keys(copy)) {
    const std::string& v = *field;
    const bool quote = !v.empty() && (v.front() == ' ' || v.back() == ' ' || v.front() == '\t' ||
                                      v.back() == '\t' || v.front() == '"');
    text += key + "=" + (quote ? "\"" + v + "\"" : v) + "\n";
  }
  return text;
}

}  // namespace shell
