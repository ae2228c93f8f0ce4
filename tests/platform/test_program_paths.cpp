// The program's folders: names without regard to case, usrfiles/ created
// when missing, and the user's data folder standing in for a program
// folder that cannot be written.
#include "platform/program_paths.h"

#include <gtest/gtest.h>

#include "../shell/test_files.h"

namespace {

namespace fs = std::filesystem;
using shelltest::WriteFile;

class ProgramPaths : public ::testing::Test {
 protected:
  void TearDown() override { platform::SetProgramFolders({}, {}); }
  fs::path Program() const { return folder_.path() / "program"; }
  fs::path UserData() const { return folder_.path() / "userdata"; }
  shelltest::TempFolder folder_;
};

TEST_F(ProgramPaths, FilesAreFoundWithoutRegardToCase) {
  WriteFile(Program() / "PGMFILES" / "userinfo.dta", "x");
  platform::SetProgramFolders(Program(), UserData());
  EXPECT_EQ(platform::PgmFilesFolder(), Program() / "PGMFILES");
  EXPECT_EQ(platform::ReadableFile("USERINFO.DTA"), Program() / "PGMFILES" / "userinfo.dta");
  EXPECT_EQ(platform::WritableFile("USERINFO.DTA"), Program() / "PGMFILES" / "userinfo.dta");
  EXPECT_FALSE(fs::exists(UserData()));
}

TEST_F(ProgramPaths, UserFilesFolderIsCreatedWhenMissing) {
  fs::create_directories(Program() / "pgmfiles");
  platform::SetProgramFolders(Program(), UserData());
  EXPECT_EQ(platform::UserFilesFolder(), Program() / "usrfiles");
  EXPECT_TRUE(fs::is_directory(Program() / "usrfiles"));

  // An existing folder of another case is used as it is.
  fs::remove(Program() / "usrfiles");
  fs::create_directories(Program() / "UsrFiles");
  EXPECT_EQ(platform::UserFilesFolder(), Program() / "UsrFiles");
}

TEST_F(ProgramPaths, UnwritableProgramFolderSendsWritesToTheUserDataFolder) {
  // A program folder that cannot hold folders: "pgmfiles" and "usrfiles"
  // cannot be created in a plain file.
  WriteFile(Program(), "not a folder");
  platform::SetProgramFolders(Program(), UserData());

  const fs::path target = platform::WritableFile("USERINFO.DTA");
  EXPECT_EQ(target, UserData() / "USERINFO.DTA");
  EXPECT_TRUE(fs::is_directory(UserData()));
  EXPECT_EQ(platform::UserFilesFolder(), UserData() / "usrfiles");
  EXPECT_TRUE(fs::is_directory(UserData() / "usrfiles"));
}

TEST_F(ProgramPaths, CopyInTheUserDataFolderIsReadAndWrittenFirst) {
  WriteFile(Program() / "pgmfiles" / "UDV.DTA", "shipped");
  WriteFile(UserData() / "udv.dta", "user's");
  platform::SetProgramFolders(Program(), UserData());
  EXPECT_EQ(platform::ReadableFile("UDV.DTA"), UserData() / "udv.dta");
  // Writing goes to the same file that is read, even with a writable
  // program folder.
  EXPECT_EQ(platform::WritableFile("UDV.DTA"), UserData() / "udv.dta");
  // Files without a copy come from pgmfiles/.
  EXPECT_EQ(platform::ReadableFile("USERINFO.DTA"), Program() / "pgmfiles" / "USERINFO.DTA");
}

TEST_F(ProgramPaths, WithoutAUserDataFolderWritesStayInPgmfiles) {
  WriteFile(Program(), "not a folder");
  platform::SetProgramFolders(Program(), {});
  EXPECT_EQ(platform::WritableFile("USERINFO.DTA").filename(), "USERINFO.DTA");
  EXPECT_EQ(platform::WritableFile("USERINFO.DTA").parent_path().filename(), "pgmfiles");
  EXPECT_TRUE(platform::UserFilesFolder().empty());
}

}  // namespace
