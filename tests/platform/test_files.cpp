#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../common/full_disk.h"
#include "../common/scratch_folder.h"
#include "platform/files.h"
#include "platform/user_files.h"

namespace platform {
namespace {

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fixture::ScratchPath(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }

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
  FileWriteResult r = WriteFileAtomic(p, "old\r\n");
  ASSERT_TRUE(r) << r.detail;
  EXPECT_EQ(Get(p), "old\r\n");
  r = WriteFileAtomic(p, "new\r\n");
  ASSERT_TRUE(r) << r.detail;
  EXPECT_EQ(Get(p), "new\r\n");
  EXPECT_TRUE(Others("USERINFO.DTA").empty());

  // A folder that does not exist: refused with its cause.
  r = WriteFileAtomic(dir_ / "nope" / "X.DTA", "data");
  EXPECT_FALSE(r);
  EXPECT_EQ(r.cause.number, kErrPathNotFound.number);
  EXPECT_EQ(r.Describe().rfind("76 Path not found (", 0), 0u) << r.Describe();

  // A target that cannot be replaced (a folder of that name): the folder
  // stays and no temporary file is left behind.
  fs::create_directories(dir_ / "BUSY" / "inner");
  r = WriteFileAtomic(dir_ / "BUSY", "data");
  EXPECT_FALSE(r);
  EXPECT_EQ(r.cause.number, kErrAccess.number);
  EXPECT_TRUE(fs::is_directory(dir_ / "BUSY" / "inner"));
  EXPECT_EQ(Others("USERINFO.DTA"), std::vector<std::string>{"BUSY"});
}

// The check before a write: a path that can be written passes and is left
// as it was (no file, or the old one untouched); a missing folder is refused
// with the write's cause.
TEST_F(Files, CheckFileWritableChangesNothing) {
  EXPECT_TRUE(CheckFileWritable(dir_ / "NEW.PDF"));
  EXPECT_FALSE(fs::exists(dir_ / "NEW.PDF"));
  Put(dir_ / "OLD.PDF", "old");
  EXPECT_TRUE(CheckFileWritable(dir_ / "OLD.PDF"));
  EXPECT_EQ(Get(dir_ / "OLD.PDF"), "old");
  EXPECT_TRUE(Others("OLD.PDF").empty());
  const FileWriteResult r = CheckFileWritable(dir_ / "nope" / "X.PDF");
  EXPECT_EQ(r.cause.number, kErrPathNotFound.number);
  EXPECT_FALSE(fs::exists(dir_ / "nope"));
}

TEST_F(Files, WriteFileAtomicKeepsTheOldFileWhenTheDiskIsFull) {
  const fs::path p = dir_ / "DESIGN.JET";
  ASSERT_TRUE(WriteFileAtomic(p, "the old design\r\n"));
  FileWriteResult r;
  {
    fixture::FullDisk full(1024);
    r = WriteFileAtomic(p, std::string(64 * 1024, 'x'));
  }
  EXPECT_FALSE(r);
  EXPECT_EQ(r.cause.number, 61);
  EXPECT_EQ(r.cause.description, "Disk full");
  EXPECT_EQ(Get(p), "the old design\r\n");
  EXPECT_TRUE(Others("DESIGN.JET").empty());
}

TEST_F(Files, WriteFileAtomicRefusesFilesTheUserMayNotWrite) {
  // Refused for every user, the system's administrator included (whom the
  // system would let write them): the file keeps its bytes, no temporary
  // file is left, and the message names what is protected: the file, or the
  // folder a writable or new file is saved in (its temporary file is made
  // there).
  struct Case {
    const char* name;
    int mode;  // -1: no file yet
    bool through_link;
    bool in_protected_folder;
  };
  const Case cases[] = {
      {"READONLY.JET", 0444, false, false},
      {"OWNERREAD.JET", 0400, false, false},
      {"NOACCESS.JET", 0000, false, false},
      {"LINKED.JET", 0444, true, false},
      {"WRITABLE.JET", 0644, false, true},
      {"NEW.JET", -1, false, true},
      {"BOTH.JET", 0444, false, true},  // the file itself is named first
  };
  for (const Case& c : cases) {
    const fs::path folder = c.in_protected_folder ? dir_ / "read-only folder" : dir_;
    fs::create_directories(folder);
    const fs::path file = folder / c.name;
    if (c.mode >= 0) {
      Put(file, "kept");
      fs::permissions(file, static_cast<fs::perms>(c.mode));
    }
    fs::path written = file;
    if (c.through_link) {
      written = dir_ / (std::string("LINK_TO_") + c.name);
      fs::create_symlink(c.name, written);
    }
    if (c.in_protected_folder) fs::permissions(folder, static_cast<fs::perms>(0555));
    const FileWriteResult r = WriteFileAtomic(written, "replaced");
    EXPECT_FALSE(r) << c.name;
    const bool file_protected = c.mode >= 0 && (c.mode & 0222) == 0;
    EXPECT_EQ(r.Describe(), file_protected ? "70 Permission denied (" + file.string() + " is write-protected)"
                                           : "70 Permission denied (the folder is write-protected) (cannot save in " +
                                                 folder.string() + ")")
        << c.name;
    // The check before a write refuses it the same way.
    EXPECT_EQ(CheckFileWritable(written).Describe(), r.Describe()) << c.name;
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(fs::exists(file), c.mode >= 0) << c.name;
    if (c.mode >= 0) {
      fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
      EXPECT_EQ(Get(file), "kept") << c.name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()),
              (c.mode >= 0 ? 1 : 0) + (c.through_link ? 1 : 0))
        << c.name;
    if (c.in_protected_folder) fs::remove_all(folder);
    fs::remove(file);
    fs::remove(written);
    EXPECT_TRUE(Others("").empty()) << c.name;
  }
}

TEST_F(Files, WriteFileAtomicKeepsTheReplacedFilesPermissions) {
  const mode_t mask = ::umask(0022);
  ::umask(mask);
  struct Case {
    const char* name;
    int before;  // -1: no file yet
    int after;
  };
  const Case cases[] = {
      {"PRIVATE.JET", 0600, 0600},
      {"SHARED.JET", 0640, 0640},
      {"PLAIN.JET", 0644, 0644},
      {"WRITEONLY.JET", 0200, 0200},
      {"NEW.JET", -1, 0666 & ~static_cast<int>(mask)},
  };
  for (const Case& c : cases) {
    const fs::path p = dir_ / c.name;
    if (c.before >= 0) {
      Put(p, "old");
      fs::permissions(p, static_cast<fs::perms>(c.before));
    }
    const FileWriteResult r = WriteFileAtomic(p, "new");
    ASSERT_TRUE(r) << c.name << ": " << r.detail;
    EXPECT_EQ(static_cast<int>(fs::status(p).permissions()), c.after) << c.name;
    fs::permissions(p, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(Get(p), "new") << c.name;
  }
}

// The causes the writes above do not meet on this system.
TEST(FileErrors, SystemErrorsGiveTheOldRoutinesNumbers) {
  struct Case {
    int system_error;
    int number;
    const char* description;
  };
  const Case cases[] = {
      {ENOSPC, 61, "Disk full"},
      {EDQUOT, 61, "Disk full"},
      {EROFS, 70, "Permission denied"},
      {EIO, 57, "Device I/O error"},
  };
  for (const Case& c : cases) {
    const FileErrorCode e = FileErrorOfSystemError(c.system_error);
    EXPECT_EQ(e.number, c.number) << c.system_error;
    EXPECT_EQ(e.description, c.description) << c.system_error;
  }
}

TEST_F(Files, WriteFileAtomicWritesThroughSymbolicLinks) {
  fs::create_directories(dir_ / "real");
  struct Case {
    const char* link;
    std::string points_to;  // as stored in the link
    fs::path target;        // the file that must receive the bytes
  };
  const Case cases[] = {
      {"REL.JET", "real/A.JET", dir_ / "real" / "A.JET"},
      {"ABS.JET", (dir_ / "real" / "B.JET").string(), dir_ / "real" / "B.JET"},
      {"DANGLING.JET", "real/NEW.JET", dir_ / "real" / "NEW.JET"},
      {"CHAIN.JET", "REL.JET", dir_ / "real" / "A.JET"},
  };
  Put(dir_ / "real" / "A.JET", "old");
  Put(dir_ / "real" / "B.JET", "old");
  for (const Case& c : cases) fs::create_symlink(c.points_to, dir_ / c.link);
  for (const Case& c : cases) {
    const FileWriteResult r = WriteFileAtomic(dir_ / c.link, std::string("via ") + c.link);
    ASSERT_TRUE(r) << c.link << ": " << r.detail;
    EXPECT_TRUE(fs::is_symlink(dir_ / c.link)) << c.link;
    EXPECT_EQ(fs::read_symlink(dir_ / c.link).string(), c.points_to) << c.link;
    EXPECT_EQ(Get(c.target), std::string("via ") + c.link) << c.link;
  }
  // No temporary file stays beside the links or the targets.
  EXPECT_EQ(Others("real").size(), 4u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "real"), fs::directory_iterator()), 3);

  // A loop of links is refused with a reason.
  fs::create_symlink("LOOP2", dir_ / "LOOP1");
  fs::create_symlink("LOOP1", dir_ / "LOOP2");
  const FileWriteResult r = WriteFileAtomic(dir_ / "LOOP1", "x");
  EXPECT_FALSE(r);
  EXPECT_NE(r.detail.find("LOOP1"), std::string::npos) << r.detail;
  EXPECT_TRUE(fs::is_symlink(dir_ / "LOOP1"));
}

// What a killed save left beside a file goes when the file is next saved or
// opened; nothing else does.
TEST_F(Files, TheTemporaryFilesOfKilledSavesGoWhenTheFileIsNextSavedOrOpened) {
  // A process number above any the system hands out stands for a save that
  // was killed; the parent process is a save still running.
  const std::string dead = "999999999";
  const std::string alive = std::to_string(::getppid());
  struct Case {
    std::string name;
    bool removed;
  };
  const std::vector<Case> cases = {
      {"CASE.JET.tmp" + dead, true},
      {"CASE.JET.tmp" + std::to_string(::getpid()), true},
      {"CASE.JET.tmp" + alive, false},   // another save at work
      {"OTHER.JET.tmp" + dead, false},   // another file's
      {"CASE.JET.tmpold", false},        // not one of ours
      {"CASE.JET.tmp", false},
      {"CASE.JET.tmp-1", false},
      {"XCASE.JET.tmp" + dead, false},
  };
  struct Way {
    const char* what;
    const char* touched;  // the name the file is saved or opened under
    bool (*touch)(const fs::path&);
  };
  const Way ways[] = {
      {"saved", "CASE.JET", [](const fs::path& p) { return WriteFileAtomic(p, "whole").ok; }},
      {"opened", "CASE.JET", [](const fs::path& p) { return ReadUserFile(p).bytes == "whole"; }},
      {"opened through a link", "LINK.JET", [](const fs::path& p) { return ReadUserFile(p).bytes == "whole"; }},
      {"the removal alone", "CASE.JET",
       [](const fs::path& p) {
         RemoveLeftoverSaves(p);
         return true;
       }},
  };
  for (const Way& w : ways) {
    const fs::path folder = dir_ / w.what;
    fs::create_directories(folder);
    Put(folder / "CASE.JET", "whole");
    fs::create_symlink("CASE.JET", folder / "LINK.JET");
    for (const Case& c : cases) Put(folder / c.name, "partial");
    EXPECT_TRUE(w.touch(folder / w.touched)) << w.what;
    EXPECT_EQ(Get(folder / "CASE.JET"), "whole") << w.what;
    for (const Case& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << w.what << ": " << c.name;
  }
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

// The user's files, read by one rule: a UTF-8 byte-order mark at the start is
// skipped, and a file that cannot be read says why.
TEST_F(Files, UserFilesSkipTheByteOrderMarkAndNameAFolder) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"\xEF\xBB\xBF 2.01 \r\nx", {" 2.01 ", "x"}},
      {"\xEF\xBB\xBF", {}},
      {"\xEF\xBB\xBF\xEF\xBB\xBF" "a", {"\xEF\xBB\xBF" "a"}},  // one mark only
      {"\xEF\xBB" "a", {"\xEF\xBB" "a"}},                      // not a whole mark
      {"a\r\n\xEF\xBB\xBF" "b", {"a", "\xEF\xBB\xBF" "b"}},     // only at the start
  };
  for (const Case& c : cases) EXPECT_EQ(UserFileLines(c.bytes), c.lines) << c.bytes;

  Put(dir_ / "A.QTC", "\xEF\xBB\xBFtext");
  const UserFileRead file = ReadUserFile(dir_ / "A.QTC");
  ASSERT_TRUE(file);
  EXPECT_EQ(*file.bytes, "\xEF\xBB\xBFtext");  // the bytes as they are; the lines skip the mark
  const UserFileRead missing = ReadUserFile(dir_ / "B.QTC");
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.cause.number, kErrFileNotFound.number);
  EXPECT_FALSE(missing.folder);
  fs::create_directory(dir_ / "C.QTC");
  const UserFileRead folder = ReadUserFile(dir_ / "C.QTC");
  EXPECT_FALSE(folder);
  EXPECT_TRUE(folder.folder);
  EXPECT_EQ(folder.cause.number, 75);
  EXPECT_EQ(folder.cause.description, "Path/File access error (a folder, not a file)");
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

TEST(UserFileLines, NumberAndTextLinesKeepTheLayoutsLines) {
  EXPECT_EQ(NumberLine(13), " 13 ");
  EXPECT_EQ(NumberLine(0), " 0 ");
  EXPECT_EQ(NumberLine(-1), "-1 ");
  EXPECT_EQ(NumberLine(2.5), " 2.5 ");
  EXPECT_EQ(TextLine("a\r\nb\rc\nd"), "a b c d");
  EXPECT_EQ(TextLine("\xC2\xB0" "F"), "\xB0" "F");  // the degree sign in the file's code page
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

TEST(LittleEndian, ReadsPastTheEndGiveZerosAndMarkTheReader) {
  // Each read is tried on a buffer one byte too short for it, and on one
  // whose position was moved past the end.
  struct Case {
    const char* what;
    std::size_t width;
    double (*read)(LeReader&);
  };
  const Case cases[] = {
      {"I16", 2, [](LeReader& r) { return double(r.I16()); }},
      {"I32", 4, [](LeReader& r) { return double(r.I32()); }},
      {"F32", 4, [](LeReader& r) { return double(r.F32()); }},
      {"F64", 8, [](LeReader& r) { return r.F64(); }},
      {"Bytes", 12, [](LeReader& r) { return double(r.Bytes(12).size()); }},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> bytes(c.width - 1, 0xFF);
    LeReader short_by_one(bytes);
    EXPECT_TRUE(short_by_one.Ok()) << c.what;
    EXPECT_EQ(c.read(short_by_one), 0.0) << c.what;
    EXPECT_FALSE(short_by_one.Ok()) << c.what;
    EXPECT_EQ(short_by_one.Pos(), bytes.size()) << c.what;

    const std::vector<std::uint8_t> enough(c.width, 0x01);
    LeReader moved(enough);
    moved.Seek(enough.size() + 100);
    EXPECT_FALSE(moved.Has(0)) << c.what;
    EXPECT_EQ(c.read(moved), 0.0) << c.what;
    EXPECT_FALSE(moved.Ok()) << c.what;
    // A huge length cannot wrap around the size test.
    LeReader huge(enough);
    EXPECT_FALSE(huge.Has(std::size_t(-1))) << c.what;
    EXPECT_NE(c.read(huge), 0.0) << c.what;
    EXPECT_TRUE(huge.Ok()) << c.what;
  }
}

}  // namespace
}  // namespace platform
