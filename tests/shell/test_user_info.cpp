// The user information file: what is read from it, what is written, and the
// messages of a short or unwritable file, which the results carry (nothing
// is shown).
#include "shell/user_info.h"

#include <gtest/gtest.h>

#include "platform/message_sink.h"
#include "platform/program_paths.h"
#include "test_files.h"

namespace {

using shelltest::ReadFile;
using shelltest::WriteFile;

class UserInfoFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_.path() / "pgmfiles");
    platform::SetProgramFolders(folder_.path(), folder_.path() / "userdata");
  }
  void TearDown() override {
    platform::SetProgramFolders({}, {});
    // The reader and writer say what they have to say in their results.
    EXPECT_TRUE(sink_.messages.empty());
  }

  // Reads the program's file over `info_` and takes what it gives.
  shell::UserInfoRead Read() {
    const shell::UserInfoReadResult r = shell::ReadUserInfo(info_);
    info_ = r.fields;
    said_ = r.message;
    return r.status;
  }
  bool Write() { return Write(platform::WritableFile(shell::kUserInfoFileName)); }
  bool Write(const std::filesystem::path& file) {
    const shell::UserInfoWriteResult w = shell::WriteUserInfo(file, info_);
    said_ = w.message;
    return w.written;
  }
  std::string& Field(int i) { return info_[static_cast<std::size_t>(i - 1)]; }

  std::filesystem::path File() const { return folder_.path() / "pgmfiles" / "USERINFO.DTA"; }

  shelltest::TempFolder folder_;
  platform::RecordingSink sink_;
  platform::ScopedSink scoped_{&sink_};
  shell::UserInfoFields info_;
  std::string said_;
};

TEST_F(UserInfoFile, MissingFileReadsNothingAndSaysSo) {
  Field(1) = "kept";
  EXPECT_EQ(Read(), shell::UserInfoRead::kMissing);
  EXPECT_EQ(Field(1), "kept");
  EXPECT_EQ(said_, "");
}

TEST_F(UserInfoFile, EightLinesFillTheFieldsInOrder) {
  // Name matched without regard to case; the last line may lack its CR LF.
  WriteFile(folder_.path() / "pgmfiles" / "UserInfo.dta",
            "Acme Vacuum\r\n12 Mill St\r\nSuite 4\r\nSpringfield\r\n555-0100\r\n555-0101\r\n"
            "ops@acme.test\r\nJ. Smith");
  ASSERT_EQ(Read(), shell::UserInfoRead::kRead);
  const char* expected[] = {"Acme Vacuum", "12 Mill St",    "Suite 4",      "Springfield",
                            "555-0100",    "555-0101",      "ops@acme.test", "J. Smith"};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(Field(i), expected[i - 1]) << "field " << i;
  EXPECT_EQ(said_, "");
}

// A save of USERINFO.DTA killed mid-way left its temporary file beside it (a
// process number above any the system hands out): it goes when the file is
// read at start-up.
TEST_F(UserInfoFile, ReadingRemovesWhatAKilledSaveLeftBehind) {
  WriteFile(File(), "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\n");
  const std::filesystem::path leftover = File().string() + ".tmp999999999";
  WriteFile(leftover, "partial");
  ASSERT_EQ(Read(), shell::UserInfoRead::kRead);
  EXPECT_FALSE(std::filesystem::exists(leftover));
}

TEST_F(UserInfoFile, FiveLineFileReportsAndKeepsWhatWasRead) {
  Field(6) = "old fax";
  WriteFile(File(), "A\r\nB\r\nC\r\nD\r\nE\r\n");
  EXPECT_EQ(Read(), shell::UserInfoRead::kFailed);
  EXPECT_EQ(said_, "Error reading user data! 62 Input past end of file");
  EXPECT_EQ(Field(1), "A");
  EXPECT_EQ(Field(5), "E");
  EXPECT_EQ(Field(6), "old fax");
  EXPECT_EQ(Field(7), "");
  EXPECT_EQ(Field(8), "");
}

TEST_F(UserInfoFile, FileThatIsNotTextIsRefusedAndTheUserBlockStartsEmpty) {
  // Each holds eight line ends, so it would fill every field if taken as text.
  std::string utf16;
  for (const char c : std::string("Acme\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n")) utf16 += std::string{c, '\0'};
  std::string binary;
  for (int line = 0; line < 8; ++line) binary += std::string("\x01\x02\x7F\x00\xFF", 5) + "\r\n";
  const struct {
    const char* name;
    std::string bytes;
  } rows[] = {
      {"UTF-16 with its byte-order mark", "\xFF\xFE" + utf16},
      {"UTF-16 without a byte-order mark", utf16},
      {"big-endian byte-order mark", "\xFE\xFF" + std::string("\r\n", 2) + std::string(8, '\n')},
      {"binary bytes", binary},
      {"one control character in text", "A\r\nB\x1B[0m\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\n"},
  };
  for (const auto& row : rows) {
    for (int i = 1; i <= shell::kUserInfoFields; ++i) Field(i) = "old";
    WriteFile(File(), row.bytes);
    EXPECT_EQ(Read(), shell::UserInfoRead::kFailed) << row.name;
    EXPECT_EQ(said_, shell::kUserInfoDamagedMessage) << row.name;
    for (int i = 1; i <= shell::kUserInfoFields; ++i) EXPECT_EQ(Field(i), "") << row.name << " " << i;
  }
  // Tabs and Windows-1252 letters are text.
  WriteFile(File(), "A\tB\r\nM\xFCller\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  EXPECT_EQ(Read(), shell::UserInfoRead::kRead);
  EXPECT_EQ(Field(1), "A\tB");
  EXPECT_EQ(Field(2), "M\xC3\xBCller");
  EXPECT_EQ(said_, "");
}

TEST_F(UserInfoFile, WrittenFieldsReadBackUnchanged) {
  const std::string fields[8] = {"Acme, Inc.",  "   leading blanks", "trailing  ", "",
                                 "+1 555 0100", "Müller & Söhne",    "a@b.test",   "O'Brien, Pat"};
  for (int i = 1; i <= 8; ++i) Field(i) = fields[i - 1];
  ASSERT_TRUE(Write());

  // Windows-1252 with CR LF after every line.
  EXPECT_EQ(ReadFile(File()),
            "Acme, Inc.\r\n   leading blanks\r\ntrailing  \r\n\r\n+1 555 0100\r\n"
            "M\xFCller & S\xF6hne\r\na@b.test\r\nO'Brien, Pat\r\n");

  for (int i = 1; i <= 8; ++i) Field(i) = "x";
  ASSERT_EQ(Read(), shell::UserInfoRead::kRead);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(Field(i), fields[i - 1]) << "field " << i;
}

TEST_F(UserInfoFile, EmptyFieldsWriteEightEmptyLinesThatReadBack) {
  ASSERT_TRUE(Write());
  EXPECT_EQ(ReadFile(File()), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  EXPECT_EQ(Read(), shell::UserInfoRead::kRead);
  EXPECT_EQ(said_, "");
}

TEST_F(UserInfoFile, LineBreakInsideAFieldDoesNotShiftTheOthers) {
  Field(2) = "line one\nline two";
  Field(3) = "third";
  ASSERT_TRUE(Write());
  ASSERT_EQ(Read(), shell::UserInfoRead::kRead);
  EXPECT_EQ(Field(2), "line one line two");
  EXPECT_EQ(Field(3), "third");
}

TEST_F(UserInfoFile, UnwritableFileReportsAndKeepsTheOldFile) {
  // A folder standing where the file should be cannot be replaced by it.
  std::filesystem::create_directories(File());
  Field(1) = "new";
  EXPECT_FALSE(Write(File()));
  EXPECT_EQ(said_, "Error with user data! 75 Path/File access error\r\nThe user information could not be saved as\r\n" +
                       File().string());
  EXPECT_TRUE(std::filesystem::is_directory(File()));
}

TEST_F(UserInfoFile, UnreadableFileReportsAnAccessError) {
  std::filesystem::create_directories(File());
  EXPECT_EQ(Read(), shell::UserInfoRead::kFailed);
  EXPECT_EQ(said_, "Error reading user data! 75 Path/File access error");
}

}  // namespace
