#include <gtest/gtest.h>

#include <stdlib.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {
namespace {

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kestrova_files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  std::string Get(const fs::path& p) {
    auto b = ReadBytes(p);
    return b ? std::string(b->begin(), b->end()) : std::string("<unreadable>");
  }
  // Entries of the folder other than the named ones (left-over temp files).
  std::vector<std::string> Others(const std::string& keep) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename() != keep) names.push_back(e.path().filename().string());
    return names;
  }

  fs::path dir_;
};

TEST_F(Files, FindNoCaseMatchesNamesWithoutRegardToCase) {
  Put(dir_ / "Steam.DTA", "x");
  EXPECT_EQ(FindNoCase(dir_, "STEAM.dta"), dir_ / "Steam.DTA");
  EXPECT_EQ(FindNoCase(dir_, "Steam.DTA"), dir_ / "Steam.DTA");
  EXPECT_TRUE(ExistsNoCase(dir_, "steam.dta"));
  // A missing file keeps the name it was asked for.
  EXPECT_EQ(FindNoCase(dir_, "UDV.DTA"), dir_ / "UDV.DTA");
  EXPECT_FALSE(ExistsNoCase(dir_, "udv.dta"));
  EXPECT_EQ(FindNoCase(dir_ / "missing", "A.TXT"), dir_ / "missing" / "A.TXT");
}

TEST_F(Files, WriteFileAtomicReplacesWholeFilesOnly) {
  const fs::path p = dir_ / "USERINFO.DTA";
  std::string error;
  ASSERT_TRUE(WriteFileAtomic(p, "old\r\n", &error)) << error;
  EXPECT_EQ(Get(p), "old\r\n");
  ASSERT_TRUE(WriteFileAtomic(p, "new\r\n", &error)) << error;
  EXPECT_EQ(Get(p), "new\r\n");
  EXPECT_TRUE(Others("USERINFO.DTA").empty());

  // A folder that does not exist: refused with a reason.
  error.clear();
  EXPECT_FALSE(WriteFileAtomic(dir_ / "nope" / "X.DTA", "data", &error));
  EXPECT_FALSE(error.empty());

  // A target that cannot be replaced (a folder of that name): the folder
  // stays and no temporary file is left behind.
  fs::create_directories(dir_ / "BUSY" / "inner");
  EXPECT_FALSE(WriteFileAtomic(dir_ / "BUSY", "data", &error));
  EXPECT_TRUE(fs::is_directory(dir_ / "BUSY" / "inner"));
}

TEST_F(Files, WriteFileAtomicKeepsTheOldFileWhenTheWriteFails) {
  const fs::path p = dir_ / "DESIGN.JET";
  ASSERT_TRUE(WriteFileAtomic(p, "the old design\r\n"));

  // Make writes beyond 1 KiB fail (as on a full disk) for this process.
  rlimit old_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool ok = WriteFileAtomic(p, std::string(64 * 1024, 'x'), &error);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(ok);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Get(p), "the old design\r\n");
  EXPECT_TRUE(Others("DESIGN.JET").empty());
}

TEST_F(Files, ReadBytesAndSplitLines) {
  EXPECT_FALSE(ReadBytes(dir_ / "none").has_value());
  EXPECT_FALSE(ReadBytes(dir_).has_value());  // a folder is not a file
  Put(dir_ / "b", std::string("a\0b", 3));
  EXPECT_EQ(ReadBytes(dir_ / "b")->size(), 3u);

  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\r\n", {"a"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"", {}},
      {"one", {"one"}},
      {"a,b c\r\n  x  ", {"a,b c", "  x  "}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(Cp1252, ConvertsBothWays) {
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");   // euro sign
  EXPECT_EQ(Cp1252ToUtf8("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(Cp1252ToUtf8("\xB0" "F"), "\xC2\xB0" "F");  // degree sign
  EXPECT_EQ(Cp1252ToUtf8("\x81"), "?");                 // unused in 1252
  EXPECT_EQ(Utf8ToCp1252("\xE2\x82\xAC\xC3\xA9"), "\x80\xE9");
  EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");  // not in 1252
  EXPECT_EQ(Utf8ToCp1252("plain"), "plain");
  std::string all;
  for (int c = 0x20; c < 0x100; ++c)
    if (c < 0x80 || c >= 0xA0) all += static_cast<char>(c);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(LittleEndian, WriterAndReaderAgree) {
  LeWriter w;
  w.I16(0x1234);
  w.I16(-2);
  w.I32(-100000);
  w.F32(1.5f);
  w.F64(-2.25);
  w.Bytes("ABC", 5);
  w.Bytes("TOOLONG", 3);
  EXPECT_EQ(w.Data().substr(0, 2), "\x34\x12");
  EXPECT_EQ(w.Data().size(), 2u + 2 + 4 + 4 + 8 + 5 + 3);

  std::vector<std::uint8_t> bytes(w.Data().begin(), w.Data().end());
  LeReader r(bytes);
  EXPECT_EQ(r.I16(), 0x1234);
  EXPECT_EQ(r.I16(), -2);
  EXPECT_EQ(r.I32(), -100000);
  EXPECT_EQ(r.F32(), 1.5f);
  EXPECT_EQ(r.F64(), -2.25);
  EXPECT_EQ(r.Bytes(5), "ABC  ");
  EXPECT_TRUE(r.Has(3));
  EXPECT_FALSE(r.Has(4));
  EXPECT_EQ(r.Bytes(3), "TOO");
  EXPECT_EQ(r.Pos(), r.Size());
}

}  // namespace
}  // namespace platform
