/*
 * Reads, checks and writes the installation's texts. Keys ties each settings key to its field;
 * ParseSettings and SettingsFileText both walk it, so a key added there is read and written alike.
 * LoadSettings checks a file's bytes with SettingsTextFault, then parses them into a copy of the
 * shared Settings() object.
 */
#include "shell/settings.h"

#include "platform/program_paths.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/numbers.h"

namespace shell {

namespace {

std::string Lower(std::string s) {
  // Each char goes through unsigned char before std::tolower, whose argument must fit an unsigned
  // char or be EOF.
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

// Why a settings text cannot be taken, or nothing when it can: the file is
// UTF-8 text (after an optional byte-order mark) without control characters
// other than tab, CR and LF. UTF-16 and binary files fail here.
std::optional<std::string> SettingsTextFault(std::string_view text) {
  // A UTF-16 byte-order mark fails at once, and a UTF-8 one is skipped.
  if (text.rfind("\xFF\xFE", 0) == 0 || text.rfind("\xFE\xFF", 0) == 0) return "it is UTF-16 text, not UTF-8";
  std::size_t i = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F)
        return "it holds binary data, not lines of text";
      ++i;
      continue;
    }
    // A UTF-8 sequence: its lead byte, then continuation bytes, shortest form only.
    const std::size_t n = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
    if (n == 0) return "it is not UTF-8 text";
    // The lead byte's payload bits: for n == 2, 0x3F >> 2 keeps the low four bits, so a lead byte
    // 0xE2 starts cp at 0x02.
    char32_t cp = c & (0x3F >> n);
    // All n continuation bytes must lie inside the text, so a sequence cut off at the end fails.
    if (i + n >= text.size()) return "it is not UTF-8 text";
    for (std::size_t k = 1; k <= n; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) return "it is not UTF-8 text";
      cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong three- and four-byte forms, surrogates and code points past 0x10FFFF are refused.
    // The lead-byte range already shuts out two-byte overlongs.
    if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return "it is not UTF-8 text";
    i += n + 1;
  }
  return std::nullopt;
}

}  // namespace

InstallationSettings& Settings() {
  static InstallationSettings settings;
  return settings;
}

bool ParseSettings(const std::string& text, InstallationSettings& settings) {
  // A faulty text leaves `settings` unchanged. Keys match case-insensitively, and a later line
  // with the same key overrides an earlier one.
  if (SettingsTextFault(text)) return false;
  std::map<std::string, std::string*> byKey;
  for (auto& [key, field] : Keys(settings)) byKey[Lower(key)] = field;

  std::string body = text;
  if (body.rfind("\xEF\xBB\xBF", 0) == 0) body.erase(0, 3);  // UTF-8 byte order mark
  for (const std::string& raw : platform::SplitLines(body)) {
    const std::string line = platform::Trim(raw);
    // Blank lines, lines starting with ';' or '#', lines without '=' and unknown keys are skipped.
    // The value is everything after the first '=', so it may hold '=' itself.
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const auto it = byKey.find(Lower(platform::Trim(line.substr(0, eq))));
    if (it == byKey.end()) continue;
    std::string value = platform::Trim(line.substr(eq + 1));
    // Only a value that both starts and ends with a quote loses its quotes, which keeps the blanks
    // inside them that the trim would drop.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    *it->second = value;
  }
  return true;
}

bool LoadSettings(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  const auto bytes = std::filesystem::is_directory(file, ec) ? std::nullopt : platform::ReadBytes(file);
  if (!bytes) {
    if (error) *error = "The settings file " + file.string() + " cannot be read.";
    return false;
  }
  const std::string text(bytes->begin(), bytes->end());
  if (const auto fault = SettingsTextFault(text)) {
    if (error) *error = "The settings file " + file.string() + " is damaged: " + *fault + ".";
    return false;
  }
  // Settings() changes only once the whole file has been parsed into the copy; keys the file lacks
  // keep their current texts.
  InstallationSettings staged = Settings();
  ParseSettings(text, staged);
  Settings() = staged;
  return true;
}

InstallationSettingsLoad LoadInstallationSettings() {
  InstallationSettingsLoad load;
  // A file that is there but cannot be taken is named; a missing one is not.
  auto take = [&load](const std::filesystem::path& file) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) return;
    std::string error;
    if (LoadSettings(file, &error))
      load.read.push_back(file);
    else
      load.problems.push_back(error);
  };
  // The program folder's file is read first, then the user folder's, so the user's texts win for
  // any key both files set.
  take(platform::PgmFile("SETTINGS.INI"));
  const std::filesystem::path usr = platform::UserFilesFolder();
  if (!usr.empty()) take(platform::FindNoCase(usr, "SETTINGS.INI"));
  return load;
}

std::string InstallationSettingsLoad::Message() const {
  if (problems.empty()) return {};
  std::string text;
  for (const std::string& p : problems) text += p + "\r\n";
  // Each problem ends with CR LF, followed by the closing sentence.
  return text + "The texts shipped with the program are used instead.";
}

std::string SettingsFileText(const InstallationSettings& settings) {
  // Keys needs a non-const reference, hence the copy.
  InstallationSettings copy = settings;
  std::string text;
  for (const auto& [key, field] : Keys(copy)) {
    const std::string& v = *field;
    // Values that start or end with a blank or tab, or start with a quote, are written quoted so
    // that the trim and quote stripping give them back. A value made of a quote and then a is
    // written as two quotes, a and a quote, and is read back as a quote and then a.
    const bool quote = !v.empty() && (v.front() == ' ' || v.back() == ' ' || v.front() == '\t' ||
                                      v.back() == '\t' || v.front() == '"');
    text += key + "=" + (quote ? "\"" + v + "\"" : v) + "\n";
  }
  return text;
}

}  // namespace shell
