/*
 * Tests how installation settings are parsed from SETTINGS.INI text, written back as text, and
 * loaded from a shipped pgmfiles folder and an installation's own usrfiles folder. The fixture
 * copies the global Settings() object before each test and restores it afterwards, and gives each
 * test a fresh temporary folder that TearDown deletes. Tests that point
 * platform::SetProgramFolders at that folder set it back to empty at their end. Loading reports
 * the files it read and the problems it met, which the tests check alongside the resulting values.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/program_paths.h"
#include "shell/settings.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Settings() is shared by every test, so it is saved before any test changes it.
    saved_ = Settings();
    std::string pattern = (fs::temp_directory_path() / "kestrova_settings-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in the buffer itself, which is why pattern is read back
    // as the folder name only after a non-null result.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    Settings() = saved_;
    fs::remove_all(dir_);
  }
  fs::path Write(const std::string& text) {
    const fs::path p = dir_ / "SETTINGS.INI";
    // Binary mode writes the bytes unchanged, so line ends such as \r\n reach the loader exactly
    // as given.
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  InstallationSettings saved_;
  fs::path dir_;
};

TEST_F(SettingsFile, ReadsKnownKeysAndKeepsDefaultsForTheRest) {
  // The text mixes a byte-order mark, ';' and '#' comment lines, a blank line, a lower-case key, a
  // bare \n line end, an unknown key, a line without '=' and a value that itself holds '='; the
  // checks below show which of these change a setting.
  const std::string text =
      "\xEF\xBB\xBF; installation settings\r\n"
      "# another comment\r\n"
      "\r\n"
      "companyheading = Acme Vacuum Works\r\n"
      "CompanyAddressBlock2=12 Quay Street, Portlow\r\n"
      "RegistrationMailing4=\"  Suite 4  \"\r\n"
      "RegistrationFax=(555) 010-0000\n"
      "SomethingElse=ignored\r\n"
      "a line without an equals sign\r\n"
      "BannerText=Caf\xC3\xA9 = bar\r\n";
  ParseSettings(text, Settings());
  const InstallationSettings defaults;
  EXPECT_EQ(Settings().CompanyHeading, "Acme Vacuum Works");
  // Keys not in the text keep their defaults: CompanyAddressBlock2 sets only index 1, so indexes 0
  // and 2 still equal a default-constructed InstallationSettings.
  EXPECT_EQ(Settings().CompanyAddressBlock[0], defaults.CompanyAddressBlock[0]);
  EXPECT_EQ(Settings().CompanyAddressBlock[1], "12 Quay Street, Portlow");
  EXPECT_EQ(Settings().CompanyAddressBlock[2], defaults.CompanyAddressBlock[2]);
  // The surrounding quotes are dropped while the blanks inside them are kept.
  EXPECT_EQ(Settings().RegistrationAddressee.MailingAddress[3], "  Suite 4  ");
  EXPECT_EQ(Settings().RegistrationAddressee.Fax, "(555) 010-0000");
  EXPECT_EQ(Settings().RegistrationAddressee.Organisation, defaults.RegistrationAddressee.Organisation);
  EXPECT_EQ(Settings().BannerText, "Caf\xC3\xA9 = bar");  // UTF-8 kept, first '=' splits
  EXPECT_EQ(Settings().UsageNotice, defaults.UsageNotice);
}

TEST_F(SettingsFile, FileTextRoundTrips) {
  InstallationSettings s;
  s.BannerText = "  padded  ";
  s.SupportContact = "\"quoted\"";
  s.RegistrationAddressee.MailingAddress[2] = "";
  InstallationSettings back;
  // back starts with a value that s lacks, so equality proves an empty value in the written text
  // overwrites it instead of being skipped.
  back.RegistrationAddressee.MailingAddress[2] = "not yet read";
  ParseSettings(SettingsFileText(s), back);
  EXPECT_EQ(back, s);
}

TEST_F(SettingsFile, MissingFileLeavesTheSettingsAlone) {
  Settings().CompanyHeading = "Kept Heading";
  std::string error;
  // A missing file returns false, fills in the error text and leaves Settings() untouched.
  EXPECT_FALSE(LoadSettings(dir_ / "NO_SUCH.INI", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Settings().CompanyHeading, "Kept Heading");

  EXPECT_TRUE(LoadSettings(Write("CompanyHeading=From The File\n"), &error));
  EXPECT_EQ(Settings().CompanyHeading, "From The File");
}

TEST_F(SettingsFile, UserFilesSettingsWinOverTheShippedOnes) {
  const fs::path program = dir_ / "program";
  fs::create_directories(program / "pgmfiles");
  std::ofstream(program / "pgmfiles" / "SETTINGS.INI", std::ios::binary)
      << "CompanyHeading=Shipped Heading\nBannerText=Shipped banner\n";
  platform::SetProgramFolders(program, {});
  Settings() = InstallationSettings{};
  // Without an installation file the shipped texts stand.
  EXPECT_EQ(LoadInstallationSettings().read.size(), 1u);
  EXPECT_EQ(Settings().CompanyHeading, "Shipped Heading");
  // An installation's own file in usrfiles, in any capitals, wins key by key.
  std::ofstream(program / "usrfiles" / "Settings.ini", std::ios::binary) << "CompanyHeading=Our Own Heading\n";
  Settings() = InstallationSettings{};
  // Both files are read; the installation's file supplies CompanyHeading while BannerText, absent
  // from it, still comes from the shipped file.
  EXPECT_EQ(LoadInstallationSettings().read.size(), 2u);
  EXPECT_EQ(Settings().CompanyHeading, "Our Own Heading");
  EXPECT_EQ(Settings().BannerText, "Shipped banner");
  platform::SetProgramFolders({}, {});
}

TEST_F(SettingsFile, DamagedOrUnreadableFileIsNamedOnceAndTheShippedTextsStand) {
  std::string utf16 = "\xFF\xFE";
  for (const char c : std::string("CompanyHeading=Damaged Heading\r\n")) utf16 += std::string{c, '\0'};
  const struct {
    const char* name;
    // A row with empty bytes gets a folder created at the file's path, giving the "cannot be
    // read." case.
    std::string bytes;  // empty: a folder stands in place of the file
    std::string why;
  } rows[] = {
      {"UTF-16", utf16, "is damaged: it is UTF-16 text, not UTF-8."},
      {"UTF-16 without a byte-order mark", utf16.substr(2), "is damaged: it holds binary data, not lines of text."},
      {"binary bytes", std::string("CompanyHeading=Damaged Heading\r\n\x00\x01\x02", 35),
       "is damaged: it holds binary data, not lines of text."},
      {"Windows-1252 text", "CompanyHeading=Damaged Caf\xE9\r\n", "is damaged: it is not UTF-8 text."},
      {"a UTF-8 sequence cut short", "CompanyHeading=Damaged \xC3", "is damaged: it is not UTF-8 text."},
      {"an overlong UTF-8 form", "CompanyHeading=Damaged \xE0\x80\xAF", "is damaged: it is not UTF-8 text."},
      {"a folder", "", "cannot be read."},
  };
  const fs::path program = dir_ / "program";
  fs::create_directories(program / "pgmfiles");
  fs::create_directories(program / "usrfiles");
  std::ofstream(program / "pgmfiles" / "SETTINGS.INI", std::ios::binary) << "CompanyHeading=Shipped Heading\n";
  platform::SetProgramFolders(program, {});
  const fs::path own = program / "usrfiles" / "SETTINGS.INI";
  // For each row the installation's file is replaced, yet the shipped file is still the only one
  // read and its heading stands, while the message names the installation file's full path and
  // reason.
  for (const auto& row : rows) {
    fs::remove_all(own);
    if (row.bytes.empty())
      fs::create_directories(own);
    else
      std::ofstream(own, std::ios::binary) << row.bytes;
    Settings() = InstallationSettings{};
    const InstallationSettingsLoad load = LoadInstallationSettings();
    EXPECT_EQ(load.read, std::vector<fs::path>{program / "pgmfiles" / "SETTINGS.INI"}) << row.name;
    EXPECT_EQ(Settings().CompanyHeading, "Shipped Heading") << row.name;
    EXPECT_EQ(load.Message(), "The settings file " + own.string() + " " + row.why +
                                  "\r\nThe texts shipped with the program are used instead.")
        << row.name;
  }
  // A damaged shipped file: the built-in texts, which are the shipped ones.
  fs::remove_all(own);
  // With the shipped file damaged and no installation file, nothing is read, one problem is
  // recorded and Settings() keeps the built-in defaults.
  std::ofstream(program / "pgmfiles" / "SETTINGS.INI", std::ios::binary) << utf16;
  Settings() = InstallationSettings{};
  const InstallationSettingsLoad load = LoadInstallationSettings();
  EXPECT_TRUE(load.read.empty());
  EXPECT_EQ(load.problems.size(), 1u);
  EXPECT_EQ(Settings(), InstallationSettings{});
  // Missing files are no problem.
  fs::remove_all(program / "pgmfiles" / "SETTINGS.INI");
  EXPECT_EQ(LoadInstallationSettings().Message(), "");
  platform::SetProgramFolders({}, {});
}

TEST_F(SettingsFile, ShippedFileHoldsTheDefaults) {
  const fs::path shipped = platform::FindNoCase(KESTROVA_PGMFILES_DIR, "SETTINGS.INI");
  Settings() = InstallationSettings{};
  Settings().BannerText = "to be overwritten";
  // BannerText is changed first, so equality with the defaults shows the shipped file sets it
  // back, matching the file's texts to the built-in ones.
  ASSERT_TRUE(LoadSettings(shipped, nullptr));
  EXPECT_EQ(Settings(), InstallationSettings{});
  // The page header centres an 18-character company line.
  EXPECT_EQ(Settings().CompanyHeading.size(), 18u);
}

}  // namespace
}  // namespace shell
